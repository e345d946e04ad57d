#include <algorithm>

#include "platform/user/Activation.h"
#include "platform/user/Capture.h"
#include "platform/user/Cursor.h"
#include "platform/user/DefaultHandlers.h"
#include "platform/user/Frame.h"
#include "platform/user/Input.h"
#include "platform/user/MenuBar.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/MoveSizeLoop.h"
#include "platform/user/Paint.h"
#include "platform/user/QueueSources.h"
#include "platform/user/ScrollBarGeometry.h"
#include "platform/user/SystemMenu.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowLifecycle.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"

namespace {

WindowManager& Wm() { return TheWindowManager(); }

NonClientLayout LayoutOf(const WindowRecord& w) {
  return LayoutNonClient(w.style, w.exStyle, w.menuBarHeight, {w.rect.Width(), w.rect.Height()});
}

// Layout rectangles count from the window's top left corner, so screen points must pass through
// here before being tested against them.
TPoint ToWindow(const WindowRecord& w, TPoint screen) {
  const TPoint o = Wm().WindowScreenOrigin(w);
  return {screen.X - o.X, screen.Y - o.Y};
}

// Takes p in window coordinates. With a frame 4 thick and caption buttons 18 by 18, in a window of
// 200 by 100, the point 10, 2 lies on the top edge within 18 of the left side and gives HTTOPLEFT,
// while 100, 2 gives HTTOP.
int SizingHit(const WindowRecord& w, TPoint p, const NonClientLayout& l) {
  const int fx = FrameWidth(l.frame), fy = FrameHeight(l.frame);
  const int width = w.rect.Width(), height = w.rect.Height();
  const bool left = p.X < fx, right = p.X >= width - fx, top = p.Y < fy, bottom = p.Y >= height - fy;
  if (!left && !right && !top && !bottom) return HTNOWHERE;
  // The corners reach along the edges as far as a caption button is wide.
  const int cx = GetSystemMetrics(SM_CXSIZE), cy = GetSystemMetrics(SM_CYSIZE);
  const bool nearLeft = p.X < cx, nearRight = p.X >= width - cx;
  const bool nearTop = p.Y < cy, nearBottom = p.Y >= height - cy;
  // Corners are tested before plain edges, because a corner point also satisfies one of the edge
  // tests below.
  if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
  if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
  if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
  if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  if (top) return HTTOP;
  return HTBOTTOM;
}

UINT CommandOfButton(HWND hwnd, int hit) {
  switch (hit) {
    case HTCLOSE: return SC_CLOSE;
    case HTMINBUTTON: return IsIconic(hwnd) ? SC_RESTORE : SC_MINIMIZE;
    case HTMAXBUTTON: return IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE;
    case HTHELP: return SC_CONTEXTHELP;
    default: return 0;
  }
}

// A caption box the window's style leaves greyed: the maximise box beside a minimise box
// without WS_MAXIMIZEBOX and the other way round, the close box of a CS_NOCLOSE class.
bool CaptionButtonEnabled(HWND hwnd, int hit) {
  const WindowRecord* w = Wm().Find(hwnd);
  if (!w) return false;
  switch (hit) {
    case HTMINBUTTON: return (w->style & WS_MINIMIZEBOX) != 0;
    case HTMAXBUTTON: return (w->style & WS_MAXIMIZEBOX) != 0;
    case HTCLOSE: return !(w->cls->style & CS_NOCLOSE);
    default: return true;
  }
}

void RedrawFrame(HWND hwnd) {
  if (WindowRecord* w = Wm().Find(hwnd)) {
    Wm().SetFrameDirty(*w, true);
    SendMessage(hwnd, WM_NCPAINT, 1, 0);
    if (WindowRecord* again = Wm().Find(hwnd)) Wm().SetFrameDirty(*again, false);
  }
}

void StartTracking(TrackingState::Kind kind, HWND hwnd, int hit, TPoint screen) {
  WindowManager& wm = Wm();
  // Starting from a blank state keeps values of an earlier drag out of this one. Callers must
  // therefore set pressed, scrollPart and the like after this function, not before.
  wm.tracking = TrackingState{};
  wm.tracking.kind = kind;
  wm.tracking.hwnd = hwnd;
  wm.tracking.hitTest = hit;
  wm.tracking.start = screen;
  wm.tracking.startRect = wm.Get(hwnd).rect;
  SetCapture(hwnd);
}

}  // namespace

