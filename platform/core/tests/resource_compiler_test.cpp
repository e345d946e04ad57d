/*
 * Runs the resource compiler as a separate process and checks its exit code, its messages on
 * stderr and that it writes its output. The fixture gives each test a temporary directory of its
 * own, where File creates the inputs and Output names the result. RunCompiler starts the program
 * with such paths and returns the exit code and messages for the test to compare.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

extern char** environ;

namespace {

struct CompilerRun {
  // Stays -1 if the compiler could not be started or was ended by a signal.
  int exitCode;
  std::string errors;
};

// Runs the resource compiler and collects what it writes to stderr.
CompilerRun RunCompiler(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {RESOURCE_COMPILER};
  argv.insert(argv.end(), args.begin(), args.end());
  // These pointers lead into the strings of argv, so argv must not change from here until the
  // process is started. The list has to end with a null pointer.
  std::vector<char*> pointers;
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);

  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  pid_t pid;
  const int spawned = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its write end before reading. The read below sees the end of the data
  // only when no writer is left, so an open end here would make it wait forever.
  close(pipeEnds[1]);
  CompilerRun run{-1, {}};
  char buffer[512];
  // Reading comes before waitpid because a compiler blocked on a full pipe would never exit.
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.errors.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    run.exitCode = WEXITSTATUS(status);
  return run;
}

class ResourceCompiler : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "resource_compiler_XXXXXX";
    // mkdtemp replaces the X characters in place, so the string then holds the real path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string File(const std::string& name, const std::string& content) {
    const std::string path = dir_ + "/" + name;
    // The temporary stream closes at the end of this statement, so the content is on file before
    // the compiler is started.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  std::string Output() const { return dir_ + "/out.cpp"; }

  std::string dir_;
};

}  // namespace

TEST_F(ResourceCompiler, FaultyInputStopsTheBuildWithTheReason) {
  const std::string data = File("data.bin", "x");
  const std::string good = File("good.str", "1 = 'one'\n");
  const std::string bad = File("bad.str", "1 = 'one'\n2 = 'two\n");
  struct Case { std::vector<std::string> args; std::string message; };
  // Names clash regardless of case: "Icon" and "ICON" of one type count as the same and are
  // reported in capitals. String ids must be unique across all the tables given. The same file is
  // passed twice here, which is why the message names it twice.
  const Case cases[] = {
      {{"STRINGTABLE", bad}, bad + ": Line 2: unterminated string"},
      {{"BITMAP", "Icon", data, "BITMAP", "ICON", data}, "BITMAP ICON is given twice"},
      {{"STRINGTABLE", good, "STRINGTABLE", good}, good + ": string id 1 is also in " + good},
      {{"RCDATA", "FORM", dir_ + "/missing.form"}, dir_ + "/missing.form: cannot be read"},
      {{"PICTURE", "X", data}, "unknown resource type PICTURE"},
      {{"BITMAP", "two words", data}, "resource name 'two words' is not a name"},
      {{"BITMAP", "X"}, "BITMAP needs a name and a file"},
      {{"STRINGTABLE"}, "STRINGTABLE needs a file"},
  };
  for (const Case& c : cases) {
    // The output path comes first, before the resources.
    std::vector<std::string> args = {Output()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CompilerRun run = RunCompiler(args);
    EXPECT_EQ(run.exitCode, 1) << c.message;
    // The whole of stderr is compared, so a second message would fail the test as well.
    EXPECT_EQ(run.errors, "resource_compiler: " + c.message + "\n");
  }
}

TEST_F(ResourceCompiler, OneNameMayServeSeveralTypes) {
  const std::string data = File("data.bin", "x");
  // Type and name together identify a resource, so BITMAP MAINICON and ICON MAINICON do not clash.
  const CompilerRun run =
      RunCompiler({Output(), "BITMAP", "MAINICON", data, "ICON", "MAINICON", data});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(std::filesystem::exists(Output()));
}
