#include "platform/user/Input.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Clock.h"
#include "platform/core/Utf8.h"
#include "platform/user/Activation.h"
#include "platform/user/Capture.h"
#include "platform/user/DefaultHandlers.h"
#include "platform/user/DropFiles.h"
#include "platform/user/InputMethod.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/QueueSources.h"
#include "platform/user/Screen.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/TextDrag.h"
#include "platform/user/WindowErrors.h"
#include "platform/user/WindowLifecycle.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"

namespace {

WindowManager& Wm() { return TheWindowManager(); }

constexpr UINT kDoubleClickTime = 500;
// Client mouse messages and their non-client twins lie this far apart.
constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;
// At most this many typed texts wait for TranslateMessage.
constexpr std::size_t kTypedKeysKept = 64;

int ButtonKey(MouseButton b) { return b == mbLeft ? VK_LBUTTON : b == mbRight ? VK_RBUTTON : VK_MBUTTON; }
UINT ButtonDownMessage(MouseButton b) {
  return b == mbLeft ? WM_LBUTTONDOWN : b == mbRight ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
}

// Bit 0x80 means down and bit 1 is the toggle, which flips only when the key goes from up to down.
// From 0x00 a press gives 0x81, an auto-repeat leaves it, the release gives 0x01 and the next
// press 0x80.
void SetKeyDown(int vk, bool down) {
  std::uint8_t& state = Wm().keyState[vk & 0xFF];
  if (down && !(state & 0x80)) state ^= 1;
  state = down ? (state | 0x80) : (state & ~0x80);
}

bool KeyDown(int vk) { return (Wm().keyState[vk & 0xFF] & 0x80) != 0; }

WPARAM MouseKeys() {
  WPARAM keys = 0;
  if (KeyDown(VK_LBUTTON)) keys |= MK_LBUTTON;
  if (KeyDown(VK_RBUTTON)) keys |= MK_RBUTTON;
  if (KeyDown(VK_MBUTTON)) keys |= MK_MBUTTON;
  if (KeyDown(VK_SHIFT)) keys |= MK_SHIFT;
  if (KeyDown(VK_CONTROL)) keys |= MK_CONTROL;
  return keys;
}

// The modifier keys as the display saw them, in case their own key events were missed.
void SyncModifiers(unsigned modifiers) {
  SetKeyDown(VK_SHIFT, (modifiers & imShift) != 0);
  SetKeyDown(VK_CONTROL, (modifiers & imControl) != 0);
  SetKeyDown(VK_MENU, (modifiers & imAlt) != 0);
}

void Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, const BackendEvent& e) {
  Wm().posted.push_back(MSG{hwnd, msg, wParam, lParam, e.time, e.screen});
}

// Sends WM_MOUSELEAVE / WM_NCMOUSELEAVE to a tracking window the pointer is no longer over.
void CheckMouseLeave(HWND now, int hit, const BackendEvent& e) {
  WindowManager& wm = Wm();
  const HWND before = wm.mouseWindow;
  // Stored before the tests below, so mouseWindow follows the pointer whether or not the old
  // window asked for tracking.
  wm.mouseWindow = now;
  WindowRecord* w = wm.Find(before);
  if (!w || !w->mouseTracking) return;
  const bool nonClient = (w->mouseTracking & TME_NONCLIENT) != 0;
  // Moving between the client and non-client area of the same window counts as leaving too: client
  // tracking ends off HTCLIENT, non-client tracking ends on it.
  const bool left = now != before || (nonClient ? hit == HTCLIENT : hit != HTCLIENT);
  if (!left) return;
  // A request is good for one leave message; the window has to call TrackMouseEvent again for the
  // next.
  w->mouseTracking = 0;
  Post(before, nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0, e);
}

