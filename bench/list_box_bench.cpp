// A list box filled item by item through its list messages, plain and sorted: the cost per item
// should stay flat as the list grows, and sorting should cost a bounded factor over appending.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/vcl/stdctrls/ListBox.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("Item " + std::to_string((i * 7919) % count));
  return names;
}

void FillOnce(const std::vector<std::string>& names, bool sorted) {
  TListBox list(nullptr);
  list.SetSorted(sorted);
  for (const std::string& name : names) list.Items()->Add(name);
  benchmark::DoNotOptimize(list.Items()->Count());
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void Fill(benchmark::State& state, bool sorted) {
  const std::vector<std::string> names = Names(static_cast<int>(state.range(0)));
  const auto t0 = Clock::now();
  for (auto _ : state) FillOnce(names, sorted);
  const double perFill = Seconds(Clock::now() - t0) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
  if (!sorted) return;
  // The time of the sorted fill over the fastest of a few unsorted fills of the same names.
  double unsorted = 1e9;
  for (int i = 0; i < 3; ++i) {
    const auto u0 = Clock::now();
    FillOnce(names, false);
    unsorted = std::min(unsorted, Seconds(Clock::now() - u0));
  }
  state.counters["per_unsorted"] = perFill / unsorted;
}

void BM_ListBoxAdd(benchmark::State& state) { Fill(state, false); }
BENCHMARK(BM_ListBoxAdd)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_ListBoxAddSorted(benchmark::State& state) { Fill(state, true); }
BENCHMARK(BM_ListBoxAddSorted)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
