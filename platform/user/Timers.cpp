/*
 * Keeps timers as records in the window manager's list and turns the due ones into messages.
 * Setting a timer adds or restarts a record, and nothing fires by itself: a caller collects a due
 * timer through NextTimerMessage and learns from TimeToNextTimer how long it may wait. Times are
 * 32-bit tick counts, so they are compared by their wrapped difference and not by size.
 */
#include "platform/user/Timers.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/user/QueueSources.h"
#include "platform/user/Window.h"
#include "platform/user/WindowManager.h"

namespace {

constexpr UINT kMinimumInterval = 10;

// Whether `due` has come at `now`, across the wrap of the tick counter.
bool IsDue(std::uint32_t due, std::uint32_t now) { return static_cast<std::int32_t>(now - due) >= 0; }

// A timer is known by window, id and the system flag together, so a system timer and a program's
// timer with the same id on one window do not replace each other.
void StartTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc, bool system) {
  WindowManager& wm = TheWindowManager();
  const std::uint32_t interval = std::max(elapseMs, kMinimumInterval);
  const std::uint32_t due = GetTickCount() + interval;
  auto it = std::find_if(wm.timers.begin(), wm.timers.end(), [&](const TimerRecord& t) {
    return t.hwnd == hwnd && t.id == id && t.system == system;
  });
  if (it != wm.timers.end()) {
    it->interval = interval;
    it->due = due;
    it->proc = proc;
  } else {
    wm.timers.push_back({hwnd, id, interval, due, proc, system});
  }
}

bool StopTimer(HWND hwnd, UINT_PTR id, bool system) {
  return std::erase_if(TheWindowManager().timers, [&](const TimerRecord& t) {
           return t.hwnd == hwnd && t.id == id && t.system == system;
         }) > 0;
}

}  // namespace

DWORD CurrentTime() { return GetTickCount(); }

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  WindowManager& wm = TheWindowManager();
  if (hwnd && !IsWindow(hwnd)) return 0;
  // Without a window the caller's id is ignored, so each such call starts another timer instead of
  // restarting one.
  if (!hwnd) id = wm.nextThreadTimerId++;
  StartTimer(hwnd, id, elapseMs, proc, false);
  return hwnd ? (id ? id : 1) : id;
}

bool KillTimer(HWND hwnd, UINT_PTR id) { return StopTimer(hwnd, id, false); }

void SetSystemTimer(HWND hwnd, UINT_PTR id, UINT elapseMs) {
  if (IsWindow(hwnd)) StartTimer(hwnd, id, elapseMs, nullptr, true);
}

void KillSystemTimer(HWND hwnd, UINT_PTR id) { StopTimer(hwnd, id, true); }

std::optional<MSG> NextTimerMessage(HWND filter, bool remove) {
  WindowManager& wm = TheWindowManager();
  const std::uint32_t now = GetTickCount();
  TimerRecord* next = nullptr;
  for (TimerRecord& t : wm.timers) {
    // A timer without a window matches no filter; it is delivered only when the filter is null.
    if (filter && t.hwnd != filter && !IsChild(filter, t.hwnd)) continue;
    if (!IsDue(t.due, now)) continue;
    // The signed difference finds the earlier time across the wrap: 0xFFFFFFF0 against 0x10 gives
    // -32, so the former goes first.
    if (!next || static_cast<std::int32_t>(t.due - next->due) < 0) next = &t;
  }
  if (!next) return std::nullopt;
  MSG msg{next->hwnd, next->system ? UINT{WM_SYSTIMER} : UINT{WM_TIMER}, next->id,
          reinterpret_cast<LPARAM>(next->proc), now, CursorPosition()};
  if (remove) {
    // Ticks missed while the program was busy are not made up for.
    next->due += next->interval;
    // With an interval of 100 and due at 1000, a call at 1050 gives 1100 and keeps the rhythm; at
    // 1250, 1100 is past too, so the next is 1350.
    if (IsDue(next->due, now)) next->due = now + next->interval;
  }
  return msg;
}

std::optional<std::uint32_t> TimeToNextTimer() {
  const std::uint32_t now = GetTickCount();
  std::optional<std::uint32_t> best;
  for (const TimerRecord& t : TheWindowManager().timers) {
    // An overdue timer must count as 0, because the unsigned subtraction would wrap to a huge
    // wait.
    const std::uint32_t wait = IsDue(t.due, now) ? 0 : t.due - now;
    if (!best || wait < *best) best = wait;
  }
  return best;
}
