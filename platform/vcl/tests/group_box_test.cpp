#include <gtest/gtest.h>

#include "StdControlsFixture.h"
#include "platform/vcl/stdctrls/GroupBox.h"

namespace {

class GroupBoxTest : public StdControlTest {
protected:
  GroupBoxTest() : root(MakeRoot(Bounds(20, 30, 400, 300))) {
    root.SetColor(clBtnFace);
    box = &Make<TGroupBox>(root, Bounds(10, 10, 200, 120), "Box");
    box->SetCaption("&Options");
  }
  int CaptionLine() { return box->Font()->Handle().Metrics().tmHeight; }
  TTestRoot& root;
  TGroupBox* box;
};

TEST_F(GroupBoxTest, AnEtchedFrameRunsThroughTheCaptionLineAndTheCaptionBreaksIt) {
  ui_.RunUntilIdle();
  const TRect r = ScreenBounds(*box);
  const int y = r.Top + CaptionLine() / 2;
  // Etched: a shadow line with a highlight line inside it, on every side.
  EXPECT_EQ(ScreenPixel(r.Right - 20, y), ColorToRGB(clBtnShadow));
  EXPECT_EQ(ScreenPixel(r.Right - 20, y + 1), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(ScreenPixel(r.Left, r.Top + 60), ColorToRGB(clBtnShadow));
  EXPECT_EQ(ScreenPixel(r.Left + 1, r.Top + 60), ColorToRGB(clBtnHighlight));
  // The two lines lie one pixel apart, diagonally, so at the right the shadow is at Right - 2 and
  // at the bottom the highlight takes the last row.
  EXPECT_EQ(ScreenPixel(r.Right - 2, r.Bottom - 40), ColorToRGB(clBtnShadow));
  EXPECT_EQ(ScreenPixel(r.Left + 30, r.Bottom - 1), ColorToRGB(clBtnHighlight));
  // Where the caption is, the top line is not.
  const TRect caption = DarkBounds({r.Left, r.Top, r.Right, r.Top + CaptionLine()});
  ASSERT_FALSE(caption.IsEmpty());
  EXPECT_GE(caption.Left, r.Left + 8);
  EXPECT_EQ(CountPixels({caption.Left, y, caption.Right, y + 1}, ColorToRGB(clBtnShadow)), 0);
}

TEST_F(GroupBoxTest, AlignedChildrenStayInsideTheFrameBelowTheCaption) {
  auto& inner = Make<TProbeControl>(*box, Bounds(0, 0, 10, 10));
  inner.SetAlign(alClient);
  // A full caption line plus 2 pixels of frame: a 16-pixel font would put the child at 18.
  EXPECT_EQ(inner.Top(), CaptionLine() + 2);
  EXPECT_EQ(inner.Left(), 2);
  EXPECT_EQ(inner.Left() + inner.Width(), box->ClientWidth() - 2);
  EXPECT_EQ(inner.Top() + inner.Height(), box->ClientHeight() - 2);
}

TEST_F(GroupBoxTest, TheCaptionsAcceleratorFocusesTheFirstControlInside) {
  auto& outside = Make<TProbeControl>(root, Bounds(250, 10, 40, 20));
  auto& first = Make<TProbeControl>(*box, Bounds(10, 30, 40, 20));
  auto& second = Make<TProbeControl>(*box, Bounds(10, 60, 40, 20));
  for (TWinControl* c : {&first, &second}) c->SetTabStop(true);
  // Tab order decides which control comes first, so second, though made later, goes ahead of
  // first.
  second.SetTabOrder(0);
  ui_.RunUntilIdle();
  ui_.Click(ScreenCentre(outside));
  outside.SetFocus();
  ui_.KeyCombination({VK_MENU, VK_O});
  ui_.RunUntilIdle();
  EXPECT_TRUE(second.Focused());
}

}  // namespace
