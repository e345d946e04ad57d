// A disabled window, and the windows inside it, get no input.
#include "WindowTestFixture.h"

#include "platform/user/Activation.h"

namespace {

using DisabledWindow = WindowTest;

// WM_MOUSEACTIVATE and WM_SETCURSOR are listed as well, so an empty result shows that the window
// was not even asked about the pointer.
const std::set<UINT> kInput{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, WM_NCLBUTTONDOWN, WM_KEYDOWN,
                            WM_KEYUP, WM_CHAR, WM_MOUSEACTIVATE, WM_SETCURSOR, WM_MOUSEWHEEL};

TEST_F(DisabledWindow, GetsNoInputAndAClickOnItGoesNowhere) {
  HWND top = CreateTop({0, 0, 200, 200});
  HWND child = CreateChild(top, {50, 50, 150, 150});
  ui_.RunUntilIdle();
  SetFocus(child);
  ClearLog();
  // EnableWindow returns whether the window was disabled before: false here, true when it is
  // enabled again below.
  EXPECT_FALSE(EnableWindow(top, false));
  // The child holds the focus but cannot keep it under a disabled parent, so it loses it before
  // the parent hears WM_ENABLE.
  ExpectSequence(Take({WM_ENABLE, WM_KILLFOCUS}), {{child, WM_KILLFOCUS}, {top, WM_ENABLE, 0}});
  EXPECT_FALSE(IsWindowEnabled(top));
  EXPECT_TRUE(IsWindowEnabled(child));  // its own flag; input is stopped by the parent's
  EXPECT_FALSE(AcceptsInput(child));
  EXPECT_EQ(GetFocus(), nullptr);

  // The first click is over the child, the second over the parent alone, so both are covered.
  ui_.Click({100, 100});
  ui_.Click({10, 10});
  ui_.Wheel(120);
  ui_.PressKey(VK_A);
  ui_.TypeText("x");
  EXPECT_TRUE(Take(kInput).empty());

  // Enabling the parent is enough, as the child's own flag never changed.
  EXPECT_TRUE(EnableWindow(top, true));
  ui_.Click({100, 100});
  ExpectSequence(Take({WM_LBUTTONDOWN}), {{child, WM_LBUTTONDOWN}});
}

TEST_F(DisabledWindow, ADisabledChildTakesNoClicksAndItsParentNoneForIt) {
  HWND top = CreateTop({0, 0, 200, 200});
  HWND child = CreateChild(top, {50, 50, 150, 150});
  EnableWindow(child, false);
  ui_.RunUntilIdle();
  ClearLog();
  ui_.Click({100, 100});
  // The filter takes messages of both windows, so this also shows that the click did not fall
  // through to the enabled parent.
  EXPECT_TRUE(Take({WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
  // (10, 10) is outside the child, and there the parent still gets clicks.
  ui_.Click({10, 10});
  ExpectSequence(Take({WM_LBUTTONDOWN}), {{top, WM_LBUTTONDOWN}});
}

}  // namespace
