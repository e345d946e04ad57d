#pragma once
// Reading pixels back from the X server: an area of a drawable into a 32-bit bitmap, in row
// bands so that no reply grows beyond a few megabytes.

#include <xcb/xcb.h>

#include "platform/core/Geometry.h"
#include "platform/gdi/Bitmap.h"

// Copies source (drawable coordinates, inside the drawable) into `into` at `at`; the fourth
// byte, which is no colour, is cleared. Raises EBackendError when the server gives no image.
void ReadDrawable(xcb_connection_t* c, xcb_drawable_t drawable, const TRect& source, Bitmap& into, TPoint at);
