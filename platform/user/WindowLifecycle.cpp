#include "platform/user/WindowLifecycle.h"

#include <algorithm>

#include "platform/user/Activation.h"
#include "platform/user/Capture.h"
#include "platform/user/InputMethod.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Paint.h"
#include "platform/user/Screen.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"

namespace {

WindowManager& Wm() { return TheWindowManager(); }

TRect ScreenBounds(WindowManager& wm, const WindowRecord& w) {
  const TPoint o = wm.WindowScreenOrigin(w);
  return Bounds(o.X, o.Y, w.rect.Width(), w.rect.Height());
}

// Gives the display the order of our top-level windows.
void SyncStacking(WindowManager& wm) {
  // The list runs front to back, so each window is placed under the one before it; 0 stands for
  // nothing above.
  BackendWindowId above = 0;
  for (HWND h : wm.topLevels) {
    const WindowRecord* w = wm.Find(h);
    if (!w || !w->display) continue;
    wm.backend->Restack(w->display, above, (w->exStyle & WS_EX_TOPMOST) != 0);
    above = w->display;
  }
}

// The pixels of a top-level window. No screen shows more than kMaxShown pixels of a window in
// either direction, so a larger window keeps only that much: a huge size asked for by a program
// must not cost gigabytes, nor fail halfway through moving the window.
std::shared_ptr<Bitmap> Framebuffer(const TRect& rect) {
  constexpr int kMaxShown = 8192;
  // The lower bound gives an empty window a bitmap too: 10000 by 0 becomes 8192 by 1.
  return std::make_shared<Bitmap>(std::clamp(rect.Width(), 1, kMaxShown), std::clamp(rect.Height(), 1, kMaxShown));
}

// What the display's window manager is to make of a top-level: menus, drop-down lists and hints
// are captionless tool popups; an owned or modal window stays above its owner.
WindowTraits TraitsOf(WindowManager& wm, const WindowRecord& w) {
  WindowTraits traits;
  const bool caption = (w.style & WS_CAPTION) == WS_CAPTION;
  if ((w.style & WS_POPUP) && !caption && (w.exStyle & WS_EX_TOOLWINDOW))
    traits.role = WindowRole::Popup;
  else if (w.exStyle & WS_EX_TOOLWINDOW)
    traits.role = WindowRole::Tool;
  else if (w.exStyle & WS_EX_DLGMODALFRAME)
    traits.role = WindowRole::Dialog;
  traits.modal = w.modal;
  const HWND owner = w.owner ? w.owner : w.modal ? w.modalFor : nullptr;
  if (const WindowRecord* o = owner ? wm.Find(owner) : nullptr) traits.owner = o->display;
  return traits;
}

void SyncTraits(WindowManager& wm, const WindowRecord& w) {
  if (w.display) wm.backend->SetTraits(w.display, TraitsOf(wm, w));
}

// What the display's window manager may make of a top-level's size as it sizes it: a framed
// window without a sizing border keeps its size.
void SyncSizeLimits(WindowManager& wm, HWND hwnd) {
  const WindowRecord& w = wm.Get(hwnd);
  if (!w.display) return;
  const TSize size{w.rect.Width(), w.rect.Height()};
  const bool fixed = (w.style & WS_CAPTION) == WS_CAPTION && !(w.style & WS_THICKFRAME);
  const SizeLimits limits = fixed ? SizeLimits{size, size} : TrackSizes(hwnd);
  // The answer may have destroyed the window.
  if (const WindowRecord* again = wm.Find(hwnd); again && again->display)
    wm.backend->SetSizeLimits(again->display, limits);
}

bool AcceptsFilesWithin(WindowManager& wm, const WindowRecord& w) {
  if (w.exStyle & WS_EX_ACCEPTFILES) return true;
  for (HWND h : w.children)
    if (const WindowRecord* child = wm.Find(h); child && AcceptsFilesWithin(wm, *child)) return true;
  return false;
}

// The display offers drops to a top-level when some window of it takes files.
void SyncDropTarget(WindowManager& wm, HWND hwnd) {
  const WindowRecord* top = wm.Find(GetAncestor(hwnd, GA_ROOT));
  if (top && top->display) wm.backend->AcceptFileDrops(top->display, AcceptsFilesWithin(wm, *top));
}

// A window or tree that joins a top-level can only add a taker of files; only then is the whole
// top-level looked at, so that making many windows stays linear.
void SyncDropTargetFor(WindowManager& wm, HWND joined) {
  const WindowRecord* w = wm.Find(joined);
  if (w && AcceptsFilesWithin(wm, *w)) SyncDropTarget(wm, joined);
}

void ShowIcon(WindowManager& wm, const WindowRecord& w) {
  const std::optional<Icon>& icon = w.icons[ICON_BIG] ? w.icons[ICON_BIG] : w.icons[ICON_SMALL];
  wm.backend->SetIcon(w.display, icon ? StraightAlphaPixels(*icon) : Bitmap());
}

void AttachDisplay(WindowManager& wm, WindowRecord& w) {
  if (w.parent || w.display) return;
  w.display = wm.backend->CreateTopLevel(ScreenBounds(wm, w));
  SyncTraits(wm, w);
  w.framebuffer = Framebuffer(w.rect);
  w.dirty.Clear();
  if (w.shape) wm.backend->SetShape(w.display, w.shape);
  wm.backend->SetTitle(w.display, w.text);
  ShowIcon(wm, w);
  SyncStacking(wm);
  SyncSizeLimits(wm, w.handle);  // last: it asks the window
}

void DetachDisplay(WindowManager& wm, WindowRecord& w) {
  if (!w.display) return;
  wm.backend->DestroyTopLevel(w.display);
  w.display = 0;
  w.framebuffer.reset();
}

void RepaintAll(HWND hwnd) {
  RedrawWindow(hwnd, std::nullopt, std::nullopt, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace

SizeLimits TrackSizes(HWND hwnd) {
  MINMAXINFO info;
  info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  SendMessage(hwnd, WM_GETMINMAXINFO, 0, ToLParam(&info));
  // Whatever the answer, the track sizes are sizes a window can have.
  const TRect minTrack = WindowBounds(0, 0, info.ptMinTrackSize.X, info.ptMinTrackSize.Y);
  const TRect maxTrack = WindowBounds(0, 0, info.ptMaxTrackSize.X, info.ptMaxTrackSize.Y);
  const TSize min{minTrack.Width(), minTrack.Height()};
  return {min, {std::max(min.cx, maxTrack.Width()), std::max(min.cy, maxTrack.Height())}};
}

TSize DefaultTopLevelSize() {
  const TRect monitor = PrimaryMonitor().bounds;
  return {monitor.Width() / 2, monitor.Height() / 2};
}

TPoint DefaultTopLevelPosition() {
  // Cascade new windows from the corner of the primary monitor's work area, as the classic
  // shell does.
  const TRect area = PrimaryMonitor().workArea;
  const int offset = 26 * static_cast<int>(Wm().topLevels.size() % 8);
  return {area.Left + offset, area.Top + offset};
}

void OnWindowCreated(HWND hwnd) {
  AttachDisplay(Wm(), Wm().Get(hwnd));
  SyncDropTargetFor(Wm(), hwnd);
}

void OnWindowDestroying(HWND hwnd) {
  WindowManager& wm = Wm();
  if (wm.tracking.hwnd == hwnd) EndModalTracking();
  if (wm.capture == hwnd) ReleaseCapture();
  if (wm.focus == hwnd) {
    wm.focus = nullptr;
    SyncTextInput();
  }
  if (wm.active == hwnd) {
    ActivateAnotherWindow(hwnd);
    if (wm.active == hwnd) wm.active = nullptr;
  }
  if (wm.mouseWindow == hwnd) wm.mouseWindow = nullptr;
  std::erase_if(wm.timers, [hwnd](const TimerRecord& t) { return t.hwnd == hwnd; });
}

void OnWindowFreed(HWND hwnd) {
  WindowManager& wm = Wm();
  WindowRecord& w = wm.Get(hwnd);
  const WindowRecord* parent = wm.Find(w.parent);
  // A child that dies alone leaves a hole its parent fills.
  if (parent && !parent->destroying && (w.style & WS_VISIBLE)) InvalidateRect(w.parent, w.rect, true);
  DetachDisplay(wm, w);
  std::erase_if(wm.posted, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
  // Handlers can start timers during WM_DESTROY or WM_NCDESTROY, after the first removal, so they
  // are removed again.
  std::erase_if(wm.timers, [hwnd](const TimerRecord& t) { return t.hwnd == hwnd; });
}

void OnWindowLeavingTree(HWND hwnd) {
  WindowManager& wm = Wm();
  DetachDisplay(wm, wm.Get(hwnd));
}

void OnWindowJoinedTree(HWND hwnd) {
  WindowManager& wm = Wm();
  WindowRecord& w = wm.Get(hwnd);
  if (!w.parent) {
    AttachDisplay(wm, w);
    if (w.style & WS_VISIBLE) wm.backend->Show(w.display, true);
  }
  SyncDropTargetFor(wm, hwnd);
  RepaintAll(hwnd);
}

// The handler shrinks the window's rectangle to the client area in the same coordinates; the
// result is then made relative to the window. A window at 100,50 to 300,200 left with 104,73 to
// 296,196 gets the client 4,23 to 196,146. Intersecting keeps the client inside the window
// whatever the handler answers.
void RecalcClientRect(HWND hwnd) {
  TRect r = Wm().Get(hwnd).rect;
  SendMessage(hwnd, WM_NCCALCSIZE, 0, ToLParam(&r));
  if (WindowRecord* w = Wm().Find(hwnd)) {
    const TRect client = r.Intersect(w->rect);
    w->client = client.IsEmpty() ? TRect{} : client.Offset(-w->rect.Left, -w->rect.Top);
  }
}

LONG_PTR SetWindowStyle(HWND hwnd, int index, DWORD value) {
  WindowRecord& w = Wm().Get(hwnd);
  STYLESTRUCT ss{index == GWL_STYLE ? w.style : w.exStyle, value};
  SendMessage(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), ToLParam(&ss));
  WindowRecord* again = Wm().Find(hwnd);
  if (!again) return static_cast<LONG_PTR>(ss.styleOld);
  (index == GWL_STYLE ? again->style : again->exStyle) = ss.styleNew;
  if (index == GWL_EXSTYLE && !again->parent) SyncStacking(Wm());
  SyncTraits(Wm(), *again);
  SyncSizeLimits(Wm(), hwnd);
  if (index == GWL_EXSTYLE && ((ss.styleOld ^ ss.styleNew) & WS_EX_ACCEPTFILES)) SyncDropTarget(Wm(), hwnd);
  SendMessage(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), ToLParam(&ss));
  return static_cast<LONG_PTR>(ss.styleOld);
}

void OnWindowPosChanged(HWND hwnd, const TRect& oldRect, bool wasVisible, UINT flags) {
  WindowManager& wm = Wm();
  WindowRecord& w = wm.Get(hwnd);
  const bool visible = IsWindowVisible(hwnd);
  const bool moved = w.rect.Left != oldRect.Left || w.rect.Top != oldRect.Top;
  const bool sized = w.rect.Width() != oldRect.Width() || w.rect.Height() != oldRect.Height();
  const bool restacked = !(flags & SWP_NOZORDER);
  const bool redraw = !(flags & SWP_NOREDRAW);

  if (!w.parent && w.display) {
    // Before the new bounds: a window manager keeps a window within the limits it knows.
    if (sized || (flags & SWP_FRAMECHANGED)) {
      SyncSizeLimits(wm, hwnd);
      if (!wm.Find(hwnd)) return;
    }
    if ((moved || sized) && wm.placedByDisplay != hwnd) wm.backend->SetBounds(w.display, ScreenBounds(wm, w));
    if (sized) {
      w.framebuffer = Framebuffer(w.rect);
      w.dirty.Clear();
    }
    if (restacked) SyncStacking(wm);
    if (visible != wasVisible) wm.backend->Show(w.display, visible);
    if (visible && (sized || !wasVisible || (flags & SWP_FRAMECHANGED))) RepaintAll(hwnd);
    return;
  }
  if (!redraw) return;
  const HWND parent = w.parent;
  if (wasVisible && (moved || sized || !visible)) {
    // What the window covered before shows its parent and lower siblings again. A window that
    // only hides and met no sibling uncovers none.
    InvalidateRect(parent, oldRect, true);
    if (moved || sized || wm.MeetsSibling(w))
      for (HWND s : wm.Get(parent).children) {
        const WindowRecord* sibling = wm.Find(s);
        if (s == hwnd || !sibling || sibling->rect.Intersect(oldRect).IsEmpty()) continue;
        RedrawWindow(s, std::nullopt, Region::Rect(oldRect).Offsetted(-sibling->rect.Left, -sibling->rect.Top),
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
      }
  }
  if (visible && (moved || sized || !wasVisible || restacked || (flags & SWP_FRAMECHANGED))) RepaintAll(hwnd);
}

void OnWindowOwnerChanged(HWND hwnd) {
  WindowManager& wm = Wm();
  SyncTraits(wm, wm.Get(hwnd));
}

void SetWindowModal(HWND hwnd, bool modal) {
  WindowManager& wm = Wm();
  WindowRecord& w = wm.Get(hwnd);
  if (w.modal == modal) return;
  w.modal = modal;
  w.modalFor = modal ? GetActiveWindow() : nullptr;
  if (w.modalFor == hwnd) w.modalFor = nullptr;
  SyncTraits(wm, w);
}

void OnWindowStateChanged(HWND hwnd) {
  WindowManager& wm = Wm();
  const WindowRecord& w = wm.Get(hwnd);
  if (!w.display) return;
  wm.backend->SetState(w.display, (w.style & WS_MINIMIZE)   ? WindowState::Minimized
                                  : (w.style & WS_MAXIMIZE) ? WindowState::Maximized
                                                            : WindowState::Normal);
}

void OnWindowShapeChanged(HWND hwnd) {
  WindowManager& wm = Wm();
  WindowRecord& w = wm.Get(hwnd);
  if (w.display) wm.backend->SetShape(w.display, w.shape);
}

void OnWindowActivated(HWND hwnd) {
  WindowManager& wm = Wm();
  const WindowRecord& w = wm.Get(hwnd);
  // A child has no display, so only the notification below applies to it.
  if (w.display) {
    wm.backend->Activate(w.display);
    wm.focusRequests.push_back(w.display);
  }
  NotifyWindowActivated(hwnd);
}

void OnWindowIconChanged(HWND hwnd) {
  WindowManager& wm = Wm();
  WindowRecord& w = wm.Get(hwnd);
  if (w.display) ShowIcon(wm, w);
  wm.SetFrameDirty(w, true);
}

void OnWindowTextChanged(HWND hwnd) {
  WindowManager& wm = Wm();
  WindowRecord& w = wm.Get(hwnd);
  if (w.display) wm.backend->SetTitle(w.display, w.text);
  if ((w.style & WS_CAPTION) == WS_CAPTION) wm.SetFrameDirty(w, true);
}
