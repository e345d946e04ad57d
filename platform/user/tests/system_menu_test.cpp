// The window menu: what it offers in each window state, how Alt+Space and the caption icon open
// it and what choosing sends, and moving and sizing from the keyboard as its Move and Size do.
#include "WindowTestFixture.h"

#include "platform/user/Activation.h"
#include "platform/user/Capture.h"
#include "platform/user/Frame.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/SystemMenu.h"
#include "platform/user/WindowPos.h"

namespace {

class SystemMenu : public WindowTest {
protected:
  ~SystemMenu() override { SetSystemMenuHandler({}); }

  // A handler that records what it was shown and answers with choice.
  void Answer(UINT choice) {
    SetSystemMenuHandler([this, choice](HWND hwnd, const std::vector<SystemMenuItem>& items, TPoint at) {
      shownFor_ = hwnd;
      shownAt_ = at;
      shown_ = items;
      return choice;
    });
  }

  // The commands of the items the window's menu enables, in menu order.
  static std::vector<UINT> Enabled(HWND w) {
    std::vector<UINT> commands;
    for (const SystemMenuItem& item : SystemMenuItems(w))
      if (item.command && item.enabled) commands.push_back(item.command);
    return commands;
  }

  static TPoint IconCentre(HWND w) {
    const TRect r = WindowRect(w);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtr(w, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtr(w, GWL_EXSTYLE));
    const TRect icon = LayoutNonClient(style, exStyle, 0, {r.Width(), r.Height()}).icon;
    return {r.Left + (icon.Left + icon.Right) / 2, r.Top + (icon.Top + icon.Bottom) / 2};
  }

