// Creating and destroying windows: the message sequences, refusals, and destruction from inside
// the window's own handler.
#include "WindowTestFixture.h"

#include <memory>

#include "platform/gdi/Icon.h"
#include "platform/user/WindowPos.h"

namespace {

using WindowLifecycle = WindowTest;

// Installs the handler before the window exists, because WM_CREATE is sent from within
// CreateWindowEx and no handle is known until that call returns.
TEST_F(WindowLifecycle, CreationSendsTheCreateSequenceWithTheCreateStruct) {
  int createParam = 42;
  std::string nameSeen;
  void* paramSeen = nullptr;
  // The handler is installed for the handle the window will get: the next free slot.
  HWND probe = CreateTop({0, 0, 10, 10});
  DestroyWindow(probe);
  // Destroying the probe frees its slot, and the next window takes the same slot with the
  // generation one higher: a probe at slot 3, generation 1 would lead to slot 3, generation 2.
  const HWND expected = HWND::Make(probe.Slot(), probe.Generation() + 1);
  Handle(expected, [&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_CREATE) {
      const auto* cs = FromLParam<CREATESTRUCT>(lParam);
      nameSeen = cs->lpszName;
      paramSeen = cs->lpCreateParams;
    }
    return std::nullopt;
  });
  ClearLog();
  HWND w = CreateWindowEx(0, kRecorderClass, "Wörld", WS_POPUP | WS_VISIBLE, 5, 6, 70, 40, nullptr, 0,
                          &createParam);
  ASSERT_EQ(w, expected);
  // Size goes out before position, each packed with the first value in the low word: 70 by 40,
  // then 5 and 6. WS_VISIBLE is what brings the show and activation messages into the creation.
  ExpectSequence(Take({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_ACTIVATE}),
                 {{w, WM_NCCREATE}, {w, WM_NCCALCSIZE, 0}, {w, WM_CREATE}, {w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(70, 40)},
                  {w, WM_MOVE, 0, MAKELPARAM(5, 6)}, {w, WM_SHOWWINDOW, 1}, {w, WM_ACTIVATE, WA_ACTIVE}});
  EXPECT_EQ(nameSeen, "Wörld");
  EXPECT_EQ(paramSeen, &createParam);
  EXPECT_EQ(GetWindowText(w), "Wörld");
  EXPECT_TRUE(IsWindowVisible(w));
}

TEST_F(WindowLifecycle, ChildrenAreDestroyedWithTheirParentInTheClassicOrder) {
  HWND top = CreateTop({0, 0, 200, 200});
  HWND child = CreateChild(top, {0, 0, 100, 100});
  HWND grandchild = CreateChild(child, {0, 0, 50, 50});
  // Without WS_CHILD the last argument names an owner, not a parent, so this window is outside the
  // tree of children but still goes when top goes.
  HWND owned = CreateWindowEx(0, kRecorderClass, "", WS_POPUP, 0, 0, 20, 20, top);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), top);
  ClearLog();
  ASSERT_TRUE(DestroyWindow(top));
  // Owned windows first; then WM_DESTROY parent first and WM_NCDESTROY children first.
  ExpectSequence(Take({WM_DESTROY, WM_NCDESTROY}),
                 {{owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {top, WM_DESTROY}, {child, WM_DESTROY},
                  {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY},
                  {top, WM_NCDESTROY}});
  for (HWND h : {top, child, grandchild, owned}) EXPECT_FALSE(IsWindow(h));
}

TEST_F(WindowLifecycle, AWindowCanDestroyItselfInsideItsOwnHandler) {
  HWND w = CreateTop({0, 0, 100, 100});
  HWND child = CreateChild(w, {0, 0, 50, 50});
  // Runs from RunUntilIdle, so the window dies while its own posted message is still being
  // handled, and the handler must be able to return normally afterwards.
  Handle(child, [&](HWND self, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_USER) {
      DestroyWindow(GetParent(self));  // takes this window with it
      EXPECT_FALSE(IsWindow(self));
      return 5;
    }
    // If it were not ignored, each call would send WM_DESTROY again and recurse without end.
    if (msg == WM_DESTROY) DestroyWindow(self);  // destroying again while dying does nothing
    return std::nullopt;
  });
  PostMessage(child, WM_USER, 0, 0);
  PostMessage(child, WM_USER + 1, 0, 0);  // dropped: its window is gone
  ui_.RunUntilIdle();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_TRUE(Take({WM_USER + 1}).empty());
}

