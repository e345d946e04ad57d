// A list box filled item by item through its list messages, plain and sorted: the cost per item
// should stay flat as the list grows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/vcl/ListBox.h"

namespace {

std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("Item " + std::to_string((i * 7919) % count));
  return names;
}

void Fill(benchmark::State& state, bool sorted) {
  const std::vector<std::string> names = Names(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TListBox list(nullptr);
    list.SetSorted(sorted);
    for (const std::string& name : names) list.Items()->Add(name);
    benchmark::DoNotOptimize(list.Items()->Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ListBoxAdd(benchmark::State& state) { Fill(state, false); }
BENCHMARK(BM_ListBoxAdd)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ListBoxAddSorted(benchmark::State& state) { Fill(state, true); }
BENCHMARK(BM_ListBoxAddSorted)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
