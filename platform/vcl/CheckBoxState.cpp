/*
 * Supplies the state names for type information, in the enumeration's order.
 */
#include "platform/vcl/CheckBoxState.h"

const TEnumInfo& EnumInfo(TCheckBoxState) {
  static const TEnumInfo info("TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"});
  return info;
}
