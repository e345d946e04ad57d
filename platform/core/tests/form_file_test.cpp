#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/TextCase.h"
#include "platform/core/FormParser.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/core/Utf8.h"
#include "platform/core/tests/FormTestClasses.h"

namespace {

// One value of every property kind, sub-objects, a collection, binary data, references in
// both directions and events of two signatures.
constexpr const char* kEveryKind = R"(object Form: TTestForm
  Left = 0
  Caption = 'Main '#13#10'"Übung" it''s'
  Alignment = talCenter
  Options = [toTrim, toFlat]
  Count = 4000000000
  Level = -7
  Ratio = 0.1
  Letter = 'Ж'
  Color = $00123456
  Font.Name = 'Mono'
  Font.Height = -14
  Font.Style = [tfsBold, tfsUnderline]
  Font.Color = clHighlight
  Lines.Strings = (
    'first'
    ''
    'third')
  Items = <
    item
      Text = 'one'
    end
    item
      Text = 'two'
      Weight = 2.5E-5
    end>
  Picture.Data = {
    0001FEFF}
  PopupMenu = Menu
  OnKeyPress = FormKeyPress
  object Panel: TTestPanel
    Tag = 42
    Left = 8
    Visible = False
    Color = clRed
    PopupMenu = Menu
    OnClick = PanelClick
    object Ok: TTestButton
      Left = 16
      Caption = '&Go'
      ModalResult = 1
      Kind = tbkOk
    end
  end
  object Menu: TTestMenu
    Target = Panel
    Left = 24
    Top = 300
  end
end
)";

class FormFile : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterFormTestClasses();
  }

  // Reads a text and hands the root over as a T. The cast is tried while root still owns the tree,
  // so a root of the wrong class is freed when the exception leaves.
  template <class T>
  static std::unique_ptr<T> Read(const std::string& text) {
    std::unique_ptr<TComponent> root = ReadComponent(text);
    auto* typed = dynamic_cast<T*>(root.get());
    if (!typed) throw Exception("the root is a " + root->ClassName());
    // Ownership moves to the typed pointer; without the release the tree would be deleted twice.
    root.release();
    return std::unique_ptr<T>(typed);
  }
};

TEST_F(FormFile, EveryPropertyKindReadsIntoTheTreeAndWritesBackIdentically) {
  auto form = Read<TTestForm>(kEveryKind);
  // The root owns nested components too, which is why the form finds Ok although it lies inside
  // Panel.
  auto* panel = dynamic_cast<TTestPanel*>(form->FindComponent("Panel"));
  auto* ok = dynamic_cast<TTestButton*>(form->FindComponent("Ok"));
  auto* menu = dynamic_cast<TTestMenu*>(form->FindComponent("Menu"));
  ASSERT_TRUE(panel && ok && menu);
  EXPECT_EQ(form->ComponentCount(), 3) << "nested objects are owned by the root";
  EXPECT_EQ(menu->DesignPosition(), (TPoint{24, 300})) << "where a designer shows a component without bounds";
  EXPECT_EQ(panel->DesignPosition(), TPoint{}) << "a control's Left is its own";

  EXPECT_EQ(form->Name(), "Form");
  // The codes #13#10 between the quoted runs become CR LF, and a doubled quote becomes a single
  // one.
  EXPECT_EQ(form->Caption(), "Main \r\n\"Übung\" it's");
  EXPECT_EQ(form->Alignment(), talCenter);
  EXPECT_EQ(form->Options(), (TTestOptions{toTrim, toFlat}));
  // 4000000000 is above 2147483647, so the value would not survive a signed 32-bit step.
  EXPECT_EQ(form->Count(), 4000000000u);
  EXPECT_EQ(form->Level(), -7);
  EXPECT_EQ(form->Ratio(), 0.1);
  EXPECT_EQ(form->Letter(), U'Ж');
  EXPECT_EQ(form->Color(), 0x00123456u);
  EXPECT_EQ(form->Font()->Name(), "Mono");
  EXPECT_EQ(form->Font()->Height(), -14);
  EXPECT_EQ(form->Font()->Style(), (TSet<TTestFontStyle>{tfsBold, tfsUnderline}));
  EXPECT_EQ(form->Font()->Color(), clHighlight);
  // Text ends each line with CR LF, so the empty second line shows as two line breaks in a row.
  EXPECT_EQ(form->Lines()->Text(), "first\r\n\r\nthird\r\n");
  ASSERT_EQ(form->Items()->Count(), 2);
  EXPECT_EQ(form->Items()->Items(1)->Text(), "two");
  EXPECT_EQ(form->Items()->Items(1)->Weight(), 2.5e-5);
  EXPECT_EQ(form->Picture()->Bytes, (std::vector<std::uint8_t>{0x00, 0x01, 0xFE, 0xFF}));
  EXPECT_EQ(panel->Tag(), 42);
  EXPECT_FALSE(panel->Visible());
  EXPECT_EQ(panel->Color(), clRed);

  // The tree follows the nesting; references reach components declared later.
  EXPECT_EQ(panel->Parent(), form.get());
  EXPECT_EQ(ok->Parent(), panel);
  EXPECT_EQ(menu->GetParentComponent(), nullptr);
  EXPECT_EQ(form->PopupMenu(), menu);
  EXPECT_EQ(panel->PopupMenu(), menu);
  EXPECT_EQ(menu->Target(), panel);

  // Events call the form's published methods.
  ASSERT_TRUE(panel->OnClick().Assigned());
  // Calling the event runs the form's method, which records the name of the sender.
  panel->OnClick()(panel);
  EXPECT_EQ(form->Clicks, std::vector<std::string>{"Panel"});
  char key = 'k';
  // The key goes by reference, so the handler's change to upper case reaches this variable.
  form->OnKeyPress()(form.get(), key);
  EXPECT_EQ(key, 'K');

  // Comparing the whole text also covers the order of properties, the indentation and the defaults
  // that are left out.
  EXPECT_EQ(WriteComponent(*form), kEveryKind);
}

