#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "ScreenInk.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/stdctrls/Panel.h"

namespace {

const COLORREF kFace = ColorToRGB(clBtnFace);
const COLORREF kLight = ColorToRGB(clBtnHighlight);
const COLORREF kShadow = ColorToRGB(clBtnShadow);

class Panel : public ControlTest {
protected:
  static constexpr int kX = 20, kY = 30, kW = 80, kH = 50;

  // Makes a new root along with the panel, so a test calls it once and adds its children to the
  // panel returned.
  TPanel& MakePanel() {
    TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 150));
    return Make<TPanel>(root, Bounds(kX, kY, kW, kH));
  }
};

// Colours of one ring, its top-left sides first.
struct Ring {
  // The bottom colour also takes the top-right and bottom-left corners, so only the top-left
  // corner has the top colour.
  COLORREF top, bottom;
};

// The length of rings is itself an expected value: it must equal FrameWidth, which is the border
// width plus one bevel width for each bevel that is not bvNone.
struct RingCase {
  const char* name;
  TBevelCut outer, inner;
  int bevelWidth, borderWidth;
  std::vector<Ring> rings;  // from the edge inwards
};

class PanelRings : public Panel, public testing::WithParamInterface<RingCase> {};

TEST_P(PanelRings, AreDrawnFromTheEdgeInwardsWithTheFarCornersInTheBottomColour) {
  const RingCase& c = GetParam();
  TPanel& panel = MakePanel();
  panel.SetBevelOuter(c.outer);
  panel.SetBevelInner(c.inner);
  panel.SetBevelWidth(c.bevelWidth);
  panel.SetBorderWidth(c.borderWidth);
  ui_.RunUntilIdle();
  const int midX = kX + kW / 2, midY = kY + kH / 2;
  for (int i = 0; i < static_cast<int>(c.rings.size()); ++i) {
    SCOPED_TRACE("ring " + std::to_string(i));
    const Ring& r = c.rings[static_cast<std::size_t>(i)];
    // Ring i lies i pixels in from each side. Ring 0 spans 20 to 99 across and 30 to 79 down; ring
    // 1 spans 21 to 98 and 31 to 78.
    const int left = kX + i, top = kY + i, right = kX + kW - 1 - i, bottom = kY + kH - 1 - i;
    EXPECT_EQ(ScreenPixel(midX, top), r.top);
    EXPECT_EQ(ScreenPixel(left, midY), r.top);
    EXPECT_EQ(ScreenPixel(left, top), r.top);
    EXPECT_EQ(ScreenPixel(midX, bottom), r.bottom);
    EXPECT_EQ(ScreenPixel(right, midY), r.bottom);
    EXPECT_EQ(ScreenPixel(right, top), r.bottom);
    EXPECT_EQ(ScreenPixel(left, bottom), r.bottom);
    EXPECT_EQ(ScreenPixel(right, bottom), r.bottom);
  }
  // Inside the rings, the face.
  const int n = static_cast<int>(c.rings.size());
  // The first pixels inside the last ring, at two opposite corners, show that no ring too many was
  // drawn. With no rings these are the panel's own corners.
  EXPECT_EQ(ScreenPixel(kX + n, kY + n), kFace);
  EXPECT_EQ(ScreenPixel(kX + kW - 1 - n, kY + kH - 1 - n), kFace);
  EXPECT_EQ(panel.FrameWidth(), n);
}

// The lowered case has 1 + 2 + 1 = 4 rings, the border being two in the face colour. bvSpace takes
// up its width without showing, so that case has two rings, while bvNone takes none even with a
// bevel width of 3.
INSTANTIATE_TEST_SUITE_P(
    Combinations, PanelRings,
    testing::Values(
        RingCase{"RaisedOuter", bvRaised, bvNone, 1, 0, {{kLight, kShadow}}},
        RingCase{"LoweredOuterBorderRaisedInner", bvLowered, bvRaised, 1, 2,
                 {{kShadow, kLight}, {kFace, kFace}, {kFace, kFace}, {kLight, kShadow}}},
        RingCase{"WideRaisedOuterWideLoweredInner", bvRaised, bvLowered, 2, 0,
                 {{kLight, kShadow}, {kLight, kShadow}, {kShadow, kLight}, {kShadow, kLight}}},
        RingCase{"SpaceOuterLoweredInner", bvSpace, bvLowered, 1, 0, {{kFace, kFace}, {kShadow, kLight}}},
        RingCase{"NoBevels", bvNone, bvNone, 3, 0, {}}),
    [](const testing::TestParamInfo<RingCase>& info) { return std::string(info.param.name); });

