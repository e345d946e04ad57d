#include "platform/gdi/Icon.h"

#include "platform/gdi/GraphicErrors.h"

Icon::Icon(Bitmap color, Bitmap mask, bool hasAlpha, bool isCursor, TPoint hotSpot)
    : color_(std::move(color)),
      mask_(std::move(mask)),
      hasAlpha_(hasAlpha),
      isCursor_(isCursor),
      hotSpot_(hotSpot) {
  if (mask_.Width() != color_.Width() || mask_.Height() != color_.Height())
    throw EInvalidGraphic("An icon's mask must have the size of its colour picture");
  color_.SetPixelFormat(pf32bit);
  mask_.SetPixelFormat(pf24bit);
}