TEST_F(FormFile, LoadedRunsOnceOnEveryComponentAfterAllPropertiesAndReferences) {
  auto form = Read<TTestForm>(kEveryKind);
  EXPECT_EQ(form->LoadedLog, (std::vector<std::string>{"Loaded Form", "Loaded Panel", "Loaded Ok", "Loaded Menu"}));
  auto* panel = dynamic_cast<TTestPanel*>(form->FindComponent("Panel"));
  auto* menu = dynamic_cast<TTestMenu*>(form->FindComponent("Menu"));
  for (TTestControl* c : {static_cast<TTestControl*>(form.get()), static_cast<TTestControl*>(panel)}) {
    EXPECT_EQ(c->LoadedCount, 1) << c->Name();
    EXPECT_TRUE(c->LoadingWhenLoaded) << c->Name() << ": loading but no longer reading";
    EXPECT_TRUE(c->ComponentState().Empty()) << c->Name();
  }
  // The menu comes after both in the file, yet both saw it from Loaded.
  EXPECT_EQ(form->PopupMenuWhenLoaded, menu);
  EXPECT_EQ(panel->PopupMenuWhenLoaded, menu);
  EXPECT_EQ(menu->LoadedCount, 1);
  EXPECT_EQ(menu->TargetWhenLoaded, panel);
}

TEST_F(FormFile, WriterSkipsDefaultsAndAsksTheStoredRule) {
  // properties holds the lines expected inside the button; the comparison below adds the text of
  // the form around them.
  struct Case {
    const char* what;
    std::function<void(TTestButton&)> setUp;
    const char* properties;
  };
  // Left is written even at 0, while the caption and flags that a kind implies are left out as
  // long as the kind itself is written. In the last case a result of 1 no longer fits tbkYes,
  // whose result is 6. The kind then counts as custom and is not written, so the caption and the
  // Default flag have to be stored themselves.
  const Case cases[] = {
      {"fresh", [](TTestButton&) {}, "    Left = 0\n"},
      {"kind gives caption, flags and result",
       [](TTestButton& b) { b.SetKind(tbkYes); },
       "    Left = 0\n    ModalResult = 6\n    Kind = tbkYes\n"},
      {"a caption of its own is stored before the kind",
       [](TTestButton& b) {
         b.SetKind(tbkCancel);
         b.SetCaption("Stop");
       },
       "    Left = 0\n    Caption = 'Stop'\n    ModalResult = 2\n    Kind = tbkCancel\n"},
      {"a changed result falls back to a custom button with its flags",
       [](TTestButton& b) {
         b.SetKind(tbkYes);
         b.SetModalResult(1);
       },
       "    Left = 0\n    Caption = '&Yes'\n    Default = True\n    ModalResult = 1\n"},
  };
  for (const Case& c : cases) {
    TTestForm form(nullptr);
    form.SetName("Form");
    // The form owns the button and deletes it at the end of each round.
    auto* button = new TTestButton(&form);
    button->SetName("B");
    c.setUp(*button);
    EXPECT_EQ(WriteComponent(form), std::string("object Form: TTestForm\n  Left = 0\n  object B: TTestButton\n") +
                                        c.properties + "  end\nend\n")
        << c.what;
  }
}

