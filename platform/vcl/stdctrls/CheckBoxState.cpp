#include "platform/vcl/stdctrls/CheckBoxState.h"

const TEnumInfo& EnumInfo(TCheckBoxState) {
  static const TEnumInfo info("TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"});
  return info;
}
