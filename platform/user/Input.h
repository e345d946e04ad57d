#pragma once
// Keyboard state, mouse tracking and the double-click time.

#include "platform/backend/VirtualKeys.h"
#include "platform/user/Messages.h"

// As of the last input message retrieved: the high bit (a negative value) when down, bit 0 when
// toggled.
short GetKeyState(int virtualKey);
short GetAsyncKeyState(int virtualKey);

UINT GetDoubleClickTime();
bool GetCursorPos(TPoint& point);

enum : DWORD { TME_HOVER = 0x00000001, TME_LEAVE = 0x00000002, TME_NONCLIENT = 0x00000010,
               TME_CANCEL = 0x80000000 };
struct TRACKMOUSEEVENT {
  DWORD dwFlags = 0;
  HWND hwndTrack;
  DWORD dwHoverTime = 0;
};
// WM_MOUSELEAVE is posted once when the pointer leaves the window (its client area, or with
// TME_NONCLIENT the whole window, which posts WM_NCMOUSELEAVE).
bool TrackMouseEvent(const TRACKMOUSEEVENT& tme);
