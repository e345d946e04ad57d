#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/user/Screen.h"
#include "platform/vcl/stdctrls/Edit.h"

namespace {

// Shows where the edit draws its caret.
class TProbeEdit : public TEdit {
public:
  using TEdit::TEdit;
  // Gives the x of the selection's end, which is the caret when nothing is selected or when the
  // selection was made towards the right.
  int CaretX() { return XOf(static_cast<std::size_t>(SelStart() + SelLength())); }
  TRect Area() const { return TextArea(); }
};

class EditTest : public ControlTest {
protected:
  TTestRoot& root_ = MakeRoot(Bounds(0, 0, 400, 200));
  TProbeEdit& edit_ = Make<TProbeEdit>(root_, Bounds(10, 10, 150, 21));
  int changes_ = 0;

  EditTest() {
    edit_.SetOnChange(TNotifyEvent([this](TObject*) { ++changes_; }));
    ui_.RunUntilIdle();
  }

  // A point inside the edit, x from the left of its text.
  TPoint At(int x) { return edit_.ClientToScreen({edit_.Area().Left + x, edit_.ClientHeight() / 2}); }
  // Clicks where SetFocus would also do, because a click does not select the text under AutoSelect
  // and so typing does not replace it.
  void Focus() {
    ui_.Click(At(1));
    ui_.RunUntilIdle();
  }
  // Lets pending painting finish first, then copies the client area alone, so that two edits of
  // one size can be compared wherever they stand.
  Bitmap Capture(TWinControl& c) {
    ui_.RunUntilIdle();
    const TPoint p = c.ClientToScreen({0, 0});
    return display_->CaptureScreen(Bounds(p.X, p.Y, c.ClientWidth(), c.ClientHeight()));
  }
};

TEST_F(EditTest, TypingInsertsAtTheCaretAndFiresOnChangePerKeystroke) {
  Focus();
  ui_.TypeText("Helo");
  EXPECT_EQ(edit_.Text(), "Helo");
  EXPECT_EQ(changes_, 4);
  EXPECT_TRUE(edit_.Modified());
  // The caret goes before the o, so the l makes Hello. Backspace at the end then takes the o away,
  // and typing o! gives Hello!.
  ui_.PressKey(VK_LEFT);
  ui_.TypeText("l");
  ui_.PressKey(VK_END);
  ui_.PressKey(VK_BACK);
  ui_.TypeText("o!");
  EXPECT_EQ(edit_.Text(), "Hello!");
  // The exclamation mark does not count as a word of its own: the caret goes right back to the
  // start, and Delete removes the H.
  ui_.KeyCombination({VK_CONTROL, VK_LEFT});
  ui_.PressKey(VK_DELETE);
  EXPECT_EQ(edit_.Text(), "ello!");
  // Four letters, then l, Backspace, o, the exclamation mark and Delete make nine changes.
  EXPECT_EQ(changes_, 9);
  // Enter and Esc type nothing.
  ui_.PressKey(VK_RETURN);
  ui_.PressKey(VK_ESCAPE);
  EXPECT_EQ(edit_.Text(), "ello!");
}

TEST_F(EditTest, SettingTheTextPutsTheCaretAtTheStartAndClearsModified) {
  Focus();
  ui_.TypeText("abc");
  edit_.SetText("replaced");
  // Three keystrokes and one for SetText, which counts as a single change whatever its length.
  EXPECT_EQ(changes_, 4);
  EXPECT_FALSE(edit_.Modified());
  EXPECT_EQ(edit_.SelStart(), 0);
  EXPECT_EQ(edit_.SelLength(), 0);
  SetWindowText(edit_.Handle(), "from outside");  // the window's text is the edit's
  EXPECT_EQ(edit_.Text(), "from outside");
  EXPECT_EQ(changes_, 5);
}

struct CaretCase {
  const char* name;
  std::vector<std::vector<int>> keys;  // each a combination
  int selStart, selLength;
};

TEST_F(EditTest, KeysMoveTheCaretAndShiftSelects) {
  // The text has 15 characters and its words start at 0, 4, 8 and 14. Ctrl+Left twice from the end
  // therefore stops at 14 and then at 8, and Ctrl+Right from the start lands on 4, past the blank.
  const std::vector<CaretCase> cases = {
      {"home", {{VK_HOME}}, 0, 0},
      {"shift right twice", {{VK_HOME}, {VK_SHIFT, VK_RIGHT}, {VK_SHIFT, VK_RIGHT}}, 0, 2},
      {"shift home", {{VK_LEFT}, {VK_SHIFT, VK_HOME}}, 0, 14},
      {"ctrl left from the end", {{VK_CONTROL, VK_LEFT}, {VK_CONTROL, VK_LEFT}}, 8, 0},
      {"ctrl right from home", {{VK_HOME}, {VK_CONTROL, VK_RIGHT}}, 4, 0},
      {"ctrl shift right", {{VK_HOME}, {VK_CONTROL, VK_SHIFT, VK_RIGHT}}, 0, 4},
      {"left collapses a selection to its start", {{VK_SHIFT, VK_HOME}, {VK_LEFT}}, 0, 0},
      {"ctrl a", {{VK_HOME}, {VK_CONTROL, VK_A}}, 0, 15},
  };
  for (const CaretCase& c : cases) {
    SCOPED_TRACE(c.name);
    edit_.SetText("one two three 4");
    edit_.SetFocus();
    // Comes last because SetText moves the caret to the start and SetFocus may select the text;
    // this leaves a bare caret at the end for each case.
    edit_.SetSelStart(15);
    for (const std::vector<int>& combo : c.keys) {
      if (combo.size() == 1) ui_.PressKey(combo[0]);
      else if (combo.size() == 2) ui_.KeyCombination({combo[0], combo[1]});
      else ui_.KeyCombination({combo[0], combo[1], combo[2]});
    }
    EXPECT_EQ(edit_.SelStart(), c.selStart);
    EXPECT_EQ(edit_.SelLength(), c.selLength);
  }
}

TEST_F(EditTest, TheClipboardCopiesCutsAndPastesTheSelection) {
  edit_.SetText("Hello world");
  edit_.SetFocus();
  edit_.SetSelStart(0);
  edit_.SetSelLength(5);
  ui_.KeyCombination({VK_CONTROL, VK_C});
  EXPECT_EQ(GetClipboardText(), "Hello");
  // End drops the selection; otherwise the paste would replace Hello and not add to the text.
  ui_.PressKey(VK_END);
  ui_.KeyCombination({VK_CONTROL, VK_V});
  EXPECT_EQ(edit_.Text(), "Hello worldHello");
  ui_.KeyCombination({VK_SHIFT, VK_HOME});
  ui_.KeyCombination({VK_CONTROL, VK_X});
  EXPECT_EQ(edit_.Text(), "");
  EXPECT_EQ(GetClipboardText(), "Hello worldHello");
  SetClipboardText("first line\r\nsecond");
  // A single-line edit takes the clipboard up to the first line break. Shift+Insert is the second
  // way to paste besides Ctrl+V.
  ui_.KeyCombination({VK_SHIFT, VK_INSERT});
  EXPECT_EQ(edit_.Text(), "first line");
}

TEST_F(EditTest, APasswordShowsOnlyItsCharacterAndCannotBeCopied) {
  auto& plain = Make<TProbeEdit>(root_, Bounds(10, 50, 150, 21));
  // Six typed asterisks serve as the picture that the six hidden letters of secret must match
  // pixel for pixel.
  plain.SetText("******");
  edit_.SetPasswordChar(U'*');
  Focus();
  ui_.TypeText("secret");
  EXPECT_EQ(edit_.Text(), "secret");
  root_.SetFocus();  // neither shows a caret
  EXPECT_TRUE(SamePixels(Capture(edit_), Capture(plain)));

  SetClipboardText("before");
  edit_.SetFocus();
  edit_.SelectAll();
  // Neither copy nor cut may touch the clipboard, and the cut must also leave the text alone.
  ui_.KeyCombination({VK_CONTROL, VK_C});
  ui_.KeyCombination({VK_CONTROL, VK_X});
  EXPECT_EQ(GetClipboardText(), "before");
  EXPECT_EQ(edit_.Text(), "secret");
  ui_.KeyCombination({VK_CONTROL, VK_V});  // pasting in is fine
  EXPECT_EQ(edit_.Text(), "before");
  edit_.SetPasswordChar(0);
  root_.SetFocus();
  EXPECT_FALSE(SamePixels(Capture(edit_), Capture(plain)));
}

TEST_F(EditTest, TheMouseSetsTheCaretAndDragsASelection) {
  edit_.SetText("alpha beta");
  ui_.Click(At(1));
  EXPECT_TRUE(edit_.Focused());
  EXPECT_EQ(edit_.SelStart(), 0);
  EXPECT_EQ(edit_.SelLength(), 0);  // a click selects nothing, whatever AutoSelect says
  // The drag ends far beyond the last letter; the selection stops at the end of the text, which is
  // 10 characters.
  ui_.Drag(At(1), At(edit_.Area().Width() - 2));
  EXPECT_EQ(edit_.SelLength(), 10);
  // The caret is at the end of the text, so 3 pixels to its left is the last letter. At adds the
  // area's left edge itself, which is why it is subtracted here.
  ui_.DoubleClick(At(edit_.CaretX() - edit_.Area().Left - 3));  // within "beta"
  EXPECT_EQ(edit_.SelText(), "beta");
  // The selection is drawn in the highlight colour.
  const int top = (edit_.ClientHeight() - edit_.Font()->Handle().Metrics().tmHeight) / 2;
  const TPoint p = edit_.ClientToScreen({edit_.CaretX() - 1, top + 1});  // above the small letters
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(p.X, p.Y), ColorToRGB(clHighlight));
}