bool IsDoubleClick(UINT downMessage, HWND target, const BackendEvent& e) {
  auto& last = Wm().lastClick;
  // The second press must use the same button on the same window, within the time limit and within
  // half the metric on either side. Three quick presses in one place give single, double, single,
  // because the double click stores valid as false.
  const bool dbl = last.valid && last.message == downMessage && last.hwnd == target &&
                   TicksBetween(last.time, e.time) <= GetDoubleClickTime() &&
                   std::abs(e.screen.X - last.screen.X) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                   std::abs(e.screen.Y - last.screen.Y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  // A double click ends the sequence: a third press starts a new one.
  last = {downMessage, target, e.screen, e.time, !dbl};
  return dbl;
}

void RouteMouse(const BackendEvent& e) {
  WindowManager& wm = Wm();
  // Position and key state are brought up to date before tracking gets its chance to take the
  // event, so they stay right even when nothing is posted.
  wm.cursorPos = e.screen;
  SyncModifiers(e.modifiers);
  const bool press = e.kind == BackendEventKind::ButtonDown;
  if (e.kind == BackendEventKind::ButtonDown || e.kind == BackendEventKind::ButtonUp)
    SetKeyDown(ButtonKey(e.button), press);
  if (TrackingTakesMouse(e)) return;

  const HWND top = TopLevelOfDisplay(e.window);
  HWND under = top ? WindowFromPointIn(top, e.screen) : nullptr;
  int hit = HTNOWHERE;
  if (under) {
    hit = static_cast<int>(SendMessage(under, WM_NCHITTEST, 0, PointToLParam(e.screen)));
    // The hit-test handler may have destroyed the window.
    if (!IsWindow(under)) return;
  }
  // Uses the window really under the pointer, before capture redirects target, so leave messages
  // are not held up by a capture.
  CheckMouseLeave(under, hit, e);

  if (e.kind == BackendEventKind::Wheel) {
    // The wheel goes to the focus window, wherever the pointer is, and to the window under it only
    // when nothing has the focus.
    HWND target = wm.focus ? wm.focus : under;
    if (target && AcceptsInput(target))
      Post(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(MouseKeys()), e.wheelDelta),
           PointToLParam(e.screen), e);
    return;
  }

  HWND target = under;
  if (wm.capture) {
    target = wm.capture;
    // A captured mouse reports as client input even outside the window, so the client coordinates
    // posted may be negative or beyond its size.
    hit = HTCLIENT;
  }
  if (!target) return;
  // Nothing reaches a disabled window, nor the windows of a disabled one.
  if (!AcceptsInput(target)) return;

  UINT msg = WM_MOUSEMOVE;
  if (e.kind == BackendEventKind::ButtonDown) msg = ButtonDownMessage(e.button);
  // Each button's UP message directly follows its DOWN message.
  if (e.kind == BackendEventKind::ButtonUp) msg = ButtonDownMessage(e.button) + 1;

  if (press && !wm.capture) {
    if (HelpModeTakesClick(target, e.screen)) return;
    const HWND root = GetAncestor(target, GA_ROOT);
    // Only a press on a window outside the active top-level window asks about activation.
    if (root != wm.active) {
      const LRESULT ma = SendMessage(target, WM_MOUSEACTIVATE, root.Value(), MAKELPARAM(hit, static_cast<int>(msg)));
      if (ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT) ActivateWindow(root, WA_CLICKACTIVE);
      // The two EAT answers swallow the press, while MA_NOACTIVATE lets it through without
      // activating. The handlers may also have destroyed the target.
      if (ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT || !IsWindow(target)) return;
    }
  }
  // Capture is read afresh, since a handler called above may have taken it; a captured mouse
  // leaves the cursor alone.
  if (!wm.capture) {
    SendMessage(target, WM_SETCURSOR, target.Value(), MAKELPARAM(hit, static_cast<int>(msg)));
    if (!IsWindow(target)) return;
  }

  const bool client = hit == HTCLIENT;
  if (press) {
    const WindowRecord& w = wm.Get(target);
    const bool wantsDouble = !client || (w.cls->style & CS_DBLCLKS);
    // IsDoubleClick comes first because it also records the press; behind a false wantsDouble it
    // would be skipped. A client press becomes a double click only if the class has CS_DBLCLKS, a
    // non-client press needs no such style.
    if (IsDoubleClick(msg, target, e) && wantsDouble) msg += 2;  // ...DOWN to ...DBLCLK
  }
  if (client) {
    TPoint p = e.screen;
    ScreenToClient(target, p);
    Post(target, msg, MouseKeys(), PointToLParam(p), e);
  } else {
    // Non-client messages carry the hit code and screen coordinates in place of the key flags and
    // client coordinates. The subtraction turns WM_LBUTTONDOWN into WM_NCLBUTTONDOWN, and likewise
    // for the other messages.
    Post(target, msg - kNonClientOffset, static_cast<WPARAM>(hit), PointToLParam(e.screen), e);
  }
}

