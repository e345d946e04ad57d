// The non-client area: frame sizes of the border styles, hit testing of the parts, caption
// buttons and the frame's pixels.
#include "WindowTestFixture.h"

#include "platform/gdi/Icon.h"
#include "platform/user/Activation.h"
#include "platform/user/Frame.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"

namespace {

using NonClient = WindowTest;

TEST_F(NonClient, BorderStylesHaveTheClassicFrameSizes) {
  struct Case {
    const char* name;
    DWORD style;
    DWORD exStyle;
    TRect insets;
  };
  // The insets are left, top, right and bottom. A caption adds 19 to the top, as in 3 + 19 = 22,
  // and a tool window's adds 16. The scroll bars add 16 to the right and bottom, on top of the
  // client edge of 2.
  const Case cases[] = {
      {"none", WS_POPUP, 0, {0, 0, 0, 0}},
      {"single", WS_CAPTION | WS_SYSMENU, 0, {3, 22, 3, 3}},
      {"sizeable", WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0, {4, 23, 4, 4}},
      {"dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, {3, 22, 3, 3}},
      {"tool window", WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, {3, 19, 3, 3}},
      {"sizeable tool window", WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW, {4, 20, 4, 4}},
      {"thin border", WS_POPUP | WS_BORDER, 0, {1, 1, 1, 1}},
      {"client edge and scroll bars", WS_POPUP | WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE, {2, 2, 18, 18}},
  };
  for (const Case& c : cases) {
    HWND w = CreateWindowEx(c.exStyle, kRecorderClass, "", c.style, 10, 10, 200, 150, nullptr);
    TPoint origin{0, 0};
    ClientToScreen(w, origin);
    const TRect client = ClientRect(w);
    // Left and top are how far the client origin lies from the window's corner at (10, 10); right
    // and bottom are what remains of 200 by 150. For "single" the client is 194 wide, so the right
    // inset is 200 - 194 - 3 = 3.
    EXPECT_EQ((TRect{origin.X - 10, origin.Y - 10, 200 - client.Width() - (origin.X - 10), 150 - client.Height() - (origin.Y - 10)}),
              c.insets) << c.name;
    // The calculation from styles alone has to agree with what a real window shows.
    EXPECT_EQ(NonClientInsets(c.style, c.exStyle, 0), c.insets) << c.name;
    DestroyWindow(w);
  }
  TRect r{0, 0, 100, 50};
  AdjustWindowRectEx(r, WS_OVERLAPPEDWINDOW, true, 0);
  // The top moves up by the frame of 4, the caption of 19 and a menu bar of 19, because the third
  // argument says there is a menu.
  EXPECT_EQ(r, (TRect{-4, -4 - 19 - 19, 104, 54}));
}

TEST_F(NonClient, HitTestingFindsEachPartOfTheFrame) {
  HWND w = CreateTop({100, 100, 400, 300}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  struct Case {
    TPoint at;  // window coordinates
    int hit;
  };
  // The window is 300 by 200. The corners reach along the edges: (1, 10) is still the top-left
  // corner, while (1, 40) is the plain left edge. (4, 23) is the first client pixel, and x = 300
  // is already one past the window.
  const Case cases[] = {
      {{2, 100}, HTLEFT},       {{297, 100}, HTRIGHT},      {{150, 1}, HTTOP},
      {{150, 198}, HTBOTTOM},   {{1, 1}, HTTOPLEFT},        {{1, 10}, HTTOPLEFT},
      {{10, 198}, HTBOTTOMLEFT}, {{298, 198}, HTBOTTOMRIGHT}, {{290, 2}, HTTOPRIGHT},
      {{1, 40}, HTLEFT},        {{285, 12}, HTCLOSE},       {{268, 12}, HTMAXBUTTON},
      {{250, 12}, HTMINBUTTON}, {{10, 12}, HTSYSMENU},      {{150, 12}, HTCAPTION},
      {{150, 100}, HTCLIENT},   {{4, 23}, HTCLIENT},        {{300, 100}, HTNOWHERE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, PointToLParam({c.at.X + 100, c.at.Y + 100})), c.hit)
        << c.at.X << "," << c.at.Y;
  // A window region cuts the frame too.
  SetWindowRgn(w, Region::Rect(10, 10, 290, 190), false);
  // Screen (102, 200) is (2, 100) in the window, which was HTLEFT in the table. The region starts
  // at x = 10 and leaves it out.
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, PointToLParam({102, 200})), HTNOWHERE);
}

TEST_F(NonClient, CaptionButtonsActWhenReleasedOverThem) {
  HWND w = CreateTop({100, 100, 400, 300}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ui_.RunUntilIdle();
  ClearLog();
  // Pressed on close, released elsewhere: nothing.
  ui_.Drag({385, 112}, {300, 200});
  EXPECT_TRUE(IsWindow(w));
  // The button positions match the hit test table above: x = 350 is 250 in the window, and
  // likewise 368 is 268 and 385 is 285.
  ui_.Click({350, 112});  // minimise
  EXPECT_TRUE(IsIconic(w));
  // The log has been running since before the drag, so this also shows that the abandoned press on
  // close sent no command.
  ExpectSequence(Take({WM_SYSCOMMAND, WM_SIZE}), {{w, WM_SYSCOMMAND, SC_MINIMIZE}, {w, WM_SIZE, SIZE_MINIMIZED}});
  ShowWindow(w, SW_RESTORE);
  ui_.RunUntilIdle();
  ui_.Click({368, 112});  // maximise
  EXPECT_TRUE(IsZoomed(w));
  const int fx = GetSystemMetrics(SM_CXFRAME);
  // A maximised window is larger than the screen by its frame on each side, so that the frame
  // falls outside. With a frame of 4 that is (-4, -4, 1284, 1028).
  EXPECT_EQ(WindowRect(w), (TRect{-fx, -fx, 1280 + fx, 1024 + fx}));
  ShowWindow(w, SW_RESTORE);
  EXPECT_EQ(WindowRect(w), (TRect{100, 100, 400, 300}));
  ui_.RunUntilIdle();
  ClearLog();
  ui_.Click({385, 112});  // close
  // The button only sends a command; the command leads to WM_CLOSE, and default processing of that
  // destroys the window.
  ExpectSequence(Take({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
                 {{w, WM_SYSCOMMAND, SC_CLOSE}, {w, WM_CLOSE}, {w, WM_DESTROY}});
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(NonClient, TheFrameIsDrawnInTheClassicColours) {
  HWND w = CreateTop({100, 100, 400, 300}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ui_.RunUntilIdle();
  // The caption's colour depends on activation, so the pixel checks make no sense without this.
  ASSERT_EQ(GetActiveWindow(), w);
  EXPECT_EQ(ScreenPixel(100, 150), ColorToRGB(cl3DLight));       // outer edge, left
  EXPECT_EQ(ScreenPixel(101, 150), ColorToRGB(clBtnHighlight));  // inner edge
  // The right edge is exclusive, so 399 is the last column of the window.
  EXPECT_EQ(ScreenPixel(399, 150), ColorToRGB(cl3DDkShadow));
  EXPECT_EQ(ScreenPixel(104, 110), ColorToRGB(clActiveCaption));  // caption start, active
  EXPECT_EQ(ScreenPixel(150, 150), RGB(255, 255, 255));          // client
  // Losing activation must repaint the caption by itself; the test asks for no repaint.
  SetActiveWindow(nullptr);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(104, 110), ColorToRGB(clInactiveCaption));
}

TEST_F(NonClient, TheSmallIconIsDrawnAtTheLeftOfTheCaption) {
  HWND w = CreateTop({100, 100, 400, 300}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Bitmap color(32, 32), mask(32, 32, pf24bit);
  color.Fill(clRed);
  mask.Fill(clBlack);  // all of it covers the caption
  const Icon big(color, mask);
  // WM_SETICON answers 0 here because no big icon was set before; removing the icon further down
  // answers 1.
  EXPECT_EQ(SendMessage(w, WM_SETICON, ICON_BIG, ToLParam(&big)), 0);
  ui_.RunUntilIdle();
  // The icon place of a sizeable window: 16x16 at (6, 5) in window coordinates.
  EXPECT_EQ(ScreenPixel(106, 105), ColorToRGB(clRed));
  // The 32 by 32 icon is shrunk to 16 by 16, so its last pixel is (106 + 15, 105 + 15) = (121,
  // 120), and x = 123 is beyond it.
  EXPECT_EQ(ScreenPixel(121, 120), ColorToRGB(clRed));
  EXPECT_NE(ScreenPixel(123, 110), ColorToRGB(clRed));
  EXPECT_NE(SendMessage(w, WM_GETICON, ICON_BIG, 0), 0);
  // Drawing the big icon in the small place does not make it count as a small icon.
  EXPECT_EQ(SendMessage(w, WM_GETICON, ICON_SMALL, 0), 0);
  EXPECT_EQ(SendMessage(w, WM_SETICON, ICON_BIG, 0), 1);
  ui_.RunUntilIdle();
  EXPECT_NE(ScreenPixel(110, 110), ColorToRGB(clRed));
}

TEST_F(NonClient, TheCaptionShowsTheWindowTextInTheCaptionTextColour) {
  HWND w = CreateTop({100, 100, 400, 300}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // Pixels of the caption's text band in the caption text colour.
  auto textPixels = [this] {
    // The band starts to the right of the icon place and ends before the caption buttons, so
    // neither is counted.
    const Bitmap band = display_->CaptureScreen({124, 104, 340, 122});
    int n = 0;
    for (int y = 0; y < band.Height(); ++y)
      for (int x = 0; x < band.Width(); ++x) n += band.Pixel(x, y) == ColorToRGB(clCaptionText);
    return n;
  };
  ui_.RunUntilIdle();
  // With no text set, the count must be 0. This shows that nothing else in the band has the text
  // colour, so later hits come from the letters.
  EXPECT_EQ(textPixels(), 0);
  SetWindowText(w, "MMMM HHHH");
  ui_.RunUntilIdle();
  // A lower bound is enough to prove that text is drawn, without tying the test to exact letter
  // shapes.
  EXPECT_GT(textPixels(), 20);
}

// A right-to-left window reads its caption right to left ("abc!" shows as "!abc") and sets it
// against the caption buttons.
TEST_F(NonClient, ARightToLeftCaptionIsReadAndAlignedRightToLeft) {
  const auto caption = [this](const char* text, DWORD exStyle) {
    HWND w = CreateTop({100, 100, 400, 300}, WS_OVERLAPPEDWINDOW | WS_VISIBLE, exStyle);
    SetWindowText(w, text);
    ui_.RunUntilIdle();
    Bitmap band = display_->CaptureScreen({124, 104, 340, 122});
    DestroyWindow(w);
    ui_.RunUntilIdle();
    return band;
  };
  const auto textBox = [](const Bitmap& band) {
    TRect box{band.Width(), 0, 0, 0};
    for (int y = 0; y < band.Height(); ++y)
      for (int x = 0; x < band.Width(); ++x)
        if (band.Pixel(x, y) == ColorToRGB(clCaptionText)) box = {std::min(box.Left, x), 0, std::max(box.Right, x + 1), 0};
    return box;
  };
  const auto same = [](const Bitmap& a, const Bitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
  };
  const Bitmap leftToRight = caption("abc!", 0);
  const Bitmap rightToLeft = caption("abc!", WS_EX_RIGHT | WS_EX_RTLREADING);
  const TRect l = textBox(leftToRight), r = textBox(rightToLeft);
  EXPECT_LT(l.Left, 10);
  EXPECT_GT(r.Left, 100);
  EXPECT_GT(r.Right, leftToRight.Width() - 10);  // just before the minimise button
  EXPECT_TRUE(same(rightToLeft, caption("!abc", WS_EX_RIGHT)));
  EXPECT_FALSE(same(rightToLeft, caption("abc!", WS_EX_RIGHT)));
}

}  // namespace
