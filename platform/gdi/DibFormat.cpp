#include "platform/gdi/DibFormat.h"

#include <bit>
#include <cstring>
#include <string>

#include "platform/gdi/ImageFile.h"

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12, kInfoHeaderSize = 40;

bool KnownHeaderSize(std::uint32_t size) {
  // The 40-byte header and its successors: masks (52, 56), colour space (108), profile (124).
  return size == kInfoHeaderSize || size == 52 || size == 56 || size == 108 || size == 124;
}

bool ValidDepth(int bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
         bitCount == 32;
}

// Masks must each be one run of bits, inside the pixel, and not share bits.
void CheckMasks(const ByteReader& in, const DibHeader& h) {
  std::uint32_t seen = 0;
  // Shifting a 32-bit value by 32 is undefined, so full-width pixels get their limit directly.
  std::uint32_t limit = h.BitCount == 32 ? 0xFFFFFFFFu : (1u << h.BitCount) - 1;
  for (std::uint32_t mask : h.Masks) {
    if (mask == 0) continue;
    // With its trailing zeros gone, a single run is one less than a power of two: 0x07E0 becomes
    // 0x3F, and 0x3F & 0x40 is 0. A mask with a gap fails: 5 & 6 is 4. A full 32-bit mask passes
    // because run + 1 wraps to 0.
    std::uint32_t run = mask >> std::countr_zero(mask);
    if ((run & (run + 1)) != 0 || (mask & ~limit) != 0 || (mask & seen) != 0)
      in.Invalid("colour masks are not distinct runs of bits within the pixel");
    seen |= mask;
  }
}

// One channel of a masked pixel, scaled to 0..255.
struct Channel {
  int shift = 0;
  int bits = 0;

  // An absent mask leaves bits at 0, and the channel then reads as 0 for every pixel.
  explicit Channel(std::uint32_t mask) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    bits = std::popcount(mask);
    if (bits > 8) {  // keep the top 8 bits
      shift += bits - 8;
      bits = 8;
    }
  }
  std::uint8_t operator()(std::uint32_t pixel) const {
    if (bits == 0) return 0;
    std::uint32_t max = (1u << bits) - 1;
    std::uint32_t v = (pixel >> shift) & max;
    // Adding half of max rounds to nearest. For 5 bits, 16 gives (4080 + 15) / 31 = 132, and the
    // full value 31 gives 255.
    return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
  }
};

// A palette index as a 24-bit pixel. An index past a short palette shows black rather than
// reading beyond it.
void SetIndexed(std::uint8_t* row, int x, const std::vector<COLORREF>& palette, std::size_t index) {
  COLORREF c = index < palette.size() ? palette[index] : 0;
  row[3 * x] = static_cast<std::uint8_t>(GetBValue(c));
  row[3 * x + 1] = static_cast<std::uint8_t>(GetGValue(c));
  row[3 * x + 2] = static_cast<std::uint8_t>(GetRValue(c));
}

