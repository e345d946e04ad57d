/*
 * Feeds small sources to ParseStringTable and checks the map from id to text, or the message of
 * the EReadError it raises. An entry is an id, an equals sign and a text made of quoted runs and #
 * codes. The first test holds sources that must parse, the second holds faulty ones whose message
 * must name the right line.
 */
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/core/StringTableSource.h"

TEST(StringTableSource, ReadsQuotedRunsCodesAndContinuations) {
  using Table = std::map<int, std::string>;
  struct Case { const char* source; Table expected; };
  // Runs and codes that touch or follow each other join into one text, and a plus sign lets it go
  // on after line ends and comments. A doubled quote inside a run is one quote, so '''' is a
  // single quote. Codes are Unicode code points: #1055 is "П" and #1080 is "и".
  const Case cases[] = {
      {"", {}},
      {"// only a comment\n\n   \n", {}},
      {"1 = 'a'\n2='b'", {{1, "a"}, {2, "b"}}},
      {"1 = 'a'\r\n2 = 'b'\r\n", {{1, "a"}, {2, "b"}}},
      {"\t7\t=\t'tab'\t// note\n", {{7, "tab"}}},
      {"0 = ''\n65535 = 'last'", {{0, ""}, {65535, "last"}}},
      {"3 = 'It''s'#13#10'x'", {{3, "It's\r\nx"}}},
      {"4 = #1055'р'#1080 'в' + 'ет'", {{4, "Привет"}}},
      {"5 = 'one ' +\n\n// between\n    'two'\n6 = 'z'", {{5, "one two"}, {6, "z"}}},
      {"8 = 'a'#0'b'", {{8, std::string("a\0b", 3)}}},
      {"9 = ''''", {{9, "'"}}},
      {"10 = 'a // not a comment'", {{10, "a // not a comment"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseStringTable(c.source), c.expected) << c.source;
}

TEST(StringTableSource, FaultsNameTheirLine) {
  struct Case { const char* source; const char* message; };
  const Case cases[] = {
      {"x = 'a'", "Line 1: expected a string id"},
      {"\n\n1 'a'", "Line 3: expected '=' after the string id"},
      {"1 = a", "Line 1: expected a quoted string or a #code"},
      {"1 =", "Line 1: expected a quoted string or a #code"},
      {"1 = 'abc", "Line 1: unterminated string"},
      {"1 = 'ok'\n2 = 'a\nb'", "Line 2: unterminated string"},
      {"65536 = 'a'", "Line 1: string id out of range (0 to 65535)"},
      {"99999999999999999999 = 'a'", "Line 1: string id out of range (0 to 65535)"},
      {"1 = 'a'\n2 = 'b'\n1 = 'c'", "Line 3: string id 1 appears twice (first on line 1)"},
      {"1 = #55296", "Line 1: #55296 is not a character code"},
      {"1 = #99999999999", "Line 1: #99999999999 is not a character code"},
      {"1 = #x", "Line 1: expected digits after '#'"},
      {"1 = 'a' x", "Line 1: unexpected text after the string"},
      {"1 = 'a' 2 = 'b'", "Line 1: unexpected text after the string"},
      {"1 = 'a' +", "Line 1: expected the text to go on after '+'"},
      {"1 = 'a' +\n2 = 'b'", "Line 2: expected a quoted string or a #code"},
      {"1 = 'a' +\n'\xFF'", "Line 1: the text is not valid UTF-8"},
      {"-1 = 'a'", "Line 1: expected a string id"},
  };
  for (const Case& c : cases) {
    try {
      ParseStringTable(c.source);
      // Reached only if the faulty source was accepted.
      ADD_FAILURE() << c.source << " was read";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), c.message) << c.source;
    }
  }
}
