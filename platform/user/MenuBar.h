#pragma once
// The menu bar area of a window. The window layer reserves its height below the caption and
// routes to hooks the class library's menus install: painting the bar, clicks on it, and the menu
// keys (Alt or F10 alone, Alt+letter, Alt+Space).

#include <functional>

#include "platform/gdi/DC.h"
#include "platform/user/Messages.h"

// 0 removes the bar; the frame is recomputed (WM_NCCALCSIZE) either way.
void SetMenuBarHeight(HWND hwnd, int height);
int GetMenuBarHeight(HWND hwnd);
TRect MenuBarRect(HWND hwnd);  // window coordinates; empty without a bar

struct MenuBarHooks {
  // Draws the bar; the context is the window's, clipped to the bar.
  std::function<void(HWND hwnd, DC& dc, const TRect& bar)> paint;
  std::function<void(HWND hwnd, TPoint screen)> click;
  // SC_KEYMENU: the character typed with Alt, or 0 for Alt or F10 alone. True when a menu took it.
  std::function<bool(HWND hwnd, unsigned character)> key;
};
// Returns the hooks installed before.
MenuBarHooks SetMenuBarHooks(MenuBarHooks hooks);
const MenuBarHooks& GetMenuBarHooks();
