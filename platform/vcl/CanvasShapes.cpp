// Curved shapes, made from regions: the device context draws only straight ones.
#include <algorithm>
#include <cstdlib>

#include "platform/vcl/Canvas.h"

namespace {

TRect Ordered(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// A region primitive leaves out the right column and bottom row of its rectangle; a shape fills
// its bounds, so the rectangle given to the region is one larger.
TRect RegionBounds(const TRect& bounds, int inset) {
  return {bounds.Left + inset, bounds.Top + inset, bounds.Right + 1 - inset, bounds.Bottom + 1 - inset};
}

}  // namespace

void TCanvas::PaintShape(DC& dc, const std::function<Region(int inset)>& shape) {
  const Region outer = shape(0);
  const bool outlined = pen_->Style() != psClear;
  const Region inner = outlined ? shape(pen_->Width()) : outer;
  if (brush_->Style() != bsClear || brush_->Bitmap()) dc.PaintRgn(inner);
  if (!outlined) return;
  const ::Brush fill = dc.SelectObject(::Brush::Solid(ColorToRGB(pen_->Color())));
  dc.PaintRgn(Region::Combine(outer, inner, RGN_DIFF));
  dc.SelectObject(fill);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const TRect bounds = Ordered(x1, y1, x2, y2);
  Drawing({csPenValid, csBrushValid}, [&](DC& dc) {
    PaintShape(dc, [&](int inset) {
      const TRect r = RegionBounds(bounds, inset);
      return r.IsEmpty() ? Region() : Region::Ellipse(r);
    });
  });
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
  const TRect bounds = Ordered(x1, y1, x2, y2);
  Drawing({csPenValid, csBrushValid}, [&](DC& dc) {
    PaintShape(dc, [&](int inset) {
      const TRect r = RegionBounds(bounds, inset);
      if (r.IsEmpty()) return Region();
      return Region::RoundRect(r, std::max(0, std::abs(cornerWidth) - 2 * inset),
                               std::max(0, std::abs(cornerHeight) - 2 * inset));
    });
  });
}
