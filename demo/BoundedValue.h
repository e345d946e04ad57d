#pragma once
// A spin edit's number as a setting takes it: kept within the edit's bounds (when it has any)
// while the user is still typing it, so that a half-typed number never reaches a setting that
// would refuse it.

#include <algorithm>

#include "platform/vcl/stdctrls/Spin.h"

inline int BoundedValue(const TSpinEdit& edit) {
  const int value = edit.Value();
  if (edit.MinValue() == edit.MaxValue()) return value;
  return std::clamp(value, edit.MinValue(), edit.MaxValue());
}
