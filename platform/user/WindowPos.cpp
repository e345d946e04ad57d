#include "platform/user/WindowPos.h"

#include <algorithm>

#include "platform/user/Activation.h"
#include "platform/user/Frame.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Screen.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowLifecycle.h"
#include "platform/user/WindowManager.h"

namespace {

WindowManager& Wm() { return TheWindowManager(); }

bool IsTopmost(WindowManager& wm, HWND h) {
  const WindowRecord* w = wm.Find(h);
  return w && !w->parent && (w->exStyle & WS_EX_TOPMOST);
}

// Moves the window in its sibling list. Top-level windows keep the topmost ones in front.
void Restack(WindowManager& wm, WindowRecord& w, HWND after) {
  WindowList& list = wm.Siblings(w);
  if (after && after != HWND_BOTTOM && after != HWND_TOPMOST && after != HWND_NOTOPMOST &&
      (after == w.handle || std::find(list.begin(), list.end(), after) == list.end()))
    return;  // not a sibling: leave the order alone
  if (!w.parent) {
    if (after == HWND_TOPMOST) w.exStyle |= WS_EX_TOPMOST;
    else if (after == HWND_NOTOPMOST) w.exStyle &= ~WS_EX_TOPMOST;
    else if (after && after != HWND_BOTTOM && !IsTopmost(wm, after)) w.exStyle &= ~WS_EX_TOPMOST;
  }
  wm.Unlink(w);
  const bool topmost = !w.parent && (w.exStyle & WS_EX_TOPMOST);
  auto firstNormal = std::find_if(list.begin(), list.end(), [&wm](HWND h) { return !IsTopmost(wm, h); });
  WindowList::iterator at;
  if (after == HWND_BOTTOM) {
    at = list.end();
  } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
    at = topmost ? list.begin() : firstNormal;
  } else {
    at = std::find(list.begin(), list.end(), after) + 1;
    if (topmost) at = std::min(at, firstNormal);
    else at = std::max(at, firstNormal);
  }
  wm.Link(w, at);
}

MINMAXINFO MinMaxInfo(HWND h) {
  WindowRecord& w = Wm().Get(h);
  const FrameKind kind = FrameKindOf(w.style, w.exStyle);
  // A top-level fills what the task bars leave of the monitor it is on (in its normal place),
  // its frame beyond. A window manager that maximises it gives it the work area alone, and our
  // frame is drawn inside that.
  const TRect area = w.parent ? ClientRect(w.parent) : MonitorOfRect(w.normalRect).workArea;
  const bool frameBeyond = w.parent || !Wm().backend->ManagesWindowStates();
  const int fx = frameBeyond ? FrameWidth(kind) : 0, fy = frameBeyond ? FrameHeight(kind) : 0;
  MINMAXINFO info;
  info.ptMaxSize = {area.Width() + 2 * fx, area.Height() + 2 * fy};
  info.ptMaxPosition = {area.Left - fx, area.Top - fy};
  info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  SendMessage(h, WM_GETMINMAXINFO, 0, ToLParam(&info));
  return info;
}

// Puts the window in the maximised state; returns its rectangle there.
TRect Maximize(HWND h) {
  const MINMAXINFO info = MinMaxInfo(h);
  // Looked up only now, because MinMaxInfo sends a message; Get raises EWindowError if the window
  // died in it.
  WindowRecord& w = Wm().Get(h);
  w.style = (w.style | WS_MAXIMIZE) & ~WS_MINIMIZE;
  return WindowBounds(info.ptMaxPosition.X, info.ptMaxPosition.Y, info.ptMaxSize.X, info.ptMaxSize.Y);
}

// Changes the minimised / maximised state; returns the rectangle of the new state.
TRect ChangeState(HWND h, int command) {
  WindowRecord& w = Wm().Get(h);
  const bool normal = !(w.style & (WS_MINIMIZE | WS_MAXIMIZE));
  if (normal) w.normalRect = w.rect;
  switch (command) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
      w.restoreToMaximized = (w.style & WS_MAXIMIZE) != 0;
      w.style = (w.style | WS_MINIMIZE) & ~WS_MAXIMIZE;
      // A window manager hides the window where it is and a task bar shows it.
      if (!w.parent && Wm().backend->ManagesWindowStates()) return w.rect;
      const FrameKind kind = FrameKindOf(w.style, w.exStyle);
      // Minimised top-level windows leave the screen, as they do without a task bar.
      return Bounds(w.parent ? 0 : -32000, w.parent ? 0 : -32000, 160,
                    CaptionHeight(w.exStyle) + 2 * FrameHeight(kind));
    }
    case SW_MAXIMIZE:
      return Maximize(h);
    default:  // restore
      if ((w.style & WS_MINIMIZE) && w.restoreToMaximized) {
        w.restoreToMaximized = false;
        return Maximize(h);
      }
      w.style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
      return w.normalRect;
  }
}

}  // namespace

