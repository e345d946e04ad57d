// Round trip through a pixel mask: random primitives combined by random operators, once as
// regions and once as masks (each primitive painted from its own rectangles, masks combined per
// pixel); the region read back from the mask's rows must equal the combined region.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gdi/Region.h"

namespace {
// Shapes are given coordinates in -4..40; degenerate ones may reach a pixel beyond.
constexpr int kLow = -4, kHigh = 40;
constexpr int kOrigin = -6, kSize = 48;

struct Mask {
  std::vector<bool> bits = std::vector<bool>(kSize * kSize);
  std::vector<bool>::reference At(int x, int y) { return bits[static_cast<std::size_t>((y - kOrigin) * kSize + x - kOrigin)]; }
};

// Paints the region's rectangles; false if one of them leaves the mask.
bool Paint(const Region& r, Mask& m) {
  for (const TRect& rect : r.Rects()) {
    if (rect.Left < kOrigin || rect.Top < kOrigin || rect.Right > kOrigin + kSize || rect.Bottom > kOrigin + kSize)
      return false;
    for (int y = rect.Top; y < rect.Bottom; ++y)
      for (int x = rect.Left; x < rect.Right; ++x) m.At(x, y) = true;
  }
  return true;
}

Region FromMaskRows(Mask& m) {
  std::vector<TRect> runs;
  for (int y = kOrigin; y < kOrigin + kSize; ++y)
    for (int x = kOrigin; x < kOrigin + kSize;) {
      if (!m.At(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < kOrigin + kSize && m.At(x, y)) ++x;
      runs.push_back({start, y, x, y + 1});
    }
  return Region::FromRects(runs);
}

bool Apply(bool a, bool b, CombineMode mode) {
  switch (mode) {
    case RGN_AND: return a && b;
    case RGN_OR: return a || b;
    case RGN_XOR: return a != b;
    case RGN_DIFF: return a && !b;
    default: return a;
  }
}

class Shapes {
public:
  explicit Shapes(unsigned seed) : rng_(seed) {}

  Region Next() {
    auto coord = [&] { return Int(kLow, kHigh); };
    const TRect r{coord(), coord(), coord(), coord()};  // any order: inverted ones included
    switch (Int(0, 3)) {
      case 0: return Region::Rect(r);
      case 1: return Region::Ellipse(r);
      case 2: return Region::RoundRect(r, Int(-30, 30), Int(-30, 30));
      default: {
        std::vector<TPoint> points(static_cast<std::size_t>(Int(0, 12)));
        for (TPoint& p : points) p = {coord(), coord()};
        return Region::Polygon(points, Int(0, 1) ? WINDING : ALTERNATE);
      }
    }
  }
  CombineMode Mode() { return static_cast<CombineMode>(Int(RGN_AND, RGN_DIFF)); }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

private:
  std::mt19937 rng_;
};
}  // namespace

TEST(RegionRoundTrip, CombinedPrimitivesEqualTheirCombinedMasks) {
  for (unsigned seed : {11u, 23u, 37u, 41u, 59u}) {
    Shapes shapes(seed);
    for (int index = 0; index < 200; ++index) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " index " + std::to_string(index));
      Region region = shapes.Next();
      Mask mask;
      ASSERT_TRUE(Paint(region, mask));
      for (int steps = shapes.Int(1, 4); steps > 0; --steps) {
        const Region operand = shapes.Next();
        Mask other;
        ASSERT_TRUE(Paint(operand, other));
        const CombineMode mode = shapes.Mode();
        region.CombineWith(operand, mode);
        for (std::size_t i = 0; i < mask.bits.size(); ++i) mask.bits[i] = Apply(mask.bits[i], other.bits[i], mode);
      }
      EXPECT_EQ(FromMaskRows(mask), region);
    }
  }
}