TEST_F(WindowLifecycle, AHandlerThatRaisesWhileDyingStillLetsTheWindowsGo) {
  HWND top = CreateTop({0, 0, 100, 100});
  HWND child = CreateChild(top, {0, 0, 50, 50});
  Handle(child, [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_DESTROY) throw EWindowError("refused");
    return std::nullopt;
  });
  ClearLog();
  EXPECT_THROW(DestroyWindow(top), EWindowError);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(IsWindow(child));
  // Two, one for top and one for child: the error reaches the caller only after both windows have
  // finished.
  EXPECT_EQ(Take({WM_NCDESTROY}).size(), 2u);
}

TEST_F(WindowLifecycle, WindowsMadeForADyingParentInsideItsTearDownDieWithIt) {
  HWND top = CreateTop({0, 0, 100, 100});
  HWND child = CreateChild(top, {0, 0, 50, 50});
  HWND lateChild, lateGrandchild, adopted;
  // top has had its WM_DESTROY by now, so these windows join a tree already being taken down: one
  // beside this child, one below it, one moved in by SetParent. A list of children made beforehand
  // would miss them.
  Handle(child, [&](HWND self, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_DESTROY) {
      lateChild = CreateChild(top, {0, 0, 10, 10});
      lateGrandchild = CreateChild(self, {0, 0, 5, 5});
      adopted = CreateTop({0, 0, 10, 10});
      SetParent(adopted, self);
    }
    return std::nullopt;
  });
  DestroyWindow(top);
  for (HWND h : {top, child, lateChild, lateGrandchild, adopted}) EXPECT_FALSE(IsWindow(h)) << h;
}

TEST_F(WindowLifecycle, RefusalsAndBadRequests) {
  HWND probe = CreateTop({0, 0, 10, 10});
  DestroyWindow(probe);
  Handle(HWND::Make(probe.Slot(), probe.Generation() + 1),
         [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
           // Minus one from WM_CREATE refuses the window: creation answers null instead of
           // throwing, yet the half-made window still gets its single WM_NCDESTROY.
           if (msg == WM_CREATE) return -1;
           return std::nullopt;
         });
  ClearLog();
  EXPECT_EQ(CreateTop({0, 0, 10, 10}), nullptr);
  EXPECT_EQ(Take({WM_NCDESTROY}).size(), 1u);

  EXPECT_THROW(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr), EWindowError);
  EXPECT_THROW(CreateWindowEx(0, kRecorderClass, "", WS_CHILD, 0, 0, 1, 1, nullptr), EWindowError);
  WNDCLASS again;
  again.lpfnWndProc = DefWindowProc;
  again.lpszClassName = kRecorderClass;
  // A name already taken is an ordinary refusal answered with false, while a class without a
  // window procedure raises.
  EXPECT_FALSE(RegisterClass(again));
  again.lpfnWndProc = nullptr;
  again.lpszClassName = "Other";
  EXPECT_THROW(RegisterClass(again), EWindowError);
}

TEST_F(WindowLifecycle, TextIsUtf8AndNeverCutInsideACharacter) {
  HWND w = CreateTop({0, 0, 10, 10});
  SetWindowText(w, "añb");  // ñ takes two bytes
  EXPECT_EQ(GetWindowTextLength(w), 4);
  char buffer[3];
  // Three bytes leave room for two and the terminator. The second would be the first half of ñ, so
  // the copy stops after the a and answers 1.
  EXPECT_EQ(SendMessage(w, WM_GETTEXT, sizeof buffer, ToLParam(buffer)), 1);
  EXPECT_STREQ(buffer, "a");
  EXPECT_EQ(SendMessage(w, WM_GETTEXT, 0, ToLParam(buffer)), 0);
  EXPECT_EQ(GetWindowText(w), "añb");
}

