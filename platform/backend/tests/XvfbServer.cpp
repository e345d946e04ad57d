#include "platform/backend/tests/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {
// Xvfb starts in well under a second; this only bounds a server that hangs.
constexpr int kStartTimeoutMs = 20000;
}  // namespace

bool ProgramOnPath(const char* name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
  return false;
}

bool XvfbServer::Installed() { return ProgramOnPath("Xvfb"); }

pid_t StartServerProcess(std::vector<std::string> args, const char* display) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The server goes when the test program does, even when it is killed mid-test.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(1);
  // Keep the server's chatter out of the test output.
  int devNull = open("/dev/null", O_WRONLY);
  if (devNull >= 0) {
    dup2(devNull, 1);
    dup2(devNull, 2);
  }
  if (display) setenv("DISPLAY", display, 1);
  execvp(argv[0], argv.data());
  _exit(127);
}

XvfbServer& XvfbServer::Shared() {
  static XvfbServer server;
  return server;
}

XvfbServer::XvfbServer(const std::string& screen) {
  if (!Installed()) return;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    failure_ = "no pipe";
    return;
  }
  // The write end must survive the exec: Xvfb writes the display number into it.
  fcntl(fds[1], F_SETFD, 0);
  pid_ = StartServerProcess({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                             "-nolisten", "tcp", "-noreset"},
                            nullptr);
  close(fds[1]);
  if (pid_ <= 0) {
    pid_ = 0;
    close(fds[0]);
    failure_ = "cannot start Xvfb";
    return;
  }
  std::string number;
  pollfd ready{fds[0], POLLIN, 0};
  while (poll(&ready, 1, kStartTimeoutMs) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    failure_ = "Xvfb gave no display number";
    return;
  }
  display_ = ":" + number;
}

XvfbServer::~XvfbServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}
