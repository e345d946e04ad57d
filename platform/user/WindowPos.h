#pragma once
// Window geometry, z-order and show state.

#include <optional>

#include "platform/gdi/Region.h"
#include "platform/user/Window.h"

// Set in the WINDOWPOS of WM_WINDOWPOSCHANGED when the client area kept its size or place.
enum : UINT { SWP_NOCLIENTSIZE = 0x0800, SWP_NOCLIENTMOVE = 0x1000 };

bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// A window's rectangle from a requested place and size, held to the signed 16-bit words that
// WM_MOVE and WM_SIZE carry (sizes not negative), so that adding up origins never overflows.
TRect WindowBounds(int x, int y, int width, int height);
bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint);
bool BringWindowToTop(HWND hwnd);
// Returns whether the window was visible before.
bool ShowWindow(HWND hwnd, int command);

// Visible: the window and all its ancestors have WS_VISIBLE.
bool IsWindowVisible(HWND hwnd);
bool IsIconic(HWND hwnd);
bool IsZoomed(HWND hwnd);

HWND GetWindow(HWND hwnd, UINT relation);
HWND GetTopWindow(HWND parent);  // null parent: the front top-level window

// The window in screen coordinates; the client area in client coordinates (origin 0, 0).
bool GetWindowRect(HWND hwnd, TRect& rect);
bool GetClientRect(HWND hwnd, TRect& rect);
TRect WindowRect(HWND hwnd);
TRect ClientRect(HWND hwnd);
bool ClientToScreen(HWND hwnd, TPoint& point);
bool ScreenToClient(HWND hwnd, TPoint& point);
// From the client coordinates of `from` to those of `to` (null: the screen); returns the offset
// packed as MAKELPARAM(dx, dy) as the classic call does.
int MapWindowPoints(HWND from, HWND to, TPoint* points, int count);
// The normal (restored) rectangle of a window, in its parent's client coordinates.
TRect GetNormalRect(HWND hwnd);

// The deepest visible, enabled-or-not window at a screen point whose WM_NCHITTEST does not answer
// HTTRANSPARENT; null over the desktop.
HWND WindowFromPoint(TPoint screen);
enum : UINT { CWP_ALL = 0, CWP_SKIPINVISIBLE = 1, CWP_SKIPDISABLED = 2, CWP_SKIPTRANSPARENT = 4 };
// The child of `parent` at a point in its client coordinates, `parent` itself when no child is
// there, null outside it.
HWND ChildWindowFromPoint(HWND parent, TPoint client);
HWND ChildWindowFromPointEx(HWND parent, TPoint client, UINT flags);

// The window region in window coordinates; the window keeps its own copy. No region: the whole
// window rectangle.
bool SetWindowRgn(HWND hwnd, std::optional<Region> region, bool redraw);
std::optional<Region> GetWindowRgn(HWND hwnd);
