// Paths on a device context, and polygons, which either draw or join the path.
#include "platform/gdi/DC.h"

#include <vector>

std::vector<TPoint> DC::ToDevice(std::span<const TPoint> logical) const {
  std::vector<TPoint> device;
  device.reserve(logical.size());
  for (TPoint p : logical) device.push_back(LPtoDP(p));
  return device;
}

// Starting again discards both a path still open and one that was ended but not used.
void DC::BeginPath() {
  path_.emplace();
  endedPath_.reset();
}

bool DC::EndPath() {
  if (!path_) return false;
  endedPath_ = std::move(path_);
  // Moving from an optional leaves it engaged, so without this reset drawing calls would still go
  // to the path.
  path_.reset();
  return true;
}

void DC::AbortPath() {
  path_.reset();
  endedPath_.reset();
}

std::optional<Region> DC::PathToRegion() {
  if (!endedPath_) return std::nullopt;
  std::optional<Region> region = endedPath_->ToRegion();
  // The ended path is used up even if no region came of it, so a second call returns nullopt.
  endedPath_.reset();
  return region;
}

void DC::Polygon(std::span<const TPoint> points) {
  if (path_) {
    path_->Polygon(ToDevice(points));
    return;
  }
  if (points.size() < 2) return;
  // The interior goes first so that the outline is drawn over its edge.
  PaintArea(VisiblePart(Region::Polygon(points, ALTERNATE)), state_.brush, state_.rop2);
  std::vector<TPoint> outline(points.begin(), points.end());
  outline.push_back(points.front());
  Polyline(outline);
}
