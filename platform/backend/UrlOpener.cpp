/*
 * Starts the desktop's opener as a child process and remembers its pid, so that a later call can
 * collect it once it has ended.
 */
#include "platform/backend/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <mutex>
#include <vector>

extern char** environ;

namespace {
std::mutex openersMutex;
std::vector<pid_t> runningOpeners;

// Collects the exit status of openers that have finished so they leave no zombies behind.
void ReapFinishedOpeners() {
  // With WNOHANG, 0 means still running and keeps the pid; the pid itself or -1 for an error drops
  // it.
  std::erase_if(runningOpeners, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}
}  // namespace

bool IsOpenableTarget(const std::string& target) {
  return !target.empty() && target.front() != '-' && target.find('\0') == std::string::npos;
}

bool StartOpener(const std::string& target) {
  if (!IsOpenableTarget(target)) return false;
  std::lock_guard lock(openersMutex);
  ReapFinishedOpeners();
  std::string program = "xdg-open";
  std::string argument = target;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns an error number rather than setting errno.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  runningOpeners.push_back(pid);
  return true;
}
