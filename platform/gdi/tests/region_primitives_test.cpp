// The primitives beyond the recorded cases: polygons against a pixel-by-pixel reading of the fill
// rule, the shape of narrow and large ellipses, and the limits.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/gdi/Region.h"

namespace {
// Pixel (x, y) is inside when the edges crossing row y at or left of x (an edge holds the rows
// top..bottom-1) give an odd count, or a non-zero winding number.
bool InsidePolygon(const std::vector<TPoint>& p, PolyFillMode mode, int x, int y) {
  int count = 0, winding = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    TPoint a = p[i], b = p[(i + 1) % p.size()];
    if (a.Y == b.Y) continue;
    const int direction = b.Y > a.Y ? 1 : -1;
    if (direction < 0) std::swap(a, b);
    if (y < a.Y || y >= b.Y) continue;
    // crossing = a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y) <= x
    const __int128 lhs = __int128{y - a.Y} * (std::int64_t{b.X} - a.X);
    const __int128 rhs = __int128{std::int64_t{x} - a.X} * (std::int64_t{b.Y} - a.Y);
    if (lhs <= rhs) {
      ++count;
      winding += direction;
    }
  }
  return mode == WINDING ? winding != 0 : (count & 1) != 0;
}

// Compares the region with the rule over the given rows and columns; names the first wrong pixel.
::testing::AssertionResult MatchesRule(const Region& r, const std::vector<TPoint>& p, PolyFillMode mode,
                                       int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (r.Contains(x, y) != InsidePolygon(p, mode, x, y))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " should be "
                                             << (r.Contains(x, y) ? "outside" : "inside");
  return ::testing::AssertionSuccess();
}

std::string Describe(const std::vector<TPoint>& p) {
  std::string s;
  for (const TPoint& q : p) s += "(" + std::to_string(q.X) + "," + std::to_string(q.Y) + ")";
  return s;
}
}  // namespace

TEST(RegionPolygon, RandomPolygonsFollowTheFillRule) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    std::mt19937 rng(seed);
    for (int index = 0; index < 150; ++index) {
      // Small ones within 0..40, and tall thin ones whose nearly vertical edges keep their
      // column for long runs of rows.
      const bool tall = index % 3 == 0;
      std::uniform_int_distribution<int> xs(0, tall ? 12 : 40), ys(0, tall ? 800 : 40);
      std::vector<TPoint> p(std::uniform_int_distribution<int>(3, 12)(rng));
      for (TPoint& q : p) q = {xs(rng), ys(rng)};
      for (PolyFillMode mode : {ALTERNATE, WINDING}) {
        const Region r = Region::Polygon(p, mode);
        EXPECT_TRUE(MatchesRule(r, p, mode, -1, -1, tall ? 14 : 42, tall ? 802 : 42))
            << "seed " << seed << " index " << index << " mode " << mode << " " << Describe(p);
      }
    }
  }
}

// Many edges starting on one row in either order along the outline, and edges so nearly level
// that each row they sweep past many others.
TEST(RegionPolygon, CrowdedRowsFollowTheFillRule) {
  std::vector<TPoint> zigZag;  // a thin band: the lower side runs back from right to left
  for (int i = 0; i <= 150; ++i) zigZag.push_back({2 * i, i % 2 ? 60 : 0});
  for (int i = 150; i >= 0; --i) zigZag.push_back({2 * i, (i % 2 ? 60 : 0) + 3});
  // Stars of n points joined by their longest diagonals: the winding number climbs to n / 2.
  auto star = [](int n, double rx, double ry) {
    std::vector<TPoint> p;
    for (int i = 0; i < n; ++i) {
      const double a = 2 * std::numbers::pi * ((i * (n - 1) / 2) % n) / n;
      p.push_back({static_cast<int>(std::lround(rx + rx * std::cos(a))), static_cast<int>(std::lround(ry + ry * std::sin(a)))});
    }
    return p;
  };
  const struct {
    const char* name;
    std::vector<TPoint> points;
  } cases[] = {{"zig-zag band", zigZag}, {"star", star(61, 60, 60)}, {"flat star", star(101, 300, 6)}};
  for (const auto& c : cases)
    for (PolyFillMode mode : {ALTERNATE, WINDING}) {
      const Region r = Region::Polygon(c.points, mode);
      const TRect box = Region::Polygon(c.points, WINDING).Box();
      EXPECT_FALSE(r.IsEmpty()) << c.name;
      EXPECT_TRUE(MatchesRule(r, c.points, mode, box.Left - 1, box.Top - 1, box.Right + 1, box.Bottom + 1))
          << c.name << " mode " << mode;
    }
}

