#pragma once
// The inside of a region away from its edges, for frames and outlines.

#include "platform/gdi/Region.h"

// The part of the region more than width pixels horizontally and height pixels vertically from
// its outside; the region less this part is its frame.
Region InnerPart(const Region& region, int width, int height);
