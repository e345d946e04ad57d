// The clock label on the virtual clock: its caption follows the format at once and at every
// tick, and the timer keeps its rhythm when nothing changes.
#include "kellib/controls/tests/KelControlsFixture.h"

#include <regex>

#include "kellib/controls/KelCtrls.h"
#include "platform/core/FormatSettings.h"

namespace {

class KelClockLabelTest : public KelControlTest {
protected:
  KelClockLabelTest() : clock_(Make<TKelClockLabel>(MakeRoot(Bounds(0, 0, 200, 100)), Bounds(10, 10, 100, 20), "Clock")) {
    clock_.SetOnTimer(TNotifyEvent(&log_, &EventLog::Changed));
    ui_.RunUntilIdle();
  }
  ~KelClockLabelTest() override { FormatSettings = settings_; }
  int Ticks() { return static_cast<int>(log_.Take().size()); }
  // The format "'now'/" shows the date separator: changing it behind the label's back shows
  // when the label formats the time again.
  void ShowSeparator(const std::string& separator) {
    FormatSettings.DateSeparator = separator;
    clock_.SetFormat("'now'/");
  }

  TFormatSettings settings_ = FormatSettings;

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
  ShowSeparator("/");
  FormatSettings.DateSeparator = "-";
  std::string seenByOnTimer;
  clock_.SetOnTimer(TNotifyEvent([&](TObject* sender) {
    seenByOnTimer = clock_.Caption();
    log_.Changed(sender);
  }));
  ui_.AdvanceClock(999);
  EXPECT_EQ(Ticks(), 0);
  EXPECT_EQ(clock_.Caption(), "now/");
  ui_.AdvanceClock(1);
  EXPECT_EQ(Ticks(), 1);
  EXPECT_EQ(clock_.Caption(), "now-");
  EXPECT_EQ(seenByOnTimer, "now-");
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
  ShowSeparator("/");
  clock_.SetEnabled(false);
  FormatSettings.DateSeparator = "-";
  ui_.AdvanceClock(5000);
  EXPECT_EQ(Ticks(), 0);
  EXPECT_EQ(clock_.Caption(), "now/");
  clock_.SetEnabled(true);
  EXPECT_TRUE(clock_.Enabled());
  ui_.AdvanceClock(1000);
  EXPECT_EQ(Ticks(), 1);
  EXPECT_EQ(clock_.Caption(), "now-");
}

TEST_F(KelClockLabelTest, ProgramsCannotWriteTheCaption) {
  ShowSeparator("/");
  ui_.RunUntilIdle();
  const TPoint at = clock_.ClientToScreen({0, 0});
  const TRect shown = Bounds(at.X, at.Y, 100, 20);
  const Bitmap before = Capture(shown);
  const struct {
    const char* how;
    std::function<void()> write;
  } writes[] = {
      {"SetCaption", [&] { static_cast<TControl&>(clock_).SetCaption("written"); }},
      {"SetText", [&] { static_cast<TControl&>(clock_).SetText("written"); }},
      // A control whose caption is its name takes a new name as caption.
      {"a rename to the caption", [&] {
         static_cast<TControl&>(clock_).SetCaption("Clock");
         clock_.SetName("Renamed");
       }},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.how);
    w.write();
    ui_.RunUntilIdle();
    EXPECT_EQ(clock_.Caption(), "now/");
    const Bitmap after = Capture(shown);
    int changed = 0;
    for (int y = 0; y < after.Height(); ++y)
      for (int x = 0; x < after.Width(); ++x) changed += after.Pixel(x, y) != before.Pixel(x, y);
    EXPECT_EQ(changed, 0);
  }
  // Its own refresh still shows the time.
  FormatSettings.DateSeparator = "-";
  ui_.AdvanceClock(1000);
  EXPECT_EQ(clock_.Caption(), "now-");
}

}  // namespace
