// Mouse capture: moves keep coming to the capturing window after the pointer leaves it.
#include "WindowTestFixture.h"

#include "platform/user/Capture.h"
#include "platform/user/Input.h"

namespace {

using CaptureTest = WindowTest;

TEST_F(CaptureTest, MovesKeepComingAfterThePointerLeaves) {
  HWND a = CreateTop({0, 0, 100, 100});
  HWND b = CreateTop({200, 0, 300, 100});
  // The handler takes capture on the press and gives it up on the release. It returns nullopt, so
  // default processing still follows.
  Handle(a, [](HWND self, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_LBUTTONDOWN) SetCapture(self);
    if (msg == WM_LBUTTONUP) ReleaseCapture();
    return std::nullopt;
  });
  ui_.RunUntilIdle();
  ui_.MoveTo({50, 50});
  ui_.Press(mbLeft);
  // Draining the queue here lets the handler take capture and keeps the press and the move before
  // it out of the log.
  ui_.RunUntilIdle();
  ClearLog();
  ui_.MoveTo({250, 50});   // over b
  ui_.MoveTo({500, 500});  // over the desktop
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();
  // The positions are client coordinates of a, which equal screen coordinates because a starts at
  // (0, 0). The moves carry MK_LBUTTON, the release does not, since the button is up by then. The
  // lParam of WM_CAPTURECHANGED is 0 because no window takes over.
  ExpectSequence(Take({WM_MOUSEMOVE, WM_LBUTTONUP, WM_CAPTURECHANGED}),
                 {{a, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(250, 50)},
                  {a, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(500, 500)},
                  {a, WM_LBUTTONUP, 0, MAKELPARAM(500, 500)},
                  {a, WM_CAPTURECHANGED, 0, 0}});
  EXPECT_EQ(GetCapture(), nullptr);

  // Without capture the moves go to the window under the pointer.
  ui_.MoveTo({250, 60});
  ui_.RunUntilIdle();
  // b starts at x = 200, so screen (250, 60) arrives as (50, 60), and wParam is 0 with no button
  // held.
  ExpectSequence(Take({WM_MOUSEMOVE}), {{b, WM_MOUSEMOVE, 0, MAKELPARAM(50, 60)}});
}

TEST_F(CaptureTest, TakingCaptureAwayTellsThePreviousHolder) {
  HWND a = CreateTop({0, 0, 100, 100});
  HWND b = CreateTop({200, 0, 300, 100});
  SetCapture(a);
  ClearLog();
  // SetCapture returns the previous holder, and that window is told the new one in lParam.
  EXPECT_EQ(SetCapture(b), a);
  ExpectSequence(Take({WM_CAPTURECHANGED}), {{a, WM_CAPTURECHANGED, 0, HandleToLParam(b)}});
  // Destroying the holder must not leave capture on a dead handle.
  DestroyWindow(b);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(CaptureTest, LeavingAWindowThatTracksThePointerPostsMouseLeave) {
  HWND a = CreateTop({0, 0, 100, 100});
  CreateTop({200, 0, 300, 100});
  ui_.RunUntilIdle();
  ui_.MoveTo({50, 50});
  ui_.RunUntilIdle();
  TRACKMOUSEEVENT tme;
  tme.dwFlags = TME_LEAVE;
  tme.hwndTrack = a;
  // The request is made while the pointer is at (50, 50), inside a.
  ASSERT_TRUE(TrackMouseEvent(tme));
  ClearLog();
  // This move stays inside a and is no leave. The next one crosses out and posts the message;
  // coming back does not start tracking again, so the last move adds nothing.
  ui_.MoveTo({60, 50});
  ui_.MoveTo({250, 50});
  ui_.MoveTo({40, 50});
  ui_.MoveTo({250, 50});  // tracking ended with the first leave
  ui_.RunUntilIdle();
  ExpectSequence(Take({WM_MOUSELEAVE}), {{a, WM_MOUSELEAVE}});
}

}  // namespace
