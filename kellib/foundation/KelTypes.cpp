/*
 * Supplies the names of the shared enumerations to the type information. The argument only selects
 * the overload; its value is ignored. Each table is built on the first call and shared afterwards,
 * and its names must stand in the order the header declares the enumerators.
 */
#include "kellib/foundation/KelTypes.h"

const TEnumInfo& EnumInfo(TDirection) {
  static const TEnumInfo info("TDirection", {"drNone", "drUp", "drDown", "drLeft", "drRight",
                                             "drUpLeft", "drUpRight", "drDownLeft", "drDownRight"});
  return info;
}

const TEnumInfo& EnumInfo(TVerticalAlignment) {
  static const TEnumInfo info("TVerticalAlignment", {"vaTop", "vaCenter", "vaBottom"});
  return info;
}

const TEnumInfo& EnumInfo(TSide) {
  static const TEnumInfo info("TSide", {"sdLeft", "sdTop", "sdRight", "sdBottom"});
  return info;
}

const TEnumInfo& EnumInfo(TShadowStyle) {
  static const TEnumInfo info(
      "TShadowStyle", {"ssNone", "ssCustom", "ssRaised", "ssRaisedColor", "ssRaisedShadow",
                       "ssRaisedThickShadow", "ssRecessed", "ssRecessedColor", "ssRecessedShadow",
                       "ssShadow", "ssThickShadow"});
  return info;
}