TRect WindowBounds(int x, int y, int width, int height) {
  // The corner and the size are held, not the far edge: x 40000 with width -5 becomes 32767 with
  // width 0, and a right edge can reach 65534.
  constexpr int kLow = -32768, kHigh = 32767;
  return Bounds(std::clamp(x, kLow, kHigh), std::clamp(y, kLow, kHigh), std::clamp(width, 0, kHigh),
                std::clamp(height, 0, kHigh));
}

bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  WindowManager& wm = Wm();
  WindowRecord* w = wm.Find(hwnd);
  if (!w) return false;
  WINDOWPOS wp{hwnd, insertAfter, x, y, cx, cy, flags};
  if (flags & SWP_NOMOVE) wp.x = w->rect.Left, wp.y = w->rect.Top;
  if (flags & SWP_NOSIZE) wp.cx = w->rect.Width(), wp.cy = w->rect.Height();
  if (w->style & WS_VISIBLE) wp.flags &= ~SWP_SHOWWINDOW;
  else wp.flags &= ~SWP_HIDEWINDOW;
  if (!(wp.flags & SWP_NOSENDCHANGING)) {
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, ToLParam(&wp));
    if (!(w = wm.Find(hwnd))) return false;
  }
  const TRect newRect = WindowBounds(wp.x, wp.y, wp.cx, wp.cy);
  wp.x = newRect.Left;
  wp.y = newRect.Top;
  wp.cx = newRect.Width();
  wp.cy = newRect.Height();

  const TRect oldRect = w->rect;
  const TRect oldClient = w->client.Offset(oldRect.Left, oldRect.Top);
  const bool wasVisible = IsWindowVisible(hwnd);
  TRect newClient = oldClient.Offset(newRect.Left - oldRect.Left, newRect.Top - oldRect.Top);
  if (newRect != oldRect || (wp.flags & SWP_FRAMECHANGED)) {
    NCCALCSIZE_PARAMS params;
    params.rgrc[0] = newRect;
    params.rgrc[1] = oldRect;
    params.rgrc[2] = oldClient;
    params.lppos = &wp;
    SendMessage(hwnd, WM_NCCALCSIZE, 1, ToLParam(&params));
    if (!(w = wm.Find(hwnd))) return false;
    newClient = params.rgrc[0].Intersect(newRect);
    if (newClient.IsEmpty()) newClient = Bounds(newRect.Left, newRect.Top, 0, 0);
  }
  if (w->rect != newRect) {
    w->rect = newRect;
    wm.Moved(*w);
  }
  w->client = newClient.Offset(-newRect.Left, -newRect.Top);
  if (!(wp.flags & SWP_NOZORDER)) Restack(wm, *w, wp.hwndInsertAfter);
  if (wp.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  if (wp.flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
  if (newClient.Left == oldClient.Left && newClient.Top == oldClient.Top) wp.flags |= SWP_NOCLIENTMOVE;
  if (newClient.Width() == oldClient.Width() && newClient.Height() == oldClient.Height())
    wp.flags |= SWP_NOCLIENTSIZE;
  const bool topLevel = !w->parent;

  OnWindowPosChanged(hwnd, oldRect, wasVisible, wp.flags);
  if (topLevel && (wp.flags & SWP_HIDEWINDOW)) ActivateAnotherWindow(hwnd);
  if (topLevel && IsWindowVisible(hwnd) && !(wp.flags & SWP_NOACTIVATE) &&
      ((wp.flags & SWP_SHOWWINDOW) || !(wp.flags & SWP_NOZORDER)))
    SetActiveWindow(hwnd);
  SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, ToLParam(&wp));
  return true;
}

bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : UINT{SWP_NOREDRAW}));
}

bool BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

