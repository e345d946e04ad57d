// The display backends: composing the virtual screen and presenting a window's framebuffer.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/HeadlessBackend.h"
#include "bench/OpenX11.h"
#include "platform/backend/X11Backend.h"

namespace {
// Each benchmark sets up a backend, lets ShownWindow create and fill its windows, and then times
// only the step that repeats. The headless ones ask for the composed screen in each pass, so
// composing is part of their time, while the X11 one waits for the server through Sync. Throughput
// counts four bytes a pixel: the whole screen in the first benchmark, one framebuffer in the other
// two.
constexpr int kWindowWidth = 548, kWindowHeight = 393;

Bitmap Framebuffer(int w, int h, COLORREF color) {
  Bitmap fb(w, h);
  fb.Fill(color);
  return fb;
}

// The window has content before timing starts. The presented region comes from the size of fb, not
// from bounds, so callers give both the same size.
BackendWindowId ShownWindow(Backend& backend, const TRect& bounds, const Bitmap& fb) {
  BackendWindowId id = backend.CreateTopLevel(bounds);
  backend.Show(id, true);
  backend.Present(id, fb, Region::Rect(0, 0, fb.Width(), fb.Height()));
  return id;
}
}  // namespace

// The whole 1280x1024 screen composed again: desktop, two plain windows and a shaped one.
static void BM_HeadlessComposeThreeWindows(benchmark::State& state) {
  HeadlessBackend screen;
  Bitmap a = Framebuffer(800, 600, RGB(200, 0, 0)), b = Framebuffer(640, 480, RGB(0, 200, 0)),
         c = Framebuffer(kWindowWidth, kWindowHeight, RGB(0, 0, 200));
  // The windows overlap: this one spans 40..840 by 30..630, the next 500..1140 by 300..780, and
  // the shaped one lies partly over both.
  ShownWindow(screen, Bounds(40, 30, 800, 600), a);
  ShownWindow(screen, Bounds(500, 300, 640, 480), b);
  BackendWindowId shaped = ShownWindow(screen, Bounds(300, 200, kWindowWidth, kWindowHeight), c);
  Region ring = Region::Rect(0, 0, kWindowWidth, kWindowHeight);
  // Cuts a 348x193 hole, which leaves a frame 100 pixels wide on each side (548 - 448 and 393 -
  // 293).
  ring.CombineWith(Region::Rect(100, 100, 448, 293), RGN_DIFF);
  screen.SetShape(shaped, ring);
  for (auto _ : state) {
    screen.SetDesktopColor(clBackground);  // marks the whole screen for composing
    benchmark::DoNotOptimize(screen.ComposedScreen().Bits());
  }
  state.SetBytesProcessed(state.iterations() * 1280LL * 1024 * 4);
}
BENCHMARK(BM_HeadlessComposeThreeWindows)->Unit(benchmark::kMicrosecond);

static void BM_HeadlessPresent548x393(benchmark::State& state) {
  HeadlessBackend screen;
  Bitmap fb = Framebuffer(kWindowWidth, kWindowHeight, RGB(10, 20, 30));
  BackendWindowId w = ShownWindow(screen, Bounds(100, 100, kWindowWidth, kWindowHeight), fb);
  const Region all = Region::Rect(0, 0, kWindowWidth, kWindowHeight);
  for (auto _ : state) {
    screen.Present(w, fb, all);
    benchmark::DoNotOptimize(screen.ComposedScreen().Bits());
  }
  state.SetBytesProcessed(state.iterations() * kWindowWidth * kWindowHeight * 4LL);
}
BENCHMARK(BM_HeadlessPresent548x393)->Unit(benchmark::kMicrosecond);

// Through the X server of $DISPLAY, with shared memory (1) or plain requests (0).
static void BM_X11Present548x393(benchmark::State& state) {
  const std::unique_ptr<X11Backend> x11 = OpenX11(state, state.range(0) != 0);
  if (!x11) return;
  Bitmap fb = Framebuffer(kWindowWidth, kWindowHeight, RGB(10, 20, 30));
  BackendWindowId w = ShownWindow(*x11, Bounds(100, 100, kWindowWidth, kWindowHeight), fb);
  const Region all = Region::Rect(0, 0, kWindowWidth, kWindowHeight);
  for (auto _ : state) {
    x11->Present(w, fb, all);
    x11->Sync();  // until the server has the pixels
  }
  state.SetLabel(x11->UsesSharedMemory() ? "shared memory" : "requests");
  state.SetBytesProcessed(state.iterations() * kWindowWidth * kWindowHeight * 4LL);
}
BENCHMARK(BM_X11Present548x393)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A capture of the whole root window of $DISPLAY, through shared memory (1) or image replies (0).
static void BM_X11CaptureScreen(benchmark::State& state) {
  const std::unique_ptr<X11Backend> x11 = OpenX11(state, state.range(0) != 0);
  if (!x11) return;
  const TSize size = x11->ScreenSize();
  for (auto _ : state) benchmark::DoNotOptimize(x11->CaptureScreen({0, 0, size.cx, size.cy}));
  state.SetLabel(x11->CapturesWithSharedMemory() ? "shared memory" : "replies");
  state.SetBytesProcessed(state.iterations() * size.cx * size.cy * 4LL);
}
BENCHMARK(BM_X11CaptureScreen)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
