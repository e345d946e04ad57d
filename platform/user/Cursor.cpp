/*
 * Builds pointer images and shows the current one through the backend. An image is a colour bitmap
 * with a mask telling which pixels are shown; standard shapes come from a coverage test asked for
 * each pixel, and CreateCursor turns bit masks into the same form. The current cursor is kept in
 * the window manager, and SetCursor goes to the display only when it changes. DefSetCursor picks
 * the cursor for a window from the hit-test code, after its parent has had the chance.
 */
#include "platform/user/Cursor.h"

#include <cmath>
#include <map>
#include <span>

#include "platform/gdi/GraphicErrors.h"
#include "platform/user/DefaultHandlers.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Screen.h"
#include "platform/user/Window.h"
#include "platform/user/WindowManager.h"

namespace {

constexpr int kSize = 32;
constexpr COLORREF kShown = 0x000000;        // mask: the colour pixel is shown
constexpr COLORREF kTransparent = 0xFFFFFF;  // mask: the screen shows through

CursorImage BlankImage(TPoint hotSpot) {
  CursorImage image{Bitmap(kSize, kSize), Bitmap(kSize, kSize), hotSpot};
  // With no pixel shown, the image also serves as the hidden pointer.
  image.mask.Fill(kTransparent);
  return image;
}

// Even-odd point-in-polygon for the pixel centre.
bool Inside(std::span<const TPoint> polygon, int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  bool inside = false;
  // j trails i by one and starts at the last point, which closes the polygon.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const TPoint a = polygon[i], b = polygon[j];
    // An edge counts if its ends lie on different sides of py, which also rules out dividing by
    // zero on level edges. Each crossing to the right flips the result. Pixel (0, 5) of the arrow
    // tests (0.5, 5.5): only the edge from (0, 0) to (12, 12) crosses to its right, at 5.5, so it
    // is inside.
    if ((a.Y > py) != (b.Y > py) && px < (b.X - a.X) * (py - a.Y) / double(b.Y - a.Y) + a.X) inside = !inside;
  }
  return inside;
}

// A white shape with a black outline, from a test of which pixels it covers.
template <typename Covers>
CursorImage Shape(TPoint hotSpot, Covers covers) {
  CursorImage image = BlankImage(hotSpot);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (!covers(x, y)) continue;
      // A covered pixel with an uncovered neighbour is outline. At the border this asks about
      // coordinates -1 and 32, so covers must accept them.
      const bool edge = !covers(x - 1, y) || !covers(x + 1, y) || !covers(x, y - 1) || !covers(x, y + 1);
      image.color.SetPixel(x, y, edge ? clBlack : clWhite);
      image.mask.SetPixel(x, y, kShown);
    }
  return image;
}

CursorImage PolygonCursor(TPoint hotSpot, std::span<const TPoint> polygon) {
  return Shape(hotSpot, [polygon](int x, int y) { return Inside(polygon, x, y); });
}

// A double-headed arrow along a direction, through the centre.
CursorImage DoubleArrow(double dx, double dy) {
  // With unit length, the distances below are in pixels, and diagonal arrows come out as long as
  // straight ones.
  const double len = std::hypot(dx, dy);
  dx /= len;
  dy /= len;
  return Shape({15, 15}, [dx, dy](int x, int y) {
    const double px = x + 0.5 - 16, py = y + 0.5 - 16;
    // The pixel centre is split into its distance along the arrow and its distance from the
    // arrow's axis.
    const double along = px * dx + py * dy, across = std::abs(-px * dy + py * dx);
    const double a = std::abs(along);
    return a <= 10.5 && (across <= 1.6 || (a >= 5.5 && across <= a - 4.5));
  });
}

CursorImage Standard(int id) {
  static constexpr TPoint kArrow[] = {{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}};
  static constexpr TPoint kUpArrow[] = {{16, 1}, {25, 10}, {19, 10}, {19, 28}, {13, 28}, {13, 10}, {7, 10}};
  static constexpr TPoint kHourglass[] = {{8, 4}, {24, 4}, {24, 7}, {18, 16}, {24, 25}, {24, 28}, {8, 28}, {8, 25}, {14, 16}, {8, 7}};
  switch (id) {
    case IDC_IBEAM:
      return Shape({15, 15}, [](int x, int y) {
        return (x >= 15 && x <= 17 && y >= 6 && y <= 26) || ((y == 5 || y == 6 || y == 26 || y == 27) && x >= 12 && x <= 20);
      });
    case IDC_CROSS:
      return Shape({15, 15}, [](int x, int y) {
        return (x >= 15 && x <= 17 && y >= 4 && y <= 28) || (y >= 15 && y <= 17 && x >= 4 && x <= 28);
      });
    case IDC_UPARROW: return PolygonCursor({16, 1}, kUpArrow);
    case IDC_SIZEWE: return DoubleArrow(1, 0);
    case IDC_SIZENS: return DoubleArrow(0, 1);
    case IDC_SIZENWSE: return DoubleArrow(1, 1);
    case IDC_SIZENESW: return DoubleArrow(1, -1);
    case IDC_SIZEALL: {
      const CursorImage we = DoubleArrow(1, 0), ns = DoubleArrow(0, 1);
      // Joins the arrows by their masks and outlines the union afresh, so no black edge runs
      // through the crossing.
      return Shape({15, 15}, [&](int x, int y) {
        return we.mask.Pixel(x, y) == kShown || ns.mask.Pixel(x, y) == kShown ||
               (x >= 0 && y >= 0 && x < kSize && y < kSize && (x - 15) * (x - 15) + (y - 15) * (y - 15) < 9);
      });
    }
    case IDC_NO:
      return Shape({15, 15}, [](int x, int y) {
        const double px = x + 0.5 - 16, py = y + 0.5 - 16;
        const double r = std::hypot(px, py);
        // A ring between radius 7 and 11, plus a bar along the falling diagonal that reaches into
        // the ring.
        return (r <= 11 && r >= 7) || (r < 9 && std::abs(px - py) <= 2.2);
      });
    case IDC_WAIT: return PolygonCursor({15, 15}, kHourglass);
    default: return PolygonCursor({0, 0}, kArrow);  // arrow, hand, help and app-starting
  }
}

