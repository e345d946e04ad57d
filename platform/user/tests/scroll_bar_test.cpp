// Scroll bars of WS_VSCROLL windows: arrows, page areas and the thumb send WM_VSCROLL.
#include "WindowTestFixture.h"

#include <limits>

#include "platform/user/ScrollBar.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"

namespace {

class ScrollBarTest : public WindowTest {
protected:
  // A 100x200 borderless window at the screen origin: its bar is x 84..100, arrows 16 high.
  // With WS_EX_LEFTSCROLLBAR the bar is x 0..16 instead.
  HWND Scrolled(DWORD exStyle = 0) {
    HWND w = CreateTop({0, 0, 100, 200}, WS_POPUP | WS_VISIBLE | WS_VSCROLL, exStyle);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = 99;
    info.nPage = 10;
    info.nPos = 0;
    SetScrollInfo(w, SB_VERT, info, true);
    ui_.RunUntilIdle();
    ClearLog();
    return w;
  }
};

TEST_F(ScrollBarTest, ArrowsAndPageAreasSendLineAndPageCodes) {
  HWND w = Scrolled();
  struct Case {
    TPoint at;
    int code;
  };
  const Case cases[] = {{{92, 5}, SB_LINEUP}, {{92, 190}, SB_LINEDOWN}, {{92, 100}, SB_PAGEDOWN}};
  for (const Case& c : cases) {
    ui_.Click(c.at);
    ExpectSequence(Take({WM_VSCROLL}), {{w, WM_VSCROLL, static_cast<WPARAM>(c.code)}, {w, WM_VSCROLL, SB_ENDSCROLL}});
  }
  SetScrollPos(w, SB_VERT, 50, true);
  ui_.Click({92, 20});  // above the thumb now
  ExpectSequence(Take({WM_VSCROLL}), {{w, WM_VSCROLL, SB_PAGEUP}, {w, WM_VSCROLL, SB_ENDSCROLL}});
}

TEST_F(ScrollBarTest, ALeftScrollBarStandsOnTheLeftOfTheClientArea) {
  HWND w = Scrolled(WS_EX_LEFTSCROLLBAR);
  TPoint origin{0, 0};
  ClientToScreen(w, origin);
  EXPECT_EQ(origin.X, 16);
  EXPECT_EQ(ClientRect(w).Width(), 84);
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(8, 100)), HTVSCROLL);
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(92, 100)), HTCLIENT);
  EXPECT_EQ(ScreenPixel(8, 100), ColorToRGB(clScrollBar));
  ui_.Click({8, 190});
  ExpectSequence(Take({WM_VSCROLL}), {{w, WM_VSCROLL, SB_LINEDOWN}, {w, WM_VSCROLL, SB_ENDSCROLL}});
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksAndEndsWithItsPosition) {
  HWND w = Scrolled();
  // The thumb is 16 of the 168 pixels of track: 152 free pixels for positions 0..90.
  ui_.Drag({92, 20}, {92, 96});
  const std::vector<Received> got = Take({WM_VSCROLL});
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(LOWORD(got[0].wParam), SB_THUMBTRACK);
  EXPECT_TRUE(got[got.size() - 2] == (Expected{w, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 45)}));
  EXPECT_TRUE(got.back() == (Expected{w, WM_VSCROLL, SB_ENDSCROLL}));
  SCROLLINFO info;
  info.fMask = SIF_TRACKPOS | SIF_POS;
  GetScrollInfo(w, SB_VERT, info);
  EXPECT_EQ(info.nTrackPos, 45);
  EXPECT_EQ(info.nPos, 0);  // the window decides what to do with it
}

