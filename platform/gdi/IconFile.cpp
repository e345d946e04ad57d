// ICO and CUR files: a directory of pictures, each a PNG file or a device-independent bitmap of
// twice the picture's height (the colour rows, then the 1-bit AND mask rows).
#include <cstdlib>
#include <string>

#include "platform/gdi/ByteReader.h"
#include "platform/gdi/DibFormat.h"
#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/ImageFile.h"

namespace {

constexpr std::size_t kDirectoryHeaderSize = 6, kDirectoryEntrySize = 16;
constexpr std::uint16_t kIconType = 1, kCursorType = 2;

// A directory entry with the byte range of its picture, counted from the start of the file.
// DecodePicture takes only the kind and hot spot from the entry; the icon's size comes from the
// picture itself.
struct EntryPlace {
  TIconEntry entry;
  std::size_t offset = 0;
  std::size_t size = 0;
};

bool IsCursorFile(const ByteReader& in) { return in.U16(2, "directory header") == kCursorType; }

// The first step of every read. Places keep the directory's order, so an index from
// ReadIconDirectory fits ReadIconEntry, and an empty directory is refused because ReadIcon starts
// from places[0].
std::vector<EntryPlace> ReadPlaces(const ByteReader& in) {
  std::uint16_t reserved = in.U16(0, "directory header");
  std::uint16_t type = in.U16(2, "directory header");
  std::uint16_t count = in.U16(4, "directory header");
  if (reserved != 0 || (type != kIconType && type != kCursorType)) in.Invalid("wrong signature");
  if (count == 0) in.Invalid("the directory lists no pictures");
  in.Bytes(kDirectoryHeaderSize, count * kDirectoryEntrySize, "directory");
  bool cursor = type == kCursorType;
  std::vector<EntryPlace> places(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t at = kDirectoryHeaderSize + i * kDirectoryEntrySize;
    EntryPlace& p = places[i];
    // A stored 0 means 256.
    p.entry.Width = in.U8(at, "directory") == 0 ? 256 : in.U8(at, "directory");
    p.entry.Height = in.U8(at + 1, "directory") == 0 ? 256 : in.U8(at + 1, "directory");
    // These two words depend on the file type: a cursor keeps its hot spot here, an icon its
    // planes and bit count.
    std::uint16_t planesOrX = in.U16(at + 4, "directory");
    std::uint16_t bitCountOrY = in.U16(at + 6, "directory");
    p.size = in.U32(at + 8, "directory");
    p.offset = in.U32(at + 12, "directory");
    auto picture = in.Bytes(p.offset, p.size, ("picture " + std::to_string(i)).c_str());
    p.entry.IsPng = DetectImageFormat(picture) == TImageFileFormat::Png;
    if (cursor) p.entry.HotSpot = {planesOrX, bitCountOrY};
    p.entry.BitCount = cursor ? 0 : bitCountOrY;
    // Cursors always come this way, as their directory has no bit count. A PNG counts as 32 bits
    // without a look at its header. In a bitmap the 12-byte header keeps the count at offset 10,
    // the longer headers at 14.
    if (p.entry.BitCount == 0) {
      ByteReader header(picture, in.Kind());
      if (p.entry.IsPng)
        p.entry.BitCount = 32;
      else
        p.entry.BitCount = header.U16(header.U32(0, "info header") == 12 ? 10 : 14, "info header");
    }
  }
  return places;
}

// White where the mask bit is set, rows stored bottom-up.
Bitmap DecodeMask(const ByteReader& in, std::size_t offset, int width, int height) {
  std::uint64_t rowBytes = DibRowBytes(width, 1);
  auto rows = in.Bytes(offset, rowBytes * height, "AND mask");
  Bitmap mask(width, height, pf24bit);
  // The leftmost pixel is the highest bit: x = 10 tests byte 1 with 0x80 >> 2 = 0x20. Row 0 of the
  // file is the bottom line. Only set bits are written, so the other pixels rely on a new bitmap
  // being black.
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x)
      if (rows[r * rowBytes + x / 8] & (0x80 >> x % 8)) mask.SetPixel(x, height - 1 - r, clWhite);
  return mask;
}

// For pictures with alpha the alpha decides what shows: the mask is white where alpha is 0 and
// the colour there is made black, so that drawing by mask and XOR shows just the visible pixels.
Bitmap MaskFromAlpha(Bitmap& color) {
  // Reads byte 3 of every 4, so color must already be 32-bit; callers test for alpha first. The
  // caller's bitmap is changed in place.
  Bitmap mask(color.Width(), color.Height(), pf24bit);
  for (int y = 0; y < color.Height(); ++y) {
    std::uint8_t* row = color.ScanLine(y);
    for (int x = 0; x < color.Width(); ++x)
      if (row[4 * x + 3] == 0) {
        mask.SetPixel(x, y, clWhite);
        color.SetPixel(x, y, clBlack);
      }
  }
  return mask;
}