TEST_F(WindowLifecycle, WindowLongsAndTheTree) {
  HWND top = CreateTop({0, 0, 100, 100});
  HWND child = CreateChild(top, {0, 0, 10, 10}, WS_CHILD, 7);
  EXPECT_EQ(GetWindowLongPtr(child, GWL_ID), 7);
  EXPECT_EQ(SetWindowLongPtr(child, GWLP_USERDATA, 99), 0);
  EXPECT_EQ(GetWindowLongPtr(child, GWLP_USERDATA), 99);
  EXPECT_EQ(GetParent(child), top);
  EXPECT_TRUE(IsChild(top, child));
  ClearLog();
  SetWindowLongPtr(child, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
  ExpectSequence(Take({WM_STYLECHANGING, WM_STYLECHANGED}),
                 {{child, WM_STYLECHANGING, static_cast<WPARAM>(GWL_EXSTYLE)},
                  {child, WM_STYLECHANGED, static_cast<WPARAM>(GWL_EXSTYLE)}});
  EXPECT_EQ(GetWindowLongPtr(child, GWL_EXSTYLE), WS_EX_CLIENTEDGE);

  HWND other = CreateTop({0, 0, 100, 100});
  EXPECT_EQ(SetParent(child, other), top);
  EXPECT_EQ(GetParent(child), other);
  EXPECT_FALSE(IsChild(top, child));
  // child is under other since the first SetParent, so this would close a ring in which neither
  // has a root.
  EXPECT_THROW(SetParent(other, child), EWindowError);  // under its own child
  // A null parent makes the window top-level, so it becomes its own root; the answer is the parent
  // it left.
  EXPECT_EQ(SetParent(child, nullptr), other);
  EXPECT_EQ(GetAncestor(child, GA_ROOT), child);
}

}  // namespace

namespace {

// How many windows saw WM_DESTROY while their desktop went away.
int teardownDestroyed = 0;

// A WM_DESTROY handler that raises (user data 1) or opens another top-level window (2).
LRESULT StubbornProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DESTROY) {
    ++teardownDestroyed;
    const LONG_PTR kind = GetWindowLongPtr(hwnd, GWLP_USERDATA);
    if (kind == 1) throw EWindowError("refused");
    if (kind == 2) CreateWindowEx(0, "Stubborn", "", WS_POPUP | WS_VISIBLE, 0, 0, 5, 5, nullptr);
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

TEST(DesktopTearDown, EveryWindowGoesEvenWhenHandlersRaiseOrOpenWindows) {
  teardownDestroyed = 0;
  {
    Desktop desktop(std::make_unique<HeadlessBackend>());
    WNDCLASS wc;
    wc.lpszClassName = "Stubborn";
    wc.lpfnWndProc = StubbornProc;
    RegisterClass(wc);
    for (LONG_PTR kind : {1, 2}) {
      HWND w = CreateWindowEx(0, "Stubborn", "", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr);
      SetWindowLongPtr(w, GWLP_USERDATA, kind);
    }
  }
  EXPECT_EQ(teardownDestroyed, 3);
}

}  // namespace

namespace {

TEST(DesktopTearDown, DesktopsMayGoInAnyOrder) {
  Desktop base(std::make_unique<HeadlessBackend>());
  auto older = std::make_unique<Desktop>(std::make_unique<HeadlessBackend>());
  auto newer = std::make_unique<Desktop>(std::make_unique<HeadlessBackend>());
  older.reset();
  EXPECT_EQ(&Desktop::Current(), newer.get());
  newer.reset();
  EXPECT_EQ(&Desktop::Current(), &base);
}

}  // namespace

namespace {

// A 2 x 1 icon: the left pixel see-through by its mask, the right one opaque blue.
Icon TwoPixelIcon() {
  Bitmap color(2, 1, pf32bit), mask(2, 1, pf24bit);
  color.SetPixel(1, 0, RGB(0, 0, 255));
  mask.SetPixel(0, 0, RGB(255, 255, 255));
  return Icon(color, mask);
}

TEST_F(WindowTest, TheDisplayShowsTheBigIconOrElseTheSmallOneWithItsSeeThroughPixels) {
  HWND w = CreateTop({10, 10, 110, 60});
  ui_.RunUntilIdle();
  const BackendWindowId display = display_->WindowAt({20, 20});
  EXPECT_TRUE(display_->Icon(display).Empty());

  const Icon small = TwoPixelIcon();
  SendMessage(w, WM_SETICON, ICON_SMALL, ToLParam(&small));
  const Bitmap& shown = display_->Icon(display);
  ASSERT_EQ(shown.Width(), 2);
  EXPECT_EQ(shown.ScanLine(0)[3], 0) << "see-through by the mask";
  EXPECT_EQ(shown.ScanLine(0)[7], 255);
  EXPECT_EQ(shown.Pixel(1, 0), RGB(0, 0, 255));

  const Icon big(Bitmap(4, 4, pf32bit), Bitmap(4, 4, pf24bit));
  SendMessage(w, WM_SETICON, ICON_BIG, ToLParam(&big));
  EXPECT_EQ(display_->Icon(display).Width(), 4);
  SendMessage(w, WM_SETICON, ICON_BIG, 0);
  EXPECT_EQ(display_->Icon(display).Width(), 2);
  SendMessage(w, WM_SETICON, ICON_SMALL, 0);
  EXPECT_TRUE(display_->Icon(display).Empty());
}

}  // namespace
