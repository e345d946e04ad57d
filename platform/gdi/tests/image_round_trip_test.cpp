/*
 * Checks that pictures written as BMP or PNG come back pixel for pixel, both in memory and through
 * files on disk. A table pairs each format's writer, reader and saver, so both tests run the same
 * steps for both formats. What the writer returns goes to the format's own reader and to the
 * general one, which has to find the format from the bytes.
 */
#include <gtest/gtest.h>

#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/ImageFile.h"

namespace {

struct FileKind {
  const char* name;
  std::vector<std::uint8_t> (*write)(const Bitmap&);
  Bitmap (*read)(std::span<const std::uint8_t>);
  TImageFileFormat format;
  std::size_t depthByte;  // where the header says 24 or 32 bits (BMP) or RGB or RGBA (PNG)
  std::uint8_t depth24, depth32;
  void (*save)(const Bitmap&, const std::filesystem::path&);
};

// The BMP depth sits 14 bytes into the info header, which follows the 14-byte file header: 28. In
// PNG, 8 signature bytes, 8 of chunk length and type, 8 of size and 1 of bit depth put the colour
// type at 25.
const FileKind kKinds[] = {
    {"Bmp", WriteBmp, ReadBmp, TImageFileFormat::Bmp, 28, 24, 32, SaveBmpFile},
    {"Png", WritePng, ReadPng, TImageFileFormat::Png, 25, 2, 6, SavePngFile},
};

// 7 pixels wide: a 24-bit row of 21 bytes needs padding; alpha differs from pixel to pixel.
Bitmap Sample(TPixelFormat format) {
  Bitmap b(7, 4, format);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 7; ++x) {
      b.SetPixel(x, y, RGB(x * 36, y * 60, (x + y) * 20));
      // Only 32-bit rows have a fourth byte. The values run from 1 to 163, at (6, 3), so none is 0
      // or wraps.
      if (format == pf32bit) b.ScanLine(y)[4 * x + 3] = static_cast<std::uint8_t>(x * y * 9 + 1);
    }
  return b;
}

}  // namespace

TEST(ImageFile, WriteThenReadGivesTheSamePixels) {
  for (const FileKind& kind : kKinds)
    for (TPixelFormat format : {pf24bit, pf32bit}) {
      SCOPED_TRACE(std::string(kind.name) + (format == pf32bit ? " 32-bit" : " 24-bit"));
      Bitmap original = Sample(format);
      std::vector<std::uint8_t> file = kind.write(original);
      EXPECT_EQ(DetectImageFormat(file), kind.format);
      EXPECT_EQ(file.at(kind.depthByte), format == pf32bit ? kind.depth32 : kind.depth24);
      EXPECT_EQ(kind.read(file), original);
      EXPECT_EQ(ReadImage(file), original);
    }
}

TEST(ImageFile, SaveThenLoadThroughFiles) {
  std::filesystem::path dir = testing::TempDir();
  for (const FileKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Bitmap original = Sample(pf24bit);
    std::filesystem::path path = dir / (std::string("image_file_test.") + kind.name);
    kind.save(original, path);
    EXPECT_EQ(LoadImageFile(path), original);
    // The bytes start like a BMP whatever the path's extension, so both passes expect the bitmap
    // reader's message.
    WriteFileBytes(path, std::vector<std::uint8_t>{'B', 'M', 1});
    try {
      LoadImageFile(path);
      ADD_FAILURE() << "a broken file loaded";
    } catch (const EInvalidGraphic& e) {
      // rfind from position 0 can match only at the start, so the path must come first.
      EXPECT_EQ(e.Message().rfind(path.string() + ": Bitmap image is truncated", 0), 0u)
          << e.Message();
    }
    std::filesystem::remove(path);
    EXPECT_THROW(LoadImageFile(path), EReadError);
    EXPECT_THROW(kind.save(original, dir / "no-such-folder" / "x"), EWriteError);
    EXPECT_THROW(kind.write(Bitmap()), EInvalidGraphic);
  }
}