// Run-length codes are byte pairs: a count and an index repeated count times (in 4 bits, two
// indices alternating). A zero count escapes: 0 ends the line, 1 ends the bitmap, 2 moves right
// and up by the next two bytes, n >= 3 gives n literal indices padded to 16 bits. Rows run
// bottom-up; pixels the codes skip stay black and pixels outside the bitmap are dropped. Data
// that stops between two codes ends the bitmap there; data that stops inside one is truncated.
Bitmap DecodeRunLength(const ByteReader& in, const DibHeader& h, std::size_t offset) {
  // Skips make any size possible in principle, but real pictures spend far more than a byte of
  // codes on a thousand pixels; this keeps a tiny hostile file from claiming gigabytes.
  constexpr std::uint64_t kMaxPixelsPerCodeByte = 1024;
  // An offset at or past the end counts as no codes, so the check below then refuses any size.
  // With 100 bytes the limit is 102400 pixels, just enough for 320 by 320.
  std::uint64_t codeBytes = offset < in.Size() ? in.Size() - offset : 0;
  if (static_cast<std::uint64_t>(h.Width) * static_cast<std::uint64_t>(h.Height) >
      codeBytes * kMaxPixelsPerCodeByte)
    in.Truncated(std::to_string(h.Width) + "x" + std::to_string(h.Height) +
                 " pixels cannot come from " + std::to_string(codeBytes) +
                 " bytes of run-length codes");
  Bitmap bitmap(h.Width, h.Height, pf24bit);
  bool fourBits = h.Compression == BI_RLE4;
  long long x = 0, row = 0;  // row 0 is the bottom one
  // Only x is checked here. The row is in range because the loop tests it before each code, and
  // the codes that change it write no pixels. x advances even past the right edge, so later pixels
  // keep their true column.
  auto put = [&](std::size_t index) {
    if (x < h.Width)
      SetIndexed(bitmap.ScanLine(h.Height - 1 - static_cast<int>(row)), static_cast<int>(x),
                 h.Palette, index);
    ++x;
  };
  // The high half comes first: in 4 bits, count 5 with value 0x12 gives 1, 2, 1, 2, 1.
  auto nibble = [](std::uint8_t byte, std::size_t i) { return i % 2 == 0 ? byte >> 4 : byte & 15; };
  std::size_t at = offset;
  while (row < h.Height && at < in.Size()) {
    std::uint8_t count = in.U8(at, "run-length code");
    std::uint8_t value = in.U8(at + 1, "run-length code");
    at += 2;
    if (count > 0) {
      for (std::size_t i = 0; i < count; ++i) put(fourBits ? nibble(value, i) : value);
    } else if (value == 0) {
      x = 0;
      ++row;
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      x += in.U8(at, "run-length move");
      // A move past the top row simply ends the loop.
      row += in.U8(at + 1, "run-length move");
      at += 2;
    } else {
      std::size_t bytes = fourBits ? (value + 1u) / 2 : value;
      auto literal = in.Bytes(at, bytes, "run-length literal");
      for (std::size_t i = 0; i < value; ++i)
        put(fourBits ? nibble(literal[i / 2], i) : literal[i]);
      // Five 4-bit literals take 3 bytes and one of padding, so the next code is 4 bytes on.
      at += bytes + (bytes & 1);
    }
  }
  return bitmap;
}

}  // namespace

// Stores the low 16 bits, low byte first, whatever the machine's byte order; higher bits are
// dropped.
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  Put16(out, at, v & 0xFFFF);
  Put16(out, at + 2, v >> 16);
}

// Fills the first 32 bytes of the header only. Whatever the vector holds from at + 32 on, colour
// counts and masks included, is left to the caller.
void PutInfoHeader(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t headerSize,
                   const Bitmap& bitmap, int storedHeight, std::uint32_t compression) {
  constexpr std::uint32_t kPixelsPerMeterAt96Dpi = 3780;
  Put32(out, at, headerSize);
  Put32(out, at + 4, static_cast<std::uint32_t>(bitmap.Width()));
  Put32(out, at + 8, static_cast<std::uint32_t>(storedHeight));  // positive: bottom-up
  Put16(out, at + 12, 1);
  Put16(out, at + 14, static_cast<std::uint32_t>(bitmap.BytesPerPixel() * 8));
  Put32(out, at + 16, compression);
  // The image size comes from the bitmap's own height, so a storedHeight that differs from it does
  // not change this field.
  Put32(out, at + 20, static_cast<std::uint32_t>(bitmap.Stride()) *
                          static_cast<std::uint32_t>(bitmap.Height()));
  Put32(out, at + 24, kPixelsPerMeterAt96Dpi);
  Put32(out, at + 28, kPixelsPerMeterAt96Dpi);
}

void PutRowsBottomUp(std::vector<std::uint8_t>& out, std::size_t at, const Bitmap& bitmap) {
  // Bitmap rows are already padded to 4 bytes, as stored rows are.
  std::size_t rowBytes = static_cast<std::size_t>(bitmap.Stride());
  // Only real pixels are copied, so the padding keeps what the vector held. A 24-bit row of 3
  // pixels copies 9 of its 12 bytes.
  std::size_t pixelBytes = static_cast<std::size_t>(bitmap.Width()) * bitmap.BytesPerPixel();
  for (int y = 0; y < bitmap.Height(); ++y)
    std::memcpy(&out[at + (bitmap.Height() - 1 - y) * rowBytes], bitmap.ScanLine(y), pixelBytes);
}

