// Loads arbitrary bytes as the region editor loads a macro. The list must end with the
// terminator, every other entry must be a line the editor accepts with block lines balanced, the
// indents must stay within sixteen blocks, and the macro given back must load to the same list.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ombrix/editor/RgnLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const TLoadedMacro loaded = LoadMacroLines(text);
  if (loaded.Items.empty() || loaded.Items.back() != kTerminator) std::abort();
  int open = 0;
  for (std::size_t i = 0; i + 1 < loaded.Items.size(); ++i) {
    const std::string& item = loaded.Items[i];
    const std::string_view command = CommandOf(item);
    if (Mnemonic(command).empty()) std::abort();
    const int indent = Indent(item);
    if (indent < 0 || indent > kMaxBlockIndent) std::abort();
    if (command == "{") ++open;
    if (command == "}" && --open < 0) std::abort();
  }
  if (open != 0) std::abort();
  if (LoadMacroLines(MacroOfItems(loaded.Items)).Items != loaded.Items) std::abort();
  return 0;
}
