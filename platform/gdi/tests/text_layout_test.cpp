#include <gtest/gtest.h>

#include "platform/gdi/TextLayout.h"
#include "platform/core/Utf8.h"

namespace {
// Every printable character is 10 pixels wide, lines are 16 high.
int TenEach(std::string_view s) {
  int w = 0;
  for (std::size_t pos = 0; pos < s.size();)
    if (NextCodePoint(s, pos) >= 0x20) w += 10;
  return w;
}
const TextMeasure kMeasure{TenEach, 16, 10, {}};

// The parts of a laid-out line under test, in a form that compares with the defaulted ==.
struct Line {
  std::vector<std::pair<std::string, int>> runs;  // text and x
  int top;
  std::vector<std::pair<int, int>> underlines;  // x and width
  friend bool operator==(const Line&, const Line&) = default;
};

std::vector<Line> Lines(const TextLayout& layout) {
  std::vector<Line> lines;
  for (const LaidOutLine& l : layout.lines) {
    Line line{{}, l.top, {}};
    for (const LaidOutRun& r : l.runs) line.runs.push_back({r.text, r.x});
    for (const PrefixUnderline& u : l.underlines) line.underlines.push_back({u.x, u.width});
    lines.push_back(line);
  }
  return lines;
}

// Found by GoogleTest through the namespace of Line, so a failed comparison prints readable lines
// such as "top 16: [world@0]".
std::ostream& operator<<(std::ostream& os, const Line& l) {
  os << "top " << l.top << ":";
  for (const auto& [text, x] : l.runs) os << " [" << text << "@" << x << "]";
  for (const auto& [x, w] : l.underlines) os << " _" << x << "+" << w;
  return os;
}
}  // namespace

