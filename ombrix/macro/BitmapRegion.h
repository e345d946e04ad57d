#pragma once
// A picture as a region: the pixels that differ from its transparent colour, or those that equal
// it.

#include "platform/core/Colors.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"

// Every pixel whose red, green and blue differ from transColor's (inverted: equal them); a
// system colour stands for its present value. The runs of one row are rectangles one pixel high,
// gathered into regions of at most 2000 rectangles at a time. A picture without such pixels
// gives an empty region.
Region BitmapToRgn(const Bitmap& picture, TColor transColor, bool inverted);
