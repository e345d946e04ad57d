// The work a translation may do: macros of real windows go through whole, and translations
// nested through "T" lines share the budget of the outermost one.

#include <gtest/gtest.h>

#include <string>

#include "ombrix/macro/RegionMacro.h"
#include "ombrix/macro/tests/FakeMacroHost.h"

namespace {

// N overlapping 1500 x 1000 ellipses joined by XOR, as a window with a rippled edge uses them.
std::string RippleMacro(int lines, Region* joined) {
  std::string macro = "X";
  for (int i = 0; i < lines; ++i) {
    const TRect box{3 * i, 2 * i, 3 * i + 1500, 2 * i + 1000};
    macro += "\r\nE" + std::to_string(box.Left) + "," + std::to_string(box.Top) + "," + std::to_string(box.Right) +
             "," + std::to_string(box.Bottom);
    if (i == 0) *joined = Region::Ellipse(box);
    else joined->CombineWith(Region::Ellipse(box), RGN_XOR);
  }
  return macro;
}

TEST(MacroWork, ManyLargeShapesOfARealWindowTranslateWhole) {
  Region joined;
  const std::string macro = RippleMacro(200, &joined);
  FakeMacroHost host;
  EXPECT_EQ(TranslateMacro(host, macro, "FormRegion1"), joined);
}

const Region kDisc = Region::Ellipse({0, 0, 3000, 3000});

// Macro regions Mk placing M(k-1) ten times over, and M1 placing a large disc ten times: every
// level is the disc, and the work is in copying and joining its rectangles.
void AddFanOut(FakeMacroHost& host, int depth) {
  host.AddFixed("M0", kDisc);
  for (int k = 1; k <= depth; ++k) {
    std::string macro = "TLT0,0,M" + std::to_string(k - 1);
    for (int i = 1; i < 10; ++i) macro += "\r\nTLT0,0,M" + std::to_string(k - 1);
    host.AddMacro("M" + std::to_string(k), macro);
  }
}

TEST(MacroWork, NestedTranslationsShareTheOutermostBudget) {
  // The fake host keeps no region: ten to the fifth discs are asked for.
  FakeMacroHost host;
  AddFanOut(host, 5);
  host.nameStack = {"Outer"};
  try {
    TranslateMacro(host, "R0,0,1,1\r\nTLT0,0,M5", "FormRegion1");
    ADD_FAILURE() << "translated";
  } catch (const EMacroWorkLimit& e) {
    // Stopped inside one of the nested translations, which the message names.
    EXPECT_EQ(e.Message()[0], 'M') << e.Message();
    EXPECT_NE(e.Message().find(": The translation stops at its work limit"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(host.nameStack, std::vector<std::string>{"Outer"});
  // The components' entry yields no region, as for any other failure it absorbs.
  EXPECT_EQ(CreateRegion(host, "R0,0,1,1\r\nTLT0,0,M5", "FormRegion1"), std::nullopt);
  EXPECT_TRUE(host.messages.empty());
  // A later translation has a budget of its own.
  EXPECT_EQ(CreateRegion(host, "TLT0,0,M2", "FormRegion1"), kDisc);
}

}  // namespace
