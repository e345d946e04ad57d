// Repainting a window with many child windows: invalidation down the tree, erasing and painting
// each child, and presenting the framebuffer, on the headless display.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/HeadlessBackend.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"
#include "platform/user/WindowPos.h"

namespace {

// Handles just WM_PAINT with a zero wParam and leaves the rest to DefWindowProc. The top window is
// of the same class as its children, so it paints through here too.
LRESULT FramedChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_PAINT || wParam) return DefWindowProc(hwnd, msg, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, ps);
  const TRect r = ClientRect(hwnd);
  dc->FrameRect(r, Brush(clBtnShadow));
  // The fill is inset by 4 on each side, 30 by 50 in a 38 by 58 child, so the erased background
  // shows between it and the frame.
  dc->FillRect(r.Inflate(-4, -4), Brush(clBtnFace));
  EndPaint(hwnd, ps);
  return 0;
}

void PumpUntilIdle() {
  MSG msg;
  while (PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(msg);
}

void BM_RepaintWindowWith200Children(benchmark::State& state) {
  Desktop desktop(std::make_unique<HeadlessBackend>());
  WNDCLASS wc;
  wc.lpfnWndProc = FramedChildProc;
  wc.hbrBackground = clWindow;
  wc.lpszClassName = "BenchChild";
  RegisterClass(wc);
  HWND top = CreateWindowEx(0, "BenchChild", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 800, 600, nullptr);
  // Twenty columns by ten rows in cells of 40 by 60: the last child, i = 199, covers (760, 540) to
  // (798, 598), inside the window.
  for (int i = 0; i < 200; ++i)
    CreateWindowEx(0, "BenchChild", "", WS_CHILD | WS_VISIBLE, (i % 20) * 40, (i / 20) * 60, 38, 58, top);
  // Drains what creation left queued, so the first timed pass does not pay for it.
  PumpUntilIdle();
  for (auto _ : state) {
    RedrawWindow(top, std::nullopt, std::nullopt, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    PumpUntilIdle();
  }
  // The 200 children plus the top window.
  state.SetItemsProcessed(state.iterations() * 201);
}
BENCHMARK(BM_RepaintWindowWith200Children)->Unit(benchmark::kMillisecond);

}  // namespace
