#pragma once
// A pen: how lines and outlines are stroked. A value type; a new context starts with the black
// one-pixel solid pen.

#include "platform/core/Colors.h"

enum PenStyle : int {
  PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5,
  PS_INSIDEFRAME = 6
};

class Pen {
public:
  Pen() = default;
  // A width below one is one pixel. Dashed and dotted styles exist for one-pixel pens only:
  // wider ones draw solid.
  Pen(PenStyle style, int width, TColor color)
      : style_(style), width_(width < 1 ? 1 : width), color_(color) {}
  static Pen Null() { return Pen(PS_NULL, 1, clBlack); }

  PenStyle Style() const { return style_; }
  int Width() const { return width_; }
  TColor Color() const { return color_; }
  bool IsNull() const { return style_ == PS_NULL; }
  // The pixels a stroke covers across the pixel it is centred on, as offsets [first, last].
  int SpanFirst() const { return -(width_ / 2); }
  int SpanLast() const { return SpanFirst() + width_ - 1; }
  // The style the pen really draws with once its width is taken into account.
  PenStyle EffectiveStyle() const {
    return width_ > 1 && style_ >= PS_DASH && style_ <= PS_DASHDOTDOT ? PS_SOLID : style_;
  }

  friend bool operator==(const Pen&, const Pen&) = default;

private:
  PenStyle style_ = PS_SOLID;
  int width_ = 1;
  TColor color_ = clBlack;
};
