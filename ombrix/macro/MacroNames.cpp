#include "ombrix/macro/MacroNames.h"

#include "platform/core/TextCase.h"

namespace {

// Where the name of a "T" line begins, or npos for any other line (or a "T" line too short to
// name anything).
std::size_t NameStart(std::string_view line) {
  if (line.size() < 4 || UpCase(line[0]) != 'T') return std::string_view::npos;
  const std::size_t xEnd = line.find(',', 3);
  if (xEnd == std::string_view::npos) return std::string_view::npos;
  const std::size_t yEnd = line.find(',', xEnd + 1);
  return yEnd == std::string_view::npos ? std::string_view::npos : yEnd + 1;
}

// Calls visit(line) for every line between the CR LF separators.
template <class Visit>
void ForEachLine(std::string_view macro, Visit&& visit) {
  for (std::size_t start = 0;;) {
    const std::size_t end = macro.find("\r\n", start);
    visit(macro.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return;
    start = end + 2;
  }
}

bool Places(std::string_view line, std::string_view name) {
  const std::size_t start = NameStart(line);
  return start != std::string_view::npos && SameText(line.substr(start), name);
}

}  // namespace

bool MacroPlaces(std::string_view macro, std::string_view name) {
  bool found = false;
  ForEachLine(macro, [&](std::string_view line) { found = found || Places(line, name); });
  return found;
}

std::string RenamePlaced(std::string_view macro, std::string_view oldName, std::string_view newName) {
  std::string renamed;
  renamed.reserve(macro.size());
  bool first = true;
  ForEachLine(macro, [&](std::string_view line) {
    if (!first) renamed += "\r\n";
    first = false;
    if (Places(line, oldName)) {
      renamed.append(line.substr(0, NameStart(line)));
      renamed.append(newName);
    } else {
      renamed.append(line);
    }
  });
  return renamed;
}
