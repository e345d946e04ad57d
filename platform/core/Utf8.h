#pragma once
// UTF-8 in both directions, one code point at a time. Strings are UTF-8 everywhere in the platform;
// code that needs code points (case mapping, character codes in quoted text, glyphs to draw) goes
// through here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point that starts at text[pos] and advances pos past it. Returns nothing (and
// leaves pos alone) when the bytes there are not well-formed UTF-8: a stray continuation byte, a
// truncated sequence, an overlong form, a surrogate or a value above U+10FFFF.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// The code point at text[pos] (pos below text.size()), advancing pos past it. Malformed bytes
// give U+FFFD one byte at a time, so a broken string still draws and never reads past its end.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// The byte offset just past the code point that starts at pos.
inline std::size_t NextCodePointOffset(std::string_view text, std::size_t pos) {
  NextCodePoint(text, pos);
  return pos;
}

// Appends the UTF-8 form of a code point; false (and nothing appended) for surrogates and values
// above U+10FFFF.
bool AppendUtf8(std::string& out, char32_t codePoint);

bool IsValidUtf8(std::string_view text);

// The number of characters (code points) of the text, malformed bytes counting one each.
std::size_t CharacterCount(std::string_view text);
