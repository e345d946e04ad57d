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
  Edge(TPoint from, TPoint to) {
    const bool down = to.Y > from.Y;
    const TPoint a = down ? from : to, b = down ? to : from;
    top = a.Y;
    bottom = b.Y;
    dy = bottom - top;
    const std::int64_t dx = std::int64_t{b.X} - a.X;
    // Steep edges, the most common, need no division.
    step = dx >= 0 && dx < dy ? 0 : dx < 0 && -dx < dy ? -1 : FloorDiv(dx, dy);
    carry = dx - step * dy;
    whole = a.X;
    part = 0;
    direction = down ? 1 : -1;
  }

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
    part += carry;
    const bool wraps = part >= dy;  // about as often as not: kept free of branches
    part -= wraps ? dy : 0;
    whole += step + wraps;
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

// Adds the rows top..bottom-1, all with the runs between the crossings of the (sorted) edges
// that the fill mode counts as inside.
bool AddRows(RegionBands& bands, std::int64_t top, std::int64_t bottom, const std::vector<Edge*>& edges,
             PolyFillMode mode) {
  bands.BeginRow(top, bottom);
  if (mode == ALTERNATE) {
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2) bands.AddSpan(edges[i]->Column(), edges[i + 1]->Column());
  } else {
    // A run goes from the edge where the winding number leaves 0 to the one where it comes back.
    int winding = 0;
    std::int64_t start = 0;
    for (const Edge* e : edges) {
      if (winding == 0) start = e->Column();
      winding += e->direction;
      if (winding == 0) bands.AddSpan(start, e->Column());
    }
  }
  return bands.EndRow();
}

bool ByColumn(const Edge* a, const Edge* b) { return a->Column() < b->Column(); }

// Edges change places only where they cross, so the last row's order is nearly right and an
// insertion sort costs about one step per edge. Where edges cross in bulk (long, nearly level
// ones sweeping past the others) it gives way to a full sort before costing more than that.
void SortByColumn(std::vector<Edge*>& edges) {
  std::size_t steps = 4 * edges.size();
  for (std::size_t i = 1; i < edges.size(); ++i) {
    Edge* const e = edges[i];
    const std::int64_t column = e->Column();
    std::size_t j = i;
    for (; j > 0 && edges[j - 1]->Column() > column; --j) {
      if (steps-- == 0) {
        edges[j] = e;
        std::sort(edges.begin(), edges.end(), ByColumn);
        return;
      }
      edges[j] = edges[j - 1];
    }
    edges[j] = e;
  }
}

// The edges in the order of their top rows, as (top row, first point) keys. Most polygons span
// few rows for their number of edges: those are sorted by counting.
std::vector<std::int64_t> EdgesByTop(std::span<const TPoint> points) {
  const std::size_t n = points.size();
  std::vector<std::int64_t> keys;
  keys.reserve(n);
  std::int64_t lowest = INT64_MAX, highest = INT64_MIN;
  for (std::size_t i = 0; i < n; ++i) {
    const TPoint from = points[i], to = points[(i + 1) % n];
    if (from.Y == to.Y) continue;
    const std::int64_t top = std::min(from.Y, to.Y);
    keys.push_back(top * (std::int64_t{1} << 32) + static_cast<std::int64_t>(i));
    lowest = std::min(lowest, top);
    highest = std::max(highest, top);
  }
  if (keys.empty() || static_cast<std::uint64_t>(highest - lowest) > 4 * keys.size()) {
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  std::vector<std::uint32_t> starts(static_cast<std::size_t>(highest - lowest) + 2, 0);
  for (const std::int64_t key : keys) ++starts[static_cast<std::size_t>((key >> 32) - lowest) + 1];
  for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
  std::vector<std::int64_t> sorted(keys.size());
  for (const std::int64_t key : keys) sorted[starts[static_cast<std::size_t>((key >> 32) - lowest)]++] = key;
  return sorted;
}

}  // namespace

Region Region::Polygon(std::span<const TPoint> points, PolyFillMode mode) {
  if (mode != ALTERNATE && mode != WINDING) throw ERegionError("Unknown polygon fill mode");
  const std::size_t n = points.size();
  if (n > UINT32_MAX) throw ERegionError("The polygon has too many points");
  const std::vector<std::int64_t> keys = EdgesByTop(points);
  std::vector<Edge> edges;
  edges.reserve(keys.size());
  for (const std::int64_t key : keys) {
    const std::size_t i = static_cast<std::size_t>(key & 0xFFFFFFFF);
    edges.emplace_back(points[i], points[(i + 1) % n]);
  }
  std::size_t next = 0;       // the first edge not yet reached
  std::vector<Edge*> active;  // crossing the current row, by column

  RegionBands bands;
  bands.Reserve(edges.size());  // about one rectangle per edge in most shapes
  std::int64_t y = edges.empty() ? 0 : edges.front().top;
  std::int64_t nextEvent = y;  // the next row where the edge list changes
  bool allSteep = true;
  while (true) {
    if (y >= nextEvent) {
      std::erase_if(active, [y](const Edge* e) { return e->bottom <= y; });
      if (active.empty()) {
        if (next == edges.size()) break;
        y = edges[next].top;
      }
      // Edges starting on one row come in the order of the outline, which may run either way:
      // they are sorted among themselves and merged into the others.
      SortByColumn(active);
      const std::size_t old = active.size();
      for (; next < edges.size() && edges[next].top == y; ++next) active.push_back(&edges[next]);
      const auto firstNew = active.begin() + static_cast<std::ptrdiff_t>(old);
      std::sort(firstNew, active.end(), ByColumn);
      std::inplace_merge(active.begin(), firstNew, active.end(), ByColumn);
      nextEvent = next < edges.size() ? edges[next].top : INT64_MAX;
      allSteep = true;
      for (const Edge* e : active) {
        nextEvent = std::min(nextEvent, e->bottom);
        allSteep = allSteep && e->Steep();
      }
    } else {
      SortByColumn(active);
    }

    const bool repeated = AddRows(bands, y, y + 1, active, mode);
    // Rows that keep every column, up to the next change of the edge list, repeat this one:
    // they go in as one band (tall, nearly vertical shapes).
    std::int64_t rows = 1;
    if (repeated && allSteep && nextEvent - y > 1) {
      rows = nextEvent - y;
      for (const Edge* e : active) rows = std::min(rows, e->RowsUntilNewColumn());
    }
    if (rows > 1) {
      AddRows(bands, y + 1, y + rows, active, mode);
      for (Edge* e : active) e->Advance(rows);
    } else {
      for (Edge* e : active) e->Advance();
    }
    y += rows;
  }
  return bands.Build();
}
