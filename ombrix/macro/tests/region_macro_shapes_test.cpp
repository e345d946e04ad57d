// Each command against the region primitives built directly, and the composition of items by
// operators and blocks.

#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "ombrix/macro/RegionMacro.h"
#include "ombrix/macro/tests/FakeMacroHost.h"

namespace {

struct ShapeCase {
  const char* macro;
  std::function<Region()> expected;
};

class MacroShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(MacroShape, CoversThePrimitivesPixels) {
  FakeMacroHost host;
  const std::optional<Region> made = CreateRegion(host, GetParam().macro, "FormRegion1");
  ASSERT_TRUE(made.has_value()) << GetParam().macro;
  EXPECT_EQ(*made, GetParam().expected()) << GetParam().macro << ": " << *made;
  EXPECT_TRUE(host.nameStack.empty());
  EXPECT_TRUE(host.messages.empty());
}

const TPoint kTriangle[] = {{0, 0}, {10, 0}, {10, 10}};
// A five-pointed star drawn in one stroke: its centre is outside by the alternate rule and
// inside by the winding rule.
const TPoint kStar[] = {{50, 0}, {79, 90}, {2, 34}, {97, 34}, {20, 90}};

INSTANTIATE_TEST_SUITE_P(
    Commands, MacroShape,
    testing::Values(
        ShapeCase{"R0,0,10,10", [] { return Region::Rect(0, 0, 10, 10); }},
        ShapeCase{"R10,20,3,4", [] { return Region::Rect(3, 4, 10, 20); }},
        ShapeCase{"E5,6,105,66", [] { return Region::Ellipse({5, 6, 105, 66}); }},
        ShapeCase{"U0,0,W,H,20,20", [] { return Region::RoundRect({0, 0, 400, 300}, 20, 20); }},
        ShapeCase{"U1,2,50,40,-12,8", [] { return Region::RoundRect({1, 2, 50, 40}, -12, 8); }},
        ShapeCase{"L0,0,10,0,10,10", [] { return Region::Polygon(kTriangle, ALTERNATE); }},
        ShapeCase{"L50,0,79,90,2,34,97,34,20,90", [] { return Region::Polygon(kStar, ALTERNATE); }},
        ShapeCase{"W50,0,79,90,2,34,97,34,20,90", [] { return Region::Polygon(kStar, WINDING); }},
        // A lone carriage return or line feed is part of its line: here it ends the expression.
        ShapeCase{"R0,0,10,10\rQ\nR", [] { return Region::Rect(0, 0, 10, 10); }},
        // The whole text is read in capitals.
        ShapeCase{"r0,0,w,h", [] { return Region::Rect(0, 0, 400, 300); }},
        ShapeCase{"e(w/2)-10,10,(w/2)+10,30", [] { return Region::Ellipse({190, 10, 210, 30}); }}));

Region Combined(Region a, const Region& b, CombineMode mode) {
  a.CombineWith(b, mode);
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Composition, MacroShape,
    testing::Values(
        // Rounded corners with a round hole: the first item needs no operator.
        ShapeCase{"U0,0,W,H,20,20\r\nD\r\nE(W/2)-10,C+10,(W/2)+10,C+30",
                  [] { return Combined(Region::RoundRect({0, 0, 400, 300}, 20, 20), Region::Ellipse({190, 10, 210, 30}), RGN_DIFF); }},
        ShapeCase{"R0,0,100,50\r\nX\r\nR50,0,150,50",
                  [] { return Region::FromRects(std::array<TRect, 2>{{{0, 0, 50, 50}, {100, 0, 150, 50}}}); }},
        ShapeCase{"R0,0,100,50\r\nA\r\nR50,0,150,50", [] { return Region::Rect(50, 0, 100, 50); }},
        ShapeCase{"R0,0,100,50\r\nR50,0,150,50", [] { return Region::Rect(0, 0, 150, 50); }},
        // An operator before the first item governs only the items after it.
        ShapeCase{"D\r\nR0,0,10,10", [] { return Region::Rect(0, 0, 10, 10); }},
        ShapeCase{"D\r\nR0,0,10,10\r\nR5,0,10,10", [] { return Region::Rect(0, 0, 5, 10); }},
        // An operator stays in force for every later item of its level.
        ShapeCase{"R0,0,100,10\r\nD\r\nR10,0,20,10\r\nR30,0,40,10",
                  [] { return Region::FromRects(std::array<TRect, 3>{{{0, 0, 10, 10}, {20, 0, 30, 10}, {40, 0, 100, 10}}}); }},
        // Operators have no precedence: (a | b) & c, not a | (b & c).
        ShapeCase{"R0,0,10,10\r\nR20,0,30,10\r\nA\r\nR0,0,30,5",
                  [] { return Region::FromRects(std::array<TRect, 2>{{{0, 0, 10, 5}, {20, 0, 30, 5}}}); }},
        // A block is joined by the operator its enclosing level has when it closes.
        ShapeCase{"RX,C,R,B\r\n{\r\nE0,0,100,100\r\nA\r\nR0,0,50,100\r\n}",
                  [] { return Combined(Region::Rect(0, 0, 400, 300), Combined(Region::Ellipse({0, 0, 100, 100}), Region::Rect(0, 0, 50, 100), RGN_AND), RGN_OR); }},
        ShapeCase{"R0,0,100,100\r\nD\r\n{\r\nR0,0,50,100\r\n}\r\nR60,0,70,100",
                  [] { return Region::FromRects(std::array<TRect, 2>{{{50, 0, 60, 100}, {70, 0, 100, 100}}}); }},
        ShapeCase{"R0,0,100,100\r\nD\r\n{\r\nR0,0,50,100\r\nA\r\nR0,0,100,50\r\n}",
                  [] { return Region::FromRects(std::array<TRect, 2>{{{50, 0, 100, 50}, {0, 50, 100, 100}}}); }},
        // The operator lines inside a block belong to the block's level only.
        ShapeCase{"R0,0,10,10\r\n{\r\nD\r\nR5,0,10,10\r\n}\r\nR20,0,30,10",
                  [] { return Region::FromRects(std::array<TRect, 2>{{{0, 0, 10, 10}, {20, 0, 30, 10}}}); }},
        // A block is the first item of its level like any shape; an empty block is no item.
        ShapeCase{"{\r\nR0,0,10,10\r\n}\r\nX\r\nR5,0,15,10",
                  [] { return Region::FromRects(std::array<TRect, 2>{{{0, 0, 5, 10}, {10, 0, 15, 10}}}); }},
        ShapeCase{"{\r\n}\r\nA\r\n{\r\n{\r\n}\r\n}\r\nR0,0,10,10\r\nR5,0,30,10",
                  [] { return Region::Rect(5, 0, 10, 10); }},
        // Operator and block lines read their first character only.
        ShapeCase{"R0,0,100,50\r\nXOR\r\nR50,0,150,50\r\n{ignored\r\nR0,60,1,61\r\n} too",
                  [] { return Region::FromRects(std::array<TRect, 3>{{{0, 0, 50, 50}, {100, 0, 150, 50}, {0, 60, 1, 61}}}); }},
        // An empty shape is still an item: it takes the place of the first one.
        ShapeCase{"R0,0,0,0\r\nR0,0,10,10", [] { return Region::Rect(0, 0, 10, 10); }},
        ShapeCase{"R0,0,0,0\r\nA\r\nR0,0,10,10", [] { return Region(); }},
        // Blocks still open at the end are dropped with what they hold.
        ShapeCase{"R0,0,10,10\r\n{\r\nR20,0,30,10\r\n{\r\nR40,0,50,10", [] { return Region::Rect(0, 0, 10, 10); }}));

// A shape the region layer cannot hold, or one that would cost more than any window's shape,
// adds nothing, and the rest of the macro still counts.
INSTANTIATE_TEST_SUITE_P(
    TooLarge, MacroShape,
    testing::Values(
        ShapeCase{"R0,0,10,10\r\nE0,0,20000000,20000000", [] { return Region::Rect(0, 0, 10, 10); }},
        ShapeCase{"R0,0,10,10\r\nE-2147483647,-2147483647,2147483647,2147483647", [] { return Region::Rect(0, 0, 10, 10); }},
        ShapeCase{"R0,0,10,10\r\nX\r\nU0,0,2147483647,2147483647,2147483647,2147483647\r\nR5,0,15,10",
                  [] { return Region::FromRects(std::array<TRect, 2>{{{0, 0, 5, 10}, {10, 0, 15, 10}}}); }},
        ShapeCase{"R0,0,10,10\r\nO\r\nL0,0,2000000000,1000000000,0,2000000000", [] { return Region::Rect(0, 0, 10, 10); }},
        // An edge with no area still walks all its rows.
        ShapeCase{"R0,0,10,10\r\nO\r\nW0,0,2000000000,1000000000,0,0", [] { return Region::Rect(0, 0, 10, 10); }},
        // The empty line takes no first item: the rectangle is the first, untouched by "D".
        ShapeCase{"E0,0,20000000,20000000\r\nD\r\nR0,0,10,10", [] { return Region::Rect(0, 0, 10, 10); }},
        // Within the limits a shape far larger than a window is built: a window shows part of it.
        ShapeCase{"E-100000,0,100400,100000\r\nA\r\nR0,0,400,300",
                  [] { return Combined(Region::Ellipse({-100000, 0, 100400, 100000}), Region::Rect(0, 0, 400, 300), RGN_AND); }},
        ShapeCase{"U0,0,2000000000,100,20,20", [] { return Region::RoundRect({0, 0, 2000000000, 100}, 20, 20); }}));

TEST(MacroNesting, FourteenBlocksTranslateAndTheFifteenthIsRefused) {
  std::string macro = "R0,0,5,5\r\nX";
  for (int i = 0; i < 14; ++i) macro += "\r\n{";
  macro += "\r\nR0,0,10,10";
  for (int i = 0; i < 14; ++i) macro += "\r\n}";
  FakeMacroHost host;
  const std::optional<Region> made = CreateRegion(host, macro, "FormRegion1");
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(*made, Combined(Region::Rect(0, 0, 5, 5), Region::Rect(0, 0, 10, 10), RGN_XOR));

  std::string tooDeep;
  for (int i = 0; i < 15; ++i) tooDeep += "{\r\n";
  tooDeep += "R0,0,10,10";
  try {
    CreateRegion(host, tooDeep, "FormRegion1");
    ADD_FAILURE() << "fifteen blocks accepted";
  } catch (const ECannotTranslate& e) {
    EXPECT_EQ(e.Message(), "FormRegion1, line15: Too many brackets");
  }
  EXPECT_TRUE(host.nameStack.empty());
}

TEST(MacroNesting, EachLevelKeepsItsOwnOperatorAndFirstItem) {
  // Every level XORs its items, and each block starts afresh with OR and a first item.
  std::string macro = "X";
  for (int i = 0; i < 14; ++i) macro += "\r\nR0," + std::to_string(i) + ",100," + std::to_string(i + 1) + "\r\n{\r\nX";
  macro += "\r\nR0,0,100,14\r\nR0,0,50,14";
  for (int i = 0; i < 14; ++i) macro += "\r\n}";
  FakeMacroHost host;
  const std::optional<Region> made = CreateRegion(host, macro, "FormRegion1");
  ASSERT_TRUE(made.has_value());
  // Innermost: the right half of rows 0..13; each level XORs its row with what is inside.
  Region expected = Region::Rect(50, 0, 100, 14);
  for (int i = 13; i >= 0; --i) expected = Combined(Region::Rect(0, i, 100, i + 1), expected, RGN_XOR);
  EXPECT_EQ(*made, expected);
}

}  // namespace
