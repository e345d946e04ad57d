// Window geometry: positions, coordinates, z-order, the show states and their WM_SIZE codes.
#include "WindowTestFixture.h"

#include <limits>

#include "platform/user/Paint.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"

namespace {

using Geometry = WindowTest;

TEST_F(Geometry, ChildCoordinatesAreRelativeToTheParentClientArea) {
  HWND top = CreateTop({100, 50, 300, 250}, WS_POPUP | WS_VISIBLE | WS_BORDER);
  HWND child = CreateChild(top, {10, 20, 60, 50});
  // The one-pixel border puts the parent's client origin at (101, 51). Adding (10, 20) gives (111,
  // 71), and the child's size of 50 by 30 gives the far corner (161, 101).
  EXPECT_EQ(WindowRect(child), (TRect{111, 71, 161, 101}));
  TPoint p{5, 5};
  ClientToScreen(child, p);
  EXPECT_EQ(p, (TPoint{116, 76}));
  // The same point goes back through the parent: 116 - 101 = 15 and 76 - 51 = 25.
  ScreenToClient(top, p);
  EXPECT_EQ(p, (TPoint{15, 25}));
  TPoint q{0, 0};
  // The points are changed in place, and the return value packs the shift that was applied, x in
  // the low word and y in the high word.
  const int offset = MapWindowPoints(child, top, &q, 1);
  EXPECT_EQ(q, (TPoint{10, 20}));
  EXPECT_EQ(offset, MAKELPARAM(10, 20));
  // The points are in the parent's client coordinates. One inside a child gives the child, one
  // over bare client area gives the parent itself, and one outside gives null.
  EXPECT_EQ(ChildWindowFromPoint(top, {15, 25}), child);
  EXPECT_EQ(ChildWindowFromPoint(top, {150, 150}), top);
  EXPECT_EQ(ChildWindowFromPoint(top, {500, 5}), nullptr);
  EXPECT_EQ(WindowFromPoint({116, 76}), child);
}

TEST_F(Geometry, SetWindowPosSendsChangingAndChangedAndHonoursTheFlags) {
  HWND w = CreateTop({10, 10, 110, 60});
  Handle(w, [](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    // The structure is edited in place before the position is applied, so the requested width of
    // 200 becomes 80 and the right edge 20 + 80 = 100. The handler stays installed for the later
    // calls too.
    if (msg == WM_WINDOWPOSCHANGING) FromLParam<WINDOWPOS>(lParam)->cx = 80;  // a handler may adjust
    return std::nullopt;
  });
  ClearLog();
  SetWindowPos(w, nullptr, 20, 30, 200, 40, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(WindowRect(w), (TRect{20, 30, 100, 70}));
  // WM_MOVE and WM_SIZE follow WM_WINDOWPOSCHANGED and carry the client area's place and size,
  // which equal the window's here because it has no frame.
  ExpectSequence(Take({WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
                 {{w, WM_WINDOWPOSCHANGING}, {w, WM_NCCALCSIZE, 1}, {w, WM_WINDOWPOSCHANGED},
                  {w, WM_MOVE, 0, MAKELPARAM(20, 30)}, {w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(80, 40)}});
  // With both flags set, the 0, 0, 5, 5 are ignored and neither WM_MOVE nor WM_SIZE is sent.
  SetWindowPos(w, nullptr, 0, 0, 5, 5, SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(WindowRect(w), (TRect{20, 30, 100, 70}));
  EXPECT_TRUE(Take({WM_MOVE, WM_SIZE}).empty());
  SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
  EXPECT_FALSE(IsWindowVisible(w));
}

TEST_F(Geometry, ZOrderKeepsTopmostWindowsInFront) {
  HWND a = CreateTop({0, 0, 50, 50});
  HWND b = CreateTop({0, 0, 50, 50});
  HWND c = CreateTop({0, 0, 50, 50});
  // Walks the top-level windows from front to back.
  auto order = [] {
    std::vector<HWND> v;
    for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) v.push_back(h);
    return v;
  };
  // A new window goes in front of the earlier ones.
  EXPECT_EQ(order(), (std::vector<HWND>{c, b, a}));
  SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(order(), (std::vector<HWND>{a, c, b}));
  EXPECT_TRUE(GetWindowLongPtr(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
  SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(order(), (std::vector<HWND>{a, b, c}));  // not above the topmost one
  SetWindowPos(b, c, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);  // after c
  EXPECT_EQ(order(), (std::vector<HWND>{a, c, b}));
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), c);
  // Topmost windows stay in front of the others, so a first leaves that group and is then sent to
  // the back.
  SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(order(), (std::vector<HWND>{c, b, a}));
  // The display stacks them the same way.
  ui_.RunUntilIdle();
  const std::vector<BackendWindowId> stack = display_->StackingOrder();
  ASSERT_EQ(stack.size(), 3u);
  // All three windows cover (10, 10), so the one found there must be the front of the display's
  // stack.
  EXPECT_EQ(display_->WindowAt({10, 10}), stack.front());
}

TEST_F(Geometry, ShowStatesAndTheirSizeCodes) {
  HWND w = CreateTop({100, 100, 300, 250}, WS_OVERLAPPEDWINDOW);
  EXPECT_FALSE(IsWindowVisible(w));
  ClearLog();
  // ShowWindow returns whether the window was visible before the call: false here, true for the
  // SW_HIDE further down.
  EXPECT_FALSE(ShowWindow(w, SW_SHOWNORMAL));
  EXPECT_TRUE(IsWindowVisible(w));
  ShowWindow(w, SW_MAXIMIZE);
  EXPECT_TRUE(IsZoomed(w));
  ShowWindow(w, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(w));
  ShowWindow(w, SW_RESTORE);  // back to maximised, where it was before minimising
  EXPECT_TRUE(IsZoomed(w));
  ShowWindow(w, SW_RESTORE);
  EXPECT_FALSE(IsZoomed(w));
  EXPECT_EQ(WindowRect(w), (TRect{100, 100, 300, 250}));
  std::vector<WPARAM> sizes;
  for (const Received& r : Take({WM_SIZE})) sizes.push_back(r.wParam);
  // The list starts with SIZE_MAXIMIZED because the first show at the normal size adds no WM_SIZE.
  // The third entry is the first restore, which leads from minimised back to maximised.
  EXPECT_EQ(sizes, (std::vector<WPARAM>{SIZE_MAXIMIZED, SIZE_MINIMIZED, SIZE_MAXIMIZED, SIZE_RESTORED}));
  // The normal rectangle survives maximising and minimising, which is what lets the last restore
  // find its place.
  EXPECT_EQ(GetNormalRect(w), (TRect{100, 100, 300, 250}));
  EXPECT_TRUE(ShowWindow(w, SW_HIDE));
  ExpectSequence(Take({WM_SHOWWINDOW}), {{w, WM_SHOWWINDOW, 0}});
}

TEST_F(Geometry, ADisplayChangeIsAnnouncedWithTheNewSize) {
  HWND w = CreateTop({0, 0, 50, 50});
  ui_.RunUntilIdle();
  ClearLog();
  display_->SetScreenSize({800, 600});
  ui_.RunUntilIdle();
  // wParam is the colour depth in bits per pixel and lParam packs the new width and height.
  ExpectSequence(Take({WM_DISPLAYCHANGE}), {{w, WM_DISPLAYCHANGE, 32, MAKELPARAM(800, 600)}});
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
}

}  // namespace

namespace {

// Whatever a program asks, a window's place and size fit the 16-bit words of WM_MOVE and WM_SIZE,
// so that no coordinate sum further down overflows.
TEST_F(Geometry, PositionsAndSizesAreHeldToWhatTheMessagesCarry) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // Position and size are limited separately, not the far edges. In the second case x is held to
  // 32767 and the width to 32767, so the right edge is 65534. In the third a negative width
  // becomes 0, so left and right are both -40.
  struct Case {
    int x, y, cx, cy;
    TRect expected;  // in the parent's client coordinates
  } cases[] = {
      {kMax, kMin, 10, 10, {32767, -32768, 32777, -32758}},
      {kMax - 5, 0, kMax, kMax, {32767, 0, 65534, 32767}},
      {-40, -50, kMin + 1, 20, {-40, -50, -40, -30}},
  };
  HWND top = CreateTop({0, 0, 200, 200});
  for (const Case& c : cases) {
    // The same values go in once at creation and once through SetWindowPos, because both ways must
    // apply the same limits.
    HWND made = CreateWindowEx(0, kRecorderClass, "", WS_CHILD, c.x, c.y, c.cx, c.cy, top);
    HWND moved = CreateChild(top, {0, 0, 5, 5}, WS_CHILD);
    SetWindowPos(moved, nullptr, c.x, c.y, c.cx, c.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    for (HWND h : {made, moved}) {
      EXPECT_EQ(GetNormalRect(h), c.expected) << c.x << "," << c.y << " " << c.cx << "x" << c.cy;
      // The grandchild's position is limited to 32767 as well and counts from its parent, so in
      // the first case its screen x is 32767 + 32767 = 65534, well within an int.
      HWND grandchild = CreateChild(h, {kMax, kMax, kMax, kMax}, WS_CHILD);
      TPoint p{0, 0};
      ClientToScreen(grandchild, p);
      EXPECT_EQ(p, (TPoint{c.expected.Left + 32767, c.expected.Top + 32767}));
    }
  }
  HWND far = CreateTop({0, 0, 10, 10});
  MoveWindow(far, kMin, kMax, 10, 10, true);
  EXPECT_EQ(WindowRect(far), (TRect{-32768, 32767, -32758, 32777}));
  // Processing what is left in the queue takes these extreme positions through the later steps
  // too.
  ui_.RunUntilIdle();
}

}  // namespace

namespace {

TEST_F(Geometry, AHugeTopLevelWindowMovesAndPaintsWhole) {
  HWND w = CreateTop({0, 0, 200, 100}, WS_POPUP | WS_VISIBLE);
  int paints = 0;
  Handle(w, [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    // BeginPaint validates the area to be painted. A handler that answered WM_PAINT without it
    // would keep getting the message.
    HDC dc = BeginPaint(h, ps);
    dc->FillRect({0, 0, 600, 500}, Brush::Solid(RGB(0, 128, 0)));
    EndPaint(h, ps);
    ++paints;
    return 0;
  });
  ui_.RunUntilIdle();
  ASSERT_TRUE(SetWindowPos(w, nullptr, 10, 20, 32767, 32767, SWP_NOZORDER));
  ui_.RunUntilIdle();
  TRect r;
  GetWindowRect(w, r);
  EXPECT_EQ(r, (TRect{10, 20, 10 + 32767, 20 + 32767}));
  // One paint comes from the first showing and at least one more from the growth.
  EXPECT_GE(paints, 2);
  // This pixel was outside the original 200 by 100 window. It is client point (490, 380) now,
  // inside the area the handler fills.
  EXPECT_EQ(ScreenPixel(500, 400), RGB(0, 128, 0));
}

}  // namespace
