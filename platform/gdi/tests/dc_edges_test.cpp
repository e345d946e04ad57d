/*
 * Checks the 3-D edges and the focus rectangle that DC draws, pixel by pixel. The edge tests draw
 * on a green bitmap, so untouched pixels differ from the edge colours, and translate the result
 * into letters with their own colour key. DrawEdge also reports through its rectangle argument,
 * which may be shrunk to the area inside the edge.
 */
#include <gtest/gtest.h>

#include "platform/gdi/DC.h"
#include "platform/gdi/tests/PixelPictures.h"

namespace {

// The classic 3-D colours: w highlight, f face (and 3-D light, the same value), s shadow,
// d dark shadow, k text; g is a background no edge uses.
const PixelKey k3DKey{{{'w', RGB(255, 255, 255)}, {'f', RGB(212, 208, 200)},
                       {'s', RGB(128, 128, 128)}, {'d', RGB(64, 64, 64)}, {'k', RGB(0, 0, 0)},
                       {'g', RGB(0, 255, 0)}}};
constexpr COLORREF kGreen = RGB(0, 255, 0);

}  // namespace

TEST(DCEdges, EdgeKindsAndLooks) {
  struct Case {
    const char* name;
    unsigned edge, flags;
    Rows expected;
  };
  // A full edge is two nested one-pixel rings. For the raised one the outer ring is f at the top
  // and left and d at the bottom and right, the inner ring w and s. On a 6x5 rectangle that leaves
  // two green pixels in the middle, unless BF_MIDDLE fills them.
  const Case cases[] = {
      {"raised", EDGE_RAISED, BF_RECT, {"fffffd", "fwwwsd", "fwggsd", "fssssd", "dddddd"}},
      {"sunken with middle", EDGE_SUNKEN, BF_RECT | BF_MIDDLE,
       {"sssssw", "sdddfw", "sdfffw", "sffffw", "wwwwww"}},
      {"etched", EDGE_ETCHED, BF_RECT, {"sssssw", "swwwsw", "swggsw", "sssssw", "wwwwww"}},
      {"bump", EDGE_BUMP, BF_RECT, {"fffffd", "fdddfd", "fdggfd", "fffffd", "dddddd"}},
      {"soft raised", EDGE_RAISED, BF_RECT | BF_SOFT,
       {"wwwwwd", "wfffsd", "wfggsd", "wssssd", "dddddd"}},
      {"flat", EDGE_RAISED, BF_RECT | BF_FLAT, {"ssssss", "sffffs", "sfggfs", "sffffs", "ssssss"}},
      {"mono", EDGE_SUNKEN, BF_RECT | BF_MONO, {"kkkkkk", "kwwwwk", "kwggwk", "kwwwwk", "kkkkkk"}},
      {"top and left only", EDGE_RAISED, BF_TOPLEFT,
       {"ffffff", "fwwwww", "fwgggg", "fwgggg", "fwgggg"}},
      {"bottom only", EDGE_RAISED, BF_BOTTOM, {"gggggg", "gggggg", "gggggg", "ssssss", "dddddd"}},
  };
  for (const Case& c : cases) {
    Bitmap b = Blank(6, 5, kGreen);
    DC dc(b);
    TRect r{0, 0, 6, 5};
    EXPECT_TRUE(dc.DrawEdge(r, c.edge, c.flags));
    EXPECT_EQ(r, (TRect{0, 0, 6, 5})) << c.name;  // no BF_ADJUST
    EXPECT_EQ(Picture(b, k3DKey), c.expected) << c.name;
  }
}

TEST(DCEdges, AdjustLeavesTheAreaInside) {
  struct Case {
    unsigned edge, flags;
    TRect inside;
  };
  // Each ring drawn moves a side by one pixel, and only on the sides that the flags name: two
  // rings at the bottom right turn (10, 8) into (8, 6). With no edge kind nothing moves.
  const Case cases[] = {
      {EDGE_RAISED, BF_RECT | BF_ADJUST, {2, 2, 8, 6}},
      {BDR_RAISEDINNER, BF_RECT | BF_ADJUST, {1, 1, 9, 7}},
      {EDGE_SUNKEN, BF_BOTTOMRIGHT | BF_ADJUST, {0, 0, 8, 6}},
      {0, BF_RECT | BF_ADJUST, {0, 0, 10, 8}},
  };
  for (const Case& c : cases) {
    Bitmap b = Blank(10, 8);
    DC dc(b);
    TRect r{0, 0, 10, 8};
    dc.DrawEdge(r, c.edge, c.flags);
    EXPECT_EQ(r, c.inside) << c.edge << " " << c.flags;
  }
  Bitmap b = Blank(3, 3, kGreen);
  DC dc(b);
  TRect r{0, 0, 3, 3};
  // A diagonal edge is refused: the call returns false and leaves the bitmap as it was.
  EXPECT_FALSE(dc.DrawEdge(r, EDGE_RAISED, BF_DIAGONAL | BF_RECT));
  EXPECT_EQ(Picture(b, k3DKey), (Rows{"ggg", "ggg", "ggg"}));
}

TEST(DCEdges, FocusRectangleIsDottedAndTakesItselfAway) {
  Bitmap b = Blank(7, 5);
  DC dc(b);
  dc.DrawFocusRect({1, 1, 6, 4});
  // The dots are border pixels whose x + y is even, such as (1, 1) and (3, 1); (1, 2) is odd and
  // stays.
  EXPECT_EQ(Picture(b), (Rows{".......", ".#.#.#.", ".......", ".#.#.#.", "......."}));
  // Dots are drawn by inverting, so a second call with the same rectangle restores the pixels.
  dc.DrawFocusRect({1, 1, 6, 4});
  EXPECT_EQ(Picture(b), (Rows{".......", ".......", ".......", ".......", "......."}));
  dc.DrawFocusRect({0, 0, 2, 5});
  // In a rectangle two pixels wide the border is the whole area, and the same rule gives a zigzag.
  EXPECT_EQ(Picture(b), (Rows{"#......", ".#.....", "#......", ".#.....", "#......"}));
}
