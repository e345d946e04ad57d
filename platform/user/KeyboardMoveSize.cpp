// Moving and sizing from the keyboard: the arrow keys move a point that the move/size loop
// follows as it follows the mouse, so the geometry (track sizes, WM_MOVING, WM_SIZING) is the
// mouse loop's.
#include "platform/user/MoveSizeLoop.h"

#include "platform/backend/VirtualKeys.h"
#include "platform/user/QueueSources.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"

namespace {

constexpr int kKeyStep = 8;  // pixels an arrow key moves the window or its edge

struct Sides {
  bool left = false, right = false, top = false, bottom = false;
};

Sides SidesOf(int hit) {
  switch (hit) {
    case HTLEFT: return {true, false, false, false};
    case HTRIGHT: return {false, true, false, false};
    case HTTOP: return {false, false, true, false};
    case HTBOTTOM: return {false, false, false, true};
    case HTTOPLEFT: return {true, false, true, false};
    case HTTOPRIGHT: return {false, true, true, false};
    case HTBOTTOMLEFT: return {true, false, false, true};
    case HTBOTTOMRIGHT: return {false, true, false, true};
    default: return {};
  }
}

int HitOf(Sides s) {
  if (s.top) return s.left ? HTTOPLEFT : s.right ? HTTOPRIGHT : HTTOP;
  if (s.bottom) return s.left ? HTBOTTOMLEFT : s.right ? HTBOTTOMRIGHT : HTBOTTOM;
  return s.left ? HTLEFT : s.right ? HTRIGHT : HTNOWHERE;
}

TrackingState& Tracking() { return TheWindowManager().tracking; }

}  // namespace

void StartKeyboardMoveSize(HWND hwnd, bool size) {
  const TRect r = WindowRect(hwnd);
  const TPoint centre{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  StartMoveSize(hwnd, size ? HTNOWHERE : HTCAPTION, centre);
  TrackingState& t = Tracking();
  if (t.kind != TrackingState::Kind::MoveSize || t.hwnd != hwnd) return;
  t.keyboard = true;
  t.keyPoint = centre;
  t.lastMouse = CursorPosition();
}

bool KeyboardMoveSizeKey(int virtualKey) {
  TrackingState& t = Tracking();
  if (!t.keyboard) return false;
  const bool horizontal = virtualKey == VK_LEFT || virtualKey == VK_RIGHT;
  if (!horizontal && virtualKey != VK_UP && virtualKey != VK_DOWN) return false;
  const int sign = virtualKey == VK_LEFT || virtualKey == VK_UP ? -1 : 1;
  if (t.hitTest != HTCAPTION) {
    // An arrow across the edges being dragged picks the edge it points to first.
    Sides s = SidesOf(t.hitTest);
    if (horizontal && !s.left && !s.right) {
      (sign < 0 ? s.left : s.right) = true;
      t.hitTest = HitOf(s);
      return true;
    }
    if (!horizontal && !s.top && !s.bottom) {
      (sign < 0 ? s.top : s.bottom) = true;
      t.hitTest = HitOf(s);
      return true;
    }
  }
  (horizontal ? t.keyPoint.X : t.keyPoint.Y) += sign * kKeyStep;
  MoveSizeTo(t.keyPoint);
  return true;
}

void KeyboardMoveSizeMouse(const BackendEvent& e) {
  TrackingState& t = Tracking();
  if (e.kind == BackendEventKind::ButtonDown) {
    EndMoveSize(false);
    return;
  }
  if (e.kind != BackendEventKind::MouseMove) return;
  t.keyPoint = {t.keyPoint.X + e.screen.X - t.lastMouse.X, t.keyPoint.Y + e.screen.Y - t.lastMouse.Y};
  t.lastMouse = e.screen;
  if (t.hitTest != HTNOWHERE) MoveSizeTo(t.keyPoint);
}
