#include "platform/backend/X11Resources.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

std::string_view Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

int XftDpiOf(std::string_view resources) {
  int dpi = 0;
  // One "name: value" per line; a later entry of the same name wins, as in the database.
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    resources = end == std::string_view::npos ? std::string_view() : resources.substr(end + 1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || Trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
    const std::string value(Trimmed(line.substr(colon + 1)));
    char* rest = nullptr;
    const double number = std::strtod(value.c_str(), &rest);
    const bool whole = !value.empty() && *rest == '\0';
    dpi = whole && number >= 1 && number < 10000 ? static_cast<int>(std::lround(number)) : 0;
  }
  return dpi;
}
