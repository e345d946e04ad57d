#pragma once
// Form files as text: parsing into the form tree of platform/core/FormValue.h and printing it
// back. Printing gives the canonical layout (two spaces per level, long strings split), which
// parses to the same tree.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/FormValue.h"

// The memory the parsed tree may take: kFormTreeAllowance, then kFormTreeBytesPerCharacter for
// each byte of text, counting what its lists hold room for. Designs take about 4 bytes a
// character and a memo of one-letter lines about 10; a list of one-digit numbers, 16 bytes a
// value for 2 characters, is refused while it grows. Reading thus stays within a small multiple
// of the file's size.
constexpr std::size_t kFormTreeAllowance = std::size_t{1} << 20;
constexpr std::size_t kFormTreeBytesPerCharacter = 6;

// EReadError "Line N: ..." naming what was expected, for any text that is not a form file, and
// "Line N: the form file holds more values than its size allows" past the memory above.
TFormObject ParseFormFile(std::string_view text);

std::string PrintFormFile(const TFormObject& object);

// A line number put in front of a form file error's message.
std::string FormErrorAt(int line, const std::string& message);
