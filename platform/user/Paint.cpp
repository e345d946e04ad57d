#include "platform/user/Paint.h"

#include <algorithm>

#include "platform/user/Capture.h"
#include "platform/user/DefaultHandlers.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/QueueSources.h"
#include "platform/user/Screen.h"
#include "platform/user/Window.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"

namespace {

WindowManager& Wm() { return TheWindowManager(); }

// Where the window's top-left corner lies in its top-level window.
TPoint OriginInTop(WindowManager& wm, const WindowRecord& w) {
  // A top-level window is the origin of its own framebuffer; where it lies on the screen plays no
  // part.
  if (!w.parent) return {0, 0};
  const WindowRecord& p = wm.Get(w.parent);
  const TPoint o = OriginInTop(wm, p);
  // A child's rectangle counts from its parent's client area, and that client area from the
  // parent's window corner, so both are added. A child at 10,10 in a top-level window whose client
  // area starts at 4,23 lies at 14,33.
  return {o.X + p.client.Left + w.rect.Left, o.Y + p.client.Top + w.rect.Top};
}

// The window's area (its rectangle within its window region) in top-level coordinates.
Region AreaInTop(WindowManager& wm, const WindowRecord& w) {
  const TPoint o = OriginInTop(wm, w);
  Region area = Region::Rect(Bounds(o.X, o.Y, w.rect.Width(), w.rect.Height()));
  // The window region is kept relative to the window's corner and has to be moved before the two
  // can be combined.
  if (w.shape) area.CombineWith(w.shape->Offsetted(o.X, o.Y), RGN_AND);
  return area;
}

TRect ClientInTop(WindowManager& wm, const WindowRecord& w) {
  const TPoint o = OriginInTop(wm, w);
  return w.client.Offset(o.X, o.Y);
}

// The visible part of a window in top-level coordinates.
Region VisibleInTop(WindowManager& wm, HWND hwnd) {
  if (!IsWindowVisible(hwnd) || IsIconic(GetAncestor(hwnd, GA_ROOT))) return Region();
  WindowRecord* cur = &wm.Get(hwnd);
  Region visible = AreaInTop(wm, *cur);
  while (cur->parent) {
    WindowRecord& parent = wm.Get(cur->parent);
    visible.CombineWith(Region::Rect(ClientInTop(wm, parent)), RGN_AND);
    visible.CombineWith(AreaInTop(wm, parent), RGN_AND);
    if ((cur->style & WS_CLIPSIBLINGS) && wm.MeetsSibling(*cur))
      for (HWND s : parent.children) {
        if (s == cur->handle) break;
        const WindowRecord& sibling = wm.Get(s);
        if ((sibling.style & WS_VISIBLE) && !sibling.rect.Intersect(cur->rect).IsEmpty())
          visible.CombineWith(AreaInTop(wm, sibling), RGN_DIFF);
      }
    cur = &parent;
  }
  return visible;
}

// Takes the visible children out of the area, all in one difference: one at a time, each would
// copy a region that grows with every hole cut into it.
void RemoveChildren(WindowManager& wm, const WindowRecord& w, Region& area) {
  std::vector<TRect> covered;
  for (HWND c : w.children) {
    const WindowRecord& child = wm.Get(c);
    if (!(child.style & WS_VISIBLE)) continue;
    for (const TRect& r : AreaInTop(wm, child).Rects()) covered.push_back(r);
  }
  area.CombineWith(Region::FromRects(covered), RGN_DIFF);
}

// The window must exist; the callers check that. The clip is put together in top-level coordinates
// and moved to those of the context at the end.
HDC MakeDC(HWND hwnd, bool wholeWindow, const Region* updateInClient) {
  WindowManager& wm = Wm();
  const WindowRecord& w = wm.Get(hwnd);
  const WindowRecord& top = wm.Get(GetAncestor(hwnd, GA_ROOT));
  const TPoint origin = wholeWindow ? OriginInTop(wm, w)
                                    : TPoint{OriginInTop(wm, w).X + w.client.Left, OriginInTop(wm, w).Y + w.client.Top};
  Region clip = VisibleInTop(wm, hwnd);
  if (!wholeWindow) clip.CombineWith(Region::Rect(ClientInTop(wm, w)), RGN_AND);
  if (w.style & WS_CLIPCHILDREN) RemoveChildren(wm, w, clip);
  if (updateInClient) clip.CombineWith(updateInClient->Offsetted(origin.X, origin.Y), RGN_AND);
  clip.Offset(-origin.X, -origin.Y);

  auto record = std::make_unique<DCRecord>();
  record->hwnd = hwnd;
  // The record shares ownership of the bitmap, so the context can still draw when the top-level
  // window has since been given another framebuffer.
  record->surface = top.framebuffer;
  record->dc = std::make_unique<DC>(*record->surface, origin, std::move(clip));
  // The manager owns the context through its record. Moving the record does not move the DC
  // itself, so this pointer holds until ReleaseDC erases the record.
  HDC dc = record->dc.get();
  wm.dcs.push_back(std::move(record));
  return dc;
}

void SendFramePaint(HWND hwnd) {
  WindowRecord* w = Wm().Find(hwnd);
  if (!w || !w->FrameDirty()) return;
  Wm().SetFrameDirty(*w, false);
  SendMessage(hwnd, WM_NCPAINT, 1, 0);
}

// Adds a region (client coordinates) to the update region of the window and, unless it clips
// its children or the caller says otherwise, of the children under it.
void AddUpdate(HWND hwnd, const Region& area, bool erase, bool frame, bool children) {
  WindowManager& wm = Wm();
  WindowRecord& w = wm.Get(hwnd);
  Region inClient = Region::Combine(area, Region::Rect(0, 0, w.client.Width(), w.client.Height()), RGN_AND);
  if (!inClient.IsEmpty()) {
    wm.AddToUpdate(w, inClient);
    w.erase = w.erase || erase;
  }
  if (frame) wm.SetFrameDirty(w, true);
  if (!children) return;
  for (HWND c : w.children) {
    const WindowRecord& child = wm.Get(c);
    if (!(child.style & WS_VISIBLE)) continue;
    // The child's part of the area, in the child's window and client coordinates.
    Region part = area.Offsetted(-child.rect.Left, -child.rect.Top);
    if (!part.Intersects({0, 0, child.rect.Width(), child.rect.Height()})) continue;
    const bool touchesFrame = !Region::Combine(part, Region::Rect(child.client), RGN_DIFF).IsEmpty();
    part.Offset(-child.client.Left, -child.client.Top);
    AddUpdate(c, part, erase, frame || touchesFrame, true);
  }
}

void RemoveUpdate(HWND hwnd, const std::optional<Region>& area, bool children) {
  WindowManager& wm = Wm();
  WindowRecord& w = wm.Get(hwnd);
  if (area) wm.RemoveFromUpdate(w, *area);
  else wm.ClearUpdate(w);
  if (w.Update().IsEmpty()) w.erase = false;
  if (!children) return;
  for (HWND c : w.children) {
    const WindowRecord& child = wm.Get(c);
    std::optional<Region> part;
    if (area) part = area->Offsetted(-child.rect.Left - child.client.Left, -child.rect.Top - child.client.Top);
    RemoveUpdate(c, part, true);
  }
}

Region ClientArea(HWND hwnd) { return Region::Rect(ClientRect(hwnd)); }

}  // namespace

