#pragma once
// The region editor's reading of macros. It is stricter than the interpreter in places: a
// parameter must be one expression and nothing else, operator and block lines are one character
// long, empty lines are dropped, and blocks nest sixteen deep. Each line is shown in the editor's
// list as "indent|command"; the list ends with the terminator "0|", which is never part of the
// macro.

#include <string>
#include <string_view>
#include <vector>

// True when s is exactly one valid expression, with nothing behind it.
bool Check(std::string_view s);
// " (" + s + ")" upper-cased when s is count expressions separated by commas, otherwise empty.
std::string ParamToStr(std::string_view s, int count);
// The points of a polygon, " (X1,Y1), (X2,Y2), ...", when s is three or more pairs of
// expressions, otherwise empty.
std::string PolyToStr(std::string_view s);
// The display text of one command line; empty for a line the editor does not accept.
std::string Mnemonic(std::string_view command);

// The list's strings: "indent|command".
int Indent(std::string_view item);
std::string_view CommandOf(std::string_view item);
std::string MakeItem(int indent, std::string_view command);
inline constexpr const char* kTerminator = "0|";
// The indent at which a block may no longer be opened: sixteen blocks are open.
inline constexpr int kMaxBlockIndent = 32;

// A macro read into list strings, with the messages the editor shows on the way, in order.
struct TLoadedMacro {
  std::vector<std::string> Items;  // the terminator last
  std::vector<std::string> Messages;
};
TLoadedMacro LoadMacroLines(std::string_view text);

// The macro of the list strings (the terminator, the last one, left out), lines joined by
// carriage return and line feed, without a final break.
std::string MacroOfItems(const std::vector<std::string>& items);
// The macro as a quoted string constant for source code: 'R0,0,W,H'#13#10'D'.
std::string MacroAsStringConstant(const std::vector<std::string>& items);
