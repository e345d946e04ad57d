// The queue: posted messages in order, WM_QUIT after them, peeking without removing, filters.
#include "WindowTestFixture.h"

#include "platform/user/Paint.h"

namespace {

using PostMessageTest = WindowTest;

TEST_F(PostMessageTest, PostedMessagesArriveInOrderAndQuitComesAfterThem) {
  HWND a = CreateTop({0, 0, 50, 50});
  HWND b = CreateTop({60, 0, 110, 50});
  // Runs whatever creating and showing the windows queued, so the loop below retrieves only what
  // this test posts.
  ui_.RunUntilIdle();
  ClearLog();
  PostMessage(a, WM_USER, 1, 0);
  PostMessage(b, WM_USER, 2, 0);
  // Posted before message 3, yet retrieved last: the loop collects 1, 2, 3 and 4, then GetMessage
  // returns false for WM_QUIT and leaves the exit code 3 in wParam.
  PostQuitMessage(3);
  PostMessage(a, WM_USER, 3, 0);
  PostMessage(nullptr, WM_USER, 4, 0);  // to the thread: retrieved but reaches no window

  std::vector<UINT> order;
  MSG msg;
  while (GetMessage(msg, nullptr, 0, 0)) {
    order.push_back(static_cast<UINT>(msg.wParam));
    DispatchMessage(msg);
  }
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_EQ(order, (std::vector<UINT>{1, 2, 3, 4}));
  ExpectSequence(Take({WM_USER}), {{a, WM_USER, 1}, {b, WM_USER, 2}, {a, WM_USER, 3}});
}

TEST_F(PostMessageTest, PeekWithoutRemovingLeavesTheMessageAndFiltersSelect) {
  HWND a = CreateTop({0, 0, 50, 50});
  HWND b = CreateTop({60, 0, 110, 50});
  ui_.RunUntilIdle();
  PostMessage(a, WM_USER, 1, 0);
  PostMessage(b, WM_USER + 5, 2, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessage(msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.wParam, 1u);
  ASSERT_TRUE(PeekMessage(msg, b, 0, 0, PM_REMOVE));  // another window's message stays queued
  EXPECT_EQ(msg.wParam, 2u);
  // Only a's WM_USER is still queued, one below this range, so nothing matches. The next peek uses
  // WM_USER as both ends and finds it.
  EXPECT_FALSE(PeekMessage(msg, nullptr, WM_USER + 1, WM_USER + 9, PM_REMOVE));
  ASSERT_TRUE(PeekMessage(msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, a);
  EXPECT_FALSE(PeekMessage(msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(PostMessageTest, AWindowFilterLeavesThreadMessagesButNotTheQuit) {
  HWND a = CreateTop({0, 0, 50, 50});
  HWND child = CreateChild(a, {0, 0, 10, 10});
  ui_.RunUntilIdle();
  PostThreadMessage(WM_USER, 1, 0);
  PostMessage(child, WM_USER, 2, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessage(msg, a, 0, 0, PM_REMOVE));  // a child's message is the window's too
  EXPECT_EQ(msg.hwnd, child);
  PostQuitMessage(4);
  // Neither the quit nor the earlier thread message has a window, but only the quit passes a's
  // filter. The thread message stays queued until a peek with a null window takes it.
  ASSERT_TRUE(PeekMessage(msg, a, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_FALSE(PeekMessage(msg, a, 0, 0, PM_REMOVE));
  ASSERT_TRUE(PeekMessage(msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, nullptr);
  EXPECT_EQ(msg.wParam, 1u);
}

TEST_F(PostMessageTest, WaitingWithNothingThatCouldArriveIsAnError) {
  CreateTop({0, 0, 50, 50});
  ui_.RunUntilIdle();
  MSG msg;
  // The queue is drained and no timer is set, so under the virtual clock the wait could never end;
  // it throws instead of hanging.
  EXPECT_THROW(GetMessage(msg, nullptr, 0, 0), EWindowError);
}

}  // namespace
