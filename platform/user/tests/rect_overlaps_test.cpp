// Which rectangles of a list meet another: the same answers as comparing every pair, over layouts
// that lead the grid through each of its cases.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/user/RectOverlaps.h"

namespace {

std::vector<bool> ByEveryPair(const std::vector<TRect>& rects) {
  std::vector<bool> meets(rects.size(), false);
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = 0; j < rects.size(); ++j)
      if (i != j && !rects[i].Intersect(rects[j]).IsEmpty()) meets[i] = true;
  return meets;
}

std::vector<TRect> GridOfCells(int count, int gap) {
  std::vector<TRect> rects;
  for (int i = 0; i < count; ++i) rects.push_back(Bounds((i % 30) * 10, (i / 30) * 8, 10 - gap, 8 - gap));
  return rects;
}

std::vector<TRect> Random(unsigned seed, int count, int extent, int largest) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> at(-extent, extent), size(0, largest);
  std::vector<TRect> rects;
  for (int i = 0; i < count; ++i) rects.push_back(Bounds(at(rng), at(rng), size(rng), size(rng)));
  return rects;
}

}  // namespace

TEST(RectsMeetingOthers, AgreeWithComparingEveryPair) {
  std::vector<TRect> shifted = GridOfCells(600, 1);
  shifted[301] = shifted[301].Offset(-5, 0);  // onto its left neighbour
  std::vector<TRect> underLarge = GridOfCells(600, 1);
  underLarge.push_back({35, 17, 260, 150});  // a panel over hundreds of cells
  std::vector<TRect> withEmpty = GridOfCells(100, 0);
  withEmpty.insert(withEmpty.begin() + 40, {50, 50, 50, 90});  // no width: meets nothing
  withEmpty.push_back({20, 20, 10, 30});                        // inverted
  const std::vector<TRect> stacked(50, TRect{5, 5, 25, 25});
  const std::vector<TRect> farApart{{-32768, -32768, -32760, -32760}, {32760, 32760, 32767, 32767}, {0, 0, 1, 1},
                                    {0, 1, 1, 2}};
  const struct {
    const char* name;
    std::vector<TRect> rects;
  } cases[] = {
      {"a grid with gaps", GridOfCells(600, 1)},
      {"a grid of touching cells", GridOfCells(600, 0)},
      {"a grid with one cell moved onto another", shifted},
      {"a large rectangle over a grid", underLarge},
      {"empty rectangles among touching ones", withEmpty},
      {"all on one place", stacked},
      {"far apart at the ends of the plane", farApart},
      {"one", {{0, 0, 5, 5}}},
      {"none", {}},
      {"small random ones, many meeting", Random(1, 400, 200, 20)},
      {"random ones of every size", Random(2, 300, 1000, 600)},
      {"sparse random ones", Random(3, 200, 30000, 30)},
  };
  for (const auto& c : cases) EXPECT_EQ(RectsMeetingOthers(c.rects), ByEveryPair(c.rects)) << c.name;
}