TEST_F(ScrollBarTest, TheWholeIntegerRangeScrolls) {
  HWND w = Scrolled();
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = std::numeric_limits<int>::min();
  info.nMax = std::numeric_limits<int>::max();
  info.nPage = 1u << 31;  // half the range: the last position is 0
  info.nPos = std::numeric_limits<int>::max();
  EXPECT_EQ(SetScrollInfo(w, SB_VERT, info, true), 0);
  ui_.RunUntilIdle();
  info.fMask = SIF_PAGE | SIF_POS;
  GetScrollInfo(w, SB_VERT, info);
  EXPECT_EQ(info.nPage, 1u << 31);
  EXPECT_EQ(info.nPos, 0);
  // The thumb fills the lower half of the 168-pixel track; dragged to the top it reaches the start.
  ui_.Drag({92, 150}, {92, 0});
  info.fMask = SIF_TRACKPOS;
  GetScrollInfo(w, SB_VERT, info);
  EXPECT_EQ(info.nTrackPos, std::numeric_limits<int>::min());
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsAfterAPauseUntilReleased) {
  HWND w = Scrolled();
  auto lineDowns = [this] {
    int n = 0;
    for (const Received& r : Take({WM_VSCROLL})) n += LOWORD(r.wParam) == SB_LINEDOWN;
    return n;
  };
  ui_.MoveTo({92, 190});
  ui_.Press(mbLeft);
  ui_.RunUntilIdle();
  ui_.AdvanceClock(399);
  EXPECT_EQ(lineDowns(), 1);
  ui_.AdvanceClock(1);
  EXPECT_EQ(lineDowns(), 1);  // the first repeat at 400 ms
  ui_.AdvanceClock(100);
  EXPECT_EQ(lineDowns(), 2);  // then every 50 ms
  ui_.MoveTo({92, 100});      // off the arrow: no repeats while away
  ui_.AdvanceClock(100);
  EXPECT_EQ(lineDowns(), 0);
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();
  ExpectSequence(Take({WM_VSCROLL}), {{w, WM_VSCROLL, SB_ENDSCROLL}});
  ui_.AdvanceClock(500);
  EXPECT_EQ(lineDowns(), 0);
}

TEST_F(ScrollBarTest, PositionsStayInTheRangeTheyAllow) {
  HWND w = Scrolled();
  EXPECT_EQ(SetScrollPos(w, SB_VERT, 500, false), 0);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 90);  // 99 - 10 + 1
  SetScrollPos(w, SB_VERT, -5, false);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 0);
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  EXPECT_FALSE(GetScrollInfo(w, SB_CTL, info));
}

}  // namespace

TEST_F(ScrollBarTest, ABarShowsWhileThereIsSomethingToScroll) {
  HWND w = CreateTop({0, 0, 100, 200}, WS_POPUP | WS_VISIBLE);
  const auto clientHeight = [w] {
    TRect r;
    GetClientRect(w, r);
    return r.Height();
  };
  const auto setRange = [w](int max, UINT page, UINT extra = 0) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | extra;
    info.nMin = 0;
    info.nMax = max;
    info.nPage = page;
    SetScrollInfo(w, SB_HORZ, info, true);
  };
  struct Case {
    int max;
    UINT page;
    UINT extra;
    bool shown;
  };
  const Case cases[] = {
      {299, 100, 0, true},                    // 300 units to show through a page of 100
      {99, 100, 0, false},                    // everything fits
      {0, 0, 0, false},                       // an empty range
      {99, 100, SIF_DISABLENOSCROLL, false},  // stays hidden when it was hidden
      {299, 100, 0, true},
      {99, 100, SIF_DISABLENOSCROLL, true},   // stays, disabled, when it was shown
  };
  for (const Case& c : cases) {
    setRange(c.max, c.page, c.extra);
    const bool shown = (GetWindowLongPtr(w, GWL_STYLE) & WS_HSCROLL) != 0;
    EXPECT_EQ(shown, c.shown) << c.max << "/" << c.page;
    EXPECT_EQ(clientHeight(), shown ? 200 - GetSystemMetrics(SM_CYHSCROLL) : 200) << c.max;
  }
}
