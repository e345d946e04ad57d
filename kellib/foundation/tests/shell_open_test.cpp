// The shell's "open" reaches the desktop with the target untouched, as one argument.
#include "platform/user/tests/WindowTestFixture.h"

#include "kellib/foundation/KelVCL.h"

namespace {

using ShellOpenTest = WindowTest;

TEST_F(ShellOpenTest, HandsTheExactTargetToTheDesktopAndNothingForAnEmptyOne) {
  ShellOpen("");
  ShellOpen("https://example.org/a b?x=1&y='2'");
  ShellOpen("docs/read me.txt; rm -rf x");
  EXPECT_EQ(display_->OpenedURLs(),
            (std::vector<std::string>{"https://example.org/a b?x=1&y='2'", "docs/read me.txt; rm -rf x"}));
}

}  // namespace
