#include "platform/user/MessageQueue.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Utf8.h"
#include "platform/user/QueueSources.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"
#include "platform/user/WindowErrors.h"
#include "platform/user/WindowManager.h"

namespace {

WindowManager& Wm() { return TheWindowManager(); }

bool InRange(UINT message, UINT min, UINT max) {
  return (min == 0 && max == 0) || (message >= min && message <= max);
}

// A window filter takes that window's messages and its children's; thread messages (no window)
// come only to an unfiltered retrieval.
bool ForWindow(const MSG& m, HWND filter) {
  return !filter || (m.hwnd && (m.hwnd == filter || IsChild(filter, m.hwnd)));
}

MSG MakeMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return MSG{hwnd, msg, wParam, lParam, CurrentTime(), CursorPosition()};
}

std::optional<MSG> TakePosted(HWND filter, UINT min, UINT max, bool remove) {
  auto& q = Wm().posted;
  for (auto it = q.begin(); it != q.end(); ++it) {
    if (!ForWindow(*it, filter) || !InRange(it->message, min, max)) continue;
    MSG m = *it;
    if (remove) q.erase(it);
    return m;
  }
  return std::nullopt;
}

std::optional<MSG> Retrieve(HWND filter, UINT min, UINT max, bool remove) {
  WindowManager& wm = Wm();
  for (;;) {
    if (auto m = TakePosted(filter, min, max, remove)) return m;
    // Input is handled one event at a time and the posted queue searched again after each, so what
    // an event posts is returned before the next event is touched.
    if (!ProcessNextInput()) break;
  }
  if (wm.quitPosted && InRange(WM_QUIT, min, max)) {
    if (remove) wm.quitPosted = false;
    return MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(wm.quitCode), 0);
  }
  if (InRange(WM_PAINT, min, max))
    if (auto m = NextPaintMessage(filter)) return m;
  PresentAll();
  if (InRange(WM_TIMER, min, max))
    if (auto m = NextTimerMessage(filter, remove)) return m;
  return std::nullopt;
}

}  // namespace

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const WindowRecord* w = Wm().Find(hwnd);
  if (!w) return 0;
  // Copied out before the call, because the procedure may destroy its own window and with it the
  // record.
  const WNDPROC proc = w->proc;
  return proc(hwnd, msg, wParam, lParam);
}

bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !IsWindow(hwnd)) return false;
  Wm().posted.push_back(MakeMessage(hwnd, msg, wParam, lParam));
  return true;
}

bool PostThreadMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return PostMessage(nullptr, msg, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  // A flag instead of a queue entry lets posted messages and input go first; a second call merely
  // replaces the exit code.
  Wm().quitPosted = true;
  Wm().quitCode = exitCode;
}

bool PeekMessage(MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  PullDisplayEvents(0);
  auto m = Retrieve(hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0);
  if (!m) return false;
  msg = *m;
  Wm().lastMessage = msg;
  return true;
}

void WaitMessage() {
  // Only something new ends the wait: input from the display or the next timer. What is queued
  // already was seen by the PeekMessage before.
  PullDisplayEvents(0);
  if (!Wm().rawInput.empty()) return;
  PresentAll();
  PullDisplayEvents(WaitTimeout());
}

void WaitMessageTimeout(std::uint32_t timeoutMs) {
  PullDisplayEvents(0);
  if (!Wm().rawInput.empty()) return;
  PresentAll();
  const std::optional<std::uint32_t> next = TimeToNextTimer();
  const std::uint32_t wait = next ? std::min(*next, timeoutMs) : timeoutMs;
  if (auto* virtualClock = dynamic_cast<VirtualClock*>(&CurrentClock())) {
    virtualClock->Advance(wait);
    return;
  }
  PullDisplayEvents(wait);
}

bool GetMessage(MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  while (!PeekMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE)) WaitMessage();
  return msg.message != WM_QUIT;
}

bool TranslateMessage(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  const std::string text = TypedText(msg);
  if (text.empty()) return false;
  const UINT charMessage = msg.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Each decoded character becomes its own message, so text of two characters posts two, both
    // with the key's lParam.
    if (auto c = DecodeUtf8(text, pos)) PostMessage(msg.hwnd, charMessage, *c, msg.lParam);
    else ++pos;  // a byte that is not UTF-8 types nothing
  }
  return true;
}

LRESULT DispatchMessage(const MSG& msg) {
  WindowManager& wm = Wm();
  // A timer without a window still has its procedure to call.
  if (msg.hwnd ? !wm.Find(msg.hwnd) : !(msg.message == WM_TIMER && msg.lParam)) return 0;
  // Set again because another PeekMessage may have run since this message was retrieved, and
  // GetMessageTime and GetMessagePos answer from here.
  wm.lastMessage = msg;
  if (msg.message == WM_TIMER && msg.lParam) {
    const auto proc = reinterpret_cast<TIMERPROC>(msg.lParam);
    proc(msg.hwnd, WM_TIMER, msg.wParam, msg.time);
    return 0;
  }
  return SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

DWORD GetMessageTime() { return Wm().lastMessage.time; }
TPoint GetMessagePos() { return Wm().lastMessage.pt; }