bool ShowWindow(HWND hwnd, int command) {
  WindowRecord* w = Wm().Find(hwnd);
  if (!w) return false;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool child = w->parent != nullptr;
  if (command == SW_HIDE) {
    if (!wasVisible) return false;
    SendMessage(hwnd, WM_SHOWWINDOW, 0, 0);
    const HWND focus = GetFocus();
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (child && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(GetParent(hwnd));
    return true;
  }

  UINT swp = SWP_SHOWWINDOW;
  bool activate = !child;
  switch (command) {
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
    case SW_SHOWMINNOACTIVE: activate = false; break;
    case SW_MINIMIZE: activate = false; break;
    default: break;
  }
  const bool minimizing = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE;
  const bool maximizing = command == SW_MAXIMIZE;
  const bool restoring = command == SW_RESTORE || command == SW_SHOWNORMAL || command == SW_SHOWDEFAULT;
  const DWORD state = w->style & (WS_MINIMIZE | WS_MAXIMIZE);
  const bool changesState = (minimizing && !(state & WS_MINIMIZE)) ||
                            (maximizing && !(state & WS_MAXIMIZE)) || (restoring && state);
  if (!wasVisible) SendMessage(hwnd, WM_SHOWWINDOW, 1, 0);
  if (!IsWindow(hwnd)) return wasVisible;
  TRect target = WindowRect(hwnd);
  if (changesState) {
    target = ChangeState(hwnd, command);
    swp |= SWP_FRAMECHANGED;
    // Before the move: a window manager keeps the bounds a window had when it was maximised to
    // restore it to.
    if (!child && IsWindow(hwnd)) OnWindowStateChanged(hwnd);
  } else {
    swp |= SWP_NOSIZE | SWP_NOMOVE;
  }
  if (!activate) swp |= SWP_NOACTIVATE | SWP_NOZORDER;
  SetWindowPos(hwnd, HWND_TOP, target.Left, target.Top, target.Width(), target.Height(), swp);
  if (minimizing && !child && GetActiveWindow() == hwnd) ActivateAnotherWindow(hwnd);
  return wasVisible;
}

bool IsWindowVisible(HWND hwnd) {
  WindowManager& wm = Wm();
  const WindowRecord* w = wm.Find(hwnd);
  if (!w) return false;
  for (; w; w = wm.Find(w->parent))
    if (!(w->style & WS_VISIBLE)) return false;
  return true;
}

bool IsIconic(HWND hwnd) {
  const WindowRecord* w = Wm().Find(hwnd);
  return w && (w->style & WS_MINIMIZE);
}

bool IsZoomed(HWND hwnd) {
  const WindowRecord* w = Wm().Find(hwnd);
  return w && (w->style & WS_MAXIMIZE);
}

HWND GetTopWindow(HWND parent) {
  WindowManager& wm = Wm();
  if (!parent) return wm.topLevels.empty() ? nullptr : wm.topLevels.front();
  const WindowRecord* p = wm.Find(parent);
  return p && !p->children.empty() ? p->children.front() : nullptr;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  WindowManager& wm = Wm();
  WindowRecord* w = wm.Find(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return w->owner;
  const WindowList& list = wm.Siblings(*w);
  const auto at = std::find(list.begin(), list.end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    case GW_HWNDNEXT: return at + 1 == list.end() ? nullptr : *(at + 1);
    case GW_HWNDPREV: return at == list.begin() ? nullptr : *(at - 1);
    default: return nullptr;
  }
}

TRect WindowRect(HWND hwnd) {
  WindowManager& wm = Wm();
  const WindowRecord* w = wm.Find(hwnd);
  if (!w) return {};
  const TPoint o = wm.WindowScreenOrigin(*w);
  return Bounds(o.X, o.Y, w->rect.Width(), w->rect.Height());
}

TRect ClientRect(HWND hwnd) {
  const WindowRecord* w = Wm().Find(hwnd);
  return w ? TRect{0, 0, w->client.Width(), w->client.Height()} : TRect{};
}

bool GetWindowRect(HWND hwnd, TRect& rect) {
  if (!IsWindow(hwnd)) return false;
  rect = WindowRect(hwnd);
  return true;
}

bool GetClientRect(HWND hwnd, TRect& rect) {
  if (!IsWindow(hwnd)) return false;
  rect = ClientRect(hwnd);
  return true;
}

bool ClientToScreen(HWND hwnd, TPoint& point) {
  WindowManager& wm = Wm();
  const WindowRecord* w = wm.Find(hwnd);
  if (!w) return false;
  const TPoint o = wm.ClientScreenOrigin(*w);
  point = {point.X + o.X, point.Y + o.Y};
  return true;
}

bool ScreenToClient(HWND hwnd, TPoint& point) {
  WindowManager& wm = Wm();
  const WindowRecord* w = wm.Find(hwnd);
  if (!w) return false;
  const TPoint o = wm.ClientScreenOrigin(*w);
  point = {point.X - o.X, point.Y - o.Y};
  return true;
}

// Goes through the screen: with client origins at (100, 50) for from and (30, 20) for to, the
// offset is (70, 30) and the point (5, 5) becomes (75, 35). A dead handle leaves its origin at (0,
// 0) and so counts as the screen.
int MapWindowPoints(HWND from, HWND to, TPoint* points, int count) {
  TPoint a{0, 0}, b{0, 0};
  if (from) ClientToScreen(from, a);
  if (to) ClientToScreen(to, b);
  const int dx = a.X - b.X, dy = a.Y - b.Y;
  for (int i = 0; i < count; ++i) points[i] = {points[i].X + dx, points[i].Y + dy};
  return static_cast<int>(MAKELPARAM(dx, dy));
}

TRect GetNormalRect(HWND hwnd) {
  const WindowRecord* w = Wm().Find(hwnd);
  if (!w) return {};
  return (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) ? w->normalRect : w->rect;
}

namespace {

// Whether the window's own shape (window coordinates) holds the screen point.
bool ShapeHolds(WindowManager& wm, const WindowRecord& w, TPoint screen) {
  const TPoint o = wm.WindowScreenOrigin(w);
  const TPoint local{screen.X - o.X, screen.Y - o.Y};
  // The rectangle is tested first, so a region reaching past the window does not make it any
  // larger for hit tests.
  if (!TRect{0, 0, w.rect.Width(), w.rect.Height()}.Contains(local)) return false;
  return !w.shape || w.shape->Contains(local);
}

HWND DeepestAt(WindowManager& wm, HWND h, TPoint screen) {
  const WindowRecord* w = wm.Find(h);
  TPoint client = screen;
  ScreenToClient(h, client);
  if (!w->client.Offset(-w->client.Left, -w->client.Top).Contains(client)) return h;
  const WindowList children = w->children;
  for (HWND c : children) {
    const WindowRecord* cw = wm.Find(c);
    if (!cw || !(cw->style & WS_VISIBLE) || !ShapeHolds(wm, *cw, screen)) continue;
    if (SendMessage(c, WM_NCHITTEST, 0, PointToLParam(screen)) == HTTRANSPARENT) continue;
    if (wm.Find(c)) return DeepestAt(wm, c, screen);
  }
  return h;
}

}  // namespace

HWND WindowFromPointIn(HWND topLevel, TPoint screen) {
  WindowManager& wm = Wm();
  const WindowRecord* w = wm.Find(topLevel);
  if (!w || !(w->style & WS_VISIBLE) || !ShapeHolds(wm, *w, screen)) return nullptr;
  if (SendMessage(topLevel, WM_NCHITTEST, 0, PointToLParam(screen)) == HTTRANSPARENT) return nullptr;
  return wm.Find(topLevel) ? DeepestAt(wm, topLevel, screen) : nullptr;
}

HWND WindowFromPoint(TPoint screen) {
  const WindowList tops = Wm().topLevels;
  for (HWND h : tops)
    if (HWND found = WindowFromPointIn(h, screen)) return found;
  return nullptr;
}

HWND TopLevelOfDisplay(BackendWindowId display) {
  WindowManager& wm = Wm();
  if (!display) return nullptr;
  for (HWND h : wm.topLevels)
    if (const WindowRecord* w = wm.Find(h); w && w->display == display) return h;
  return nullptr;
}

// Looks one level down and decides by flags and shape alone. Since no WM_NCHITTEST is sent, the
// child list cannot change during the loop and needs no copy. The list runs front to back, so of
// two overlapping children the front one wins.
HWND ChildWindowFromPointEx(HWND parent, TPoint client, UINT flags) {
  WindowManager& wm = Wm();
  const WindowRecord* p = wm.Find(parent);
  if (!p || !TRect{0, 0, p->client.Width(), p->client.Height()}.Contains(client)) return nullptr;
  TPoint screen = client;
  ClientToScreen(parent, screen);
  for (HWND c : p->children) {
    const WindowRecord* cw = wm.Find(c);
    if (!cw) continue;
    if ((flags & CWP_SKIPINVISIBLE) && !(cw->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && (cw->style & WS_DISABLED)) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (cw->exStyle & WS_EX_TRANSPARENT)) continue;
    if (ShapeHolds(wm, *cw, screen)) return c;
  }
  return parent;
}

HWND ChildWindowFromPoint(HWND parent, TPoint client) {
  return ChildWindowFromPointEx(parent, client, CWP_ALL);
}

bool SetWindowRgn(HWND hwnd, std::optional<Region> region, bool redraw) {
  WindowRecord* w = Wm().Find(hwnd);
  if (!w) return false;
  w->shape = std::move(region);
  OnWindowShapeChanged(hwnd);
  // Nothing moves, so the window hears of the change without a WM_SIZE: a window that sets its
  // region again on every WM_SIZE would otherwise never stop.
  if (redraw) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(hwnd, std::nullopt, std::nullopt, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  }
  return true;
}

// An empty result stands both for a dead handle and for a window without a region; IsWindow tells
// them apart.
std::optional<Region> GetWindowRgn(HWND hwnd) {
  const WindowRecord* w = Wm().Find(hwnd);
  return w ? w->shape : std::nullopt;
}
