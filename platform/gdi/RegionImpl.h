#pragma once
// The storage behind Region, for the graphics layer's own sources.

#include <algorithm>
#include <cstdint>
#include <span>

#include <pixman.h>

#include "platform/gdi/Region.h"

struct Region::Impl {
  pixman_region32_t r;
  Impl() { pixman_region32_init(&r); }
  ~Impl() { pixman_region32_fini(&r); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
};

// The union of `to` and a region that lies wholly below it, made by appending in place; false
// (and `to` unchanged) when `below` does not lie below or memory runs out.
bool AppendBelow(pixman_region32_t& to, const pixman_region32_t& below);

// The union of the boxes, handed to pixman in one call.
Region RegionFromBoxes(std::span<const pixman_box32_t> boxes);

// A coordinate limited to the 32-bit plane that regions live in.
inline std::int32_t ClampToPlane(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}
