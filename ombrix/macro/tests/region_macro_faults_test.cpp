// Faults in a macro reported to the character, failures that yield no region silently, and the
// name stack left as it was in every case.

#include <gtest/gtest.h>

#include "ombrix/macro/RegionMacro.h"
#include "ombrix/macro/tests/FakeMacroHost.h"

namespace {

struct FaultCase {
  const char* macro;
  // Compared whole. The line counts from 1 within the macro, the position from 1 within one
  // parameter: in R10,10,2*,40 the third parameter 2* fails at 3, just past its end.
  const char* message;
};

class MacroFault : public testing::TestWithParam<FaultCase> {};

TEST_P(MacroFault, RaisesItsMessage) {
  FakeMacroHost host;
  // LOGO must exist, because the anchor letters of a "T" line are checked only once its region has
  // been found.
  host.AddFixed("LOGO", Region::Rect(0, 0, 10, 10));
  // A name already on the stack shows that a fault takes off only what the translation put there;
  // an emptied stack would fail the check below.
  host.nameStack = {"Outer"};
  try {
    CreateRegion(host, GetParam().macro, "FormRegion1");
    ADD_FAILURE() << GetParam().macro << " was translated";
  } catch (const ECannotTranslate& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
  EXPECT_EQ(host.nameStack, std::vector<std::string>{"Outer"});
  EXPECT_TRUE(host.messages.empty());
}

// L and W need at least three points and an even number of values, so four, five and seven values
// are refused. Commas split a line before its brackets are read: R(1+2,0,5,5 has four parameters,
// and the first, (1+2, lacks its ')' at position 5. An empty parameter still counts as one, which
// is why R0,0,1, fails in the expression and not by its number.
INSTANTIATE_TEST_SUITE_P(
    Messages, MacroFault,
    testing::Values(
        FaultCase{"R0,0,1,1\r\nR0,0,2,2\r\nQ", "FormRegion1, line3: Unknown command"},
        FaultCase{" R0,0,1,1", "FormRegion1, line1: Unknown command"},
        FaultCase{"R0,0,\n1,1\r\nR0,0,2,2", "FormRegion1, line1: Syntax error in position 1"},
        FaultCase{"R1,2,3", "FormRegion1, line1: Invalid number of parameters"},
        FaultCase{"R1,2,3,4,5", "FormRegion1, line1: Invalid number of parameters"},
        FaultCase{"E1,2,3", "FormRegion1, line1: Invalid number of parameters"},
        FaultCase{"U0,0,10,10,5", "FormRegion1, line1: Invalid number of parameters"},
        FaultCase{"U0,0,10,10,5,5,5", "FormRegion1, line1: Invalid number of parameters"},
        FaultCase{"L0,0,10,0", "FormRegion1, line1: Invalid number of parameters"},
        FaultCase{"L0,0,10,0,10", "FormRegion1, line1: Invalid number of parameters"},
        FaultCase{"W0,0,10,0,10,10,5", "FormRegion1, line1: Invalid number of parameters"},
        FaultCase{"R", "FormRegion1, line1: Invalid number of parameters"},
        FaultCase{"R,1,2,3", "FormRegion1, line1: Syntax error in position 1"},
        FaultCase{"R10,10,2*,40", "FormRegion1, line1: Syntax error in position 3"},
        FaultCase{"R0,0,1,1\r\nR(1+2,0,5,5", "FormRegion1, line2: ')' expected in position 5"},
        FaultCase{"R0,0,1,\r\n}", "FormRegion1, line1: Syntax error in position 1"},
        FaultCase{"L0,0,10,0,10,(10", "FormRegion1, line1: ')' expected in position 4"},
        FaultCase{"{\r\n}\r\n}", "FormRegion1, line3: '}' without '{'"},
        FaultCase{"}", "FormRegion1, line1: '}' without '{'"},
        // "T" lines: too short, a missing comma, a bad anchor once the region is there.
        FaultCase{"TLT", "FormRegion1, line1: Syntax error"},
        FaultCase{"T", "FormRegion1, line1: Syntax error"},
        FaultCase{"TLT5", "FormRegion1, line1: Invalid number of parameters"},
        FaultCase{"TLT5,6", "FormRegion1, line1: Invalid number of parameters"},
        FaultCase{"TLT,6,LOGO", "FormRegion1, line1: Syntax error in position 1"},
        FaultCase{"TLT5,6*,LOGO", "FormRegion1, line1: Syntax error in position 3"},
        FaultCase{"TQT5,6,LOGO", "FormRegion1, line1: Syntax error"},
        FaultCase{"TLQ5,6,LOGO", "FormRegion1, line1: Syntax error"},
        FaultCase{"R0,0,1,1\r\nTTL0,0,logo", "FormRegion1, line2: Syntax error"},
        // A fault ends the translation before a later empty line is reached.
        FaultCase{"Q\r\n", "FormRegion1, line1: Unknown command"}));

struct AbsorbedCase {
  const char* what;
  const char* macro;
};

class MacroAbsorbed : public testing::TestWithParam<AbsorbedCase> {};

// Unlike a fault, these give neither exception nor message; the caller sees only that there is no
// region.
TEST_P(MacroAbsorbed, YieldsNoRegionAndSaysNothing) {
  FakeMacroHost host;
  host.AddFixed("LOGO", Region::Rect(0, 0, 10, 10));
  host.nameStack = {"Outer"};
  EXPECT_EQ(CreateRegion(host, GetParam().macro, "FormRegion1"), std::nullopt) << GetParam().what;
  EXPECT_EQ(host.nameStack, std::vector<std::string>{"Outer"});
  EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Silently, MacroAbsorbed,
    testing::Values(
        AbsorbedCase{"empty text", ""},
        AbsorbedCase{"trailing line break", "R0,0,10,10\r\n"},
        AbsorbedCase{"empty line in the middle", "R0,0,10,10\r\n\r\nR0,0,20,20"},
        AbsorbedCase{"empty line before a fault", "R0,0,10,10\r\n\r\nQ"},
        AbsorbedCase{"division by zero", "R0,0,10,10\r\nR0,0,W/(H-H),10"},
        AbsorbedCase{"quotient beyond 32 bits", "R0,0,(-2147483647-1)/-1,10"},
        AbsorbedCase{"division by zero in a placement", "TLT1/0,0,LOGO"},
        AbsorbedCase{"operators only", "A\r\nO\r\nX\r\nD"},
        AbsorbedCase{"empty blocks only", "{\r\n}\r\n{\r\n{\r\n}\r\n}"},
        AbsorbedCase{"an unclosed block holding the only item", "{\r\nR0,0,10,10"},
        AbsorbedCase{"a corner ellipse too large to build as the only line", "U0,0,2147483647,2147483647,2147483647,2147483647"},
        AbsorbedCase{"an ellipse too large to build as the only line", "E-2147483647,-2147483647,2147483647,2147483647"},
        AbsorbedCase{"a polygon too costly to build as the only line", "L0,0,2000000000,1000000000,0,2000000000"}));

// The work stays bounded when a macro piles up costly combinations: the limit stops it.
TEST(MacroAbsorbed, ManyCostlyCombinationsGiveUp) {
  // X stays in force for every later line, so each ellipse after the first is combined with the
  // result so far. Their left edges run from 0 to 1999, so no two are equal and cancel out.
  std::string macro = "X";
  for (int i = 0; i < 2000; ++i) macro += "\r\nE" + std::to_string(i) + ",0,20000,20000";
  FakeMacroHost host;
  EXPECT_EQ(CreateRegion(host, macro, "FormRegion1"), std::nullopt);
}

TEST(MacroAbsorbed, AFailureInsideAnExternalRegionIsAbsorbed) {
  class Failing : public TPlaceableRegion {
    std::string PlacementName() const override { return "BROKEN"; }
    std::optional<Region> GetRgn() override { throw Exception("cannot make the picture"); }
    TSize RgnSize() override { return {-1, -1}; }
  };
  struct Host : FakeMacroHost {
    Failing failing;
    std::vector<TPlaceableRegion*> ExternalRegions() override { return {&failing}; }
  } host;
  // The rectangle is lost too: an exception from GetRgn ends the whole translation, whereas an
  // external region that returns no region merely drops its own line.
  EXPECT_EQ(CreateRegion(host, "R0,0,10,10\r\nTLT0,0,broken", "FormRegion1"), std::nullopt);
  EXPECT_TRUE(host.nameStack.empty());
}

TEST(MacroNameStack, HoldsTheOwnerOnlyWhileTranslating) {
  // An external region that records the stack at the moment it is asked for its region.
  class Watcher : public TPlaceableRegion {
  public:
    explicit Watcher(TMacroHost& host) : host_(host) {}
    std::string PlacementName() const override { return "WATCH"; }
    std::optional<Region> GetRgn() override {
      // Copied here, because the stack is back to Outer alone by the time CreateRegion returns.
      seen = host_.NameStack();
      return Region::Rect(0, 0, 1, 1);
    }
    TSize RgnSize() override { return {-1, -1}; }
    std::vector<std::string> seen;

  private:
    // Not owned; the host contains this object and so outlives it.
    TMacroHost& host_;
  };
  struct Host : FakeMacroHost {
    // The FakeMacroHost base is complete before this member is built, and the constructor only
    // stores the reference, so the stack is not read until GetRgn runs.
    Watcher watcher{*this};
    std::vector<TPlaceableRegion*> ExternalRegions() override { return {&watcher}; }
  } host;
  host.nameStack = {"Outer"};
  EXPECT_TRUE(CreateRegion(host, "TLT0,0,Watch", "FormRegion1").has_value());
  // Innermost last: the name being translated is put after those already there, and only it is
  // gone afterwards.
  EXPECT_EQ(host.watcher.seen, (std::vector<std::string>{"Outer", "FormRegion1"}));
  EXPECT_EQ(host.nameStack, std::vector<std::string>{"Outer"});
}

}  // namespace
