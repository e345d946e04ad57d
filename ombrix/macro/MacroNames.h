#pragma once
// The external regions a macro names: the names of its "T" lines, read as the interpreter reads
// them (everything behind the comma that ends the y expression), compared without regard to case.

#include <string>
#include <string_view>

// Whether a "T" line of the macro places the external region of that name.
bool MacroPlaces(std::string_view macro, std::string_view name);

// The macro with every "T" line that places oldName placing newName instead; the rest of the
// text (commands, anchors, expressions, other names, even ones that contain the old name) stays
// as it is.
std::string RenamePlaced(std::string_view macro, std::string_view oldName, std::string_view newName);