// --- the move/size loop (MoveSizeLoop.h) ---

void StartMoveSize(HWND hwnd, int hit, TPoint screen) {
  if (IsZoomed(hwnd) || !IsWindowVisible(hwnd)) return;
  // The handler may destroy the window, so tracking begins only if the handle is still alive
  // afterwards.
  SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  if (!IsWindow(hwnd)) return;
  StartTracking(TrackingState::Kind::MoveSize, hwnd, hit, screen);
}

namespace {
// Works because the hit codes HTLEFT to HTBOTTOMRIGHT and the WMSZ codes run in the same order:
// HTBOTTOMRIGHT gives 17 - 10 + 1 = 8, which is WMSZ_BOTTOMRIGHT. DefSysCommand does the reverse
// for SC_SIZE.
int SizingEdge(int hit) { return hit - HTLEFT + WMSZ_LEFT; }

MoveSizeGrip GripOf(int hit) {
  switch (hit) {
    case HTLEFT: return MoveSizeGrip::Left;
    case HTRIGHT: return MoveSizeGrip::Right;
    case HTTOP: return MoveSizeGrip::Top;
    case HTBOTTOM: return MoveSizeGrip::Bottom;
    case HTTOPLEFT: return MoveSizeGrip::TopLeft;
    case HTTOPRIGHT: return MoveSizeGrip::TopRight;
    case HTBOTTOMLEFT: return MoveSizeGrip::BottomLeft;
    case HTBOTTOMRIGHT: return MoveSizeGrip::BottomRight;
    default: return MoveSizeGrip::Move;
  }
}

// A top-level dragged by the mouse goes to the display's own mover where it has one: a window
// manager moves our windows as it moves its own, and knows the screens and the other windows.
bool DisplayMovesWindow(HWND hwnd, int hit, TPoint screen) {
  WindowManager& wm = Wm();
  const WindowRecord* w = wm.Find(hwnd);
  if (!w || w->parent || !w->display || IsZoomed(hwnd) || !IsWindowVisible(hwnd)) return false;
  if (!wm.backend->BeginMoveSize(w->display, GripOf(hit), screen)) return false;
  // Its end comes from the display (MoveSizeEnd).
  SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  return true;
}

void StartMouseMoveSize(HWND hwnd, int hit, TPoint screen) {
  if (!DisplayMovesWindow(hwnd, hit, screen)) StartMoveSize(hwnd, hit, screen);
}
}  // namespace

