/*
 * Keeps range, page and position of a window's two scroll bars and works out where their parts
 * lie. SetScrollInfo is the one place that changes these three values, and it keeps the position
 * within the range; SetScrollPos and SetScrollRange go through it. Painting and hit testing share
 * the rectangles from ScrollBarPartsOf, and ScrollPosForThumb turns a dragged thumb back into a
 * position.
 */
#include "platform/user/ScrollBar.h"

#include <algorithm>

#include "platform/user/Paint.h"
#include "platform/user/ScrollBarGeometry.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"

namespace {

SCROLLINFO* BarOf(HWND hwnd, int bar) {
  WindowRecord* w = TheWindowManager().Find(hwnd);
  // SB_BOTH gives null as well, since a single bar's values are wanted.
  if (!w || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
  return bar == SB_HORZ ? &w->hscroll : &w->vscroll;
}

void RedrawBar(HWND hwnd) {
  // The bars belong to the frame, and RDW_FRAME takes effect only together with RDW_INVALIDATE.
  // Given no area, this also invalidates the whole client area.
  RedrawWindow(hwnd, std::nullopt, std::nullopt, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

}  // namespace

int MaxScrollPos(const SCROLLINFO& info) {
  const int page = static_cast<int>(info.nPage);
  // The last page ends at nMax: a range of 0 to 99 with a page of 10 stops at 90. Pages of 0 and 1
  // both allow nMax itself.
  return std::max(info.nMin, info.nMax - std::max(page - 1, 0));
}

ScrollBarParts ScrollBarPartsOf(const TRect& bar, bool vertical, const SCROLLINFO& info) {
  ScrollBarParts p;
  p.vertical = vertical;
  // The arrows are square, or share a bar too short for two.
  const int length = vertical ? bar.Height() : bar.Width();
  // With arrows of 16, a bar 20 long gets two arrows of 10 and no track.
  const int arrow = std::min(vertical ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL), length / 2);
  auto span = [&](int from, int to) {
    return vertical ? TRect{bar.Left, bar.Top + from, bar.Right, bar.Top + to}
                    : TRect{bar.Left + from, bar.Top, bar.Left + to, bar.Bottom};
  };
  p.arrowUp = span(0, arrow);
  p.arrowDown = span(length - arrow, length);
  p.track = span(arrow, length - arrow);
  const int trackLength = length - 2 * arrow;
  const int range = info.nMax - info.nMin + 1;
  if (range <= 0 || trackLength <= 0) return p;
  const int minThumb = GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB) / 2;
  // A track of 200 for 100 units with a page of 10 gives a thumb of 20. The product is formed in
  // 64 bits so that large ranges do not overflow.
  int thumbLength = info.nPage ? static_cast<int>(static_cast<long long>(trackLength) * info.nPage / range)
                               : GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
  // The lower limit is itself held to the track length, as clamp needs its limits in order.
  thumbLength = std::clamp(thumbLength, std::min(minThumb, trackLength), trackLength);
  const int maxPos = MaxScrollPos(info);
  // Spreads the positions over the room the thumb leaves free: 180 pixels for 0 to 90 puts
  // position 45 at offset 90.
  const int offset = maxPos > info.nMin
                         ? static_cast<int>(static_cast<long long>(trackLength - thumbLength) * (info.nPos - info.nMin) / (maxPos - info.nMin))
                         : 0;
  p.thumb = span(arrow + offset, arrow + offset + thumbLength);
  return p;
}

int ScrollBarPartAt(const ScrollBarParts& parts, TPoint p) {
  if (parts.arrowUp.Contains(p)) return SB_LINEUP;
  if (parts.arrowDown.Contains(p)) return SB_LINEDOWN;
  // Tested before the track, because the thumb lies within it.
  if (parts.thumb.Contains(p)) return SB_THUMBTRACK;
  if (!parts.track.Contains(p)) return -1;
  const int along = parts.vertical ? p.Y : p.X;
  const int thumbStart = parts.vertical ? parts.thumb.Top : parts.thumb.Left;
  return along < thumbStart ? SB_PAGEUP : SB_PAGEDOWN;
}

int ScrollPosForThumb(const ScrollBarParts& parts, const SCROLLINFO& info, int thumbStart) {
  const int trackStart = parts.vertical ? parts.track.Top : parts.track.Left;
  const int free = (parts.vertical ? parts.track.Height() - parts.thumb.Height()
                                   : parts.track.Width() - parts.thumb.Width());
  const int maxPos = MaxScrollPos(info);
  if (free <= 0) return info.nMin;
  const int offset = std::clamp(thumbStart - trackStart, 0, free);
  // Reverses the thumb placement in ScrollBarPartsOf. Adding half of free rounds to the nearest
  // position: offset 90 of 180 with positions 0 to 90 gives 45.
  return info.nMin + static_cast<int>((static_cast<long long>(offset) * (maxPos - info.nMin) + free / 2) / free);
}

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info, bool redraw) {
  SCROLLINFO* s = BarOf(hwnd, bar);
  if (!s) return 0;
  if (info.fMask & SIF_RANGE) {
    s->nMin = info.nMin;
    s->nMax = std::max(info.nMin, info.nMax);
  }
  // Comes after the range, since the page may be no longer than the range.
  if (info.fMask & SIF_PAGE) s->nPage = std::min<UINT>(info.nPage, static_cast<UINT>(s->nMax - s->nMin + 1));
  if (info.fMask & SIF_POS) s->nPos = info.nPos;
  // Done even when only range or page changed, as either can lower the highest position: with 0 to
  // 99 and a page of 10, position 95 becomes 90.
  s->nPos = std::clamp(s->nPos, s->nMin, MaxScrollPos(*s));
  const int pos = s->nPos;
  // A bar shows exactly while there is something to scroll, unless asked to stay (disabled).
  if ((info.fMask & (SIF_RANGE | SIF_PAGE)) && !(info.fMask & SIF_DISABLENOSCROLL))
    ShowScrollBar(hwnd, bar, MaxScrollPos(*s) > s->nMin);
  if (redraw) RedrawBar(hwnd);
  return pos;
}

