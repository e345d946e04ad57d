// Typing through the input method: its pre-edit drawn by the edit at the caret, underlined, its
// commits typed into the text, and ImeMode and ImeName choosing it per control as it takes the
// focus.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ControlsFixture.h"
#include "PublishedFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/user/InputMethod.h"
#include "platform/vcl/stdctrls/CheckLst.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/ListBox.h"

namespace {

class TProbeEdit : public TEdit {
public:
  using TEdit::TEdit;
  int CaretX() { return XOf(static_cast<std::size_t>(SelStart() + SelLength())); }
};

class ImeTest : public ControlTest {
protected:
  TTestRoot& root_ = MakeRoot(Bounds(40, 30, 400, 200));
  TProbeEdit& edit_ = Make<TProbeEdit>(root_, Bounds(10, 10, 200, 21));
  TEdit& other_ = Make<TEdit>(root_, Bounds(10, 50, 200, 21));
  std::u32string pressed_;
  int changes_ = 0;

  ImeTest() {
    edit_.SetOnKeyPress(TKeyPressEvent([this](TObject*, char32_t& key) { pressed_ += key; }));
    edit_.SetOnChange(TNotifyEvent([this](TObject*) { ++changes_; }));
    ui_.RunUntilIdle();
    edit_.SetFocus();
    ui_.RunUntilIdle();
  }
  const TextInput& Told() { return display_->TextInputOf(desktop_.DisplayWindowOf(root_.Handle())); }
  Bitmap Capture(TWinControl& c) {
    ui_.RunUntilIdle();
    const TPoint p = c.ClientToScreen({0, 0});
    return display_->CaptureScreen(Bounds(p.X, p.Y, c.ClientWidth(), c.ClientHeight()));
  }
  // The pixels where two pictures of the same size differ.
  static TRect Differences(const Bitmap& a, const Bitmap& b) {
    TRect box{a.Width(), a.Height(), 0, 0};
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (a.Pixel(x, y) != b.Pixel(x, y))
          box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
    return box.IsEmpty() ? TRect{} : box;
  }
};

TEST_F(ImeTest, ThePreEditShowsUnderlinedAtTheCaretAndTheCommitTypesIt) {
  ui_.TypeText("ab");
  const int before = edit_.CaretX();
  for (const char* step : {"ㅎ", "하", "한"}) ui_.Compose(step);
  EXPECT_EQ(edit_.Text(), "ab") << "a pre-edit is not text yet";
  EXPECT_EQ(changes_, 2);
  const Bitmap composing = Capture(edit_);

  ui_.Commit("한");
  EXPECT_EQ(edit_.Text(), "ab한");
  EXPECT_EQ(pressed_, U"ab한") << "committed characters are key presses as typed ones are";
  EXPECT_EQ(changes_, 3);
  const int after = edit_.CaretX();
  ASSERT_GT(after, before + 4);
  const Bitmap typed = Capture(edit_);

  // The pre-edit looks as the typed text does, caret at its end, but for one underlined row
  // below exactly its characters.
  const TRect underline = Differences(composing, typed);
  ASSERT_FALSE(underline.IsEmpty()) << "the pre-edit is not underlined";
  EXPECT_EQ(underline.Height(), 1);
  EXPECT_EQ(underline.Left, before);
  EXPECT_EQ(underline.Right, after);
  for (int x = underline.Left; x < underline.Right; ++x)
    EXPECT_EQ(composing.Pixel(x, underline.Top), RGB(0, 0, 0)) << x;
}

TEST_F(ImeTest, TheCaretInsideThePreEditIsDrawnAndToldToTheInputMethod) {
  ui_.TypeText("ab");
  const int at = edit_.CaretX();
  const TPoint edit = edit_.ClientToScreen({0, 0});
  const TPoint root = root_.ClientToScreen({0, 0});
  // The display hears of the caret in the top-level's coordinates, where it is drawn.
  EXPECT_TRUE(Told().enabled);
  EXPECT_EQ(Told().caret.Left, at + edit.X - root.X);
  EXPECT_GT(Told().caret.Height(), 10);

  ui_.Compose("한국", 0);
  EXPECT_EQ(Told().caret.Left, at + edit.X - root.X) << "the caret at the pre-edit's start";
  ui_.Compose("한국", 1);
  const int inside = Told().caret.Left;
  EXPECT_GT(inside, at + edit.X - root.X);
  ui_.Commit("한국");
  EXPECT_GT(Told().caret.Left, inside) << "after the commit the caret follows the text";
}

// At the end of a full box the pre-edit scrolls into view, and back once it is gone.
TEST_F(ImeTest, ThePreEditsCaretIsKeptInView) {
  ui_.TypeText(std::string(60, 'a'));
  const TPoint edit = edit_.ClientToScreen({0, 0});
  const TPoint root = root_.ClientToScreen({0, 0});
  const int right = edit.X - root.X + edit_.ClientWidth();
  const int typedCaret = Told().caret.Left;
  ASSERT_LT(typedCaret, right);
  ui_.Compose("한국어한국어");
  EXPECT_GT(Told().caret.Left, edit.X - root.X);
  EXPECT_LT(Told().caret.Left, right) << "the pre-edit's caret is out of the box";
  ui_.Compose("");
  EXPECT_EQ(Told().caret.Left, typedCaret);
}

TEST_F(ImeTest, APreEditTakesTheSelectionsPlace) {
  ui_.TypeText("abcd");
  edit_.SetSelStart(1);
  edit_.SetSelLength(2);
  ui_.Compose("ㅎ");
  EXPECT_EQ(edit_.Text(), "ad");
  ui_.Commit("한");
  EXPECT_EQ(edit_.Text(), "a한d");
  EXPECT_EQ(edit_.SelStart(), static_cast<int>(std::string("a한").size()));
}

TEST_F(ImeTest, TheModeChoosesWhetherTheControlUsesTheInputMethod) {
  struct Case {
    TImeMode mode;
    bool uses;
  };
  const Case cases[] = {
      {imDisable, false}, {imClose, false}, {imOpen, true},  {imDontCare, true},
      {imSAlpha, true},   {imAlpha, true},  {imHira, true},  {imSKata, true},
      {imKata, true},     {imChinese, true}, {imSHanguel, true}, {imHanguel, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumInfo(TImeMode{}).Name(c.mode));
    edit_.SetImeMode(c.mode);
    other_.SetFocus();
    edit_.SetFocus();  // honoured as the control takes the focus
    EXPECT_EQ(Told().enabled, c.uses);
    // The other control, of the default mode, uses it again.
    other_.SetFocus();
    EXPECT_TRUE(Told().enabled);
  }
  // Changed while the control has the focus, the mode holds at once.
  edit_.SetFocus();
  edit_.SetImeMode(imDisable);
  EXPECT_FALSE(Told().enabled);
  edit_.SetImeMode(imHanguel);
  EXPECT_TRUE(Told().enabled);
}

TEST_F(ImeTest, ADisabledInputMethodShowsNothingAndKeysTypeStraight) {
  edit_.SetImeMode(imDisable);
  other_.SetFocus();
  edit_.SetFocus();
  const Bitmap plain = Capture(edit_);
  ui_.Compose("한");
  EXPECT_TRUE(SamePixels(Capture(edit_), plain)) << "no pre-edit is drawn";
  ui_.Commit("한");
  ui_.PressKey(VK_A);
  EXPECT_EQ(edit_.Text(), "a");
}

TEST_F(ImeTest, TheNamedInputMethodIsAskedForWhileTheControlHasTheFocus) {
  edit_.SetImeName("hangul");
  EXPECT_EQ(Told().methodName, "hangul");
  other_.SetFocus();
  EXPECT_EQ(Told().methodName, "") << "the desktop's own for a control that names none";
  edit_.SetFocus();
  EXPECT_EQ(Told().methodName, "hangul");
}

// A pre-edit would show a password's letters, and a read-only box takes no typing.
TEST_F(ImeTest, PasswordAndReadOnlyBoxesTakeNothingFromTheInputMethod) {
  edit_.SetPasswordChar(U'*');
  EXPECT_FALSE(Told().enabled);
  edit_.SetPasswordChar(0);
  EXPECT_TRUE(Told().enabled);
  edit_.SetReadOnly(true);
  EXPECT_FALSE(Told().enabled);
  edit_.SetReadOnly(false);
  EXPECT_TRUE(Told().enabled);
}

TEST_F(ImeTest, AnEditableComboBoxComposesInItsEditByItsOwnMode) {
  auto& combo = Make<TComboBox>(root_, Bounds(10, 90, 200, 24));
  combo.SetImeName("hangul");
  ui_.RunUntilIdle();
  combo.SetFocus();
  ui_.RunUntilIdle();
  ASSERT_NE(combo.EditPart(), nullptr);
  ASSERT_TRUE(combo.EditPart()->Focused());
  EXPECT_TRUE(Told().enabled);
  EXPECT_EQ(Told().methodName, "hangul");
  ui_.Compose("한");
  EXPECT_EQ(GetCompositionString(combo.EditPart()->Handle()).text, "한");
  ui_.Commit("한");
  EXPECT_EQ(combo.Text(), "한");

  // Changed while its edit has the focus, the combo box's mode holds at once.
  combo.SetImeMode(imDisable);
  EXPECT_FALSE(Told().enabled);
  other_.SetFocus();
  combo.SetFocus();
  EXPECT_FALSE(Told().enabled);
}

class ImeFormFileTest : public ControlTest {
protected:
  ImeFormFileTest() {
    RegisterControlClasses();
    RegisterEditClasses();
    RegisterClasses({&TTestRoot::StaticClass(), &TComboBox::StaticClass(), &TListBox::StaticClass(),
                     &TCheckListBox::StaticClass()});
  }
};

// Every mode is stored but the default, the first one (which is not the default) too.
TEST_F(ImeFormFileTest, TheEditLikeControlsStoreAndReadTheirModeAndName) {
  for (const TClassInfo* info : {&TEdit::StaticClass(), &TComboBox::StaticClass(), &TListBox::StaticClass(),
                                 &TCheckListBox::StaticClass()}) {
    for (TImeMode mode : {imDisable, imHanguel}) {
      SCOPED_TRACE(info->Name() + " " + EnumInfo(TImeMode{}).Name(mode));
      TTestRoot root(nullptr);
      root.SetName("Root");
      auto& control = *dynamic_cast<TWinControl*>(info->Factory()(&root));
      control.SetName("Own");
      control.SetParent(&root);
      control.SetImeMode(mode);
      control.SetImeName("hangul");
      auto& plain = *dynamic_cast<TWinControl*>(info->Factory()(&root));
      plain.SetName("Plain");
      plain.SetParent(&root);

      const std::string text = WriteComponent(root);
      const std::string own = text.substr(0, text.find("object Plain"));
      EXPECT_NE(own.find("ImeMode = " + EnumInfo(TImeMode{}).Name(mode) + "\n"), std::string::npos) << text;
      EXPECT_NE(own.find("ImeName = 'hangul'\n"), std::string::npos) << text;
      EXPECT_EQ(text.substr(own.size()).find("Ime"), std::string::npos) << "defaults are not stored";

      std::unique_ptr<TComponent> again = ReadComponent(text);
      auto* read = dynamic_cast<TWinControl*>(again->FindComponent("Own"));
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(read->ImeMode(), mode);
      EXPECT_EQ(read->ImeName(), "hangul");
      EXPECT_EQ(dynamic_cast<TWinControl*>(again->FindComponent("Plain"))->ImeMode(), imDontCare);
      EXPECT_EQ(WriteComponent(*again), text);
    }
  }
  ExpectReadError("object Root: TTestRoot\n  object E: TEdit\n    ImeMode = imKlingon\n  end\nend\n",
                  "Line 3: ImeMode: imKlingon is not a value of TImeMode");
}

}  // namespace
