// KelDem32's start, from main to the main window's first picture on the screen: the display
// opened, the desktop, the application, the seven windows read from their stored designs (the main one and the six hidden
// category windows), and the main window shown and painted. Counters split the start into
// reading the forms and painting; the first start in the process also loads and caches the fonts,
// so it is reported apart from the starts after it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "bench/OpenX11.h"
#include "demo/Main.h"
#include "demo/Program.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/user/Desktop.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Application.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct StartTimes {
  double forms = 0, paint = 0, total = 0;
};

// One start on a new desktop of a backend just opened, up to the main window's picture read back
// from the screen; the windows are destroyed afterwards, outside the times.
StartTimes Start(std::unique_ptr<Backend> backend, Clock::time_point begin) {
  Desktop desktop(std::move(backend));
  Application->Initialize();
  Application->SetTitle("Kellib Demo");
  const Clock::time_point formsBegin = Clock::now();
  CreateKelDem32Forms();
  const Clock::time_point paintBegin = Clock::now();
  MainForm->Show();
  Application->ProcessMessages();
  TRect bounds;
  GetWindowRect(MainForm->Handle(), bounds);
  benchmark::DoNotOptimize(desktop.Display().CaptureScreen(bounds).Bits());
  const Clock::time_point end = Clock::now();
  DestroyKelDem32Forms();
  return {Ms(paintBegin - formsBegin), Ms(end - paintBegin), Ms(end - begin)};
}

// first is the benchmark's own first start in the process, measured once: the glyph cache
// outlives the desktops, and the benchmark runs this function several times.
void MeasureStarts(benchmark::State& state, std::optional<StartTimes>& first,
                   const std::function<std::unique_ptr<Backend>()>& open) {
  if (!first) {
    const Clock::time_point begin = Clock::now();
    std::unique_ptr<Backend> backend = open();
    if (!backend) return;  // skipped, and said why
    first = Start(std::move(backend), begin);
  }
  state.counters["first_start_ms"] = first->total;
  state.counters["first_forms_ms"] = first->forms;
  state.counters["first_paint_ms"] = first->paint;
  StartTimes sum;
  for (auto _ : state) {
    const Clock::time_point begin = Clock::now();
    std::unique_ptr<Backend> backend = open();
    if (!backend) break;  // skipped, and said why
    const StartTimes t = Start(std::move(backend), begin);
    sum.forms += t.forms;
    sum.paint += t.paint;
    sum.total += t.total;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["start_ms"] = sum.total / n;
  state.counters["forms_ms"] = sum.forms / n;
  state.counters["paint_ms"] = sum.paint / n;
}

}  // namespace

static void BM_KelDem32StartHeadless(benchmark::State& state) {
  static std::optional<StartTimes> first;
  MeasureStarts(state, first, [] { return std::make_unique<HeadlessBackend>(); });
}
BENCHMARK(BM_KelDem32StartHeadless)->Unit(benchmark::kMillisecond);

// Through the X server of $DISPLAY. A server that resets when its last client leaves (as
// xvfb-run starts it) refuses the next start: run Xvfb with -noreset.
static void BM_KelDem32StartX11(benchmark::State& state) {
  static std::optional<StartTimes> first;
  MeasureStarts(state, first, [&state]() -> std::unique_ptr<Backend> { return OpenX11(state); });
}
BENCHMARK(BM_KelDem32StartX11)->Unit(benchmark::kMillisecond);
