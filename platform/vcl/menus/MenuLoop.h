#pragma once
// The loop a menu runs while it is open: it takes the mouse (capture) and every key, moves the
// highlight, opens and closes drop-down and submenu windows, and ends when an item is chosen or
// the menu is dismissed. The caller clicks the chosen item after the loop has closed its windows.

#include "platform/vcl/menus/Menus.h"

struct MenuLoopStart {
  // The items shown first: those of a main menu's bar, or of a popup menu.
  TMenuItem* root = nullptr;
  // A main menu: the window whose bar shows root's items, the bar item selected first and
  // whether its drop-down opens at once.
  HWND bar;
  int barIndex = -1;
  bool openDropDown = false;
  // A popup menu: its top-left corner, screen coordinates.
  TPoint at;
};

// The item chosen, not yet clicked; null when the menu was dismissed.
TMenuItem* RunMenuLoop(const MenuLoopStart& start);

// The bar item a running loop highlights in that window's bar, or -1; open tells whether its
// drop-down is showing.
int BarSelection(HWND hwnd, bool& open);
