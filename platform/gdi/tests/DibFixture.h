#pragma once
// Device-independent bitmaps for the BMP and icon tests, written field by field: the info header,
// the masks, the palette and then the rows exactly as given.

#include <vector>

#include "platform/core/Colors.h"
#include "platform/gdi/tests/ByteWriter.h"

struct DibSpec {
  int width = 0;
  int height = 0;  // negative: top-down
  int bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t headerSize = 40;  // 12 writes the old core header
  std::uint32_t colorsUsed = 0;
  std::vector<std::uint32_t> masks{};  // after a 40-byte header, inside a longer one
  std::vector<COLORREF> palette{};     // B,G,R,0 entries (B,G,R in a core header)
  std::vector<std::uint8_t> rows{};    // the stored rows, padding included
};

// Bytes of a stored row: whole 32-bit words.
inline std::size_t StoredRowBytes(int width, int bitCount) {
  return (width * bitCount + 31) / 32 * 4;
}

inline std::vector<std::uint8_t> DibBytes(const DibSpec& s) {
  ByteWriter w;
  w.U32(s.headerSize);
  if (s.headerSize == 12) {
    w.U16(s.width).U16(s.height).U16(1).U16(s.bitCount);
  } else {
    w.I32(s.width).I32(s.height).U16(1).U16(s.bitCount).U32(s.compression);
    w.U32(static_cast<std::uint32_t>(s.rows.size())).U32(3780).U32(3780).U32(s.colorsUsed).U32(0);
    if (s.headerSize > 40) {
      for (std::uint32_t m : s.masks) w.U32(m);
      w.Zeros(s.headerSize - 40 - 4 * s.masks.size());
    } else {
      for (std::uint32_t m : s.masks) w.U32(m);
    }
  }
  for (COLORREF c : s.palette) {
    w.U8(GetBValue(c)).U8(GetGValue(c)).U8(GetRValue(c));
    if (s.headerSize != 12) w.U8(0);
  }
  w.Raw(s.rows);
  return w.bytes;
}

// A BMP file: the 14-byte file header, then the bitmap; the pixel offset points at the rows.
inline std::vector<std::uint8_t> BmpBytes(const DibSpec& s) {
  std::vector<std::uint8_t> dib = DibBytes(s);
  ByteWriter w;
  w.Raw({'B', 'M'}).U32(static_cast<std::uint32_t>(14 + dib.size())).U32(0);
  w.U32(static_cast<std::uint32_t>(14 + dib.size() - s.rows.size()));
  w.Raw(dib);
  return w.bytes;
}
