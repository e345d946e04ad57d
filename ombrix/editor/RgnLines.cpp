#include "ombrix/editor/RgnLines.h"

#include <climits>
#include <cstdint>
#include <string_view>

#include "platform/core/NumberText.h"
#include "platform/core/TextCase.h"

namespace {

// Recursive descent over the parameter with one blank appended as its end mark. A factor that
// fails is stepped over all the same, so that the position says how far the reading went.
class TParameterCheck {
public:
  explicit TParameterCheck(std::string_view s) : text_(std::string(s) + ' '), end_(s.size()) {}

  bool Valid() {
    const bool valid = Expression();
    return valid && pos_ == end_;
  }

private:
  // The interpreter's bound on nested parentheses and minus signs, which keeps the stack safe.
  static constexpr int kMaxNesting = 1000;

  char At() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  bool Expression() {
    bool valid = Term();
    while (At() == '+' || At() == '-') {
      ++pos_;
      valid = Term() && valid;
    }
    return valid;
  }

  bool Term() {
    bool valid = Factor();
    while (At() == '*' || At() == '/') {
      ++pos_;
      valid = Factor() && valid;
    }
    return valid;
  }

  bool Factor() {
    const char c = UpCase(At());
    if ((c == '(' || c == '-') && depth_ == kMaxNesting) return false;
    ++pos_;
    switch (c) {
      case '(': {
        ++depth_;
        const bool valid = Expression() && At() == ')';
        --depth_;
        ++pos_;
        return valid;
      }
      case '-': {
        ++depth_;
        const bool valid = Factor();
        --depth_;
        return valid;
      }
      case 'B': case 'C': case 'H': case 'R': case 'W': case 'X': case 'Y':
        return true;
      default:
        if (c >= '0' && c <= '9') return Number(c - '0');
        return false;
    }
  }

  // The digit run the interpreter reads; like the interpreter, a number beyond 32 bits is
  // refused.
  bool Number(std::int64_t value) {
    for (; At() >= '0' && At() <= '9'; ++pos_) {
      value = value * 10 + (At() - '0');
      if (value > INT_MAX) return false;
    }
    return true;
  }

  std::string text_;
  std::size_t end_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

std::vector<std::string_view> SplitAtCommas(std::string_view s) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t comma = s.find(',', start);
    pieces.push_back(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

bool AllPiecesValid(const std::vector<std::string_view>& pieces) {
  for (std::string_view piece : pieces)
    if (!Check(piece)) return false;
  return true;
}

const char* OperatorText(char c) {
  switch (c) {
    case 'A': return "Operation AND";
    case 'D': return "Operation Diff";
    case 'O': return "Operation OR";
    case 'X': return "Operation XOR";
    case '{': return "begin";
    case '}': return "end";
    default: return "";
  }
}

const char* HorizontalText(char c) {
  switch (c) {
    case 'C': return "Center,";
    case 'L': return "Left,";
    case 'R': return "Right,";
    default: return "";
  }
}

const char* VerticalText(char c) {
  switch (c) {
    case 'B': return "Bottom), (";
    case 'C': return "Center), (";
    case 'T': return "Top), (";
    default: return "";
  }
}

// "T", two anchor characters, x up to a comma, y up to a comma, then the name.
std::string ExternalRegionText(std::string_view line) {
  if (line.size() < 3) return {};
  const std::string_view rest = line.substr(3);
  const std::size_t xEnd = rest.find(',');
  if (xEnd == std::string_view::npos) return {};
  const std::size_t yEnd = rest.find(',', xEnd + 1);
  if (yEnd == std::string_view::npos) return {};
  const std::string_view x = rest.substr(0, xEnd), y = rest.substr(xEnd + 1, yEnd - xEnd - 1);
  if (!Check(x) || !Check(y)) return {};
  return std::string("External Region (") + HorizontalText(UpCase(line[1])) + VerticalText(UpCase(line[2])) +
         UpperCase(x) + "," + UpperCase(y) + "), " + std::string(rest.substr(yEnd + 1));
}

// The lines of a macro: only carriage return and line feed together end a line.
std::vector<std::string_view> MacroLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 2;
  }
}

}  // namespace

