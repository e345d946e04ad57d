#pragma once
// Where the arrows, the track and the thumb of a scroll bar lie. Private to the window layer.

#include "platform/user/ScrollBar.h"

struct ScrollBarParts {
  bool vertical = true;
  TRect arrowUp;    // the left arrow of a horizontal bar
  TRect arrowDown;  // the right arrow
  TRect track;      // between the arrows
  TRect thumb;
};

ScrollBarParts ScrollBarPartsOf(const TRect& bar, bool vertical, const SCROLLINFO& info);
// SB_LINEUP, SB_PAGEUP, SB_THUMBTRACK, SB_PAGEDOWN or SB_LINEDOWN; -1 outside the bar.
int ScrollBarPartAt(const ScrollBarParts& parts, TPoint p);
// The position a thumb dragged to start at `thumbStart` (along the bar) stands for.
int ScrollPosForThumb(const ScrollBarParts& parts, const SCROLLINFO& info, int thumbStart);
// The highest position the range and page allow.
int MaxScrollPos(const SCROLLINFO& info);
