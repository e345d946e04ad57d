#include <gtest/gtest.h>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GraphicErrors.h"

TEST(Bitmap, PixelLayoutMatchesDeviceIndependentRows) {
  Bitmap b32(3, 2, pf32bit);
  b32.SetPixel(1, 1, RGB(10, 20, 30));
  EXPECT_EQ(b32.Stride(), 12);
  const std::uint8_t* row = b32.ScanLine(1);
  EXPECT_EQ(row[4], 30);  // blue first
  EXPECT_EQ(row[5], 20);
  EXPECT_EQ(row[6], 10);

  Bitmap b24(3, 2, pf24bit);
  EXPECT_EQ(b24.Stride(), 12);  // 9 bytes padded to 4
  b24.SetPixel(2, 0, RGB(1, 2, 3));
  // Pixel 2 starts at byte 2 * 3 = 6, and the blue value 3 comes first.
  EXPECT_EQ(b24.ScanLine(0)[6], 3);
}

TEST(Bitmap, FormatChangesAndResizingKeepPixels) {
  Bitmap b(4, 4, pf24bit);
  b.SetPixel(3, 3, clRed);
  b.SetPixel(0, 0, clBlue);
  b.SetPixelFormat(pf32bit);
  EXPECT_EQ(b.Pixel(3, 3), clRed);
  b.SetSize(2, 6);
  EXPECT_EQ(b.Pixel(0, 0), clBlue);
  EXPECT_EQ(b.Pixel(1, 5), clBlack);
  EXPECT_EQ(b.Pixel(9, 9), 0u);  // outside
  b.SetSize(0, 7);
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Height(), 7);  // a zero side keeps the other
  EXPECT_TRUE(b == Bitmap(0, 7, pf32bit));
  EXPECT_FALSE(b == Bitmap(0, 6, pf32bit));
}

TEST(Bitmap, BadSizesAndRowsRaise) {
  Bitmap b(2, 2);
  EXPECT_THROW(b.ScanLine(2), EInvalidGraphic);
  EXPECT_THROW(b.ScanLine(-1), EInvalidGraphic);
  EXPECT_THROW(b.SetSize(-1, 5), EInvalidGraphic);
  // Each side fits an int, but the area is 2^40 pixels, so the size has to be rejected before any
  // allocation replaces the old pixels.
  EXPECT_THROW(b.SetSize(1 << 20, 1 << 20), EInvalidGraphic);
  EXPECT_EQ(b.Width(), 2);  // unchanged after the failure
}

TEST(Bitmap, AutomaticTransparencyTakesTheLowerLeftPixel) {
  Bitmap b(3, 2);
  EXPECT_FALSE(b.Transparent());
  EXPECT_EQ(b.TransparentMode(), tmAuto);
  b.SetPixel(0, 1, clRed);  // lower left
  b.SetPixel(0, 0, clLime);
  b.SetPixel(2, 1, clBlue);
  b.SetTransparent(true);
  EXPECT_EQ(b.TransparentColor(), clRed);
  b.SetPixel(0, 1, clYellow);  // follows the pixel
  EXPECT_EQ(b.TransparentColor(), clYellow);
  Bitmap copy = b;
  EXPECT_TRUE(copy.Transparent());
  EXPECT_EQ(copy.TransparentColor(), clYellow);
  copy.SetTransparentColor(clAqua);
  copy.SetPixelFormat(pf24bit);  // a new format keeps the settings
  EXPECT_TRUE(copy.Transparent());
  EXPECT_EQ(copy.TransparentColor(), clAqua);
  EXPECT_EQ(Bitmap().TransparentColor(), clDefault);
}

TEST(Bitmap, FixedTransparentColor) {
  Bitmap b(2, 2);
  b.SetPixel(0, 1, clRed);
  b.SetTransparentColor(clBtnFace);  // a system colour stays as it was given
  EXPECT_EQ(b.TransparentMode(), tmFixed);
  EXPECT_EQ(b.TransparentColor(), clBtnFace);
  b.SetTransparentMode(tmAuto);
  EXPECT_EQ(b.TransparentColor(), clRed);
  b.SetTransparentMode(tmFixed);  // keeps the colour automatic mode showed, not the pixel
  b.SetPixel(0, 1, clBlue);
  EXPECT_EQ(b.TransparentColor(), clRed);
  // clDefault is no colour to store here; it switches back to automatic mode, which now sees the
  // blue pixel.
  b.SetTransparentColor(clDefault);
  EXPECT_EQ(b.TransparentMode(), tmAuto);
  EXPECT_EQ(b.TransparentColor(), clBlue);
}
