/*
 * Holds the state of a drawing context, maps points between its logical, device and bitmap
 * coordinates, and works out which pixels may be drawn. Clips are kept in device coordinates;
 * Visible shifts them by the device origin, intersects them with the bitmap and caches the result.
 * Code that changes a clip or the device origin must therefore call InvalidateVisible. The
 * viewport and window origins do not enter the cached area, so their setters leave it alone.
 */
#include "platform/gdi/DC.h"

#include "platform/gdi/CoordinateLimits.h"

#include <utility>

DC::DC(Bitmap& target) : target_(&target) {}

DC::DC(Bitmap& target, TPoint deviceOrigin, std::optional<Region> deviceClip)
    : target_(&target), deviceOrigin_(deviceOrigin), deviceClip_(std::move(deviceClip)) {}

void DC::SetDeviceOrigin(TPoint origin) {
  deviceOrigin_ = origin;
  InvalidateVisible();
}

void DC::SetDeviceClip(std::optional<Region> clip) {
  deviceClip_ = std::move(clip);
  InvalidateVisible();
}

TPoint DC::ToBitmap(TPoint p) const {
  // LPtoDP has already clamped its result, but the device origin can be any int, so the sum is
  // widened and clamped again.
  const TPoint d = LPtoDP(p);
  return {ClampCoordinate(static_cast<long long>(d.X) + deviceOrigin_.X),
          ClampCoordinate(static_cast<long long>(d.Y) + deviceOrigin_.Y)};
}

TRect DC::ToBitmap(const TRect& r) const {
  const TPoint a = ToBitmap(TPoint{r.Left, r.Top}), b = ToBitmap(TPoint{r.Right, r.Bottom});
  return {a.X, a.Y, b.X, b.Y};
}

TPoint DC::BitmapToLogical(TPoint p) const {
  return DPtoLP({p.X - deviceOrigin_.X, p.Y - deviceOrigin_.Y});
}

TPoint DC::LPtoDP(TPoint p) const {
  // With a window origin of 4 and a viewport origin of 100, logical 10 becomes device 106.
  // Widening the first operand keeps the whole sum in 64 bits.
  return {ClampCoordinate(static_cast<long long>(p.X) - state_.windowOrg.X + state_.viewportOrg.X),
          ClampCoordinate(static_cast<long long>(p.Y) - state_.windowOrg.Y + state_.viewportOrg.Y)};
}

TPoint DC::DPtoLP(TPoint p) const {
  // The inverse of LPtoDP as long as neither direction had to clamp.
  return {ClampCoordinate(static_cast<long long>(p.X) + state_.windowOrg.X - state_.viewportOrg.X),
          ClampCoordinate(static_cast<long long>(p.Y) + state_.windowOrg.Y - state_.viewportOrg.Y)};
}

Region DC::DeviceRect(const TRect& logical) const {
  const TPoint a = LPtoDP({logical.Left, logical.Top}), b = LPtoDP({logical.Right, logical.Bottom});
  return Region::Rect(a.X, a.Y, b.X, b.Y);
}

Region DC::DeviceArea() const {
  // Bitmap (0, 0) is device (-origin). With the origin at (30, 20) on a 200x100 bitmap, the area
  // runs from (-30, -20) to (170, 80).
  return Region::Rect(Bounds(-deviceOrigin_.X, -deviceOrigin_.Y, target_->Width(),
                             target_->Height()));
}

const Region& DC::Visible() const {
  const TSize size{target_->Width(), target_->Height()};
  // The size is compared too, so a target bitmap whose size has changed gets a new area without a
  // call to InvalidateVisible.
  if (visible_ && visibleFor_ == size) return *visible_;
  Region v = Region::Rect(0, 0, size.cx, size.cy);
  if (deviceClip_)
    v.CombineWith(deviceClip_->Offsetted(deviceOrigin_.X, deviceOrigin_.Y), RGN_AND);
  if (state_.clip)
    v.CombineWith(state_.clip->Offsetted(deviceOrigin_.X, deviceOrigin_.Y), RGN_AND);
  visible_ = std::move(v);
  visibleFor_ = size;
  return *visible_;
}

