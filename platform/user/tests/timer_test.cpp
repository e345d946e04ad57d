// Timers on the virtual clock: exact firing times, restarting, and killing inside a tick.
#include "WindowTestFixture.h"

#include "platform/user/Timers.h"

#include <tuple>

namespace {

// The expected times in these tests count from a clock that starts at 1000, so a 30 ms timer first
// fires at 1030.
class TimerTest : public WindowTest {
protected:
  // The clock's time at each WM_TIMER of the window, by timer id.
  void RecordTicks(HWND w, std::function<void(UINT_PTR)> onTick = nullptr) {
    // onTick is captured by value because the handler outlives this call.
    Handle(w, [this, onTick](HWND, UINT msg, WPARAM id, LPARAM) -> std::optional<LRESULT> {
      if (msg != WM_TIMER) return std::nullopt;
      ticks.push_back({id, GetTickCount(), GetMessageTime()});
      // Runs after the tick is recorded, so a tick that kills its own timer still counts.
      if (onTick) onTick(id);
      return 0;
    });
  }
  struct Tick {
    UINT_PTR id;
    std::uint32_t now;
    DWORD messageTime;
    bool operator==(const Tick&) const = default;
  };
  std::vector<Tick> ticks;
};

TEST_F(TimerTest, TimersFireAtExactVirtualTimes) {
  HWND w = CreateTop({0, 0, 10, 10});
  RecordTicks(w);
  ui_.RunUntilIdle();
  SetTimer(w, 1, 30);
  SetTimer(w, 2, 50);
  ui_.AdvanceClock(100);
  // Both time fields agree, so each tick is handled at the moment it falls due. The one at 1100
  // shows that the end of the advance is included.
  EXPECT_EQ(ticks, (std::vector<Tick>{{1, 1030, 1030}, {2, 1050, 1050}, {1, 1060, 1060},
                                      {1, 1090, 1090}, {2, 1100, 1100}}));
}

TEST_F(TimerTest, AKilledTimerStopsEvenInsideItsOwnTick) {
  HWND w = CreateTop({0, 0, 10, 10});
  RecordTicks(w, [w](UINT_PTR id) {
    if (id == 7) KillTimer(w, 7);
  });
  SetTimer(w, 7, 20);
  SetTimer(w, 8, 25);
  ui_.AdvanceClock(60);
  // Timer 7 would be due again at 1040 and 1060 but killed itself at 1020, so the later KillTimer
  // finds nothing.
  EXPECT_EQ(ticks, (std::vector<Tick>{{7, 1020, 1020}, {8, 1025, 1025}, {8, 1050, 1050}}));
  EXPECT_FALSE(KillTimer(w, 7));
}

TEST_F(TimerTest, SettingTheSameIdRestartsAndShortIntervalsAreTenMilliseconds) {
  HWND w = CreateTop({0, 0, 10, 10});
  RecordTicks(w);
  SetTimer(w, 1, 40);
  ui_.AdvanceClock(30);
  SetTimer(w, 1, 40);  // restarted at 1030: next at 1070
  ui_.AdvanceClock(45);
  // Set at 1075, the interval of 1 is raised to 10, so it fires at 1085, exactly where the next
  // advance ends.
  SetTimer(w, 3, 1);
  ui_.AdvanceClock(10);
  EXPECT_EQ(ticks, (std::vector<Tick>{{1, 1070, 1070}, {3, 1085, 1085}}));
}

TEST_F(TimerTest, ALateLoopGetsOneTickNotABacklog) {
  HWND w = CreateTop({0, 0, 10, 10});
  RecordTicks(w);
  SetTimer(w, 1, 10);
  // Moves the clock without running the loop. Nine intervals pass, yet one tick arrives, at 1095,
  // and the next is counted from there: 1105, not 1100.
  clock_.Advance(95);  // the program was busy
  ui_.RunUntilIdle();
  EXPECT_EQ(ticks.size(), 1u);
  ui_.AdvanceClock(10);
  EXPECT_EQ(ticks.back().now, 1105u);
}

TEST_F(TimerTest, TimersDieWithTheirWindowAndGetMessageWaitsForTheNext) {
  HWND w = CreateTop({0, 0, 10, 10});
  RecordTicks(w);
  SetTimer(w, 1, 25);
  MSG msg;
  // Under the virtual clock waiting moves time on to the due timer.
  ASSERT_TRUE(GetMessage(msg, nullptr, WM_TIMER, WM_TIMER));
  EXPECT_EQ(msg.time, 1025u);
  DestroyWindow(w);
  // Destroying the window has already removed its timer.
  EXPECT_FALSE(KillTimer(w, 1));
}

// What the timer callbacks saw, as (window, id, time).
std::vector<std::tuple<HWND, UINT_PTR, DWORD>> callbackTicks;
// The vector is shared by the whole file, so a test must clear it before setting its timers.
void RecordCallback(HWND hwnd, UINT, UINT_PTR id, DWORD time) { callbackTicks.emplace_back(hwnd, id, time); }

TEST_F(TimerTest, ACallbackTimerCallsItsProcedureWithOrWithoutAWindow) {
  HWND w = CreateTop({0, 0, 10, 10});
  RecordTicks(w);
  callbackTicks.clear();
  SetTimer(w, 4, 30, RecordCallback);
  // Without a window the id passed in is not used to name the timer; the returned one is, and it
  // is needed to kill it, since no window's destruction will.
  const UINT_PTR threadTimer = SetTimer(nullptr, 0, 50, RecordCallback);
  ASSERT_NE(threadTimer, 0u);
  ui_.AdvanceClock(60);
  EXPECT_EQ(callbackTicks, (std::vector<std::tuple<HWND, UINT_PTR, DWORD>>{
                               {w, 4, 1030}, {nullptr, threadTimer, 1050}, {w, 4, 1060}}));
  EXPECT_TRUE(ticks.empty()) << "the procedure takes the place of the window's WM_TIMER";
  EXPECT_TRUE(KillTimer(nullptr, threadTimer));
}

}  // namespace
