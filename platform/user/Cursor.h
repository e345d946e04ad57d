#pragma once
// Pointer shapes: made from 32x32 masks or one of the standard shapes, which we draw ourselves.
// A cursor is shown over the window whose WM_SETCURSOR asked for it.

#include <cstdint>
#include <memory>

#include "platform/backend/Backend.h"

using HCURSOR = std::shared_ptr<const CursorImage>;

// The classic masks: a pixel is transparent where andMask is 1 and xorMask 0, black where both
// are 0, white where andMask is 0 and xorMask 1 (inverted pixels become black). Rows are
// (width + 15) / 16 * 2 bytes, most significant bit first. Bad sizes or a hot spot off the image
// raise EInvalidGraphic.
HCURSOR CreateCursor(int hotX, int hotY, int width, int height, const std::uint8_t* andMask,
                     const std::uint8_t* xorMask);

enum StandardCursor : int {
  IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515,
  IDC_UPARROW = 32516, IDC_SIZENWSE = 32642, IDC_SIZENESW = 32643, IDC_SIZEWE = 32644,
  IDC_SIZENS = 32645, IDC_SIZEALL = 32646, IDC_NO = 32648, IDC_HAND = 32649,
  IDC_APPSTARTING = 32650, IDC_HELP = 32651
};
// The same object for every call with the same id; an unknown id gives null.
HCURSOR LoadCursor(int id);

// Returns the previous cursor; null hides the pointer image (shows the arrow on displays that
// cannot hide it).
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