TEST_F(EditTest, EnteringOtherwiseThanByTheMouseSelectsAllWithAutoSelect) {
  auto& other = Make<TEdit>(root_, Bounds(10, 50, 150, 21));
  edit_.SetText("whole");
  // The edit must gain the focus anew for AutoSelect to act, so the other one takes it first.
  other.SetFocus();
  edit_.SetFocus();
  EXPECT_EQ(edit_.SelText(), "whole");
  edit_.SetAutoSelect(false);
  edit_.SetSelStart(2);
  other.SetFocus();
  edit_.SetFocus();
  EXPECT_EQ(edit_.SelStart(), 2);  // the caret stays where it was
  EXPECT_EQ(edit_.SelLength(), 0);
}

TEST_F(EditTest, MaxLengthReadOnlyAndCharCaseLimitWhatTypingDoes) {
  Focus();
  edit_.SetMaxLength(4);
  ui_.TypeText("abcdef");
  EXPECT_EQ(edit_.Text(), "abcd");
  SetClipboardText("XYZ");
  // Selects the d. Replacing it leaves three characters and room for one more, so just the X of
  // XYZ goes in.
  ui_.KeyCombination({VK_SHIFT, VK_LEFT});
  ui_.KeyCombination({VK_CONTROL, VK_V});  // replaces one: room for one only
  EXPECT_EQ(edit_.Text(), "abcX");

  edit_.SetReadOnly(true);
  ui_.TypeText("q");
  ui_.PressKey(VK_BACK);
  ui_.KeyCombination({VK_CONTROL, VK_A});
  // On read-only text a cut works as a copy: the clipboard is filled and the text stays.
  ui_.KeyCombination({VK_CONTROL, VK_X});
  EXPECT_EQ(edit_.Text(), "abcX");
  EXPECT_EQ(GetClipboardText(), "abcX");  // copying still works

  edit_.SetReadOnly(false);
  // A maximum of 0 means no limit, so the text can grow to six characters below.
  edit_.SetMaxLength(0);
  // The case applies at once to the text already there as well as to later typing, and beyond
  // ASCII too, as ä becomes Ä.
  edit_.SetCharCase(ecUpperCase);
  EXPECT_EQ(edit_.Text(), "ABCX");
  ui_.PressKey(VK_END);
  ui_.TypeText("äb");
  EXPECT_EQ(edit_.Text(), "ABCXÄB");
}

