// The library's controls where their work grows with their settings: an effect label painting
// many shadow copies or a turned caption, and a list box measuring all of its items again.
#include <benchmark/benchmark.h>

#include <string>

#include "kellib/controls/KelCtrls.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/user/Paint.h"

namespace {

// Paints a 400x100 label the way its parent's paint message does, on a context of its own.
template <class Setup>
void PaintLabel(benchmark::State& state, Setup setup) {
  TKelLabel label(nullptr);
  label.SetAutoSize(false);
  label.SetBounds(0, 0, 400, 100);
  label.Font()->SetSize(24);
  label.SetCaption("Shadowed caption");
  setup(label);
  Bitmap target(400, 100);
  DC dc(target);
  for (auto _ : state) label.Perform(WM_PAINT, DCToWParam(&dc));
  state.SetItemsProcessed(state.iterations());
}

void BM_KelLabelPaintShadowSize1280(benchmark::State& state) {
  PaintLabel(state, [](TKelLabel& label) {
    label.SetShadowStyle(ssShadow);
    label.SetShadowDepth(1);
    label.SetShadowSize(1280);
  });
}
BENCHMARK(BM_KelLabelPaintShadowSize1280)->Unit(benchmark::kMillisecond);

void BM_KelLabelPaintThickShadow(benchmark::State& state) {
  PaintLabel(state, [](TKelLabel& label) { label.SetShadowStyle(ssThickShadow); });
}
BENCHMARK(BM_KelLabelPaintThickShadow)->Unit(benchmark::kMicrosecond);

void BM_KelLabelPaintTurned45(benchmark::State& state) {
  PaintLabel(state, [](TKelLabel& label) { label.SetAngle(45); });
}
BENCHMARK(BM_KelLabelPaintTurned45)->Unit(benchmark::kMicrosecond);

void BM_KelListBoxRecount10000(benchmark::State& state) {
  TKelListBox list(nullptr);
  list.Items()->BeginUpdate();
  for (int i = 0; i < 10000; ++i) list.Items()->Add("Item number " + std::to_string(i * 7919 % 10000));
  list.Items()->EndUpdate();
  for (auto _ : state) list.Recount();
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_KelListBoxRecount10000)->Unit(benchmark::kMillisecond);

}  // namespace
