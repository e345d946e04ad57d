#pragma once
// Two ways of doing the same work, timed side by side.

#include <benchmark/benchmark.h>

#include <chrono>

struct Paired {
  double ours, reference;  // nanoseconds per call
};

// Times our work and the reference's in alternating short batches, so that a load that comes and
// goes on the machine weighs on both alike.
template <class Ours, class Reference>
Paired TimePaired(Ours&& ours, Reference&& reference) {
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, referenceTime{};
  long calls = 0;
  while (oursTime + referenceTime < std::chrono::milliseconds(200)) {
    const auto t0 = Clock::now();
    for (int i = 0; i < 8; ++i) ours();
    const auto t1 = Clock::now();
    for (int i = 0; i < 8; ++i) reference();
    oursTime += t1 - t0;
    referenceTime += Clock::now() - t1;
    calls += 8;
  }
  const auto perCall = [&](Clock::duration d) {
    return std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(calls);
  };
  return {perCall(oursTime), perCall(referenceTime)};
}

// Runs ours under the benchmark's clock, then times ours and the reference by turns and reports
// the reference's time per call and the ratio of ours to it.
template <class Ours, class Reference>
void BesideReference(benchmark::State& state, Ours&& ours, Reference&& reference) {
  for (auto _ : state) ours();
  const Paired t = TimePaired(ours, reference);
  state.counters["reference_ns"] = t.reference;
  state.counters["ratio"] = t.ours / t.reference;
}
