#pragma once
// The frame that shows where a dragged control would dock or float: a window above all others
// shaped as a frame of the given width around rect (screen coordinates), in a halftone of black
// and white, that the pointer passes through.

#include "platform/core/Geometry.h"

void ShowDockImage(const TRect& rect, int frameWidth);
void HideDockImage();