void MoveSizeTo(TPoint screen) {
  WindowManager& wm = Wm();
  const TrackingState t = wm.tracking;
  const int dx = screen.X - t.start.X, dy = screen.Y - t.start.Y;
  TRect r = t.startRect;
  if (t.hitTest == HTCAPTION) {
    r = r.Offset(dx, dy);
  } else {
    const bool left = t.hitTest == HTLEFT || t.hitTest == HTTOPLEFT || t.hitTest == HTBOTTOMLEFT;
    const bool right = t.hitTest == HTRIGHT || t.hitTest == HTTOPRIGHT || t.hitTest == HTBOTTOMRIGHT;
    const bool top = t.hitTest == HTTOP || t.hitTest == HTTOPLEFT || t.hitTest == HTTOPRIGHT;
    const bool bottom = t.hitTest == HTBOTTOM || t.hitTest == HTBOTTOMLEFT || t.hitTest == HTBOTTOMRIGHT;
    const SizeLimits track = TrackSizes(t.hwnd);
    auto clampWidth = [&](int w) { return std::clamp(w, track.min.cx, track.max.cx); };
    auto clampHeight = [&](int h) { return std::clamp(h, track.min.cy, track.max.cy); };
    if (left) r.Left = r.Right - clampWidth(r.Width() - dx);
    if (right) r.Right = r.Left + clampWidth(r.Width() + dx);
    if (top) r.Top = r.Bottom - clampHeight(r.Height() - dy);
    if (bottom) r.Bottom = r.Top + clampHeight(r.Height() + dy);
  }
  // WM_MOVING and WM_SIZING speak screen coordinates.
  TPoint offset{0, 0};
  if (HWND parent = GetAncestor(t.hwnd, GA_PARENT)) ClientToScreen(parent, offset);
  TRect screenRect = r.Offset(offset.X, offset.Y);
  if (t.hitTest == HTCAPTION) SendMessage(t.hwnd, WM_MOVING, 0, ToLParam(&screenRect));
  else SendMessage(t.hwnd, WM_SIZING, static_cast<WPARAM>(SizingEdge(t.hitTest)), ToLParam(&screenRect));
  if (!IsWindow(t.hwnd)) return;
  r = screenRect.Offset(-offset.X, -offset.Y);
  SetWindowPos(t.hwnd, nullptr, r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void EndMoveSize(bool cancel) {
  WindowManager& wm = Wm();
  const TrackingState t = wm.tracking;
  // Cleared before the calls below, so that code they run finds no drag in progress.
  wm.tracking = TrackingState{};
  if (cancel && IsWindow(t.hwnd))
    SetWindowPos(t.hwnd, nullptr, t.startRect.Left, t.startRect.Top, t.startRect.Width(),
                 t.startRect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  if (GetCapture() == t.hwnd) ReleaseCapture();
  SendMessage(t.hwnd, WM_EXITSIZEMOVE, 0, 0);
}

namespace {

// --- caption buttons ---

TRect ButtonRect(const NonClientLayout& l, int hit) {
  switch (hit) {
    case HTCLOSE: return l.closeButton;
    case HTMINBUTTON: return l.minButton;
    case HTMAXBUTTON: return l.maxButton;
    case HTHELP: return l.helpButton;
    default: return {};
  }
}

// Presses and releases the button's picture as the pointer moves on and off it. The command is
// sent only when the left button comes up over the button that was pressed.
void TrackButton(const BackendEvent& e) {
  WindowManager& wm = Wm();
  TrackingState& t = wm.tracking;
  const WindowRecord* w = wm.Find(t.hwnd);
  if (!w) {
    wm.tracking = TrackingState{};
    return;
  }
  const bool over = ButtonRect(LayoutOf(*w), t.hitTest).Contains(ToWindow(*w, e.screen));
  if (e.kind == BackendEventKind::ButtonUp && e.button == mbLeft) {
    // t refers to the shared state, which the next line wipes, so the handle and hit code are
    // saved first.
    const TrackingState done = t;
    wm.tracking = TrackingState{};
    if (GetCapture() == done.hwnd) ReleaseCapture();
    RedrawFrame(done.hwnd);
    if (over) SendMessage(done.hwnd, WM_SYSCOMMAND, CommandOfButton(done.hwnd, done.hitTest), PointToLParam(e.screen));
    return;
  }
  // Repaints only when the pointer crosses the button's border, not on every move.
  if (over != t.pressed) {
    t.pressed = over;
    RedrawFrame(t.hwnd);
  }
}

// --- scroll bars ---

struct BarInfo {
  TRect rect;
  SCROLLINFO* info;
  UINT message;
};

BarInfo BarOf(WindowRecord& w, int bar) {
  const NonClientLayout l = LayoutOf(w);
  if (bar == SB_VERT) return {l.vscroll, &w.vscroll, WM_VSCROLL};
  return {l.hscroll, &w.hscroll, WM_HSCROLL};
}

// Held arrows and page areas repeat, the first time after a pause.
constexpr UINT_PTR kScrollRepeatTimer = 1;
constexpr UINT kScrollRepeatDelay = 400;
constexpr UINT kScrollRepeatInterval = 50;

// MAKEWPARAM keeps only the low 16 bits of pos, so 70000 arrives as 4464. During a thumb drag the
// full value is in nTrackPos.
void SendScroll(HWND hwnd, int bar, int code, int pos) {
  WindowRecord* w = Wm().Find(hwnd);
  if (!w) return;
  SendMessage(hwnd, BarOf(*w, bar).message, MAKEWPARAM(code, pos), 0);
}

void StartScroll(HWND hwnd, int hit, TPoint screen) {
  WindowRecord& w = Wm().Get(hwnd);
  const int bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
  const BarInfo b = BarOf(w, bar);
  const ScrollBarParts parts = ScrollBarPartsOf(b.rect, bar == SB_VERT, *b.info);
  const TPoint p = ToWindow(w, screen);
  const int part = ScrollBarPartAt(parts, p);
  if (part < 0) return;
  // Must come before the scroll fields are written, as it resets the whole tracking state.
  StartTracking(TrackingState::Kind::ScrollBar, hwnd, hit, screen);
  TrackingState& t = Wm().tracking;
  t.scrollBar = bar;
  t.scrollPart = part;
  // Remembers where on the thumb it was gripped, so it does not jump to the pointer. With the
  // thumb's top at 40 and a press at 46 the offset is 6, and a move to 66 asks for a top of 60.
  t.thumbOffset = bar == SB_VERT ? p.Y - parts.thumb.Top : p.X - parts.thumb.Left;
  b.info->nTrackPos = b.info->nPos;
  // The thumb waits for the pointer to move. Arrows and page areas act at once and then repeat by
  // timer; if the handler has ended the drag meanwhile, RepeatScroll stops the timer at its first
  // tick.
  if (part != SB_THUMBTRACK) {
    SendScroll(hwnd, bar, part, 0);
    SetSystemTimer(hwnd, kScrollRepeatTimer, kScrollRepeatDelay);
  }
}

void TrackScroll(const BackendEvent& e) {
  WindowManager& wm = Wm();
  const TrackingState t = wm.tracking;
  WindowRecord* w = wm.Find(t.hwnd);
  if (!w) {
    wm.tracking = TrackingState{};
    return;
  }
  const bool up = e.kind == BackendEventKind::ButtonUp && e.button == mbLeft;
  if (t.scrollPart == SB_THUMBTRACK) {
    const BarInfo b = BarOf(*w, t.scrollBar);
    const ScrollBarParts parts = ScrollBarPartsOf(b.rect, t.scrollBar == SB_VERT, *b.info);
    const TPoint p = ToWindow(*w, e.screen);
    const int pos = ScrollPosForThumb(parts, *b.info, (t.scrollBar == SB_VERT ? p.Y : p.X) - t.thumbOffset);
    // Stored before the message goes out, so a handler can already read the position from the
    // bar's info.
    b.info->nTrackPos = pos;
    SendScroll(t.hwnd, t.scrollBar, up ? SB_THUMBPOSITION : SB_THUMBTRACK, pos);
  }
  // Moves do nothing for arrows and page areas, whose repeating is left to the timer. On release
  // all kinds go on to the cleanup, and SB_ENDSCROLL is sent last.
  if (!up) return;
  wm.tracking = TrackingState{};
  KillSystemTimer(t.hwnd, kScrollRepeatTimer);
  if (GetCapture() == t.hwnd) ReleaseCapture();
  SendScroll(t.hwnd, t.scrollBar, SB_ENDSCROLL, 0);
}

// The part still under the pointer repeats; a page area stops once the thumb reaches the pointer.
void RepeatScroll(HWND hwnd) {
  WindowManager& wm = Wm();
  const TrackingState t = wm.tracking;
  WindowRecord* w = wm.Find(hwnd);
  // A tick that outlives its drag, or belongs to a thumb drag, switches the timer off here.
  if (!w || t.kind != TrackingState::Kind::ScrollBar || t.hwnd != hwnd || t.scrollPart == SB_THUMBTRACK) {
    KillSystemTimer(hwnd, kScrollRepeatTimer);
    return;
  }
  // Setting the timer again under the same id replaces the long first delay with the short
  // interval. It keeps running while the pointer is off the part, so scrolling resumes when the
  // pointer returns.
  SetSystemTimer(hwnd, kScrollRepeatTimer, kScrollRepeatInterval);
  const BarInfo b = BarOf(*w, t.scrollBar);
  // Worked out afresh at each tick, because the previous scroll may have moved the thumb.
  const ScrollBarParts parts = ScrollBarPartsOf(b.rect, t.scrollBar == SB_VERT, *b.info);
  if (ScrollBarPartAt(parts, ToWindow(*w, CursorPosition())) == t.scrollPart) SendScroll(hwnd, t.scrollBar, t.scrollPart, 0);
}

}  // namespace

LRESULT DefNcCalcSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const WindowRecord* w = Wm().Find(hwnd);
  if (!w || !lParam) return 0;
  // With a nonzero wParam lParam points to NCCALCSIZE_PARAMS, otherwise to a bare rectangle;
  // either is rewritten in place.
  TRect& r = wParam ? FromLParam<NCCALCSIZE_PARAMS>(lParam)->rgrc[0] : *FromLParam<TRect>(lParam);
  // Uses the proposed size, as the record may still hold the old one. For a proposal from 100, 50
  // to 300, 200 and a layout client from 4, 23 to 196, 146, the result runs from 104, 73 to 296,
  // 196.
  const TRect client = LayoutNonClient(w->style, w->exStyle, w->menuBarHeight, {r.Width(), r.Height()}).client;
  r = client.Offset(r.Left, r.Top);
  return 0;
}

LRESULT DefNcHitTest(HWND hwnd, TPoint screen) {
  const WindowRecord* w = Wm().Find(hwnd);
  if (!w) return HTNOWHERE;
  const TPoint p = ToWindow(*w, screen);
  if (!TRect{0, 0, w->rect.Width(), w->rect.Height()}.Contains(p)) return HTNOWHERE;
  // A point cut away by the window's shape counts as outside, even within its rectangle.
  if (w->shape && !w->shape->Contains(p)) return HTNOWHERE;
  if (w->client.Contains(p)) return HTCLIENT;
  const NonClientLayout l = LayoutOf(*w);
  // Sizing edges are tested ahead of the caption and its buttons, so the outermost strip sizes the
  // window even where they overlap. Maximised and minimised windows have no such edges.
  if (l.frame == FrameKind::Sizeable && !(w->style & (WS_MAXIMIZE | WS_MINIMIZE)))
    if (const int edge = SizingHit(*w, p, l); edge != HTNOWHERE) return edge;
  if (l.closeButton.Contains(p)) return HTCLOSE;
  if (l.maxButton.Contains(p)) return HTMAXBUTTON;
  if (l.minButton.Contains(p)) return HTMINBUTTON;
  if (l.helpButton.Contains(p)) return HTHELP;
  if (l.icon.Contains(p)) return HTSYSMENU;
  if (l.caption.Contains(p)) return HTCAPTION;
  if (l.menuBar.Contains(p)) return HTMENU;
  // The box between the scroll bars acts as the bottom-right corner, but only on a window that can
  // be sized.
  if (l.sizeBox.Contains(p)) return l.frame == FrameKind::Sizeable ? HTBOTTOMRIGHT : HTNOWHERE;
  if (l.vscroll.Contains(p)) return HTVSCROLL;
  if (l.hscroll.Contains(p)) return HTHSCROLL;
  return HTBORDER;
}

LRESULT DefNcActivate(HWND hwnd, bool active) {
  WindowRecord* w = Wm().Find(hwnd);
  if (!w) return 1;
  // Repaints only on a real change; the answer is 1 either way.
  if (w->ncActive != active) {
    w->ncActive = active;
    RedrawFrame(hwnd);
  }
  return 1;
}

LRESULT DefNcMouse(HWND hwnd, UINT msg, WPARAM hitTest, TPoint screen) {
  const int hit = static_cast<int>(hitTest);
  switch (msg) {
    case WM_NCLBUTTONDOWN:
      switch (hit) {
        case HTCAPTION: SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE | static_cast<UINT>(HTCAPTION), PointToLParam(screen)); break;
        case HTLEFT: case HTRIGHT: case HTTOP: case HTTOPLEFT: case HTTOPRIGHT:
        case HTBOTTOM: case HTBOTTOMLEFT: case HTBOTTOMRIGHT:
          SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE | static_cast<UINT>(SizingEdge(hit)), PointToLParam(screen));
          break;
        case HTCLOSE: case HTMINBUTTON: case HTMAXBUTTON: case HTHELP:
          if (!CaptionButtonEnabled(hwnd, hit)) break;  // a greyed box does not press
          StartTracking(TrackingState::Kind::CaptionButton, hwnd, hit, screen);
          Wm().tracking.pressed = true;
          RedrawFrame(hwnd);
          break;
        case HTHSCROLL: case HTVSCROLL: StartScroll(hwnd, hit, screen); break;
        case HTMENU:
          if (GetMenuBarHooks().click) GetMenuBarHooks().click(hwnd, screen);
          break;
        case HTSYSMENU: OpenSystemMenu(hwnd, true); break;
        default: break;
      }
      return 0;
    case WM_NCLBUTTONDBLCLK: {
      const WindowRecord* w = Wm().Find(hwnd);
      if (!w) return 0;
      if (hit == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
        SendMessage(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, PointToLParam(screen));
      else if (hit == HTSYSMENU && (w->style & WS_SYSMENU))
        SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, PointToLParam(screen));
      else if (hit == HTHSCROLL || hit == HTVSCROLL)
        StartScroll(hwnd, hit, screen);
      return 0;
    }
    case WM_NCRBUTTONUP:
      if (hit == HTCAPTION || hit == HTSYSMENU) SendMessage(hwnd, WM_CONTEXTMENU, hwnd.Value(), PointToLParam(screen));
      return 0;
    default: return 0;
  }
}