std::uint64_t DibRowBytes(int width, int bitCount) {
  // Rounds up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3 units, 12
  // bytes. The 64-bit operands keep wide rows from overflowing.
  return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitCount) + 31) / 32 * 4;
}

DibHeader ReadDibHeader(const ByteReader& in, std::size_t offset) {
  DibHeader h;
  h.HeaderSize = in.U32(offset, "info header size");
  // Held in 64 bits so that the lowest 32-bit height can be negated; it becomes 2147483648, which
  // the limit below then refuses.
  std::int64_t height = 0;
  int planes = 0;
  std::uint32_t colorsUsed = 0;
  std::size_t paletteEntry = 4;
  if (h.HeaderSize == kCoreHeaderSize) {
    // The returned bytes are not used: the call is there to check the whole header's extent before
    // its fields are read.
    in.Bytes(offset, kCoreHeaderSize, "core header");
    h.Width = in.U16(offset + 4, "width");
    height = in.U16(offset + 6, "height");
    planes = in.U16(offset + 8, "planes");
    h.BitCount = in.U16(offset + 10, "bit count");
    paletteEntry = 3;
    if (h.BitCount == 16 || h.BitCount == 32)
      in.Invalid(std::to_string(h.BitCount) + " bits per pixel in a core header");
  } else if (KnownHeaderSize(h.HeaderSize)) {
    in.Bytes(offset, h.HeaderSize, "info header");
    std::int32_t width = in.I32(offset + 4, "width");
    if (width <= 0) in.Invalid("width " + std::to_string(width));
    h.Width = width;
    height = in.I32(offset + 8, "height");
    planes = in.U16(offset + 12, "planes");
    h.BitCount = in.U16(offset + 14, "bit count");
    h.Compression = in.U32(offset + 16, "compression");
    colorsUsed = in.U32(offset + 32, "colours used");
  } else {
    in.Invalid("info header of " + std::to_string(h.HeaderSize) + " bytes");
  }

  if (h.Width == 0) in.Invalid("width 0");
  if (height == 0) in.Invalid("height 0");
  h.TopDown = height < 0;
  if (height < 0) height = -height;
  if (height > 0x7FFFFFFF) in.Invalid("height " + std::to_string(-height));
  h.Height = static_cast<int>(height);
  if (planes != 1) in.Invalid(std::to_string(planes) + " colour planes");
  if (!ValidDepth(h.BitCount)) in.Invalid(std::to_string(h.BitCount) + " bits per pixel");

  std::size_t end = offset + h.HeaderSize;
  switch (h.Compression) {
    case BI_RGB:
      if (h.BitCount == 16) {  // 5-5-5
        h.Masks[0] = 0x7C00;
        h.Masks[1] = 0x03E0;
        h.Masks[2] = 0x001F;
      }
      break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS: {
      if (h.BitCount != 16 && h.BitCount != 32)
        in.Invalid("bit field masks with " + std::to_string(h.BitCount) + " bits per pixel");
      int count = h.Compression == BI_ALPHABITFIELDS ? 4 : 3;
      // The 40-byte header is followed by its masks; the longer ones hold them.
      std::size_t masksAt = offset + kInfoHeaderSize;
      // Masks that follow the header push the palette back, by 12 bytes for three and 16 for four.
      // In the longer headers they lie within HeaderSize, so end stays put.
      if (h.HeaderSize == kInfoHeaderSize)
        end += 4 * count;
      else if (h.HeaderSize >= 56)
        count = 4;
      for (int i = 0; i < count; ++i) h.Masks[i] = in.U32(masksAt + 4 * i, "colour masks");
      CheckMasks(in, h);
      break;
    }
    case BI_RLE8:
    case BI_RLE4:
      if (h.BitCount != (h.Compression == BI_RLE8 ? 8 : 4))
        in.Invalid("run-length compression with " + std::to_string(h.BitCount) + " bits per pixel");
      if (h.TopDown) in.Invalid("top-down run-length compressed bitmap");
      break;
    default:
      in.Invalid("compression " + std::to_string(h.Compression));
  }
  if (h.TopDown && h.HeaderSize == kCoreHeaderSize) in.Invalid("top-down core header");

  std::uint64_t maxColors = h.BitCount <= 8 ? 1u << h.BitCount : 0;
  // Zero colours used stands for a full palette, 16 entries at 4 bits. A core header has no such
  // field and so gets the full palette as well.
  std::uint64_t colors = colorsUsed != 0 ? colorsUsed : maxColors;
  if (h.BitCount <= 8 && colors > maxColors)
    in.Invalid("palette of " + std::to_string(colors) + " colours for " +
               std::to_string(h.BitCount) + " bits per pixel");
  // Deeper pixels may carry a palette for palette devices; it is skipped, not used.
  auto palette = in.Bytes(end, colors * paletteEntry, "palette");
  if (h.BitCount <= 8) {
    h.Palette.resize(colors);
    for (std::size_t i = 0; i < colors; ++i) {
      // Entries are stored blue, green, red; the fourth byte of the longer kind is ignored.
      const std::uint8_t* e = &palette[i * paletteEntry];
      h.Palette[i] = RGB(e[2], e[1], e[0]);
    }
  }
  h.End = end + palette.size();
  return h;
}

