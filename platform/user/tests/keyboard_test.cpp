// Keys: virtual keys to the focus window, characters through TranslateMessage, Alt combinations
// and F10 as system keys, and the key state.
#include "WindowTestFixture.h"

#include "platform/user/Activation.h"

namespace {

class KeyboardTest : public WindowTest {
protected:
  // Returns a child window that has the focus, with the queue drained and the log empty, so that a
  // test sees just the messages of its own keys. The top-level window is reached through
  // GetParent.
  HWND Focused() {
    HWND top = CreateTop({0, 0, 100, 100});
    HWND edit = CreateChild(top, {10, 10, 50, 30});
    ui_.RunUntilIdle();
    SetFocus(edit);
    ClearLog();
    return edit;
  }
  const std::set<UINT> kKeys{WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR};
};

TEST_F(KeyboardTest, AKeyPressGivesKeyDownCharAndKeyUp) {
  HWND edit = Focused();
  ui_.PressKey(VK_A);
  ui_.KeyCombination({VK_SHIFT, VK_B});
  ExpectSequence(Take(kKeys),
                 {{edit, WM_KEYDOWN, VK_A, 1}, {edit, WM_CHAR, 'a'}, {edit, WM_KEYUP, VK_A, 0xC0000001},
                  {edit, WM_KEYDOWN, VK_SHIFT}, {edit, WM_KEYDOWN, VK_B}, {edit, WM_CHAR, 'B'},
                  {edit, WM_KEYUP, VK_B}, {edit, WM_KEYUP, VK_SHIFT}});
  ui_.TypeText("é한");
  ExpectSequence(Take(kKeys), {{edit, WM_CHAR, 0xE9}, {edit, WM_CHAR, 0xD55C}});
  // The last key of a compose sequence: its own key, the composed character.
  ui_.PressKeyTyping(VK_L, "ł");
  ExpectSequence(Take(kKeys), {{edit, WM_KEYDOWN, VK_L, 1}, {edit, WM_CHAR, 0x142, 1},
                               {edit, WM_KEYUP, VK_L, 0xC0000001}});
}

TEST_F(KeyboardTest, AltCombinationsAndF10AreSystemKeys) {
  HWND edit = Focused();
  HWND top = GetParent(edit);
  ui_.KeyCombination({VK_MENU, VK_X});
  // Bit 29 of lParam says that Alt was held.
  const LPARAM alt = LPARAM{1} << 29;
  ExpectSequence(Take(kKeys), {{edit, WM_SYSKEYDOWN, VK_MENU}, {edit, WM_SYSKEYDOWN, VK_X, 1 | alt},
                               {edit, WM_SYSCHAR, 'x'}, {edit, WM_SYSKEYUP, VK_X}, {edit, WM_SYSKEYUP, VK_MENU}});
  ui_.PressKey(VK_F10);
  // The keys go to the focused child, but the menu command that follows the release of F10 goes to
  // the top-level window.
  ExpectSequence(Take({WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCOMMAND}),
                 {{edit, WM_SYSKEYDOWN, VK_F10}, {edit, WM_SYSKEYUP, VK_F10}, {top, WM_SYSCOMMAND, SC_KEYMENU, 0}});
  ui_.KeyCombination({VK_MENU, VK_SPACE});
  ExpectSequence(Take({WM_SYSCHAR, WM_SYSCOMMAND}), {{edit, WM_SYSCHAR, ' '}, {top, WM_SYSCOMMAND, SC_KEYMENU, ' '}});
}

TEST_F(KeyboardTest, KeyStateFollowsTheRetrievedMessages) {
  HWND edit = Focused();
  short during = 0;
  Handle(edit, [&](HWND, UINT msg, WPARAM key, LPARAM) -> std::optional<LRESULT> {
    // The state is read while the message is being handled, when Control is still down. The high
    // bit marks a pressed key, so the value is negative as a short.
    if (msg == WM_KEYDOWN && key == VK_C) during = GetKeyState(VK_CONTROL);
    return std::nullopt;
  });
  ui_.KeyCombination({VK_CONTROL, VK_C});
  EXPECT_LT(during, 0);
  EXPECT_GE(GetKeyState(VK_CONTROL), 0);
  // The low bit is the toggle state. It is compared with its earlier value, so the test does not
  // rely on how the key starts.
  const short toggled = GetKeyState(VK_CAPITAL);
  ui_.PressKey(VK_CAPITAL);
  EXPECT_NE(GetKeyState(VK_CAPITAL) & 1, toggled & 1);
}

TEST_F(KeyboardTest, FocusMovesWithKillAndSetFocus) {
  HWND edit = Focused();
  HWND other = CreateChild(GetParent(edit), {60, 10, 90, 30});
  EXPECT_EQ(SetFocus(other), edit);
  // Each window is told the other one in wParam: the loser who gets the focus, the winner who had
  // it.
  ExpectSequence(Take({WM_KILLFOCUS, WM_SETFOCUS}),
                 {{edit, WM_KILLFOCUS, other.Value()}, {other, WM_SETFOCUS, edit.Value()}});
  ui_.PressKey(VK_Q);
  ExpectSequence(Take({WM_KEYDOWN}), {{other, WM_KEYDOWN, VK_Q}});
}

}  // namespace
