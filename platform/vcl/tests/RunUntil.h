#pragma once
// Waiting for the real desktop: the program's queue run until a condition holds.

#include <chrono>
#include <functional>

#include "platform/user/QueueSources.h"
#include "platform/vcl/forms/Application.h"

// False when the condition did not hold within five seconds.
inline bool RunUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    Application->ProcessMessages();
    if (done()) return true;
    PullDisplayEvents(20);
  }
  return done();
}
