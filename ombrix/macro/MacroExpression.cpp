#include "ombrix/macro/MacroExpression.h"

#include <climits>
#include <cstdint>
#include <string>

#include "ombrix/macro/MacroFaults.h"
#include "platform/core/TextCase.h"

namespace {

// Recursive descent over the piece with one blank appended as its end mark.
class TExpressionReader {
public:
  TExpressionReader(std::string_view piece, const TAnchorValues& anchors)
      : text_(std::string(piece) + ' '), anchors_(anchors) {}

  int Expression() {
    int value = Term();
    while (At() == '+' || At() == '-') {
      const bool add = At() == '+';
      ++pos_;
      const int term = Term();
      value = Wrap32(add ? std::int64_t{value} + term : std::int64_t{value} - term);
    }
    return value;
  }

private:
  // Parentheses and minus signs nest by recursion; this deep is far beyond any real macro and
  // keeps the stack safe from a line of thousands of them.
  static constexpr int kMaxNesting = 1000;

  char At() const { return text_[pos_]; }

  int Term() {
    int value = Factor();
    while (At() == '*' || At() == '/') {
      const bool multiply = At() == '*';
      ++pos_;
      const int factor = Factor();
      if (multiply) {
        value = Wrap32(std::int64_t{value} * factor);
      } else {
        if (factor == 0 || (value == INT_MIN && factor == -1)) throw TMacroAbsorbed{};
        value /= factor;
      }
    }
    return value;
  }

  int Factor() {
    const char c = At();
    if ((c == '(' || c == '-') && depth_ == kMaxNesting)
      throw TMacroFault{": Nesting too deep in position " + std::to_string(pos_ + 1)};
    if (c == '(') {
      ++pos_;
      ++depth_;
      const int value = Expression();
      --depth_;
      if (At() != ')') throw TMacroFault{": ')' expected in position " + std::to_string(pos_ + 1)};
      ++pos_;
      return value;
    }
    if (c == '-') {
      ++pos_;
      ++depth_;
      const int value = Wrap32(-std::int64_t{Factor()});
      --depth_;
      return value;
    }
    if (c >= '0' && c <= '9') return Number();
    if (const int* anchor = Anchor(c)) {
      ++pos_;
      return *anchor;
    }
    SyntaxError();
  }

  // A number too large for 32 bits is refused rather than cut short at some digit.
  int Number() {
    const std::size_t start = pos_;
    std::int64_t value = 0;
    for (; At() >= '0' && At() <= '9'; ++pos_) {
      value = value * 10 + (At() - '0');
      if (value > INT_MAX) {
        pos_ = start;
        SyntaxError();
      }
    }
    return static_cast<int>(value);
  }

  const int* Anchor(char c) const {
    switch (UpCase(c)) {
      case 'X': return &anchors_.X;
      case 'R': return &anchors_.R;
      case 'C': return &anchors_.C;
      case 'B': return &anchors_.B;
      case 'Y': return &anchors_.Y;
      case 'W': return &anchors_.W;
      case 'H': return &anchors_.H;
      default: return nullptr;
    }
  }

  [[noreturn]] void SyntaxError() const {
    throw TMacroFault{": Syntax error in position " + std::to_string(pos_ + 1)};
  }

  std::string text_;
  const TAnchorValues& anchors_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

int EvaluateExpression(std::string_view piece, const TAnchorValues& anchors) {
  return TExpressionReader(piece, anchors).Expression();
}