// Text of any language arrives as an input method commits it or as the last key of a dead-key
// or compose sequence types it; each character is one code point, whatever its UTF-8 length.
TEST_F(EditTest, TextInAnyLanguageIsTypedAndDeletedByWholeCharacters) {
  struct Case {
    const char* language;
    std::string text;
    std::string afterBack;
  };
  const Case cases[] = {
      {"Polish", "Zażółć gęślą jaźń", "Zażółć gęślą jaź"},
      {"Czech", "Příliš žluťoučký kůň", "Příliš žluťoučký ků"},
      {"Korean", "한국어 입력", "한국어 입"},
      {"Russian", "Съешь ещё этих", "Съешь ещё эти"},
      {"beyond the basic plane", "nota 𝄞", "nota "},
  };
  Focus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    edit_.SetText("");
    ui_.TypeText(c.text);
    EXPECT_EQ(edit_.Text(), c.text);
    ui_.PressKey(VK_BACK);
    EXPECT_EQ(edit_.Text(), c.afterBack);
  }

  std::vector<char32_t> pressed;
  edit_.SetOnKeyPress(TKeyPressEvent([&](TObject*, char32_t& key) { pressed.push_back(key); }));
  edit_.SetText("");
  struct Composed {
    int key;
    const char* text;
  };
  for (const Composed& k : {Composed{VK_L, "ł"}, Composed{VK_C, "č"}, Composed{VK_E, "é"},
                            Composed{VK_Z, "Ż"}, Composed{VK_S, "ß"}})
    ui_.PressKeyTyping(k.key, k.text);
  EXPECT_EQ(edit_.Text(), "łčéŻß");
  EXPECT_EQ(pressed, (std::vector<char32_t>{0x142, 0x10D, 0xE9, 0x17B, 0xDF}));
}

