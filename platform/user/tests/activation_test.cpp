// Activation: clicks activate with WA_CLICKACTIVE unless WM_MOUSEACTIVATE says otherwise, and
// the sequence the windows see.
#include "WindowTestFixture.h"

#include "platform/user/Activation.h"
#include "platform/user/WindowPos.h"

namespace {

using ActivationTest = WindowTest;

// The click at (250, 50) lands in b while a is active, so the test sees a whole change of
// activation in one log. The queue is drained and the log cleared first, because creating and
// activating the windows records messages of the same codes.
TEST_F(ActivationTest, ClickingAnInactiveWindowActivatesIt) {
  HWND a = CreateTop({0, 0, 100, 100});
  HWND b = CreateTop({200, 0, 300, 100});
  SetActiveWindow(a);
  ui_.RunUntilIdle();
  ClearLog();
  ui_.Click({250, 50});
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetFocus(), b);
  // The order is part of what is checked: the window under the pointer is asked first, then a is
  // deactivated before b is activated, then the focus moves, and the button message comes last. In
  // each WM_ACTIVATE the lParam names the other window of the pair.
  ExpectSequence(Take({WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS, WM_LBUTTONDOWN}),
                 {{b, WM_MOUSEACTIVATE, b.Value(), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
                  {a, WM_NCACTIVATE, 0},
                  {a, WM_ACTIVATE, WA_INACTIVE, HandleToLParam(b)},
                  {b, WM_NCACTIVATE, 1},
                  {b, WM_ACTIVATE, WA_CLICKACTIVE, HandleToLParam(a)},
                  {a, WM_KILLFOCUS},
                  {b, WM_SETFOCUS},
                  {b, WM_LBUTTONDOWN}});
  EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), b);  // brought to the front
}

TEST_F(ActivationTest, MouseActivateCanRefuseActivationAndEatTheClick) {
  HWND a = CreateTop({0, 0, 100, 100});
  HWND b = CreateTop({200, 0, 300, 100});
  SetActiveWindow(a);
  // The handler captures this variable by reference, so assigning it later changes the reply
  // without installing a second handler.
  int answer = MA_NOACTIVATE;
  Handle(b, [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_MOUSEACTIVATE) return answer;
    return std::nullopt;
  });
  ui_.RunUntilIdle();
  ClearLog();
  ui_.Click({250, 50});
  EXPECT_EQ(GetActiveWindow(), a);
  // MA_NOACTIVATE refuses the activation alone; b still gets the button message.
  ExpectSequence(Take({WM_LBUTTONDOWN}), {{b, WM_LBUTTONDOWN}});
  answer = MA_ACTIVATEANDEAT;
  ui_.Click({250, 50});
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_TRUE(Take({WM_LBUTTONDOWN}).empty());
}

TEST_F(ActivationTest, HidingOrDestroyingTheActiveWindowActivatesTheNext) {
  HWND a = CreateTop({0, 0, 100, 100});
  HWND b = CreateTop({200, 0, 300, 100});
  SetActiveWindow(b);
  // A hidden window still exists, so b can be shown again, and showing it makes it active once
  // more.
  ShowWindow(b, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), a);
  ShowWindow(b, SW_SHOW);
  EXPECT_EQ(GetActiveWindow(), b);
  DestroyWindow(b);
  EXPECT_EQ(GetActiveWindow(), a);
  ClearLog();
  DestroyWindow(a);
  // No other window is left to take over, so the active window becomes null.
  EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST_F(ActivationTest, TheNextModalWindowIsHandedToTheWaitingAction) {
  HWND a = CreateTop({0, 0, 100, 100});
  SetActiveWindow(a);
  HWND seen;
  // The action is kept for one use. It runs when a different window becomes active or when a modal
  // loop is announced, whichever comes first.
  OnNextModalWindow([&](HWND h) { seen = h; });
  SetActiveWindow(a);  // the same window again is no news
  EXPECT_EQ(seen, nullptr);
  HWND dialog = CreateTop({20, 20, 80, 80});
  EXPECT_EQ(seen, dialog);
  seen = nullptr;
  CreateTop({30, 30, 90, 90});  // the action ran once
  EXPECT_EQ(seen, nullptr);
  // The first action is used up, so a new one is registered. NotifyModalLoopStarted hands over the
  // window it is given, although no window is created here.
  OnNextModalWindow([&](HWND h) { seen = h; });
  NotifyModalLoopStarted(a);
  EXPECT_EQ(seen, a);
}

}  // namespace