// Both branches deliver a colour picture, a mask of its size and a first answer about alpha; the
// Icon constructor then checks the sizes and tests the alpha again.
Icon DecodePicture(const ByteReader& file, const EntryPlace& place) {
  auto picture = file.Bytes(place.offset, place.size, "picture");
  bool cursor = IsCursorFile(file);
  Bitmap color, mask;
  bool hasAlpha = false;
  if (place.entry.IsPng) {
    color = ReadPng(picture);
    // Here the pixel format decides, not the alpha values, because a PNG has no stored mask to
    // fall back on.
    hasAlpha = color.PixelFormat() == pf32bit;
    mask = hasAlpha ? MaskFromAlpha(color) : Bitmap(color.Width(), color.Height(), pf24bit);
  } else {
    ByteReader in(picture, file.Kind());
    DibHeader header = ReadDibHeader(in, 0);
    // DecodeMask reads its rows bottom-up, so a picture stored the other way is refused.
    if (header.TopDown) in.Invalid("top-down picture");
    if (header.Compression == BI_RLE8 || header.Compression == BI_RLE4)
      in.Invalid("run-length compressed picture");
    // A 32x32 picture states height 64. Halving must come before the pixels are decoded, or the
    // mask rows would be read as colour. A stated height of 1 becomes 0 and is refused next.
    header.Height /= 2;  // the colour rows and the mask rows
    if (header.Height == 0) in.Invalid("picture of height 0");
    color = DecodeDibPixels(in, header, header.End);
    hasAlpha = color.AlphaUsed();
    // With alpha the stored mask (which some files leave out) gives way to the alpha.
    std::size_t maskOffset =
        header.End + DibRowBytes(header.Width, header.BitCount) * header.Height;
    // At 4 bits a 32x32 picture has 16-byte rows, so its mask starts 512 bytes after header.End.
    mask = hasAlpha ? MaskFromAlpha(color)
                    : DecodeMask(in, maskOffset, header.Width, header.Height);
  }
  return Icon(std::move(color), std::move(mask), hasAlpha, cursor, place.entry.HotSpot);
}

// Closer in size first; between two as close, the larger (scaling down loses less); then the
// deeper colours.
bool Better(const TIconEntry& a, const TIconEntry& b, TSize wanted) {
  // One side of 0 or less is enough to drop the wish for a size; the largest area then wins.
  if (wanted.cx <= 0 || wanted.cy <= 0) {
    long long areaA = static_cast<long long>(a.Width) * a.Height,
              areaB = static_cast<long long>(b.Width) * b.Height;
    if (areaA != areaB) return areaA > areaB;
    return a.BitCount > b.BitCount;
  }
  // With 32x32 wanted, 24x24 and 40x40 are both 16 away, and the next test picks 40x40.
  int distanceA = std::abs(a.Width - wanted.cx) + std::abs(a.Height - wanted.cy);
  int distanceB = std::abs(b.Width - wanted.cx) + std::abs(b.Height - wanted.cy);
  if (distanceA != distanceB) return distanceA < distanceB;
  if (a.Width + a.Height != b.Width + b.Height) return a.Width + a.Height > b.Width + b.Height;
  return a.BitCount > b.BitCount;
}

}  // namespace

Icon IconFromBitmap(Bitmap picture, bool isCursor, TPoint hotSpot) {
  bool alpha = picture.AlphaUsed();
  // MaskFromAlpha also blackens hidden pixels in picture, so it has to run before picture is moved
  // into the icon. Without alpha the untouched mask has to be black, which shows everything.
  Bitmap mask = alpha ? MaskFromAlpha(picture) : Bitmap(picture.Width(), picture.Height(), pf24bit);
  return Icon(std::move(picture), std::move(mask), alpha, isCursor, hotSpot);
}

std::vector<TIconEntry> ReadIconDirectory(std::span<const std::uint8_t> data) {
  std::vector<TIconEntry> entries;
  for (const EntryPlace& p : ReadPlaces(ByteReader(data, "Icon image"))) entries.push_back(p.entry);
  return entries;
}

Icon ReadIconEntry(std::span<const std::uint8_t> data, std::size_t index) {
  ByteReader in(data, "Icon image");
  std::vector<EntryPlace> places = ReadPlaces(in);
  // The index counts from 0, so one equal to the number of pictures is already refused.
  if (index >= places.size())
    throw EInvalidGraphic("Icon image has no picture " + std::to_string(index));
  return DecodePicture(in, places[index]);
}

Icon ReadIcon(std::span<const std::uint8_t> data, TSize wanted) {
  ByteReader in(data, "Icon image");
  std::vector<EntryPlace> places = ReadPlaces(in);
  std::size_t best = 0;
  // Better is false for a complete tie, so the earliest of equal entries is kept.
  for (std::size_t i = 1; i < places.size(); ++i)
    if (Better(places[i].entry, places[best].entry, wanted)) best = i;
  return DecodePicture(in, places[best]);
}

