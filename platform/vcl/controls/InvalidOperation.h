#pragma once

#include "platform/core/Exception.h"

// An operation the object cannot do in its present state (a canvas without a device context).
class EInvalidOperation : public Exception { using Exception::Exception; };