void RouteKey(const BackendEvent& e, const std::string& typed) {
  WindowManager& wm = Wm();
  const bool down = e.kind == BackendEventKind::KeyDown;
  SyncModifiers(e.modifiers);
  // Comes after SyncModifiers so that the event's own key has the last word over the reported
  // modifiers.
  SetKeyDown(e.virtualKey, down);
  if (TrackingTakesKey(e)) return;
  const HWND target = wm.focus ? wm.focus : wm.active;
  if (!target || !AcceptsInput(target)) return;

  // When Alt itself is released its state is already cleared, yet that release must still count as
  // an Alt key to become WM_SYSKEYUP.
  const bool alt = KeyDown(VK_MENU) || (!down && e.virtualKey == VK_MENU);
  const bool control = KeyDown(VK_CONTROL);
  // Alt combinations (not with Control, which makes AltGr), F10, and every key while no window
  // has the focus are system keys.
  const bool system = (alt && !control) || e.virtualKey == VK_F10 || !wm.focus;
  const UINT msg = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  // The low bits hold a repeat count of 1, bit 29 says Alt is held, bit 30 that the key was down
  // before and bit 31 that it is released. A first Alt+F press gives 0x20000001, and releasing F
  // with Alt still held 0xE0000001.
  LPARAM lParam = 1;
  if (alt) lParam |= LPARAM{1} << 29;
  if (!down) lParam |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
  else if (e.repeat) lParam |= LPARAM{1} << 30;
  Post(target, msg, static_cast<WPARAM>(e.virtualKey), lParam, e);
  if (down && !typed.empty()) {
    // posted.back() is the key message posted just above; nothing may be posted in between, as
    // TypedText finds the text by comparing with this message.
    wm.typedKeys.push_back({wm.posted.back(), typed});
    if (wm.typedKeys.size() > kTypedKeysKept) wm.typedKeys.pop_front();
  }
}

// Handles text that did not arrive right behind a key press: it goes to the focus window as one
// WM_CHAR for each code point.
void RouteText(const BackendEvent& e) {
  WindowManager& wm = Wm();
  const HWND target = wm.focus;
  if (!target || !AcceptsInput(target)) return;
  std::size_t pos = 0;
  while (pos < e.text.size()) {
    // A byte that does not decode is stepped over, which keeps the loop moving through malformed
    // text.
    if (auto c = DecodeUtf8(e.text, pos)) Post(target, WM_CHAR, *c, 1, e);
    else ++pos;
  }
}

void RouteFocus(const BackendEvent& e) {
  WindowManager& wm = Wm();
  const HWND top = TopLevelOfDisplay(e.window);
  // The display telling back an activation we asked for is no news; what it reports about the
  // windows in between is out of date.
  auto& requests = wm.focusRequests;
  if (auto it = std::find(requests.begin(), requests.end(), e.window); it != requests.end()) {
    // With requests A, B, C, a FocusIn for B drops A and B and leaves C waiting. A FocusOut for a
    // requested window is ignored and removes nothing.
    if (e.kind == BackendEventKind::FocusIn) requests.erase(requests.begin(), it + 1);
    return;
  }
  // While a request is still open, reports about other windows are ignored too.
  if (!requests.empty()) return;
  if (e.kind == BackendEventKind::FocusIn) {
    // A window that is already active or not visible is left as it is.
    if (top && top != wm.active && IsWindowVisible(top)) ActivateWindow(top, WA_ACTIVE);
  } else if (top && top == wm.active) {
    // The active window lost the focus to something that is not ours, so no window stays active.
    ActivateWindow(nullptr, WA_INACTIVE);
  }
}

