// Elliptic and rounded-rectangle regions. The corner ellipse is traced with an integer
// error-term stepper (one step in x or y or both at a time, from the middle row outwards), and
// each row of the region runs between the two traced columns of that row.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/Region.h"
#include "platform/gdi/RegionBands.h"

namespace {
constexpr std::int64_t kMaxCorner = std::int64_t{1} << 22;

// For each of the upper eh/2 rows of an ew by eh pixel ellipse (row 0 the top), the first
// column the ellipse covers, or -1 for a row the trace does not reach (very narrow ellipses).
// The error terms grow as width times height squared: Int must hold about 8 * ew * eh^2.
template <class Int>
void TraceUpperRows(std::int64_t ew, std::int64_t eh, std::vector<std::int64_t>& insets) {
  insets.assign(static_cast<std::size_t>(eh / 2), -1);
  auto note = [&](std::int64_t row, std::int64_t column) {
    if (row >= 0 && row < eh / 2 && insets[static_cast<std::size_t>(row)] < 0)
      insets[static_cast<std::size_t>(row)] = column;
  };
  const Int a = ew - 1, b = eh - 1, oddB = b & 1;
  Int dx = 4 * (1 - a) * b * b, dy = 4 * (oddB + 1) * a * a, err = dx + dy + oddB * a * a;
  const Int stepX = 8 * b * b, stepY = 8 * a * a;
  std::int64_t left = 0, right = ew - 1;
  std::int64_t upper = static_cast<std::int64_t>((b + 1) / 2 - oddB);
  do {
    note(upper, left);
    const Int e2 = 2 * err;
    if (e2 <= dy) {
      --upper;
      dy += stepY;
      err += dy;
    }
    if (e2 >= dx) {
      ++left;
      --right;
      dx += stepX;
      err += dx;
    }
  } while (left <= right);
  // A flat ellipse runs out of columns before it reaches its top rows: they continue the tip.
  for (; upper > 0; --upper) note(upper, left - 1);
}

std::vector<std::int64_t> UpperRowInsets(std::int64_t ew, std::int64_t eh) {
  std::vector<std::int64_t> insets;
  constexpr std::int64_t kNarrow = std::int64_t{1} << 16;  // 8 * 2^48 fits 64 bits
  if (ew <= kNarrow && eh <= kNarrow)
    TraceUpperRows<std::int64_t>(ew, eh, insets);
  else
    TraceUpperRows<__int128>(ew, eh, insets);
  return insets;
}

Region RoundedBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                  std::int64_t cornerWidth, std::int64_t cornerHeight) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // The shape leaves out the right column and the bottom row of its rectangle.
  --right;
  --bottom;
  const std::int64_t width = right - left, height = bottom - top;
  const std::int64_t ew = std::min(width, cornerWidth < 0 ? -cornerWidth : cornerWidth);
  const std::int64_t eh = std::min(height, cornerHeight < 0 ? -cornerHeight : cornerHeight);

  RegionBands bands;
  if (ew < 2 || eh < 2) {
    // No curve to speak of: the (possibly inverted again) rectangle.
    bands.BeginRow(std::min(top, bottom), std::max(top, bottom));
    bands.AddSpan(std::min(left, right), std::max(left, right));
    bands.EndRow();
    return bands.Build();
  }
  if (ew > kMaxCorner || eh > kMaxCorner)
    throw ERegionError("The corner ellipse of the region is too large to be built");

  std::vector<std::int64_t> insets = UpperRowInsets(ew, eh);
  // Rows the trace missed take the tip: half the corner in, but never emptier than the middle
  // column (or two) of the shape.
  const std::int64_t tip = std::min(ew / 2, (width - 1) / 2);
  for (std::int64_t& inset : insets)
    if (inset < 0) inset = tip;

  // The curved rows, each run of equal insets as one band, mirrored about the straight middle.
  const std::int64_t curvedRows = eh / 2;
  bands.Reserve(static_cast<std::size_t>(2 * curvedRows + 1));
  auto band = [&](std::int64_t bandTop, std::int64_t bandBottom, std::int64_t inset) {
    bands.BeginRow(bandTop, bandBottom);
    bands.AddSpan(left + inset, right - inset);
    bands.EndRow();
  };
  auto insetOf = [&](std::int64_t k) { return insets[static_cast<std::size_t>(k)]; };
  for (std::int64_t k = 0, end; k < curvedRows; k = end) {
    for (end = k + 1; end < curvedRows && insetOf(end) == insetOf(k);) ++end;
    band(top + k, top + end, insetOf(k));
  }
  band(top + curvedRows, bottom - curvedRows, 0);
  for (std::int64_t k = curvedRows - 1, end; k >= 0; k = end) {
    for (end = k - 1; end >= 0 && insetOf(end) == insetOf(k);) --end;
    band(bottom - 1 - k, bottom - 1 - end, insetOf(k));
  }
  return bands.Build();
}
}  // namespace

Region Region::Ellipse(const TRect& r) {
  const std::int64_t w = std::int64_t{r.Right} - r.Left, h = std::int64_t{r.Bottom} - r.Top;
  return RoundedBox(r.Left, r.Top, r.Right, r.Bottom, w, h);
}

Region Region::RoundRect(const TRect& r, int cornerWidth, int cornerHeight) {
  return RoundedBox(r.Left, r.Top, r.Right, r.Bottom, cornerWidth, cornerHeight);
}
