#include "platform/user/Frame.h"

#include <algorithm>

#include "platform/user/SystemMetrics.h"

FrameKind FrameKindOf(DWORD style, DWORD exStyle) {
  // The tests run from the strongest frame to the weakest, so a window with both WS_THICKFRAME and
  // WS_DLGFRAME is sizeable.
  if (style & WS_THICKFRAME) return FrameKind::Sizeable;
  // WS_CAPTION includes WS_DLGFRAME, so a fixed window with a caption has a dialog frame.
  if ((exStyle & WS_EX_DLGMODALFRAME) || (style & WS_DLGFRAME)) return FrameKind::Dialog;
  // A top-level overlapped window always has at least a thin frame.
  if ((style & WS_BORDER) || !(style & (WS_CHILD | WS_POPUP))) return FrameKind::Thin;
  return FrameKind::None;
}

int FrameWidth(FrameKind kind) {
  switch (kind) {
    case FrameKind::Sizeable: return GetSystemMetrics(SM_CXFRAME);
    case FrameKind::Dialog: return GetSystemMetrics(SM_CXDLGFRAME);
    case FrameKind::Thin: return GetSystemMetrics(SM_CXBORDER);
    case FrameKind::None: break;
  }
  return 0;
}

int FrameHeight(FrameKind kind) {
  switch (kind) {
    case FrameKind::Sizeable: return GetSystemMetrics(SM_CYFRAME);
    case FrameKind::Dialog: return GetSystemMetrics(SM_CYDLGFRAME);
    case FrameKind::Thin: return GetSystemMetrics(SM_CYBORDER);
    case FrameKind::None: break;
  }
  return 0;
}

// WS_CAPTION is two bits, WS_BORDER among them, so a plain nonzero test would give a bordered
// window a caption.
bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

int CaptionHeight(DWORD exStyle) {
  return GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

NonClientLayout LayoutNonClient(DWORD style, DWORD exStyle, int menuBarHeight, TSize window) {
  NonClientLayout l;
  l.frame = FrameKindOf(style, exStyle);
  const int fx = FrameWidth(l.frame), fy = FrameHeight(l.frame);
  TRect inner{fx, fy, window.cx - fx, window.cy - fy};
  if (HasCaption(style)) {
    const int height = CaptionHeight(exStyle);
    l.caption = {inner.Left, inner.Top, inner.Right, inner.Top + height - 1};
    inner.Top += height;
    const bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
    const int bw = GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE) - 2;
    const int bh = GetSystemMetrics(tool ? SM_CYSMSIZE : SM_CYSIZE) - 4;
    const int top = l.caption.Top + (l.caption.Height() - bh) / 2;
    int x = l.caption.Right - 2;
    auto place = [&](TRect& button, int gap) {
      button = {x - bw, top, x, top + bh};
      x -= bw + gap;
    };
    if (style & WS_SYSMENU) {
      place(l.closeButton, 2);
      if ((style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) && !tool) {
        place(l.maxButton, 0);
        place(l.minButton, 2);
      } else if (exStyle & WS_EX_CONTEXTHELP) {
        place(l.helpButton, 2);
      }
      if (!tool) {
        const int size = GetSystemMetrics(SM_CXSMICON);
        const int iconTop = l.caption.Top + (l.caption.Height() - size) / 2;
        l.icon = {l.caption.Left + 2, iconTop, l.caption.Left + 2 + size, iconTop + size};
      }
    }
  }
  if (menuBarHeight > 0) {
    l.menuBar = {inner.Left, inner.Top, inner.Right, inner.Top + menuBarHeight};
    inner.Top += menuBarHeight;
  }
  l.edges = inner;
  auto shrink = [&inner](int dx, int dy) { inner = {inner.Left + dx, inner.Top + dy, inner.Right - dx, inner.Bottom - dy}; };
  if (exStyle & WS_EX_CLIENTEDGE) shrink(GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE));
  if (exStyle & WS_EX_STATICEDGE) shrink(GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER));
  const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
  if (style & WS_VSCROLL) {
    const int bottom = inner.Bottom - ((style & WS_HSCROLL) ? cy : 0);
    if (exStyle & WS_EX_LEFTSCROLLBAR) {
      l.vscroll = {inner.Left, inner.Top, inner.Left + cx, bottom};
      inner.Left += cx;
    } else {
      l.vscroll = {inner.Right - cx, inner.Top, inner.Right, bottom};
      inner.Right -= cx;
    }
  }
  if (style & WS_HSCROLL) {
    l.hscroll = {inner.Left, inner.Bottom - cy, inner.Right, inner.Bottom};
    inner.Bottom -= cy;
  }
  if ((style & WS_VSCROLL) && (style & WS_HSCROLL)) l.sizeBox = {l.vscroll.Left, l.hscroll.Top, l.vscroll.Right, l.hscroll.Bottom};
  inner.Right = std::max(inner.Right, inner.Left);
  inner.Bottom = std::max(inner.Bottom, inner.Top);
  l.client = inner;
  return l;
}

TRect NonClientInsets(DWORD style, DWORD exStyle, int menuBarHeight) {
  // Measured on a window large enough for every part.
  constexpr int kLarge = 10000;
  const TRect client = LayoutNonClient(style, exStyle, menuBarHeight, {kLarge, kLarge}).client;
  return {client.Left, client.Top, kLarge - client.Right, kLarge - client.Bottom};
}

bool AdjustWindowRectEx(TRect& rect, DWORD style, bool hasMenu, DWORD exStyle) {
  const TRect in = NonClientInsets(style & ~(WS_HSCROLL | WS_VSCROLL), exStyle,
                                   hasMenu ? GetSystemMetrics(SM_CYMENU) : 0);
  // With insets 1, 20, 1, 1 the client rectangle 0, 0, 100, 50 becomes -1, -20, 101, 51.
  rect = {rect.Left - in.Left, rect.Top - in.Top, rect.Right + in.Right, rect.Bottom + in.Bottom};
  return true;
}
