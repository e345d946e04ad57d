#pragma once
// The one check and message for an index outside a list (strings, components, items).

#include <string>

#include "platform/core/Exception.h"

[[noreturn]] inline void ListIndexError(int index) {
  throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

inline void CheckListIndex(int index, int count) {
  if (index < 0 || index >= count) ListIndexError(index);
}
