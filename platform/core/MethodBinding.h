#pragma once
// Events are bound by name to the published methods of the root they belong to (the form), the
// same way whether a form file is read or a designer assigns a handler.

#include <string>

#include "platform/core/Component.h"

// The binding of the event to root's method `name`: no binding for "nil" or an empty name.
// EComponentError when root has no such method (a designing root keeps the bare name of a
// handler that is not compiled in) or the method does not fit the event.
TMethodBinding BindMethod(TComponent& root, const TPropInfo& event, const std::string& name);
