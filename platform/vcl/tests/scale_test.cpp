#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/controls/InvalidOperation.h"

namespace {

using Scaling = ControlTest;

TEST_F(Scaling, MulDivRoundsHalvesAwayFromZero) {
  struct Case { int a, b, c, expected; };
  // 10 * 120 / 96 is 12.5 and becomes 13; 7 * -1 / 2 is -3.5 and becomes -4. In the last case the
  // product is 6000000000, which needs more than 32 bits although the result fits.
  for (Case t : {Case{10, 120, 96, 13}, Case{-11, 120, 96, -14}, Case{2, 1, 4, 1}, Case{-2, 1, 4, -1},
                 Case{1, 1, 4, 0}, Case{7, -1, 2, -4}, Case{2000000000, 3, 3, 2000000000}})
    EXPECT_EQ(MulDiv(t.a, t.b, t.c), t.expected) << t.a << "*" << t.b << "/" << t.c;
}

TEST_F(Scaling, ScaleByScalesPositionsSizesAndFontHeightsOfEverythingInside) {
  TTestRoot& root = MakeRoot(Bounds(40, 30, 400, 300));
  root.Font()->SetHeight(-11);
  auto& panel = Make<TProbeControl>(root, Bounds(10, 20, 200, 100));
  auto& inner = Make<TProbeGraphic>(panel, Bounds(5, 7, 30, 13));
  auto& own = Make<TProbeGraphic>(root, Bounds(0, 150, 97, 41));
  own.Font()->SetHeight(-16);

  root.ScaleBy(120, 96);
  // The scaled control keeps its place; what is inside moves.
  EXPECT_EQ(root.BoundsRect(), Bounds(40, 30, 500, 375));
  EXPECT_EQ(panel.BoundsRect(), Bounds(13, 25, 250, 125));
  EXPECT_EQ(inner.BoundsRect(), Bounds(6, 9, 38, 16));  // edges 5..35 and 7..20 scaled
  // Edges are scaled, not sizes: top 150 becomes 187.5, so 188, and bottom 191 becomes 238.75, so
  // 239, which leaves a height of 51.
  EXPECT_EQ(own.BoundsRect(), Bounds(0, 188, 121, 51));
  EXPECT_EQ(root.Font()->Height(), -14);
  EXPECT_EQ(panel.Font()->Height(), -14);  // follows its parent's
  EXPECT_EQ(inner.Font()->Height(), -14);
  EXPECT_EQ(own.Font()->Height(), -20);
  EXPECT_TRUE(inner.ParentFont());
  // The window must have moved along with the stored bounds; its screen place is the root's corner
  // plus the scaled offset.
  EXPECT_EQ(WindowRect(panel.Handle()), Bounds(40 + 13, 30 + 25, 250, 125));
}

TEST_F(Scaling, ScalingBackRestoresWhatScaledEvenly) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 100));
  // All edges are even, so a factor of 3/2 loses nothing: 8 to 48 becomes 12 to 72, and 2/3 leads
  // back exactly.
  auto& child = Make<TProbeGraphic>(root, Bounds(8, 16, 40, 24));
  root.ScaleBy(3, 2);
  root.ScaleBy(2, 3);
  EXPECT_EQ(child.BoundsRect(), Bounds(8, 16, 40, 24));
  EXPECT_THROW(root.ScaleBy(1, 0), EInvalidOperation);
}

}  // namespace
