/*
 * Tests characters against explicit ASCII ranges, so the locale has no influence, and leaves
 * ordering to CompareText.
 */
#include "platform/core/Identifiers.h"

#include <algorithm>

#include "platform/core/TextCase.h"

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsValidIdent(std::string_view s) {
  // The empty test comes first because s[0] needs a character.
  if (s.empty() || !IsLetter(s[0])) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return IsLetter(c) || IsDigit(c); });
}

bool TIdentLess::operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
