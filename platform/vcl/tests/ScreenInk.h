#pragma once
// Where something was drawn on a plain background: the bounding box of the pixels of a screen
// area that differ from the background colour (empty when there are none).

#include <algorithm>

#include "platform/core/Geometry.h"
#include "platform/gdi/Bitmap.h"

inline TRect InkBox(const Bitmap& shot, COLORREF background) {
  TRect box{shot.Width(), shot.Height(), 0, 0};
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x)
      if (shot.Pixel(x, y) != background)
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
  return box.IsEmpty() ? TRect{} : box;
}
