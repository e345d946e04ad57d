// The menu bar area and help mode: height reserved below the caption, hooks for painting,
// clicks and menu keys, and SC_CONTEXTHELP turning the next click into WM_HELP.
#include "WindowTestFixture.h"

#include "platform/user/MenuBar.h"
#include "platform/user/WindowPos.h"

namespace {

// The hooks are set without naming a window, so they are shared, and those of a test refer to its
// local variables. The destructor replaces them with empty ones so that they do not carry over
// into the next test.
class MenuBarTest : public WindowTest {
protected:
  ~MenuBarTest() override { SetMenuBarHooks({}); }
};

TEST_F(MenuBarTest, TheBarTakesItsHeightFromTheClientAndCallsTheHooks) {
  HWND w = CreateTop({100, 100, 400, 300}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const TRect before = ClientRect(w);
  std::vector<TRect> painted;
  std::vector<TPoint> clicks;
  std::vector<unsigned> keys;
  MenuBarHooks hooks;
  hooks.paint = [&](HWND, DC& dc, const TRect& bar) {
    painted.push_back(bar);
    dc.FillRect(bar, Brush(clRed));
  };
  hooks.click = [&](HWND, TPoint screen) { clicks.push_back(screen); };
  hooks.key = [&](HWND, unsigned ch) {
    keys.push_back(ch);
    return true;
  };
  SetMenuBarHooks(hooks);
  SetMenuBarHeight(w, 19);
  EXPECT_EQ(ClientRect(w).Height(), before.Height() - 19);
  // The rectangle is in window coordinates. A frame of 4 and a caption of 19 put the top at 23,
  // the height of 19 puts the bottom at 42, and the width of 300 less the frame puts the right
  // edge at 296.
  EXPECT_EQ(MenuBarRect(w), (TRect{4, 23, 296, 42}));
  ui_.RunUntilIdle();
  ASSERT_FALSE(painted.empty());
  // (150, 130) on the screen is (50, 30) in the window, inside the bar. The same point serves for
  // painting, hit testing and the click.
  EXPECT_EQ(ScreenPixel(150, 130), ColorToRGB(clRed));
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, PointToLParam({150, 130})), HTMENU);

  ui_.Click({150, 130});
  EXPECT_EQ(clicks, (std::vector<TPoint>{{150, 130}}));
  ui_.KeyCombination({VK_MENU, VK_F});
  ui_.PressKey(VK_MENU);
  // Alt with a letter passes the character, and Alt pressed alone passes 0.
  EXPECT_EQ(keys, (std::vector<unsigned>{'f', 0}));
}

TEST_F(MenuBarTest, ContextHelpTurnsTheNextClickIntoHelp) {
  HWND w = CreateTop({100, 100, 400, 300}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, WS_EX_CONTEXTHELP);
  HWND child = CreateChild(w, {10, 10, 60, 40}, WS_CHILD | WS_VISIBLE, 33);
  ui_.RunUntilIdle();
  ClearLog();
  ui_.Click({370, 112});  // the help button, left of close
  ExpectSequence(Take({WM_SYSCOMMAND}), {{w, WM_SYSCOMMAND, SC_CONTEXTHELP}});
  HELPINFO seen;
  Handle(child, [&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    // The structure is copied because the pointer in lParam need not stay valid after the message.
    if (msg == WM_HELP) seen = *FromLParam<HELPINFO>(lParam);
    return std::nullopt;
  });
  TPoint inside{20, 20};
  // Converting from the child's coordinates keeps the click independent of the frame's size.
  ClientToScreen(child, inside);
  ui_.Click(inside);
  // The click that asks for help is used up and does not reach the child as a button press.
  EXPECT_TRUE(Take({WM_LBUTTONDOWN}).empty());
  EXPECT_EQ(seen.hItemHandle, child);
  // This is the id given to the child when it was created.
  EXPECT_EQ(seen.iCtrlId, 33);
  EXPECT_EQ(seen.MousePos, inside);
  ui_.Click(inside);  // help mode lasts one click
  ExpectSequence(Take({WM_LBUTTONDOWN}), {{child, WM_LBUTTONDOWN}});
}

}  // namespace
