// A first program on the platform: a plain window with text, a shaped window and a timer. On a
// display it runs until its window is closed; on the headless screen it stops after a few ticks
// and writes a screenshot, whose path it prints.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/gdi/Font.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Paint.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"
#include "platform/user/WindowPos.h"

namespace {

constexpr UINT_PTR kTickTimer = 1;
constexpr int kHeadlessTicks = 3;
// Shared by the window procedure's timer and paint branches: the timer raises it, the next paint
// shows it.
int ticks = 0;
bool headless = false;

// The font is built on the first call and then reused, so painting does not create one each time.
const Font& TextFont() {
  static const Font font = [] {
    LogFont lf;
    lf.lfHeight = -16;
    lf.lfFaceName = "Arial";
    return Font(lf);
  }();
  return font;
}

LRESULT HelloProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      // A paint message that carries a wParam is left to the default handling at the end.
      if (wParam) break;
      PAINTSTRUCT ps;
      // Must be paired with EndPaint, and the pair also marks the area as painted; otherwise the
      // window would keep receiving WM_PAINT.
      HDC dc = BeginPaint(hwnd, ps);
      dc->SelectFont(TextFont());
      dc->SetBkMode(TRANSPARENT);
      dc->SetTextColor(clWindowText);
      dc->TextOut(16, 16, "Hello from the platform");
      dc->SetTextColor(clNavy);
      dc->TextOut(16, 44, "Timer ticks: " + std::to_string(ticks));
      EndPaint(hwnd, ps);
      return 0;
    }
    case WM_TIMER:
      ++ticks;
      // Asks for the background to be erased as well: the text is drawn transparently, so the new
      // number would otherwise land on top of the old one.
      InvalidateRect(hwnd, std::nullopt, true);
      // At one tick every 500 ms, the headless run ends after about a second and a half.
      if (headless && ticks >= kHeadlessTicks) PostQuitMessage(0);
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT ShapeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Dragged anywhere, as shaped windows without a caption usually are.
  if (msg == WM_NCHITTEST) {
    const LRESULT hit = DefWindowProc(hwnd, msg, wParam, lParam);
    // Reporting the client area as caption makes the system move the window when it is dragged
    // there.
    return hit == HTCLIENT ? LRESULT{HTCAPTION} : hit;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace

int main() {
  try {
    std::unique_ptr<Backend> backend = CreateBackend(WithoutDisplay::UseHeadless);
    Backend& display = *backend;
    headless = dynamic_cast<HeadlessBackend*>(&display) != nullptr;
    Desktop desktop(std::move(backend));

    WNDCLASS hello;
    hello.lpfnWndProc = HelloProc;
    hello.hbrBackground = clWindow;
    hello.hCursor = LoadCursor(IDC_ARROW);
    hello.lpszClassName = "HelloWindow";
    RegisterClass(hello);
    WNDCLASS shape;
    shape.lpfnWndProc = ShapeProc;
    shape.hbrBackground = clTeal;
    shape.hCursor = LoadCursor(IDC_SIZEALL);
    shape.lpszClassName = "HelloShape";
    RegisterClass(shape);

    HWND main = CreateWindowEx(0, "HelloWindow", "Hello", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 420, 200, nullptr);
    HWND round = CreateWindowEx(WS_EX_TOPMOST, "HelloShape", "Shaped", WS_POPUP, 560, 110, 180, 180, nullptr);
    SetWindowRgn(round, Region::Ellipse({0, 0, 180, 180}), false);
    ShowWindow(round, SW_SHOWNA);
    SetTimer(main, kTickTimer, 500);

    MSG msg;
    while (GetMessage(msg, nullptr, 0, 0)) {
      TranslateMessage(msg);
      DispatchMessage(msg);
    }
    const int exitCode = static_cast<int>(msg.wParam);
    if (auto* screen = dynamic_cast<HeadlessBackend*>(&display)) {
      while (PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(msg);  // the last paints
      const std::filesystem::path path = std::filesystem::temp_directory_path() / "hello-screenshot.png";
      screen->ScreenshotPNG(path);
      std::printf("%s\n", path.string().c_str());
    }
    return exitCode;
  } catch (const Exception& e) {
    std::fprintf(stderr, "hello: %s\n", e.Message().c_str());
    return 1;
  }
}
