#include "platform/gdi/OutlineFill.h"

#include <algorithm>
#include <cmath>

namespace {
struct Edge {
  double yTop, yBottom;  // yTop < yBottom
  double xAtTop, slope;  // x at yTop, dx per dy
  int winding;           // +1 going down, -1 going up
};

struct Crossing {
  double x;
  int winding;
};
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
      edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), winding});
    }
  }
  if (edges.empty()) return Region();
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.yTop < b.yTop; });

  // Row y samples at its centre y + 0.5: an edge counts when yTop <= y + 0.5 < yBottom.
  const double limit = 1 << 24;  // far beyond any bitmap, and exact in a double
  double maxY = edges[0].yBottom;
  for (const Edge& e : edges) maxY = std::max(maxY, e.yBottom);
  int firstRow = static_cast<int>(std::ceil(std::max(edges[0].yTop, -limit) - 0.5));
  int endRow = static_cast<int>(std::ceil(std::min(maxY, limit) - 0.5));
  int firstColumn = -(1 << 24), endColumn = 1 << 24;
  if (bounds) {
    firstRow = std::max(firstRow, bounds->Top);
    endRow = std::min(endRow, bounds->Bottom);
    firstColumn = bounds->Left;
    endColumn = bounds->Right;
  }

  std::vector<TRect> spans;
  std::vector<const Edge*> active;
  std::vector<Crossing> crossings;
  std::size_t next = 0;
  for (int y = firstRow; y < endRow; ++y) {
    const double sampleY = y + 0.5;
    while (next < edges.size() && edges[next].yTop <= sampleY) active.push_back(&edges[next++]);
    std::erase_if(active, [&](const Edge* e) { return e->yBottom <= sampleY; });
    crossings.clear();
    for (const Edge* e : active)
      if (e->yTop <= sampleY) crossings.push_back({e->xAtTop + (sampleY - e->yTop) * e->slope, e->winding});
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].winding;
      if (winding == 0) continue;
      // Pixel x is inside when its centre x + 0.5 lies in [left, right).
      const double left = std::clamp(crossings[i].x, -limit, limit);
      const double right = std::clamp(crossings[i + 1].x, -limit, limit);
      const int x0 = std::max(firstColumn, static_cast<int>(std::ceil(left - 0.5)));
      const int x1 = std::min(endColumn, static_cast<int>(std::ceil(right - 0.5)));
      if (x0 >= x1) continue;
      if (!spans.empty() && spans.back().Top == y && spans.back().Right == x0) spans.back().Right = x1;
      else spans.push_back({x0, y, x1, y + 1});
    }
  }
  return Region::FromRects(spans);
}
