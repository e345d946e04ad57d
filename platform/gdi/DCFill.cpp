// Filling, framing and inverting areas, and single pixels.
#include "platform/gdi/BrushPixels.h"
#include "platform/gdi/CoordinateLimits.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/RegionFrame.h"
#include "platform/gdi/Surface.h"

// Bitmap and logical coordinates differ here only by a shift, so the image of the logical origin
// is enough to move the whole region. The result is in bitmap coordinates and already clipped,
// which is the form PaintArea and InvertArea need.
Region DC::VisiblePart(const Region& logical) const {
  const TPoint shift = ToBitmap(TPoint{0, 0});
  Region area = logical.Offsetted(shift.X, shift.Y);
  area.CombineWith(Visible(), RGN_AND);
  return area;
}

Region DC::VisiblePart(const TRect& logical) const {
  if (logical.IsEmpty()) return Region();
  Region area = Region::Rect(ToBitmap(logical));
  area.CombineWith(Visible(), RGN_AND);
  return area;
}

TPoint DC::BrushCellOrigin() const {
  // The brush origin is moved by the device origin because PaintArea looks up the pattern at the
  // same bitmap coordinates it paints.
  return {state_.brushOrg.X + deviceOrigin_.X, state_.brushOrg.Y + deviceOrigin_.Y};
}

// Does no clipping or mapping of its own: area has to come from VisiblePart or be cut to Visible()
// in bitmap coordinates.
void DC::PaintArea(const Region& area, const Brush& brush, int rop2) {
  const BrushPixels pixels(brush, state_.bkColor, state_.bkMode == OPAQUE, BrushCellOrigin());
  if (pixels.IsNull() || area.IsEmpty()) return;
  Surface surface(*target_);
  // Only R2_COPYPEN may take the short way, since other raster operations can depend on the pixel
  // already there and need the loop below.
  if (auto word = pixels.Uniform(); word && rop2 == R2_COPYPEN) {
    surface.Fill(area, *word);
    return;
  }
  ForEachSpan(area, [&](int x0, int x1, int y) {
    std::uint32_t word;
    // Where At returns false the pixel keeps its value, and word is not read.
    for (int x = x0; x < x1; ++x)
      if (pixels.At(x, y, word)) surface.Put(x, y, ApplyRop2(rop2, word, surface.Get(x, y)));
  });
}

void DC::InvertArea(const Region& area) {
  Surface surface(*target_);
  ForEachSpan(area, [&](int x0, int x1, int y) {
    for (int x = x0; x < x1; ++x) surface.Put(x, y, ~surface.Get(x, y));
  });
}

void DC::FillRect(const TRect& rect, const Brush& brush) {
  if (rect.IsEmpty()) return;
  // The commonest fill, a plain colour where the visible area is one rectangle, needs no region.
  const Region& visible = Visible();
  if (brush.Style() == BS_SOLID && visible.Kind() == SIMPLEREGION) {
    Surface(*target_).Fill(ToBitmap(rect).Intersect(visible.Box()),
                           ColorToWord(ColorToRGB(brush.Color())));
    return;
  }
  PaintArea(VisiblePart(rect), brush, R2_COPYPEN);
}

// One logical unit wide, inside the rectangle.
void DC::FrameRect(const TRect& rect, const Brush& brush) {
  const TRect r = ClampRect(rect);
  if (r.IsEmpty()) return;
  Region frame = Region::Rect(r);
  // A 5 by 4 rectangle loses its inner 3 by 2 part, leaving 20 - 6 = 14 pixels.
  frame.CombineWith(Region::Rect(r.Inflate(-1, -1)), RGN_DIFF);
  PaintArea(VisiblePart(frame), brush, R2_COPYPEN);
}

void DC::FillRgn(const Region& region, const Brush& brush) {
  PaintArea(VisiblePart(region), brush, R2_COPYPEN);
}

// The frame is the part of the region within width pixels horizontally or height pixels
// vertically of its outside.
void DC::FrameRgn(const Region& region, const Brush& brush, int width, int height) {
  if (width < 1 || height < 1) return;
  const Region inner = InnerPart(region, width, height);
  PaintArea(VisiblePart(Region::Combine(region, inner, RGN_DIFF)), brush, R2_COPYPEN);
}

void DC::PaintRgn(const Region& region) {
  // Unlike FillRgn, this takes the selected brush and also obeys the selected raster operation.
  PaintArea(VisiblePart(region), state_.brush, state_.rop2);
}

void DC::InvertRect(const TRect& rect) { InvertArea(VisiblePart(rect)); }
void DC::InvertRgn(const Region& region) { InvertArea(VisiblePart(region)); }

// Ignores the raster operation. The result is the resolved colour, not one read back from the
// surface, and CLR_INVALID means the point was clipped and nothing was written.
COLORREF DC::SetPixel(int x, int y, TColor color) {
  const TPoint p = ToBitmap(TPoint{x, y});
  if (!Visible().Contains(p)) return CLR_INVALID;
  const COLORREF rgb = ColorToRGB(color);
  Surface(*target_).Put(p.X, p.Y, ColorToWord(rgb));
  return rgb;
}

COLORREF DC::GetPixel(int x, int y) const {
  const TPoint p = ToBitmap(TPoint{x, y});
  if (!Visible().Contains(p)) return CLR_INVALID;
  return WordToColor(Surface(*target_).Get(p.X, p.Y));
}