TEST_F(FormFile, KindReadAfterTheCaptionKeepsAStoredCaption) {
  // Wraps the lines in a form with one button and returns the five values that a kind governs.
  // They are copied into the tuple, because the form is gone when the lambda returns.
  auto read = [&](const std::string& body) {
    std::unique_ptr<TTestForm> form =
        Read<TTestForm>("object Form: TTestForm\n  object B: TTestButton\n" + body + "  end\nend\n");
    auto* b = dynamic_cast<TTestButton*>(form->FindComponent("B"));
    return std::make_tuple(b->Caption(), b->Default(), b->Cancel(), b->ModalResult(), b->Kind());
  };
  // The caption is already set when the kind arrives, so the kind fills in the flags and the
  // result 1 but leaves "&Go" alone.
  EXPECT_EQ(read("    Caption = '&Go'\n    Kind = tbkOk\n"), std::make_tuple("&Go", true, false, 1, tbkOk));
  // With no caption in the text, the kind supplies its own.
  EXPECT_EQ(read("    Kind = tbkCancel\n"), std::make_tuple("Cancel", false, true, 2, tbkCancel));
  // Properties apply in file order: a result read after the kind overrides it.
  EXPECT_EQ(read("    Kind = tbkOk\n    ModalResult = 5\n"), std::make_tuple("OK", true, false, 5, tbkCustom));

  // Outside loading the kind sets its caption whatever was there.
  TTestButton button(nullptr);
  button.SetCaption("&Go");
  button.SetKind(tbkOk);
  EXPECT_EQ(button.Caption(), "OK");
}

TEST_F(FormFile, ValueSpellingsTheReaderAccepts) {
  struct Case {
    const char* assignment;
    std::function<bool(const TTestForm&)> check;
  };
  // Character codes are decimal code points: #1046#1078 gives two Cyrillic letters, and #128512 a
  // four-byte UTF-8 sequence. A minus sign applies to hexadecimal too, so -$0A is -10. The colour
  // 255 is red because red sits in the low byte. Property names, booleans and colour names ignore
  // case, and white space may separate the hex pairs.
  const Case cases[] = {
      {"Caption = 'a''b'", [](const TTestForm& f) { return f.Caption() == "a'b"; }},
      {"Caption = #1046#1078'!'", [](const TTestForm& f) { return f.Caption() == "Жж!"; }},
      {"Caption = #128512", [](const TTestForm& f) { return f.Caption() == "\xF0\x9F\x98\x80"; }},
      {"Caption = 'abc' +\n    'def' + #9", [](const TTestForm& f) { return f.Caption() == "abcdef\t"; }},
      {"Caption = ''", [](const TTestForm& f) { return f.Caption().empty(); }},
      {"Count = $FF", [](const TTestForm& f) { return f.Count() == 255; }},
      {"Level = -$0A", [](const TTestForm& f) { return f.Level() == -10; }},
      {"Ratio = 1.5E2", [](const TTestForm& f) { return f.Ratio() == 150; }},
      {"Ratio = -0.125", [](const TTestForm& f) { return f.Ratio() == -0.125; }},
      {"Ratio = 3", [](const TTestForm& f) { return f.Ratio() == 3; }},
      {"Letter = #10", [](const TTestForm& f) { return f.Letter() == U'\n'; }},
      {"Color = 255", [](const TTestForm& f) { return f.Color() == clRed; }},
      {"Color = CLBTNTEXT", [](const TTestForm& f) { return f.Color() == clBtnText; }},
      {"visible = false", [](const TTestForm& f) { return !f.Visible(); }},
      {"Options = []", [](const TTestForm& f) { return f.Options().Empty(); }},
      {"PopupMenu = nil", [](const TTestForm& f) { return f.PopupMenu() == nullptr; }},
      {"PopupMenu = Form.M", [](const TTestForm& f) { return f.PopupMenu() == f.FindComponent("M"); }},
      {"Items = <>", [](const TTestForm& f) { return f.Items()->Count() == 0; }},
      {"Lines.Strings = ()", [](const TTestForm& f) { return f.Lines()->Count() == 0; }},
      {"Picture.Data = {\n 0a0B\n 0c }",
       [](const TTestForm& f) { return f.Picture()->Bytes == std::vector<std::uint8_t>{10, 11, 12}; }},
  };
  for (const Case& c : cases) {
    // The menu M follows every assignment so that "PopupMenu = Form.M" has a component to reach,
    // one declared after the reference.
    std::string text = std::string("object Form: TTestForm\n  ") + c.assignment +
                       "\n  object M: TTestMenu\n  end\nend\n";
    auto form = Read<TTestForm>(text);
    EXPECT_TRUE(c.check(*form)) << c.assignment;
  }
}

