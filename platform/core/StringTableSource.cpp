/*
 * Parses the source of a string table in one forward pass into a map from id to text. Read takes
 * one entry per round, and its helpers share a cursor and a line counter, each leaving the cursor
 * just behind what it consumed. The first fault throws with its line number, so a table comes back
 * only when the whole source was read.
 */
#include "platform/core/StringTableSource.h"

#include "platform/core/Exception.h"
#include "platform/core/Utf8.h"

namespace {

constexpr int kLargestId = 65535;

class StringTableReader {
public:
  explicit StringTableReader(std::string_view source) : source_(source) {}

  std::map<int, std::string> Read() {
    std::map<int, std::string> table;
    // Serves only to name the line of the first entry when an id is repeated.
    std::map<int, int> lineOfId;
    while (true) {
      SkipBlanksAndComments();
      if (pos_ >= source_.size()) return table;
      // A text continued after + moves line_ on, so faults of the entry as a whole report the line
      // it began on.
      const int entryLine = line_;
      const int id = ReadId();
      SkipSpaces();
      if (Peek() != '=') Fail("expected '=' after the string id");
      ++pos_;
      std::string text = ReadText();
      // Quoted bytes are copied as they stand, so the joined text is checked here.
      if (!IsValidUtf8(text)) Fail("the text is not valid UTF-8", entryLine);
      if (const auto [first, added] = lineOfId.emplace(id, entryLine); !added)
        Fail("string id " + std::to_string(id) + " appears twice (first on line " +
                 std::to_string(first->second) + ")",
             entryLine);
      table.emplace(id, std::move(text));
      SkipSpaces();
      if (!AtLineEnd()) Fail("unexpected text after the string");
    }
  }

private:
  // The #0 returned at the end is no digit, blank or quote, so loops over those stop there by
  // themselves.
  char Peek() const { return pos_ < source_.size() ? source_[pos_] : '\0'; }
  bool AtEnd() const { return pos_ >= source_.size(); }
  bool AtComment() const { return source_.substr(pos_).starts_with("//"); }
  bool AtLineEnd() const { return AtEnd() || Peek() == '\n' || Peek() == '\r' || AtComment(); }

  [[noreturn]] void Fail(const std::string& what, int line = 0) const {
    throw EReadError("Line " + std::to_string(line ? line : line_) + ": " + what);
  }

  void SkipSpaces() {
    while (Peek() == ' ' || Peek() == '\t') ++pos_;
  }

  void SkipLineEnd() {
    if (AtComment())
      while (!AtEnd() && Peek() != '\n') ++pos_;
    // The CR is passed without counting, so a CR LF pair advances line_ once.
    if (Peek() == '\r') ++pos_;
    if (Peek() == '\n') {
      ++pos_;
      ++line_;
    }
  }

  void SkipBlanksAndComments() {
    while (true) {
      SkipSpaces();
      if (AtEnd() || !AtLineEnd()) return;
      SkipLineEnd();
    }
  }

  int ReadId() {
    if (Peek() < '0' || Peek() > '9') Fail("expected a string id");
    long id = 0;
    while (Peek() >= '0' && Peek() <= '9') {
      // Past the limit digits are still consumed but no longer added, so a long run cannot
      // overflow: 99999999 stays at 99999 and is then refused.
      if (id <= kLargestId) id = id * 10 + (Peek() - '0');
      ++pos_;
    }
    if (id > kLargestId) Fail("string id out of range (0 to 65535)");
    return static_cast<int>(id);
  }

  // Quoted runs and character codes up to the end of the entry.
  std::string ReadText() {
    std::string text;
    SkipSpaces();
    while (true) {
      if (Peek() == '\'')
        ReadQuoted(text);
      else if (Peek() == '#')
        ReadCharacterCode(text);
      else
        Fail("expected a quoted string or a #code");
      SkipSpaces();
      if (Peek() == '+') {
        ++pos_;
        SkipSpaces();
        // Blank lines and comment lines between the two parts are skipped as well.
        if (AtLineEnd()) SkipBlanksAndComments();   // the text goes on on the next line
        if (AtEnd()) Fail("expected the text to go on after '+'");
      } else if (Peek() != '\'' && Peek() != '#') {
        return text;
      }
    }
  }

  void ReadQuoted(std::string& text) {
    ++pos_;
    while (true) {
      if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail("unterminated string");
      if (Peek() == '\'') {
        ++pos_;
        // A second quote straight after the first stands for one quote character and is appended
        // below; otherwise the first one closed the run.
        if (Peek() != '\'') return;
      }
      text += source_[pos_++];
    }
  }

  void ReadCharacterCode(std::string& text) {
    ++pos_;
    if (Peek() < '0' || Peek() > '9') Fail("expected digits after '#'");
    const std::size_t digits = pos_;
    char32_t code = 0;
    while (Peek() >= '0' && Peek() <= '9') {
      // The same guard against overflow as in ReadId; the fault below quotes the digits as
      // written, not the number.
      if (code <= 0x10FFFF) code = code * 10 + static_cast<char32_t>(Peek() - '0');
      ++pos_;
    }
    if (!AppendUtf8(text, code))
      Fail("#" + std::string(source_.substr(digits, pos_ - digits)) + " is not a character code");
  }

  std::string_view source_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::map<int, std::string> ParseStringTable(std::string_view source) {
  return StringTableReader(source).Read();
}
