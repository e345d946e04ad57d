/*
 * Checks how DC fills areas: solid, hatched and pattern brushes, frames, inversion and single
 * pixels. The tests fill a small bitmap and compare it with a picture or a formula. Brush cells
 * are anchored at the brush origin and not at the shape being filled, and what shows in the gaps
 * of a hatch depends on the background mode and colour of the context.
 */
#include <gtest/gtest.h>

#include "platform/gdi/DC.h"
#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/tests/PixelPictures.h"

TEST(DCFill, EachHatchStyleHasItsPattern) {
  struct Case {
    HatchStyle hatch;
    Rows cell;
  };
  const Case cases[] = {
      {HS_HORIZONTAL, {"........", "........", "........", "########", "........", "........", "........", "........"}},
      {HS_VERTICAL, {"....#...", "....#...", "....#...", "....#...", "....#...", "....#...", "....#...", "....#..."}},
      {HS_FDIAGONAL, {"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#"}},
      {HS_BDIAGONAL, {".......#", "......#.", ".....#..", "....#...", "...#....", "..#.....", ".#......", "#......."}},
      {HS_CROSS, {"....#...", "....#...", "....#...", "########", "....#...", "....#...", "....#...", "....#..."}},
      {HS_DIAGCROSS, {"#......#", ".#....#.", "..#..#..", "...##...", "...##...", "..#..#..", ".#....#.", "#......#"}},
  };
  for (const Case& c : cases) {
    // Twice the cell each way: the pattern repeats every 8 pixels.
    Bitmap b = Blank(16, 16, RGB(0, 255, 0));
    DC dc(b);
    dc.SetBkColor(clWhite);
    dc.FillRgn(Region::Rect(0, 0, 16, 16), Brush::Hatched(c.hatch, clBlack));
    Rows expected;
    for (int y = 0; y < 16; ++y) expected.push_back(c.cell[y % 8] + c.cell[y % 8]);
    EXPECT_EQ(Picture(b), expected) << c.hatch;
  }
}

TEST(DCFill, HatchCellStartsAtTheBrushOriginOfTheContext) {
  // The cell follows the brush origin, which is in the context's device coordinates: a context
  // whose (0, 0) lies at (1, 2) on the bitmap shifts the cell with it.
  struct Case {
    TPoint deviceOrigin, brushOrg;
  };
  // Origins outside 0 to 7 wrap round the cell: (-1, 9) has the same effect as (7, 1).
  const Case cases[] = {{{0, 0}, {0, 0}}, {{0, 0}, {3, 2}}, {{0, 0}, {-1, 9}}, {{1, 2}, {0, 0}},
                        {{1, 2}, {2, 1}}};
  for (const Case& c : cases) {
    Bitmap b = Blank(12, 12);
    DC dc(b, c.deviceOrigin, std::nullopt);
    dc.SetBrushOrgEx(c.brushOrg.X, c.brushOrg.Y);
    // The region starts at negative coordinates to show that its corner does not move the cell.
    dc.FillRgn(Region::Rect(-5, -5, 20, 20), Brush::Hatched(HS_CROSS, clBlack));
    const int cellX = c.deviceOrigin.X + c.brushOrg.X, cellY = c.deviceOrigin.Y + c.brushOrg.Y;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) {
        // In C++ the remainder of a negative number is negative, so 8 is added before the second
        // one: for x = 0 and an origin of 3, -3 becomes 5. Column 4 and row 3 of the cell carry
        // the cross.
        const bool onCross = ((x - cellX) % 8 + 8) % 8 == 4 || ((y - cellY) % 8 + 8) % 8 == 3;
        ASSERT_EQ(b.Pixel(x, y), onCross ? clBlack : clWhite)
            << "origin " << c.deviceOrigin.X << "," << c.deviceOrigin.Y << " brush "
            << c.brushOrg.X << "," << c.brushOrg.Y << " at " << x << "," << y;
      }
  }
}

TEST(DCFill, TransparentHatchLeavesTheGaps) {
  Bitmap b = Blank(8, 4, RGB(0, 255, 0));
  DC dc(b);
  // In this mode the gaps are not painted, so the green stays between the red pixels.
  dc.SetBkMode(TRANSPARENT);
  dc.FillRect({0, 0, 8, 4}, Brush::Hatched(HS_FDIAGONAL, clRed));
  EXPECT_EQ(Picture(b), (Rows{"rggggggg", "grgggggg", "ggrggggg", "gggrgggg"}));
}

TEST(DCFill, PatternBrushTilesItsBitmap) {
  const Bitmap cell = FromPicture({"r.", "#b"});
  Bitmap b = Blank(5, 3);
  DC dc(b);
  // With the origin at x = 1, bitmap column 0 takes the cell's column 1, so the first row starts
  // with white and the second with blue.
  dc.SetBrushOrgEx(1, 0);
  dc.FillRect({0, 0, 5, 3}, Brush::Pattern(cell));
  EXPECT_EQ(Picture(b), (Rows{".r.r.", "b#b#b", ".r.r."}));
  EXPECT_THROW(Brush::Pattern(Bitmap()), EInvalidGraphic);
  // The hatch styles run from 0 to 5, so 6 is the first value out of range.
  EXPECT_THROW(Brush::Hatched(static_cast<HatchStyle>(6), clBlack), EInvalidGraphic);
}