TEST(TextLayoutLines, WrappingAlignmentPrefixesAndTabs) {
  // Sixty pixels hold six characters, so the 20-letter word is cut after "Superc", "alifra" and
  // "gilist", and "ic ok" fits on the fourth line.
  const TRect box{0, 0, 60, 100};
  struct Case { const char* name; const char* text; unsigned format; TRect rect; std::vector<Line> lines; };
  // Positions follow from widths of 10 per character. "ab" centred in 50 starts at (50 - 20) / 2 =
  // 15, and "abc" right aligned to 60 starts at 30. Text of width 90 has passed the stop at 80, so
  // its tab leads to 160. One 16-high line in a height of 40 has its top at 12 when centred and at
  // 24 at the bottom. In "Save & Exit" eight characters precede the x, which puts the underline at
  // 80.
  const Case cases[] = {
      {"one line", "Hello", DT_LEFT, box, {{{{"Hello", 0}}, 0, {}}}},
      {"no wrap without word break", "Hello world", DT_LEFT, box, {{{{"Hello world", 0}}, 0, {}}}},
      {"wrap at the blank", "Hello world", DT_WORDBREAK, box,
       {{{{"Hello", 0}}, 0, {}}, {{{"world", 0}}, 16, {}}}},
      {"blanks at a break vanish, leading ones stay", "  ab   cdefg hij", DT_WORDBREAK, box,
       {{{{"  ab", 0}}, 0, {}}, {{{"cdefg", 0}}, 16, {}}, {{{"hij", 0}}, 32, {}}}},
      {"long word cut where it must", "Supercalifragilistic ok", DT_WORDBREAK, box,
       {{{{"Superc", 0}}, 0, {}}, {{{"alifra", 0}}, 16, {}}, {{{"gilist", 0}}, 32, {}}, {{{"ic ok", 0}}, 48, {}}}},
      {"long word of wide characters", "\uD55C\uAD6D\uC5B4\uD55C\uAD6D\uC5B4\uD55C", DT_WORDBREAK, {0, 0, 25, 100},
       {{{{"\uD55C\uAD6D", 0}}, 0, {}}, {{{"\uC5B4\uD55C", 0}}, 16, {}}, {{{"\uAD6D\uC5B4", 0}}, 32, {}}, {{{"\uD55C", 0}}, 48, {}}}},
      {"centred lines", "ab cdef", DT_WORDBREAK | DT_CENTER, {0, 0, 50, 100},
       {{{{"ab", 15}}, 0, {}}, {{{"cdef", 5}}, 16, {}}}},
      {"right aligned", "abc", DT_RIGHT, {10, 5, 60, 100}, {{{{"abc", 30}}, 5, {}}}},
      {"hard breaks CR LF, LF and CR", "a\r\nb\nc\rd", DT_LEFT, box,
       {{{{"a", 0}}, 0, {}}, {{{"b", 0}}, 16, {}}, {{{"c", 0}}, 32, {}}, {{{"d", 0}}, 48, {}}}},
      {"empty lines keep their place", "a\r\n\r\nb", DT_WORDBREAK, box,
       {{{{"a", 0}}, 0, {}}, {{{"", 0}}, 16, {}}, {{{"b", 0}}, 32, {}}}},
      {"single line ignores breaks", "a\r\nb", DT_SINGLELINE, box, {{{{"a\r\nb", 0}}, 0, {}}}},
      {"accelerator underlined", "E&xit", DT_LEFT, box, {{{{"Exit", 0}}, 0, {{10, 10}}}}},
      {"double ampersand is one", "Save && E&xit", DT_LEFT, {0, 0, 200, 20}, {{{{"Save & Exit", 0}}, 0, {{80, 10}}}}},
      {"no prefix shows ampersands", "E&xit", DT_NOPREFIX, box, {{{{"E&xit", 0}}, 0, {}}}},
      {"trailing ampersand shows nothing", "Go&", DT_LEFT, box, {{{{"Go", 0}}, 0, {}}}},
      {"accelerator on a wrapped line", "ab &cd", DT_WORDBREAK | DT_RIGHT, {0, 0, 30, 100},
       {{{{"ab", 10}}, 0, {}}, {{{"cd", 10}}, 16, {{10, 10}}}}},
      {"tabs expand to stops of eight average widths", "a\tbc\td", DT_EXPANDTABS, {0, 0, 300, 20},
       {{{{"a", 0}, {"bc", 80}, {"d", 160}}, 0, {}}}},
      {"tab past a wide run goes to the next stop", "abcdefghi\tj", DT_EXPANDTABS, {0, 0, 300, 20},
       {{{{"abcdefghi", 0}, {"j", 160}}, 0, {}}}},
      {"tabs count in the wrap width", "a\tb c", DT_EXPANDTABS | DT_WORDBREAK, {0, 0, 95, 40},
       {{{{"a", 0}, {"b", 80}}, 0, {}}, {{{"c", 0}}, 16, {}}}},
      {"vertical centre of a single line", "ab", DT_SINGLELINE | DT_VCENTER, {0, 0, 60, 40}, {{{{"ab", 0}}, 12, {}}}},
      {"bottom of a single line", "ab", DT_SINGLELINE | DT_BOTTOM, {0, 0, 60, 40}, {{{{"ab", 0}}, 24, {}}}},
      {"vertical centre needs a single line", "ab", DT_VCENTER, {0, 0, 60, 40}, {{{{"ab", 0}}, 0, {}}}},
      {"end ellipsis", "abcdefghij", DT_END_ELLIPSIS | DT_SINGLELINE, box, {{{{"abc...", 0}}, 0, {}}}},
      {"end ellipsis drops the accelerator it cuts", "abcdefg&h", DT_END_ELLIPSIS, box, {{{{"abc...", 0}}, 0, {}}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Lines(LayOutText(c.text, c.rect, c.format, kMeasure)), c.lines) << c.name;
}

TEST(TextLayoutLines, CalculatedRectangleAndHeight) {
  struct Case { const char* name; const char* text; unsigned format; TRect rect; TRect calculated; int height; };
  // At width 100 "one two three" would need 130, so the text breaks after "two"; "three four"
  // needs exactly 100 and still fits, giving two lines. At width 50 each word has its own line.
  // Empty text has no line and height 0, but DT_SINGLELINE counts one line of 16. For the centred
  // line the height runs from the rectangle's top to the line's bottom, 12 + 16 = 28.
  const Case cases[] = {
      {"one line", "abc", DT_LEFT, {5, 7, 100, 100}, {5, 7, 35, 23}, 16},
      {"widest of the lines", "abc\r\nabcdefg\nab", DT_LEFT, {0, 0, 10, 10}, {0, 0, 70, 48}, 48},
      {"wrapped lines", "one two three four", DT_WORDBREAK, {0, 0, 100, 0}, {0, 0, 100, 32}, 32},
      {"narrow wrap", "one two three four", DT_WORDBREAK, {0, 0, 50, 0}, {0, 0, 50, 64}, 64},
      {"single line is one line high", "a\nb", DT_SINGLELINE, {0, 0, 0, 0}, {0, 0, 20, 16}, 16},
      {"prefix characters take no room", "&File", DT_LEFT, {0, 0, 0, 0}, {0, 0, 40, 16}, 16},
      {"trailing line break adds no line", "abc\r\n", DT_LEFT, {0, 0, 0, 0}, {0, 0, 30, 16}, 16},
      {"empty text", "", DT_LEFT, {3, 3, 50, 50}, {3, 3, 3, 3}, 0},
      {"empty single line keeps its height", "", DT_SINGLELINE, {3, 3, 50, 50}, {3, 3, 3, 19}, 16},
      {"height reaches the centred line's bottom", "ab", DT_SINGLELINE | DT_VCENTER, {0, 0, 60, 40}, {0, 0, 20, 28}, 28},
  };
  for (const Case& c : cases) {
    // DT_CALCRECT is added to each format here, so the table lists only what differs.
    const TextLayout layout = LayOutText(c.text, c.rect, c.format | DT_CALCRECT, kMeasure);
    EXPECT_EQ(layout.calculated, c.calculated) << c.name;
    EXPECT_EQ(layout.height, c.height) << c.name;
  }
}

TEST(TextLayoutLines, ZeroWidthStillAdvancesAndMalformedTextIsSafe) {
  // Each character on a line of its own rather than an endless loop.
  EXPECT_EQ(LayOutText("abc", {0, 0, 0, 0}, DT_WORDBREAK, kMeasure).lines.size(), 3u);
  // Three UTF-8 sequences cut short: a three-byte one missing its last byte, a four-byte one
  // missing its last, and a lone lead byte at the very end, right after the prefix character.
  const std::string broken = "\xE2\x82 \xF0\x9F\x98 &\xC3";
  const TextLayout layout = LayOutText(broken, {0, 0, 15, 0}, DT_WORDBREAK | DT_END_ELLIPSIS, kMeasure);
  EXPECT_FALSE(layout.lines.empty());
  // The number of lines is left open; the height only has to agree with it at 16 per line.
  EXPECT_EQ(layout.height, 16 * static_cast<int>(layout.lines.size()));
}
