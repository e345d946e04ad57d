#pragma once
// What the parts of the window layer do when a window is made, changes its place in the tree or
// dies. Private to the window layer.

#include "platform/backend/Backend.h"
#include "platform/user/Window.h"

TSize DefaultTopLevelSize();
TPoint DefaultTopLevelPosition();

void OnWindowCreated(HWND hwnd);
// Before WM_DESTROY: focus, capture, activation, timers and tracking leave the window.
void OnWindowDestroying(HWND hwnd);
// After WM_NCDESTROY, just before the record goes.
void OnWindowFreed(HWND hwnd);
void OnWindowLeavingTree(HWND hwnd);
void OnWindowJoinedTree(HWND hwnd);

// The sizes dragging the window's frame may give it (WM_GETMINMAXINFO), min <= max.
SizeLimits TrackSizes(HWND hwnd);
// Asks WM_NCCALCSIZE for the client rectangle of the current window rectangle.
void RecalcClientRect(HWND hwnd);
// The WM_SIZE and WM_MOVE of a new window.
void SendSizeAndMove(HWND hwnd);
// GWL_STYLE / GWL_EXSTYLE with WM_STYLECHANGING / WM_STYLECHANGED; returns the old value.
LONG_PTR SetWindowStyle(HWND hwnd, int index, DWORD value);

// After SetWindowPos changed a window: repaint what it uncovered or exposed, tell the display.
// oldRect is in parent-client (top-level: screen) coordinates.
void OnWindowPosChanged(HWND hwnd, const TRect& oldRect, bool wasVisible, UINT flags);
// Activation moves on when the active window is hidden or destroyed.
void ActivateAnotherWindow(HWND leaving);
// A new owner (GWL_HWNDPARENT): the display keeps the window above it.
void OnWindowOwnerChanged(HWND hwnd);
// A top-level minimised, maximised or restored: the display's window manager is told.
void OnWindowStateChanged(HWND hwnd);
// A new window region: the display's shape of a top-level follows it.
void OnWindowShapeChanged(HWND hwnd);
// Activation with the WM_ACTIVATE code to send (WA_ACTIVE or WA_CLICKACTIVE).
HWND ActivateWindow(HWND hwnd, int how);
void OnWindowActivated(HWND hwnd);
// Tells the watchers of new active windows (see Automation.h).
void NotifyWindowActivated(HWND hwnd);
// New window text: the caption and the display's title follow it.
void OnWindowTextChanged(HWND hwnd);
// WM_SETICON: the display shows the big icon, or the small one without it.
void OnWindowIconChanged(HWND hwnd);
// Ends a move/size loop, caption-button or scroll-bar tracking in progress.
void EndModalTracking();

// The deepest window under a screen point within one top-level window (see WindowFromPoint).
HWND WindowFromPointIn(HWND topLevel, TPoint screen);
HWND TopLevelOfDisplay(BackendWindowId display);

// Mouse and keyboard input while a move/size loop or a tracked press owns them (NonClient.cpp):
// true when the event was taken.
bool TrackingTakesMouse(const BackendEvent& e);
bool TrackingTakesKey(const BackendEvent& e);
// The window under the pointer clicked in help mode gets WM_HELP (SC_CONTEXTHELP).
bool HelpModeTakesClick(HWND target, TPoint screen);
