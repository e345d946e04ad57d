/*
 * Compares the results of region operations with rectangle lists worked out by hand, or with the
 * same pixel set built another way. The lists are banded: rectangles run top to bottom, those of
 * one band share top and bottom, and within a band they run left to right. Rectangles are
 * half-open, so the right column and bottom row lie outside.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/Region.h"

namespace {
// Gives a braced list a type, and the call's parentheses keep its commas from splitting the
// arguments of EXPECT_EQ.
std::vector<TRect> R(std::initializer_list<TRect> l) { return l; }
}

TEST(RegionAlgebra, RectanglesAreNormalisedAndEmptyOnesAreEmpty) {
  EXPECT_EQ(Region::Rect(5, 9, 3, 4).Rects(), R({{3, 4, 5, 9}}));
  EXPECT_TRUE(Region::Rect(3, 3, 3, 10).IsEmpty());
  // An empty region reports the zero box, not the degenerate 3, 3, 3, 10 it was asked for.
  EXPECT_EQ(Region::Rect(3, 3, 3, 10).Box(), TRect{});
  EXPECT_EQ(Region().Kind(), NULLREGION);
}

TEST(RegionAlgebra, CombineModes) {
  const Region a = Region::Rect(0, 0, 4, 4), b = Region::Rect(2, 2, 6, 6);
  struct Case { CombineMode mode; std::vector<TRect> rects; RegionKind kind; };
  // A new band starts where the spans change. In the union rows 0-1 hold 0..4, rows 2-3 hold 0..6
  // and rows 4-5 hold 2..6, so there are three rectangles; XOR splits rows 2-3 around the shared
  // square and has four.
  const Case cases[] = {
      {RGN_AND, R({{2, 2, 4, 4}}), SIMPLEREGION},
      {RGN_OR, R({{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}), COMPLEXREGION},
      {RGN_XOR, R({{0, 0, 4, 2}, {0, 2, 2, 4}, {4, 2, 6, 4}, {2, 4, 6, 6}}), COMPLEXREGION},
      {RGN_DIFF, R({{0, 0, 4, 2}, {0, 2, 2, 4}}), COMPLEXREGION},
      {RGN_COPY, R({{0, 0, 4, 4}}), SIMPLEREGION},
  };
  for (const Case& c : cases) {
    // CombineWith overwrites its region, so each mode starts from a fresh copy of a.
    Region r = a;
    EXPECT_EQ(r.CombineWith(b, c.mode), c.kind) << c.mode;
    EXPECT_EQ(r.Rects(), c.rects) << c.mode;
    EXPECT_EQ(Region::Combine(a, b, c.mode), r) << c.mode;
  }
}

TEST(RegionAlgebra, OffsetPointTestAndMovedFromState) {
  Region r = Region::FromRects(R({{0, 0, 2, 2}, {5, 0, 7, 2}}));
  // The parts become {-10, 3, -8, 5} and {-5, 3, -3, 5}, which leaves columns -8 to -6 as the gap
  // probed below.
  EXPECT_EQ(r.Offset(-10, 3), COMPLEXREGION);
  EXPECT_EQ(r.Box(), (TRect{-10, 3, -3, 5}));
  EXPECT_TRUE(r.Contains(-10, 3));
  EXPECT_FALSE(r.Contains(-8, 3));   // the gap
  EXPECT_FALSE(r.Contains(-3, 3));   // right edge excluded
  EXPECT_TRUE(r.Intersects({-9, 0, -8, 4}));
  EXPECT_FALSE(r.Intersects({-8, 0, -5, 10}));
  Region moved = std::move(r);
  EXPECT_TRUE(r.IsEmpty());  // NOLINT(bugprone-use-after-move): moved-from regions stay usable
  EXPECT_EQ(moved.Kind(), COMPLEXREGION);
}

TEST(RegionAlgebra, EmptyResultsEqualTheEmptyRegion) {
  // Operations leave their own coordinates in an empty result; the pixel set is what counts.
  const Region apart = Region::Combine(Region::Rect(0, 0, 5, 5), Region::Rect(10, 10, 20, 20), RGN_AND);
  const Region same = Region::Combine(Region::Rect(3, 3, 9, 9), Region::Rect(3, 3, 9, 9), RGN_DIFF);
  EXPECT_EQ(apart, Region());
  EXPECT_EQ(apart, same);
  EXPECT_FALSE(apart == Region::Rect(0, 0, 1, 1));
}

TEST(RegionAlgebra, OffsetPastTheEdgeOfThePlaneCutsOff) {
  struct Case { TRect rect; int dx, dy; TRect box; };
  const Case cases[] = {
      {{0, 0, 10, 10}, INT_MAX - 5, 0, {INT_MAX - 5, 0, INT_MAX, 10}},
      {{-10, 0, 10, 10}, INT_MIN + 3, 0, {INT_MIN, 0, INT_MIN + 13, 10}},
      {{0, -4, 3, 4}, 0, INT_MIN, {0, INT_MIN, 3, INT_MIN + 4}},
      {{0, 0, 10, 10}, 0, INT_MAX, {}},  // nothing left inside
  };
  for (const Case& c : cases) {
    Region r = Region::Rect(c.rect);
    // Knocking out the top-left pixel leaves two bands, so the cut has to handle more than one
    // rectangle. In the second case the left edge -10 would land at INT_MIN - 7 and is held at
    // INT_MIN, while the right edge lands at INT_MIN + 13.
    r.CombineWith(Region::Rect(c.rect.Left, c.rect.Top, c.rect.Left + 1, c.rect.Top + 1), RGN_XOR);
    r.Offset(c.dx, c.dy);
    EXPECT_EQ(r.Box(), c.box) << c.dx << "," << c.dy;
    for (const TRect& b : r.Rects()) EXPECT_FALSE(b.IsEmpty()) << r;
  }
}

// A union with a region lying wholly below is made by appending; it must give the same banded
// rectangles, seam bands merged, as building the whole set at once.
TEST(RegionAlgebra, UnionWithARegionBelowMergesTheSeam) {
  struct Case {
    const char* what;
    std::vector<TRect> upper, lower;
  };
  // In the third case the seam at row 1 vanishes: the result is {0, 0, 2, 2}, {4, 0, 6, 2}, {1, 2,
  // 3, 3}. In the fourth, 4..7 lies under 4..6, so the bands stay apart although their counts
  // agree.
  const Case cases[] = {
      {"one rectangle on another of the same width", R({{0, 0, 10, 5}}), R({{0, 5, 10, 9}})},
      {"touching bands of other spans", R({{0, 0, 10, 5}}), R({{0, 5, 4, 9}})},
      {"touching bands of the same two spans", R({{0, 0, 2, 1}, {4, 0, 6, 1}}), R({{0, 1, 2, 2}, {4, 1, 6, 2}, {1, 2, 3, 3}})},
      {"same count, one span differs", R({{0, 0, 2, 1}, {4, 0, 6, 1}}), R({{0, 1, 2, 2}, {4, 1, 7, 2}})},
      {"a gap between", R({{0, 0, 10, 5}}), R({{0, 6, 10, 9}})},
      {"wider below", R({{5, 0, 10, 5}, {0, 5, 3, 6}}), R({{-4, 6, 30, 7}})},
  };
  for (const Case& c : cases) {
    Region joined = Region::FromRects(c.upper);
    joined.CombineWith(Region::FromRects(c.lower), RGN_OR);
    std::vector<TRect> all = c.upper;
    all.insert(all.end(), c.lower.begin(), c.lower.end());
    const Region whole = Region::FromRects(all);
    EXPECT_EQ(joined.Rects(), whole.Rects()) << c.what;
    EXPECT_EQ(joined.Box(), whole.Box()) << c.what;
    EXPECT_EQ(joined.Kind(), whole.Kind()) << c.what;
  }
}

TEST(RegionAlgebra, RowsAppendedOneByOneGrowTheRegion) {
  Region grown;
  std::vector<TRect> all;
  for (int y = 0; y < 300; ++y) {
    // Two spans per row that repeat every third row, so some seams merge and others do not.
    const std::vector<TRect> row = R({{y % 3, y, y % 3 + 4, y + 1}, {10, y, 12 + y % 2, y + 1}});
    grown.CombineWith(Region::FromRects(row), RGN_OR);
    all.insert(all.end(), row.begin(), row.end());
  }
  EXPECT_EQ(grown.Rects(), Region::FromRects(all).Rects());
  // The grown region is an ordinary one: it copies, combines and compares.
  Region copy = grown;
  // Row 0 covers pixel (0, 0) with its span 0..4. Taking it from the copy must not reach back into
  // the grown region.
  copy.CombineWith(Region::Rect(0, 0, 1, 1), RGN_DIFF);
  EXPECT_FALSE(copy.Contains(0, 0));
  EXPECT_TRUE(grown.Contains(0, 0));
}
