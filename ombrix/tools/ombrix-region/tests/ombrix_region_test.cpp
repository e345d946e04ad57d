// The ombrix-region program run as a user runs it: macro files and standard input, the window
// options, the printed rectangles, the picture, and what it says and returns on faults.

#include <gtest/gtest.h>

#include <sstream>

#include "ombrix/tools/ombrix-region/MacroFile.h"
#include "ombrix/tools/ombrix-region/tests/RunTool.h"
#include "platform/gdi/ImageFile.h"
#include "platform/gdi/Region.h"

namespace {

// Spells out the output format separately from the tool's own printing, so that a change of format
// there shows up as a failure.
std::string Listing(const Region& region) {
  std::ostringstream text;
  const std::vector<TRect> rects = region.Rects();
  text << "rects " << rects.size() << '\n';
  for (const TRect& r : rects) text << r.Left << ' ' << r.Top << ' ' << r.Right << ' ' << r.Bottom << '\n';
  return text.str();
}

using RegionTool = RegionToolTest;

// A 400 x 300 sizeable window: 4-pixel frame, 19-pixel caption, so the client is 4,23 to 396,296.
TEST_F(RegionTool, WorkedExamplesGiveTheirRectangles) {
  struct Case {
    const char* macro;
    std::string expected;
  };
  // With W = 400 and C = 23 the macro's ellipse runs from 200 - 10, 23 + 10 to 200 + 10, 23 + 30.
  const Region roundedWithHole =
      Region::Combine(Region::RoundRect({0, 0, 400, 300}, 20, 20), Region::Ellipse({190, 33, 210, 53}), RGN_DIFF);
  // The braces cut the disc down to its left half first; that result is then added to the client
  // rectangle X,C,R,B = 4,23,396,296.
  const Region clientAndHalfDisc = Region::Combine(
      Region::Rect(4, 23, 396, 296),
      Region::Combine(Region::Ellipse({0, 0, 100, 100}), Region::Rect(0, 0, 50, 100), RGN_AND), RGN_OR);
  // X drops what both rectangles cover, here the part from 50 to 100. A leading D has nothing to
  // take away from, and its rectangle comes out whole.
  const Case cases[] = {
      {"U0,0,W,H,20,20\nD\nE(W/2)-10,C+10,(W/2)+10,C+30\n", Listing(roundedWithHole)},
      {"R0,0,100,50\nX\nR50,0,150,50\n", "rects 2\n0 0 50 50\n100 0 150 50\n"},
      {"RX,C,R,B\n{\nE0,0,100,100\nA\nR0,0,50,100\n}\n", Listing(clientAndHalfDisc)},
      {"D\nR0,0,10,10", "rects 1\n0 0 10 10\n"},
  };
  for (const Case& c : cases) {
    const ToolResult r = Run({Write("macro.txt", c.macro)});
    EXPECT_EQ(r.exitCode, 0) << c.macro;
    EXPECT_EQ(r.out, c.expected) << c.macro;
    EXPECT_EQ(r.err, "") << c.macro;
  }
  // The hole really is there, and the corners are rounded.
  EXPECT_FALSE(roundedWithHole.Contains(200, 43));
  EXPECT_FALSE(roundedWithHole.Contains(0, 0));
}

TEST_F(RegionTool, PlacesADeclaredMacroRegion) {
  const std::string logo = Write("logo.txt", "R0,0,40,20\n");
  // The logo, 40 by 20, is centred on W/2 = 200 with its bottom edge at H - 10 = 290, so the hole
  // is 180,270 to 220,290. The listing has the band above it, the pieces left and right, and the
  // band below.
  const ToolResult r = Run({"--macro-region", "LOGO=" + logo, Write("macro.txt", "R0,0,W,H\nD\nTCB(W/2),H-10,LOGO\n")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "rects 4\n0 0 400 270\n0 270 180 290\n220 270 400 290\n0 290 400 300\n");
}

TEST_F(RegionTool, ReadsStandardInputWithEitherLineEnd) {
  // CR LF with a closing break, LF without one, and both kinds mixed. The closing break must not
  // count as an empty line, which would give none.
  const char* inputs[] = {"R0,0,10,10\r\nO\r\nR20,0,30,10\r\n", "R0,0,10,10\nO\nR20,0,30,10", "R0,0,10,10\r\nO\nR20,0,30,10\n"};
  for (const char* input : inputs) {
    const ToolResult r = Run({"-"}, input);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "rects 2\n0 0 10 10\n20 0 30 10\n") << input;
  }
}

TEST_F(RegionTool, NoItemsOrAnEmptyLineGiveNone) {
  // An empty line voids the whole macro, whatever stands before or after it. In the fourth macro
  // the last break is dropped on reading and the other still leaves an empty second line. A
  // division by zero ends the same way, without a message.
  const char* macros[] = {"", "O\n{\n}\n", "R0,0,10,10\n\nR0,0,5,5\n", "R0,0,10,10\n\n", "R0,0,1,1/0\n"};
  for (const char* macro : macros) {
    const ToolResult r = Run({Write("macro.txt", macro)});
    EXPECT_EQ(r.exitCode, 0) << macro;
    EXPECT_EQ(r.out, "none\n") << macro;
    EXPECT_EQ(r.err, "") << macro;
  }
  // An empty region is a region.
  EXPECT_EQ(Run({Write("macro.txt", "R5,5,5,5")}).out, "rects 0\n");
}

TEST_F(RegionTool, WindowOptionsMoveTheAnchors) {
  struct Case {
    std::vector<std::string> options;
    std::string expected;
  };
  const std::string anchors = Write("anchors.txt", "RX,Y,R,B");  // caption and client, inside the side frames
  // Y is the client's top less the style's caption height: 23 - 19 = 4 by default, 30 - 19 = 11
  // with the client given. While designing with bsNone, the sizeable frame's 4 + 4 and 4 + 19 + 4
  // come off, so 400 x 300 becomes 392 x 273. With bsToolWindow the run-time window is 398 x 295,
  // and its 3-pixel frame puts R and B at 395 and 292.
  const Case cases[] = {
      {{}, "rects 1\n4 4 396 296\n"},
      {{"--size", "200x100"}, "rects 1\n4 4 196 96\n"},
      {{"--size=200x100", "--client=10,30,50x40"}, "rects 1\n10 11 60 70\n"},
      {{"--border", "bsToolWindow"}, "rects 1\n3 3 397 297\n"},
      {{"--border", "bsSizeToolWin"}, "rects 1\n4 4 396 296\n"},
      {{"--border", "bsDialog"}, "rects 1\n3 3 397 297\n"},
      // Without a frame the caption anchor lies above the window.
      {{"--border", "bsNone"}, "rects 1\n0 -19 400 300\n"},
      // While designing, the window given is the designer's sizeable one: the letters still
      // describe the run-time window.
      {{"--design", "--border", "bsNone"}, "rects 1\n0 -19 392 273\n"},
      {{"--design", "--border", "bsToolWindow"}, "rects 1\n3 3 395 292\n"},
      {{"--design"}, "rects 1\n4 4 396 296\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.options;
    args.push_back(anchors);
    const ToolResult r = Run(args);
    EXPECT_EQ(r.exitCode, 0) << testing::PrintToString(c.options) << r.err;
    EXPECT_EQ(r.out, c.expected) << testing::PrintToString(c.options);
  }
  EXPECT_EQ(Run({"--design", "--border", "bsNone", Write("whole.txt", "R0,0,W,H")}).out, "rects 1\n0 0 392 273\n");
}

TEST_F(RegionTool, MacroFaultsPrintTheMessageAloneAndExitTwo) {
  struct Case {
    const char* macro;
    const char* message;
  };
  const Case cases[] = {
      {"R0,0,10,10\nO\nQ1", "FormRegion1, line3: Unknown command"},
      {"R1,2,3", "FormRegion1, line1: Invalid number of parameters"},
      {"R10,10,2*,40", "FormRegion1, line1: Syntax error in position 3"},
      {"R(1+2,0,5,5", "FormRegion1, line1: ')' expected in position 5"},
      {"TL", "FormRegion1, line1: Syntax error"},
      {"{\n{\n{\n{\n{\n{\n{\n{\n{\n{\n{\n{\n{\n{\n{", "FormRegion1, line15: Too many brackets"},
      {"R0,0,1,1\n}", "FormRegion1, line2: '}' without '{'"},
      {"R0,0,1,1\nTLT0,0,formregion1", "FormRegion1 recursively links to itself in line 2"},
  };
  for (const Case& c : cases) {
    const ToolResult r = Run({Write("macro.txt", c.macro)});
    EXPECT_EQ(r.exitCode, 2) << c.macro;
    // No program name stands before the message, unlike the errors for files and command lines.
    EXPECT_EQ(r.err, std::string(c.message) + "\n");
    EXPECT_EQ(r.out, "") << c.macro;
  }
  // The owner name of the messages.
  EXPECT_EQ(Run({"--name", "Shape", Write("macro.txt", "Q")}).err, "Shape, line1: Unknown command\n");
}

TEST_F(RegionTool, MacroRegionsThatReachThemselvesAreRefused) {
  const std::string one = Write("m1.txt", "R0,0,5,5\nTLT0,0,M2"), two = Write("m2.txt", "TLT0,0,M1");
  // The main macro places M1, M1 places M2, and M2 asks for M1 again; the message names the macro
  // whose line closes the ring.
  const ToolResult r = Run({"--macro-region", "M1=" + one, "--macro-region", "M2=" + two, Write("macro.txt", "TLT0,0,M1")});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "M2 recursively links to itself in line 1\n");
  // A fault inside a macro region names that region and its line.
  const std::string bad = Write("bad.txt", "R0,0,5,5\nO\nR1,2");
  const ToolResult nested = Run({"--macro-region", "BAD=" + bad, Write("macro.txt", "TLT0,0,BAD")});
  EXPECT_EQ(nested.exitCode, 2);
  EXPECT_EQ(nested.err, "BAD, line3: Invalid number of parameters\n");
}

TEST_F(RegionTool, AMissingExternalRegionIsReportedAndTheRestApplies) {
  // A missing region is a message and not a fault: its line is skipped, and the rectangle after it
  // still joins the first. The name is reported in capitals.
  const ToolResult r = Run({Write("macro.txt", "R0,0,10,10\nTLT0,0,Logo\nR20,0,30,10")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "FormRegion1, line 2: External region LOGO not found\n");
  EXPECT_EQ(r.out, "rects 2\n0 0 10 10\n20 0 30 10\n");
}

TEST_F(RegionTool, WritesAPictureOfTheRegion) {
  const std::string png = PathOf("shape.png");
  // The second rectangle starts outside the window, so of its 7 by 7 pixels the picture shows the
  // 2 by 2 at the corner.
  const ToolResult r = Run({"--size", "40x30", "--png", png, Write("macro.txt", "R10,5,20,15\nO\nR-5,-5,2,2")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const Bitmap picture = LoadImageFile(png);
  // The size is asserted first because the loop below reads pixels up to it.
  ASSERT_EQ(picture.Width(), 40);
  ASSERT_EQ(picture.Height(), 30);
  const Region expected = Region::Combine(Region::Rect(10, 5, 20, 15), Region::Rect(0, 0, 2, 2), RGN_OR);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(picture.Pixel(x, y), expected.Contains(x, y) ? 0x000000u : 0xFFFFFFu) << x << "," << y;
}

// N overlapping 1500 x 1000 ellipses joined by XOR.
std::string RippleMacro(int lines) {
  std::string macro = "X";
  for (int i = 0; i < lines; ++i)
    macro += "\nE" + std::to_string(3 * i) + "," + std::to_string(2 * i) + "," + std::to_string(3 * i + 1500) + "," +
             std::to_string(2 * i + 1000);
  return macro;
}

TEST_F(RegionTool, AMacroBeyondTheWorkLimitIsReportedAndExitsThree) {
  const ToolResult within = Run({"-"}, RippleMacro(200));
  EXPECT_EQ(within.exitCode, 0) << within.err;
  EXPECT_EQ(within.out.substr(0, within.out.find('\n')), "rects 170432");

  const ToolResult beyond = Run({"-"}, RippleMacro(1000));
  EXPECT_EQ(beyond.exitCode, 3);
  EXPECT_EQ(beyond.out, "");
  const std::string head = "ombrix-region: FormRegion1, line ", tail = ": The translation stops at its work limit\n";
  ASSERT_GT(beyond.err.size(), head.size() + tail.size()) << beyond.err;
  EXPECT_EQ(beyond.err.substr(0, head.size()), head) << beyond.err;
  EXPECT_EQ(beyond.err.substr(beyond.err.size() - tail.size()), tail) << beyond.err;
  // Where it stopped: past the lines a window needs.
  EXPECT_GT(std::stoi(beyond.err.substr(head.size())), 200) << beyond.err;
}

// Macro regions Mk placing M(k-1) ten times: each is translated once and kept.
TEST_F(RegionTool, MacroRegionsThatPlaceOneAnotherAreTranslatedOnce) {
  std::vector<std::string> args;
  for (int k = 1; k <= 8; ++k) {
    std::string macro = "R0,0,2,2";
    if (k > 1) {
      macro.clear();
      for (int i = 0; i < 10; ++i) macro += "TLT" + std::to_string(3 * i) + ",0,M" + std::to_string(k - 1) + "\n";
    }
    args.push_back("--macro-region");
    args.push_back("M" + std::to_string(k) + "=" + Write("m" + std::to_string(k) + ".txt", macro));
  }
  args.push_back(Write("macro.txt", "TLT0,0,M8"));
  const ToolResult r = Run(args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // The squares 3 * m for m up to 9 * 7, overlapping copies joined.
  std::string expected = "rects 64\n";
  for (int m = 0; m <= 63; ++m) expected += std::to_string(3 * m) + " 0 " + std::to_string(3 * m + 2) + " 2\n";
  EXPECT_EQ(r.out, expected);
}

TEST_F(RegionTool, FilesBeyondOneMebibyteAreRefused) {
  const std::string tooLarge(kMaxMacroFileSize + 1, 'O');
  const std::string file = Write("large.txt", tooLarge);
  struct Case {
    std::vector<std::string> args;
    std::string input, source;
  };
  const Case cases[] = {
      {{"-"}, tooLarge, "standard input"},
      {{file}, "", file},
      {{"--macro-region", "M1=" + file, Write("macro.txt", "R0,0,1,1")}, "", file},
      {{"/dev/zero"}, "", "/dev/zero"},
  };
  for (const Case& c : cases) {
    const ToolResult r = Run(c.args, c.input);
    EXPECT_EQ(r.exitCode, 65) << c.source;
    EXPECT_EQ(r.err, "ombrix-region: " + c.source + " is larger than 1048576 bytes, the most a macro file may hold\n");
    EXPECT_EQ(r.out, "");
  }
  // A file of exactly the limit is read whole.
  std::string largest;
  while (largest.size() < kMaxMacroFileSize - 8) largest += "O\n";
  largest += "R0,0,1,1";
  ASSERT_EQ(largest.size(), kMaxMacroFileSize);
  const ToolResult r = Run({Write("largest.txt", largest)});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "rects 1\n0 0 1 1\n");
}

TEST_F(RegionTool, WrongCommandLinesExitSixtyFour) {
  const std::string macro = Write("macro.txt", "R0,0,1,1");
  // "-4x30" parses but is out of range, "4x30x" leaves an x over, "1,2,3" has no WxH in third
  // place, and "=file" has no name. The unknown option takes red as its value before it is
  // refused, and the last line ends where a value is due.
  const std::vector<std::string> wrong[] = {
      {},
      {macro, macro},
      {"--size", "400", macro},
      {"--size", "-4x30", macro},
      {"--size", "4x30x", macro},
      {"--client", "1,2,3", macro},
      {"--border", "bsRound", macro},
      {"--macro-region", "LOGO", macro},
      {"--macro-region", "=file", macro},
      {"--colour", "red", macro},
      {macro, "--name"},
  };
  for (const auto& args : wrong) {
    const ToolResult r = Run(args);
    EXPECT_EQ(r.exitCode, 64) << testing::PrintToString(args);
    EXPECT_NE(r.err.find("usage: ombrix-region"), std::string::npos) << testing::PrintToString(args);
    EXPECT_EQ(r.out, "");
  }
  // An unreadable file is no usage fault, so the message comes without the usage text.
  const ToolResult missing = Run({PathOf("nowhere.txt")});
  EXPECT_EQ(missing.exitCode, 66);
  EXPECT_EQ(missing.err, "ombrix-region: Cannot read " + PathOf("nowhere.txt") + "\n");
}

// Standard input that fails to read is no empty macro.
TEST_F(RegionTool, StandardInputThatCannotBeReadExitsSixtySix) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"-"}, {"--editor", "-"}}) {
    const ToolResult r = RunReading(args, PathOf(""));  // the test's folder
    EXPECT_EQ(r.exitCode, 66) << testing::PrintToString(args);
    EXPECT_EQ(r.err, "ombrix-region: Cannot read standard input\n");
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
