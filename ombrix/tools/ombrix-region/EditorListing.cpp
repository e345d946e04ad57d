#include "ombrix/tools/ombrix-region/EditorListing.h"

#include "ombrix/editor/RgnLines.h"

const char* const kEditorUsage =
    "   or: ombrix-region --editor FILE\n"
    "Lists the macro in FILE as the region editor loads it: each entry's string, a tab and its\n"
    "text, the editor's messages on standard error, then a line -- and the macro it gives back.\n";

void PrintEditorListing(const std::string& macro, std::ostream& out, std::ostream& err) {
  const TLoadedMacro loaded = LoadMacroLines(macro);
  for (const std::string& message : loaded.Messages) err << message << '\n';
  for (const std::string& item : loaded.Items) out << item << '\t' << Mnemonic(CommandOf(item)) << '\n';
  out << "--\n" << MacroOfItems(loaded.Items) << '\n';
}
