#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassBuilder.h"
#include "platform/core/FormReader.h"
#include "platform/user/tests/WindowTestFixture.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/stdctrls/Timer.h"

namespace {

// Owns the timers of a test and publishes the handler they bind to, as a form would.
class TTimerHost : public TComponent {
public:
  using TComponent::TComponent;
  // The class information is built once, on first use. The name given to Method is what a form
  // file's OnTimer = TimerTick is matched against.
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TTimerHost>("TTimerHost", TComponent::StaticClass())
                                       .Method("TimerTick", &TTimerHost::TimerTick)
                                       .Build();
    return info;
  }
  // Lets code that holds just a TComponent reach this class's information, and with it the
  // published handler.
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The clock's time at each tick.
  std::vector<std::uint32_t> ticks;
  void TimerTick(TObject*) { ticks.push_back(GetTickCount()); }
};

class TimerComponent : public WindowTest {
protected:
  TTimer& MakeTimer(unsigned interval) {
    auto* timer = new TTimer(&host);
    // The interval is set before the handler because a timer with a handler starts running; this
    // way the count begins with the wanted interval instead of the default 1000.
    timer->SetInterval(interval);
    timer->SetOnTimer(TNotifyEvent(&host, &TTimerHost::TimerTick));
    return *timer;
  }

  // The ticks as milliseconds after the test's start.
  std::vector<std::uint32_t> Ticks() const {
    std::vector<std::uint32_t> out;
    for (std::uint32_t t : host.ticks) out.push_back(t - start_);
    return out;
  }

  // Destroyed before the base fixture's members, so the timers it owns go while the simulated
  // clock still exists.
  TTimerHost host{nullptr};
  std::uint32_t start_ = clock_.Ticks();
};

using Times = std::vector<std::uint32_t>;

TEST_F(TimerComponent, FiresOncePerInterval) {
  MakeTimer(100);
  ui_.AdvanceClock(99);
  EXPECT_EQ(Ticks(), Times{});
  // A single move from 99 to 350 yields three separate ticks, each logged at its own due time and
  // not at the end of the move.
  ui_.AdvanceClock(251);
  EXPECT_EQ(Ticks(), (Times{100, 200, 300}));
}

TEST_F(TimerComponent, ADisabledTimerFiresNothingAndStartsAfreshWhenEnabled) {
  TTimer& timer = MakeTimer(100);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Running());
  ui_.AdvanceClock(1000);
  EXPECT_EQ(Ticks(), Times{});

  // Enabled at 1000, so the first tick is due a full interval later, at 1100. The time spent
  // disabled is neither counted nor made up for.
  timer.SetEnabled(true);
  ui_.AdvanceClock(150);
  EXPECT_EQ(Ticks(), Times{1100});
}

TEST_F(TimerComponent, ChangingTheIntervalStartsTheCountAgain) {
  TTimer& timer = MakeTimer(100);
  ui_.AdvanceClock(60);
  // The 60 ms already waited are discarded: the new count runs from 60, giving 110 and 160, with
  // the clock left at 180.
  timer.SetInterval(50);
  ui_.AdvanceClock(120);
  EXPECT_EQ(Ticks(), (Times{110, 160}));

  // The same interval again changes nothing: the tick after 230 is still at 260.
  ui_.AdvanceClock(50);
  // Had this call restarted the count at 230, the next tick would come at 280.
  timer.SetInterval(50);
  ui_.AdvanceClock(30);
  EXPECT_EQ(Ticks(), (Times{110, 160, 210, 260}));
}

TEST_F(TimerComponent, RunsOnlyWithAnIntervalAndAHandler) {
  auto* timer = new TTimer(&host);
  EXPECT_EQ(timer->Interval(), 1000u);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_FALSE(timer->Running());
  timer->SetOnTimer(TNotifyEvent(&host, &TTimerHost::TimerTick));
  EXPECT_TRUE(timer->Running());
  // An interval of 0 stops the timer although it is still enabled and has its handler.
  timer->SetInterval(0);
  EXPECT_FALSE(timer->Running());
  ui_.AdvanceClock(5000);
  EXPECT_EQ(Ticks(), Times{});
}

TEST_F(TimerComponent, AFreedTimerFiresNoMore) {
  TTimer* timer = &MakeTimer(100);
  ui_.AdvanceClock(100);
  delete timer;
  ui_.AdvanceClock(1000);
  EXPECT_EQ(Ticks(), Times{100});
}

TEST_F(TimerComponent, AnExceptionFromTheHandlerGoesToTheControlsHandlerAndTheTimerGoesOn) {
  std::vector<std::string> shown;
  SetControlExceptionHandler([&](const Exception& e) { shown.push_back(e.Message()); });
  struct Failing {
    int calls = 0;
    void Tick(TObject*) {
      ++calls;
      throw EInvalidOperation("tick failed");
    }
  } failing;
  auto* timer = new TTimer(&host);
  timer->SetInterval(100);
  timer->SetOnTimer(TNotifyEvent(&failing, &Failing::Tick));
  ui_.AdvanceClock(200);
  // The installed handler refers to the local list shown, so it must be removed before this test
  // returns.
  SetControlExceptionHandler(nullptr);
  EXPECT_EQ(failing.calls, 2);
  EXPECT_EQ(shown, (std::vector<std::string>{"tick failed", "tick failed"}));
}

TEST_F(TimerComponent, AFormFileBindsTheHandlerAndSetsTheInterval) {
  RegisterTimerClass();
  RegisterClass(TTimerHost::StaticClass());
  std::unique_ptr<TComponent> root = ReadComponent(
      "object Host: TTimerHost\n"
      "  object Ticker: TTimer\n    Interval = 250\n    OnTimer = TimerTick\n  end\n"
      "  object Idle: TTimer\n    Enabled = False\n    OnTimer = TimerTick\n  end\n"
      "end\n");
  // The loaded host has its own tick list, separate from the fixture's host. With 600 ms passed,
  // Ticker has fired at 250 and 500, and its next tick would be at 750.
  auto& loaded = static_cast<TTimerHost&>(*root);
  ui_.AdvanceClock(600);
  ASSERT_EQ(loaded.ticks.size(), 2u);
  EXPECT_EQ(loaded.ticks[0] - start_, 250u);
  EXPECT_EQ(loaded.ticks[1] - start_, 500u);
}

}  // namespace
