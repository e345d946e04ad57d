#pragma once
// Mouse capture: while a window holds it, every mouse message goes to it.

#include "platform/user/Messages.h"

// Returns the previous capture window; sends it WM_CAPTURECHANGED.
HWND SetCapture(HWND hwnd);
bool ReleaseCapture();
HWND GetCapture();
