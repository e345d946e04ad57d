/*
 * Compares whole pictures of rectangles, ellipses and rounded rectangles, with the pen as '#' and
 * the red brush as 'r'. Each case selects a pen and a brush into a DC over a new bitmap and draws
 * one shape, so the pictures show where the outline ends and the fill begins. Two further tests
 * check that a dashed outline runs on round the corners and that pen and brush share no pixel of
 * an ellipse.
 */
#include <gtest/gtest.h>

#include "platform/gdi/DC.h"
#include "platform/gdi/tests/PixelPictures.h"

TEST(DCShapes, RectanglePenOutlineAndBrushInterior) {
  struct Case {
    const char* name;
    Pen pen;
    Brush brush;
    TRect rect;
    Rows expected;
  };
  const Pen thin(PS_SOLID, 1, clBlack);
  const Brush red(clRed);
  // Right and bottom are exclusive: {1, 1, 6, 5} covers columns 1 to 5 and rows 1 to 4, and
  // without a pen one column and one row less. The three-wide pen on {2, 2, 7, 7} covers columns 1
  // to 3 and 5 to 7, leaving a single brush pixel at (4, 4). PS_INSIDEFRAME keeps its whole width
  // within the rectangle.
  const Case cases[] = {
      {"thin pen", thin, red, {1, 1, 6, 5},
       {"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........", "........"}},
      {"inverted corners", thin, red, {6, 5, 1, 1},
       {"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........", "........"}},
      {"null pen fills one pixel less", Pen::Null(), red, {1, 1, 6, 5},
       {"........", ".rrrr...", ".rrrr...", ".rrrr...", "........", "........", "........"}},
      {"null brush", thin, Brush::Null(), {1, 1, 6, 5},
       {"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........", "........"}},
      {"wide pen centred on the outline", Pen(PS_SOLID, 3, clBlack), red, {2, 2, 7, 7},
       {"........", ".#######", ".#######", ".#######", ".###r###", ".#######", ".#######"}},
      {"inside frame", Pen(PS_INSIDEFRAME, 2, clBlack), red, {1, 0, 7, 7},
       {".######.", ".######.", ".##rr##.", ".##rr##.", ".##rr##.", ".######.", ".######."}},
      {"too small for an interior", thin, red, {2, 2, 4, 3},
       {"........", "........", "..##....", "........", "........", "........", "........"}},
      {"empty", thin, red, {2, 2, 2, 5},
       {"........", "........", "........", "........", "........", "........", "........"}},
  };
  for (const Case& c : cases) {
    Bitmap b = Blank(8, 7);
    DC dc(b);
    dc.SelectObject(c.pen);
    dc.SelectObject(c.brush);
    dc.Rectangle(c.rect.Left, c.rect.Top, c.rect.Right, c.rect.Bottom);
    EXPECT_EQ(Picture(b), c.expected) << c.name;
  }
}

TEST(DCShapes, RectangleDashedOutlineIsOnePattern) {
  Bitmap b = Blank(8, 3, RGB(0, 255, 0));
  DC dc(b);
  dc.SelectObject(Pen(PS_DOT, 1, clBlack));
  dc.SelectObject(Brush::Null());
  dc.SetBkMode(TRANSPARENT);
  // The outline has 8 + 1 + 8 + 1 = 18 pixels, exactly three repeats of the pattern. The dash
  // begun at (6, 0) turns the corner and finishes at (7, 1).
  dc.Rectangle(0, 0, 8, 3);
  // Clockwise from the top left: 3 on, 3 off all the way round.
  EXPECT_EQ(Picture(b), (Rows{"###ggg##", "ggggggg#", "gg###ggg"}));
}

TEST(DCShapes, EllipseAndRoundRectFillTheirBoundsLikeARectangle) {
  struct Case {
    const char* name;
    Pen pen;
    bool round;
    Rows expected;
  };
  const Pen thin(PS_SOLID, 1, clBlack);
  // All three shapes get the bounds (1, 1, 9, 7), so a pen reaches columns 1 to 8 and rows 1 to 6,
  // and the null pen gives up the last column and row, as for Rectangle.
  const Case cases[] = {
      {"ellipse", thin, false,
       {"..........", "...####...", "..#rrrr#..", ".#rrrrrr#.", ".#rrrrrr#.", "..#rrrr#..",
        "...####...", ".........."}},
      {"ellipse without a pen", Pen::Null(), false,
       {"..........", "...rrr....", ".rrrrrrr..", ".rrrrrrr..", ".rrrrrrr..", "...rrr....",
        "..........", ".........."}},
      {"rounded rectangle", thin, true,
       {"..........", "..######..", ".#rrrrrr#.", ".#rrrrrr#.", ".#rrrrrr#.", ".#rrrrrr#.",
        "..######..", ".........."}},
  };
  for (const Case& c : cases) {
    Bitmap b = Blank(10, 8);
    DC dc(b);
    dc.SelectObject(c.pen);
    dc.SelectObject(Brush(clRed));
    if (c.round)
      dc.RoundRect(9, 7, 1, 1, 4, 4);  // corners in any order
    else
      dc.Ellipse(1, 1, 9, 7);
    EXPECT_EQ(Picture(b), c.expected) << c.name;
  }
}

TEST(DCShapes, WideOutlineOfAnEllipseTouchesEachPixelOnce) {
  Bitmap b = Blank(12, 10);
  DC dc(b);
  dc.SelectObject(Pen(PS_SOLID, 2, clBlack));
  dc.SelectObject(Brush(clRed));
  dc.Ellipse(1, 1, 11, 9);
  // The two-wide pen reaches one pixel beyond the bounds at the left and top, but not at the right
  // and bottom: ink covers columns 0 to 10 and rows 0 to 8.
  EXPECT_EQ(Picture(b), (Rows{"...#####....", "..#######...", ".##rrrrr##..", "##rrrrrrr##.",
                              "##rrrrrrr##.", "##rrrrrrr##.", ".##rrrrr##..", "..#######...",
                              "...#####....", "............"}));
  // Outline and interior do not overlap: one XOR of white over white blackens every pixel of
  // the shape, where a pixel painted twice would come back white.
  Bitmap xored = Blank(12, 10);
  DC xorDc(xored);
  xorDc.SelectObject(Pen(PS_SOLID, 2, clWhite));
  xorDc.SelectObject(Brush(clWhite));
  xorDc.SetROP2(R2_XORPEN);
  xorDc.Ellipse(1, 1, 11, 9);
  // Pen and brush are both white in the XOR drawing and cannot be told apart there, so the brush
  // pixels of the first picture are turned into '#' before comparing.
  Rows footprint = Picture(b);
  for (std::string& row : footprint)
    for (char& ch : row) ch = ch == 'r' ? '#' : ch;
  EXPECT_EQ(Picture(xored), footprint);
}
