#pragma once
// The scroll bars of WS_HSCROLL / WS_VSCROLL windows.

#include "platform/user/Messages.h"

enum : int { SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3 };
enum : int {
  SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1, SB_PAGEUP = 2,
  SB_PAGELEFT = 2, SB_PAGEDOWN = 3, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5,
  SB_TOP = 6, SB_LEFT = 6, SB_BOTTOM = 7, SB_RIGHT = 7, SB_ENDSCROLL = 8
};
enum : UINT {
  SIF_RANGE = 0x0001, SIF_PAGE = 0x0002, SIF_POS = 0x0004, SIF_DISABLENOSCROLL = 0x0008,
  SIF_TRACKPOS = 0x0010, SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS
};

struct SCROLLINFO {
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 100;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};

// Returns the new position; the position is kept within nMin .. nMax - nPage + 1. Setting the
// range or the page shows the bar while there is something to scroll and hides it otherwise,
// unless SIF_DISABLENOSCROLL keeps it.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info, bool redraw);
// Adds or removes WS_HSCROLL / WS_VSCROLL (SB_BOTH: both) and lays the frame out again.
bool ShowScrollBar(HWND hwnd, int bar, bool show);
bool GetScrollInfo(HWND hwnd, int bar, SCROLLINFO& info);
int SetScrollPos(HWND hwnd, int bar, int pos, bool redraw);
int GetScrollPos(HWND hwnd, int bar);
bool SetScrollRange(HWND hwnd, int bar, int min, int max, bool redraw);
