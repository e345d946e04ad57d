#include <gtest/gtest.h>

#include <string>

#include "demo/Main.h"
#include "demo/Program.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/user/tests/WindowTestFixture.h"
#include "platform/vcl/Application.h"

namespace {

class ProgramTest : public WindowTest {};

// The whole run as the program makes it: Alt+X typed once the main window is up chooses
// File > Exit, which closes the window and ends the loop with exit code 0.
TEST_F(ProgramTest, AltXEndsTheRunWithExitCodeZero) {
  std::string titleWhenShown;
  bool mainWindowCame = false;
  OnNextModalWindow([&](HWND) {
    mainWindowCame = true;
    titleWhenShown = Application->Title();
    ui_.KeyDown(VK_MENU);
    ui_.KeyDown('X');
    ui_.KeyUp('X');
    ui_.KeyUp(VK_MENU);
  });

  EXPECT_EQ(RunKelDem32(), 0);
  EXPECT_TRUE(mainWindowCame);
  EXPECT_EQ(titleWhenShown, "Kellib Demo");
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_EQ(Application->ComponentCount(), 0) << "every window went with the main one";
}

}  // namespace
