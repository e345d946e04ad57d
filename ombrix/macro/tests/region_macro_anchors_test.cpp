// The anchor letters against forms of known geometry, at run time and while designed.

#include <gtest/gtest.h>

#include "ombrix/macro/RegionMacro.h"
#include "ombrix/macro/tests/FakeMacroHost.h"

namespace {

// A sizeable frame and a small caption.
TMacroGeometry ToolWindowForm() {
  TMacroGeometry g = SizeableForm();
  g.ToolWindow = true;
  g.ClientOrigin = {104, 50 + 4 + 16};
  g.ClientSize = {392, 300 - 8 - 16};
  return g;
}

// The borderless form as the designer shows it: inside a sizeable frame with a full caption,
// with the corrections that map the run-time window into it.
TMacroGeometry DesignedBorderlessForm() {
  TMacroGeometry g = BorderlessForm();
  g.Bounds = Bounds(100, 50, 400 + 8, 300 + 8 + 19);
  g.ClientOrigin = {104, 50 + 4 + 19};
  g.XOrigin = 4;
  g.YOrigin = 4 + 19;
  g.DesignWidth = 8;
  g.DesignHeight = 8 + 19;
  return g;
}

struct AnchorCase {
  const char* form;
  TMacroGeometry (*geometry)();
  int X, R, C, B, Y, W, H;
};

class MacroAnchors : public testing::TestWithParam<AnchorCase> {};

TEST_P(MacroAnchors, StandForTheRunTimeWindow) {
  const AnchorCase& c = GetParam();
  FakeMacroHost host(c.geometry());
  const std::pair<char, int> letters[] = {{'X', c.X}, {'R', c.R}, {'C', c.C}, {'B', c.B},
                                          {'Y', c.Y}, {'W', c.W}, {'H', c.H}};
  for (const auto& [letter, value] : letters) {
    // A one-pixel square whose left edge is the letter's value.
    const std::string macro = std::string("R") + letter + ",0," + letter + "+1,1";
    const std::optional<Region> made = CreateRegion(host, macro, "FormRegion1");
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->Box().Left, value) << c.form << " " << letter;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MacroAnchors,
    testing::Values(AnchorCase{"sizeable", SizeableForm, 4, 396, 23, 296, 4, 400, 300},
                    AnchorCase{"tool window", ToolWindowForm, 4, 396, 20, 296, 4, 400, 300},
                    AnchorCase{"borderless", BorderlessForm, 0, 400, 0, 300, -19, 400, 300},
                    AnchorCase{"borderless designed", DesignedBorderlessForm, 0, 400, 0, 300, -19, 400, 300}));

TEST(MacroAnchors, DescribeTheWholeWindowAndTheClientArea) {
  FakeMacroHost host(SizeableForm());
  EXPECT_EQ(CreateRegion(host, "R0,0,W,H", "FormRegion1"), Region::Rect(0, 0, 400, 300));
  EXPECT_EQ(CreateRegion(host, "RX,C,R,B", "FormRegion1"), Region::Rect(4, 23, 396, 296));
  EXPECT_EQ(CreateRegion(host, "RX,Y,R,C", "FormRegion1"), Region::Rect(4, 4, 396, 23));
}

}  // namespace
