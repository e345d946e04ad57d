#pragma once
// The three states of a check box: clear, ticked, and grey for "some of both".

#include "platform/core/TypeInfo.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
const TEnumInfo& EnumInfo(TCheckBoxState);
