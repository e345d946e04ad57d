#pragma once
// UTF-8 as strings hold it: checking, encoding and stepping through code points.

#include <cstddef>
#include <string>
#include <string_view>

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s);
// Appends code point's encoding; false (and nothing appended) for a surrogate or a value above
// U+10FFFF.
bool AppendUtf8(std::string& s, char32_t code);
// The code point at pos of valid UTF-8, advancing pos past it.
char32_t NextCodePoint(std::string_view s, std::size_t& pos);
