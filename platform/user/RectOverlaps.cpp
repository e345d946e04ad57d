#include "platform/user/RectOverlaps.h"

#include <algorithm>
#include <cstdint>

namespace {

bool Meet(const TRect& a, const TRect& b) { return !a.Intersect(b).IsEmpty(); }

// A grid over the rectangles' bounds, of cells about as large as a rectangle on average: two
// rectangles can meet only when they share a cell.
struct Grid {
  std::int64_t left = 0, top = 0, cellWidth = 1, cellHeight = 1, columns = 0, rows = 0;

  struct Cells {
    std::int64_t x0, y0, x1, y1;  // inclusive
    std::int64_t Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
  };
  Cells Of(const TRect& r) const {
    return {(r.Left - left) / cellWidth, (r.Top - top) / cellHeight, (r.Right - 1 - left) / cellWidth,
            (r.Bottom - 1 - top) / cellHeight};
  }
};

Grid GridFor(std::span<const TRect> rects, std::size_t count) {
  Grid g;
  std::int64_t right = INT64_MIN, bottom = INT64_MIN, widths = 0, heights = 0;
  g.left = g.top = INT64_MAX;
  for (const TRect& r : rects) {
    if (r.IsEmpty()) continue;
    g.left = std::min<std::int64_t>(g.left, r.Left);
    g.top = std::min<std::int64_t>(g.top, r.Top);
    right = std::max<std::int64_t>(right, r.Right);
    bottom = std::max<std::int64_t>(bottom, r.Bottom);
    widths += r.Width();
    heights += r.Height();
  }
  const auto n = static_cast<std::int64_t>(count);
  g.cellWidth = std::max<std::int64_t>(1, widths / n);
  g.cellHeight = std::max<std::int64_t>(1, heights / n);
  // A sparse layout gets larger cells: no more than about four per rectangle.
  for (;;) {
    g.columns = (right - g.left + g.cellWidth - 1) / g.cellWidth;
    g.rows = (bottom - g.top + g.cellHeight - 1) / g.cellHeight;
    if (g.columns * g.rows <= 4 * n) return g;
    g.cellWidth *= 2;
    g.cellHeight *= 2;
  }
}

}  // namespace

std::vector<bool> RectsMeetingOthers(std::span<const TRect> rects) {
  std::vector<bool> meets(rects.size(), false);
  const auto count = static_cast<std::size_t>(std::count_if(rects.begin(), rects.end(), [](const TRect& r) { return !r.IsEmpty(); }));
  if (count < 2) return meets;
  const Grid grid = GridFor(rects, count);

  // Rectangles over many cells are few, or they would overlap anyway: each is compared with
  // every other. The rest are listed in each cell they cover.
  constexpr std::int64_t kMaxCells = 16;
  std::vector<std::uint32_t> large;
  std::vector<std::uint32_t> cellStart(static_cast<std::size_t>(grid.columns * grid.rows) + 1, 0);
  const auto forEachCell = [&grid](const Grid::Cells& c, auto&& action) {
    for (std::int64_t y = c.y0; y <= c.y1; ++y)
      for (std::int64_t x = c.x0; x <= c.x1; ++x) action(static_cast<std::size_t>(y * grid.columns + x));
  };
  for (std::uint32_t i = 0; i < rects.size(); ++i) {
    if (rects[i].IsEmpty()) continue;
    const Grid::Cells c = grid.Of(rects[i]);
    if (c.Count() > kMaxCells) large.push_back(i);
    else forEachCell(c, [&](std::size_t cell) { ++cellStart[cell + 1]; });
  }
  for (std::size_t i = 1; i < cellStart.size(); ++i) cellStart[i] += cellStart[i - 1];
  std::vector<std::uint32_t> members(cellStart.back());
  std::vector<std::uint32_t> fill(cellStart.begin(), cellStart.end() - 1);
  for (std::uint32_t i = 0; i < rects.size(); ++i) {
    if (rects[i].IsEmpty()) continue;
    const Grid::Cells c = grid.Of(rects[i]);
    if (c.Count() <= kMaxCells) forEachCell(c, [&](std::size_t cell) { members[fill[cell]++] = i; });
  }

  for (std::size_t cell = 0; cell + 1 < cellStart.size(); ++cell)
    for (std::uint32_t a = cellStart[cell]; a < cellStart[cell + 1]; ++a)
      for (std::uint32_t b = a + 1; b < cellStart[cell + 1]; ++b)
        if (Meet(rects[members[a]], rects[members[b]])) meets[members[a]] = meets[members[b]] = true;
  for (const std::uint32_t i : large)
    for (std::uint32_t j = 0; j < rects.size(); ++j)
      if (j != i && Meet(rects[i], rects[j])) meets[i] = meets[j] = true;
  return meets;
}
