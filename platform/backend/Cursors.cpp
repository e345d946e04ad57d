/*
 * Validates a cursor image by raising on the first rule it breaks, the colour size before the mask
 * and the hot spot.
 */
#include "platform/backend/Cursors.h"

#include <string>

#include "platform/gdi/GraphicErrors.h"

void CheckCursorImage(const CursorImage& cursor) {
  const int w = cursor.color.Width(), h = cursor.color.Height();
  if (cursor.color.Empty() || w > kMaxCursorSize || h > kMaxCursorSize)
    throw EInvalidGraphic("Invalid cursor size " + std::to_string(w) + "x" + std::to_string(h));
  if (cursor.mask.Width() != w || cursor.mask.Height() != h)
    throw EInvalidGraphic("Cursor mask size differs from its image");
  // By now the mask is known to share this size.
  if (!TRect{0, 0, w, h}.Contains(cursor.hotSpot))
    throw EInvalidGraphic("Cursor hot spot outside the image");
}
