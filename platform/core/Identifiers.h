#pragma once
// Identifiers as the component model uses them: component names, class names, property names
// and enumerator names are ASCII identifiers compared without regard to case (SameText).

#include <string_view>

// A letter or underscore followed by letters, digits and underscores.
bool IsValidIdent(std::string_view s);

// Ordering that ignores ASCII case, for maps keyed by identifiers.
struct TIdentLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