bool Check(std::string_view s) { return TParameterCheck(s).Valid(); }

std::string ParamToStr(std::string_view s, int count) {
  const std::vector<std::string_view> pieces = SplitAtCommas(s);
  if (static_cast<int>(pieces.size()) != count || !AllPiecesValid(pieces)) return {};
  return " (" + UpperCase(s) + ")";
}

std::string PolyToStr(std::string_view s) {
  const std::vector<std::string_view> pieces = SplitAtCommas(s);
  const std::size_t commas = pieces.size() - 1;
  if (commas < 5 || commas % 2 == 0 || !AllPiecesValid(pieces)) return {};
  std::string text = " ";
  for (std::size_t i = 0; i < pieces.size(); i += 2) {
    if (i > 0) text += ", ";
    text += "(" + UpperCase(pieces[i]) + "," + UpperCase(pieces[i + 1]) + ")";
  }
  return text;
}

std::string Mnemonic(std::string_view command) {
  if (command.empty()) return {};
  const char first = UpCase(command[0]);
  if (command.size() == 1) return OperatorText(first);
  const std::string_view rest = command.substr(1);
  auto shape = [](const char* name, const std::string& params) { return params.empty() ? std::string() : name + params; };
  switch (first) {
    case 'R': return shape("Rectangle", ParamToStr(rest, 4));
    case 'E': return shape("Ellipse", ParamToStr(rest, 4));
    case 'U': return shape("RoundRect", ParamToStr(rest, 6));
    case 'L': return shape("Alternate Polygon", PolyToStr(rest));
    case 'W': return shape("Winding Polygon", PolyToStr(rest));
    case 'T': return ExternalRegionText(command);
    default: return {};
  }
}

int Indent(std::string_view item) { return StrToIntDef(item.substr(0, item.find('|')), 0); }

std::string_view CommandOf(std::string_view item) {
  const std::size_t bar = item.find('|');
  return bar == std::string_view::npos ? std::string_view() : item.substr(bar + 1);
}

std::string MakeItem(int indent, std::string_view command) { return IntToStr(indent) + "|" + std::string(command); }

TLoadedMacro LoadMacroLines(std::string_view text) {
  TLoadedMacro loaded;
  int n = 0;
  int number = 0;
  for (std::string_view line : MacroLines(text)) {
    if (line.empty()) continue;
    const int i = number++;
    if (Mnemonic(line).empty()) {
      loaded.Messages.push_back("Unknown command in line " + IntToStr(i));
    } else if (line[0] == 'T') {
      // The name behind the last comma keeps its case.
      const std::size_t comma = line.rfind(',');
      loaded.Items.push_back(MakeItem(n, UpperCase(line.substr(0, comma + 1)) + std::string(line.substr(comma + 1))));
    } else if (line == "{") {
      if (n >= kMaxBlockIndent) {
        loaded.Messages.push_back("Only 15 embedded blocks are allowed");
        break;
      }
      loaded.Items.push_back(MakeItem(n + 1, "{"));
      n += 2;
    } else if (line == "}") {
      if (n == 0) {
        loaded.Messages.push_back("'}' without '{' in line " + IntToStr(i));
        continue;
      }
      loaded.Items.push_back(MakeItem(n - 1, "}"));
      n -= 2;
    } else {
      loaded.Items.push_back(MakeItem(n, UpperCase(line)));
    }
  }
  for (; n > 0; n -= 2) loaded.Items.push_back(MakeItem(n - 1, "}"));
  loaded.Items.push_back(kTerminator);
  return loaded;
}

std::string MacroOfItems(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += CommandOf(items[i]);
  }
  return text;
}

std::string MacroAsStringConstant(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    if (i > 0) text += "#13#10";
    // A quote inside (a name such as O'Hara) is doubled, so that the constant stays one string.
    text += '\'';
    for (char c : CommandOf(items[i])) text += c == '\'' ? std::string("''") : std::string(1, c);
    text += '\'';
  }
  return text;
}
