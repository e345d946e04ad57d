// Which external regions a macro names, and renaming them in its "T" lines only.

#include <gtest/gtest.h>

#include "ombrix/macro/MacroNames.h"

namespace {

TEST(MacroNames, OnlyTheNameOfATLineCounts) {
  struct Case {
    const char* macro;
    const char* name;
    bool places;
  };
  const Case cases[] = {
      {"TLT0,0,Logo", "LOGO", true},
      {"R0,0,10,10\r\ntcc1,2,R1", "r1", true},
      {"TLT0,0,R10", "R1", false},
      {"TLT0,0,R1", "R10", false},
      {"R1,1,5,5\r\nTLT0,0,R10", "R1", false},
      {"TLT(W/2),H-10,MY, LOGO 2", "my, logo 2", true},
      {"TLT0,0,", "", true},
      {"TLT0", "0", false},
      {"TLT0,0", "0", false},
      // A lone line feed separates nothing: this is one rectangle line.
      {"R0,0,1,1\nTLT0,0,A", "A", false},
      {"D\r\nA\r\n{\r\nTRB1,1,A\r\n}", "A", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MacroPlaces(c.macro, c.name), c.places) << c.macro << " / " << c.name;
}

TEST(MacroNames, RenamingRewritesThePlacedNamesAndNothingElse) {
  struct Case {
    const char* macro;
    const char* oldName;
    const char* newName;
    const char* renamed;
  };
  const Case cases[] = {
      {"TLT0,0,R1\r\nTLT0,0,R10\r\nR1,1,5,5", "R1", "R10", "TLT0,0,R10\r\nTLT0,0,R10\r\nR1,1,5,5"},
      {"R0,0,W,H\r\nA\r\nTCC0,0,a\r\nTCC5,5,A", "A", "AB", "R0,0,W,H\r\nA\r\nTCC0,0,AB\r\nTCC5,5,AB"},
      // Anchor letters and commands that spell the old name stay what they are.
      {"RX,C,R,B\r\nD\r\nTCC(C+1),C,C", "C", "Logo", "RX,C,R,B\r\nD\r\nTCC(C+1),C,Logo"},
      {"TLT0,0,Logo\r\n", "LOGO", "Mark", "TLT0,0,Mark\r\n"},
      {"R0,0,1,1", "R0", "Q0", "R0,0,1,1"},
      {"", "A", "B", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RenamePlaced(c.macro, c.oldName, c.newName), c.renamed) << c.macro;
}

}  // namespace
