// Closed shapes: the outline with the selected pen inside the bounds (right and bottom
// exclusive), the interior with the selected brush, both through the ROP2.
#include <array>
#include <utility>

#include "platform/gdi/CoordinateLimits.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/RegionFrame.h"

namespace {

TRect Ordered(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  return ClampRect({left, top, right, bottom});
}

}  // namespace

void DC::FillAndStroke(const TRect& bounds, const std::function<Region(const TRect&)>& shape) {
  const Pen& pen = state_.pen;
  if (pen.IsNull()) {
    // Without an outline the filled area is one pixel smaller to the right and below.
    const TRect inner{bounds.Left, bounds.Top, bounds.Right - 1, bounds.Bottom - 1};
    if (!inner.IsEmpty()) PaintArea(VisiblePart(shape(inner)), state_.brush, state_.rop2);
    return;
  }
  if (bounds.IsEmpty()) return;
  TRect outer = bounds;
  if (pen.Width() > 1 && pen.Style() != PS_INSIDEFRAME) {
    // A wide pen is centred on where a one-pixel outline would be.
    outer = {bounds.Left + pen.SpanFirst(), bounds.Top + pen.SpanFirst(),
             bounds.Right + pen.SpanLast(), bounds.Bottom + pen.SpanLast()};
  }
  const Region area = shape(outer);
  const Region inner = InnerPart(area, pen.Width(), pen.Width());
  PaintArea(VisiblePart(inner), state_.brush, state_.rop2);
  PaintArea(VisiblePart(Region::Combine(area, inner, RGN_DIFF)), Brush(pen.Color()), state_.rop2);
}

void DC::Rectangle(int left, int top, int right, int bottom) {
  const TRect r = Ordered(left, top, right, bottom);
  const PenStyle style = state_.pen.EffectiveStyle();
  if (style == PS_SOLID || style == PS_INSIDEFRAME || style == PS_NULL) {
    FillAndStroke(r, [](const TRect& b) { return Region::Rect(b); });
    return;
  }
  // A dashed outline runs round the rectangle as one line, so its pattern goes on at corners.
  if (r.IsEmpty()) return;
  PaintArea(VisiblePart(r.Inflate(-1, -1)), state_.brush, state_.rop2);
  const std::array<TPoint, 5> path{{{r.Left, r.Top}, {r.Right - 1, r.Top},
                                    {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1},
                                    {r.Left, r.Top}}};
  Polyline(path);
}

// The elliptic and rounded regions leave out one more column and row than the drawn shapes,
// which reach the last pixel inside their bounds as a rectangle does: hence the regions of the
// bounds one pixel larger. Dashed pens outline these shapes solid.
void DC::Ellipse(int left, int top, int right, int bottom) {
  FillAndStroke(Ordered(left, top, right, bottom), [](const TRect& b) {
    return Region::Ellipse({b.Left, b.Top, b.Right + 1, b.Bottom + 1});
  });
}

void DC::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  FillAndStroke(Ordered(left, top, right, bottom), [&](const TRect& b) {
    return Region::RoundRect({b.Left, b.Top, b.Right + 1, b.Bottom + 1}, cornerWidth,
                             cornerHeight);
  });
}
