/*
 * Resolves a brush's colours and pattern cell to pixel words once, at construction, so that
 * painting a pixel needs no colour conversion.
 */
#include "platform/gdi/BrushPixels.h"

#include "platform/gdi/Surface.h"

BrushPixels::BrushPixels(const Brush& brush, TColor bkColor, bool opaque, TPoint cellOrigin)
    : style_(brush.Style()), hatch_(brush.Hatch()), fore_(ColorToWord(ColorToRGB(brush.Color()))),
      back_(ColorToWord(ColorToRGB(bkColor))), opaque_(opaque), origin_(cellOrigin) {
  // Only a pattern brush fills pattern_, row by row, matching the index At computes: y *
  // patternWidth_ + x.
  if (style_ != BS_PATTERN) return;
  const Bitmap& cell = brush.PatternBitmap();
  patternWidth_ = cell.Width();
  patternHeight_ = cell.Height();
  pattern_.reserve(static_cast<size_t>(patternWidth_) * static_cast<size_t>(patternHeight_));
  for (int y = 0; y < patternHeight_; ++y)
    for (int x = 0; x < patternWidth_; ++x) pattern_.push_back(ColorToWord(cell.Pixel(x, y)));
}

std::optional<std::uint32_t> BrushPixels::Uniform() const {
  if (style_ == BS_SOLID) return fore_;
  return std::nullopt;
}
