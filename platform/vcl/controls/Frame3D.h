#pragma once
// Bevelled frames drawn ring by ring: each ring has its top and left sides in one colour and its
// bottom and right sides in another, the two far corners belonging to the bottom-right colour.

#include "platform/core/Colors.h"
#include "platform/core/Geometry.h"

class TCanvas;

// Draws `width` rings inwards from the edge of rect and shrinks rect to the area inside them.
// Stops when nothing is left inside, so a huge width costs no more than the rectangle's size.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);
