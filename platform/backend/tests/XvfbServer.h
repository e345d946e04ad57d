#pragma once
// An X server of the tests' own: Xvfb started with -displayfd, so it picks a free display number
// itself and parallel test programs never race for one.

#include <sys/types.h>

#include <string>
#include <vector>

// Whether an executable of that name is on PATH.
bool ProgramOnPath(const char* name);
// Starts a program that ends with the test program, its output discarded, on the display if one
// is given. Returns its process id, or -1.
pid_t StartServerProcess(std::vector<std::string> args, const char* display);

class XvfbServer {
public:
  // screen: Xvfb's -screen 0 argument, e.g. "1280x1024x24".
  explicit XvfbServer(const std::string& screen = "1280x1024x24");
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool Running() const { return !display_.empty(); }
  const std::string& Display() const { return display_; }  // ":N"
  const std::string& Failure() const { return failure_; }

  static bool Installed();
  // The server the X tests share, started on first use.
  static XvfbServer& Shared();

private:
  pid_t pid_ = 0;
  std::string display_;
  std::string failure_;
};

// In a test body: skips with a message when Xvfb is missing, fails when it did not start.
#define REQUIRE_XVFB(server)                                                        \
  do {                                                                              \
    if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";          \
    ASSERT_TRUE((server).Running()) << "Xvfb did not start: " << (server).Failure(); \
  } while (0)
