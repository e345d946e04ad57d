/*
 * Checks tick arithmetic across the 32-bit wrap, and that the installed clock gives way to the
 * previous one when a scope ends.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"

TEST(Clock, VirtualClockWrapsAndElapsedTimeSurvivesTheWrap) {
  VirtualClock clock(0xFFFFFFF0u);
  const std::uint32_t before = clock.Ticks();
  clock.Advance(0x20);
  // 0xFFFFFFF0 + 0x20 passes 2^32 and leaves 0x10.
  EXPECT_EQ(clock.Ticks(), 0x10u);
  EXPECT_EQ(TicksBetween(before, clock.Ticks()), 0x20u);
  clock.Set(5);
  EXPECT_EQ(clock.Ticks(), 5u);
  EXPECT_EQ(TicksBetween(0xFFFFFFFFu, 0u), 1u);
}

TEST(Clock, GetTickCountReadsTheInstalledClockAndScopesNest) {
  VirtualClock outer(100), inner(7);
  {
    ScopedClock useOuter(outer);
    EXPECT_EQ(GetTickCount(), 100u);
    {
      ScopedClock useInner(inner);
      inner.Advance(3);
      EXPECT_EQ(GetTickCount(), 10u);
    }
    EXPECT_EQ(&CurrentClock(), &outer);
  }
  EXPECT_NE(dynamic_cast<MonotonicClock*>(&CurrentClock()), nullptr);
  // inner still stands at 10, and must be uninstalled before it goes out of scope.
  SetCurrentClock(&inner);
  EXPECT_EQ(GetTickCount(), 10u);
  SetCurrentClock(nullptr);
  EXPECT_NE(dynamic_cast<MonotonicClock*>(&CurrentClock()), nullptr);
}
