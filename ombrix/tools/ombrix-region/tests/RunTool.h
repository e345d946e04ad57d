#pragma once
// Runs the built ombrix-region with arguments and standard input, in a folder of its own, and
// collects what it printed and how it ended.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

struct ToolResult {
  // Stays -1 when the tool could not be started, and is -1 too when a signal ended it.
  int exitCode = -1;
  std::string out, err;
};

class RegionToolTest : public testing::Test {
protected:
  RegionToolTest() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep test runs side by side apart; a folder left under the same
    // name is removed first.
    dir_ = std::filesystem::temp_directory_path() /
           ("ombrix-region-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~RegionToolTest() override { std::filesystem::remove_all(dir_); }

  // A file in the test's folder; returns its path.
  std::string Write(const std::string& name, const std::string& content) const {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  ToolResult Run(std::vector<std::string> args, const std::string& input = "") const {
    return RunReading(std::move(args), Write("stdin", input));
  }
  // With standard input opened from the path, which may be any kind of file.
  ToolResult RunReading(std::vector<std::string> args, const std::string& in) const {
    const std::string out = PathOf("stdout"), err = PathOf("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    args.insert(args.begin(), OMBRIX_REGION_TOOL);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, OMBRIX_REGION_TOOL, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ToolResult result;
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << OMBRIX_REGION_TOOL;
      return result;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = Slurp(out);
    result.err = Slurp(err);
    return result;
  }

private:
  static std::string Slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::filesystem::path dir_;
};
