/*
 * Turns an optional region into text or a 24-bit picture; the text keeps a missing region apart
 * from an empty one.
 */
#include "ombrix/tools/ombrix-region/RegionOutput.h"

#include <algorithm>

void PrintRegion(std::ostream& out, const std::optional<Region>& region) {
  if (!region) {
    out << "none\n";
    return;
  }
  const std::vector<TRect> rects = region->Rects();
  out << "rects " << rects.size() << '\n';
  for (const TRect& r : rects) out << r.Left << ' ' << r.Top << ' ' << r.Right << ' ' << r.Bottom << '\n';
}

Bitmap RegionPicture(const std::optional<Region>& region, TSize window) {
  Bitmap picture(window.cx, window.cy, pf24bit);
  picture.Fill(0xFFFFFF);
  if (!region) return picture;
  // Parts outside the window are cut off first, since the fill below writes straight into the scan
  // lines, three bytes to a pixel.
  const Region shown = Region::Combine(*region, Region::Rect(0, 0, window.cx, window.cy), RGN_AND);
  for (const TRect& r : shown.Rects())
    for (int y = r.Top; y < r.Bottom; ++y) std::fill_n(picture.ScanLine(y) + 3 * r.Left, 3 * r.Width(), 0);
  return picture;
}
