#include "platform/user/Activation.h"

#include "platform/user/Capture.h"
#include "platform/user/InputMethod.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Window.h"
#include "platform/user/WindowLifecycle.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"

namespace {

WindowManager& Wm() { return TheWindowManager(); }

void SendActivateApp(bool active, HWND except) {
  const WindowList tops = Wm().topLevels;
  for (HWND h : tops)
    if (h != except) SendMessage(h, WM_ACTIVATEAPP, active ? 1 : 0, 0);
}

}  // namespace

HWND ActivateWindow(HWND hwnd, int how) {
  WindowManager& wm = Wm();
  if (hwnd) hwnd = GetAncestor(hwnd, GA_ROOT);
  const HWND old = wm.active;
  if (hwnd == old) return old;
  if (hwnd && !IsWindow(hwnd)) return old;
  wm.active = hwnd;
  if (old && IsWindow(old)) {
    SendMessage(old, WM_NCACTIVATE, 0, HandleToLParam(hwnd));
    SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old)), HandleToLParam(hwnd));
  }
  // Activation moving between two live windows stays within the program, so no WM_ACTIVATEAPP is
  // sent for it.
  if (!old || !IsWindow(old)) SendActivateApp(true, nullptr);
  if (!hwnd) {
    SendActivateApp(false, nullptr);
    SetFocus(nullptr);
    return old;
  }
  if (wm.active != hwnd || !IsWindow(hwnd)) return old;  // a handler moved activation on
  // Only the z-order changes; SWP_NOACTIVATE keeps the raise from starting another activation.
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  OnWindowActivated(hwnd);
  SendMessage(hwnd, WM_NCACTIVATE, 1, HandleToLParam(old));
  SendMessage(hwnd, WM_ACTIVATE, MAKEWPARAM(how, IsIconic(hwnd)), HandleToLParam(old));
  return old;
}

HWND SetActiveWindow(HWND hwnd) { return ActivateWindow(hwnd, WA_ACTIVE); }
HWND GetActiveWindow() { return Wm().active; }
bool SetForegroundWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return false;
  SetActiveWindow(hwnd);
  return true;
}
HWND GetForegroundWindow() { return Wm().active; }

void ActivateAnotherWindow(HWND leaving) {
  WindowManager& wm = Wm();
  if (wm.active != leaving && !IsChild(leaving, wm.active)) return;
  // The owner first, then the front visible window.
  HWND next = GetWindow(leaving, GW_OWNER);
  if (!IsWindowVisible(next) || IsIconic(next) || !IsWindowEnabled(next)) next = nullptr;
  if (!next)
    for (HWND h : wm.topLevels)
      if (h != leaving && IsWindowVisible(h) && !IsIconic(h) && IsWindowEnabled(h)) {
        next = h;
        break;
      }
  // With no candidate left, next is null, and the call clears both activation and focus.
  ActivateWindow(next, WA_ACTIVE);
}

HWND SetFocus(HWND hwnd) {
  WindowManager& wm = Wm();
  const HWND old = wm.focus;
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  if (hwnd == old) return old;
  if (hwnd) {
    const HWND root = GetAncestor(hwnd, GA_ROOT);
    if (root != wm.active) {
      ActivateWindow(root, WA_ACTIVE);
      if (!IsWindow(hwnd) || GetAncestor(hwnd, GA_ROOT) != wm.active) return nullptr;
      if (wm.focus == hwnd) return old;
    }
  }
  const HWND previous = wm.focus;
  wm.focus = hwnd;
  if (previous && IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, hwnd.Value(), 0);
  if (wm.focus == hwnd && hwnd) SendMessage(hwnd, WM_SETFOCUS, previous.Value(), 0);
  SyncTextInput();
  return old;
}

HWND GetFocus() { return Wm().focus; }

bool EnableWindow(HWND hwnd, bool enable) {
  WindowRecord* w = Wm().Find(hwnd);
  if (!w) return false;
  const bool wasDisabled = (w->style & WS_DISABLED) != 0;
  // Already in the wanted state, so no messages: disabling a disabled window compares true with
  // true.
  if (wasDisabled == !enable) return wasDisabled;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    SendMessage(hwnd, WM_CANCELMODE, 0, 0);
    const HWND focus = GetFocus();
    if (focus == hwnd || IsChild(hwnd, focus)) SetFocus(nullptr);
    const HWND capture = GetCapture();
    if (capture == hwnd || IsChild(hwnd, capture)) ReleaseCapture();
  }
  SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
  return wasDisabled;
}

bool IsWindowEnabled(HWND hwnd) {
  const WindowRecord* w = Wm().Find(hwnd);
  return w && !(w->style & WS_DISABLED);
}

bool AcceptsInput(HWND hwnd) {
  WindowManager& wm = Wm();
  const WindowRecord* w = wm.Find(hwnd);
  if (!w) return false;
  // Climbs until a parent has no record, so one disabled ancestor is enough to refuse input.
  for (; w; w = wm.Find(w->parent))
    if (w->style & WS_DISABLED) return false;
  return true;
}
