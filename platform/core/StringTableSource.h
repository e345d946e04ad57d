#pragma once
// The source form of a string table, compiled into a module's resources at build time. One text
// per line, UTF-8:
//
//   // a comment line
//   30100 = 'OK'
//   30102 = 'It''s'#13#10'two lines'   // '' is a quote, #nnn a character code
//   30103 = 'a long text ' +
//           'goes on here'
//
// Ids run from 0 to 65535 and appear once. A text is quoted runs and #nnn codes side by side,
// joined by + where that helps; a + at the end of a line continues the text on the next.

#include <map>
#include <string>
#include <string_view>

// EReadError "Line N: ..." for the first fault.
std::map<int, std::string> ParseStringTable(std::string_view source);
