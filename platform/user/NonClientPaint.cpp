// The classic 3-D frame: borders, caption, caption buttons, menu bar, edges and scroll bars.

#include <algorithm>

#include "platform/gdi/Edges.h"
#include "platform/gdi/Font.h"
#include "platform/user/DefaultHandlers.h"
#include "platform/user/Frame.h"
#include "platform/user/MenuBar.h"
#include "platform/user/Paint.h"
#include "platform/user/ScrollBarGeometry.h"
#include "platform/user/WindowManager.h"

namespace {

// Empty rectangles paint nothing, so DefNcPaint can pass parts the layout left out without testing
// them first.
void Fill(DC& dc, const TRect& r, TColor color) {
  if (!r.IsEmpty()) dc.FillRect(r, Brush(color));
}

// A one-pixel ring, light above and left, dark below and right.
void Ring(DC& dc, const TRect& q, TColor light, TColor dark) {
  // Rectangles exclude their right and bottom edge. The light strips stop one pixel short, so the
  // top right and bottom left corners come out dark: in a 10 by 10 ring the top light strip covers
  // x 0 to 8 and the dark right strip takes x 9.
  Fill(dc, {q.Left, q.Top, q.Right - 1, q.Top + 1}, light);
  Fill(dc, {q.Left, q.Top, q.Left + 1, q.Bottom - 1}, light);
  Fill(dc, {q.Left, q.Bottom - 1, q.Right, q.Bottom}, dark);
  Fill(dc, {q.Right - 1, q.Top, q.Right, q.Bottom}, dark);
}

void Edge(DC& dc, TRect r, unsigned edge) { dc.DrawEdge(r, edge, BF_RECT); }

void Control(DC& dc, TRect r, unsigned type, unsigned state) {
  if (!r.IsEmpty()) dc.DrawFrameControl(r, type, state);
}

unsigned ButtonState(bool pushed, bool enabled) {
  return (pushed ? unsigned{DFCS_PUSHED} : 0u) | (enabled ? 0u : unsigned{DFCS_INACTIVE});
}

void Caption(DC& dc, const NonClientLayout& l, bool active) {
  const TColor from = ColorToRGB(active ? clActiveCaption : clInactiveCaption);
  const TColor to = ColorToRGB(active ? clGradientActiveCaption : clGradientInactiveCaption);
  // One less than the number of columns, so the last column gets exactly the end colour; at least
  // 1, so a caption one pixel wide does not divide by zero. With 101 columns, a channel running
  // from 0 to 200 is 100 at t = 50.
  const int width = std::max(l.caption.Width() - 1, 1);
  for (int x = l.caption.Left; x < l.caption.Right; ++x) {
    const int t = x - l.caption.Left;
    auto mix = [&](int a, int b) { return a + (b - a) * t / width; };
    Fill(dc, {x, l.caption.Top, x + 1, l.caption.Bottom},
         RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)), mix(GetBValue(from), GetBValue(to))));
  }
  // The line between caption and what lies below it.
  Fill(dc, {l.caption.Left, l.caption.Bottom, l.caption.Right, l.caption.Bottom + 1}, clBtnFace);
}

// Built on the first call and then shared by CaptionText and CaptionTextWidth, so the measured
// width fits the text as painted.
const Font& CaptionFont() {
  static const Font font = [] {
    LogFont lf;
    lf.lfHeight = -11;  // 8 points at 96 dpi
    lf.lfWeight = FW_BOLD;
    lf.lfFaceName = "Tahoma";
    return Font(lf);
  }();
  return font;
}

// The caption text in the classic caption font, after the icon and clear of the buttons; a
// right-to-left window reads it right to left and, aligned right, sets it against the buttons.
void CaptionText(DC& dc, const NonClientLayout& l, const std::string& text, bool active, DWORD exStyle) {
  const Font& font = CaptionFont();
  int right = l.caption.Right;
  for (const TRect& b : {l.closeButton, l.maxButton, l.minButton, l.helpButton})
    if (!b.IsEmpty()) right = std::min(right, b.Left - 2);
  const int left = (l.icon.IsEmpty() ? l.caption.Left : l.icon.Right) + 2;
  if (right <= left) return;
  const TRect area{left, l.caption.Top, right, l.caption.Bottom};
  const int top = l.caption.Top + (l.caption.Height() - font.Metrics().tmHeight) / 2;
  const bool alignRight = (exStyle & WS_EX_RIGHT) != 0;
  const int saved = dc.SaveDC();
  dc.SelectFont(font);
  dc.SetTextColor(active ? clCaptionText : clInactiveCaptionText);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign((alignRight ? TA_RIGHT : TA_LEFT) | TA_TOP);
  dc.ExtTextOut(alignRight ? right : left, top, ETO_CLIPPED | (exStyle & WS_EX_RTLREADING ? ETO_RTLREADING : 0),
                &area, text);
  dc.RestoreDC(saved);
}

