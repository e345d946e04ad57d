// Painting: invalidations gather into one WM_PAINT, the background is erased with the class
// colour, paints clip to the update and visible regions, and what is painted reaches the screen.
#include "WindowTestFixture.h"

#include <unordered_map>
#include <string>

#include "platform/user/Paint.h"
#include "platform/user/WindowPos.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

class PaintTest : public WindowTest {
protected:
  // Paints the whole client area of the window in one colour, recording each update region.
  void PaintWith(HWND hwnd, TColor color, std::vector<Region>* updates = nullptr) {
    Handle(hwnd, [=](HWND self, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
      if (msg != WM_PAINT) return std::nullopt;
      if (wParam) {  // someone else's context: paint into it, validate nothing
        WParamToDC(wParam)->FillRect(ClientRect(self), Brush(color));
        return 0;
      }
      if (updates) updates->push_back(GetUpdateRgn(self));
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(self, ps);
      dc->FillRect(ClientRect(self), Brush(color));
      EndPaint(self, ps);
      return 0;
    });
  }
};

TEST_F(PaintTest, SeveralInvalidationsArePaintedOnceWithTheirUnion) {
  HWND w = CreateTop({100, 100, 300, 250});
  std::vector<Region> updates;
  PaintWith(w, clRed, &updates);
  ui_.RunUntilIdle();
  ASSERT_EQ(updates.size(), 1u);  // the first paint after showing
  updates.clear();
  ClearLog();

  InvalidateRect(w, TRect{0, 0, 10, 10}, false);
  InvalidateRect(w, TRect{50, 50, 60, 70}, false);
  InvalidateRgn(w, Region::Rect(5, 5, 20, 20), true);
  ui_.RunUntilIdle();

  ASSERT_EQ(updates.size(), 1u);
  const TRect a{0, 0, 10, 10}, b{50, 50, 60, 70}, c{5, 5, 20, 20};
  EXPECT_EQ(updates[0], Region::FromRects(std::vector<TRect>{a, b, c}));
  // One paint; the erase flag of one invalidation makes it erase.
  ExpectSequence(Take({WM_PAINT, WM_ERASEBKGND}), {{w, WM_PAINT}, {w, WM_ERASEBKGND}});
}

TEST_F(PaintTest, ValidatedAreasAreNotPaintedAndUpdateRectReportsTheRest) {
  HWND w = CreateTop({100, 100, 300, 250});
  PaintWith(w, clRed);
  ui_.RunUntilIdle();
  InvalidateRect(w, TRect{0, 0, 40, 40}, false);
  ValidateRect(w, TRect{0, 0, 40, 20});
  TRect update;
  ASSERT_TRUE(GetUpdateRect(w, update, false));
  EXPECT_EQ(update, (TRect{0, 20, 40, 40}));
  ValidateRgn(w, std::nullopt);
  EXPECT_FALSE(GetUpdateRect(w, update, false));
  ClearLog();
  ui_.RunUntilIdle();
  EXPECT_TRUE(Take({WM_PAINT}).empty());
}

TEST_F(PaintTest, PaintedPixelsReachTheScreenAndTheClassBrushErases) {
  HWND w = CreateTop({100, 100, 300, 250});
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(150, 150), kWhite);  // erased with the class colour, nothing else drawn

  Handle(w, [](HWND self, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(self, ps);
    // Drawing everywhere: only the update rectangle may change.
    dc->FillRect(ClientRect(self), Brush(clBlue));
    EndPaint(self, ps);
    return 0;
  });
  InvalidateRect(w, TRect{10, 10, 20, 20}, false);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(115, 115), ColorToRGB(clBlue));
  EXPECT_EQ(ScreenPixel(125, 125), kWhite);
}

TEST_F(PaintTest, ChildrenAreClippedOutOfAParentWithClipChildren) {
  HWND parent = CreateTop({0, 0, 200, 200}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND child = CreateChild(parent, {50, 50, 100, 100});
  PaintWith(child, clLime);
  ui_.RunUntilIdle();
  ASSERT_EQ(ScreenPixel(60, 60), ColorToRGB(clLime));

  PaintWith(parent, clRed);
  ClearLog();
  InvalidateRect(parent, std::nullopt, true);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(10, 10), ColorToRGB(clRed));
  EXPECT_EQ(ScreenPixel(60, 60), ColorToRGB(clLime));  // not painted over
  EXPECT_TRUE(Take({WM_PAINT}).size() == 1u);         // and the child was not invalidated
}

