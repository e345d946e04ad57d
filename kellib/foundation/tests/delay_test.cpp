// Delay keeps the queue running while it waits on the tick counter. A clock that moves on at
// every reading stands for time passing while the loop spins.
#include "platform/user/tests/WindowTestFixture.h"

#include "kellib/foundation/KelVCL.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Timers.h"

namespace {

class SteppingClock final : public Clock {
public:
  SteppingClock(std::uint32_t start, std::uint32_t step) : ticks_(start), step_(step) {}
  std::uint32_t Ticks() const override {
    const std::uint32_t now = ticks_;
    ticks_ += step_;
    return now;
  }

private:
  mutable std::uint32_t ticks_;
  std::uint32_t step_;
};

using DelayTest = WindowTest;

TEST_F(DelayTest, WaitsTheTimeAndHandlesMessagesMeanwhile) {
  const HWND w = CreateTop({0, 0, 40, 40});
  ui_.RunUntilIdle();
  // A handler that posts again is served within the same wait.
  Handle(w, [](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_USER) PostMessage(hwnd, WM_USER + 1, 0, 0);
    return std::nullopt;
  });
  PostMessage(w, WM_USER, 0, 0);
  SetTimer(w, 1, 20);
  ClearLog();

  SteppingClock clock(5000, 1);
  ScopedClock installed(clock);
  const std::uint32_t start = GetTickCount();
  Delay(100);
  EXPECT_GE(GetTickCount() - start, 100u);
  std::vector<Received> posted, timers;
  for (const Received& r : Take({WM_USER, WM_USER + 1, WM_TIMER}))
    (r.message == WM_TIMER ? timers : posted).push_back(r);
  ExpectSequence(posted, {{w, WM_USER}, {w, WM_USER + 1}});
  EXPECT_GE(timers.size(), 3u);  // due at +20, +40, +60, +80
}

TEST_F(DelayTest, ZeroProcessesThePendingMessagesOnceOnAStoppedClock) {
  const HWND w = CreateTop({0, 0, 40, 40});
  ui_.RunUntilIdle();
  PostMessage(w, WM_USER, 1, 0);
  PostMessage(w, WM_USER, 2, 0);
  ClearLog();
  Delay(0);
  ExpectSequence(Take({WM_USER}), {{w, WM_USER, 1}, {w, WM_USER, 2}});
}

TEST_F(DelayTest, EndsAsSoonAsTheCounterWraps) {
  SteppingClock clock(0xFFFFFF00u, 16);
  ScopedClock installed(clock);
  Delay(1000000);
  // Without the wrap check the wait would go on far past the wrap.
  EXPECT_LT(GetTickCount(), 0x1000u);
}

TEST_F(DelayTest, LeavesAQuitForTheProgramsLoop) {
  const HWND w = CreateTop({0, 0, 40, 40});
  ui_.RunUntilIdle();
  PostMessage(w, WM_USER, 0, 0);
  PostQuitMessage(7);
  ClearLog();
  Delay(0);
  ExpectSequence(Take({WM_USER}), {{w, WM_USER}});
  MSG msg;
  ASSERT_TRUE(PeekMessage(msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
}

}  // namespace
