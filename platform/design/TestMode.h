#pragma once
// The test mode of the designer: the designed form as it runs, read afresh from its form file
// with design mode off, so that what the file makes at run time shows (the real shape of a
// shaped form, its real glass, its controls taking input). The events stay unbound: their
// handlers are code the designer does not have.

#include <string_view>

#include "platform/design/DesignedForm.h"

// The form read and shown; it belongs to owner. EReadError "Line N: ..." when the file cannot
// be read.
TDesignedForm* OpenFormForTest(std::string_view formFile, TComponent* owner);