bool ShowScrollBar(HWND hwnd, int bar, bool show) {
  const LONG_PTR bits = bar == SB_HORZ   ? WS_HSCROLL
                        : bar == SB_VERT ? WS_VSCROLL
                        : bar == SB_BOTH ? WS_HSCROLL | WS_VSCROLL
                                         : 0;
  if (!bits || !IsWindow(hwnd)) return false;
  const LONG_PTR style = GetWindowLongPtr(hwnd, GWL_STYLE);
  const LONG_PTR wanted = show ? style | bits : style & ~bits;
  // Only a real change of style makes the window work out its frame again.
  if (wanted != style) {
    SetWindowLongPtr(hwnd, GWL_STYLE, wanted);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  return true;
}

bool GetScrollInfo(HWND hwnd, int bar, SCROLLINFO& info) {
  const SCROLLINFO* s = BarOf(hwnd, bar);
  if (!s) return false;
  if (info.fMask & SIF_RANGE) info.nMin = s->nMin, info.nMax = s->nMax;
  if (info.fMask & SIF_PAGE) info.nPage = s->nPage;
  if (info.fMask & SIF_POS) info.nPos = s->nPos;
  if (info.fMask & SIF_TRACKPOS) info.nTrackPos = s->nTrackPos;
  return true;
}

int SetScrollPos(HWND hwnd, int bar, int pos, bool redraw) {
  // Read first, because SetScrollInfo returns the new position, not the old one.
  const int old = GetScrollPos(hwnd, bar);
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = pos;
  SetScrollInfo(hwnd, bar, info, redraw);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  const SCROLLINFO* s = BarOf(hwnd, bar);
  return s ? s->nPos : 0;
}

bool SetScrollRange(HWND hwnd, int bar, int min, int max, bool redraw) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = min;
  info.nMax = max;
  // May move the position into the new range and show or hide the bar. The result only says
  // whether the bar exists.
  return BarOf(hwnd, bar) && (SetScrollInfo(hwnd, bar, info, redraw), true);
}
