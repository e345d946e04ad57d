// The screen context, the metrics table and the services of the display.
#include "WindowTestFixture.h"

#include "platform/gdi/GraphicErrors.h"
#include "platform/user/Cursor.h"
#include "platform/user/Paint.h"
#include "platform/user/Screen.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"

namespace {

using ScreenServices = WindowTest;

TEST_F(ScreenServices, TheScreenContextIsACaptureOfTheComposedScreen) {
  HWND w = CreateTop({10, 10, 60, 60});
  ui_.RunUntilIdle();
  HDC screen = GetDC(nullptr);
  Bitmap copy(100, 100);
  DC target(copy);
  target.BitBlt(0, 0, 100, 100, *screen, 0, 0, SRCCOPY);
  ReleaseDC(nullptr, screen);
  // The window covers 10 to 60 on both axes, so (30, 30) falls on its white background and (80,
  // 80) on the bare desktop.
  EXPECT_EQ(copy.Pixel(30, 30), RGB(255, 255, 255));
  EXPECT_EQ(copy.Pixel(80, 80), ColorToRGB(display_->DesktopColor()));
  DestroyWindow(w);
  EXPECT_FALSE(ReleaseDC(nullptr, screen));  // already released
}

TEST_F(ScreenServices, MetricsComeFromTheClassicTableAndTheScreen) {
  struct Case {
    int index;
    int value;
  };
  // The last row pins the answer for an unknown index: 0, not an exception.
  const Case cases[] = {{SM_CXFRAME, 4}, {SM_CYCAPTION, 19}, {SM_CYSMCAPTION, 16}, {SM_CXDLGFRAME, 3},
                        {SM_CXVSCROLL, 16}, {SM_CXSMICON, 16}, {SM_CXDOUBLECLK, 4}, {SM_CYMENU, 19},
                        {SM_CXSCREEN, 1280}, {SM_CYSCREEN, 1024}, {9999, 0}};
  for (const Case& c : cases) EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.index;
  EXPECT_EQ(GetDoubleClickTime(), 500u);
}

TEST_F(ScreenServices, DpiBeepShellAndClipboardGoThroughTheDisplay) {
  EXPECT_EQ(GetLogicalDpi(), 96);
  SetLogicalDpi(120);
  EXPECT_EQ(GetLogicalDpi(), 120);
  // Zero drops the 120 set above, so the next reading follows the display again and gives 144.
  SetLogicalDpi(0);
  display_->SetLogicalDpi(144);
  EXPECT_EQ(GetLogicalDpi(), 144);

  MessageBeep(MB_ICONEXCLAMATION);
  EXPECT_EQ(display_->Beeps(), (std::vector<unsigned>{MB_ICONEXCLAMATION}));
  EXPECT_TRUE(ShellOpen("https://example.org/a b"));
  EXPECT_FALSE(ShellOpen(""));
  // The refused open leaves no entry, and the accepted address is kept as given, space included.
  EXPECT_EQ(display_->OpenedURLs(), (std::vector<std::string>{"https://example.org/a b"}));
  SetClipboardText("grüß");
  EXPECT_EQ(GetClipboardText(), std::optional<std::string>("grüß"));
}

TEST_F(ScreenServices, TheHelpCallOpensTheFileOrHandsTheTopicOn) {
  std::vector<unsigned> topics;
  // The hook captures the local topics by reference, so the previous one is kept and put back at
  // the end; otherwise a later help call could write to a dead vector.
  const HelpTopicHook installed = SetHelpTopicHook([&](unsigned topic) { topics.push_back(topic); });
  EXPECT_TRUE(WinHelp("", HELP_CONTEXT, 42));
  EXPECT_EQ(topics, (std::vector<unsigned>{42}));
  EXPECT_TRUE(WinHelp("/docs/app.html", HELP_CONTEXT, 7));
  // When a file is given, the topic number becomes its fragment, and the topic hook is not what
  // opens it.
  EXPECT_EQ(display_->OpenedURLs(), (std::vector<std::string>{"/docs/app.html#7"}));

  // The handler's result becomes WinHelp's own, hence the false below. It records 1000 + 5 = 1005,
  // which tells its entry apart from the plain 5 the topic hook would add.
  const HelpHandler old = SetHelpHandler([&](const std::string&, unsigned, unsigned topic) {
    topics.push_back(1000 + topic);
    return false;
  });
  EXPECT_FALSE(WinHelp("", HELP_CONTEXT, 5));
  EXPECT_EQ(topics.back(), 1005u);
  SetHelpHandler(old);
  SetHelpTopicHook(installed);
}

TEST_F(ScreenServices, CursorsFromMasksAndTheClassCursorOverItsWindow) {
  // 32x32: the top-left 16x16 black, the rest transparent.
  std::vector<std::uint8_t> andMask(32 * 4, 0xFF), xorMask(32 * 4, 0x00);
  // A row is 32 / 8 = 4 bytes, so y * 4 is the start of row y and its first two bytes hold pixels
  // 0 to 15. A clear AND bit with a clear XOR bit gives black; a set AND bit keeps the screen.
  for (int y = 0; y < 16; ++y) andMask[y * 4] = andMask[y * 4 + 1] = 0x00;
  HCURSOR cursor = CreateCursor(3, 4, 32, 32, andMask.data(), xorMask.data());
  EXPECT_EQ(cursor->hotSpot, (TPoint{3, 4}));
  EXPECT_EQ(cursor->mask.Pixel(5, 5), 0u);           // shown
  EXPECT_EQ(cursor->mask.Pixel(20, 20), 0xFFFFFFu);  // transparent
  // The hot spot must lie inside the cursor: x = 40 is beyond a width of 32. The next call fails
  // on its zero width.
  EXPECT_THROW(CreateCursor(40, 0, 32, 32, andMask.data(), xorMask.data()), EInvalidGraphic);
  EXPECT_THROW(CreateCursor(0, 0, 0, 32, andMask.data(), xorMask.data()), EInvalidGraphic);
  // Loading a standard cursor twice yields the same handle, while an unknown id yields null and
  // does not throw.
  EXPECT_EQ(LoadCursor(IDC_IBEAM), LoadCursor(IDC_IBEAM));
  EXPECT_EQ(LoadCursor(12345), nullptr);

  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.hCursor = cursor;
  wc.lpszClassName = "WithCursor";
  RegisterClass(wc);
  CreateWindowEx(0, "WithCursor", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr);
  ui_.RunUntilIdle();
  // The class cursor is applied in response to the pointer moving over the window, so the move has
  // to be processed before GetCursor is checked.
  ui_.MoveTo({25, 25});
  ui_.RunUntilIdle();
  EXPECT_EQ(GetCursor(), cursor);
  const BackendWindowId id = display_->WindowAt({25, 25});
  ASSERT_TRUE(display_->Cursor(id));
  // The cursor must also have reached the display's own window, not just the state that GetCursor
  // reads.
  EXPECT_EQ(display_->Cursor(id)->hotSpot, (TPoint{3, 4}));
}

}  // namespace
