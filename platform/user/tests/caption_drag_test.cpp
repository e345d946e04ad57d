// Dragging by the caption: the move loop runs on our own messages, also when HTCAPTION comes
// from a window procedure that answers WM_NCHITTEST itself.
#include "WindowTestFixture.h"

#include <limits>

#include "platform/user/Capture.h"
#include "platform/user/WindowPos.h"

namespace {

using CaptionDrag = WindowTest;

const std::set<UINT> kLoop{WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_MOVING, WM_EXITSIZEMOVE, WM_LBUTTONDOWN};

TEST_F(CaptionDrag, AReplacedHitTestAnsweringCaptionMakesADragMoveTheWindow) {
  // A borderless window that is all client area, dragged anywhere.
  HWND w = CreateTop({100, 100, 200, 180});
  Handle(w, [](HWND self, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg != WM_NCHITTEST) return std::nullopt;
    const LRESULT hit = DefWindowProc(self, msg, wParam, lParam);
    return hit == HTCLIENT ? LRESULT{HTCAPTION} : hit;
  });
  ui_.RunUntilIdle();
  ClearLog();
  ui_.Drag({120, 120}, {170, 150});

  EXPECT_EQ(WindowRect(w), (TRect{150, 130, 250, 210}));
  const std::vector<Received> got = Take(kLoop);
  ASSERT_GE(got.size(), 4u);
  EXPECT_TRUE(got[0] == (Expected{w, WM_NCLBUTTONDOWN, HTCAPTION}));
  EXPECT_TRUE(got[1] == (Expected{w, WM_SYSCOMMAND, WPARAM{SC_MOVE} | HTCAPTION}));
  EXPECT_TRUE(got[2] == (Expected{w, WM_ENTERSIZEMOVE}));
  EXPECT_TRUE(got.back() == (Expected{w, WM_EXITSIZEMOVE}));
  for (std::size_t i = 3; i + 1 < got.size(); ++i) EXPECT_EQ(got[i].message, static_cast<UINT>(WM_MOVING));
  EXPECT_EQ(GetCapture(), nullptr);
  // The screen shows the window at its new place.
  EXPECT_EQ(ScreenPixel(240, 200), RGB(255, 255, 255));
  EXPECT_EQ(ScreenPixel(110, 110), ColorToRGB(display_->DesktopColor()));
}

TEST_F(CaptionDrag, WithoutTheReplacementTheClientAreaOnlyGetsClicks) {
  HWND w = CreateTop({100, 100, 200, 180});
  ui_.RunUntilIdle();
  ClearLog();
  ui_.Drag({120, 120}, {170, 150});
  EXPECT_EQ(WindowRect(w), (TRect{100, 100, 200, 180}));
  ExpectSequence(Take(kLoop), {{w, WM_LBUTTONDOWN}});
}

TEST_F(CaptionDrag, EscapeCancelsTheMoveAndSizingKeepsTheMinimumTrackSize) {
  HWND w = CreateTop({100, 100, 300, 200}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ui_.RunUntilIdle();
  // Grab the caption, move, then Escape: back where it was.
  ui_.MoveTo({150, 110});
  ui_.Press(mbLeft);
  ui_.MoveTo({180, 140});
  ui_.RunUntilIdle();
  EXPECT_EQ(WindowRect(w).Left, 130);
  ui_.PressKey(VK_ESCAPE);
  EXPECT_EQ(WindowRect(w), (TRect{100, 100, 300, 200}));
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();

  // The bottom-right corner dragged far up and left stops at the minimum track size.
  ClearLog();
  ui_.Drag({298, 198}, {120, 105});
  EXPECT_EQ(WindowRect(w), (TRect{100, 100, 212, 127}));
  ExpectSequence(Take({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}), {{w, WM_ENTERSIZEMOVE}, {w, WM_EXITSIZEMOVE}});
}

}  // namespace

namespace {

// Track sizes and the maximised place come from the program (from a form's constraints, say),
// so extreme answers must still give a window of a size that can exist.
TEST_F(CaptionDrag, ExtremeMinMaxAnswersAreHeldToAWindowsLimits) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  HWND w = CreateTop({50, 50, 150, 150}, WS_POPUP | WS_VISIBLE | WS_THICKFRAME);
  Handle(w, [](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_NCHITTEST) return LRESULT{HTLEFT};
    if (msg != WM_GETMINMAXINFO) return std::nullopt;
    auto* info = FromLParam<MINMAXINFO>(lParam);
    info->ptMinTrackSize = info->ptMaxTrackSize = {kMin, kMin};
    info->ptMaxPosition = {kMax, kMax};
    info->ptMaxSize = {10, 10};
    return 0;
  });
  ui_.RunUntilIdle();
  ui_.Drag({60, 60}, {40, 60});
  EXPECT_EQ(WindowRect(w), (TRect{150, 50, 150, 150}));  // no width is the least there is
  ShowWindow(w, SW_MAXIMIZE);
  EXPECT_EQ(WindowRect(w), (TRect{32767, 32767, 32777, 32777}));
}

}  // namespace