// Works in two passes: the first checks every picture and adds up the sizes, the second fills a
// buffer allocated once. Nothing is written until all pictures have passed.
std::vector<std::uint8_t> WriteIcon(std::span<const Icon> pictures) {
  constexpr std::uint32_t kInfoHeaderSize = 40;
  if (pictures.empty() || pictures.size() > 0xFFFF)
    throw EInvalidGraphic("An icon file holds 1 to 65535 pictures, not " +
                          std::to_string(pictures.size()));
  bool cursor = pictures[0].IsCursor();
  std::size_t size = kDirectoryHeaderSize + kDirectoryEntrySize * pictures.size();
  for (const Icon& icon : pictures) {
    // The directory has one byte for each side, with 0 standing for 256, so larger sizes cannot be
    // stored.
    if (icon.Empty() || icon.Width() > 256 || icon.Height() > 256)
      throw EInvalidGraphic("An icon picture must be 1 to 256 pixels wide and high, not " +
                            std::to_string(icon.Width()) + "x" + std::to_string(icon.Height()));
    if (icon.IsCursor() != cursor)
      throw EInvalidGraphic("An icon file cannot hold both icons and cursors");
    // A 32x32 picture takes 40 + (128 + 4) * 32 = 4264 bytes. The second pass counts with Stride()
    // instead, so the two must agree for 32-bit rows or the offsets would drift from this total.
    size += kInfoHeaderSize + (DibRowBytes(icon.Width(), 32) + DibRowBytes(icon.Width(), 1)) *
                                  static_cast<std::size_t>(icon.Height());
  }

  // The buffer starts as zeros, which the fields and mask bits not written below rely on.
  std::vector<std::uint8_t> out(size);
  Put16(out, 2, cursor ? kCursorType : kIconType);
  Put16(out, 4, static_cast<std::uint32_t>(pictures.size()));
  std::size_t at = kDirectoryHeaderSize + kDirectoryEntrySize * pictures.size();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Icon& icon = pictures[i];
    std::size_t maskRowBytes = DibRowBytes(icon.Width(), 1);
    std::size_t pictureSize = kInfoHeaderSize + (static_cast<std::size_t>(icon.Color().Stride()) +
                                                 maskRowBytes) * icon.Height();
    std::size_t entry = kDirectoryHeaderSize + kDirectoryEntrySize * i;
    out[entry] = static_cast<std::uint8_t>(icon.Width());  // 256 wraps to 0, as stored
    out[entry + 1] = static_cast<std::uint8_t>(icon.Height());
    // The same two words that ReadPlaces takes apart: the hot spot for a cursor, 1 plane and 32
    // bits for an icon.
    Put16(out, entry + 4, cursor ? icon.HotSpot().X : 1);
    Put16(out, entry + 6, cursor ? icon.HotSpot().Y : 32);
    Put32(out, entry + 8, static_cast<std::uint32_t>(pictureSize));
    Put32(out, entry + 12, static_cast<std::uint32_t>(at));

    // 32-bit colour rows (alpha cleared unless the icon uses it), then the mask rows.
    PutInfoHeader(out, at, kInfoHeaderSize, icon.Color(), 2 * icon.Height(), BI_RGB);
    std::size_t colorAt = at + kInfoHeaderSize;
    PutRowsBottomUp(out, colorAt, icon.Color());
    // Leftover alpha bytes would make DecodePicture take them for real alpha and ignore the stored
    // mask.
    if (!icon.HasAlpha())
      for (std::size_t b = 3; b < static_cast<std::size_t>(icon.Color().Stride()) * icon.Height();
           b += 4)
        out[colorAt + b] = 0;
    std::size_t maskAt = colorAt + static_cast<std::size_t>(icon.Color().Stride()) * icon.Height();
    // Line y = 0 goes to the last mask row, matching the bottom-up order of the colour rows. Bits
    // are only ORed in, eight pixels to a byte.
    for (int y = 0; y < icon.Height(); ++y)
      for (int x = 0; x < icon.Width(); ++x)
        if (icon.Mask().Pixel(x, y) == clWhite)
          out[maskAt + (icon.Height() - 1 - y) * maskRowBytes + x / 8] |=
              static_cast<std::uint8_t>(0x80 >> x % 8);
    // The next picture follows directly, and its directory entry will store this offset.
    at += pictureSize;
  }
  return out;
}

// The bytes are built before WriteFileBytes is entered, so pictures that WriteIcon refuses leave
// the file at path untouched.
void SaveIconFile(std::span<const Icon> pictures, const std::filesystem::path& path) {
  WriteFileBytes(path, WriteIcon(pictures));
}

// The lambda holds wanted by reference, so it must be called before this function returns.
Icon LoadIconFile(const std::filesystem::path& path, TSize wanted) {
  return ReadFromFile(path,
                      [&](std::span<const std::uint8_t> data) { return ReadIcon(data, wanted); });
}

Icon ReadIconImage(std::span<const std::uint8_t> data, TSize wanted) {
  switch (DetectImageFormat(data)) {
    case TImageFileFormat::Icon:
    case TImageFileFormat::Cursor: return ReadIcon(data, wanted);
    case TImageFileFormat::Bmp:
    case TImageFileFormat::Png: {
      Bitmap color = ReadImage(data);
      Bitmap mask(color.Width(), color.Height(), pf24bit);  // black: the picture covers everything
      return Icon(std::move(color), std::move(mask));
    }
    case TImageFileFormat::Unknown: break;
  }
  throw EInvalidGraphic("Icon image is not valid");
}