  HWND shownFor_;
  TPoint shownAt_{-1, -1};
  std::vector<SystemMenuItem> shown_;
};

struct StateCase {
  const char* name;
  DWORD style;
  int show;
  std::vector<UINT> enabled;
};

TEST_F(SystemMenu, TheWindowStateAndStyleEnableTheCommands) {
  const std::vector<StateCase> cases = {
      {"normal, sizeable", WS_OVERLAPPEDWINDOW, SW_SHOWNORMAL, {SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}},
      {"maximised", WS_OVERLAPPEDWINDOW, SW_MAXIMIZE, {SC_RESTORE, SC_MINIMIZE, SC_CLOSE}},
      {"minimised", WS_OVERLAPPEDWINDOW, SW_MINIMIZE, {SC_RESTORE, SC_MOVE, SC_MAXIMIZE, SC_CLOSE}},
      {"fixed frame, no boxes", WS_CAPTION | WS_SYSMENU, SW_SHOWNORMAL, {SC_MOVE, SC_CLOSE}},
      {"borderless with a minimise box", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, SW_SHOWNORMAL, {SC_MOVE, SC_MINIMIZE, SC_CLOSE}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    HWND w = CreateTop({100, 100, 300, 250}, c.style);
    ShowWindow(w, c.show);
    EXPECT_EQ(Enabled(w), c.enabled);
    DestroyWindow(w);
  }
  // Close is the default item; a window without WS_SYSMENU has no menu.
  HWND w = CreateTop({100, 100, 300, 250}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const std::vector<SystemMenuItem> items = SystemMenuItems(w);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back().command, static_cast<UINT>(SC_CLOSE));
  EXPECT_TRUE(items.back().isDefault);
  EXPECT_TRUE(SystemMenuItems(CreateTop({0, 0, 50, 50}, WS_POPUP | WS_VISIBLE)).empty());
}

TEST_F(SystemMenu, CloseIsGreyedForAClassWithoutClose) {
  WNDCLASS wc;
  wc.style = CS_NOCLOSE;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "NoCloseFrame";
  RegisterClass(wc);
  HWND w = CreateWindowEx(0, "NoCloseFrame", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 150, nullptr);
  EXPECT_EQ(Enabled(w), (std::vector<UINT>{SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}));
}

TEST_F(SystemMenu, AltSpaceAndTheCaptionIconOpenItUnderTheIconAndTheChoiceIsSent) {
  HWND w = CreateTop({100, 100, 400, 300}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND child = CreateChild(w, {10, 10, 60, 40});
  SetFocus(child);
  ui_.RunUntilIdle();
  const TPoint underCaption{100 + GetSystemMetrics(SM_CXFRAME),
                            100 + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION)};
  Answer(SC_MAXIMIZE);
  // Alt+Space in a child opens the top-level window's menu.
  ui_.KeyCombination({VK_MENU, VK_SPACE});
  ui_.RunUntilIdle();
  EXPECT_EQ(shownFor_, w);
  EXPECT_EQ(shownAt_, underCaption);
  EXPECT_EQ(shown_.size(), SystemMenuItems(w).size());
  EXPECT_TRUE(IsZoomed(w));

  Answer(0);  // dismissed: nothing is sent
  ClearLog();
  ui_.Click(IconCentre(w));
  ui_.RunUntilIdle();
  EXPECT_EQ(shownFor_, w);
  EXPECT_TRUE(Take({WM_SYSCOMMAND}).empty());
  EXPECT_TRUE(IsZoomed(w));

  Answer(SC_RESTORE);
  ui_.AdvanceClock(1000);  // not a double click, which would close the window
  ui_.Click(IconCentre(w));
  ui_.RunUntilIdle();
  EXPECT_FALSE(IsZoomed(w));
  EXPECT_EQ(WindowRect(w), (TRect{100, 100, 400, 300}));
}

TEST_F(SystemMenu, AltSpaceOpensNothingWithoutTheWindowMenuStyle) {
  HWND w = CreateTop({100, 100, 300, 200}, WS_POPUP | WS_VISIBLE);
  SetFocus(w);
  Answer(SC_CLOSE);
  ui_.KeyCombination({VK_MENU, VK_SPACE});
  ui_.RunUntilIdle();
  EXPECT_FALSE(shownFor_);
  EXPECT_TRUE(IsWindow(w));
}

struct KeyMoveCase {
  const char* name;
  UINT command;
  std::vector<int> keys;  // the last one ends the loop
  TRect expected;
};

TEST_F(SystemMenu, ArrowKeysMoveAndSizeEnterKeepsAndEscapePutsBack) {
  const TRect start{100, 100, 300, 250};
  const std::vector<KeyMoveCase> cases = {
      {"move right twice and down", SC_MOVE, {VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN}, {116, 108, 316, 258}},
      {"move up and left", SC_MOVE, {VK_UP, VK_LEFT, VK_RETURN}, {92, 92, 292, 242}},
      {"escape after moving", SC_MOVE, {VK_RIGHT, VK_DOWN, VK_ESCAPE}, start},
      // The first arrow picks the edge, the next ones move it.
      {"right edge out", SC_SIZE, {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RETURN}, {100, 100, 316, 250}},
      {"left edge in", SC_SIZE, {VK_LEFT, VK_RIGHT, VK_RETURN}, {108, 100, 300, 250}},
      {"top edge up", SC_SIZE, {VK_UP, VK_UP, VK_RETURN}, {100, 92, 300, 250}},
      {"a second arrow across makes a corner", SC_SIZE, {VK_DOWN, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_RETURN}, {100, 100, 308, 258}},
      {"escape after sizing", SC_SIZE, {VK_RIGHT, VK_RIGHT, VK_ESCAPE}, start},
  };
  for (const KeyMoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    HWND w = CreateTop(start, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ui_.RunUntilIdle();
    ClearLog();
    SendMessage(w, WM_SYSCOMMAND, c.command, 0);
    EXPECT_EQ(GetCapture(), w);
    for (int vk : c.keys) ui_.PressKey(vk);
    ui_.RunUntilIdle();
    EXPECT_EQ(WindowRect(w), c.expected);
    EXPECT_EQ(GetCapture(), nullptr);
    const std::vector<Received> loop = Take({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE});
    ExpectSequence(loop, {{w, WM_ENTERSIZEMOVE}, {w, WM_EXITSIZEMOVE}});
    DestroyWindow(w);
  }
}

TEST_F(SystemMenu, TheMouseMovesAKeyboardMoveAlongAndAClickEndsIt) {
  HWND w = CreateTop({100, 100, 300, 250}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ui_.MoveTo({500, 400});
  ui_.RunUntilIdle();
  SendMessage(w, WM_SYSCOMMAND, SC_MOVE, 0);
  ui_.PressKey(VK_RIGHT);
  ui_.MoveTo({520, 390});  // relative to where the pointer was: 20 right, 10 up
  ui_.RunUntilIdle();
  EXPECT_EQ(WindowRect(w), (TRect{128, 90, 328, 240}));
  ui_.Press(mbLeft);
  ui_.Release(mbLeft);
  ui_.MoveTo({600, 450});
  ui_.RunUntilIdle();
  EXPECT_EQ(WindowRect(w), (TRect{128, 90, 328, 240}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SystemMenu, KeyboardSizingKeepsTheMinimumTrackSizeAndAFixedFrameDoesNotSize) {
  HWND w = CreateTop({100, 100, 300, 250}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  SendMessage(w, WM_SYSCOMMAND, SC_SIZE, 0);
  ui_.PressKey(VK_LEFT);  // picks the left edge
  for (int i = 0; i < 40; ++i) ui_.PressKey(VK_RIGHT);
  ui_.PressKey(VK_RETURN);
  ui_.RunUntilIdle();
  EXPECT_EQ(WindowRect(w).Width(), GetSystemMetrics(SM_CXMINTRACK));
  EXPECT_EQ(WindowRect(w).Right, 300);

  HWND fixed = CreateTop({100, 100, 300, 250}, WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  SendMessage(fixed, WM_SYSCOMMAND, SC_SIZE, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  ui_.PressKey(VK_RIGHT);
  ui_.RunUntilIdle();
  EXPECT_EQ(WindowRect(fixed), (TRect{100, 100, 300, 250}));
}

}  // namespace
