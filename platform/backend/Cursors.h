#pragma once
// Checks and reads of cursor images shared by the backends.

#include "platform/backend/Backend.h"

// Largest cursor a backend takes; the classic size is 32x32.
constexpr int kMaxCursorSize = 64;

// Raises EInvalidGraphic unless colour and mask have the same non-empty size within
// kMaxCursorSize and the hot spot lies on the image.
void CheckCursorImage(const CursorImage& cursor);
// Whether the cursor covers the pixel (a black mask pixel).
inline bool CursorShows(const CursorImage& cursor, int x, int y) {
  return cursor.mask.Pixel(x, y) == 0;
}