void RouteExpose(const BackendEvent& e) {
  WindowManager& wm = Wm();
  const HWND top = TopLevelOfDisplay(e.window);
  WindowRecord* w = wm.Find(top);
  // The pixels are still in the framebuffer: they only need showing again.
  if (w) w->dirty.Add(e.area);
}

// Files from another program go to the window under the drop that takes them, or its nearest
// parent that does; a disabled window (behind a modal one) takes none.
void RouteFileDrop(const BackendEvent& e) {
  WindowManager& wm = Wm();
  const HWND top = TopLevelOfDisplay(e.window);
  HWND target = top ? WindowFromPointIn(top, e.screen) : nullptr;
  for (const WindowRecord* w = wm.Find(target); w && !(w->exStyle & WS_EX_ACCEPTFILES); w = wm.Find(w->parent))
    target = w->parent;
  if (!target || !AcceptsInput(target)) return;
  DROPFILES drop{e.screen, e.files};
  ScreenToClient(target, drop.point);
  SendMessage(target, WM_DROPFILES, reinterpret_cast<WPARAM>(&drop), 0);
}

// Text from another program: its top-level window decides where it may be dropped; one that is
// disabled (behind a modal window) takes none.
void RouteTextDrag(const BackendEvent& e) {
  WindowManager& wm = Wm();
  const HWND top = TopLevelOfDisplay(e.window);
  TEXTDRAG drag;
  drag.screen = e.screen;
  drag.step = e.kind == BackendEventKind::TextDragOver ? TextDragStep::Over
              : e.kind == BackendEventKind::TextDrop   ? TextDragStep::Drop
                                                       : TextDragStep::Leave;
  drag.text = e.text;
  const bool over = drag.step == TextDragStep::Over;
  if (top && !AcceptsInput(top)) drag.step = TextDragStep::Leave;
  if (top) SendMessage(top, WM_TEXTDRAG, 0, ToLParam(&drag));
  // The source waits for an answer to each position.
  if (over && TopLevelOfDisplay(e.window)) wm.backend->AnswerTextDrag(e.window, drag.accept && drag.step == TextDragStep::Over);
}

// A task bar or the window manager minimised, maximised or restored a window.
void RouteStateChange(const BackendEvent& e) {
  const HWND top = TopLevelOfDisplay(e.window);
  if (!top) return;
  switch (e.state) {
    case WindowState::Minimized:
      if (!IsIconic(top)) ShowWindow(top, SW_MINIMIZE);
      break;
    case WindowState::Maximized:
      if (IsIconic(top)) ShowWindow(top, SW_RESTORE);
      if (!IsZoomed(top)) ShowWindow(top, SW_MAXIMIZE);
      break;
    case WindowState::Normal:
      if (IsIconic(top)) ShowWindow(top, SW_RESTORE);
      if (IsZoomed(top)) ShowWindow(top, SW_RESTORE);  // it was minimised from maximised
      break;
  }
}

