// BMP files: a 14-byte file header in front of a device-independent bitmap.
#include <cstring>
#include <string>

#include "platform/gdi/ByteReader.h"
#include "platform/gdi/DibFormat.h"
#include "platform/gdi/ImageFile.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40, kV5HeaderSize = 124;
constexpr std::uint32_t kPixelsPerMeterAt96Dpi = 3780;
constexpr std::uint32_t LCS_sRGB = 0x73524742, LCS_GM_IMAGES = 4;

void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  Put16(out, at, v & 0xFFFF);
  Put16(out, at + 2, v >> 16);
}

}  // namespace

Bitmap ReadBmp(std::span<const std::uint8_t> data) {
  ByteReader in(data, "Bitmap image");
  auto signature = in.Bytes(0, 2, "signature");
  if (signature[0] != 'B' || signature[1] != 'M') in.Invalid("wrong signature");
  std::uint32_t bitsOffset = in.U32(10, "file header");
  DibHeader header = ReadDibHeader(in, kFileHeaderSize);
  if (bitsOffset < header.End)
    in.Invalid("pixel data offset " + std::to_string(bitsOffset) + " lies inside the headers");
  return DecodeDibPixels(in, header, bitsOffset);
}

std::vector<std::uint8_t> WriteBmp(const Bitmap& bitmap) {
  if (bitmap.Empty()) throw EInvalidGraphic("An empty bitmap cannot be written as a BMP file");
  bool alpha = bitmap.PixelFormat() == pf32bit;
  std::uint32_t headerSize = alpha ? kV5HeaderSize : kInfoHeaderSize;
  std::size_t bitsOffset = kFileHeaderSize + headerSize;
  // Bitmap rows are already padded to 4 bytes, as stored rows are.
  std::size_t rowBytes = static_cast<std::size_t>(bitmap.Stride());
  std::size_t imageSize = rowBytes * static_cast<std::size_t>(bitmap.Height());
  if (bitsOffset + imageSize > 0xFFFFFFFFu)
    throw EInvalidGraphic("The bitmap is too large for a BMP file");

  std::vector<std::uint8_t> out(bitsOffset + imageSize);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, static_cast<std::uint32_t>(out.size()));
  Put32(out, 10, static_cast<std::uint32_t>(bitsOffset));
  std::size_t h = kFileHeaderSize;
  Put32(out, h, headerSize);
  Put32(out, h + 4, static_cast<std::uint32_t>(bitmap.Width()));
  Put32(out, h + 8, static_cast<std::uint32_t>(bitmap.Height()));  // positive: bottom-up
  Put16(out, h + 12, 1);
  Put16(out, h + 14, alpha ? 32 : 24);
  Put32(out, h + 16, alpha ? BI_BITFIELDS : BI_RGB);
  Put32(out, h + 20, static_cast<std::uint32_t>(imageSize));
  Put32(out, h + 24, kPixelsPerMeterAt96Dpi);
  Put32(out, h + 28, kPixelsPerMeterAt96Dpi);
  if (alpha) {
    Put32(out, h + 40, 0x00FF0000);
    Put32(out, h + 44, 0x0000FF00);
    Put32(out, h + 48, 0x000000FF);
    Put32(out, h + 52, 0xFF000000);
    Put32(out, h + 56, LCS_sRGB);
    Put32(out, h + 108, LCS_GM_IMAGES);
  }
  std::size_t pixelBytes = static_cast<std::size_t>(bitmap.Width()) * bitmap.BytesPerPixel();
  for (int y = 0; y < bitmap.Height(); ++y)
    std::memcpy(&out[bitsOffset + (bitmap.Height() - 1 - y) * rowBytes], bitmap.ScanLine(y),
                pixelBytes);
  return out;
}