TEST_F(FormFile, FloatsWriteShortestAndReadBackExactly) {
  struct Case {
    double value;
    const char* text;
  };
  // One third needs sixteen digits to come back as the same double, while 0.1 needs just one.
  // Whole values such as 3 and 0 keep a ".0", and 0 is written like the others, not skipped as a
  // default.
  const Case cases[] = {
      {0.1, "0.1"},     {-0.125, "-0.125"}, {2.5e-5, "2.5E-5"},           {1e20, "1E20"},
      {3.0, "3.0"},     {0.0, "0.0"},       {1.0 / 3, "0.3333333333333333"}, {-1e-300, "-1E-300"},
  };
  for (const Case& c : cases) {
    TTestForm form(nullptr);
    form.SetRatio(c.value);
    std::string text = WriteComponent(form);
    // The line break in the pattern makes the match cover the whole value; without it 0.1 would
    // also match 0.125.
    EXPECT_NE(text.find(std::string("  Ratio = ") + c.text + "\n"), std::string::npos) << text;
    // The comparison is exact on purpose: however short the text, it has to give back the same
    // double.
    EXPECT_EQ(Read<TTestForm>(text)->Ratio(), c.value) << c.text;
  }
}

TEST_F(FormFile, LongStringsAreSplitAndReadBackWhole) {
  TTestForm form(nullptr);
  std::string caption;
  // Each round adds six characters in seven bytes, 240 characters in all. The repeated quote,
  // two-byte letter and tab give the splitting awkward places to cut, where a wrong cut would
  // damage the text.
  for (int i = 0; i < 40; ++i) caption += "Ab'cЖ\t";
  form.SetCaption(caption);
  std::string text = WriteComponent(form);
  std::size_t lines = 0, columns = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    // NextCodePoint moves pos past a whole character, so the limit of 96 counts characters, not
    // bytes.
    if (NextCodePoint(text, pos) != '\n') {
      ++columns;
      continue;
    }
    EXPECT_LE(columns, 96u) << "line " << lines;
    columns = 0;
    ++lines;
  }
  EXPECT_GT(lines, 5u);
  EXPECT_EQ(Read<TTestForm>(text)->Caption(), caption);
}

TEST_F(FormFile, ReadingIntoAnExistingRoot) {
  TTestForm form(nullptr);
  form.Items()->Add()->SetText("replaced by the file's items");
  ReadComponent(kEveryKind, form);
  // The count is 2 and not 3, because the items in the file replace those already there.
  EXPECT_EQ(form.Items()->Count(), 2);
  EXPECT_EQ(form.Name(), "Form");
  EXPECT_EQ(form.ComponentCount(), 3);
  EXPECT_EQ(form.LoadedCount, 1);
  // The written text matches the file completely, so nothing of the form's earlier content is
  // left.
  EXPECT_EQ(WriteComponent(form), kEveryKind);

  TTestForm other(nullptr);
  try {
    // This text is well formed; it fails because its root class is not that of the object to be
    // filled.
    ReadComponent("object P: TTestPanel\nend\n", other);
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Line 1: expected an object of class TTestForm but found TTestPanel");
  }
}

TEST_F(FormFile, ChildrenAreWrittenAsGetChildrenListsThem) {
  // A container that lists its children last-created first, as a z-order might.
  struct TStackingForm : TTestForm {
    using TTestForm::TTestForm;
    // The base class supplies the children in its own order, so they are gathered first and then
    // passed on from last to first.
    void GetChildren(const TGetChildProc& proc, const TComponent* root) const override {
      std::vector<TComponent*> children;
      TTestForm::GetChildren([&](TComponent* c) { children.push_back(c); }, root);
      for (auto it = children.rbegin(); it != children.rend(); ++it) proc(*it);
    }
  };
  TStackingForm form(nullptr);
  form.SetName("Form");
  for (const char* name : {"Bottom", "Top"}) {
    auto* panel = new TTestPanel(&form);
    panel->SetName(name);
    panel->SetParent(&form);
  }
  // Owner and parent are separate: the form owns Inner, but its parent Bottom decides where it is
  // nested in the text.
  auto* inner = new TTestButton(&form);
  inner->SetName("Inner");
  inner->SetParent(dynamic_cast<TTestPanel*>(form.FindComponent("Bottom")));
  // Top was created last and so comes first. The class is written as TTestForm, not as the local
  // TStackingForm.
  EXPECT_EQ(WriteComponent(form),
            "object Form: TTestForm\n  Left = 0\n"
            "  object Top: TTestPanel\n    Left = 0\n  end\n"
            "  object Bottom: TTestPanel\n    Left = 0\n"
            "    object Inner: TTestButton\n      Left = 0\n    end\n  end\n"
            "end\n");
}

