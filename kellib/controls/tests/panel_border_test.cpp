// The bevel panel and the border: their rings pixel by pixel, on chosen sides, in the 3-D look,
// and the panel's wrapped caption.
#include "kellib/controls/tests/KelControlsFixture.h"

#include "kellib/controls/KelCtrls.h"
#include "platform/user/Window.h"
#include "platform/user/WindowStyles.h"

namespace {

// Checks the frames of the bevel panel and the border by reading pixels along the middle row and
// the middle column, from both ends inwards. A FrameCase holds the bevel settings and the colours
// expected; ExpectFrame applies it to either control on a fresh yellow host, waits for the
// painting, lets ExpectStrips compare, and drops the host again. Later tests set up their panels
// themselves for corners, bevel widths, window styles, mouse events and captions. The colours here
// are resolved to RGB because that is what a captured pixel holds.
const COLORREF kFace = ColorToRGB(clBtnFace), kLight = ColorToRGB(clBtnHighlight),
               kShadow = ColorToRGB(clBtnShadow), kText = ColorToRGB(clBtnText),
               k3DLight = ColorToRGB(cl3DLight), kRed = ColorToRGB(clRed), kParent = ColorToRGB(clYellow);

// What one row or column of a control shows from its edge inwards and from its far edge
// inwards.
struct Strip {
  std::vector<COLORREF> nearSide;  // left (or top) edge first
  // Must be as long as nearSide: ExpectStrips takes its loop count from nearSide and indexes both
  // with it.
  std::vector<COLORREF> farSide;   // right (or bottom) edge first
};

struct FrameCase {
  const char* name;
  TBevelCut outer, inner;
  int borderWidth;
  bool ctl3D;
  TSides sides;
  Strip row, column;
};

class KelFrameTest : public KelControlTest {
protected:
  static constexpr int kW = 40, kH = 30;

  TTestRoot& Host() {
    TTestRoot& root = MakeRoot(Bounds(0, 0, 100, 100));
    // Yellow differs from the ring colours and the button face, so a pixel left to the parent can
    // be told from one the control painted.
    root.SetColor(clYellow);
    return root;
  }

  // The middle row and the middle column of a control at (10, 10).
  void ExpectStrips(const Strip& row, const Strip& column) {
    const Bitmap shot = Capture(Bounds(10, 10, kW, kH));
    for (std::size_t i = 0; i < row.nearSide.size(); ++i) {
      EXPECT_EQ(shot.Pixel(static_cast<int>(i), kH / 2), row.nearSide[i]) << "row from the left, " << i;
      // Counts back from the last pixel: with a width of 40, i = 0 reads x = 39 and i = 1 reads x
      // = 38.
      EXPECT_EQ(shot.Pixel(kW - 1 - static_cast<int>(i), kH / 2), row.farSide[i]) << "row from the right, " << i;
    }
    for (std::size_t i = 0; i < column.nearSide.size(); ++i) {
      EXPECT_EQ(shot.Pixel(kW / 2, static_cast<int>(i)), column.nearSide[i]) << "column from the top, " << i;
      EXPECT_EQ(shot.Pixel(kW / 2, kH - 1 - static_cast<int>(i)), column.farSide[i]) << "column from the bottom, " << i;
    }
  }

