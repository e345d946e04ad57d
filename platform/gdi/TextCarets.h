#pragma once
// Where a caret stands in one line of text as a font draws it in display order (BidiText.h):
// caret positions count code points (0 before the first, the count after the last); x is in
// pixels from the text's left edge. A caret stands at the leading edge of the character after it
// (its left side in a left-to-right run, its right side in a right-to-left one), at the end after
// the last character. Moving left and right goes by the screen, so the caret walks backwards
// through the characters of a right-to-left run inside left-to-right text.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gdi/Font.h"

class TextCarets {
public:
  TextCarets(const Font& font, std::string_view utf8, bool rightToLeftReading);

  int Width() const { return width_; }
  std::size_t Count() const { return left_.size(); }
  int CaretX(std::size_t pos) const;
  // The next position towards the right (or left) of the screen; pos itself at that end.
  std::size_t Right(std::size_t pos) const;
  std::size_t Left(std::size_t pos) const;
  // The position whose caret is nearest to x.
  std::size_t PosAt(int x) const;
  // The cell of the character at a position (empty for one that is not drawn, and past the end).
  std::pair<int, int> Cell(std::size_t pos) const {
    return pos < Count() ? std::pair{left_[pos], right_[pos]} : std::pair{0, 0};
  }
  // The pixels the characters from..to (positions, either order) cover: left-to-right spans
  // [first, second), touching ones joined.
  std::vector<std::pair<int, int>> Spans(std::size_t from, std::size_t to) const;

private:
  std::size_t Rank(std::size_t pos) const;

  int width_ = 0;
  std::vector<int> left_, right_;       // each character's cell
  std::vector<std::uint8_t> rtl_;       // each character's run reads right to left
  std::vector<std::size_t> order_;      // the positions by caret x, left to right
  std::vector<std::size_t> visual_;     // the characters by cell, left to right
};
