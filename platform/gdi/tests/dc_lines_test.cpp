/*
 * Checks which pixels DC lines light, for thin, dotted, wide and null pens and for raster
 * operations. Most tests draw on a small bitmap and compare the whole of it, as a list of lit
 * points or as rows of characters, so an extra pixel fails as surely as a missing one. The current
 * position is followed as well: LineTo moves it, Polyline does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/gdi/DC.h"
#include "platform/gdi/tests/PixelPictures.h"

namespace {

std::vector<TPoint> LitPixels(const Bitmap& b) {
  std::vector<TPoint> lit;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Pixel(x, y) == clBlack) lit.push_back({x, y});
  return lit;
}

// Gives the row by row, left to right order in which LitPixels scans, so the tables may list their
// points in any order.
std::vector<TPoint> Sorted(std::vector<TPoint> v) {
  std::sort(v.begin(), v.end(), [](TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
  return v;
}

}  // namespace

TEST(DCLines, LineToLightsThePixelsOfTheDiamondRuleAndNeverTheEndPoint) {
  struct Case {
    const char* name;
    TPoint from, to;
    std::vector<TPoint> lit;
  };
  const Case cases[] = {
      {"right", {1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"left", {5, 1}, {1, 1}, {{2, 1}, {3, 1}, {4, 1}, {5, 1}}},
      {"down", {2, 0}, {2, 3}, {{2, 0}, {2, 1}, {2, 2}}},
      {"up", {2, 3}, {2, 0}, {{2, 1}, {2, 2}, {2, 3}}},
      {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {"diagonal back", {3, 3}, {0, 0}, {{1, 1}, {2, 2}, {3, 3}}},
      {"anti-diagonal", {0, 3}, {3, 0}, {{2, 1}, {1, 2}, {0, 3}}},
      // Exactly between two pixels the upper one is lit, whichever way the line runs.
      {"shallow", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {"shallow back", {4, 2}, {0, 0}, {{1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {"shallow rising", {0, 2}, {4, 0}, {{3, 0}, {1, 1}, {2, 1}, {0, 2}}},
      {"shallow not a tie", {0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}}},
      // For steep lines the left one is.
      {"steep", {0, 0}, {1, 2}, {{0, 0}, {0, 1}}},
      {"steep back", {1, 2}, {0, 0}, {{0, 1}, {1, 2}}},
      {"steep not a tie", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
      {"steep left", {3, 0}, {1, 4}, {{3, 0}, {2, 1}, {2, 2}, {1, 3}}},
      {"a point", {3, 3}, {3, 3}, {}},
  };
  for (const Case& c : cases) {
    Bitmap b = Blank(8, 8);
    DC dc(b);
    dc.MoveTo(c.from.X, c.from.Y);
    dc.LineTo(c.to.X, c.to.Y);
    EXPECT_EQ(LitPixels(b), Sorted(c.lit)) << c.name;
    EXPECT_EQ(dc.CurrentPosition(), c.to) << c.name;
  }
}

TEST(DCLines, PolylineJoinsWithoutGapsAndLeavesThePositionAlone) {
  Bitmap b = Blank(5, 4);
  DC dc(b);
  // The path ends at (0, 0), so a Polyline that moved the position would be noticed. That last
  // corner is lit by the first segment, as the final one omits its end point.
  dc.MoveTo(4, 3);
  const TPoint path[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}};
  dc.Polyline(path);
  EXPECT_EQ(Picture(b), (Rows{"#####", "#...#", "#...#", "#####"}));
  EXPECT_EQ(dc.CurrentPosition(), (TPoint{4, 3}));
}

TEST(DCLines, DottedPenGapsFollowTheBackgroundMode) {
  for (BackgroundMode mode : {OPAQUE, TRANSPARENT}) {
    Bitmap b = Blank(14, 1, RGB(0, 255, 0));
    DC dc(b);
    dc.SelectObject(Pen(PS_DOT, 1, clBlack));
    dc.SetBkColor(clRed);
    dc.SetBkMode(mode);
    dc.MoveTo(0, 0);
    // Uses five pixels of the six-pixel pattern, three on and three off. The next line therefore
    // opens with the last gap pixel at x = 5; a restarted pattern would put black there.
    dc.LineTo(5, 0);
    dc.LineTo(14, 0);  // the pattern goes on where the last line stopped
    EXPECT_EQ(Picture(b), Rows{mode == OPAQUE ? "###rrr###rrr##" : "###ggg###ggg##"}) << mode;
  }
}

TEST(DCLines, RasterOperationsCombineThePenWithThePixels) {
  Bitmap b = Blank(4, 1, RGB(0x12, 0x34, 0x56));
  DC dc(b);
  dc.SelectObject(Pen(PS_SOLID, 1, RGB(0xFF, 0x0F, 0x00)));
  // SetROP2 returns the mode it replaces, which also shows that a new DC starts with R2_COPYPEN.
  EXPECT_EQ(dc.SetROP2(R2_XORPEN), R2_COPYPEN);
  dc.MoveTo(0, 0);
  dc.LineTo(2, 0);
  EXPECT_EQ(b.Pixel(0, 0), RGB(0x12 ^ 0xFF, 0x34 ^ 0x0F, 0x56));
  dc.MoveTo(0, 0);
  dc.LineTo(2, 0);  // a second XOR restores
  EXPECT_EQ(b.Pixel(0, 0), RGB(0x12, 0x34, 0x56));
  dc.SetROP2(R2_NOT);
  dc.MoveTo(1, 0);
  dc.LineTo(3, 0);
  // R2_NOT ignores the pen and inverts each channel: 0x12 becomes 0xED. Pixel 3 is the end point
  // and keeps its colour.
  EXPECT_EQ(b.Pixel(2, 0), RGB(0xED, 0xCB, 0xA9));
  EXPECT_EQ(b.Pixel(3, 0), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(dc.SetROP2(0), 0);  // refused
  EXPECT_EQ(dc.ROP2(), R2_NOT);
}

TEST(DCLines, WidePenCoversItsWidthAndTheEndPoint) {
  Bitmap b = Blank(9, 7);
  DC dc(b);
  dc.SelectObject(Pen(PS_SOLID, 3, clBlack));
  dc.MoveTo(2, 3);
  dc.LineTo(6, 3);
  // A pen three wide reaches one pixel past both ends and to either side: columns 1 to 7 and rows
  // 2 to 4 for a line from (2, 3) to (6, 3).
  EXPECT_EQ(Picture(b), (Rows{".........", ".........", ".#######.", ".#######.", ".#######.",
                              ".........", "........."}));
  Bitmap n = Blank(4, 4);
  DC nullPen(n);
  nullPen.SelectObject(Pen::Null());
  nullPen.MoveTo(0, 0);
  nullPen.LineTo(3, 3);
  EXPECT_EQ(Picture(n), (Rows{"....", "....", "....", "...."}));
  EXPECT_EQ(nullPen.CurrentPosition(), (TPoint{3, 3}));
}
