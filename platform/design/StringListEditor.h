#pragma once
// The string list editor: the lines of a string list in a list box, a line typed in the box
// under it added with Add, the selected line removed with Delete, its line count shown.

#include "platform/core/Strings.h"

// Shows the editor on the lines; true when it was confirmed, and the lines hold the result.
bool ExecuteStringListEditor(TStrings& lines);
