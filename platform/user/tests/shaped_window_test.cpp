// A window region: the screen shows the desktop outside it and no mouse input lands there.
#include "WindowTestFixture.h"

#include "platform/user/Paint.h"
#include "platform/user/WindowPos.h"

namespace {

using ShapedWindow = WindowTest;

TEST_F(ShapedWindow, OutsideItsRegionTheDesktopShowsAndTakesTheClicks) {
  HWND w = CreateTop({100, 100, 200, 200});
  SetWindowRgn(w, Region::Ellipse({0, 0, 100, 100}), true);
  ui_.RunUntilIdle();
  const COLORREF desktop = ColorToRGB(display_->DesktopColor());
  const COLORREF white = RGB(255, 255, 255);
  EXPECT_EQ(ScreenPixel(150, 150), white);     // the centre
  EXPECT_EQ(ScreenPixel(101, 101), desktop);   // a corner of the rectangle, outside the ellipse
  EXPECT_EQ(ScreenPixel(198, 198), desktop);
  EXPECT_EQ(ScreenPixel(150, 101), white);     // the top of the ellipse

  ClearLog();
  ui_.Click({102, 102});
  EXPECT_TRUE(Take({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NCHITTEST, WM_MOUSEMOVE}).empty());
  ui_.Click({150, 150});
  ExpectSequence(Take({WM_LBUTTONDOWN, WM_LBUTTONUP}),
                 {{w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50)}, {w, WM_LBUTTONUP, 0, MAKELPARAM(50, 50)}});
  ASSERT_TRUE(GetWindowRgn(w));
  EXPECT_EQ(*GetWindowRgn(w), Region::Ellipse({0, 0, 100, 100}));
}

TEST_F(ShapedWindow, AChildRegionClipsItsPaintingAndItsHits) {
  HWND top = CreateTop({0, 0, 100, 100});
  HWND child = CreateChild(top, {20, 20, 80, 80});
  Handle(child, [](HWND self, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_ERASEBKGND) return std::nullopt;
    WParamToDC(wParam)->FillRect(ClientRect(self), Brush(clRed));
    return 1;
  });
  SetWindowRgn(child, Region::Rect(0, 0, 30, 60), true);  // the left half only
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(30, 50), ColorToRGB(clRed));
  EXPECT_EQ(ScreenPixel(70, 50), RGB(255, 255, 255));  // the parent shows through
  EXPECT_EQ(WindowFromPoint({30, 50}), child);
  EXPECT_EQ(WindowFromPoint({70, 50}), top);
  SetWindowRgn(child, std::nullopt, true);
  EXPECT_EQ(WindowFromPoint({70, 50}), child);
}

}  // namespace