LRESULT DefSysCommand(HWND hwnd, WPARAM command, LPARAM lParam) {
  const WindowRecord* w = Wm().Find(hwnd);
  if (!w) return 0;
  const int low = static_cast<int>(command & 0x000F);
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      if (!(w->cls->style & CS_NOCLOSE)) SendMessage(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); return 0;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); return 0;
    // The low bits carry what the mouse drags (HTCAPTION, a WMSZ_* edge); without them the
    // command comes from the window menu and the keyboard drives the loop.
    case SC_MOVE:
      if (low) StartMouseMoveSize(hwnd, HTCAPTION, lParam ? LParamToPoint(lParam) : CursorPosition());
      else StartKeyboardMoveSize(hwnd, false);
      return 0;
    case SC_SIZE:
      if (FrameKindOf(w->style, w->exStyle) != FrameKind::Sizeable) return 0;
      if (low) StartMouseMoveSize(hwnd, low - WMSZ_LEFT + HTLEFT, lParam ? LParamToPoint(lParam) : CursorPosition());
      else StartKeyboardMoveSize(hwnd, true);
      return 0;
    case SC_CONTEXTHELP:
      Wm().helpMode = true;
      SetCursor(LoadCursor(IDC_HELP));
      return 0;
    case SC_KEYMENU:
      // Alt+Space is the window menu's key; the menu bar gets the other letters.
      if (lParam == ' ') OpenSystemMenu(hwnd);
      else if (GetMenuBarHooks().key) GetMenuBarHooks().key(hwnd, static_cast<unsigned>(lParam));
      return 0;
    default: return 0;
  }
}

