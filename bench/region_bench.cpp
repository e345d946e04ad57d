// Region algebra throughput: many small rectangles (the shapes of window regions and of
// bitmap-made regions) combined into one.
#include <benchmark/benchmark.h>

#include "platform/gdi/Region.h"

static void BM_RegionUnionSmallRects(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Region r;
    for (int i = 0; i < n; ++i) r.CombineWith(Region::Rect(i * 3, i % 17, i * 3 + 2, i % 17 + 5), RGN_OR);
    benchmark::DoNotOptimize(r.Box());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RegionUnionSmallRects)->Arg(64)->Arg(1024);
