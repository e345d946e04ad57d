// BMP files: a 14-byte file header in front of a device-independent bitmap.
#include <string>

#include "platform/gdi/ByteReader.h"
#include "platform/gdi/DibFormat.h"
#include "platform/gdi/ImageFile.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40, kV5HeaderSize = 124;
constexpr std::uint32_t LCS_sRGB = 0x73524742, LCS_GM_IMAGES = 4;

}  // namespace

// Only the signature and the pixel offset are taken from the file header; the size field at offset
// 2 is not consulted.
Bitmap ReadBmp(std::span<const std::uint8_t> data) {
  ByteReader in(data, "Bitmap image");
  auto signature = in.Bytes(0, 2, "signature");
  if (signature[0] != 'B' || signature[1] != 'M') in.Invalid("wrong signature");
  std::uint32_t bitsOffset = in.U32(10, "file header");
  DibHeader header = ReadDibHeader(in, kFileHeaderSize);
  // A gap between the headers and the pixels is accepted; only an offset before header.End is
  // refused.
  if (bitsOffset < header.End)
    in.Invalid("pixel data offset " + std::to_string(bitsOffset) + " lies inside the headers");
  return DecodeDibPixels(in, header, bitsOffset);
}

std::vector<std::uint8_t> WriteBmp(const Bitmap& bitmap) {
  if (bitmap.Empty()) throw EInvalidGraphic("An empty bitmap cannot be written as a BMP file");
  bool alpha = bitmap.PixelFormat() == pf32bit;
  // The 40-byte header has no field for an alpha mask, so a 32-bit bitmap gets the 124-byte one.
  // Its pixels start at 14 + 124 = 138, those of other formats at 14 + 40 = 54.
  std::uint32_t headerSize = alpha ? kV5HeaderSize : kInfoHeaderSize;
  std::size_t bitsOffset = kFileHeaderSize + headerSize;
  std::size_t imageSize =
      static_cast<std::size_t>(bitmap.Stride()) * static_cast<std::size_t>(bitmap.Height());
  // The file size and the pixel offset are 32-bit fields, so a larger total would be cut short by
  // the casts below.
  if (bitsOffset + imageSize > 0xFFFFFFFFu)
    throw EInvalidGraphic("The bitmap is too large for a BMP file");

  // The vector starts zeroed, so the reserved bytes 6 to 9 and the V5 fields not set below need no
  // writes.
  std::vector<std::uint8_t> out(bitsOffset + imageSize);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, static_cast<std::uint32_t>(out.size()));
  Put32(out, 10, static_cast<std::uint32_t>(bitsOffset));
  std::size_t h = kFileHeaderSize;
  PutInfoHeader(out, h, headerSize, bitmap, bitmap.Height(), alpha ? BI_BITFIELDS : BI_RGB);
  if (alpha) {
    // The red, green, blue and alpha masks that BI_BITFIELDS calls for: a pixel word reads
    // 0xAARRGGBB.
    Put32(out, h + 40, 0x00FF0000);
    Put32(out, h + 44, 0x0000FF00);
    Put32(out, h + 48, 0x000000FF);
    Put32(out, h + 52, 0xFF000000);
    Put32(out, h + 56, LCS_sRGB);
    Put32(out, h + 108, LCS_GM_IMAGES);
  }
  PutRowsBottomUp(out, bitsOffset, bitmap);
  return out;
}
