// Glass: one region blended over a full-HD client area, beside the memcpy of the bytes the
// drawing must move at least (the background read, the glass written into the target and into
// the background), and one whole repaint of a glass form, hiding it for the capture or
// composing while it stays shown. The repaints run without delay: the wait is the program's.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/OpenX11.h"
#include "bench/PairedTiming.h"
#include "ombrix/runtime/GlassRegion.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/X11Backend.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

namespace {

enum GlassKind { kConstant, kGradient, kMosaic, kStretched, kCustomColour };

void Style(TGlassRegion& glass, GlassKind kind) {
  auto picture = std::make_unique<TBitmap>();
  picture->SetSize(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) picture->Canvas()->SetPixels(x, y, RGB(4 * x, 5 * y, 128));
  glass.SetColor(RGB(30, 60, 90));
  switch (kind) {
    case kConstant: break;
    case kGradient:
      glass.SetTransparency(10);
      glass.SetAltTransparency(90);
      glass.SetTranspStyle(tsHorGradient);
      break;
    case kMosaic:
    case kStretched:
      glass.SetGlyph(picture.get());
      glass.SetBackStyle(kind == kMosaic ? bsMosaic : bsStretched);
      break;
    case kCustomColour:
      glass.SetBackStyle(bsCustom);
      glass.SetOnGetGlassColor(TGetGlassColorEvent([](TObject*, int x, int y, const TRect&, std::uint8_t& r,
                                                      std::uint8_t& g, std::uint8_t& b) {
        r = static_cast<std::uint8_t>(x);
        g = static_cast<std::uint8_t>(y);
        b = 7;
      }));
      break;
  }
}

const char* const kKindNames[] = {"constant", "horizontal gradient", "mosaic picture", "stretched picture",
                                  "custom colour handler"};

void BM_DrawStainedGlass1920x1080(benchmark::State& state) {
  const auto kind = static_cast<GlassKind>(state.range(0));
  auto display = std::make_unique<HeadlessBackend>();
  display->SetScreenSize({1920, 1080});
  Desktop desktop(std::move(display));
  std::unique_ptr<TForm> form(TCustomForm::CreateNew<TForm>(nullptr));
  form->SetBorderStyle(bsNone);
  form->SetBounds(0, 0, 1920, 1080);
  auto* glass = new TGlassRegion(form.get());
  glass->SetRegion("R0,0,W,H");
  Style(*glass, kind);

  TBitmap background, target;
  for (TBitmap* b : {&background, &target}) {
    b->SetPixelFormat(pf24bit);
    b->SetSize(1921, 1081);
  }
  for (int y = 0; y < 1081; ++y) std::memset(background.ScanLine(y), y & 0xFF, 1921 * 3);
  const std::size_t rowBytes = 1920 * 3;
  std::vector<std::uint8_t> work(rowBytes * 1080);
  BesideReference(
      state, [&] { glass->DrawStainedGlass(background, target); },
      [&] {
        for (int y = 0; y < 1080; ++y) std::memcpy(work.data() + y * rowBytes, background.ScanLine(y), rowBytes);
        for (int y = 0; y < 1080; ++y) std::memcpy(target.ScanLine(y), work.data() + y * rowBytes, rowBytes);
        for (int y = 0; y < 1080; ++y) std::memcpy(background.ScanLine(y), work.data() + y * rowBytes, rowBytes);
        benchmark::DoNotOptimize(work.data());
      });
  state.SetLabel(kKindNames[kind]);
}
BENCHMARK(BM_DrawStainedGlass1920x1080)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Paints the form until nothing is left to do.
void RepaintNow(TForm& form) {
  form.Invalidate();
  MSG msg;
  while (PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(msg);
}

// A glass form of 800 x 600 over another window; range 1 composes without hiding.
void GlassRepaint(benchmark::State& state, std::unique_ptr<Backend> display) {
  Desktop desktop(std::move(display));
  std::unique_ptr<TForm> below(TCustomForm::CreateNew<TForm>(nullptr));
  below->SetBorderStyle(bsNone);
  below->SetColor(clBlue);
  below->SetBounds(0, 0, 1000, 700);
  below->Show();
  std::unique_ptr<TForm> form(TCustomForm::CreateNew<TForm>(nullptr));
  form->SetBorderStyle(bsNone);
  form->SetBounds(100, 50, 800, 600);
  form->Show();
  auto* glass = new TGlassRegion(form.get());
  glass->SetRegion("U0,0,W,H,40,40");
  glass->SetDelayTime(0);
  glass->Coordinator()->SetFlickerFree(state.range(0) != 0);
  RepaintNow(*form);
  for (auto _ : state) RepaintNow(*form);
  state.SetLabel(state.range(0) ? "flicker-free" : "hide, capture, show");
}

void BM_GlassRepaint800x600Headless(benchmark::State& state) { GlassRepaint(state, std::make_unique<HeadlessBackend>()); }
BENCHMARK(BM_GlassRepaint800x600Headless)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Through the X server of $DISPLAY.
void BM_GlassRepaint800x600X11(benchmark::State& state) {
  if (std::unique_ptr<X11Backend> x11 = OpenX11(state)) GlassRepaint(state, std::move(x11));
}
BENCHMARK(BM_GlassRepaint800x600X11)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
