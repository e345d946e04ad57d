#include "platform/gdi/Region.h"

#include <algorithm>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/gdi/RegionImpl.h"

Region::Region() : impl_(std::make_unique<Impl>()) {}
Region::~Region() = default;

Region::Region(const Region& other) : impl_(std::make_unique<Impl>()) {
  pixman_region32_copy(&impl_->r, &other.impl_->r);
}

// A moved-from region stays a valid empty region.
Region::Region(Region&& other) noexcept : impl_(std::make_unique<Impl>()) {
  std::swap(impl_, other.impl_);
}

Region& Region::operator=(const Region& other) {
  if (this != &other) pixman_region32_copy(&impl_->r, &other.impl_->r);
  return *this;
}

Region& Region::operator=(Region&& other) noexcept {
  std::swap(impl_, other.impl_);
  return *this;
}

Region Region::Rect(const TRect& r) {
  Region result;
  const pixman_box32_t box{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom),
                           std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
  if (box.x1 < box.x2 && box.y1 < box.y2) pixman_region32_reset(&result.impl_->r, &box);
  return result;
}

Region RegionFromBoxes(std::span<const pixman_box32_t> boxes) {
  Region result;
  pixman_region32_t& r = result.impl().r;
  pixman_region32_fini(&r);
  if (!pixman_region32_init_rects(&r, boxes.data(), static_cast<int>(boxes.size()))) {
    pixman_region32_init(&r);
    throw Exception("Out of memory while building a region");
  }
  return result;
}

Region Region::FromRects(std::span<const TRect> rects) {
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(rects.size());
  for (const TRect& r : rects)
    if (!r.IsEmpty()) boxes.push_back({r.Left, r.Top, r.Right, r.Bottom});
  return RegionFromBoxes(boxes);
}

Region Region::Combine(const Region& a, const Region& b, CombineMode mode) {
  Region result(a);
  result.CombineWith(b, mode);
  return result;
}

RegionKind Region::CombineWith(const Region& other, CombineMode mode) {
  pixman_region32_t* d = &impl_->r;
  const pixman_region32_t* s = &other.impl_->r;
  pixman_bool_t ok = 1;
  switch (mode) {
    case RGN_AND: ok = pixman_region32_intersect(d, d, s); break;
    case RGN_OR: ok = pixman_region32_union(d, d, s); break;
    case RGN_DIFF: ok = pixman_region32_subtract(d, d, s); break;
    case RGN_XOR: {
      pixman_region32_t both, diff;
      pixman_region32_init(&both);
      pixman_region32_init(&diff);
      ok = pixman_region32_intersect(&both, d, s) && pixman_region32_union(&diff, d, s) &&
           pixman_region32_subtract(d, &diff, &both);
      pixman_region32_fini(&both);
      pixman_region32_fini(&diff);
      break;
    }
    case RGN_COPY: break;
    default: return ERROR;
  }
  if (!ok) throw Exception("Out of memory while combining regions");
  return Kind();
}

RegionKind Region::Offset(int dx, int dy) {
  pixman_region32_translate(&impl_->r, dx, dy);
  return Kind();
}

Region Region::Offsetted(int dx, int dy) const {
  Region result(*this);
  result.Offset(dx, dy);
  return result;
}

bool Region::IsEmpty() const { return !pixman_region32_not_empty(&impl_->r); }

RegionKind Region::Kind() const {
  int n = pixman_region32_n_rects(&impl_->r);
  return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

TRect Region::Box() const {
  if (IsEmpty()) return {};
  const pixman_box32_t* b = pixman_region32_extents(&impl_->r);
  return {b->x1, b->y1, b->x2, b->y2};
}

bool Region::Contains(int x, int y) const {
  return pixman_region32_contains_point(&impl_->r, x, y, nullptr);
}

bool Region::Intersects(const TRect& r) const {
  if (r.IsEmpty()) return false;
  pixman_box32_t box{r.Left, r.Top, r.Right, r.Bottom};
  return pixman_region32_contains_rectangle(&impl_->r, &box) != PIXMAN_REGION_OUT;
}

std::vector<TRect> Region::Rects() const {
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&impl_->r, &n);
  std::vector<TRect> out;
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  return out;
}

bool operator==(const Region& a, const Region& b) {
  return pixman_region32_equal(&a.impl_->r, &b.impl_->r);
}
