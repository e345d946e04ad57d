// Sent messages: synchronous and re-entrant; a dead handle is safe to use and reaches nothing.
#include "WindowTestFixture.h"

#include "platform/user/WindowErrors.h"

namespace {

using SendMessageTest = WindowTest;

TEST_F(SendMessageTest, NestedSendsRunInsideTheHandlerThatSendsThem) {
  HWND a = CreateTop({0, 0, 50, 50});
  HWND b = CreateTop({60, 0, 110, 50});
  Handle(a, [&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_USER) return std::nullopt;
    if (wParam < 2) return 10 + SendMessage(b, WM_USER, wParam + 1, 0);
    return 1;
  });
  Handle(b, [&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_USER) return std::nullopt;
    return 100 + SendMessage(a, WM_USER, wParam + 1, 0);
  });
  ClearLog();
  // a(0) -> b(1) -> a(2) returns 1; b adds 100, a adds 10.
  EXPECT_EQ(SendMessage(a, WM_USER, 0, 0), 111);
  ExpectSequence(Take(), {{a, WM_USER, 0}, {b, WM_USER, 1}, {a, WM_USER, 2}});
}

TEST_F(SendMessageTest, DeadHandlesReachNothing) {
  HWND w = CreateTop({0, 0, 50, 50});
  ASSERT_TRUE(DestroyWindow(w));
  ClearLog();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 0);
  EXPECT_FALSE(PostMessage(w, WM_USER, 0, 0));
  EXPECT_FALSE(DestroyWindow(w));
  EXPECT_EQ(GetWindowText(w), "");
  EXPECT_EQ(GetParent(w), nullptr);

  // The slot is used again, but the old handle does not name the new window.
  HWND reused = CreateTop({0, 0, 50, 50});
  EXPECT_EQ(reused.Slot(), w.Slot());
  EXPECT_NE(reused, w);
  ClearLog();
  SendMessage(w, WM_USER, 0, 0);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(IsWindow(reused));
}

TEST_F(SendMessageTest, PostedMessagesToAWindowThatDiesAreDropped) {
  HWND w = CreateTop({0, 0, 50, 50});
  PostMessage(w, WM_USER, 1, 0);
  DestroyWindow(w);
  ClearLog();
  ui_.RunUntilIdle();
  EXPECT_TRUE(Take({WM_USER}).empty());
}

}  // namespace