LRESULT DefSysTimer(HWND hwnd, WPARAM id) {
  if (id == kScrollRepeatTimer) RepeatScroll(hwnd);
  return 0;
}

bool TrackingTakesMouse(const BackendEvent& e) {
  WindowManager& wm = Wm();
  switch (wm.tracking.kind) {
    case TrackingState::Kind::None: return false;
    case TrackingState::Kind::MoveSize:
      if (wm.tracking.keyboard) KeyboardMoveSizeMouse(e);
      else if (e.kind == BackendEventKind::MouseMove) MoveSizeTo(e.screen);
      else if (e.kind == BackendEventKind::ButtonUp && e.button == mbLeft) {
        MoveSizeTo(e.screen);
        if (wm.tracking.kind == TrackingState::Kind::MoveSize) EndMoveSize(false);
      }
      return true;
    case TrackingState::Kind::CaptionButton: TrackButton(e); return true;
    case TrackingState::Kind::ScrollBar: TrackScroll(e); return true;
  }
  return false;
}

bool TrackingTakesKey(const BackendEvent& e) {
  WindowManager& wm = Wm();
  if (wm.tracking.kind != TrackingState::Kind::MoveSize) return false;
  if (e.kind != BackendEventKind::KeyDown) return true;
  if (e.virtualKey == VK_ESCAPE || e.virtualKey == VK_RETURN) EndMoveSize(e.virtualKey == VK_ESCAPE);
  else KeyboardMoveSizeKey(e.virtualKey);
  return true;
}

// Ends a drag from outside. A move or size stops where it is and still sends WM_EXITSIZEMOVE; a
// button or scroll bar drag is dropped without a command or SB_ENDSCROLL, and a scroll timer left
// running stops itself at its next tick.
void EndModalTracking() {
  WindowManager& wm = Wm();
  switch (wm.tracking.kind) {
    case TrackingState::Kind::None: return;
    case TrackingState::Kind::MoveSize: EndMoveSize(false); return;
    default: {
      const HWND hwnd = wm.tracking.hwnd;
      wm.tracking = TrackingState{};
      if (GetCapture() == hwnd) ReleaseCapture();
      return;
    }
  }
}

bool HelpModeTakesClick(HWND target, TPoint screen) {
  WindowManager& wm = Wm();
  if (!wm.helpMode) return false;
  // Cleared before WM_HELP is sent, so one click ends the mode even if the handler processes
  // further clicks itself.
  wm.helpMode = false;
  SetCursor(LoadCursor(IDC_ARROW));
  HELPINFO info;
  info.iCtrlId = static_cast<int>(GetWindowLongPtr(target, GWL_ID));
  info.hItemHandle = target;
  info.MousePos = screen;
  SendMessage(target, WM_HELP, 0, ToLParam(&info));
  return true;
}