void Frame(DC& dc, const NonClientLayout& l, TSize size) {
  // In window coordinates, which is what a context from GetWindowDC uses, so the window's place on
  // the screen does not matter here.
  const TRect outer{0, 0, size.cx, size.cy};
  switch (l.frame) {
    case FrameKind::None: break;
    case FrameKind::Thin: Ring(dc, outer, clWindowFrame, clWindowFrame); break;
    case FrameKind::Dialog:
    case FrameKind::Sizeable: {
      Edge(dc, outer, EDGE_RAISED);
      // The rest of the frame's thickness is plain face colour.
      const int fx = FrameWidth(l.frame), fy = FrameHeight(l.frame);
      // The raised edge has taken the outer two pixels, and this is the ring between them and the
      // inside of the frame. A frame 4 thick leaves a ring 2 wide.
      const Region inner = Region::Combine(Region::Rect(outer.Inflate(-2, -2)),
                                           Region::Rect(outer.Inflate(-fx, -fy)), RGN_DIFF);
      dc.FillRgn(inner, Brush(l.frame == FrameKind::Sizeable ? clActiveBorder : clBtnFace));
      break;
    }
  }
}

void ScrollBarOf(DC& dc, const TRect& bar, bool vertical, const SCROLLINFO& info, bool enabled) {
  if (bar.IsEmpty()) return;
  const ScrollBarParts parts = ScrollBarPartsOf(bar, vertical, info);
  Fill(dc, parts.track, clScrollBar);
  const unsigned state = ButtonState(false, enabled);
  Control(dc, parts.arrowUp, DFC_SCROLL, (vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | state);
  Control(dc, parts.arrowDown, DFC_SCROLL, (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | state);
  // The bar of a disabled window keeps its track and greyed arrows but shows no thumb. The thumb
  // is also empty when the range or the track has no length.
  if (!parts.thumb.IsEmpty() && enabled) {
    Fill(dc, parts.thumb, clBtnFace);
    Edge(dc, parts.thumb, EDGE_RAISED);
  }
}

}  // namespace

LRESULT DefNcPaint(HWND hwnd, WPARAM updateRegion) {
  WindowManager& wm = TheWindowManager();
  const WindowRecord* w = wm.Find(hwnd);
  if (!w) return 0;
  const TSize size{w->rect.Width(), w->rect.Height()};
  const NonClientLayout l = LayoutNonClient(w->style, w->exStyle, w->menuBarHeight, size);
  if (l.client == TRect{0, 0, size.cx, size.cy}) return 0;

  HDC dc = GetWindowDC(hwnd);
  if (!dc) return 0;
  // Only the frame; wParam 1 means all of it, otherwise a region in screen coordinates.
  dc->ExcludeClipRect(l.client);
  if (updateRegion > 1) {
    const TPoint o = wm.WindowScreenOrigin(*w);
    dc->ExtSelectClipRgn(FromLParam<const Region>(static_cast<LPARAM>(updateRegion))->Offsetted(-o.X, -o.Y), RGN_AND);
  }
  const bool active = w->ncActive;
  const bool enabled = !(w->style & WS_DISABLED);
  Frame(*dc, l, size);
  if (!l.caption.IsEmpty()) {
    Caption(*dc, l, active);
    // The small icon, or the big one made small.
    const std::optional<Icon>& icon = w->icons[ICON_SMALL] ? w->icons[ICON_SMALL] : w->icons[ICON_BIG];
    if (icon && !l.icon.IsEmpty())
      dc->DrawIconEx(l.icon.Left, l.icon.Top, icon->Color(), icon->Mask(), l.icon.Width(), l.icon.Height());
    CaptionText(*dc, l, w->text, active, w->exStyle);
    const TrackingState& t = wm.tracking;
    auto pushed = [&](int hit) { return t.kind == TrackingState::Kind::CaptionButton && t.hwnd == hwnd && t.hitTest == hit && t.pressed; };
    Control(*dc, l.closeButton, DFC_CAPTION,
            DFCS_CAPTIONCLOSE | ButtonState(pushed(HTCLOSE), !(w->cls->style & CS_NOCLOSE)));
    Control(*dc, l.maxButton, DFC_CAPTION,
            ((w->style & WS_MAXIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX) |
                ButtonState(pushed(HTMAXBUTTON), (w->style & WS_MAXIMIZEBOX) != 0));
    Control(*dc, l.minButton, DFC_CAPTION,
            ((w->style & WS_MINIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN) |
                ButtonState(pushed(HTMINBUTTON), (w->style & WS_MINIMIZEBOX) != 0));
    Control(*dc, l.helpButton, DFC_CAPTION, DFCS_CAPTIONHELP | ButtonState(pushed(HTHELP), true));
  }
  if (!l.menuBar.IsEmpty()) {
    Fill(*dc, l.menuBar, clMenuBar);
    if (GetMenuBarHooks().paint) {
      const int saved = dc->SaveDC();
      dc->IntersectClipRect(l.menuBar);
      GetMenuBarHooks().paint(hwnd, *dc, l.menuBar);
      dc->RestoreDC(saved);
    }
  }
  if (const WindowRecord* again = wm.Find(hwnd)) {
    if (again->exStyle & WS_EX_CLIENTEDGE) Edge(*dc, l.edges, EDGE_SUNKEN);
    if (again->exStyle & WS_EX_STATICEDGE) Ring(*dc, l.edges, clBtnShadow, clBtnHighlight);
    ScrollBarOf(*dc, l.vscroll, true, again->vscroll, enabled);
    ScrollBarOf(*dc, l.hscroll, false, again->hscroll, enabled);
    Fill(*dc, l.sizeBox, clBtnFace);
  }
  ReleaseDC(hwnd, dc);
  return 0;
}

// The width of the text alone; the two pixels CaptionText leaves free on either side are not
// included.
int CaptionTextWidth(const std::string& text) { return CaptionFont().TextExtent(text).cx; }