TEST_F(PaintTest, WithoutClipChildrenTheParentPaintsFirstAndTheChildAgainAfter) {
  HWND parent = CreateTop({0, 0, 200, 200});
  HWND child = CreateChild(parent, {50, 50, 100, 100});
  PaintWith(parent, clRed);
  PaintWith(child, clLime);
  ui_.RunUntilIdle();
  ClearLog();
  InvalidateRect(parent, std::nullopt, false);
  ui_.RunUntilIdle();
  ExpectSequence(Take({WM_PAINT}), {{parent, WM_PAINT}, {child, WM_PAINT}});
  EXPECT_EQ(ScreenPixel(60, 60), ColorToRGB(clLime));
  EXPECT_EQ(ScreenPixel(10, 10), ColorToRGB(clRed));
}

TEST_F(PaintTest, SiblingsThatClipKeepOutOfTheOnesAboveThem) {
  HWND parent = CreateTop({0, 0, 200, 200}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND below = CreateChild(parent, {10, 10, 110, 110}, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  HWND above = CreateChild(parent, {60, 60, 160, 160}, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  SetWindowPos(above, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  PaintWith(below, clRed);
  PaintWith(above, clBlue);
  ui_.RunUntilIdle();
  InvalidateRect(below, std::nullopt, false);  // only the lower one paints again
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(20, 20), ColorToRGB(clRed));
  EXPECT_EQ(ScreenPixel(80, 80), ColorToRGB(clBlue));
  // A context from GetDC clips the same way, and what it draws is shown.
  HDC dc = GetDC(below);
  dc->FillRect(ClientRect(below), Brush(clLime));
  ReleaseDC(below, dc);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(20, 20), ColorToRGB(clLime));
  EXPECT_EQ(ScreenPixel(80, 80), ColorToRGB(clBlue));
}

// Siblings that meet none are not clipped by the others; windows that move onto them, come over
// them or leave them change that.
TEST_F(PaintTest, SiblingsThatClipFollowTheOnesThatMoveOntoThemAndAway) {
  constexpr DWORD kClipping = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  HWND parent = CreateTop({0, 0, 300, 200}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND below = CreateChild(parent, {10, 10, 110, 110}, kClipping);
  HWND above = CreateChild(parent, {150, 10, 250, 110}, kClipping);  // the newer, in front
  PaintWith(below, clRed);
  PaintWith(above, clBlue);
  ui_.RunUntilIdle();

  SetWindowPos(above, nullptr, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(below, std::nullopt, false);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(20, 20), ColorToRGB(clRed));
  EXPECT_EQ(ScreenPixel(80, 80), ColorToRGB(clBlue));

  ShowWindow(above, SW_HIDE);  // what it covered of the lower one is painted again
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(80, 80), ColorToRGB(clRed));
  SetWindowPos(above, nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(below, std::nullopt, false);
  ui_.RunUntilIdle();

  HWND over = CreateChild(parent, {90, 90, 130, 130}, kClipping);
  PaintWith(over, clLime);
  ui_.RunUntilIdle();
  InvalidateRect(below, std::nullopt, false);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(100, 100), ColorToRGB(clLime));
  EXPECT_EQ(ScreenPixel(80, 80), ColorToRGB(clRed));
}

TEST_F(PaintTest, APaintMessageCarryingAContextPaintsIntoThatContext) {
  HWND w = CreateTop({0, 0, 40, 30});
  PaintWith(w, clYellow);
  ui_.RunUntilIdle();
  InvalidateRect(w, std::nullopt, false);

  Bitmap target(40, 30);
  target.Fill(clBlack);
  DC dc(target);
  SendMessage(w, WM_PAINT, DCToWParam(&dc), 0);
  EXPECT_EQ(target.Pixel(20, 15), ColorToRGB(clYellow));
  TRect update;
  EXPECT_TRUE(GetUpdateRect(w, update, false));  // the window's own update region is untouched
}

TEST_F(PaintTest, SetRedrawOffHoldsPaintingBack) {
  HWND w = CreateTop({0, 0, 40, 30});
  ui_.RunUntilIdle();
  SendMessage(w, WM_SETREDRAW, 0, 0);
  ClearLog();
  InvalidateRect(w, std::nullopt, true);
  ui_.RunUntilIdle();
  EXPECT_TRUE(Take({WM_PAINT}).empty());
  SendMessage(w, WM_SETREDRAW, 1, 0);
  ui_.RunUntilIdle();
  ExpectSequence(Take({WM_PAINT}), {{w, WM_PAINT}});
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnce) {
  HWND w = CreateTop({0, 0, 40, 30});
  ui_.RunUntilIdle();
  ClearLog();
  InvalidateRect(w, std::nullopt, false);
  UpdateWindow(w);
  ExpectSequence(Take({WM_PAINT}), {{w, WM_PAINT}});
  TRect update;
  EXPECT_FALSE(GetUpdateRect(w, update, false));
}

// Paints go out in tree order (a window before its children, children front to back) however
// the tree changes on the way: windows painted already becoming due again, windows raised, made,
// moved to another parent, hidden or destroyed.
TEST_F(PaintTest, PaintsFollowTreeOrderAsTheTreeChanges) {
  struct Tree {
    HWND P, A, a, B, C, Q, D;
  };
  struct Case {
    const char* name;
    std::function<void(Tree&)> before;         // once the whole tree is due
    std::function<void(Tree&)> whileBPaints;  // inside B's WM_PAINT
    std::string order;                         // the windows of P's tree painted, by name
  };
  auto nothing = [](Tree&) {};
  const std::vector<Case> cases{
      {"unchanged", nothing, nothing, "PAaBC"},
      {"a window painted before is due again", nothing, [](Tree& t) { InvalidateRect(t.A, std::nullopt, false); },
       "PAaBAaC"},
      {"a grandchild painted before is due again", nothing,
       [](Tree& t) { InvalidateRect(t.a, std::nullopt, false); }, "PAaBaC"},
      {"a window made in front", nothing,
       [this](Tree& t) { t.D = CreateChild(t.P, {150, 0, 170, 20}); }, "PAaBDC"},
      {"the last raised to the front",
       [](Tree& t) { SetWindowPos(t.C, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); }, nothing,
       "PCAaB"},
      {"a waiting window of another tree moved in front", [](Tree& t) { SetParent(t.D, t.P); }, nothing,
       "PDAaBC"},
      {"a hidden one", [](Tree& t) { ShowWindow(t.B, SW_HIDE); }, nothing, "PAaC"},
      {"a destroyed one", [](Tree& t) { DestroyWindow(t.A); }, nothing, "PBC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // P's children front to back: A (with its child a), B, C. D waits in the other window Q.
    Tree t;
    t.P = CreateTop({0, 0, 200, 100}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    t.C = CreateChild(t.P, {100, 0, 140, 40});
    t.B = CreateChild(t.P, {50, 0, 90, 40});
    t.A = CreateChild(t.P, {0, 0, 40, 40});
    t.a = CreateChild(t.A, {5, 5, 20, 20});
    t.Q = CreateTop({300, 0, 400, 100});
    t.D = CreateChild(t.Q, {0, 0, 20, 20});
    bool armed = false;
    Handle(t.B, [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (msg == WM_PAINT && armed) {
        armed = false;
        c.whileBPaints(t);
      }
      return std::nullopt;
    });
    ui_.RunUntilIdle();
    RedrawWindow(t.P, std::nullopt, std::nullopt, RDW_INVALIDATE | RDW_ALLCHILDREN);
    InvalidateRect(t.D, std::nullopt, false);
    c.before(t);
    ClearLog();
    armed = true;
    ui_.RunUntilIdle();

    const std::unordered_map<HWND, char> names{{t.P, 'P'}, {t.A, 'A'}, {t.a, 'a'}, {t.B, 'B'}, {t.C, 'C'}, {t.D, 'D'}};
    std::string order;
    for (const Received& r : Take({WM_PAINT}))
      if (IsChild(t.P, r.hwnd) || r.hwnd == t.P) order += names.at(r.hwnd);
    EXPECT_EQ(order, c.order);
    DestroyWindow(t.P);
    DestroyWindow(t.Q);
  }
}

}  // namespace