TEST_F(EditTest, TextWiderThanTheBoxScrollsToKeepTheCaretInView) {
  Focus();
  const std::string longText = "The quick brown fox jumps over the lazy dog again";
  ui_.TypeText(longText);
  const TRect area = edit_.Area();
  EXPECT_LT(edit_.CaretX(), area.Right);
  EXPECT_GE(edit_.CaretX(), area.Left);
  const Bitmap atEnd = Capture(edit_);
  ui_.PressKey(VK_HOME);
  EXPECT_EQ(edit_.CaretX(), area.Left);
  // The two pictures differ because Home scrolled the text back to its beginning.
  EXPECT_FALSE(SamePixels(Capture(edit_), atEnd));
  ui_.PressKey(VK_END);
  EXPECT_LT(edit_.CaretX(), area.Right);
}

TEST_F(EditTest, TheHeightFollowsTheFont) {
  const int small = edit_.Height();
  edit_.Font()->SetHeight(-24);
  EXPECT_GT(edit_.Height(), small);
  // With AutoSize on, the height is the font's text height plus 8, worked out again whenever the
  // font changes.
  EXPECT_EQ(edit_.Height(), edit_.Font()->Handle().Metrics().tmHeight + 8);
  // AutoSize goes off first, so that the height given next is kept and not replaced by the font's.
  edit_.SetAutoSize(false);
  edit_.SetHeight(50);
  EXPECT_EQ(edit_.Height(), 50);
}

TEST_F(EditTest, AnEditIsReadFromAFormFileWithItsSettings) {
  RegisterControlClasses();
  RegisterEditClasses();
  RegisterClasses({&TTestRoot::StaticClass()});
  std::unique_ptr<TComponent> root = ReadComponent(
      "object Root: TTestRoot\n"
      "  object Secret: TEdit\n"
      "    CharCase = ecLowerCase\n"
      "    MaxLength = 8\n"
      "    PasswordChar = '*'\n"
      "    Text = 'abc'\n"
      "    TabOrder = 0\n"
      "  end\n"
      "end\n");
  auto* edit = dynamic_cast<TEdit*>(root->FindComponent("Secret"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Text(), "abc");
  EXPECT_EQ(edit->PasswordChar(), U'*');
  EXPECT_EQ(edit->MaxLength(), 8);
  EXPECT_EQ(edit->CharCase(), ecLowerCase);
  // The form text gives no height, so the edit has worked it out from its font as it would when
  // created in code.
  EXPECT_EQ(edit->Height(), edit->Font()->Handle().Metrics().tmHeight + 8);
  std::unique_ptr<TComponent> again = ReadComponent(WriteComponent(*root));
  EXPECT_EQ(WriteComponent(*again), WriteComponent(*root));
}

}  // namespace
