#pragma once
// Decoding the UTF-8 of text to draw. Malformed bytes decode as U+FFFD one byte at a time, so a
// broken string still draws and never reads past its end.

#include <cstddef>
#include <string_view>

constexpr char32_t kReplacementChar = 0xFFFD;

// The code point starting at text[pos]; pos moves past it. pos must be below text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// The byte offset just past the code point that starts at pos.
inline std::size_t NextCodePointOffset(std::string_view text, std::size_t pos) {
  NextCodePoint(text, pos);
  return pos;
}
