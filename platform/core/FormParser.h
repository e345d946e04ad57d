#pragma once
// Form files as text: parsing into the form tree of platform/core/FormValue.h and printing it
// back. Printing gives the canonical layout (two spaces per level, long strings split), which
// parses to the same tree.

#include <string>
#include <string_view>

#include "platform/core/FormValue.h"

// EReadError "Line N: ..." naming what was expected, for any text that is not a form file.
TFormObject ParseFormFile(std::string_view text);

std::string PrintFormFile(const TFormObject& object);

// A line number put in front of a form file error's message.
std::string FormErrorAt(int line, const std::string& message);
