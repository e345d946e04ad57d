/*
 * Stores a window's menu bar height in its record and holds one process-wide set of hooks for
 * painting, clicks and menu keys. The bar's rectangle is never stored but worked out from the
 * frame layout on each request.
 */
#include "platform/user/MenuBar.h"

#include <algorithm>

#include "platform/user/Frame.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"

namespace {
MenuBarHooks& Hooks() {
  static MenuBarHooks hooks;
  return hooks;
}
}  // namespace

void SetMenuBarHeight(HWND hwnd, int height) {
  WindowRecord* w = TheWindowManager().Find(hwnd);
  if (!w) return;
  w->menuBarHeight = std::max(height, 0);
  // The four SWP_NO flags leave size, place, order and activation alone, so only the frame is
  // recomputed.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

int GetMenuBarHeight(HWND hwnd) {
  const WindowRecord* w = TheWindowManager().Find(hwnd);
  return w ? w->menuBarHeight : 0;
}

TRect MenuBarRect(HWND hwnd) {
  const WindowRecord* w = TheWindowManager().Find(hwnd);
  if (!w) return {};
  return LayoutNonClient(w->style, w->exStyle, w->menuBarHeight, {w->rect.Width(), w->rect.Height()}).menuBar;
}

MenuBarHooks SetMenuBarHooks(MenuBarHooks hooks) {
  MenuBarHooks old = std::move(Hooks());
  Hooks() = std::move(hooks);
  return old;
}

const MenuBarHooks& GetMenuBarHooks() { return Hooks(); }