TEST(RegionPolygon, FarCoordinatesStayExact) {
  // Edges spanning most of the 32-bit plane; sampled around the rows and columns where they
  // cross the window of interest.
  const std::vector<TPoint> sliver{{0, -1000000000}, {7, 1000000000}, {-3, 1000000000}};
  const Region r = Region::Polygon(sliver, ALTERNATE);
  EXPECT_TRUE(MatchesRule(r, sliver, ALTERNATE, -4, -5, 9, 5));
  EXPECT_TRUE(MatchesRule(r, sliver, ALTERNATE, -4, 999999990, 9, 1000000001));
  EXPECT_EQ(r.Box(), (TRect{-2, -999999999, 7, 1000000000}));  // the apex row is empty

  const std::vector<TPoint> plane{{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
  EXPECT_EQ(Region::Polygon(plane, WINDING).Rects(), (std::vector<TRect>{{INT_MIN, INT_MIN, INT_MAX, INT_MAX}}));

  const std::vector<TPoint> wide{{INT_MIN, -3}, {INT_MAX, 0}, {INT_MIN, 3}};
  const Region w = Region::Polygon(wide, ALTERNATE);
  EXPECT_TRUE(MatchesRule(w, wide, ALTERNATE, INT_MAX - 2000000000, -4, INT_MAX - 1999999990, 4));
}

TEST(RegionPolygon, Refusals) {
  const std::vector<TPoint> triangle{{0, 0}, {10, 0}, {0, 10}};
  EXPECT_THROW(Region::Polygon(triangle, static_cast<PolyFillMode>(3)), ERegionError);
  // Every row of a long diagonal edge is a rectangle of its own: far too many to hold.
  const std::vector<TPoint> diagonal{{0, 0}, {1 << 30, 1 << 30}, {0, 1 << 30}};
  EXPECT_THROW(Region::Polygon(diagonal, ALTERNATE), ERegionError);
}

namespace {
// Rows of the region, each one span, top to bottom.
std::vector<std::pair<int, int>> RowSpans(const Region& r, const TRect& box) {
  std::vector<std::pair<int, int>> rows;
  for (int y = box.Top; y < box.Bottom; ++y) {
    int left = box.Right, right = box.Left;
    for (int x = box.Left; x < box.Right; ++x)
      if (r.Contains(x, y)) left = std::min(left, x), right = std::max(right, x + 1);
    rows.emplace_back(left, right);
  }
  return rows;
}
}  // namespace

// Ellipses too narrow for the recorded data, and ones too large for it: each fills its rectangle
// without the right column and bottom row, is symmetric, has no empty row and no hole, and
// widens towards its middle.
TEST(RegionEllipse, NarrowAndLargeEllipsesAreWholeShapes) {
  const TRect cases[] = {{0, 0, 3, 4},   {0, 0, 3, 30},  {0, 0, 4, 9},     {0, 0, 4, 50},
                         {0, 0, 5, 8},   {0, 0, 5, 21},  {-3, 2, 4, 23},   {0, 0, 7, 60},
                         {0, 0, 30, 3},  {0, 0, 2000, 31}, {5, 5, 45, 2005}, {0, 0, 1500, 1400}};
  for (const TRect& c : cases) {
    const Region r = Region::Ellipse(c);
    const TRect box{c.Left, c.Top, c.Right - 1, c.Bottom - 1};
    ASSERT_EQ(r.Box(), box) << c.Left << "," << c.Top << "," << c.Right << "," << c.Bottom;
    const auto rows = RowSpans(r, box);
    const int n = static_cast<int>(rows.size());
    for (int i = 0; i < n; ++i) {
      const auto [left, right] = rows[static_cast<std::size_t>(i)];
      SCOPED_TRACE("ellipse " + std::to_string(c.Right - c.Left) + "x" + std::to_string(c.Bottom - c.Top) +
                   " row " + std::to_string(i));
      ASSERT_LT(left, right);
      EXPECT_EQ(left - box.Left, box.Right - right);              // left-right symmetry
      EXPECT_EQ(rows[static_cast<std::size_t>(n - 1 - i)], rows[static_cast<std::size_t>(i)]);  // top-bottom
      for (int x = left; x < right; ++x) ASSERT_TRUE(r.Contains(x, box.Top + i));
      if (i > 0 && i <= n / 2) {
        EXPECT_LE(left, rows[static_cast<std::size_t>(i - 1)].first);
      }
    }
  }
}

TEST(RegionEllipse, RoundedCornersOfNarrowEllipsesKeepTheirTip) {
  // Corner ellipses a few pixels wide and tall: the top row is the tip, half the corner in.
  struct Case { int cornerWidth, cornerHeight, tipInset; };
  const Case cases[] = {{3, 9, 1}, {3, 20, 1}, {4, 12, 2}, {2, 15, 1}};
  for (const Case& c : cases) {
    const Region r = Region::RoundRect({0, 0, 21, 31}, c.cornerWidth, c.cornerHeight);
    EXPECT_EQ(r.Box(), (TRect{0, 0, 20, 30})) << c.cornerWidth << "x" << c.cornerHeight;
    EXPECT_TRUE(r.Contains(c.tipInset, 0) && !r.Contains(c.tipInset - 1, 0)) << c.cornerWidth << "x" << c.cornerHeight;
    EXPECT_TRUE(r.Contains(19 - c.tipInset, 29) && !r.Contains(20 - c.tipInset, 29)) << c.cornerWidth << "x" << c.cornerHeight;
    EXPECT_TRUE(r.Contains(0, 15) && r.Contains(19, 15));
  }
}

TEST(RegionEllipse, ExtremeCoordinatesAndRefusals) {
  const Region low = Region::Ellipse({INT_MIN, INT_MIN, INT_MIN + 5, INT_MIN + 5});
  EXPECT_EQ(low, Region::Ellipse({0, 0, 5, 5}).Offsetted(INT_MIN, INT_MIN));
  EXPECT_EQ(Region::Ellipse({INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX}).Box(),
            (TRect{INT_MAX - 5, INT_MAX - 5, INT_MAX - 1, INT_MAX - 1}));
  EXPECT_TRUE(Region::Ellipse({INT_MIN, 0, INT_MIN, 9}).IsEmpty());  // would lie left of the plane
  // A corner as large as the plane is refused; large rectangles with small corners are not.
  EXPECT_THROW(Region::Ellipse({-2000000000, -2000000000, 2000000000, 2000000000}), ERegionError);
  EXPECT_THROW(Region::RoundRect({0, 0, 10, 100000000}, 8, INT_MIN), ERegionError);
  const Region big = Region::RoundRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 10, 10);
  EXPECT_EQ(big.Box(), (TRect{INT_MIN, INT_MIN, INT_MAX - 1, INT_MAX - 1}));
  EXPECT_FALSE(big.Contains(INT_MIN, INT_MIN));
  EXPECT_TRUE(big.Contains(0, 0));
}
