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

// The program waits for this top-level window (a modal form, a message box) while the others are
// disabled: the display keeps it above the window active when this was called.
void SetWindowModal(HWND hwnd, bool modal);

// Returns whether the window was disabled before.
bool EnableWindow(HWND hwnd, bool enable);
bool IsWindowEnabled(HWND hwnd);
// Input reaches a window only when neither it nor an ancestor is disabled.
bool AcceptsInput(HWND hwnd);
