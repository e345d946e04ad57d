#pragma once
// The vocabulary the controls share: directions of displacement, vertical alignment, sides of a
// bevel, the ready-made shadow looks of the effect label and the bounds of its depth and size.

#include <array>
#include <cstdint>

#include "platform/core/Geometry.h"
#include "platform/core/Sets.h"
#include "platform/core/TypeInfo.h"

// Where a shadow or highlight is moved to; y grows downward.
enum TDirection {
  drNone, drUp, drDown, drLeft, drRight, drUpLeft, drUpRight, drDownLeft, drDownRight
};
const TEnumInfo& EnumInfo(TDirection);

// The unit step of each direction, indexed by its ordinal.
struct TDirectionStep {
  std::int8_t dx;
  std::int8_t dy;
};
inline constexpr std::array<TDirectionStep, 9> DirectionSteps = {{
    {0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1},
}};
// The displacement of the given depth in a direction: depth times the unit step.
constexpr TPoint Displacement(TDirection direction, int depth) {
  const TDirectionStep step = DirectionSteps[direction];
  return {depth * step.dx, depth * step.dy};
}

enum TVerticalAlignment { vaTop, vaCenter, vaBottom };
const TEnumInfo& EnumInfo(TVerticalAlignment);
// The offset from the top of content placed in freeHeight spare pixels: none, half of them, or
// all of them.
constexpr int AlignedOffset(TVerticalAlignment alignment, int freeHeight) {
  switch (alignment) {
    case vaCenter: return freeHeight / 2;
    case vaBottom: return freeHeight;
    default: return 0;
  }
}

enum TSide { sdLeft, sdTop, sdRight, sdBottom };
const TEnumInfo& EnumInfo(TSide);
// Bit n for ordinal n: the full set is 15.
using TSides = TSet<TSide>;
inline constexpr TSides AllSides{sdLeft, sdTop, sdRight, sdBottom};

enum TShadowStyle {
  ssNone, ssCustom, ssRaised, ssRaisedColor, ssRaisedShadow, ssRaisedThickShadow, ssRecessed,
  ssRecessedColor, ssRecessedShadow, ssShadow, ssThickShadow
};
const TEnumInfo& EnumInfo(TShadowStyle);

// The effect label's depth of shadow and highlight and its shadow size, both 0..1280.
using TShadowDepth = std::uint16_t;
using TShadowSize = std::uint16_t;
inline constexpr int ShadowDepthMin = 0, ShadowDepthMax = 1280;
inline constexpr int ShadowSizeMin = 0, ShadowSizeMax = 1280;
