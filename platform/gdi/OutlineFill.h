#pragma once
// Filling outlines given in fractional pixel coordinates (glyph outlines, rotated rectangles):
// a pixel belongs to the region when its centre lies inside by the nonzero winding rule.

#include <span>
#include <vector>

#include "platform/gdi/Region.h"

struct PointF {
  double x = 0, y = 0;
};
// A closed polygon; the last point joins the first.
using Contour = std::vector<PointF>;

// Only the pixels within `bounds` when given: drawing needs no more than its clip box.
Region FillOutline(std::span<const Contour> contours, const TRect* bounds = nullptr);
