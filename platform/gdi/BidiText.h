#pragma once
// The order a line of text is shown in: the Unicode bidirectional algorithm, so Hebrew and
// Arabic read right to left among left-to-right text, brackets mirror inside right-to-left runs
// and Arabic letters take their joined forms. Text is always reordered; right-to-left reading
// only changes the paragraph's own direction (where neutral characters such as spaces and
// punctuation at either end go).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct VisualText {
  std::u32string chars;              // left to right on screen
  std::vector<std::size_t> logical;  // for each of chars: the index of the code point it shows
  std::vector<std::uint8_t> levels;  // for each of chars: its embedding level (odd: right to left)
  std::size_t count = 0;             // the code points of the text
};

VisualText ReorderText(std::string_view utf8, bool rightToLeftReading);
// False when the text shows in its own order: read left to right, without a character of a
// right-to-left script or a direction mark.
bool NeedsReordering(std::string_view utf8, bool rightToLeftReading);

// Characters that steer the algorithm or joining and have no picture of their own.
bool IsBidiFormatChar(char32_t ch);