TEST(DCFill, FillFrameAndInvert) {
  Bitmap b = Blank(7, 6);
  DC dc(b);
  dc.FillRect({1, 1, 6, 5}, Brush(clRed));
  // The frame is one pixel wide and lies inside the rectangle, over the outermost red pixels.
  dc.FrameRect({1, 1, 6, 5}, Brush(clBlack));
  dc.FillRect({5, 5, 3, 3}, Brush(clBlue));  // inverted rectangles are empty
  dc.FillRect({0, 0, 1, 1}, Brush::Null());
  EXPECT_EQ(Picture(b), (Rows{".......", ".#####.", ".#rrr#.", ".#rrr#.", ".#####.", "......."}));
  dc.InvertRect({0, 0, 2, 2});
  EXPECT_EQ(b.Pixel(0, 0), clBlack);
  // Pixel (1, 1) is the corner of the black frame, so inverting gives white; inverting the same
  // area again below restores both pixels.
  EXPECT_EQ(b.Pixel(1, 1), clWhite);
  EXPECT_EQ(b.Pixel(2, 2), clRed);
  dc.InvertRgn(Region::Rect(0, 0, 2, 2));
  EXPECT_EQ(b.Pixel(0, 0), clWhite);
  EXPECT_EQ(b.Pixel(1, 1), clBlack);
}

TEST(DCFill, FrameRgnFollowsTheRegionsEdges) {
  // An L shape framed 2 pixels wide and 1 high.
  const TRect parts[] = {{0, 0, 3, 6}, {0, 3, 8, 6}};
  Bitmap b = Blank(8, 6);
  DC dc(b);
  dc.FrameRgn(Region::FromRects(parts), Brush(clBlack), 2, 1);
  EXPECT_EQ(Picture(b), (Rows{"###.....", "###.....", "###.....", "##.#####", "##....##",
                              "########"}));
}

TEST(DCFill, PaintRgnUsesTheSelectedBrushAndRop2) {
  Bitmap b = Blank(3, 1, RGB(0xF0, 0x0F, 0x55));
  DC dc(b);
  dc.SelectObject(Brush(RGB(0xFF, 0xFF, 0x00)));
  dc.SetROP2(R2_XORPEN);
  dc.PaintRgn(Region::Rect(1, 0, 3, 1));
  EXPECT_EQ(b.Pixel(0, 0), RGB(0xF0, 0x0F, 0x55));
  // Per channel: 0xF0 ^ 0xFF = 0x0F, 0x0F ^ 0xFF = 0xF0, and 0x55 ^ 0x00 stays 0x55.
  EXPECT_EQ(b.Pixel(1, 0), RGB(0x0F, 0xF0, 0x55));
}

TEST(DCFill, FillsWork24Bit) {
  Bitmap b = Blank(5, 2, clWhite, pf24bit);
  DC dc(b);
  dc.FillRect({1, 0, 4, 2}, Brush(clBtnFace));
  // The hatch line would be in row 3, outside this one-pixel rectangle, so the pixel shows just
  // the default white background.
  dc.FillRect({2, 1, 3, 2}, Brush::Hatched(HS_HORIZONTAL, clBlack));
  EXPECT_EQ(b.Pixel(0, 0), clWhite);
  EXPECT_EQ(b.Pixel(1, 0), RGB(212, 208, 200));
  EXPECT_EQ(b.Pixel(3, 1), RGB(212, 208, 200));
  EXPECT_EQ(b.Pixel(2, 1), clWhite);  // row 1 of the horizontal hatch is a gap in the background colour
  EXPECT_EQ(b.Pixel(4, 1), clWhite);
}

TEST(DCFill, PixelsOutsideTheVisibleAreaAreInvalid) {
  Bitmap b = Blank(4, 4);
  DC dc(b);
  dc.IntersectClipRect({0, 0, 2, 2});
  // SetPixel returns the colour it drew, with the system colour already resolved to RGB.
  EXPECT_EQ(dc.SetPixel(1, 1, clBtnShadow), RGB(128, 128, 128));
  EXPECT_EQ(dc.GetPixel(1, 1), RGB(128, 128, 128));
  EXPECT_EQ(dc.SetPixel(2, 2, clBlack), CLR_INVALID);
  EXPECT_EQ(b.Pixel(2, 2), clWhite);
  // This pixel is on the bitmap but outside the clip, and reading it fails just as drawing does.
  EXPECT_EQ(dc.GetPixel(3, 0), CLR_INVALID);
  EXPECT_EQ(dc.GetPixel(-1, 0), CLR_INVALID);
  EXPECT_EQ(dc.GetPixel(1000000, 1000000), CLR_INVALID);
}
