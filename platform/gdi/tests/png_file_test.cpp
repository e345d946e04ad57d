/*
 * Checks how PNG files of each colour type, several bit depths and interlacing are turned into
 * 24-bit or 32-bit bitmaps. Each table entry describes a small file, which the fixture turns into
 * bytes for the reader; the test then compares size, format, colours and, where expected, alpha.
 * Files with an alpha channel or a transparency chunk become 32-bit, the others 24-bit.
 */
#include <gtest/gtest.h>

#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/ImageFile.h"
#include "platform/gdi/tests/PngFixture.h"

namespace {

constexpr int kGray = 0, kRgb = 2, kPalette = 3, kGrayAlpha = 4, kRgba = 6;

struct ColorTypeCase {
  const char* name;
  PngSpec png;
  TPixelFormat format;
  std::vector<COLORREF> expected;     // row by row
  // Left empty for 24-bit results, whose rows have no alpha byte to compare.
  std::vector<std::uint8_t> alpha;    // 32-bit only
};

// Every stored row starts with a filter byte of 0, so pixels begin at the second byte. Samples
// below 8 bits are scaled to the full range: 0b00011011 holds 0, 1, 2, 3, and times 85 that gives
// 0, 85, 170, 255. Of 16-bit samples the expected value is the high byte, 0x8080 giving 128. A
// transparent grey keeps its colour and gets alpha 0.
std::vector<ColorTypeCase> ColorTypeCases() {
  return {
      {"GrayOneBit", {3, 1, 1, kGray, 0, {}, {}, {0, 0b10100000}}, pf24bit,
       {clWhite, clBlack, clWhite}, {}},
      {"GrayTwoBits", {4, 1, 2, kGray, 0, {}, {}, {0, 0b00011011}}, pf24bit,
       {RGB(0, 0, 0), RGB(85, 85, 85), RGB(170, 170, 170), RGB(255, 255, 255)}, {}},
      {"GrayWithTransparentValue", {3, 1, 8, kGray, 0, {}, {0, 85}, {0, 0, 85, 255}}, pf32bit,
       {clBlack, RGB(85, 85, 85), clWhite}, {255, 0, 255}},
      {"GrayAlpha", {2, 1, 8, kGrayAlpha, 0, {}, {}, {0, 100, 7, 200, 255}}, pf32bit,
       {RGB(100, 100, 100), RGB(200, 200, 200)}, {7, 255}},
      {"Rgb", {2, 2, 8, kRgb, 0, {}, {},
               {0, 255, 0, 0, 10, 20, 30,
                0, 0, 0, 255, 1, 2, 3}}, pf24bit,
       {clRed, RGB(10, 20, 30), clBlue, RGB(1, 2, 3)}, {}},
      {"RgbSixteenBits", {2, 1, 16, kRgb, 0, {}, {},
                          {0, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x80,
                              0x00, 0x00, 0x80, 0x80, 0xFF, 0xFF}}, pf24bit,
       {RGB(255, 0, 128), RGB(0, 128, 255)}, {}},
      {"Rgba", {2, 1, 8, kRgba, 0, {}, {}, {0, 255, 0, 0, 128, 0, 0, 255, 0}}, pf32bit,
       {clRed, clBlue}, {128, 0}},
      // tRNS shorter than the palette: the entries after it are opaque.
      {"PaletteWithShortTransparency",
       {3, 1, 4, kPalette, 0, {255, 0, 0, 0, 255, 0, 0, 0, 255}, {50}, {0, 0x01, 0x20}}, pf32bit,
       {clRed, clLime, clBlue}, {50, 255, 255}},
      {"PaletteOpaque", {2, 1, 8, kPalette, 0, {255, 0, 0, 0, 255, 0}, {}, {0, 1, 0}}, pf24bit,
       {clLime, clRed}, {}},
      // Adam7 on 2x2: pass 1 holds (0,0), pass 6 holds (1,0), pass 7 the second row.
      {"Interlaced", {2, 2, 8, kGray, 1, {}, {}, {0, 10, 0, 20, 0, 30, 40}}, pf24bit,
       {RGB(10, 10, 10), RGB(20, 20, 20), RGB(30, 30, 30), RGB(40, 40, 40)}, {}},
  };
}

}  // namespace

TEST(PngFile, ReadsEveryColorTypeAsTwentyFourOrThirtyTwoBits) {
  for (const ColorTypeCase& c : ColorTypeCases()) {
    SCOPED_TRACE(c.name);
    Bitmap b = ReadPng(PngBytes(c.png));
    // A wrong size must stop the test, since the loop below takes its bounds from the bitmap and
    // indexes the expected lists with them.
    ASSERT_EQ(b.Width(), c.png.width);
    ASSERT_EQ(b.Height(), c.png.height);
    EXPECT_EQ(b.PixelFormat(), c.format);
    for (int i = 0; i < b.Width() * b.Height(); ++i) {
      int x = i % b.Width(), y = i / b.Width();
      EXPECT_EQ(b.Pixel(x, y), c.expected[i]) << "pixel " << x << "," << y;
      if (!c.alpha.empty()) {
        // Pixels are stored blue, green, red, alpha, so alpha is the fourth of each four bytes.
        EXPECT_EQ(b.ScanLine(y)[4 * x + 3], c.alpha[i]) << "alpha " << x << "," << y;
      }
    }
  }
}
