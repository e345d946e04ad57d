#pragma once
// ombrix-region --editor FILE: the macro read as the region editor reads it, to see what the
// editor makes of a macro without opening it.

#include <ostream>
#include <string>

// One line per list entry (its string, a tab, its display text; the terminator too), then a
// line "--" and the macro the list gives back. The messages the editor would show go to err,
// one per line.
void PrintEditorListing(const std::string& macro, std::ostream& out, std::ostream& err);

extern const char* const kEditorUsage;
