#pragma once

#include "platform/core/Exception.h"

// A picture that cannot be read, written or made: malformed files, impossible sizes.
class EInvalidGraphic : public Exception { using Exception::Exception; };
