#include "platform/gdi/OutlineFill.h"

#include <algorithm>
#include <cmath>

namespace {
struct Edge {
  double yTop, yBottom;  // yTop < yBottom
  double xAtTop, slope;  // x at yTop, dx per dy
  int winding;           // +1 going down, -1 going up
  double x = 0;          // where it crosses the row being scanned
};

// Coordinates are clamped far beyond any bitmap, where a double is still exact.
constexpr double kLimit = 1 << 24;

// The first pixel (row or column) whose centre, at p + 0.5, is not before v.
int FirstCentreFrom(double v) { return static_cast<int>(std::ceil(std::clamp(v, -kLimit, kLimit) - 0.5)); }
}  // namespace

Region FillOutline(std::span<const Contour> contours, const TRect* bounds) {
  std::vector<Edge> edges;
  for (const Contour& c : contours) {
    for (std::size_t i = 0; i < c.size(); ++i) {
      PointF a = c[i], b = c[(i + 1) % c.size()];
      if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y)) continue;
      int winding = 1;
      if (a.y > b.y) {
        std::swap(a, b);
        winding = -1;
      }
      // Pieces that pass between two row centres cross no row: curves flatten into many.
      if (FirstCentreFrom(a.y) == FirstCentreFrom(b.y)) continue;
      edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), winding});
    }
  }
  if (edges.empty()) return Region();
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.yTop < b.yTop; });

  // Row y samples at its centre y + 0.5: an edge counts when yTop <= y + 0.5 < yBottom.
  double maxY = edges[0].yBottom;
  for (const Edge& e : edges) maxY = std::max(maxY, e.yBottom);
  int firstRow = FirstCentreFrom(edges[0].yTop), endRow = FirstCentreFrom(maxY);
  int firstColumn = FirstCentreFrom(-kLimit), endColumn = FirstCentreFrom(kLimit);
  if (bounds) {
    firstRow = std::max(firstRow, bounds->Top);
    endRow = std::min(endRow, bounds->Bottom);
    firstColumn = bounds->Left;
    endColumn = bounds->Right;
  }

  std::vector<TRect> spans;
  std::vector<Edge*> active;  // the edges crossing the current row, in order of x
  std::size_t next = 0;
  for (int y = firstRow; y < endRow; ++y) {
    const double sampleY = y + 0.5;
    std::erase_if(active, [&](const Edge* e) { return e->yBottom <= sampleY; });
    while (next < edges.size() && edges[next].yTop <= sampleY) {
      if (edges[next].yBottom > sampleY) active.push_back(&edges[next]);
      ++next;
    }
    for (Edge* e : active) e->x = e->xAtTop + (sampleY - e->yTop) * e->slope;
    std::sort(active.begin(), active.end(), [](const Edge* a, const Edge* b) { return a->x < b->x; });
    int winding = 0;
    for (std::size_t i = 0; i + 1 < active.size(); ++i) {
      winding += active[i]->winding;
      if (winding == 0) continue;
      // Pixel x is inside when its centre x + 0.5 lies in [left, right).
      const int x0 = std::max(firstColumn, FirstCentreFrom(active[i]->x));
      const int x1 = std::min(endColumn, FirstCentreFrom(active[i + 1]->x));
      if (x0 >= x1) continue;
      if (!spans.empty() && spans.back().Top == y && spans.back().Right == x0) spans.back().Right = x1;
      else spans.push_back({x0, y, x1, y + 1});
    }
  }
  return Region::FromRects(spans);
}
