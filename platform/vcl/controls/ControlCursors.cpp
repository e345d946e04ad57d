#include "platform/vcl/controls/Controls.h"

#include <cmath>
#include <utility>

#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowPos.h"

namespace {

// The drag cursors are the class library's own: the arrow with a shape added below its tip, in
// the standard cursors' white with a black outline.
template <typename Covers>
HCURSOR ArrowWith(Covers covers) {
  CursorImage image = *LoadCursor(IDC_ARROW);
  constexpr COLORREF kShown = 0x000000;
  const int width = image.mask.Width(), height = image.mask.Height();
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && covers(x, y); };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!inside(x, y)) continue;
      const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      image.color.SetPixel(x, y, edge ? clBlack : clWhite);
      image.mask.SetPixel(x, y, kShown);
    }
  return std::make_shared<const CursorImage>(std::move(image));
}

// A page carried by the arrow.
HCURSOR DragShape() {
  static const HCURSOR cursor = ArrowWith([](int x, int y) { return x >= 9 && x <= 20 && y >= 19 && y <= 29; });
  return cursor;
}

// A no-entry sign: a ring crossed by a bar.
HCURSOR NoDropShape() {
  static const HCURSOR cursor = ArrowWith([](int x, int y) {
    const double px = x + 0.5 - 17, py = y + 0.5 - 23;
    const double r = std::hypot(px, py);
    return (r <= 8 && r >= 5) || (r < 6.5 && std::abs(px - py) <= 1.6);
  });
  return cursor;
}

}  // namespace

HCURSOR StandardCursor(TCursor cursor) {
  switch (cursor) {
    case crArrow: return LoadCursor(IDC_ARROW);
    case crCross: return LoadCursor(IDC_CROSS);
    case crIBeam: return LoadCursor(IDC_IBEAM);
    case crSizeNESW: return LoadCursor(IDC_SIZENESW);
    case crSizeNS: return LoadCursor(IDC_SIZENS);
    case crSizeNWSE: return LoadCursor(IDC_SIZENWSE);
    case crSizeWE: return LoadCursor(IDC_SIZEWE);
    case crUpArrow: return LoadCursor(IDC_UPARROW);
    case crHourGlass: return LoadCursor(IDC_WAIT);
    case crNo: return LoadCursor(IDC_NO);
    case crAppStart: return LoadCursor(IDC_APPSTARTING);
    case crHelp: return LoadCursor(IDC_HELP);
    case crHandPoint: return LoadCursor(IDC_HAND);
    case crSizeAll: return LoadCursor(IDC_SIZEALL);
    case crDrag: return DragShape();
    case crNoDrop: return NoDropShape();
    default: return nullptr;  // crNone hides the pointer
  }
}

namespace {

TCursor overrideCursor = crDefault;

TCursorProvider& Provider() {
  static TCursorProvider provider = StandardCursor;
  return provider;
}

}  // namespace

TCursorProvider SetCursorProvider(TCursorProvider provider) {
  return std::exchange(Provider(), provider ? std::move(provider) : StandardCursor);
}

HCURSOR CursorHandle(TCursor cursor) { return Provider()(cursor); }

void SetOverrideCursor(TCursor cursor) { overrideCursor = cursor; }

TCursor OverrideCursor() { return overrideCursor; }

void ShowCursorUnderPointer() {
  TPoint pos;
  if (!GetCursorPos(pos)) return;
  const HWND window = WindowFromPoint(pos);
  if (!window) {
    const HCURSOR fallback = CursorHandle(crDefault);
    ::SetCursor(fallback ? fallback : LoadCursor(IDC_ARROW));
    return;
  }
  const LRESULT hit = SendMessage(window, WM_NCHITTEST, 0, MAKELPARAM(pos.X, pos.Y));
  SendMessage(window, WM_SETCURSOR, window.Value(), MAKELPARAM(static_cast<int>(hit), WM_MOUSEMOVE));
}
