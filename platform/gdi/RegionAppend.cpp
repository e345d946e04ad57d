// A union that only appends: when one region lies wholly below another, their banded
// rectangles follow one another, so the union is the one's rectangles followed by the other's,
// with the two bands at the seam merged when they touch and match. Regions built from the top
// down (a picture scanned row by row) then grow in linear time instead of being copied whole on
// every union.
#include <cstdlib>
#include <cstring>

#include "platform/gdi/RegionImpl.h"

bool AppendBelow(pixman_region32_t& to, const pixman_region32_t& below) {
  if (!pixman_region32_not_empty(&to) || !pixman_region32_not_empty(&below)) return false;
  if (below.extents.y1 < to.extents.y2) return false;
  int toCount = 0, belowCount = 0;
  const pixman_box32_t* upper = pixman_region32_rectangles(&to, &toCount);
  const pixman_box32_t* lower = pixman_region32_rectangles(&below, &belowCount);

  // The last band above and the first band below merge when they touch and hold the same spans.
  int lastBand = toCount - 1;
  while (lastBand > 0 && upper[lastBand - 1].y1 == upper[toCount - 1].y1) --lastBand;
  int firstBandEnd = 1;
  while (firstBandEnd < belowCount && lower[firstBandEnd].y1 == lower[0].y1) ++firstBandEnd;
  bool merge = lower[0].y1 == to.extents.y2 && firstBandEnd == toCount - lastBand;
  for (int i = 0; merge && i < firstBandEnd; ++i)
    merge = upper[lastBand + i].x1 == lower[i].x1 && upper[lastBand + i].x2 == lower[i].x2;
  const int skipped = merge ? firstBandEnd : 0;
  const long count = static_cast<long>(toCount) + belowCount - skipped;

  // pixman keeps the rectangles behind its data header, in memory from malloc; growing it by
  // doubling makes a long series of appends cost linear time.
  pixman_region32_data_t* data = to.data;
  if (!data || data->size < count) {
    const long size = data ? std::max(count, 2 * data->size) : count;
    auto* grown = static_cast<pixman_region32_data_t*>(
        std::realloc(data, sizeof(pixman_region32_data_t) + static_cast<std::size_t>(size) * sizeof(pixman_box32_t)));
    if (!grown) return false;
    if (!data) {
      // A single rectangle lives in the extents alone.
      grown->numRects = 1;
      *reinterpret_cast<pixman_box32_t*>(grown + 1) = to.extents;
    }
    grown->size = size;
    to.data = data = grown;
  }
  auto* boxes = reinterpret_cast<pixman_box32_t*>(data + 1);
  if (merge)
    for (int i = lastBand; i < toCount; ++i) boxes[i].y2 = lower[0].y2;
  std::memcpy(boxes + toCount, lower + skipped, static_cast<std::size_t>(belowCount - skipped) * sizeof(pixman_box32_t));
  data->numRects = count;
  to.extents.x1 = std::min(to.extents.x1, below.extents.x1);
  to.extents.x2 = std::max(to.extents.x2, below.extents.x2);
  to.extents.y2 = below.extents.y2;
  return true;
}
