#pragma once
// Case mapping, case-insensitive comparison and trimming of UTF-8 strings. The plain forms touch
// ASCII letters only (identifiers, names, keywords); the Ansi forms map letters of the European
// alphabets (Latin, Greek, Cyrillic, Armenian) and leave everything else, malformed bytes
// included, as it is.

#include <string>
#include <string_view>

char UpCase(char c);   // an ASCII letter to its capital; anything else unchanged
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
// Negative, zero or positive as a sorts before, with or after b, ignoring ASCII case.
int CompareText(std::string_view a, std::string_view b);

std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);
// The order of AnsiUpperCase(a) and AnsiUpperCase(b) byte by byte, negative, zero or positive,
// found without making either.
int AnsiCompareText(std::string_view a, std::string_view b);

// Remove blanks and control characters (every byte up to the space) from the ends.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
