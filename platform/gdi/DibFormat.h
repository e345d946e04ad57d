#pragma once
// The device-independent bitmap layout that BMP files and icon entries share: an info header
// (the old 12-byte core header, the 40-byte header or its longer versions), optional colour
// masks, a palette, then the pixel rows, each padded to 4 bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/ByteReader.h"

constexpr std::uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3,
                        BI_ALPHABITFIELDS = 6;

struct DibHeader {
  std::uint32_t HeaderSize = 0;
  int Width = 0;
  int Height = 0;  // always positive; TopDown gives the row order
  bool TopDown = false;
  int BitCount = 0;
  std::uint32_t Compression = BI_RGB;
  // Red, green, blue and alpha masks of 16- and 32-bit pixels; unused for BI_RGB 24/32 bits.
  std::uint32_t Masks[4] = {};
  std::vector<COLORREF> Palette;
  std::size_t End = 0;  // offset just past the header, masks and palette
};

// Reads and checks the header at offset (against the data size too). Icon entries store twice
// the picture's height; the caller halves it.
DibHeader ReadDibHeader(const ByteReader& in, std::size_t offset);

// Bytes of one stored row, padded to 4.
std::uint64_t DibRowBytes(int width, int bitCount);

// Writing: little-endian fields at a position of out, which is already large enough.
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v);
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v);
// The fields of the 40-byte info header, for bottom-up rows at 96 dpi; a longer header's own
// fields follow it.
void PutInfoHeader(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t headerSize,
                   const Bitmap& bitmap, int storedHeight, std::uint32_t compression);
// The bitmap's rows, bottom-up as stored, from at.
void PutRowsBottomUp(std::vector<std::uint8_t>& out, std::size_t at, const Bitmap& bitmap);

// The pixel rows (or run-length codes) starting at offset: 24-bit pixels for up to 24 bits,
// 32-bit for 32.
Bitmap DecodeDibPixels(const ByteReader& in, const DibHeader& header, std::size_t offset);
