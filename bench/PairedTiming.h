#pragma once
// Two ways of doing the same work, timed side by side.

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
