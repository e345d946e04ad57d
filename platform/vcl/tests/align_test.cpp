/*
 * Checks where aligned and anchored children end up inside their parent. The table-driven test
 * places a set of children, lets the parent lay them out and compares each with its expected
 * rectangle. The other tests change a finished layout, by resizing the parent or hiding a child,
 * and check that the rest follows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ControlsFixture.h"

namespace {

struct Child {
  TAlign align;
  TRect bounds;   // before alignment
  TRect expected; // after, in a 200 x 100 client area
};

// The name becomes the last part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct AlignCase {
  const char* name;
  std::vector<Child> children;
};

class AlignLayout : public ControlTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(AlignLayout, ChildrenTakeTheirEdgesInOrder) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 100));
  std::vector<TProbeGraphic*> made;
  // All placed before the layout, as when read from a form file.
  root.DisableAlign();
  // The children are made in table order, so that made[i] matches children[i] below even when the
  // layout serves them in another order.
  for (const Child& c : GetParam().children) {
    auto& control = Make<TProbeGraphic>(root, c.bounds);
    control.SetAlign(c.align);
    made.push_back(&control);
  }
  // Alignment is let loose only here, when all the children and their places are known. Laid out
  // one by one, an early child would already have moved before a later one was there to compare
  // with.
  root.EnableAlign();
  for (std::size_t i = 0; i < made.size(); ++i)
    EXPECT_EQ(made[i]->BoundsRect(), GetParam().children[i].expected) << "child " << i;
}

// Bounds takes left, top, width and height. In AllEdges the top's 20 and the bottom's 15 leave a
// height of 65 from y 20, and the left's 30 and the right's 40 leave the client a width of 130. In
// Overfull the bottom keeps its 60 and starts at y 40, over the top's 80, while the client gets
// height 0.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AlignLayout,
    testing::Values(
        AlignCase{"ClientFillsAll", {{alClient, Bounds(5, 5, 10, 10), Bounds(0, 0, 200, 100)}}},
        AlignCase{"TopKeepsHeight", {{alTop, Bounds(30, 50, 10, 20), Bounds(0, 0, 200, 20)}}},
        AlignCase{"BottomKeepsHeight", {{alBottom, Bounds(0, 0, 10, 15), Bounds(0, 85, 200, 15)}}},
        AlignCase{"LeftRightKeepWidths",
                  {{alLeft, Bounds(0, 0, 30, 5), Bounds(0, 0, 30, 100)},
                   {alRight, Bounds(0, 0, 40, 5), Bounds(160, 0, 40, 100)}}},
        // Top and bottom take the full width first; left, right and client share what is left.
        AlignCase{"AllEdges",
                  {{alClient, Bounds(0, 0, 1, 1), Bounds(30, 20, 130, 65)},
                   {alLeft, Bounds(0, 0, 30, 1), Bounds(0, 20, 30, 65)},
                   {alTop, Bounds(0, 0, 1, 20), Bounds(0, 0, 200, 20)},
                   {alRight, Bounds(0, 0, 40, 1), Bounds(160, 20, 40, 65)},
                   {alBottom, Bounds(0, 0, 1, 15), Bounds(0, 85, 200, 15)}}},
        // Controls on the same edge stack in the order of their places.
        AlignCase{"TopsStackByPosition",
                  {{alTop, Bounds(0, 50, 1, 10), Bounds(0, 25, 200, 10)},
                   {alTop, Bounds(0, 5, 1, 25), Bounds(0, 0, 200, 25)}}},
        AlignCase{"LeftsStackByPosition",
                  {{alLeft, Bounds(90, 0, 10, 1), Bounds(20, 0, 10, 100)},
                   {alLeft, Bounds(3, 0, 20, 1), Bounds(0, 0, 20, 100)}}},
        // What does not fit gets no room rather than a negative size.
        AlignCase{"Overfull",
                  {{alTop, Bounds(0, 0, 1, 80), Bounds(0, 0, 200, 80)},
                   {alBottom, Bounds(0, 0, 1, 60), Bounds(0, 40, 200, 60)},
                   {alClient, Bounds(0, 0, 1, 1), Bounds(0, 80, 200, 0)}}},
        AlignCase{"NoneStays", {{alNone, Bounds(7, 8, 9, 10), Bounds(7, 8, 9, 10)}}}),
    [](const testing::TestParamInfo<AlignCase>& info) { return info.param.name; });

using Alignment = ControlTest;

TEST_F(Alignment, ResizingTheParentLaysOutAgainAndMovesRightAnchoredControls) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 100));
  auto& panel = Make<TProbeControl>(root, Bounds(0, 0, 10, 10));
  // Filling the root first makes the panel 200 x 100, the size from which the anchored controls
  // below have their distances to the right and bottom edges.
  panel.SetAlign(alClient);
  auto& top = Make<TProbeGraphic>(panel, Bounds(0, 0, 10, 20));
  top.SetAlign(alTop);
  auto& pinned = Make<TProbeGraphic>(panel, Bounds(150, 50, 30, 10));
  pinned.SetAnchors({akRight, akBottom});
  auto& stretched = Make<TProbeGraphic>(panel, Bounds(10, 50, 100, 10));
  stretched.SetAnchors({akLeft, akTop, akRight});

  // Only the root is resized; the panel follows as its client, and the panel's own children follow
  // the panel.
  root.SetBounds(0, 0, 260, 130);
  EXPECT_EQ(panel.BoundsRect(), Bounds(0, 0, 260, 130));
  EXPECT_EQ(top.BoundsRect(), Bounds(0, 0, 260, 20));
  // The right edge stays 20 from the panel's (200 - 180) and the bottom edge 40 (100 - 60), so
  // left is 260 - 20 - 30 = 210 and top is 130 - 40 - 10 = 80.
  EXPECT_EQ(pinned.BoundsRect(), Bounds(210, 80, 30, 10));
  // Anchored left and right, it keeps its gaps of 10 and 90, so the width grows to 260 - 10 - 90 =
  // 160.
  EXPECT_EQ(stretched.BoundsRect(), Bounds(10, 50, 160, 10));
}

TEST_F(Alignment, HidingAnAlignedControlGivesItsRoomBack) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 100));
  auto& left = Make<TProbeGraphic>(root, Bounds(0, 0, 50, 1));
  left.SetAlign(alLeft);
  auto& client = Make<TProbeGraphic>(root, Bounds(0, 0, 1, 1));
  client.SetAlign(alClient);
  EXPECT_EQ(client.BoundsRect(), Bounds(50, 0, 150, 100));
  // Hiding alone must bring the new layout, with no call to realign. The hidden control keeps its
  // width of 50, which Show claims again below.
  left.Hide();
  EXPECT_EQ(client.BoundsRect(), Bounds(0, 0, 200, 100));
  left.Show();
  EXPECT_EQ(client.BoundsRect(), Bounds(50, 0, 150, 100));
}

}  // namespace
