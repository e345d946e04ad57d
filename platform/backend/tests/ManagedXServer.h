#pragma once
// An X server with a real window manager on it, of the tests' own: an Xvfb and Debian's openbox
// running there, as on a person's desktop.

#include <sys/types.h>

#include <string>

#include "platform/backend/tests/XvfbServer.h"

class ManagedXServer {
public:
  ManagedXServer();
  ~ManagedXServer();
  ManagedXServer(const ManagedXServer&) = delete;
  ManagedXServer& operator=(const ManagedXServer&) = delete;

  // Once the window manager manages the screen.
  bool Running() const { return failure_.empty(); }
  const std::string& Display() const { return xvfb_.Display(); }
  const std::string& Failure() const { return failure_; }

  static bool Installed();
  // The server the window-manager tests share, started on first use.
  static ManagedXServer& Shared();

private:
  XvfbServer xvfb_;
  pid_t pid_ = 0;
  std::string failure_;
};

// In a test body: skips with a message when Xvfb or openbox is missing, fails when they did not
// start.
#define REQUIRE_WINDOW_MANAGER(server)                                                   \
  do {                                                                                   \
    if (!ManagedXServer::Installed()) GTEST_SKIP() << "Xvfb or openbox is not installed"; \
    ASSERT_TRUE((server).Running()) << (server).Failure();                               \
  } while (0)
