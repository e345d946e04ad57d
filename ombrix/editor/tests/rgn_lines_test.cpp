#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ombrix/editor/RgnLines.h"
#include "ombrix/macro/MacroExpression.h"

namespace {

using Lines = std::vector<std::string>;

struct CheckCase {
  const char* s;
  bool valid;
};

class ParameterCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(ParameterCheck, AcceptsExactlyOneExpression) {
  EXPECT_EQ(Check(GetParam().s), GetParam().valid) << '"' << GetParam().s << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Valid, ParameterCheck,
    testing::Values(CheckCase{"10", true}, CheckCase{"W-10", true}, CheckCase{"w-10", true},
                    CheckCase{"(W/2)-10", true}, CheckCase{"-5", true}, CheckCase{"--5", true},
                    CheckCase{"2*-3", true}, CheckCase{"X+R+C+B+Y+W+H", true}, CheckCase{"((1))", true},
                    CheckCase{"2147483647", true}, CheckCase{"0007", true}));

INSTANTIATE_TEST_SUITE_P(
    Invalid, ParameterCheck,
    testing::Values(CheckCase{"", false}, CheckCase{"10 20", false}, CheckCase{"5A", false},
                    CheckCase{"10)", false}, CheckCase{"(1", false}, CheckCase{"(", false},
                    CheckCase{"2*", false}, CheckCase{"+1", false}, CheckCase{"1+", false},
                    CheckCase{" 1", false}, CheckCase{"A", false}, CheckCase{"Z", false},
                    CheckCase{"1,2", false}, CheckCase{"(1+)", false}, CheckCase{"()", false},
                    // The end mark is a blank: a trailing blank is text behind the expression.
                    CheckCase{"10 ", false},
                    // Beyond 32 bits, as the interpreter refuses it too.
                    CheckCase{"2147483648", false}));

TEST(ParameterCheck, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  EXPECT_TRUE(Check(std::string(500, '(') + "1" + std::string(500, ')')));
  EXPECT_FALSE(Check(std::string(100000, '(') + "1" + std::string(100000, ')')));
  EXPECT_FALSE(Check(std::string(100000, '-') + "1"));
}

// The interpreter reads as far as an expression goes; the editor wants the parameter used up.
TEST(ParameterCheck, RefusesWhatTheInterpreterReadsPartly) {
  for (const char* piece : {"10 20", "5A", "10)"}) {
    EXPECT_NO_THROW(EvaluateExpression(piece, {})) << piece;
    EXPECT_FALSE(Check(piece)) << piece;
  }
}

struct MnemonicCase {
  const char* line;
  const char* text;  // empty: refused
};

class LineMnemonic : public testing::TestWithParam<MnemonicCase> {};

TEST_P(LineMnemonic, RendersOrRefuses) { EXPECT_EQ(Mnemonic(GetParam().line), GetParam().text) << GetParam().line; }

INSTANTIATE_TEST_SUITE_P(
    OneCharacter, LineMnemonic,
    testing::Values(MnemonicCase{"A", "Operation AND"}, MnemonicCase{"a", "Operation AND"},
                    MnemonicCase{"D", "Operation Diff"}, MnemonicCase{"O", "Operation OR"},
                    MnemonicCase{"x", "Operation XOR"}, MnemonicCase{"{", "begin"}, MnemonicCase{"}", "end"},
                    MnemonicCase{"R", ""}, MnemonicCase{"Q", ""}, MnemonicCase{" ", ""}, MnemonicCase{"", ""},
                    // The interpreter reads only the first character of these; the editor refuses them.
                    MnemonicCase{"AND", ""}, MnemonicCase{"{{", ""}, MnemonicCase{"O ", ""}));

INSTANTIATE_TEST_SUITE_P(
    Shapes, LineMnemonic,
    testing::Values(MnemonicCase{"R10,10,100,100", "Rectangle (10,10,100,100)"},
                    MnemonicCase{"r0,0,w,h", "Rectangle (0,0,W,H)"},
                    MnemonicCase{"E0,0,10,10", "Ellipse (0,0,10,10)"},
                    MnemonicCase{"U0,0,W,H,20,20", "RoundRect (0,0,W,H,20,20)"},
                    MnemonicCase{"R1,2,3", ""}, MnemonicCase{"R1,2,3,4,5", ""}, MnemonicCase{"R,1,2,3", ""},
                    MnemonicCase{"R10 20,0,1,1", ""}, MnemonicCase{"E1,2,3", ""}, MnemonicCase{"U0,0,1,1,2", ""},
                    MnemonicCase{"U0,0,1,1,2,3,4", ""}, MnemonicCase{" R0,0,1,1", ""}, MnemonicCase{"Q1,2", ""}));

INSTANTIATE_TEST_SUITE_P(
    Polygons, LineMnemonic,
    testing::Values(MnemonicCase{"L0,0,10,0,10,10", "Alternate Polygon (0,0), (10,0), (10,10)"},
                    MnemonicCase{"w0,0,w,0,w,h,0,h", "Winding Polygon (0,0), (W,0), (W,H), (0,H)"},
                    MnemonicCase{"L0,0,10,0", ""}, MnemonicCase{"L0,0,10,0,10", ""},
                    MnemonicCase{"L0,0,1,1,2,2,3", ""}, MnemonicCase{"L0,0,1,1,2,", ""}));

INSTANTIATE_TEST_SUITE_P(
    ExternalRegions, LineMnemonic,
    testing::Values(MnemonicCase{"TCB(W/2),H-10,LOGO", "External Region (Center,Bottom), ((W/2),H-10), LOGO"},
                    MnemonicCase{"TLT0,0,Logo", "External Region (Left,Top), (0,0), Logo"},
                    MnemonicCase{"tlt0,0,Logo", "External Region (Left,Top), (0,0), Logo"},
                    MnemonicCase{"TRCw,h,N", "External Region (Right,Center), (W,H), N"},
                    MnemonicCase{"TCC1,2,N", "External Region (Center,Center), (1,2), N"},
                    // The name is the rest of the line, commas and blanks included, and may be empty.
                    MnemonicCase{"TLB1,2,A b,c", "External Region (Left,Bottom), (1,2), A b,c"},
                    MnemonicCase{"TLT0,0,", "External Region (Left,Top), (0,0), "},
                    // Anchor letters are not validated: the placement text is left out.
                    MnemonicCase{"TQZ1,2,N", "External Region (1,2), N"},
                    MnemonicCase{"TLZ1,2,N", "External Region (Left,1,2), N"},
                    // A comma missing, or an expression the validator refuses.
                    MnemonicCase{"TLT0,0", ""}, MnemonicCase{"TLT0", ""}, MnemonicCase{"TL", ""},
                    MnemonicCase{"TLT1 2,0,N", ""}, MnemonicCase{"TLT0,,N", ""}));

TEST(ListItem, IndentAndCommand) {
  EXPECT_EQ(Indent("31|{"), 31);
  EXPECT_EQ(Indent("0|"), 0);
  EXPECT_EQ(CommandOf("4|TLT0,0,a|b"), "TLT0,0,a|b");
  EXPECT_EQ(MakeItem(12, "D"), "12|D");
}

struct LoadCase {
  const char* text;
  Lines items;
  Lines messages;
};

class MacroLoading : public testing::TestWithParam<LoadCase> {};

TEST_P(MacroLoading, FillsTheList) {
  const TLoadedMacro loaded = LoadMacroLines(GetParam().text);
  EXPECT_EQ(loaded.Items, GetParam().items);
  EXPECT_EQ(loaded.Messages, GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MacroLoading,
    testing::Values(
        LoadCase{"", {"0|"}, {}},
        LoadCase{"{", {"1|{", "1|}", "0|"}, {}},
        LoadCase{"}", {"0|"}, {"'}' without '{' in line 0"}},
        LoadCase{"r0,0,w,h\r\ntlt0,0,Logo", {"0|R0,0,W,H", "0|TLT0,0,LOGO", "0|"}, {}},
        LoadCase{"TLT0,0,Logo", {"0|TLT0,0,Logo", "0|"}, {}},
        // Upper case up to the last comma: a name with a comma keeps the case behind it only.
        LoadCase{"TLtw,0,a,Logo", {"0|TLTW,0,A,Logo", "0|"}, {}},
        LoadCase{"AND", {"0|"}, {"Unknown command in line 0"}},
        LoadCase{"A", {"0|A", "0|"}, {}},
        // Empty lines are dropped and not counted.
        LoadCase{"R0,0,1,1\r\n\r\nQ\r\n}\r\nd", {"0|R0,0,1,1", "0|D", "0|"},
                 {"Unknown command in line 1", "'}' without '{' in line 2"}},
        // A lone line feed is no separator: the line it is in is refused.
        LoadCase{"R0,0,1,1\nD", {"0|"}, {"Unknown command in line 0"}},
        // Open blocks are closed at the end.
        LoadCase{"{\r\nR0,0,1,1\r\n{\r\nD", {"1|{", "2|R0,0,1,1", "3|{", "4|D", "3|}", "1|}", "0|"}, {}},
        LoadCase{"{\r\n}\r\n}\r\nO", {"1|{", "1|}", "0|O", "0|"}, {"'}' without '{' in line 2"}}));

std::string Nested(int depth, const std::string& inner) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{\r\n";
  return text + inner;
}

TEST(MacroLoading, SixteenBlocksNestAndTheSeventeenthStopsTheReading) {
  const TLoadedMacro sixteen = LoadMacroLines(Nested(16, "R0,0,1,1"));
  EXPECT_TRUE(sixteen.Messages.empty());
  ASSERT_EQ(sixteen.Items.size(), 16u + 1u + 16u + 1u);
  EXPECT_EQ(sixteen.Items[15], "31|{");
  EXPECT_EQ(sixteen.Items[16], "32|R0,0,1,1");
  EXPECT_EQ(sixteen.Items[17], "31|}");

  const TLoadedMacro seventeen = LoadMacroLines(Nested(17, "R0,0,1,1\r\nQ"));
  EXPECT_EQ(seventeen.Messages, Lines{"Only 15 embedded blocks are allowed"});
  ASSERT_EQ(seventeen.Items.size(), 16u + 16u + 1u);
  EXPECT_EQ(seventeen.Items[15], "31|{");
  EXPECT_EQ(seventeen.Items[16], "31|}");
  EXPECT_EQ(seventeen.Items.back(), "0|");
}

class CanonicalMacro : public testing::TestWithParam<const char*> {};

TEST_P(CanonicalMacro, ComesBackUnchanged) {
  EXPECT_EQ(MacroOfItems(LoadMacroLines(GetParam()).Items), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CanonicalMacro,
    testing::Values("", "U0,0,W,H,20,20\r\nD\r\nE(W/2)-10,C+10,(W/2)+10,C+30", "R0,0,100,50\r\nX\r\nR50,0,150,50",
                    "RX,C,R,B\r\n{\r\nE0,0,100,100\r\nA\r\nR0,0,50,100\r\n}", "R0,0,W,H\r\nD\r\nTCB(W/2),H-10,Logo",
                    "{\r\n{\r\nL0,0,10,0,10,10\r\n}\r\nW0,0,1,1,2,2\r\n}"));

TEST(StringConstant, QuotesEveryCommand) {
  EXPECT_EQ(MacroAsStringConstant({"0|R0,0,W,H", "0|D", "0|"}), "'R0,0,W,H'#13#10'D'");
  EXPECT_EQ(MacroAsStringConstant({"0|R0,0,1,1", "0|"}), "'R0,0,1,1'");
  EXPECT_EQ(MacroAsStringConstant({"0|"}), "");
  // A quote in a name is doubled, so that the constant is still one string.
  EXPECT_EQ(MacroAsStringConstant({"1|{", "2|TLT0,0,O'Hara", "1|}", "0|"}), "'{'#13#10'TLT0,0,O''Hara'#13#10'}'");
}

}  // namespace
