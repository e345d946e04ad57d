#include "platform/user/SystemMenu.h"

#include <cstdlib>

#include "platform/core/Clock.h"
#include "platform/user/Frame.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"

namespace {

SystemMenuHandler& Handler() {
  static SystemMenuHandler handler;
  return handler;
}

}  // namespace

std::vector<SystemMenuItem> SystemMenuItems(HWND hwnd) {
  const WindowRecord* w = TheWindowManager().Find(hwnd);
  if (!w || !(w->style & WS_SYSMENU)) return {};
  const bool minimized = (w->style & WS_MINIMIZE) != 0, maximized = (w->style & WS_MAXIMIZE) != 0;
  const bool normal = !minimized && !maximized;
  const bool sizeable = FrameKindOf(w->style, w->exStyle) == FrameKind::Sizeable;
  return {
      {SC_RESTORE, "&Restore", !normal, false},
      {SC_MOVE, "&Move", !maximized, false},
      {SC_SIZE, "&Size", sizeable && normal, false},
      {SC_MINIMIZE, "Mi&nimize", (w->style & WS_MINIMIZEBOX) && !minimized, false},
      {SC_MAXIMIZE, "Ma&ximize", (w->style & WS_MAXIMIZEBOX) && !maximized, false},
      {0, "-", true, false},
      {SC_CLOSE, "&Close", !(w->cls->style & CS_NOCLOSE), true},
  };
}

SystemMenuHandler SetSystemMenuHandler(SystemMenuHandler handler) {
  SystemMenuHandler old = std::move(Handler());
  Handler() = std::move(handler);
  return old;
}

void OpenSystemMenu(HWND hwnd, bool iconClick) {
  const std::vector<SystemMenuItem> items = SystemMenuItems(hwnd);
  if (items.empty() || !Handler()) return;
  const WindowRecord& w = TheWindowManager().Get(hwnd);
  const NonClientLayout l = LayoutNonClient(w.style, w.exStyle, w.menuBarHeight, {w.rect.Width(), w.rect.Height()});
  const TRect window = WindowRect(hwnd);
  const TPoint at = l.icon.IsEmpty() ? TPoint{window.Left, window.Top + l.client.Top}
                                     : TPoint{window.Left + l.caption.Left, window.Top + l.caption.Bottom + 1};
  // A copy: the handler may install another one while its menu runs.
  const SystemMenuHandler handler = Handler();
  const auto opening = TheWindowManager().lastClick;
  const UINT command = handler(hwnd, items, at);
  if (!IsWindow(hwnd)) return;
  if (command) {
    SendMessage(hwnd, WM_SYSCOMMAND, command, 0);
  } else if (iconClick) {
    // The menu took the second press of a double click on the icon.
    const auto& last = TheWindowManager().lastClick;
    const bool pressedAgain = (last.message == WM_LBUTTONDOWN || last.message == WM_NCLBUTTONDOWN) &&
                              (last.hwnd != opening.hwnd || last.time != opening.time) &&
                              TicksBetween(opening.time, last.time) <= GetDoubleClickTime() &&
                              std::abs(last.screen.X - opening.screen.X) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                              std::abs(last.screen.Y - opening.screen.Y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (pressedAgain) SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}
