#include <gtest/gtest.h>

#include <string>

#include "demo/Main.h"
#include "demo/Program.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/user/tests/WindowTestFixture.h"
#include "platform/vcl/forms/Application.h"

namespace {

class ProgramTest : public WindowTest {};

// The whole run as the program makes it: the keys typed once the main window is up close it,
// which ends the loop with exit code 0 and takes every window of the program along.
TEST_F(ProgramTest, TheKeysThatCloseTheMainWindowEndTheRunWithExitCodeZero) {
  const struct {
    const char* name;
    int key;
  } cases[] = {
      {"Alt+X, File > Exit", 'X'},
      {"Alt+F4, the window's own close", VK_F4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string titleWhenShown;
    bool mainWindowCame = false;
    OnNextModalWindow([&](HWND) {
      mainWindowCame = true;
      titleWhenShown = Application->Title();
      ui_.KeyDown(VK_MENU);
      ui_.KeyDown(c.key);
      ui_.KeyUp(c.key);
      ui_.KeyUp(VK_MENU);
    });

    EXPECT_EQ(RunKelDem32(), 0);
    EXPECT_TRUE(mainWindowCame);
    EXPECT_EQ(titleWhenShown, "Kellib Demo");
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0) << "every window went with the main one";
  }
}

}  // namespace
