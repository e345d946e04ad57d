// "T" lines: external regions placed by their anchors, missing ones announced, and macros that
// reach their own translation again.

#include <gtest/gtest.h>

#include "ombrix/macro/RegionMacro.h"
#include "ombrix/macro/tests/FakeMacroHost.h"

namespace {

struct PlacementCase {
  const char* macro;
  Region expected;
};

class MacroPlacement : public testing::TestWithParam<PlacementCase> {
protected:
  MacroPlacement() {
    // The box starts away from the origin, so that placing by the origin instead of the edges
    // would show. TCC100,100 moves its centre from 20,40 to 100,100, a shift of 80,60, giving
    // 90,80 to 110,120.
    host.AddFixed("Logo", Region::Rect(10, 20, 30, 60));
    host.AddFixed("LOGO", Region::Rect(0, 0, 1, 1));  // later: never the one found
    host.AddFixed("ODD", Region::Rect(-5, -3, 0, 0));
    // Opaque pixels at 20..79 of a 100 pixel wide picture placed by its whole width.
    host.AddFixed("PICT", Region::Rect(20, 5, 80, 15), {100, -1});
    // With a size on both axes the box plays no part: the centre is 50,25 whatever the pixels
    // cover, so TCC50,25 leaves the region in place. PICT has -1 for its height, and there the
    // box's top edge, 5, is what TLT0,0 moves to 0.
    host.AddFixed("PICTBOX", Region::Rect(20, 5, 80, 15), {100, 50});
    // Only the first two commas of a "T" line separate; the rest, comma and blank included, is the
    // name.
    host.AddFixed("MY, LOGO 2", Region::Rect(0, 0, 2, 2));
  }
  FakeMacroHost host{SizeableForm()};
};

TEST_P(MacroPlacement, MovesTheAnchorPointThere) {
  EXPECT_EQ(CreateRegion(host, GetParam().macro, "FormRegion1"), GetParam().expected) << GetParam().macro;
  EXPECT_TRUE(host.messages.empty());
}

// The first letter is the horizontal anchor and the second the vertical one. In TCB(W/2),H-10 the
// logo's point 20,60 goes to 200,290, a shift of 180,230.
INSTANTIATE_TEST_SUITE_P(
    Anchors, MacroPlacement,
    testing::Values(
        PlacementCase{"TLT0,0,LOGO", Region::Rect(0, 0, 20, 40)},
        PlacementCase{"tlt0,0,logo", Region::Rect(0, 0, 20, 40)},
        PlacementCase{"TCC100,100,LOGO", Region::Rect(90, 80, 110, 120)},
        PlacementCase{"TRB100,100,LOGO", Region::Rect(80, 60, 100, 100)},
        PlacementCase{"TLB(W/2),H-10,LOGO", Region::Rect(200, 250, 220, 290)},
        // Halves truncate toward zero: the centre of -5..0 is -2.
        PlacementCase{"TCC0,0,ODD", Region::Rect(-3, -2, 2, 1)},
        PlacementCase{"TLT0,0,PICT", Region::Rect(20, 0, 80, 10)},
        PlacementCase{"TRT100,0,PICT", Region::Rect(20, 0, 80, 10)},
        PlacementCase{"TCC50,25,PICTBOX", Region::Rect(20, 5, 80, 15)},
        PlacementCase{"TLT1,1,MY, LOGO 2", Region::Rect(1, 1, 3, 3)},
        // The window less a logo centred at the bottom.
        PlacementCase{"R0,0,W,H\r\nD\r\nTCB(W/2),H-10,LOGO",
                      Region::Combine(Region::Rect(0, 0, 400, 300), Region::Rect(190, 250, 210, 290), RGN_DIFF)}));

TEST(MacroPlacementMissing, AnnouncesEachTimeAndLetsTheRestApply) {
  FakeMacroHost host;
  const std::string macro = MacroLines({"R0,0,10,10", "TLT0,0,Missing", "R20,0,30,10"});
  const Region expected = Region::Combine(Region::Rect(0, 0, 10, 10), Region::Rect(20, 0, 30, 10), RGN_OR);
  EXPECT_EQ(CreateRegion(host, macro, "FormRegion1"), expected);
  // The name appears as it was read, in capitals, and a blank precedes the line number, unlike in
  // the fault messages.
  EXPECT_EQ(host.messages, std::vector<std::string>{"FormRegion1, line 2: External region MISSING not found"});
  // A rebuild translates again and says it again.
  EXPECT_EQ(CreateRegion(host, macro, "FormRegion1"), expected);
  EXPECT_EQ(host.messages.size(), 2u);
  EXPECT_TRUE(host.nameStack.empty());
}

// Q is no anchor letter, yet TQQ raises nothing here: a region that is missing or yields nothing
// ends the line before its anchors are checked.
TEST(MacroPlacementMissing, AnchorsAreCheckedOnlyOnceThereIsARegion) {
  FakeMacroHost host;
  host.AddFixed("EMPTY", std::nullopt);
  EXPECT_EQ(CreateRegion(host, "TQQ0,0,nothere", "FormRegion1"), std::nullopt);
  EXPECT_EQ(host.messages, std::vector<std::string>{"FormRegion1, line 1: External region NOTHERE not found"});
  EXPECT_EQ(CreateRegion(host, "TQQ0,0,EMPTY", "FormRegion1"), std::nullopt);
}

// Neither "T" line counts as an item, so the first rectangle is taken as it stands and A first
// applies to the second: 0..10 with 5..20 leaves 5..10. If EMPTY counted as an empty shape, the
// intersection would be empty.
TEST(MacroPlacementMissing, ARegionlessItemLeavesTheFirstItemToCome) {
  FakeMacroHost host;
  host.AddFixed("EMPTY", std::nullopt);
  const std::string macro = MacroLines({"A", "TLT0,0,EMPTY", "TLT0,0,MISSING", "R0,0,10,10", "R5,0,20,10"});
  EXPECT_EQ(CreateRegion(host, macro, "FormRegion1"), Region::Rect(5, 0, 10, 10));
}

struct CrossLinkCase {
  const char* what;
  const char* formMacro;
  std::vector<std::pair<const char*, const char*>> macroRegions;
  const char* message;
};

class MacroCrossLink : public testing::TestWithParam<CrossLinkCase> {};

TEST_P(MacroCrossLink, IsRefusedWithTheNameThatMetItself) {
  FakeMacroHost host;
  for (const auto& [name, macro] : GetParam().macroRegions) host.AddMacro(name, macro);
  try {
    CreateRegion(host, GetParam().formMacro, "FormRegion1");
    ADD_FAILURE() << GetParam().what << ": translated";
  } catch (const EExtRgnCrossLink& e) {
    EXPECT_EQ(e.Message(), GetParam().message) << GetParam().what;
  }
  // Several translations can be open when the circle is found, and the names of all of them must
  // be gone once the exception arrives here.
  EXPECT_TRUE(host.nameStack.empty()) << GetParam().what;
  EXPECT_TRUE(host.messages.empty()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Chains, MacroCrossLink,
    testing::Values(
        CrossLinkCase{"a form region naming itself", "R0,0,1,1\r\nTLT0,0,FormRegion1", {},
                      "FormRegion1 recursively links to itself in line 2"},
        CrossLinkCase{"a macro region naming itself", "R0,0,1,1\r\nTLT0,0,M1",
                      {{"M1", "R0,0,5,5\r\nX\r\nTLT0,0,m1"}}, "M1 recursively links to itself in line 3"},
        CrossLinkCase{"two macro regions naming each other", "TLT0,0,M1",
                      {{"M1", "TLT0,0,M2"}, {"M2", "R0,0,1,1\r\nTLT0,0,M1"}},
                      "M2 recursively links to itself in line 2"},
        CrossLinkCase{"a macro region leading back to the form", "TLT0,0,M1",
                      {{"M1", "TLT0,0,M2"}, {"M2", "TLT0,0,FORMREGION1"}},
                      "M2 recursively links to itself in line 1"}));

TEST(MacroNested, AFaultInsideSurfacesWithTheInnerNameAndLine) {
  FakeMacroHost host;
  host.AddMacro("M1", MacroLines({"R0,0,1,1", "R0,0,2,2", "R0,0,(3,4"}));
  try {
    CreateRegion(host, "R0,0,10,10\r\nTLT0,0,M1", "FormRegion1");
    ADD_FAILURE() << "translated";
  } catch (const ECannotTranslate& e) {
    // The comma ends the parameter (3, so its ')' is missed at position 3. The outer macro adds
    // neither its own name nor its line.
    EXPECT_EQ(e.Message(), "M1, line3: ')' expected in position 3");
  }
  EXPECT_TRUE(host.nameStack.empty());
}

// BROKEN divides by zero, so its own translation yields no region and the outer macro goes on
// without that line; the rectangle stays.
TEST(MacroNested, AnInnerResultIsPlacedAndAnInnerFailureAddsNothing) {
  FakeMacroHost host;
  host.AddMacro("SQUARE", "R0,0,10,10");
  host.AddMacro("BROKEN", "R0,0,1/0,1");
  EXPECT_EQ(CreateRegion(host, "TCC50,50,square", "FormRegion1"), Region::Rect(45, 45, 55, 55));
  EXPECT_EQ(CreateRegion(host, "R0,0,5,5\r\nTLT0,0,broken", "FormRegion1"), Region::Rect(0, 0, 5, 5));
  EXPECT_TRUE(host.nameStack.empty());
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