TEST_F(Panel, ChildrenAreAlignedInsideTheFrameAndFollowItsChanges) {
  TPanel& panel = MakePanel();
  panel.SetBevelInner(bvLowered);
  panel.SetBevelWidth(2);
  panel.SetBorderWidth(3);
  auto& child = Make<TProbeControl>(panel, Bounds(0, 0, 10, 10));
  child.SetAlign(alClient);
  // The outer bevel of 2, the border of 3 and the inner bevel of 2 make 7 pixels on each side.
  // Without the border 4 are left, and without the outer bevel 2.
  EXPECT_EQ(child.BoundsRect(), TRect(7, 7, kW - 7, kH - 7));

  // No RunUntilIdle follows, so the setter itself must realign the child.
  panel.SetBorderWidth(0);
  EXPECT_EQ(child.BoundsRect(), TRect(4, 4, kW - 4, kH - 4));
  panel.SetBevelOuter(bvNone);
  EXPECT_EQ(child.BoundsRect(), TRect(2, 2, kW - 2, kH - 2));
}

TEST_F(Panel, AFrameWiderThanThePanelFillsItWithoutFailing) {
  TPanel& panel = MakePanel();
  auto& child = Make<TProbeControl>(panel, Bounds(0, 0, 10, 10));
  child.SetAlign(alClient);
  panel.SetBevelInner(bvLowered);
  // Two bevels and a border of INT_MAX add up to far more than an int holds, so the sum has to
  // stop at INT_MAX instead of wrapping to a negative width.
  panel.SetBevelWidth(INT_MAX);
  panel.SetBorderWidth(INT_MAX);
  ui_.RunUntilIdle();
  EXPECT_EQ(panel.FrameWidth(), INT_MAX);
  // With no room left the child shrinks to zero width, not below it.
  EXPECT_EQ(child.Width(), 0);
  // The outermost ring is still drawn in its usual colours, here at two opposite corners.
  EXPECT_EQ(ScreenPixel(kX, kY), kLight);
  EXPECT_EQ(ScreenPixel(kX + kW - 1, kY + kH - 1), kShadow);
}

TEST_F(Panel, WidthsOutOfRangeAreRefusedAndChangeNothing) {
  TPanel& panel = MakePanel();
  // A bevel must be at least 1 wide, while a border may be 0, so the two lower limits differ.
  EXPECT_THROW(panel.SetBevelWidth(0), EInvalidOperation);
  EXPECT_THROW(panel.SetBorderWidth(-1), EInvalidOperation);
  EXPECT_EQ(panel.BevelWidth(), 1);
  EXPECT_EQ(panel.BorderWidth(), 0);
}

TEST_F(Panel, TheCaptionIsPlacedByAlignmentAndCentredVertically) {
  TPanel& panel = MakePanel();
  // Without a bevel the caption is the only thing not in the face colour, so the ink box measures
  // the text alone.
  panel.SetBevelOuter(bvNone);
  panel.SetCaption("Wide");
  for (TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
    SCOPED_TRACE(GetEnumName(alignment));
    panel.SetAlignment(alignment);
    ui_.RunUntilIdle();
    const TRect ink = InkBox(display_->CaptureScreen(Bounds(kX, kY, kW, kH)), kFace);
    ASSERT_FALSE(ink.IsEmpty());
    const int leftGap = ink.Left, rightGap = kW - ink.Right;
    // The two pixels of tolerance allow for the blank space a font leaves beside its letters. The
    // gap of more than 20 on the far side rules out a centred caption.
    switch (alignment) {
      case taLeftJustify: EXPECT_LE(leftGap, 2); EXPECT_GT(rightGap, 20); break;
      case taRightJustify: EXPECT_LE(rightGap, 2); EXPECT_GT(leftGap, 20); break;
      case taCenter: EXPECT_NEAR(leftGap, rightGap, 2); break;
    }
    // The word has no descenders, so its ink need not sit exactly in the middle of the line, hence
    // the wider tolerance.
    EXPECT_NEAR(ink.Top, kH - ink.Bottom, 4);
  }
}

