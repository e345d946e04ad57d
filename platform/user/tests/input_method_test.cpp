// The input method: its pre-edit told to the focus window, what it commits typed as characters,
// and each window's wishes (used or not, which one, where the caret is) told to the display.
#include "WindowTestFixture.h"

#include "platform/user/Activation.h"
#include "platform/user/InputMethod.h"

namespace {

class InputMethodTest : public WindowTest {
protected:
  HWND top_ = CreateTop({100, 50, 300, 200});
  HWND edit_ = CreateChild(top_, {10, 20, 110, 40});
  HWND other_ = CreateChild(top_, {10, 60, 110, 80});

  InputMethodTest() {
    ui_.RunUntilIdle();
    SetFocus(edit_);
    ClearLog();
  }
  const TextInput& Told() { return display_->TextInputOf(desktop_.DisplayWindowOf(top_)); }
  const std::set<UINT> kIme{WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION,
                            WM_IME_CHAR, WM_CHAR, WM_KEYDOWN};
};

TEST_F(InputMethodTest, ASessionTellsThePreEditAndTypesWhatIsCommitted) {
  ui_.Compose("ㅎ");
  ui_.Compose("하");
  ui_.Compose("한", 0);
  const LPARAM changed = GCS_COMPSTR | GCS_CURSORPOS;
  ExpectSequence(Take(kIme), {{edit_, WM_IME_STARTCOMPOSITION}, {edit_, WM_IME_COMPOSITION, 0, changed},
                              {edit_, WM_IME_COMPOSITION, 0, changed}, {edit_, WM_IME_COMPOSITION, 0, changed}});
  EXPECT_EQ(GetCompositionString(edit_).text, "한");
  EXPECT_EQ(GetCompositionString(edit_).caret, 0);
  EXPECT_EQ(GetCompositionString(other_).text, "") << "only the composing window has a pre-edit";

  // The commit takes the pre-edit's place; each character comes as WM_IME_CHAR, then WM_CHAR.
  ui_.Commit("한국");
  ExpectSequence(Take(kIme), {{edit_, WM_IME_ENDCOMPOSITION}, {edit_, WM_IME_CHAR, 0xD55C},
                              {edit_, WM_IME_CHAR, 0xAD6D}, {edit_, WM_CHAR, 0xD55C}, {edit_, WM_CHAR, 0xAD6D}});
  EXPECT_EQ(GetCompositionString(edit_).text, "");

  // An input method that ends its pre-edit with an empty one.
  ui_.Compose("ㅇ");
  ui_.Compose("");
  ExpectSequence(Take(kIme), {{edit_, WM_IME_STARTCOMPOSITION}, {edit_, WM_IME_COMPOSITION},
                              {edit_, WM_IME_ENDCOMPOSITION}});
}

TEST_F(InputMethodTest, MovingTheFocusEndsTheCompositionOfTheWindowLeft) {
  ui_.Compose("하");
  SetFocus(other_);
  ui_.RunUntilIdle();
  ExpectSequence(Take(kIme), {{edit_, WM_IME_STARTCOMPOSITION}, {edit_, WM_IME_COMPOSITION},
                              {edit_, WM_IME_ENDCOMPOSITION}});
  EXPECT_EQ(GetCompositionString(edit_).text, "");
  ui_.Compose("ㄱ");
  ExpectSequence(Take(kIme), {{other_, WM_IME_STARTCOMPOSITION}, {other_, WM_IME_COMPOSITION}});
}

TEST_F(InputMethodTest, TheDisplayIsToldWhatTheFocusWindowWants) {
  EXPECT_TRUE(Told().enabled);
  EXPECT_EQ(Told().methodName, "");
  // The caret goes to the display in the top-level's coordinates.
  SetImeCaret(edit_, Bounds(5, 2, 1, 16));
  EXPECT_EQ(Told().caret, Bounds(15, 22, 1, 16));
  SetImeName(edit_, "hangul");
  EXPECT_EQ(Told().methodName, "hangul");

  // Another window's wishes count once it has the focus.
  SetImeEnabled(other_, false);
  EXPECT_TRUE(Told().enabled);
  SetFocus(other_);
  EXPECT_FALSE(Told().enabled);
  EXPECT_EQ(Told().methodName, "");
  SetFocus(edit_);
  EXPECT_TRUE(Told().enabled);
  EXPECT_EQ(Told().methodName, "hangul");
  EXPECT_EQ(Told().caret, Bounds(15, 22, 1, 16));

  // A top-level that loses the focus stops taking text.
  HWND second = CreateTop({400, 50, 500, 150});
  ui_.RunUntilIdle();
  SetFocus(second);
  EXPECT_FALSE(Told().enabled);
  EXPECT_TRUE(display_->TextInputOf(desktop_.DisplayWindowOf(second)).enabled);
}

TEST_F(InputMethodTest, AWindowThatDoesNotUseTheInputMethodGetsNoneOfItsText) {
  SetImeEnabled(edit_, false);
  ui_.Compose("하");
  ui_.Commit("한");
  EXPECT_TRUE(Take(kIme).empty());
  // Keys still type.
  ui_.PressKey(VK_A);
  ExpectSequence(Take(kIme), {{edit_, WM_KEYDOWN, VK_A}, {edit_, WM_CHAR, 'a'}});
  EXPECT_FALSE(ImeEnabled(edit_));
  EXPECT_TRUE(ImeEnabled(other_));
}

TEST_F(InputMethodTest, ADisabledWindowGetsNoComposition) {
  EnableWindow(top_, false);
  ui_.Compose("하");
  ui_.Commit("한");
  EXPECT_TRUE(Take(kIme).empty());
}

}  // namespace
