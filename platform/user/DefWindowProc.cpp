#include <algorithm>
#include <cstring>

#include "platform/user/Activation.h"
#include "platform/user/Capture.h"
#include "platform/user/DefaultHandlers.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Window.h"
#include "platform/user/WindowLifecycle.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"

namespace {

// The number of bytes of text that fit in `room` bytes without cutting a UTF-8 sequence.
std::size_t Utf8Fit(const std::string& text, std::size_t room) {
  if (text.size() <= room) return text.size();
  // text[n] is the first byte left out; while it is a continuation byte, the cut lies inside a
  // sequence and moves back. For the bytes 61 C3 A9 and room 2, text[2] is A9, so n drops to 1,
  // where C3 starts a sequence, and only the first letter is kept.
  std::size_t n = room;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

LRESULT SetText(HWND hwnd, const char* text) {
  WindowRecord* w = TheWindowManager().Find(hwnd);
  if (!w) return 0;
  w->text = text ? text : "";
  OnWindowTextChanged(hwnd);
  return 1;
}

LRESULT GetText(HWND hwnd, WPARAM size, char* buffer) {
  const WindowRecord* w = TheWindowManager().Find(hwnd);
  // size counts the terminator. Zero is turned away here because size - 1 below would wrap round;
  // size 1 stores just the terminator and returns 0.
  if (!w || !buffer || size == 0) return 0;
  const std::size_t n = Utf8Fit(w->text, size - 1);
  std::memcpy(buffer, w->text.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

void SendMove(HWND hwnd) {
  // WM_MOVE carries the client area's origin in the parent's coordinates, not the corner of the
  // window's frame.
  TPoint origin{0, 0};
  MapWindowPoints(hwnd, GetAncestor(hwnd, GA_PARENT), &origin, 1);
  SendMessage(hwnd, WM_MOVE, 0, PointToLParam(origin));
}

void SendSize(HWND hwnd) {
  const int type = IsIconic(hwnd) ? SIZE_MINIMIZED : IsZoomed(hwnd) ? SIZE_MAXIMIZED : SIZE_RESTORED;
  const TRect client = ClientRect(hwnd);
  SendMessage(hwnd, WM_SIZE, type, MAKELPARAM(client.Width(), client.Height()));
}

void SendSizeMoveFor(HWND hwnd, const WINDOWPOS& wp) {
  if (!(wp.flags & SWP_NOCLIENTMOVE)) SendMove(hwnd);
  // A changed frame sends WM_SIZE even when the flags say the client size stayed the same.
  if (!(wp.flags & SWP_NOCLIENTSIZE) || (wp.flags & SWP_FRAMECHANGED)) SendSize(hwnd);
}

// Child windows let their parent answer first.
LRESULT AskParent(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const HWND parent = GetAncestor(hwnd, GA_PARENT);
  return parent ? SendMessage(parent, msg, wParam, lParam) : 0;
}

}  // namespace

void SendSizeAndMove(HWND hwnd) {
  SendSize(hwnd);
  SendMove(hwnd);
}

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(hwnd)) return 0;
  switch (msg) {
    case WM_NCCREATE: {
      const auto* cs = FromLParam<const CREATESTRUCT>(lParam);
      return SetText(hwnd, cs ? cs->lpszName : "");
    }
    case WM_NCCALCSIZE: return DefNcCalcSize(hwnd, wParam, lParam);
    case WM_NCHITTEST: return DefNcHitTest(hwnd, LParamToPoint(lParam));
    case WM_NCPAINT: return DefNcPaint(hwnd, wParam);
    case WM_NCACTIVATE: return DefNcActivate(hwnd, wParam != 0);
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
      return DefNcMouse(hwnd, msg, wParam, LParamToPoint(lParam));
    case WM_SYSCOMMAND: return DefSysCommand(hwnd, wParam, lParam);
    case WM_SYSTIMER: return DefSysTimer(hwnd, wParam);
    case WM_SETREDRAW: {
      // Painting is suspended by hiding the window without telling anyone.
      WindowRecord* w = TheWindowManager().Find(hwnd);
      if (wParam) w->style |= WS_VISIBLE;
      else w->style &= ~WS_VISIBLE;
      return 0;
    }

    case WM_SETTEXT: return SetText(hwnd, FromLParam<const char>(lParam));
    case WM_GETTEXT: return GetText(hwnd, wParam, FromLParam<char>(lParam));
    case WM_GETTEXTLENGTH: {
      const WindowRecord* w = TheWindowManager().Find(hwnd);
      return w ? static_cast<LRESULT>(w->text.size()) : 0;
    }

    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SETICON: {
      if (wParam != ICON_SMALL && wParam != ICON_BIG) return 0;
      WindowRecord& w = TheWindowManager().Get(hwnd);
      std::optional<Icon>& slot = w.icons[wParam];
      const bool had = slot.has_value();
      if (const Icon* icon = FromLParam<const Icon>(lParam)) slot = *icon;
      else slot.reset();
      OnWindowIconChanged(hwnd);
      return had ? 1 : 0;
    }
    case WM_GETICON: {
      if (wParam != ICON_SMALL && wParam != ICON_BIG) return 0;
      const std::optional<Icon>& icon = TheWindowManager().Get(hwnd).icons[wParam];
      return icon ? ToLParam(&*icon) : 0;
    }
    case WM_PAINT: return DefPaint(hwnd, wParam);
    case WM_ERASEBKGND: return DefEraseBackground(hwnd, wParam);
    case WM_WINDOWPOSCHANGED:
      SendSizeMoveFor(hwnd, *FromLParam<const WINDOWPOS>(lParam));
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) SetFocus(hwnd);
      return 0;
    case WM_MOUSEACTIVATE:
      if (GetAncestor(hwnd, GA_PARENT))
        if (LRESULT r = AskParent(hwnd, msg, wParam, lParam)) return r;
      return MA_ACTIVATE;
    case WM_SETCURSOR: return DefSetCursor(hwnd, wParam, lParam);
    case WM_RBUTTONUP: {
      TPoint p = LParamToPoint(lParam);
      ClientToScreen(hwnd, p);
      SendMessage(hwnd, WM_CONTEXTMENU, hwnd.Value(), PointToLParam(p));
      return 0;
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
    case WM_HELP:
      return GetAncestor(hwnd, GA_PARENT) ? AskParent(hwnd, msg, wParam, lParam) : 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      return DefSysKey(hwnd, msg, wParam, lParam);
    case WM_IME_CHAR:
      // Posted, so that a form's key preview and the message loop see it as any typed character.
      PostMessage(hwnd, WM_CHAR, wParam, lParam);
      return 0;
    case WM_CANCELMODE:
      if (GetCapture() == hwnd) EndModalTracking();
      return 0;
    default: return 0;
  }
}
