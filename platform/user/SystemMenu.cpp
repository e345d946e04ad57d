#include "platform/user/SystemMenu.h"

#include "platform/user/Frame.h"
#include "platform/user/MessageQueue.h"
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

void OpenSystemMenu(HWND hwnd) {
  const std::vector<SystemMenuItem> items = SystemMenuItems(hwnd);
  if (items.empty() || !Handler()) return;
  const WindowRecord& w = TheWindowManager().Get(hwnd);
  const NonClientLayout l = LayoutNonClient(w.style, w.exStyle, w.menuBarHeight, {w.rect.Width(), w.rect.Height()});
  const TRect window = WindowRect(hwnd);
  const TPoint at = l.icon.IsEmpty() ? TPoint{window.Left, window.Top + l.client.Top}
                                     : TPoint{window.Left + l.caption.Left, window.Top + l.caption.Bottom + 1};
  // A copy: the handler may install another one while its menu runs.
  const SystemMenuHandler handler = Handler();
  if (const UINT command = handler(hwnd, items, at); command && IsWindow(hwnd))
    SendMessage(hwnd, WM_SYSCOMMAND, command, 0);
}