Region VisibleWindowRegion(HWND hwnd) {
  WindowManager& wm = Wm();
  if (!wm.Find(hwnd)) return Region();
  Region visible = VisibleInTop(wm, hwnd);
  const TPoint o = OriginInTop(wm, wm.Get(hwnd));
  visible.Offset(-o.X, -o.Y);
  return visible;
}

bool RedrawWindow(HWND hwnd, const std::optional<TRect>& rect, const std::optional<Region>& region,
                  UINT flags) {
  if (!IsWindow(hwnd)) return false;
  std::optional<Region> area;
  if (region) area = *region;
  else if (rect) area = Region::Rect(*rect);
  const WindowRecord& w = Wm().Get(hwnd);
  const bool children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w.style & WS_CLIPCHILDREN));
  if (flags & RDW_INVALIDATE) {
    // Children see the area in their parent's client coordinates.
    const Region whole = area ? *area : ClientArea(hwnd);
    AddUpdate(hwnd, whole, (flags & RDW_ERASE) != 0, (flags & RDW_FRAME) != 0, children);
  }
  if (flags & RDW_VALIDATE) {
    RemoveUpdate(hwnd, area, children);
    if (flags & RDW_NOFRAME) Wm().SetFrameDirty(Wm().Get(hwnd), false);
  }
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    std::vector<HWND> order{hwnd};
    if (flags & RDW_ALLCHILDREN)
      for (std::size_t i = 0; i < order.size(); ++i)
        if (const WindowRecord* o = Wm().Find(order[i]))
          order.insert(order.end(), o->children.rbegin(), o->children.rend());
    for (HWND h : order) UpdateWindow(h);
  }
  return true;
}

