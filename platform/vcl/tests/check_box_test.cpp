#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StdControlsFixture.h"
#include "platform/core/FormReader.h"
#include "platform/vcl/stdctrls/CheckBox.h"
#include "platform/vcl/stdctrls/StdButtonClasses.h"

namespace {

class CheckBoxTest : public StdControlTest {
protected:
  CheckBoxTest() : root(MakeRoot(Bounds(20, 30, 300, 150))) {
    root.SetColor(clBtnFace);
    box = &Make<TCheckBox>(root, Bounds(10, 10, 120, 17), "Box");
    box->SetCaption("&Wrap lines");
    box->SetOnClick(clicks.Event());
    other = &Make<TProbeControl>(root, Bounds(200, 10, 40, 20), "Other");
    // The click leaves the pointer over the other control, so no test starts with the pointer on
    // the box.
    ui_.Click(ScreenCentre(*other));
    other->SetFocus();
    ui_.RunUntilIdle();
  }
  // The box of the check box on the screen: 13 pixels, centred on the height at the left.
  TRect Box() {
    const TRect r = ScreenBounds(*box);
    // With the 17 pixel height used here, (17 - 13) / 2 puts the square 2 pixels below the
    // control's top.
    return Bounds(r.Left, r.Top + (r.Height() - 13) / 2, 13, 13);
  }
  // The inside of the box's well, within its sunken edge.
  TRect Well() { return Box().Inflate(-2, -2); }
  // Counts only exact matches of the text colour among the 9 by 9 pixels of the well, so 81 is the
  // upper limit.
  int MarkPixels() { return CountPixels(Well(), ColorToRGB(clBtnText)); }

  TTestRoot& root;
  TCheckBox* box;
  TProbeControl* other;
  EventCounter clicks;
};

TEST_F(CheckBoxTest, AClickOrSpaceTogglesItAndTheMarkShows) {
  EXPECT_EQ(MarkPixels(), 0);
  EXPECT_EQ(ScreenPixel(Well().Left, Well().Top), ColorToRGB(clWindow));

  ui_.Click(ScreenCentre(*box));
  ui_.RunUntilIdle();
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(box->Focused());
  EXPECT_EQ(clicks.count, 1);
  EXPECT_GT(MarkPixels(), 10);

  // Space works here because the click before it gave the box the focus.
  ui_.PressKey(VK_SPACE);
  ui_.RunUntilIdle();
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(clicks.count, 2);
  EXPECT_EQ(MarkPixels(), 0);

  // Clicking the caption counts as well.
  ui_.Click({ScreenBounds(*box).Right - 5, ScreenCentre(*box).Y});
  EXPECT_TRUE(box->Checked());
}

TEST_F(CheckBoxTest, TheWellGoesGreyWhileHeldAndAReleaseOutsideChangesNothing) {
  ui_.MoveTo(ScreenCentre(*box));
  ui_.Press(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(Well().Left, Well().Top), ColorToRGB(clBtnFace));
  // Still 20 pixels in from the left edge but 40 below the bottom, with the button held. The well
  // must turn back before the release, which then counts as no click.
  ui_.MoveTo({ScreenBounds(*box).Left + 20, ScreenBounds(*box).Bottom + 40});
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(Well().Left, Well().Top), ColorToRGB(clWindow));
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(clicks.count, 0);
}

TEST_F(CheckBoxTest, AllowGrayedCyclesThroughTheGreyState) {
  box->SetAllowGrayed(true);
  std::vector<TCheckBoxState> seen;
  for (int i = 0; i < 3; ++i) {
    ui_.Click(ScreenCentre(*box));
    seen.push_back(box->State());
  }
  EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));

  // The third click left the box unchecked, so this is a real change and adds a fourth OnClick to
  // the three from the loop.
  box->SetState(cbGrayed);
  ui_.RunUntilIdle();
  EXPECT_EQ(MarkPixels(), 0);
  EXPECT_GT(CountPixels(Well(), ColorToRGB(clBtnShadow)), 10);  // a grey mark
  EXPECT_EQ(clicks.count, 4);  // a state set from code fires OnClick too
}

TEST_F(CheckBoxTest, TheAcceleratorFocusesAndToggles) {
  // The & in the caption "&Wrap lines" makes W the accelerator.
  ui_.KeyCombination({VK_MENU, VK_W});
  ui_.RunUntilIdle();
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(box->Focused());

  // Once disabled, the box must ignore both the accelerator and the mouse, so it stays checked and
  // the count stays at the 1 from the first key press.
  box->SetEnabled(false);
  other->SetFocus();
  ui_.KeyCombination({VK_MENU, VK_W});
  ui_.Click(ScreenCentre(*box));
  ui_.RunUntilIdle();
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(ScreenPixel(Well().Left, Well().Top), ColorToRGB(clBtnFace));  // a disabled well
}

TEST_F(CheckBoxTest, LeftAlignmentPutsTheBoxAfterTheCaption) {
  box->SetAlignment(taLeftJustify);
  box->SetChecked(true);
  ui_.RunUntilIdle();
  const TRect r = ScreenBounds(*box);
  // Box() reckons from the left edge, so only its height on the screen is reused and the square is
  // placed from the right edge.
  const TRect rightBox = Bounds(r.Right - 13, Box().Top, 13, 13).Inflate(-2, -2);
  EXPECT_GT(CountPixels(rightBox, ColorToRGB(clBtnText)), 10);
  EXPECT_EQ(CountPixels(Well(), ColorToRGB(clWindow)), 0);  // caption text there, no well
  const TRect text = DarkBounds({r.Left, r.Top, r.Right - 13, r.Bottom});
  EXPECT_LT(text.Left - r.Left, 3);
}

TEST_F(CheckBoxTest, TheFocusRectangleSurroundsTheCaption) {
  // The dots are expected in the inverse of the face colour. The mask keeps the 24 colour bits: a
  // face of C0C0C0 would give dots of 3F3F3F.
  const COLORREF dot = ~ColorToRGB(clBtnFace) & 0xFFFFFF;
  EXPECT_EQ(CountPixels(ScreenBounds(*box), dot), 0);
  box->SetFocus();
  ui_.RunUntilIdle();
  const TRect dots = ColorBounds(ScreenBounds(*box), dot);
  ASSERT_FALSE(dots.IsEmpty());
  EXPECT_GT(dots.Left, Box().Right);  // not round the box
  const TRect text = DarkBounds({Box().Right, dots.Top + 1, dots.Right - 1, dots.Bottom - 1});
  EXPECT_GE(text.Left, dots.Left);
  EXPECT_LE(text.Right, dots.Right);
}

TEST_F(CheckBoxTest, AFormFileSetsTheState) {
  // The reader finds classes by their names in the text, so they must be registered before it
  // runs.
  RegisterStdButtonClasses();
  RegisterClasses({&TTestRoot::StaticClass()});
  std::unique_ptr<TComponent> form = ReadComponent(
      "object Form: TTestRoot\n"
      "  object Grey: TCheckBox\n"
      "    AllowGrayed = True\n"
      "    Caption = 'Some'\n"
      "    State = cbGrayed\n"
      "  end\n"
      "end\n");
  auto* grey = dynamic_cast<TCheckBox*>(form->FindComponent("Grey"));
  ASSERT_NE(grey, nullptr);
  EXPECT_EQ(grey->State(), cbGrayed);
  EXPECT_TRUE(grey->AllowGrayed());
  // The text sets neither TabStop nor Alignment, so these two check the defaults.
  EXPECT_TRUE(grey->TabStop());
  EXPECT_EQ(grey->Alignment(), taRightJustify);
}

}  // namespace
