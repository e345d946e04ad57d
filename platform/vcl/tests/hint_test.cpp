#include <gtest/gtest.h>

#include <string>

#include "ControlsFixture.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/HintWindow.h"

namespace {

// A control that rewrites or refuses its hint when asked.
class THintAsker : public TProbeGraphic {
public:
  using TProbeGraphic::TProbeGraphic;
  bool refuse = false;
  void Dispatch(TMessage& message) override {
    if (message.Msg == CM_HINTSHOW) {
      auto* info = FromLParam<THintInfo>(message.LParam);
      // CursorPos is relative to the control: the pointer at (20,15) over a control at (10,10)
      // adds " at 10,5".
      info->HintStr += " at " + std::to_string(info->CursorPos.X) + "," + std::to_string(info->CursorPos.Y);
      // A nonzero result refuses the hint.
      message.Result = refuse;
      return;
    }
    TProbeGraphic::Dispatch(message);
  }
};

class Hints : public ControlTest {
protected:
  Hints() : root(MakeRoot(Bounds(0, 0, 300, 200))), control(Make<THintAsker>(root, Bounds(10, 10, 50, 30))) {
    control.SetHint("Saves the file");
    control.SetShowHint(true);
    ui_.RunUntilIdle();
  }
  // Runs before the base fixture is torn down, so a hint left showing is gone first.
  ~Hints() override { CancelHint(); }

  void Rest(TPoint p, std::uint32_t ms) {
    // The move has to be handled before the clock advances, or the pause would not yet be running.
    ui_.MoveTo(p);
    ui_.RunUntilIdle();
    ui_.AdvanceClock(ms);
    ui_.RunUntilIdle();
  }

  TTestRoot& root;
  THintAsker& control;
};

TEST_F(Hints, AHintShowsAfterThePauseBelowThePointerAndGoesWhenThePointerLeaves) {
  Rest({20, 15}, HintPause - 1);
  EXPECT_EQ(ShownHintWindow(), nullptr);
  ui_.AdvanceClock(1);
  ui_.RunUntilIdle();
  THintWindow* hint = ShownHintWindow();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->Caption(), "Saves the file at 10,5");
  const TRect r = WindowRect(hint->Handle());
  EXPECT_EQ(r.Left, 20);
  EXPECT_GT(r.Top, 15);
  EXPECT_EQ(ScreenPixel(r.Left + 1, r.Top + 1), ColorToRGB(clInfoBk));

  Rest({200, 150}, 0);
  EXPECT_EQ(ShownHintWindow(), nullptr);
}

TEST_F(Hints, NoHintWhenRefusedPressedOrNotShown) {
  control.refuse = true;
  Rest({20, 15}, HintPause);
  EXPECT_EQ(ShownHintWindow(), nullptr);

  control.refuse = false;
  // Leaving first makes the return a fresh arrival with a pause of its own.
  Rest({200, 150}, 0);
  // Rest would let the pause run out before the click, so the steps are spelled out here.
  ui_.MoveTo({20, 15});
  ui_.Press(mbLeft);
  ui_.Release(mbLeft);
  ui_.AdvanceClock(HintPause);
  ui_.RunUntilIdle();
  EXPECT_EQ(ShownHintWindow(), nullptr);

  control.SetShowHint(false);
  Rest({200, 150}, 0);
  Rest({20, 15}, HintPause);
  EXPECT_EQ(ShownHintWindow(), nullptr);
}

TEST_F(Hints, AHintHidesItselfAfterAWhileAndShowHintComesFromTheParent) {
  Rest({20, 15}, HintPause);
  ASSERT_NE(ShownHintWindow(), nullptr);
  ui_.AdvanceClock(HintHidePause);
  ui_.RunUntilIdle();
  EXPECT_EQ(ShownHintWindow(), nullptr);

  auto& child = Make<TProbeGraphic>(root, Bounds(100, 10, 20, 20));
  child.SetHint("Child");
  EXPECT_FALSE(child.ShowHint());
  root.SetShowHint(true);
  EXPECT_TRUE(child.ShowHint());
  EXPECT_TRUE(child.ParentShowHint());
  Rest({105, 15}, HintPause);
  ASSERT_NE(ShownHintWindow(), nullptr);
  EXPECT_EQ(ShownHintWindow()->Caption(), "Child");
}

// Right-to-left, the hint ends at the pointer and reads right to left: "abc!" shows as "!abc"
// does left to right.
TEST_F(Hints, ARightToLeftControlsHintEndsAtThePointerAndReadsRightToLeft) {
  auto& mirrored = Make<TProbeGraphic>(root, Bounds(200, 10, 80, 30));
  mirrored.SetShowHint(true);
  const auto shown = [&](TBiDiMode mode, const std::string& hint) {
    mirrored.SetBiDiMode(mode);
    mirrored.SetHint(hint);
    Rest({150, 150}, 0);
    Rest({250, 15}, HintPause);
    THintWindow* window = ShownHintWindow();
    return window ? WindowRect(window->Handle()) : TRect{};
  };
  const TRect rtl = shown(bdRightToLeft, "abc!");
  ASSERT_FALSE(rtl.IsEmpty());
  EXPECT_EQ(rtl.Right, 250);
  const Bitmap rtlText = display_->CaptureScreen(rtl);
  const TRect ltr = shown(bdLeftToRight, "!abc");
  EXPECT_EQ(ltr.Left, 250);
  EXPECT_EQ(display_->CaptureScreen(ltr), rtlText);
  EXPECT_NE(display_->CaptureScreen(shown(bdLeftToRight, "abc!")), rtlText);
}

}  // namespace
