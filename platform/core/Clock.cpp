/*
 * Supplies the tick count from a real or a hand-moved clock, through one process-wide pointer that
 * chooses between them. While the pointer is null, the real clock is used.
 */
#include "platform/core/Clock.h"

MonotonicClock::MonotonicClock() : origin_(std::chrono::steady_clock::now()) {}

std::uint32_t MonotonicClock::Ticks() const {
  const auto elapsed = std::chrono::steady_clock::now() - origin_;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  return static_cast<std::uint32_t>(ms);   // keeps the low 32 bits: the counter wraps
}

VirtualClock::VirtualClock(std::uint32_t start) : ticks_(start) {}

std::uint32_t VirtualClock::Ticks() const { return ticks_; }

void VirtualClock::Advance(std::uint32_t ms) { ticks_ += ms; }

void VirtualClock::Set(std::uint32_t ticks) { ticks_ = ticks; }

namespace {

Clock& RealClock() {
  // Made on first use, so its ticks count from the first time it is asked for.
  static MonotonicClock clock;
  return clock;
}

Clock* installed = nullptr;

}  // namespace

Clock& CurrentClock() { return installed ? *installed : RealClock(); }

void SetCurrentClock(Clock* clock) { installed = clock; }

std::uint32_t GetTickCount() { return CurrentClock().Ticks(); }

// The old pointer is saved before it is replaced. Scopes have to end in reverse order, or a clock
// already gone could be put back.
ScopedClock::ScopedClock(Clock& clock) : previous_(installed) { installed = &clock; }

ScopedClock::~ScopedClock() { installed = previous_; }
