// The repeating speed button held down with real mouse input on the virtual clock.
#include "kellib/controls/tests/KelControlsFixture.h"

#include "kellib/controls/KelCtrls.h"
#include "platform/core/Exception.h"

namespace {

// The button covers 10 to 40 on both axes of a 200 by 100 root, so the press at (20, 20) lands on
// it and the moves to (150, 80) leave it while staying within the root.
class KelSpeedButtonTest : public KelControlTest {
protected:
  KelSpeedButtonTest()
      : button_(Make<TKelSpeedButton>(MakeRoot(Bounds(0, 0, 200, 100)), Bounds(10, 10, 30, 30), "Spin")) {
    button_.SetRepeatEnabled(true);
    button_.SetOnClick(TNotifyEvent(this, &KelSpeedButtonTest::Clicked));
    ui_.RunUntilIdle();
  }
  // Counts before it throws, so the failing click is included in clicks_. With failAt_ at 0 no
  // click fails.
  void Clicked(TObject*) {
    ++clicks_;
    if (failAt_ && clicks_ == failAt_) throw Exception("click failed");
  }
  void Press() {
    ui_.MoveTo({20, 20});
    ui_.Press(mbLeft);
    ui_.RunUntilIdle();
  }
  void MoveTo(TPoint p) {
    ui_.MoveTo(p);
    ui_.RunUntilIdle();
  }
  void Release() {
    ui_.Release(mbLeft);
    ui_.RunUntilIdle();
  }

  TKelSpeedButton& button_;
  int clicks_ = 0;
  int failAt_ = 0;
};

TEST_F(KelSpeedButtonTest, RepeatsAfter400MsThenEvery100MsAndClicksOnceMoreOnRelease) {
  EXPECT_EQ(button_.RepeatInitInterval(), 400u);
  EXPECT_EQ(button_.RepeatInterval(), 100u);
  Press();
  // Each advance adds to the one before: the totals are 399, 400, 499, 500, 600 and 850 ms. Ticks
  // fall at 400, 500, 600, 700 and 800, which makes five clicks by 850. The pairs 399/1 and 99/1
  // pin each interval to the millisecond.
  const struct {
    std::uint32_t advance;
    int clicks;
  } steps[] = {{399, 0}, {1, 1}, {99, 1}, {1, 2}, {100, 3}, {250, 5}};
  for (const auto& s : steps) {
    ui_.AdvanceClock(s.advance);
    EXPECT_EQ(clicks_, s.clicks) << "after " << s.advance;
  }
  Release();
  EXPECT_EQ(clicks_, 6);
  ui_.AdvanceClock(1000);
  EXPECT_EQ(clicks_, 6);

  // The next press waits the first interval again.
  Press();
  ui_.AdvanceClock(399);
  EXPECT_EQ(clicks_, 6);
  ui_.AdvanceClock(1);
  EXPECT_EQ(clicks_, 7);
  Release();
}

TEST_F(KelSpeedButtonTest, HeldOutsideTheTicksPassWithoutClicksAndAReleaseThereGivesNone) {
  Press();
  // Stops halfway between the ticks at 400 and 500.
  ui_.AdvanceClock(450);
  EXPECT_EQ(clicks_, 1);
  MoveTo({150, 80});
  // The ticks at 500, 600 and 700 come while the pointer is outside and add no click. The timer
  // keeps its beat, so back inside the tick at 800 gives the second click by 850.
  ui_.AdvanceClock(300);
  EXPECT_EQ(clicks_, 1);
  MoveTo({20, 20});
  ui_.AdvanceClock(100);
  EXPECT_EQ(clicks_, 2);
  MoveTo({150, 80});
  Release();
  EXPECT_EQ(clicks_, 2);
}

TEST_F(KelSpeedButtonTest, WithoutRepeatOnlyTheReleaseClicks) {
  button_.SetRepeatEnabled(false);
  Press();
  // Long enough for 17 ticks if repeating were still on, so a single click can only come from the
  // release.
  ui_.AdvanceClock(2000);
  Release();
  EXPECT_EQ(clicks_, 1);
}

TEST_F(KelSpeedButtonTest, SwitchingRepeatOffStopsARepeatUnderWay) {
  Press();
  ui_.AdvanceClock(500);
  EXPECT_EQ(clicks_, 2);
  button_.SetRepeatEnabled(false);
  ui_.AdvanceClock(1000);
  EXPECT_EQ(clicks_, 2);
  Release();
}

TEST_F(KelSpeedButtonTest, AFailingClickStopsTheRepeat) {
  // The tick at 400 succeeds and the one at 500 throws. The exception comes out of the
  // AdvanceClock call that delivered the tick.
  failAt_ = 2;
  Press();
  ui_.AdvanceClock(400);
  EXPECT_THROW(ui_.AdvanceClock(100), Exception);
  EXPECT_EQ(clicks_, 2);
  ui_.AdvanceClock(1000);
  EXPECT_EQ(clicks_, 2);
}

}  // namespace
