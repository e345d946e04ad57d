#pragma once
// Which rectangles of a list meet another one of it, found in time linear in their number for
// the usual layouts of child windows (side by side, in rows and columns, seldom one over another).

#include <span>
#include <vector>

#include "platform/core/Geometry.h"

// For each rectangle, whether it shares a pixel with another of the list (empty ones meet none).
std::vector<bool> RectsMeetingOthers(std::span<const TRect> rects);
