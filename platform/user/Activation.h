#pragma once
// Activation of top-level windows, keyboard focus and enabling.

#include "platform/user/Messages.h"

// Returns the previously active window. A child window activates its top-level window.
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
bool SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();

// Returns the window that had the focus; activates the window's top-level first.
HWND SetFocus(HWND hwnd);
HWND GetFocus();

// Returns whether the window was disabled before.
bool EnableWindow(HWND hwnd, bool enable);
bool IsWindowEnabled(HWND hwnd);
// Input reaches a window only when neither it nor an ancestor is disabled.
bool AcceptsInput(HWND hwnd);