// The display moved or sized a top-level (its window manager dragging it for us, or moving it
// on its own or for another program): the window follows, with the messages a move of our own
// gives.
void RouteBoundsChange(const BackendEvent& e) {
  WindowManager& wm = Wm();
  const HWND top = TopLevelOfDisplay(e.window);
  if (!top) return;
  const TRect& r = e.area;
  wm.placedByDisplay = top;
  SetWindowPos(top, nullptr, r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  wm.placedByDisplay = nullptr;
  // A window that kept itself within its limits puts the display's window where it stayed.
  TRect kept;
  if (!GetWindowRect(top, kept) || kept == r) return;
  if (const WindowRecord* w = wm.Find(top); w && w->display) wm.backend->SetBounds(w->display, kept);
}

// The display's mover let go of the window; the button release that ended it went to the mover.
void RouteMoveSizeEnd(const BackendEvent& e) {
  SetKeyDown(VK_LBUTTON, false);
  if (HWND top = TopLevelOfDisplay(e.window)) SendMessage(top, WM_EXITSIZEMOVE, 0, 0);
}

void RouteDisplayChange() {
  const TSize size = ScreenSize();
  const WindowList tops = Wm().topLevels;
  for (HWND h : tops) SendMessage(h, WM_DISPLAYCHANGE, 32, MAKELPARAM(size.cx, size.cy));
}

}  // namespace

TPoint CursorPosition() { return Wm().cursorPos; }

bool GetCursorPos(TPoint& point) {
  point = Wm().cursorPos;
  return true;
}

UINT GetDoubleClickTime() { return kDoubleClickTime; }

short GetKeyState(int virtualKey) {
  const std::uint8_t state = Wm().keyState[virtualKey & 0xFF];
  // Bit 15 makes the short negative, so callers can test for a value below 0. A state of 0x81
  // gives 0x8001.
  return static_cast<short>(((state & 0x80) ? 0x8000 : 0) | (state & 1));
}

// Reads the same table as GetKeyState but leaves out the toggle bit.
short GetAsyncKeyState(int virtualKey) {
  return static_cast<short>((Wm().keyState[virtualKey & 0xFF] & 0x80) ? 0x8000 : 0);
}