bool InvalidateRect(HWND hwnd, const std::optional<TRect>& rect, bool erase) {
  return RedrawWindow(hwnd, rect, std::nullopt, RDW_INVALIDATE | (erase ? UINT{RDW_ERASE} : 0u));
}

bool InvalidateRgn(HWND hwnd, const std::optional<Region>& region, bool erase) {
  return RedrawWindow(hwnd, std::nullopt, region, RDW_INVALIDATE | (erase ? UINT{RDW_ERASE} : 0u));
}

bool ValidateRect(HWND hwnd, const std::optional<TRect>& rect) {
  // The children keep their update regions and still get their own WM_PAINT.
  return RedrawWindow(hwnd, rect, std::nullopt, RDW_VALIDATE | RDW_NOCHILDREN);
}

bool ValidateRgn(HWND hwnd, const std::optional<Region>& region) {
  return RedrawWindow(hwnd, std::nullopt, region, RDW_VALIDATE | RDW_NOCHILDREN);
}

bool GetUpdateRect(HWND hwnd, TRect& rect, bool erase) {
  const WindowRecord* w = Wm().Find(hwnd);
  if (!w) return false;
  rect = w->Update().Box();
  if (erase && w->erase && !rect.IsEmpty()) {
    HDC dc = GetDC(hwnd);
    if (SendMessage(hwnd, WM_ERASEBKGND, DCToWParam(dc), 0))
      if (WindowRecord* again = Wm().Find(hwnd)) again->erase = false;
    ReleaseDC(hwnd, dc);
  }
  return !rect.IsEmpty();
}

Region GetUpdateRgn(HWND hwnd) {
  const WindowRecord* w = Wm().Find(hwnd);
  return w ? w->Update() : Region();
}

bool UpdateWindow(HWND hwnd) {
  const WindowRecord* w = Wm().Find(hwnd);
  if (!w) return false;
  SendFramePaint(hwnd);
  if (const WindowRecord* again = Wm().Find(hwnd); again && !again->Update().IsEmpty() && IsWindowVisible(hwnd))
    SendMessage(hwnd, WM_PAINT, 0, 0);
  return true;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT& ps) {
  ps = PAINTSTRUCT{};
  if (!IsWindow(hwnd)) return nullptr;
  SendFramePaint(hwnd);
  WindowRecord* w = Wm().Find(hwnd);
  if (!w) return nullptr;
  const Region update = Region::Combine(w->Update(), ClientArea(hwnd), RGN_AND);
  const bool erase = w->erase;
  Wm().ClearUpdate(*w);
  w->erase = false;
  ps.rcPaint = update.Box();
  ps.hdc = MakeDC(hwnd, false, &update);
  ps.fErase = erase;
  if (erase) ps.fErase = SendMessage(hwnd, WM_ERASEBKGND, DCToWParam(ps.hdc), 0) == 0;
  return ps.hdc;
}

bool EndPaint(HWND hwnd, const PAINTSTRUCT& ps) { return ReleaseDC(hwnd, ps.hdc); }

