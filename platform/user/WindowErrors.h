#pragma once
// Errors of the window layer.

#include "platform/core/Exception.h"

class EWindowError : public Exception { using Exception::Exception; };
