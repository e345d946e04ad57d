#pragma once
// A brush: how areas are filled. Solid, hatched (an 8x8 line pattern in the brush colour over the
// background colour), a pattern tiled from a bitmap, or null (areas are left as they are).
// A value type; a new context starts with the white solid brush.

#include <cstdint>
#include <vector>

#include "platform/core/Colors.h"
#include "platform/gdi/Bitmap.h"

enum BrushStyle : int {
  BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = BS_NULL, BS_HATCHED = 2, BS_PATTERN = 3
};
enum HatchStyle : int {
  HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3, HS_CROSS = 4,
  HS_DIAGCROSS = 5
};

class Brush {
public:
  Brush() = default;
  explicit Brush(TColor color) : color_(color) {}
  static Brush Solid(TColor color) { return Brush(color); }
  static Brush Null();
  // An unknown hatch style raises EInvalidGraphic.
  static Brush Hatched(HatchStyle hatch, TColor color);
  // The bitmap is copied; an empty one raises EInvalidGraphic.
  static Brush Pattern(const Bitmap& pattern);

  BrushStyle Style() const { return style_; }
  TColor Color() const { return color_; }
  HatchStyle Hatch() const { return hatch_; }
  bool IsNull() const { return style_ == BS_NULL; }
  // Whether the hatch lines of this brush's pattern cover the pattern cell (x, y), 0 <= x, y < 8.
  static bool HatchBit(HatchStyle hatch, int x, int y);
  // The pattern bitmap of a BS_PATTERN brush (empty otherwise).
  const Bitmap& PatternBitmap() const { return pattern_; }

  friend bool operator==(const Brush&, const Brush&) = default;

private:
  BrushStyle style_ = BS_SOLID;
  TColor color_ = clWhite;
  HatchStyle hatch_ = HS_HORIZONTAL;
  Bitmap pattern_;
};