namespace {

// A context over a picture of the screen, released like any other.
HDC ScreenPictureDC(Bitmap picture) {
  auto record = std::make_unique<DCRecord>();
  record->surface = std::make_shared<Bitmap>(std::move(picture));
  record->dc = std::make_unique<DC>(*record->surface);
  record->screen = true;
  HDC dc = record->dc.get();
  Wm().dcs.push_back(std::move(record));
  return dc;
}

}  // namespace

HDC GetDC(HWND hwnd) {
  WindowManager& wm = Wm();
  if (!hwnd) {
    const TSize size = ScreenSize();
    return ScreenPictureDC(wm.backend->CaptureScreen({0, 0, size.cx, size.cy}));
  }
  if (!wm.Find(hwnd)) return nullptr;
  return MakeDC(hwnd, false, nullptr);
}

HDC GetScreenDCBelow(HWND hwnd) {
  WindowManager& wm = Wm();
  const WindowRecord* top = wm.Find(GetAncestor(hwnd, GA_ROOT));
  if (!top || !top->display) return nullptr;
  const TSize size = ScreenSize();
  std::optional<Bitmap> below = wm.backend->CaptureBelow(top->display, {0, 0, size.cx, size.cy});
  return below ? ScreenPictureDC(std::move(*below)) : nullptr;
}

HDC GetWindowDC(HWND hwnd) {
  if (!hwnd) return GetDC(nullptr);
  if (!Wm().Find(hwnd)) return nullptr;
  return MakeDC(hwnd, true, nullptr);
}

bool ReleaseDC(HWND, HDC dc) {
  WindowManager& wm = Wm();
  auto it = std::find_if(wm.dcs.begin(), wm.dcs.end(), [dc](const auto& r) { return r->dc.get() == dc; });
  if (it == wm.dcs.end()) return false;
  DCRecord& record = **it;
  if (!record.screen)
    if (const HWND root = GetAncestor(record.hwnd, GA_ROOT); WindowRecord* top = wm.Find(root))
      if (top->framebuffer == record.surface && record.dc->DeviceClip()) {
        const TPoint o = record.dc->DeviceOrigin();
        top->dirty.Add(record.dc->DeviceClip()->Offsetted(o.X, o.Y));
      }
  wm.dcs.erase(it);
  return true;
}

LRESULT DefPaint(HWND hwnd, WPARAM dc) {
  // A context in wParam means someone else paints the window into it: nothing to validate.
  if (dc) return 0;
  // Painting nothing still matters: BeginPaint empties the update region, and without that
  // NextPaintMessage would find this window again and again.
  PAINTSTRUCT ps;
  BeginPaint(hwnd, ps);
  EndPaint(hwnd, ps);
  return 0;
}

LRESULT DefEraseBackground(HWND hwnd, WPARAM dc) {
  const WindowRecord* w = Wm().Find(hwnd);
  // Without a background colour the answer is 0, which BeginPaint reports as fErase.
  if (!w || !dc || w->cls->hbrBackground == clNone) return 0;
  // Fills the whole client area; within BeginPaint the clip limits this to the update region.
  WParamToDC(dc)->FillRect(ClientRect(hwnd), Brush(w->cls->hbrBackground));
  return 1;
}

std::optional<MSG> NextPaintMessage(HWND filter) {
  WindowManager& wm = Wm();
  for (;;) {
    HWND found;
    for (HWND h : wm.topLevels)
      if ((found = wm.FindPaintDue(h, filter))) break;
    if (!found) return std::nullopt;
    const WindowRecord& w = wm.Get(found);
    if (!w.Update().IsEmpty()) return MSG{found, WM_PAINT, 0, 0, CurrentTime(), CursorPosition()};
    // Only the frame is due: it is painted at once, as a sent WM_NCPAINT.
    SendFramePaint(found);
  }
}

void PresentAll() {
  WindowManager& wm = Wm();
  for (HWND h : wm.topLevels) {
    WindowRecord& w = wm.Get(h);
    if (!w.display || w.dirty.IsEmpty() || !(w.style & WS_VISIBLE)) continue;
    wm.backend->Present(w.display, *w.framebuffer, w.dirty.ToRegion());
    w.dirty.Clear();
  }
}
