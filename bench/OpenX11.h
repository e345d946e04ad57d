#pragma once
// The X server of $DISPLAY for the x11 benchmarks, or none (the benchmark then says why it was
// skipped).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/backend/X11Backend.h"

inline std::unique_ptr<X11Backend> OpenX11(benchmark::State& state, bool allowSharedMemory = true) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no X display: set DISPLAY to measure the x11 backend");
    return nullptr;
  }
  X11Options options;
  options.allowSharedMemory = allowSharedMemory;
  try {
    return std::make_unique<X11Backend>(options);
  } catch (const EBackendError& e) {
    state.SkipWithError(e.what());
    return nullptr;
  }
}
