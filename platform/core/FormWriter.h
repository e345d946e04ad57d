#pragma once
// Writing a component and the components it owns as a form file: published properties in
// declaration order, except those holding their default or not stored, then what the
// object's DefineProperties adds; children nested as GetChildren gives them. Reading the text
// back gives the same components.

#include <string>

#include "platform/core/Component.h"

// EWriteError for a value the format cannot hold (an infinite float, a string that is not
// UTF-8).
std::string WriteComponent(TComponent& root);