  // A panel or border of the case at (10, 10) on a fresh host, with a red border ring.
  template <class Framed>
  void ExpectFrame(const FrameCase& c) {
    auto& framed = Make<Framed>(Host(), Bounds(10, 10, kW, kH));
    framed.SetBevelOuter(c.outer);
    framed.SetBevelInner(c.inner);
    framed.SetBorderWidth(c.borderWidth);
    framed.SetBorderColor(clRed);
    framed.SetBevelCtl3D(c.ctl3D);
    framed.SetBevelSides(c.sides);
    ui_.RunUntilIdle();
    ExpectStrips(c.row, c.column);
    roots_.clear();
  }
};


// In the first case the left edge reads light at 0 for the raised bevel, red at 1 and 2 for the
// border width of 2, shadow at 3 for the lowered bevel, then the face. The right edge swaps light
// and shadow. In 3-D a single bevel takes two pixels, with a colour for each.
const FrameCase kPanelCases[] = {
    {"raised, two red rings, lowered", bvRaised, bvLowered, 2, false, AllSides,
     {{kLight, kRed, kRed, kShadow, kFace}, {kShadow, kRed, kRed, kLight, kFace}},
     {{kLight, kRed, kRed, kShadow, kFace}, {kShadow, kRed, kRed, kLight, kFace}}},
    {"top and bottom only", bvRaised, bvNone, 0, false, TSides{sdTop, sdBottom},
     {{kFace, kFace}, {kFace, kFace}},
     {{kLight, kFace}, {kShadow, kFace}}},
    {"3-D raised", bvRaised, bvNone, 0, true, AllSides,
     {{kLight, k3DLight, kFace}, {kText, kShadow, kFace}},
     {{kLight, k3DLight, kFace}, {kText, kShadow, kFace}}},
    {"3-D lowered", bvLowered, bvNone, 0, true, AllSides,
     {{kShadow, kText, kFace}, {kLight, k3DLight, kFace}},
     {{kShadow, kText, kFace}, {kLight, k3DLight, kFace}}},
};

TEST_F(KelFrameTest, PanelRingsFromTheEdgeInwards) {
  for (const FrameCase& c : kPanelCases) {
    SCOPED_TRACE(c.name);
    ExpectFrame<TKelPanel>(c);
  }
}

TEST_F(KelFrameTest, TheBottomRightColourOwnsTheCornersItShares) {
  auto& panel = Make<TKelPanel>(Host(), Bounds(10, 10, kW, kH));
  ui_.RunUntilIdle();
  // No bevel is set here, so this is the default raised look. The top right and bottom left
  // corners belong to two sides each, and the shadow has to win both.
  const Bitmap shot = Capture(Bounds(10, 10, kW, kH));
  EXPECT_EQ(shot.Pixel(0, 0), kLight);
  EXPECT_EQ(shot.Pixel(kW - 1, 0), kShadow);
  EXPECT_EQ(shot.Pixel(0, kH - 1), kShadow);
  EXPECT_EQ(shot.Pixel(kW - 1, kH - 1), kShadow);
  EXPECT_EQ(panel.Caption(), "");  // the name made no caption
}

TEST_F(KelFrameTest, BorderDrawsTheRingsAndLeavesItsInsideToTheParent) {
  const FrameCase cases[] = {
      {"default lowered", bvLowered, bvNone, 0, false, AllSides,
       {{kShadow, kParent}, {kLight, kParent}}, {{kShadow, kParent}, {kLight, kParent}}},
      {"raised, a red ring, lowered", bvRaised, bvLowered, 1, false, AllSides,
       {{kLight, kRed, kShadow, kParent}, {kShadow, kRed, kLight, kParent}},
       {{kLight, kRed, kShadow, kParent}, {kShadow, kRed, kLight, kParent}}},
      {"left and right only", bvLowered, bvNone, 0, false, TSides{sdLeft, sdRight},
       {{kShadow, kParent}, {kLight, kParent}}, {{kParent}, {kParent}}},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectFrame<TKelBorder>(c);
  }
}

TEST_F(KelFrameTest, ABorderIn3DKeepsTwoRingsPerBevelWhateverItsWidthIsSetTo) {
  auto& border = Make<TKelBorder>(Host(), Bounds(10, 10, kW, kH));
  EXPECT_EQ(border.BoundsRect(), Bounds(10, 10, kW, kH));
  border.SetBevelWidth(3);
  border.SetBevelCtl3D(true);
  // Turning 3-D on replaces the 3 by 2, and the 5 set next has no effect; turning it off gives 1,
  // not one of the widths asked for earlier.
  EXPECT_EQ(border.BevelWidth(), 2u);
  border.SetBevelWidth(5);
  EXPECT_EQ(border.BevelWidth(), 2u);
  ui_.RunUntilIdle();
  ExpectStrips({{kShadow, kText, kParent}, {kLight, k3DLight, kParent}},
               {{kShadow, kText, kParent}, {kLight, k3DLight, kParent}});
  border.SetBevelCtl3D(false);
  EXPECT_EQ(border.BevelWidth(), 1u);
  EXPECT_THROW(border.SetBevelWidth(0), EConvertError);

  // A border wider than the control stops at its middle.
  border.SetBorderWidth(4000000000u);
  ui_.RunUntilIdle();
  // The host is yellow, so the face colour in the very middle means that the border reached it.
  // The width does not fit a signed 32-bit int, so a conversion to one would turn it negative.
  EXPECT_EQ(Capture(Bounds(10, 10, kW, kH)).Pixel(kW / 2, kH / 2), kFace);

  TKelBorder fresh(nullptr);
  EXPECT_EQ(fresh.Width(), 50);
  EXPECT_EQ(fresh.Height(), 50);
}

TEST_F(KelFrameTest, PanelBevelWidthFollows3D) {
  auto& panel = Make<TKelPanel>(Host(), Bounds(10, 10, kW, kH));
  panel.SetBevelCtl3D(true);
  EXPECT_EQ(panel.BevelWidth(), 2);
  panel.SetBevelCtl3D(false);
  EXPECT_EQ(panel.BevelWidth(), 1);
}

TEST_F(KelFrameTest, ASingleBorderWith3DIsAFlatLineNotASunkenEdge) {
  auto& panel = Make<TKelPanel>(Host(), Bounds(10, 10, kW, kH));
  panel.SetBorderStyle(bsSingle);
  panel.SetCtl3D(true);
  const HWND hwnd = panel.Handle();
  EXPECT_NE(GetWindowLongPtr(hwnd, GWL_STYLE) & WS_BORDER, 0);
  // The styles are read after both settings: the single border has to remain as WS_BORDER and 3-D
  // must not add the sunken client edge.
  EXPECT_EQ(GetWindowLongPtr(hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(10, 10 + kH / 2), ColorToRGB(clWindowFrame));
}

TEST_F(KelFrameTest, FiresMouseEnterAndLeave) {
  TTestRoot& root = Host();
  auto& panel = Make<TKelPanel>(root, Bounds(10, 10, kW, kH), "Panel");
  auto& border = Make<TKelBorder>(root, Bounds(60, 10, 30, 30), "Border");
  EventLog log;
  log.WatchMouse(panel);
  log.WatchMouse(border);
  ui_.RunUntilIdle();
  // The path begins and ends outside both controls. (70, 20) lies within the border's ring, where
  // it paints nothing, and must still count as entering it.
  for (TPoint p : {TPoint{5, 80}, TPoint{20, 20}, TPoint{70, 20}, TPoint{5, 80}}) {
    ui_.MoveTo(p);
    ui_.RunUntilIdle();
  }
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"enter Panel", "leave Panel", "enter Border", "leave Border"}));
}

