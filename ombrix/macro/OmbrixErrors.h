#pragma once
// The errors of the shaped-form package. Each carries only its message.

#include "platform/core/Exception.h"

// A fault in a region macro: "<owner>, line<n>: <what>".
class ECannotTranslate : public Exception { using Exception::Exception; };
// A macro that reaches its own translation again through its "T" lines.
class EExtRgnCrossLink : public Exception { using Exception::Exception; };
// A translation that needed more work than the shape of any window does: "<owner>, line <n>: ...".
class EMacroWorkLimit : public Exception { using Exception::Exception; };
