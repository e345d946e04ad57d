#pragma once
// The two kinds of X desktop the tests run on: a bare server, where the program places and
// focuses its windows itself, and one with a window manager, as people have.

#include <gtest/gtest.h>

#include <string>

#include "platform/backend/tests/ManagedXServer.h"
#include "platform/backend/tests/XvfbServer.h"

enum class XDesktop { Bare, WindowManager };

inline std::string XDesktopName(const testing::TestParamInfo<XDesktop>& info) {
  return info.param == XDesktop::Bare ? "Bare" : "WindowManager";
}

// In SetUp: skips when the servers are not installed, fails when they did not start; sets
// `display` to the desktop's.
#define REQUIRE_X_DESKTOP(kind, display)             \
  do {                                               \
    if ((kind) == XDesktop::Bare) {                  \
      XvfbServer& bare = XvfbServer::Shared();       \
      REQUIRE_XVFB(bare);                            \
      (display) = bare.Display();                    \
    } else {                                         \
      ManagedXServer& managed = ManagedXServer::Shared(); \
      REQUIRE_WINDOW_MANAGER(managed);               \
      (display) = managed.Display();                 \
    }                                                \
  } while (0)
