// Window procedures bound to objects, as a class library hooks a window with one.
#include <algorithm>

#include "WindowTestFixture.h"

#include "platform/user/ObjectInstance.h"

namespace {

using ObjectInstance = WindowTest;

// An object that hooks a window and passes everything on to the procedure it replaced.
struct Hook {
  explicit Hook(HWND hwnd, int tag) : hwnd(hwnd), tag(tag) {
    instance = MakeObjectInstance([this](HWND h, UINT m, WPARAM w, LPARAM l) { return Handle(h, m, w, l); });
    previous = SubclassWindow(hwnd, instance);
  }
  ~Hook() {
    SubclassWindow(hwnd, previous);
    FreeObjectInstance(instance);
  }
  LRESULT Handle(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_USER) seen.push_back(tag);
    const LRESULT r = CallWindowProc(previous, h, m, w, l);
    return m == WM_USER ? r * 10 + tag : r;
  }
  HWND hwnd;
  int tag;
  WNDPROC instance;
  WNDPROC previous;
  std::vector<int> seen;
};

TEST_F(ObjectInstance, EachObjectGetsItsOwnProcedureAndChainsToThePrevious) {
  HWND w = CreateTop({0, 0, 50, 50});
  Handle(w, [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_USER) return 1;
    return std::nullopt;
  });
  {
    Hook first(w, 2);
    Hook second(w, 3);
    EXPECT_NE(first.instance, second.instance);
    // second runs first, then first, then the window's own procedure.
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 123);
    EXPECT_EQ(second.seen, (std::vector<int>{3}));
    EXPECT_EQ(first.seen, (std::vector<int>{2}));
  }
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 1);  // both unhooked again
}

TEST_F(ObjectInstance, AFreedProcedureAnswersNothingAndAMethodMayFreeItself) {
  WNDPROC proc = nullptr;
  int calls = 0;
  proc = MakeObjectInstance([&](HWND, UINT, WPARAM, LPARAM) -> LRESULT {
    ++calls;
    FreeObjectInstance(proc);  // while running
    return 9;
  });
  HWND w = CreateTop({0, 0, 50, 50});
  EXPECT_EQ(CallWindowProc(proc, w, WM_USER, 0, 0), 9);
  EXPECT_EQ(CallWindowProc(proc, w, WM_USER, 0, 0), 0);
  EXPECT_EQ(calls, 1);
  EXPECT_THROW(MakeObjectInstance(nullptr), EWindowError);
}

TEST_F(ObjectInstance, RunningOutOfProceduresIsAnError) {
  auto make = [] { return MakeObjectInstance([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; }); };
  std::vector<WNDPROC> taken;
  for (int i = 0; i < 1024; ++i) taken.push_back(make());
  EXPECT_THROW(make(), EWindowError);
  FreeObjectInstance(taken[500]);
  EXPECT_EQ(make(), taken[500]);  // a freed one is handed out again
  for (WNDPROC p : taken) FreeObjectInstance(p);
}

TEST_F(ObjectInstance, AFreedProcedureGoesToANewObjectOnlyOnceTheOthersAreUsed) {
  // A window that kept a freed procedure by mistake must not reach the next object made.
  auto make = [] { return MakeObjectInstance([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; }); };
  const WNDPROC freed = make();
  FreeObjectInstance(freed);
  std::vector<WNDPROC> later;
  for (int i = 0; i < 1023; ++i) later.push_back(make());
  EXPECT_EQ(std::count(later.begin(), later.end(), freed), 0);
  for (WNDPROC p : later) FreeObjectInstance(p);
}

}  // namespace