TEST_F(KelFrameTest, ACaptionKeepsTheWidthOfSidesWithoutBevels) {
  TTestRoot& root = Host();
  auto& all = Make<TKelPanel>(root, Bounds(0, 0, 80, 30));
  auto& topAndBottom = Make<TKelPanel>(root, Bounds(0, 40, 80, 30));
  for (TKelPanel* panel : {&all, &topAndBottom}) {
    panel->SetCaption("Wide");
    panel->SetAlignment(taLeftJustify);
    panel->SetVerticalAlignment(vaTop);
  }
  topAndBottom.SetBevelSides({sdTop, sdBottom});
  ui_.RunUntilIdle();
  // Inside the rings: the text without the frame.
  const TRect inAll = Ink(Bounds(1, 1, 78, 28), kFace);
  const TRect inTopAndBottom = Ink(Bounds(0, 41, 80, 28), kFace);
  ASSERT_FALSE(inAll.IsEmpty());
  // The first area starts at x = 1 and the second at x = 0, so equal values of Left mean that the
  // caption without side bevels begins one pixel further left, using the column a ring would have
  // taken.
  EXPECT_EQ(inTopAndBottom.Left, inAll.Left);
  EXPECT_EQ(inTopAndBottom.Top, inAll.Top);
}

TEST_F(KelFrameTest, AWrappedCaptionTallerThanThePanelOverflowsEquallyAboveAndBelow) {
  const std::string caption = "one two three four five six seven";
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 400));
  auto& small = Make<TKelPanel>(root, Bounds(10, 200, 60, 20));
  small.SetCaption(caption);
  // Without a bevel the caption has the full width of 60 to wrap in, the same width that
  // TextHeight is given below.
  small.SetBevelOuter(bvNone);
  const int textHeight = TextHeight(*small.Font(), caption, 60, DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS);
  ASSERT_GT(textHeight, 2 * 20);
  // Negative, since the text is taller than the panel. With a height of 100 it is (20 - 100) / 2 =
  // -40, so the tall panel starts at y = 160 and its row 40 lines up with the small one's top.
  const int offset = (20 - textHeight) / 2;
  // The same caption from the top of a panel tall enough, placed where the small one's text
  // should start.
  auto& tall = Make<TKelPanel>(root, Bounds(100, 200 + offset, 60, textHeight + 20));
  tall.SetCaption(caption);
  tall.SetBevelOuter(bvNone);
  tall.SetVerticalAlignment(vaTop);
  ui_.RunUntilIdle();
  ExpectSameAs(Bounds(10, 200, 60, 20), {100, 200});
  // Two blank areas would also match, so this makes sure that there was text to compare.
  EXPECT_FALSE(Ink(Bounds(10, 200, 60, 20), kFace).IsEmpty());
}

}  // namespace