bool IsStandard(int id) {
  switch (id) {
    case IDC_ARROW: case IDC_IBEAM: case IDC_WAIT: case IDC_CROSS: case IDC_UPARROW:
    case IDC_SIZENWSE: case IDC_SIZENESW: case IDC_SIZEWE: case IDC_SIZENS: case IDC_SIZEALL:
    case IDC_NO: case IDC_HAND: case IDC_APPSTARTING: case IDC_HELP: return true;
    default: return false;
  }
}

bool MaskBit(const std::uint8_t* mask, int stride, int x, int y) {
  // The leftmost pixel is the highest bit: x = 10 reads byte 1 of the row, shifted right by 5.
  return (mask[y * stride + x / 8] >> (7 - x % 8)) & 1;
}

void ShowCursor(const HCURSOR& cursor) {
  WindowManager& wm = TheWindowManager();
  // Without a window under the mouse the active one is used; the display is looked up on the root
  // window.
  const HWND root = GetAncestor(wm.mouseWindow ? wm.mouseWindow : wm.active, GA_ROOT);
  const WindowRecord* w = wm.Find(root);
  if (!w || !w->display) return;
  // The backend is handed an image even for a null cursor: a fully transparent one.
  wm.backend->SetCursor(w->display, cursor ? *cursor : BlankImage({0, 0}));
}

}  // namespace

HCURSOR CreateCursor(int hotX, int hotY, int width, int height, const std::uint8_t* andMask,
                     const std::uint8_t* xorMask) {
  if (width <= 0 || height <= 0 || width > 64 || height > 64 || !andMask || !xorMask)
    throw EInvalidGraphic("A cursor must be between 1x1 and 64x64 pixels with both masks");
  if (hotX < 0 || hotY < 0 || hotX >= width || hotY >= height)
    throw EInvalidGraphic("The hot spot of a cursor must lie on the cursor");
  // Rows are padded to whole 16-bit units: width 16 takes 2 bytes, width 17 takes 4.
  const int stride = (width + 15) / 16 * 2;
  auto image = std::make_shared<CursorImage>(CursorImage{Bitmap(width, height), Bitmap(width, height), {hotX, hotY}});
  image->mask.Fill(kTransparent);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool a = MaskBit(andMask, stride, x, y), b = MaskBit(xorMask, stride, x, y);
      // Left as filled above, so the screen shows through.
      if (a && !b) continue;
      // Inverting the screen is not something every display can do: it shows black.
      image->color.SetPixel(x, y, (!a && b) ? clWhite : clBlack);
      image->mask.SetPixel(x, y, kShown);
    }
  return image;
}

HCURSOR LoadCursor(int id) {
  static std::map<int, HCURSOR> cache;
  if (!IsStandard(id)) return nullptr;
  // Creates a null entry on first use, which is then drawn. Unknown ids have returned already and
  // leave no entry behind.
  HCURSOR& cursor = cache[id];
  if (!cursor) cursor = std::make_shared<const CursorImage>(Standard(id));
  return cursor;
}

HCURSOR SetCursor(HCURSOR cursor) {
  WindowManager& wm = TheWindowManager();
  HCURSOR old = wm.currentCursor;
  wm.currentCursor = cursor;
  // Compares the objects, not their pixels, so two equal images made separately still count as a
  // change.
  if (old != cursor) ShowCursor(cursor);
  return old;
}

HCURSOR GetCursor() { return TheWindowManager().currentCursor; }

LRESULT DefSetCursor(HWND hwnd, WPARAM target, LPARAM lParam) {
  WindowManager& wm = TheWindowManager();
  const WindowRecord* w = wm.Find(hwnd);
  if (!w) return 0;
  // The parent goes first, and a nonzero answer from it ends the matter.
  if (const HWND parent = w->parent; parent && SendMessage(parent, WM_SETCURSOR, target, lParam)) return 1;
  // The parent's handler may have destroyed this window, so the earlier record must not be used
  // any more.
  const WindowRecord* again = wm.Find(hwnd);
  if (!again) return 0;
  // Hit-test codes can be negative, so the low word is read as signed: 0xFFFE becomes -2 and falls
  // to the default arrow.
  switch (static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)))) {
    case HTCLIENT:
      // A class without a cursor leaves the current one in place and reports the message as
      // unhandled.
      if (!again->cls->hCursor) return 0;
      SetCursor(again->cls->hCursor);
      return 1;
    case HTLEFT: case HTRIGHT: SetCursor(LoadCursor(IDC_SIZEWE)); return 1;
    case HTTOP: case HTBOTTOM: SetCursor(LoadCursor(IDC_SIZENS)); return 1;
    case HTTOPLEFT: case HTBOTTOMRIGHT: SetCursor(LoadCursor(IDC_SIZENWSE)); return 1;
    case HTTOPRIGHT: case HTBOTTOMLEFT: SetCursor(LoadCursor(IDC_SIZENESW)); return 1;
    default: SetCursor(LoadCursor(IDC_ARROW)); return 1;
  }
}