RegionKind DC::SelectClipRgn(const std::optional<Region>& region) {
  return ExtSelectClipRgn(region, RGN_COPY);
}

RegionKind DC::ExtSelectClipRgn(const std::optional<Region>& region, CombineMode mode) {
  // Refused calls return before the state is touched, so the old clip stays in force.
  if (mode < RGN_AND || mode > RGN_COPY) return ERROR;
  if (mode == RGN_COPY) {
    state_.clip = region;
  } else {
    // Only RGN_COPY may remove the clip.
    if (!region) return ERROR;
    // Without a clip, the whole drawable area is the clip being combined with.
    Region current = state_.clip ? *state_.clip : DeviceArea();
    current.CombineWith(*region, mode);
    state_.clip = std::move(current);
  }
  InvalidateVisible();
  return VisibleKind();
}

RegionKind DC::IntersectClipRect(const TRect& logical) {
  return ExtSelectClipRgn(DeviceRect(logical), RGN_AND);
}

RegionKind DC::ExcludeClipRect(const TRect& logical) {
  // Without a clip, this leaves the whole device area minus the rectangle as the new clip.
  return ExtSelectClipRgn(DeviceRect(logical), RGN_DIFF);
}

RegionKind DC::OffsetClipRgn(int dx, int dy) {
  if (state_.clip) state_.clip->Offset(dx, dy);
  InvalidateVisible();
  return VisibleKind();
}

RegionKind DC::GetClipBox(TRect& logical) const {
  const Region& v = Visible();
  const TRect box = v.Box();
  const TPoint a = BitmapToLogical({box.Left, box.Top});
  const TPoint b = BitmapToLogical({box.Right, box.Bottom});
  // An empty area gives a default rectangle, as its box mapped back would be shifted by the
  // origins.
  logical = v.IsEmpty() ? TRect{} : TRect{a.X, a.Y, b.X, b.Y};
  return v.Kind();
}

bool DC::PtVisible(int x, int y) const { return Visible().Contains(ToBitmap(TPoint{x, y})); }

TPoint DC::SetViewportOrgEx(int x, int y) {
  return std::exchange(state_.viewportOrg, TPoint{x, y});
}

TPoint DC::SetWindowOrgEx(int x, int y) { return std::exchange(state_.windowOrg, TPoint{x, y}); }

TPoint DC::SetBrushOrgEx(int x, int y) { return std::exchange(state_.brushOrg, TPoint{x, y}); }

int DC::SaveDC() {
  saved_.push_back(state_);
  return static_cast<int>(saved_.size());
}

bool DC::RestoreDC(int saved) {
  const int depth = static_cast<int>(saved_.size());
  // With three saved states, -1 means level 3 and -3 means level 1; -4 gives 0 and is refused, as
  // is a plain 0.
  const int level = saved < 0 ? depth + 1 + saved : saved;
  if (level < 1 || level > depth) return false;
  state_ = std::move(saved_[static_cast<size_t>(level - 1)]);
  // The restored level goes as well as those above it, since its state has been moved out:
  // restoring level 1 of 3 empties the stack.
  saved_.resize(static_cast<size_t>(level - 1));
  InvalidateVisible();
  return true;
}

Pen DC::SelectObject(const Pen& pen) { return std::exchange(state_.pen, pen); }
Brush DC::SelectObject(const Brush& brush) { return std::exchange(state_.brush, brush); }
TColor DC::SetTextColor(TColor color) { return std::exchange(state_.textColor, color); }
TColor DC::SetBkColor(TColor color) { return std::exchange(state_.bkColor, color); }
BackgroundMode DC::SetBkMode(BackgroundMode mode) { return std::exchange(state_.bkMode, mode); }
// An unknown operation is refused: the result is 0 and the mode stays.
int DC::SetROP2(int rop2) {
  if (rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
  return std::exchange(state_.rop2, rop2);
}
