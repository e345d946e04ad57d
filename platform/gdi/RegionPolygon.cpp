// Polygon regions by scan line. Row y is sampled along the line through the pixels' top-left
// corners: an edge crosses it when its top <= y < its bottom, and the pixels of a run start at
// the first column at or right of one crossing and stop before the first column at or right of
// the next. Each edge keeps its crossing as an exact fraction, stepped one row at a time.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/Region.h"
#include "platform/gdi/RegionBands.h"

namespace {
using Wide = __int128;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  const std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

struct Edge {
  std::int64_t top, bottom;  // rows top..bottom-1
  std::int64_t dy;           // bottom - top, > 0
  std::int64_t step, carry;  // per row the crossing moves step + carry/dy columns, 0 <= carry < dy
  std::int64_t whole, part;  // crossing = whole + part/dy, 0 <= part < dy
  int direction;             // +1 downwards, -1 upwards, for the winding number

  std::int64_t Column() const { return whole + (part != 0); }  // first pixel at or right of it
  bool Vertical() const { return step == 0 && carry == 0; }
  // Fewer than one column per row: the column stays put for runs of rows.
  bool Steep() const { return step == 0 || (step == -1 && carry != 0); }

  void Advance() {
    whole += step;
    part += carry;
    if (part >= dy) {
      part -= dy;
      ++whole;
    }
  }
  void Advance(std::int64_t rows) {
    const Wide total = Wide{part} + Wide{carry} * rows;
    whole += step * rows + static_cast<std::int64_t>(total / dy);
    part = static_cast<std::int64_t>(total % dy);
  }
  // For a steep edge, the number of rows from this one until its column changes.
  std::int64_t RowsUntilNewColumn() const {
    if (Vertical()) return INT64_MAX;
    if (step == 0) return part == 0 ? 1 : (dy - part) / carry + 1;  // moving right
    // Moving left by dy - carry per row (in dy-ths); the column drops when the crossing reaches
    // the column to its left.
    const std::int64_t behind = part == 0 ? 0 : dy - part;
    const std::int64_t speed = dy - carry;
    return (dy - behind + speed - 1) / speed;
  }
};

bool AddRows(RegionBands& bands, std::int64_t top, std::int64_t bottom,
             const std::vector<std::pair<std::int64_t, std::int64_t>>& runs) {
  bands.BeginRow(top, bottom);
  for (const auto& [left, right] : runs) bands.AddSpan(left, right);
  return bands.EndRow();
}

Edge MakeEdge(TPoint from, TPoint to) {
  const bool down = to.Y > from.Y;
  const TPoint a = down ? from : to, b = down ? to : from;
  Edge e{};
  e.top = a.Y;
  e.bottom = b.Y;
  e.dy = e.bottom - e.top;
  const std::int64_t dx = std::int64_t{b.X} - a.X;
  e.step = FloorDiv(dx, e.dy);
  e.carry = dx - e.step * e.dy;
  e.whole = a.X;
  e.part = 0;
  e.direction = down ? 1 : -1;
  return e;
}
}  // namespace

Region Region::Polygon(std::span<const TPoint> points, PolyFillMode mode) {
  if (mode != ALTERNATE && mode != WINDING) throw ERegionError("Unknown polygon fill mode");
  std::vector<Edge> pending;  // by top row, last first
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n && n >= 2; ++i) {
    const TPoint from = points[i], to = points[(i + 1) % n];
    if (from.Y != to.Y) pending.push_back(MakeEdge(from, to));
  }
  std::sort(pending.begin(), pending.end(),
            [](const Edge& a, const Edge& b) { return a.top > b.top; });

  RegionBands bands;
  std::vector<Edge> active;
  std::vector<std::pair<std::int64_t, int>> crossings;  // column, direction
  std::vector<std::pair<std::int64_t, std::int64_t>> runs;
  std::int64_t y = pending.empty() ? 0 : pending.back().top;
  while (!pending.empty() || !active.empty()) {
    std::erase_if(active, [y](const Edge& e) { return e.bottom <= y; });
    while (!pending.empty() && pending.back().top == y) {
      active.push_back(pending.back());
      pending.pop_back();
    }
    if (active.empty()) {
      if (!pending.empty()) y = pending.back().top;
      continue;
    }
    // The edge list changes next at the first bottom or the next top.
    std::int64_t nextEvent = pending.empty() ? INT64_MAX : pending.back().top;
    bool allSteep = true;
    for (const Edge& e : active) {
      nextEvent = std::min(nextEvent, e.bottom);
      allSteep = allSteep && e.Steep();
    }

    crossings.clear();
    for (const Edge& e : active) crossings.emplace_back(e.Column(), e.direction);
    std::sort(crossings.begin(), crossings.end());
    runs.clear();
    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += mode == WINDING ? crossings[i].second : 1;
      const bool inside = mode == WINDING ? winding != 0 : (winding & 1) != 0;
      if (inside) runs.emplace_back(crossings[i].first, crossings[i + 1].first);
    }
    const bool repeated = AddRows(bands, y, y + 1, runs);

    // Rows that keep every column, up to the next change of the edge list, repeat this one:
    // they go in as one band (tall, nearly vertical shapes).
    std::int64_t rows = 1;
    if (repeated && allSteep) {
      rows = nextEvent - y;
      for (const Edge& e : active) rows = std::min(rows, e.RowsUntilNewColumn());
    }
    if (rows > 1) {
      AddRows(bands, y + 1, y + rows, runs);
      for (Edge& e : active) e.Advance(rows);
    } else {
      for (Edge& e : active) e.Advance();
    }
    y += rows;
  }
  return bands.Build();
}