TEST_F(FormFile, ReferencesToAnotherRootGoThroughTheGlobalFinder) {
  TTestForm other(nullptr);
  other.SetName("Other");
  auto* target = new TTestButton(&other);
  target->SetName("Target");
  // The finder receives the root's name, the part before the dot: "Other" in "Other.Target".
  SetGlobalComponentFinder([&](std::string_view name) -> TComponent* {
    return SameText(name, "Other") ? &other : nullptr;
  });
  const char* text =
      "object Form: TTestForm\n  Left = 0\n  object M: TTestMenu\n    Target = Other.Target\n  end\nend\n";
  auto form = Read<TTestForm>(text);
  // The references are resolved by the time Read returns, so the finder can go. It captures a
  // local of this test and must not outlive it.
  SetGlobalComponentFinder(nullptr);
  auto* menu = dynamic_cast<TTestMenu*>(form->FindComponent("M"));
  EXPECT_EQ(menu->Target(), target);
  EXPECT_EQ(WriteComponent(*form), text);
  // The reference is cleared when the other form's button goes.
  delete target;
  EXPECT_EQ(menu->Target(), nullptr);
}

TEST_F(FormFile, ADesignKeepsHandlerNamesItCannotBind) {
  TTestForm form(nullptr);
  // The unknown handler name is accepted because the form is being designed; on a form that is
  // not, such a name raises an EReadError.
  form.SetDesigning(true);
  const char* text = "object Form: TTestForm\n  Left = 0\n  OnClick = NotCompiledIn\nend\n";
  ReadComponent(text, form);
  // The event has a name but nothing to call. Keeping the name is what lets the writer put the
  // same line back.
  EXPECT_FALSE(form.OnClick().Assigned());
  EXPECT_EQ(form.OnClick().MethodName(), "NotCompiledIn");
  EXPECT_EQ(WriteComponent(form), text);
}

TEST_F(FormFile, WriterRefusesValuesTheFormatCannotHold) {
  TTestForm form(nullptr);
  // The division gives infinity, which the writer refuses instead of producing text that could not
  // be read back.
  form.SetRatio(1.0 / 0.0);
  EXPECT_THROW(WriteComponent(form), EWriteError);
  // A finite ratio is put back so that the second failure can come only from the caption, whose
  // lone \xC3 is an incomplete UTF-8 sequence.
  form.SetRatio(1);
  form.SetCaption("\xC3");
  EXPECT_THROW(WriteComponent(form), EWriteError);
  // The writing flag must be cleared on the way out of a failed write as well.
  EXPECT_FALSE(form.ComponentState().Contains(csWriting));
}

}  // namespace

// Short texts live in the value, longer ones on the heap; either way a value, and its copy
// once the original is gone, gives back what it was made of.
TEST(FormValue, TextsAndListsKeepTheirContentsWhereverTheyAreKept) {
  for (std::size_t length : {0, 1, 7, 8, 40}) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    SCOPED_TRACE(length);
    auto original = std::make_unique<TFormValue>(TFormValue::OfList(
        {TFormValue::OfString(text), TFormValue::OfIdent(text), TFormValue::OfSet({text})}));
    const TFormValue copy = *original;
    original.reset();
    ASSERT_EQ(copy.List().size(), 3u);
    EXPECT_EQ(copy.List()[0].Kind(), TFormValue::TKind::String);
    EXPECT_EQ(copy.List()[0].Text(), text);
    EXPECT_EQ(copy.List()[1].Kind(), TFormValue::TKind::Ident);
    EXPECT_EQ(copy.List()[1].Text(), text);
    EXPECT_EQ(copy.List()[2].Elements(), std::vector<std::string>{text});
  }
  EXPECT_EQ(TFormValue::OfHex(-1).Kind(), TFormValue::TKind::Integer);
  EXPECT_TRUE(TFormValue::OfHex(-1).Hex());
  EXPECT_FALSE(TFormValue::OfInteger(-1).Hex());
  EXPECT_EQ(TFormValue::OfFloat(-0.0L).Float(), 0.0L);
  EXPECT_TRUE(std::signbit(TFormValue::OfFloat(-0.0L).Float()));
}