bool TrackMouseEvent(const TRACKMOUSEEVENT& tme) {
  WindowManager& wm = Wm();
  WindowRecord* w = wm.Find(tme.hwndTrack);
  if (!w) return false;
  // Cancel is tested first and drops the whole request, whatever other flags come with it.
  if (tme.dwFlags & TME_CANCEL) {
    w->mouseTracking = 0;
    return true;
  }
  if (!(tme.dwFlags & TME_LEAVE)) return true;
  const bool nonClient = (tme.dwFlags & TME_NONCLIENT) != 0;
  // A pointer that is not over the window leaves at once.
  int hit = HTNOWHERE;
  if (wm.mouseWindow == tme.hwndTrack)
    hit = static_cast<int>(SendMessage(tme.hwndTrack, WM_NCHITTEST, 0, PointToLParam(wm.cursorPos)));
  // The pointer must be over the part that was asked for: client tracking needs HTCLIENT,
  // non-client tracking another hit code.
  const bool over = wm.mouseWindow == tme.hwndTrack && (nonClient ? hit != HTCLIENT : hit == HTCLIENT);
  if (!over) {
    PostMessage(tme.hwndTrack, nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    return true;
  }
  // Looked up again because the WM_NCHITTEST handler may have destroyed the window, leaving w
  // dangling. A new request replaces the old one.
  if (WindowRecord* again = wm.Find(tme.hwndTrack)) again->mouseTracking = tme.dwFlags & (TME_LEAVE | TME_NONCLIENT);
  return true;
}

// Only queues the events in the order they came; no window hears of them until ProcessNextInput
// runs.
void PullDisplayEvents(std::uint32_t timeoutMs) {
  WindowManager& wm = Wm();
  for (BackendEvent& e : wm.backend->WaitEvents(timeoutMs)) wm.rawInput.push_back(std::move(e));
}

bool ProcessNextInput() {
  WindowManager& wm = Wm();
  if (wm.rawInput.empty()) return false;
  BackendEvent e = std::move(wm.rawInput.front());
  wm.rawInput.pop_front();
  switch (e.kind) {
    case BackendEventKind::MouseMove:
    case BackendEventKind::ButtonDown:
    case BackendEventKind::ButtonUp:
    case BackendEventKind::Wheel: RouteMouse(e); break;
    case BackendEventKind::KeyDown:
    case BackendEventKind::KeyUp: {
      std::string typed;
      if (e.kind == BackendEventKind::KeyDown && !wm.rawInput.empty() &&
          wm.rawInput.front().kind == BackendEventKind::Text) {
        typed = std::move(wm.rawInput.front().text);
        wm.rawInput.pop_front();
      }
      RouteKey(e, typed);
      break;
    }
    case BackendEventKind::Text: RouteText(e); break;
    case BackendEventKind::FocusIn:
    case BackendEventKind::FocusOut: RouteFocus(e); break;
    case BackendEventKind::Expose: RouteExpose(e); break;
    case BackendEventKind::CloseRequest:
      if (HWND top = TopLevelOfDisplay(e.window)) PostMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case BackendEventKind::DisplayChange: RouteDisplayChange(); break;
    case BackendEventKind::StateChange: RouteStateChange(e); break;
    case BackendEventKind::FileDrop: RouteFileDrop(e); break;
    case BackendEventKind::BoundsChange: RouteBoundsChange(e); break;
    case BackendEventKind::MoveSizeEnd: RouteMoveSizeEnd(e); break;
    case BackendEventKind::TextDragOver:
    case BackendEventKind::TextDragLeave:
    case BackendEventKind::TextDrop: RouteTextDrag(e); break;
    case BackendEventKind::Composition: RouteComposition(e); break;
    case BackendEventKind::Commit: RouteCommit(e); break;
  }
  return true;
}

// Hands out the text kept for a key message and forgets it, so asking twice for the same message
// gives an empty string the second time. Time is compared as well, to tell apart presses of the
// same key.
std::string TypedText(const MSG& key) {
  auto& typed = Wm().typedKeys;
  for (auto it = typed.begin(); it != typed.end(); ++it) {
    const MSG& k = it->key;
    if (k.hwnd == key.hwnd && k.message == key.message && k.wParam == key.wParam &&
        k.lParam == key.lParam && k.time == key.time) {
      std::string text = std::move(it->text);
      typed.erase(it);
      return text;
    }
  }
  return {};
}

std::uint32_t WaitTimeout() {
  std::optional<std::uint32_t> next = TimeToNextTimer();
  // Under a virtual clock nothing arrives by waiting: time moves to the next timer instead, and
  // a loop with nothing that could ever wake it is a fault of the program.
  if (auto* virtualClock = dynamic_cast<VirtualClock*>(&CurrentClock())) {
    if (!next) throw EWindowError("The message loop waits for input that cannot arrive");
    // With the next timer 250 ms away the clock jumps by 250, and the 0 returned means there is
    // nothing left to wait for.
    virtualClock->Advance(*next);
    return 0;
  }
  return next ? *next : 0xFFFFFFFFu;
}

LRESULT DefSysKey(HWND hwnd, UINT msg, WPARAM key, LPARAM lParam) {
  WindowManager& wm = Wm();
  const HWND root = GetAncestor(hwnd, GA_ROOT);
  const bool alt = (lParam >> 29) & 1;
  switch (msg) {
    case WM_SYSKEYDOWN:
      // Set by a first press of Alt or F10 and cleared by any other WM_SYSKEYDOWN, so Alt+F4 does
      // not also open the menu when Alt comes up.
      wm.menuKeyAlone = (key == VK_MENU || key == VK_F10) && !(lParam & (LPARAM{1} << 30));
      // The Alt bit is checked because system keys also come without Alt, when no window has the
      // focus.
      if (key == VK_F4 && alt) PostMessage(root, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSKEYUP:
      if ((key == VK_MENU || key == VK_F10) && wm.menuKeyAlone) {
        wm.menuKeyAlone = false;
        SendMessage(root, WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return 0;
    case WM_SYSCHAR:
      wm.menuKeyAlone = false;
      // The character goes along as lParam, unlike the 0 sent for Alt or F10 alone. Enter and
      // Escape do not open the menu.
      if (alt && key != '\r' && key != 0x1B) SendMessage(root, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(key));
      return 0;
    default: return 0;
  }
}