Bitmap DecodeDibPixels(const ByteReader& in, const DibHeader& h, std::size_t offset) {
  CheckImagePixelLimit(in.Kind(), static_cast<std::uint32_t>(h.Width),
                       static_cast<std::uint32_t>(h.Height));
  if (h.Compression == BI_RLE8 || h.Compression == BI_RLE4) return DecodeRunLength(in, h, offset);
  std::uint64_t rowBytes = DibRowBytes(h.Width, h.BitCount);
  if (offset > in.Size() || static_cast<std::uint64_t>(h.Height) > (in.Size() - offset) / rowBytes)
    in.Truncated(std::to_string(h.Height) + " rows of " + std::to_string(rowBytes) +
                 " bytes from byte " + std::to_string(offset) + " exceed the " +
                 std::to_string(in.Size()) + " bytes of data");
  auto rows = in.Bytes(offset, rowBytes * h.Height, "pixel data");

  Bitmap bitmap(h.Width, h.Height, h.BitCount == 32 ? pf32bit : pf24bit);
  bool plain32 = h.BitCount == 32 && (h.Compression == BI_RGB ||
                                      (h.Masks[0] == 0x00FF0000 && h.Masks[1] == 0x0000FF00 &&
                                       h.Masks[2] == 0x000000FF && h.Masks[3] == 0xFF000000));
  Channel red(h.Masks[0]), green(h.Masks[1]), blue(h.Masks[2]), alpha(h.Masks[3]);
  for (int r = 0; r < h.Height; ++r) {
    const std::uint8_t* src = &rows[r * rowBytes];
    std::uint8_t* dst = bitmap.ScanLine(h.TopDown ? r : h.Height - 1 - r);
    if (h.BitCount == 24 || plain32) {
      std::memcpy(dst, src, static_cast<std::size_t>(h.Width) * bitmap.BytesPerPixel());
      continue;
    }
    for (int x = 0; x < h.Width; ++x) {
      if (h.BitCount <= 8) {
        int perByte = 8 / h.BitCount;
        int shift = 8 - h.BitCount * (x % perByte + 1);
        SetIndexed(dst, x, h.Palette, (src[x / perByte] >> shift) & ((1u << h.BitCount) - 1));
      } else if (h.BitCount == 16) {
        std::uint32_t p = src[2 * x] | src[2 * x + 1] << 8;
        dst[3 * x] = blue(p);
        dst[3 * x + 1] = green(p);
        dst[3 * x + 2] = red(p);
      } else {
        const std::uint8_t* s = src + 4 * x;
        std::uint32_t p = static_cast<std::uint32_t>(s[0]) | static_cast<std::uint32_t>(s[1]) << 8 |
                          static_cast<std::uint32_t>(s[2]) << 16 |
                          static_cast<std::uint32_t>(s[3]) << 24;
        dst[4 * x] = blue(p);
        dst[4 * x + 1] = green(p);
        dst[4 * x + 2] = red(p);
        dst[4 * x + 3] = alpha(p);
      }
    }
  }
  return bitmap;
}
