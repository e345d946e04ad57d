#pragma once
// The plain way of scanning a polygon, which the polygon benchmarks are timed against: on every
// row, the crossing of each edge over the row is computed afresh, the crossings are sorted, the
// runs the fill rule counts as inside become boxes, and pixman builds the region from the boxes.
// It samples pixels as the platform's regions do (a pixel is inside when its top-left corner
// is), so it yields the same pixels.

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <pixman.h>

#include "platform/core/Geometry.h"
#include "platform/gdi/Region.h"

inline void PlainScanPolygon(std::span<const TPoint> points, PolyFillMode mode, pixman_region32_t& out) {
  struct Edge {
    std::int64_t top, bottom, x, dx, dy;  // from (x, top) to (x + dx, top + dy), rows top..bottom-1
    int direction;
  };
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < points.size(); ++i) {
    TPoint a = points[i], b = points[(i + 1) % points.size()];
    if (a.Y == b.Y) continue;
    const int direction = b.Y > a.Y ? 1 : -1;
    if (direction < 0) std::swap(a, b);
    edges.push_back({a.Y, b.Y, a.X, std::int64_t{b.X} - a.X, std::int64_t{b.Y} - a.Y, direction});
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.top < r.top; });

  std::vector<pixman_box32_t> boxes;
  std::vector<const Edge*> active;
  std::vector<std::pair<std::int64_t, int>> crossings;  // first column at or right of it, direction
  std::size_t next = 0;
  std::int64_t y = edges.empty() ? 0 : edges.front().top;
  while (next < edges.size() || !active.empty()) {
    if (active.empty()) y = std::max(y, edges[next].top);
    for (; next < edges.size() && edges[next].top <= y; ++next) active.push_back(&edges[next]);
    std::erase_if(active, [y](const Edge* e) { return e->bottom <= y; });
    crossings.clear();
    for (const Edge* e : active) {
      const std::int64_t n = (y - e->top) * e->dx;  // the crossing is x + n / dy
      const std::int64_t up = n / e->dy + (n % e->dy > 0 ? 1 : 0);
      crossings.emplace_back(e->x + up, e->direction);
    }
    std::sort(crossings.begin(), crossings.end());
    const auto box = [&](std::int64_t left, std::int64_t right) {
      if (left < right)
        boxes.push_back({static_cast<std::int32_t>(left), static_cast<std::int32_t>(y), static_cast<std::int32_t>(right),
                         static_cast<std::int32_t>(y + 1)});
    };
    if (mode == ALTERNATE) {
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) box(crossings[i].first, crossings[i + 1].first);
    } else {
      int winding = 0;
      std::int64_t start = 0;
      for (const auto& [column, direction] : crossings) {
        if (winding == 0) start = column;
        winding += direction;
        if (winding == 0) box(start, column);
      }
    }
    ++y;
  }
  pixman_region32_init_rects(&out, boxes.data(), static_cast<int>(boxes.size()));
}
