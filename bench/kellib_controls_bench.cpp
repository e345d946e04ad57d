// The library's controls where their work grows with their settings: an effect label painting
// many shadow copies or a turned caption, and a list box measuring all of its items again.
#include <benchmark/benchmark.h>

#include <string>

#include "kellib/controls/KelCtrls.h"

namespace {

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
