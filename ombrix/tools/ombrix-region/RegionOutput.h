#pragma once
// What the tool prints and draws of a region.

#include <optional>
#include <ostream>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"

// "none", or "rects N" and one line "left top right bottom" per banded rectangle.
void PrintRegion(std::ostream& out, const std::optional<Region>& region);

// The window's rectangle in white with the region's pixels in black.
Bitmap RegionPicture(const std::optional<Region>& region, TSize window);
