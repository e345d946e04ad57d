#pragma once
// A region: a set of pixels held as y-x banded rectangles, with the pixel coverage of the window
// system's region calls. A value type; "no region" is std::optional<Region>.

#include <iosfwd>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Geometry.h"

// A region that cannot be made: an unknown fill mode, or a shape too large to be held (a
// primitive of more than 2^22 rectangles).
class ERegionError : public Exception { using Exception::Exception; };

// What a region call returns: the region's complexity, or ERROR.
enum RegionKind : int { ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
enum CombineMode : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
enum PolyFillMode : int { ALTERNATE = 1, WINDING = 2 };

class Region {
public:
  Region();  // empty
  ~Region();
  Region(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(const Region& other);
  Region& operator=(Region&& other) noexcept;

  // The primitives. Inverted coordinates are put in order; an empty result is an empty region.
  static Region Rect(const TRect& r);
  static Region Rect(int left, int top, int right, int bottom) { return Rect({left, top, right, bottom}); }
  // The ellipse and the rounded rectangle fill r without its right column and bottom row; the
  // corner ellipse is cornerWidth by cornerHeight (signs ignored), limited to that size. A
  // corner ellipse of more than 2^22 pixels across raises ERegionError.
  static Region Ellipse(const TRect& r);
  static Region RoundRect(const TRect& r, int cornerWidth, int cornerHeight);
  // A pixel is inside when its top-left corner is, by the fill mode's rule; a point on a left or
  // top edge counts as inside, one on a right or bottom edge as outside (so fewer than three
  // points, or points on one line, give an empty region). An unknown mode raises ERegionError.
  static Region Polygon(std::span<const TPoint> points, PolyFillMode mode);
  // The union of the given rectangles (empty ones ignored).
  static Region FromRects(std::span<const TRect> rects);

  // CombineRgn: a op b (RGN_COPY copies a). Returns the kind of the result.
  static Region Combine(const Region& a, const Region& b, CombineMode mode);
  RegionKind CombineWith(const Region& other, CombineMode mode);

  RegionKind Offset(int dx, int dy);
  Region Offsetted(int dx, int dy) const;

  bool IsEmpty() const;
  RegionKind Kind() const;
  // GetRgnBox: {0,0,0,0} for an empty region.
  TRect Box() const;
  bool Contains(int x, int y) const;
  bool Contains(TPoint p) const { return Contains(p.X, p.Y); }
  // Any pixel of the rectangle inside the region.
  bool Intersects(const TRect& r) const;
  // The banded rectangles: sorted by top, then left.
  std::vector<TRect> Rects() const;
  std::size_t RectCount() const;

  friend bool operator==(const Region& a, const Region& b);
  // The rectangles, as {[left,top,right,bottom]...}: for messages and test output.
  friend std::ostream& operator<<(std::ostream& os, const Region& r);

  struct Impl;  // pixman storage, known to the graphics layer only
  const Impl& impl() const { return *impl_; }
  Impl& impl() { return *impl_; }

private:
  std::unique_ptr<Impl> impl_;
};
