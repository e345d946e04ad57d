#pragma once
// UTF-8 in both directions, one code point at a time. Strings are UTF-8 everywhere in the platform;
// code that needs code points (case mapping, character codes in quoted text) goes through here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Decodes the code point that starts at text[pos] and advances pos past it. Returns nothing (and
// leaves pos alone) when the bytes there are not well-formed UTF-8: a stray continuation byte, a
// truncated sequence, an overlong form, a surrogate or a value above U+10FFFF.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point; false (and nothing appended) for surrogates and values
// above U+10FFFF.
bool AppendUtf8(std::string& out, char32_t codePoint);

bool IsValidUtf8(std::string_view text);
