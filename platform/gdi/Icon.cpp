#include "platform/gdi/Icon.h"

#include "platform/gdi/GraphicErrors.h"

Icon::Icon(Bitmap color, Bitmap mask, bool hasAlpha, bool isCursor, TPoint hotSpot)
    : color_(std::move(color)), mask_(std::move(mask)), isCursor_(isCursor), hotSpot_(hotSpot) {
  if (mask_.Width() != color_.Width() || mask_.Height() != color_.Height())
    throw EInvalidGraphic("An icon's mask must have the size of its colour picture");
  color_.SetPixelFormat(pf32bit);
  mask_.SetPixelFormat(pf24bit);
  // An alpha of 0 everywhere says nothing; the mask alone then tells what shows.
  hasAlpha_ = hasAlpha && color_.AlphaUsed();
  // A 32x32 icon gets (16, 16) whatever hot spot was passed.
  if (!isCursor_) hotSpot_ = {Width() / 2, Height() / 2};
}

Bitmap StraightAlphaPixels(const Icon& icon) {
  Bitmap pixels = icon.Color();
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x) {
      std::uint8_t& alpha = pixels.ScanLine(y)[4 * x + 3];
      if (icon.Mask().Pixel(x, y) == RGB(255, 255, 255)) alpha = 0;
      else if (!icon.HasAlpha()) alpha = 255;
    }
  return pixels;
}

bool operator==(const Icon& a, const Icon& b) {
  // Sizes must match before the loops, which index b by a's bounds.
  if (a.HasAlpha() != b.HasAlpha() || a.IsCursor() != b.IsCursor() || a.HotSpot() != b.HotSpot() ||
      a.Mask() != b.Mask() || a.Width() != b.Width() || a.Height() != b.Height())
    return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Color().Pixel(x, y) != b.Color().Pixel(x, y)) return false;
      if (a.HasAlpha() && a.Color().ScanLine(y)[4 * x + 3] != b.Color().ScanLine(y)[4 * x + 3])
        return false;
    }
  return true;
}
