// Double clicks: within the double-click time and distance, for classes that ask for them.
#include "WindowTestFixture.h"

#include "platform/user/WindowPos.h"

namespace {

// The gap comes from the virtual clock, so it is exact to the millisecond and does not depend on
// how fast the test runs.
class DoubleClick : public WindowTest {
protected:
  // Two presses at `first` and `second`, `gapMs` apart; returns the button messages received.
  std::vector<UINT> TwoClicks(TPoint first, TPoint second, std::uint32_t gapMs) {
    ui_.Click(first);
    clock_.Advance(gapMs);
    ui_.Click(second);
    std::vector<UINT> got;
    // The non-client codes are included so that a click landing on a frame would show up as a
    // difference instead of vanishing.
    for (const Received& r : Take({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK}))
      got.push_back(r.message);
    return got;
  }
};

TEST_F(DoubleClick, ByTimeAndDistance) {
  CreateTop({100, 100, 300, 300});
  ui_.RunUntilIdle();
  // In a double click the second press is replaced by WM_LBUTTONDBLCLK, while both releases stay
  // as they are.
  const std::vector<UINT> dbl{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP};
  const std::vector<UINT> two{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP};
  struct Case {
    const char* name;
    TPoint second;
    std::uint32_t gap;
    std::vector<UINT> want;
  };
  // The limits are inclusive: 500 ms still pairs and 501 does not; an offset of 2 pixels on both
  // axes pairs, and 3 on either axis does not.
  const Case cases[] = {
      {"same place, quick", {150, 150}, 100, dbl},
      {"at the time limit", {150, 150}, 500, dbl},
      {"too slow", {150, 150}, 501, two},
      {"within the distance", {152, 148}, 100, dbl},
      {"too far sideways", {153, 150}, 100, two},
      {"too far down", {150, 153}, 100, two},
  };
  for (const Case& c : cases) {
    // 1000 ms is beyond the 500 ms limit, so the first press of this case cannot pair with the
    // last press of the one before.
    clock_.Advance(1000);  // no pairing with the previous case
    ClearLog();
    EXPECT_EQ(TwoClicks({150, 150}, c.second, c.gap), c.want) << c.name;
  }
}

TEST_F(DoubleClick, AThirdClickStartsAgainAndClassesWithoutTheStyleGetPlainClicks) {
  HWND w = CreateTop({100, 100, 300, 300});
  ui_.RunUntilIdle();
  ClearLog();
  // The clock stands still, so time alone would let all three pair. The second click uses up the
  // first, and the third begins a new pair.
  for (int i = 0; i < 3; ++i) ui_.Click({150, 150});
  ExpectSequence(Take({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), {{w, WM_LBUTTONDOWN}, {w, WM_LBUTTONDBLCLK}, {w, WM_LBUTTONDOWN}});

  // This class does not ask for CS_DBLCLKS.
  WNDCLASS plain;
  plain.lpfnWndProc = DefWindowProc;
  plain.lpszClassName = "Plain";
  RegisterClass(plain);
  HWND p = CreateWindowEx(0, "Plain", "", WS_POPUP | WS_VISIBLE, 400, 100, 100, 100, nullptr);
  // The window is not of the recording class, so its messages never reach the log; the replacement
  // procedure reports the failure itself. It captures nothing, which lets it convert to a plain
  // function pointer.
  WNDPROC def = SubclassWindow(p, [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_LBUTTONDBLCLK) ADD_FAILURE() << "no double clicks without CS_DBLCLKS";
    return DefWindowProc(h, m, wp, lp);
  });
  EXPECT_EQ(def, &DefWindowProc);
  ui_.RunUntilIdle();
  ui_.DoubleClick({450, 150});
}

TEST_F(DoubleClick, TheCaptionGetsNonClientDoubleClicksThatMaximize) {
  HWND w = CreateTop({100, 100, 300, 300}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ui_.RunUntilIdle();
  ClearLog();
  // (200, 110) is 10 pixels below the window's top edge, inside the caption.
  ui_.DoubleClick({200, 110});
  ExpectSequence(Take({WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK}),
                 {{w, WM_NCLBUTTONDOWN, HTCAPTION}, {w, WM_NCLBUTTONDBLCLK, HTCAPTION}});
  EXPECT_TRUE(IsZoomed(w));
}

}  // namespace
