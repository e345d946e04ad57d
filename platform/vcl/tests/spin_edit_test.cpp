#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "ControlsFixture.h"
#include "ScreenInk.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/stdctrls/Spin.h"

namespace {

class SpinEdit : public ControlTest {
protected:
  TTestRoot& root_ = MakeRoot(Bounds(0, 0, 300, 200));
  // Must stay declared after root_, because members are initialised in declaration order and this
  // one needs its parent.
  TSpinEdit& spin_ = Make<TSpinEdit>(root_, Bounds(10, 10, 100, 21));
  std::vector<int> changes_;

  SpinEdit() {
    spin_.SetOnChange(TNotifyEvent([this](TObject*) { changes_.push_back(spin_.Value()); }));
    ui_.RunUntilIdle();
  }

  // Both points are converted to screen coordinates for ui_: one lies near the top of the button,
  // the other near its bottom, so each falls in a different half.
  TPoint UpButton() { return spin_.Button()->ClientToScreen({4, 2}); }
  TPoint DownButton() { return spin_.Button()->ClientToScreen({4, spin_.Button()->ClientHeight() - 3}); }
};

TEST_F(SpinEdit, TheButtonsStepWithinTheBoundsWithOnChangePerStep) {
  spin_.SetMinValue(-1);
  spin_.SetMaxValue(2);
  spin_.SetValue(1);
  // Drops whatever the setters above logged, leaving the clicks alone in the list.
  changes_.clear();
  for (int i = 0; i < 3; ++i) ui_.Click(UpButton());
  EXPECT_EQ(spin_.Value(), 2);
  // Of the three clicks up, just the first steps, from 1 to 2. Here three of four step, to 1, 0
  // and -1, and the last is stopped by the minimum without an OnChange.
  for (int i = 0; i < 4; ++i) ui_.Click(DownButton());
  EXPECT_EQ(spin_.Value(), -1);
  EXPECT_EQ(changes_, (std::vector<int>{2, 1, 0, -1}));  // once per step that changed the value
  EXPECT_TRUE(spin_.Focused());
  spin_.SetValue(50);
  EXPECT_EQ(spin_.Value(), 2);
}

// The buttons stand where a scroll bar would, and the number keeps to the other side.
TEST_F(SpinEdit, RightToLeftTheButtonsGoLeftAndTheNumberRight) {
  struct Case {
    TBiDiMode mode;
    bool buttonsLeft;
  };
  const Case cases[] = {
      {bdLeftToRight, false}, {bdRightToLeft, true}, {bdRightToLeftNoAlign, true}, {bdRightToLeftReadingOnly, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    spin_.SetBiDiMode(c.mode);
    spin_.SetValue(0);
    ui_.RunUntilIdle();
    const TRect client = Bounds(spin_.ClientToScreen({0, 0}).X, spin_.ClientToScreen({0, 0}).Y, spin_.ClientWidth(),
                                spin_.ClientHeight());
    const TRect button = Bounds(spin_.Button()->ClientToScreen({0, 0}).X, client.Top, spin_.Button()->Width(),
                                client.Height());
    EXPECT_EQ(c.buttonsLeft ? button.Left : button.Right, c.buttonsLeft ? client.Left : client.Right);
    ui_.Click({button.Left + 4, button.Top + 2});  // the upper half, wherever it is
    EXPECT_EQ(spin_.Value(), 1);
    if (c.mode != bdRightToLeft) continue;
    // The number stands at the right end of the box, away from the buttons.
    ui_.RunUntilIdle();
    const TRect text{button.Right, client.Top, client.Right, client.Bottom};
    const TRect ink = InkBox(display_->CaptureScreen(text), ColorToRGB(clWindow));
    EXPECT_GT(ink.Left, text.Width() / 2);
    EXPECT_GT(ink.Right, text.Width() - 6);
  }
}

TEST_F(SpinEdit, ZeroToZeroIsUnboundedAndTheArrowKeysStepByTheIncrement) {
  spin_.SetFocus();
  ui_.PressKey(VK_DOWN);
  ui_.PressKey(VK_DOWN);
  EXPECT_EQ(spin_.Value(), -2);
  // The next steps start from -2, giving 998, 1998 and 2998: the increment is added as it is, with
  // no rounding to a multiple.
  spin_.SetIncrement(1000);
  for (int i = 0; i < 3; ++i) ui_.PressKey(VK_UP);
  EXPECT_EQ(spin_.Value(), 2998);
  EXPECT_EQ(changes_, (std::vector<int>{-1, -2, 998, 1998, 2998}));
  spin_.SetValue(std::numeric_limits<int>::max());
  ui_.PressKey(VK_UP);  // no wrap past the largest number
  EXPECT_EQ(spin_.Value(), std::numeric_limits<int>::max());
}

TEST_F(SpinEdit, AHeldButtonRepeatsAfterAPauseWhileThePointerStaysOnIt) {
  ui_.MoveTo(UpButton());
  ui_.Press(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_EQ(spin_.Value(), 1);
  EXPECT_EQ(spin_.Button()->Pressed(), 1);
  ui_.AdvanceClock(399);
  EXPECT_EQ(spin_.Value(), 1);
  // The press itself made the first step. Repeats come at 400, 500, 600 and 700 ms, taking the
  // value from 1 to 5.
  ui_.AdvanceClock(1 + 3 * 100);
  EXPECT_EQ(spin_.Value(), 5);
  ui_.MoveTo(DownButton());  // off the held half: no steps
  ui_.AdvanceClock(300);
  EXPECT_EQ(spin_.Value(), 5);
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_EQ(spin_.Button()->Pressed(), 0);
  ui_.AdvanceClock(1000);
  EXPECT_EQ(spin_.Value(), 5);
  EXPECT_EQ(changes_.size(), 5u);
}

TEST_F(SpinEdit, OnlyNumbersCanBeTypedAndLeavingTheBoxBringsThemWithinBounds) {
  spin_.SetMaxValue(10);
  spin_.SetFocus();
  ui_.TypeText("x7y");
  EXPECT_EQ(spin_.Text(), "7");
  ui_.TypeText("5");
  EXPECT_EQ(spin_.Text(), "75");  // typing is not checked until the box is left
  root_.SetFocus();
  EXPECT_EQ(spin_.Text(), "10");
  spin_.SetText("-");
  EXPECT_EQ(spin_.Value(), 0);  // not a number: the minimum
  // Turning the editor off blocks typing but not the arrow keys: the 3 is dropped and the step
  // goes from 0 to 1.
  spin_.SetEditorEnabled(false);
  spin_.SetFocus();
  ui_.TypeText("3");
  ui_.PressKey(VK_UP);
  EXPECT_EQ(spin_.Value(), 1);
}

TEST_F(SpinEdit, TheTextStaysClearOfTheButtons) {
  const TRect button = spin_.Button()->BoundsRect();
  EXPECT_EQ(button.Right, spin_.ClientWidth());
  EXPECT_EQ(button.Height(), spin_.ClientHeight());
  spin_.SetText("88888888888888888888");
  ui_.RunUntilIdle();
  // The pressed look of the upper half shows while it is held.
  const TPoint face = spin_.Button()->ClientToScreen({1, 1});
  const COLORREF raised = ScreenPixel(face.X, face.Y);
  ui_.MoveTo(UpButton());
  ui_.Press(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_NE(ScreenPixel(face.X, face.Y), raised);
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(face.X, face.Y), raised);
}

TEST_F(SpinEdit, ItsBoundsAndValueAreReadFromAFormFileInAnyOrder) {
  RegisterControlClasses();
  RegisterSpinClasses();
  RegisterClasses({&TTestRoot::StaticClass()});
  // MaxValue arrives while MinValue is still at its default of 0, so the bounds are briefly
  // reversed; the later lines must still end with -20 inside -50 to -5.
  std::unique_ptr<TComponent> root = ReadComponent(
      "object Root: TTestRoot\n"
      "  object Spin: TSpinEdit\n"
      "    Increment = 5\n"
      "    MaxValue = -5\n"
      "    MinValue = -50\n"
      "    Value = -20\n"
      "    TabOrder = 0\n"
      "  end\n"
      "end\n");
  auto* spin = dynamic_cast<TSpinEdit*>(root->FindComponent("Spin"));
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->Value(), -20);
  EXPECT_EQ(spin->Increment(), 5);
  EXPECT_EQ(spin->ComponentCount(), 1);  // the buttons, which the file does not hold
  // The edit makes its own button, so writing the button out as well would give a reloaded form a
  // second one.
  const std::string text = WriteComponent(*root);
  EXPECT_EQ(text.find("TSpinButton"), std::string::npos) << text;
  std::unique_ptr<TComponent> again = ReadComponent(text);
  EXPECT_EQ(WriteComponent(*again), text);
}

}  // namespace