TEST_F(Panel, ASingleBorderIsASunkenEdgeWithCtl3DAndALineWithout) {
  TPanel& panel = MakePanel();
  panel.SetBevelOuter(bvNone);
  panel.SetBorderStyle(bsSingle);
  ui_.RunUntilIdle();
  // The sunken edge takes 2 pixels on each side, which leaves 76 by 46. The plain line further
  // down takes 1 and leaves 78 by 48.
  EXPECT_EQ(panel.ClientRect(), TRect(0, 0, kW - 4, kH - 4));
  EXPECT_EQ(ScreenPixel(kX, kY + 10), kShadow);
  EXPECT_EQ(ScreenPixel(kX + 1, kY + 10), ColorToRGB(cl3DDkShadow));
  EXPECT_EQ(ScreenPixel(kX + 2, kY + 10), kFace);

  panel.SetCtl3D(false);
  ui_.RunUntilIdle();
  EXPECT_EQ(panel.ClientRect(), TRect(0, 0, kW - 2, kH - 2));
  EXPECT_EQ(ScreenPixel(kX, kY + 10), ColorToRGB(clWindowFrame));
  EXPECT_EQ(ScreenPixel(kX + 1, kY + 10), kFace);

  panel.SetBorderStyle(bsNone);
  // The client area must grow back as soon as the style is set, without waiting for a paint.
  EXPECT_EQ(panel.ClientRect(), TRect(0, 0, kW, kH));
}

TEST_F(Panel, FormFilesKeepWhatDiffersFromTheDefaults) {
  RegisterControlClasses();
  RegisterPanelClasses();
  RegisterClasses({&TTestRoot::StaticClass()});
  const std::string text =
      "object Root: TTestRoot\n"
      "  Left = 0\n  Top = 0\n  Width = 200\n  Height = 100\n"
      "  object Status: TPanel\n"
      "    Left = 0\n    Top = 0\n    Width = 120\n    Height = 30\n"
      "    Alignment = taLeftJustify\n"
      "    BevelInner = bvLowered\n"
      "    BevelWidth = 2\n"
      "    BorderWidth = 1\n"
      "    Caption = 'Ready'\n"
      "    Color = clRed\n"
      "    TabOrder = 0\n"
      "  end\n"
      "end\n";
  std::unique_ptr<TComponent> root = ReadComponent(text);
  auto* panel = dynamic_cast<TPanel*>(root->FindComponent("Status"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Alignment(), taLeftJustify);
  EXPECT_EQ(panel->BevelInner(), bvLowered);
  EXPECT_EQ(panel->BevelOuter(), bvRaised);
  EXPECT_EQ(panel->BevelWidth(), 2);
  EXPECT_EQ(panel->BorderWidth(), 1);
  EXPECT_EQ(panel->Caption(), "Ready");
  EXPECT_EQ(panel->Color(), clRed);
  // Written back as read: what keeps its default (BevelOuter, FullRepaint ...) stays out.
  EXPECT_EQ(WriteComponent(*root), text);

  const std::string bad = "object Root: TTestRoot\n  object P: TPanel\n    BevelWidth = 0\n  end\nend\n";
  EXPECT_THROW(ReadComponent(bad), Exception);
}

TEST_F(Panel, ANewPanelTakesItsNameAsCaptionAndTheButtonFace) {
  TPanel& panel = MakePanel();
  panel.SetName("Panel1");
  EXPECT_EQ(panel.Caption(), "Panel1");
  EXPECT_EQ(panel.Color(), clBtnFace);
  // The panel has a colour of its own, so it does not follow its parent's.
  EXPECT_FALSE(panel.ParentColor());
}

}  // namespace
