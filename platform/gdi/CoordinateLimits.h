#pragma once
// Drawing coordinates are held within +-2^29 once they are mapped, so that no sum of a
// coordinate and an origin, a pen's reach or a size overflows. That is far beyond any bitmap,
// so holding them there changes no pixel that can be seen.

#include <algorithm>

#include "platform/core/Geometry.h"

constexpr int kCoordinateLimit = 1 << 29;

constexpr int ClampCoordinate(long long v) {
  return static_cast<int>(std::clamp<long long>(v, -kCoordinateLimit, kCoordinateLimit));
}

constexpr TRect ClampRect(const TRect& r) {
  return {ClampCoordinate(r.Left), ClampCoordinate(r.Top), ClampCoordinate(r.Right),
          ClampCoordinate(r.Bottom)};
}
