#include "platform/user/Automation.h"

#include "platform/core/Utf8.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/QueueSources.h"
#include "platform/user/WindowErrors.h"
#include "platform/user/WindowLifecycle.h"
#include "platform/user/WindowManager.h"

namespace {

// A program that keeps posting or invalidating forever is not idle; stop it after this many.
constexpr int kMaxMessagesUntilIdle = 1000000;

struct ModalWatch {
  ModalWindowAction action;
  HWND activeWhenSet;
};

ModalWatch& Watch() {
  static ModalWatch watch;
  return watch;
}

void Fire(HWND hwnd) {
  ModalWindowAction action = std::move(Watch().action);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly. Doing so
  // before the call means the action runs once even if it opens another modal window, and may
  // register a successor.
  Watch().action = nullptr;
  if (action) action(hwnd);
}

}  // namespace

ModalWindowAction OnNextModalWindow(ModalWindowAction action) {
  ModalWindowAction old = std::move(Watch().action);
  Watch().action = std::move(action);
  Watch().activeWhenSet = TheWindowManager().active;
  return old;
}

void NotifyModalLoopStarted(HWND hwnd) { Fire(hwnd); }

void NotifyWindowActivated(HWND hwnd) {
  // Reactivating the window that was active at registration does not use up the action.
  if (Watch().action && hwnd != Watch().activeWhenSet) Fire(hwnd);
}

UiAutomation::UiAutomation(HeadlessBackend& display, VirtualClock& clock)
    : display_(display), clock_(clock), installed_(clock) {}

UiAutomation::~UiAutomation() = default;

bool UiAutomation::RunUntilIdle() {
  MSG msg;
  for (int n = 0; n < kMaxMessagesUntilIdle; ++n) {
    // quitSeen_ is not reset here, so later calls return false as well.
    if (!PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) return !quitSeen_;
    if (msg.message == WM_QUIT) {
      quitSeen_ = true;
      exitCode_ = static_cast<int>(msg.wParam);
      // WM_QUIT is recorded but not dispatched, and the messages after it are still handled.
      continue;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
  }
  throw EWindowError("The message queue does not become idle");
}

void UiAutomation::AdvanceClock(std::uint32_t ms) {
  // Handles what is already waiting at the old time, including messages that set timers.
  RunUntilIdle();
  while (ms > 0) {
    const std::optional<std::uint32_t> next = TimeToNextTimer();
    // Never more than ms, so the subtraction cannot wrap. Advancing 100 with a timer due in 30
    // steps 30, then 70 if no other timer falls due.
    const std::uint32_t step = next && *next <= ms ? *next : ms;
    clock_.Advance(step);
    ms -= step;
    RunUntilIdle();
  }
}

void UiAutomation::MoveTo(TPoint screen) { display_.InjectMouseMove(screen); }
void UiAutomation::Press(MouseButton button) { display_.InjectButton(button, true); }
void UiAutomation::Release(MouseButton button) { display_.InjectButton(button, false); }

void UiAutomation::Click(TPoint screen, MouseButton button) {
  MoveTo(screen);
  Press(button);
  Release(button);
  RunUntilIdle();
}

void UiAutomation::DoubleClick(TPoint screen, MouseButton button) {
  MoveTo(screen);
  for (int i = 0; i < 2; ++i) {
    Press(button);
    Release(button);
  }
  RunUntilIdle();
}

void UiAutomation::Drag(TPoint from, TPoint to, MouseButton button) {
  constexpr int kSteps = 4;
  MoveTo(from);
  Press(button);
  // Lets the press be handled before the pointer moves, so its handler can take the capture.
  RunUntilIdle();
  for (int i = 1; i <= kSteps; ++i) {
    // Multiplying before dividing spreads short drags too: a distance of 3 gives 0, 1, 2, 3. The
    // last step lands exactly on the target.
    MoveTo({from.X + (to.X - from.X) * i / kSteps, from.Y + (to.Y - from.Y) * i / kSteps});
    RunUntilIdle();
  }
  Release(button);
  RunUntilIdle();
}

void UiAutomation::Wheel(int delta) {
  display_.InjectWheel(delta);
  RunUntilIdle();
}

void UiAutomation::KeyDown(int virtualKey) { display_.InjectKey(virtualKey, true); }
void UiAutomation::KeyUp(int virtualKey) { display_.InjectKey(virtualKey, false); }

void UiAutomation::PressKey(int virtualKey) {
  KeyDown(virtualKey);
  KeyUp(virtualKey);
  RunUntilIdle();
}

void UiAutomation::KeyCombination(std::initializer_list<int> virtualKeys) {
  for (int vk : virtualKeys) KeyDown(vk);
  for (auto it = std::rbegin(virtualKeys); it != std::rend(virtualKeys); ++it) KeyUp(*it);
  RunUntilIdle();
}

void UiAutomation::TypeText(const std::string& utf8) {
  display_.InjectText(utf8);
  RunUntilIdle();
}

void UiAutomation::Compose(const std::string& utf8, int caret) {
  display_.InjectComposition(utf8, caret < 0 ? static_cast<int>(CharacterCount(utf8)) : caret);
  RunUntilIdle();
}

void UiAutomation::Commit(const std::string& utf8) {
  display_.InjectCommit(utf8);
  RunUntilIdle();
}

void UiAutomation::PressKeyTyping(int virtualKey, const std::string& utf8) {
  display_.InjectKeyTyping(virtualKey, utf8);
  RunUntilIdle();
}
