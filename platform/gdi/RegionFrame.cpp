/*
 * Shrinks a region by intersecting it with copies of itself shifted sideways, then up and down.
 */
#include "platform/gdi/RegionFrame.h"

#include <algorithm>

Region InnerPart(const Region& region, int width, int height) {
  // Nothing is further from the outside than the region's own size.
  const TRect box = region.Box();
  width = std::min(width, box.Width());
  height = std::min(height, box.Height());
  Region inner = region;
  // Shifts start from the original region, not the shrinking result, so margins stay exact:
  // columns 0..9 with width 2 leave 2..7.
  for (int d = 1; d <= width; ++d) {
    inner.CombineWith(region.Offsetted(d, 0), RGN_AND);
    inner.CombineWith(region.Offsetted(-d, 0), RGN_AND);
  }
  for (int d = 1; d <= height; ++d) {
    inner.CombineWith(region.Offsetted(0, d), RGN_AND);
    inner.CombineWith(region.Offsetted(0, -d), RGN_AND);
  }
  return inner;
}
