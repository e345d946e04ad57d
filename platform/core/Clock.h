#pragma once
// The platform's time base: an unsigned 32-bit millisecond tick counter that wraps after about
// 49.7 days. Everything that waits (timers, auto-repeat, double-click, delays) reads the current
// clock, so tests install a virtual clock and move time by hand instead of sleeping.

#include <chrono>
#include <cstdint>

class Clock {
public:
  virtual ~Clock() = default;
  virtual std::uint32_t Ticks() const = 0;   // milliseconds, wrapping at 2^32
};

// Milliseconds since the clock was made, from the steady clock; never goes back.
class MonotonicClock final : public Clock {
public:
  MonotonicClock();
  std::uint32_t Ticks() const override;

private:
  std::chrono::steady_clock::time_point origin_;
};

// A clock that moves only when told to; it wraps like the real one.
class VirtualClock final : public Clock {
public:
  explicit VirtualClock(std::uint32_t start = 0);
  std::uint32_t Ticks() const override;
  void Advance(std::uint32_t ms);
  void Set(std::uint32_t ticks);

private:
  std::uint32_t ticks_;
};

Clock& CurrentClock();                 // the real monotonic clock unless replaced
void SetCurrentClock(Clock* clock);    // nullptr restores the real one
std::uint32_t GetTickCount();          // CurrentClock().Ticks()

// Elapsed time between two tick readings, correct across the wrap.
constexpr std::uint32_t TicksBetween(std::uint32_t from, std::uint32_t to) { return to - from; }

// Installs a clock for the lifetime of the object and puts the previous one back afterwards.
class ScopedClock {
public:
  explicit ScopedClock(Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

private:
  Clock* previous_;
};
