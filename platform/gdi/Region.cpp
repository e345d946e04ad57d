/*
 * Implements regions as a value type over pixman's 32-bit regions. Rectangle lists enter through
 * RegionFromBoxes, Combine and CombineWith both go through Apply, and the queries read pixman's
 * boxes back. Each Region owns its storage through impl_, which is never null, even after a move,
 * so no method tests it. Where pixman reports lack of memory to RegionFromBoxes or Apply, they
 * turn it into an Exception.
 */
#include "platform/gdi/Region.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/gdi/RegionImpl.h"

Region::Region() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares that type.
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
  // The source receives this region's former pixels instead of becoming empty.
  std::swap(impl_, other.impl_);
  return *this;
}

Region Region::Rect(const TRect& r) {
  Region result;
  // Puts inverted edges in order: left 10, right 2 becomes x from 2 up to, but not including, 10.
  // Zero width or height leaves the result empty.
  const pixman_box32_t box{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom),
                           std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
  if (box.x1 < box.x2 && box.y1 < box.y2) pixman_region32_reset(&result.impl_->r, &box);
  return result;
}

Region RegionFromBoxes(std::span<const pixman_box32_t> boxes) {
  Region result;
  pixman_region32_t& r = result.impl().r;
  // pixman_region32_init_rects sets up the storage from scratch, so what the constructor
  // initialised is released first.
  pixman_region32_fini(&r);
  if (!pixman_region32_init_rects(&r, boxes.data(), static_cast<int>(boxes.size()))) {
    // result is still destroyed when the exception leaves, so its storage must be a valid region
    // again.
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
  // The boxes may overlap and come in any order; pixman sorts them into bands and merges them.
  return RegionFromBoxes(boxes);
}

namespace {
// dst = a op b; dst may be a or b.
void Apply(pixman_region32_t* dst, const pixman_region32_t* a, const pixman_region32_t* b, CombineMode mode) {
  pixman_bool_t ok = 1;
  switch (mode) {
    case RGN_AND: ok = pixman_region32_intersect(dst, a, b); break;
    // CombineWith passes its own region as both dst and a, and only then is AppendBelow tried. If
    // it returns false, the general union does the work.
    case RGN_OR: ok = (dst == a && AppendBelow(*dst, *b)) || pixman_region32_union(dst, a, b); break;
    case RGN_DIFF: ok = pixman_region32_subtract(dst, a, b); break;
    // Built as the union of a without b and b without a. Both differences are finished before dst
    // is written, since dst may be a or b. In one row, [0,10) and [5,15) give [0,5) and [10,15).
    case RGN_XOR: {
      pixman_region32_t aOnly, bOnly;
      pixman_region32_init(&aOnly);
      pixman_region32_init(&bOnly);
      ok = pixman_region32_subtract(&aOnly, a, b) && pixman_region32_subtract(&bOnly, b, a) &&
           pixman_region32_union(dst, &aOnly, &bOnly);
      pixman_region32_fini(&aOnly);
      pixman_region32_fini(&bOnly);
      break;
    }
    case RGN_COPY: ok = pixman_region32_copy(dst, a); break;
  }
  if (!ok) throw Exception("Out of memory while combining regions");
}

// Relies on the modes being consecutive from 1 to 5. Any other value would match no case in Apply
// and pass as a success, so callers test it first.
bool KnownMode(CombineMode mode) { return mode >= RGN_AND && mode <= RGN_COPY; }
}  // namespace

Region Region::Combine(const Region& a, const Region& b, CombineMode mode) {
  if (!KnownMode(mode)) return a;  // as CombineWith, which leaves its region alone
  Region result;
  Apply(&result.impl_->r, &a.impl_->r, &b.impl_->r, mode);
  return result;
}

RegionKind Region::CombineWith(const Region& other, CombineMode mode) {
  if (!KnownMode(mode)) return ERROR;
  Apply(&impl_->r, &impl_->r, &other.impl_->r, mode);
  return Kind();
}

// pixman's translation wraps around at the edge of the 32-bit plane; what is moved past that
// edge is cut off instead.
RegionKind Region::Offset(int dx, int dy) {
  if (IsEmpty()) return NULLREGION;
  // The extents enclose every rectangle, so if their moved edges fit, all the others do and pixman
  // can shift the whole region. The sums use 64 bits because 32 could overflow before the test.
  const pixman_box32_t* e = pixman_region32_extents(&impl_->r);
  auto inPlane = [](std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  if (inPlane(std::int64_t{e->x1} + dx) && inPlane(std::int64_t{e->x2} + dx) &&
      inPlane(std::int64_t{e->y1} + dy) && inPlane(std::int64_t{e->y2} + dy)) {
    pixman_region32_translate(&impl_->r, dx, dy);
    return Kind();
  }
  // A box 20 columns wide that ends 10 short of INT32_MAX, moved right by 20, keeps its first 10
  // columns.
  auto moved = [](std::int32_t v, int d) { return ClampToPlane(std::int64_t{v} + d); };
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&impl_->r, &n);
  std::vector<pixman_box32_t> kept;
  for (int i = 0; i < n; ++i) {
    const pixman_box32_t b{moved(boxes[i].x1, dx), moved(boxes[i].y1, dy), moved(boxes[i].x2, dx), moved(boxes[i].y2, dy)};
    // A box pushed wholly past the edge has both sides clamped to the same value and is dropped.
    if (b.x1 < b.x2 && b.y1 < b.y2) kept.push_back(b);
  }
  *this = RegionFromBoxes(kept);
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
  // Follows the number of banded rectangles, so an L shape, which needs two, is COMPLEXREGION.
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
  // Partial and full overlap both count; only PIXMAN_REGION_OUT means that no pixel is shared.
  return pixman_region32_contains_rectangle(&impl_->r, &box) != PIXMAN_REGION_OUT;
}

std::vector<TRect> Region::Rects() const {
  int n = 0;
  // These boxes lie in the region's own storage; the copies returned stay valid when the region
  // changes.
  const pixman_box32_t* boxes = pixman_region32_rectangles(&impl_->r, &n);
  std::vector<TRect> out;
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  return out;
}

std::size_t Region::RectCount() const {
  return static_cast<std::size_t>(pixman_region32_n_rects(&impl_->r));
}

// pixman keeps the coordinates an operation left behind in an empty region: all empty regions
// are one pixel set.
bool operator==(const Region& a, const Region& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() && b.IsEmpty();
  return pixman_region32_equal(&a.impl_->r, &b.impl_->r);
}

std::ostream& operator<<(std::ostream& os, const Region& r) {
  os << '{';
  for (const TRect& b : r.Rects()) os << '[' << b.Left << ',' << b.Top << ',' << b.Right << ',' << b.Bottom << ']';
  return os << '}';
}
