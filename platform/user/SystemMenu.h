#pragma once
// The window menu of a top-level window with WS_SYSMENU: Alt+Space and a click on the caption
// icon open it. The window layer decides what it holds, which commands the window's state
// allows and what choosing one sends (WM_SYSCOMMAND); the menus of the class library show it,
// through the handler below.

#include <functional>
#include <string>
#include <vector>

#include "platform/user/Messages.h"

struct SystemMenuItem {
  UINT command = 0;  // SC_*; 0 for the separator line
  std::string text;  // with "&" before the accelerator letter
  bool enabled = true;
  bool isDefault = false;
};

// Restore, Move, Size, Minimize, Maximize, a line and Close, each enabled by the window's state
// and style; empty for a window without WS_SYSMENU.
std::vector<SystemMenuItem> SystemMenuItems(HWND hwnd);

// Shows the items with their top-left corner at a screen point and returns the command chosen,
// or 0 when the menu was dismissed.
using SystemMenuHandler = std::function<UINT(HWND hwnd, const std::vector<SystemMenuItem>& items, TPoint at)>;
// Returns the handler installed before.
SystemMenuHandler SetSystemMenuHandler(SystemMenuHandler handler);

// Opens the menu of the window under its caption icon (under the window's top-left corner when
// it has no caption) and sends what was chosen. Nothing without WS_SYSMENU or a handler.
// iconClick: the menu was opened by a press on the caption icon; a second press there that
// dismisses it within the double-click time closes the window, as a double click on the icon
// does.
void OpenSystemMenu(HWND hwnd, bool iconClick = false);
