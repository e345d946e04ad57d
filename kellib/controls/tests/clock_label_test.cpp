// The clock label on the virtual clock: its caption follows the format at once and at every
// tick, and the timer keeps its rhythm when nothing changes.
#include "kellib/controls/tests/KelControlsFixture.h"

#include <regex>

#include "kellib/controls/KelCtrls.h"

namespace {

// Tests the clock label by moving a virtual clock forward, so that ticks fall on exact
// milliseconds. OnTimer is recorded in log_, and Ticks empties the log as it counts, so each count
// covers the time since the previous one. Captions set by hand serve as markers that show whether
// a tick has rewritten them.
class KelClockLabelTest : public KelControlTest {
protected:
  KelClockLabelTest() : clock_(Make<TKelClockLabel>(MakeRoot(Bounds(0, 0, 200, 100)), Bounds(10, 10, 100, 20), "Clock")) {
    clock_.SetOnTimer(TNotifyEvent(&log_, &EventLog::Changed));
    ui_.RunUntilIdle();
  }
  int Ticks() { return static_cast<int>(log_.Take().size()); }

  TKelClockLabel& clock_;
  EventLog log_;
};

TEST_F(KelClockLabelTest, ANewFormatShowsAtOnce) {
  EXPECT_EQ(clock_.Format(), "c");
  EXPECT_EQ(clock_.Interval(), 1000u);
  EXPECT_FALSE(clock_.Caption().empty());
  clock_.SetFormat("tt");
  // The time may come in 12-hour or 24-hour form, so the AM or PM part is optional.
  EXPECT_TRUE(std::regex_match(clock_.Caption(), std::regex(R"(\d{1,2}:\d\d:\d\d( ?[AaPp][Mm])?)"))) << clock_.Caption();
  clock_.SetFormat("'Today is' yyyy");
  EXPECT_EQ(clock_.Caption().rfind("Today is ", 0), 0u) << clock_.Caption();
  EXPECT_EQ(Ticks(), 0);
}

TEST_F(KelClockLabelTest, EachTickRefreshesTheCaptionThenFiresOnTimer) {
  clock_.SetFormat("'now'");
  clock_.SetCaption("stale");
  // One millisecond short of the 1000 ms interval nothing may happen; the next step completes it.
  ui_.AdvanceClock(999);
  EXPECT_EQ(Ticks(), 0);
  EXPECT_EQ(clock_.Caption(), "stale");
  ui_.AdvanceClock(1);
  EXPECT_EQ(Ticks(), 1);
  EXPECT_EQ(clock_.Caption(), "now");
  ui_.AdvanceClock(3000);
  EXPECT_EQ(Ticks(), 3);
}

TEST_F(KelClockLabelTest, TheSameIntervalAgainKeepsTheRhythmAndANewOneStartsAfresh) {
  ui_.AdvanceClock(600);
  clock_.SetInterval(1000);
  // 600 ms before and 400 ms after the call make one full interval, so setting the same value did
  // not restart the timer.
  ui_.AdvanceClock(400);
  EXPECT_EQ(Ticks(), 1);

  ui_.AdvanceClock(600);
  clock_.SetInterval(500);
  // Now 600 ms have already passed, but the new interval counts from its setting: nothing at 400
  // ms, one tick at 500 ms.
  ui_.AdvanceClock(400);
  EXPECT_EQ(Ticks(), 0);
  ui_.AdvanceClock(100);
  EXPECT_EQ(Ticks(), 1);
}

TEST_F(KelClockLabelTest, DisablingStopsTheClockAndEnablingStartsItAgain) {
  clock_.SetFormat("'now'");
  clock_.SetEnabled(false);
  clock_.SetCaption("frozen");
  // Long enough for five ticks at the default interval, none of which may come.
  ui_.AdvanceClock(5000);
  EXPECT_EQ(Ticks(), 0);
  EXPECT_EQ(clock_.Caption(), "frozen");
  clock_.SetEnabled(true);
  EXPECT_TRUE(clock_.Enabled());
  ui_.AdvanceClock(1000);
  EXPECT_EQ(Ticks(), 1);
  EXPECT_EQ(clock_.Caption(), "now");
}

}  // namespace
