#pragma once
// What a brush puts on the pixels of a bitmap: its colours resolved to pixel words and its
// pattern cell aligned to the brush origin.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/gdi/Brush.h"

class BrushPixels {
public:
  // cellOrigin: the bitmap position where a pattern cell starts. Hatch gaps take the background
  // colour when opaque and are left alone when not.
  BrushPixels(const Brush& brush, TColor bkColor, bool opaque, TPoint cellOrigin);

  bool IsNull() const { return style_ == BS_NULL; }
  // The one word of a brush that paints every pixel the same.
  std::optional<std::uint32_t> Uniform() const;
  // False where the brush leaves the pixel alone.
  bool At(int x, int y, std::uint32_t& word) const {
    switch (style_) {
      case BS_SOLID: word = fore_; return true;
      case BS_HATCHED: {
        if (Brush::HatchBit(hatch_, x - origin_.X, y - origin_.Y)) {
          word = fore_;
          return true;
        }
        word = back_;
        return opaque_;
      }
      case BS_PATTERN:
        word = pattern_[static_cast<size_t>(Wrap(y - origin_.Y, patternHeight_) * patternWidth_ +
                                            Wrap(x - origin_.X, patternWidth_))];
        return true;
      default: return false;
    }
  }

private:
  static int Wrap(int v, int n) { return ((v % n) + n) % n; }

  BrushStyle style_;
  HatchStyle hatch_;
  std::uint32_t fore_ = 0;
  std::uint32_t back_ = 0;
  bool opaque_;
  TPoint origin_;
  std::vector<std::uint32_t> pattern_;
  int patternWidth_ = 0;
  int patternHeight_ = 0;
};
