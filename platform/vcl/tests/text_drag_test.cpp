// Text dragged from another program over the program's controls: each is asked through its
// OnDragOver with a text drag object as it would be for a drag within the program, the display
// hears the answer, and the control that takes it gets the text in OnDragDrop.
#include "FormFixture.h"

#include "platform/user/Desktop.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/Panel.h"
#include "platform/vcl/stdctrls/Spin.h"

namespace {

// An edit that tells where its characters are drawn.
class TProbeEdit : public TEdit {
public:
  using TEdit::TEdit;
  using TEdit::XOf;
};

struct Asked {
  TObject* target;
  TDragState state;
  TPoint at;
};

class TextDrag : public FormTest {
protected:
  // The control takes text in its left half.
  void TakeText(TControl& control) {
    control.SetOnDragOver(TDragOverEvent([this](TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept) {
      auto* text = dynamic_cast<TTextDragObject*>(source);
      asked_.push_back({sender, state, {x, y}});
      accept = text && x < static_cast<TControl*>(sender)->Width() / 2;
    }));
    control.SetOnDragDrop(TDragDropEvent([this](TObject* sender, TObject* source, int x, int y) {
      dropped_.push_back({sender, static_cast<TTextDragObject*>(source)->Text(), {x, y}});
    }));
  }
  // A form with a panel that takes text, shown.
  TPanel* ShowPanel() {
    form_ = NewForm(Bounds(100, 100, 300, 200));
    auto* panel = Put<TPanel>(*form_, Bounds(10, 10, 100, 80));
    TakeText(*panel);
    form_->Show();
    Pump();
    return panel;
  }
  // The display's answer to a drag at the point.
  std::optional<bool> DragOver(TPoint screen) {
    ui_.MoveTo(screen);
    display_->InjectTextDragOver();
    Pump();
    const auto answer = display_->TextDragAnswer();
    if (!answer) return std::nullopt;
    return answer->second;
  }
  struct Dropped {
    TObject* target;
    std::string text;
    TPoint at;
  };
  TForm* form_ = nullptr;
  std::vector<Asked> asked_;
  std::vector<Dropped> dropped_;
};

TEST_F(TextDrag, TheControlUnderTheTextDecidesAndTheOneThatTakesItGetsIt) {
  TPanel* panel = ShowPanel();
  auto* other = Put<TPanel>(*form_, Bounds(150, 10, 100, 80));

  EXPECT_EQ(DragOver(panel->ClientToScreen({20, 30})), true);
  EXPECT_EQ(display_->TextDragAnswer()->first, desktop_.DisplayWindowOf(form_->Handle()));
  ASSERT_EQ(asked_.size(), 2u);
  EXPECT_EQ(asked_[0].state, dsDragEnter);
  EXPECT_EQ(asked_[1].state, dsDragMove);
  EXPECT_EQ(asked_[1].at, (TPoint{20, 30}));
  EXPECT_EQ(DragOver(panel->ClientToScreen({80, 30})), false) << "the right half refuses";
  // A control without OnDragOver refuses; the panel hears that the text left it.
  EXPECT_EQ(DragOver(other->ClientToScreen({20, 30})), false);
  EXPECT_EQ(asked_.back().state, dsDragLeave);
  EXPECT_EQ(asked_.back().target, panel);

  EXPECT_EQ(DragOver(panel->ClientToScreen({25, 35})), true);
  display_->InjectTextDrop("dropped text");
  Pump();
  ASSERT_EQ(dropped_.size(), 1u);
  EXPECT_EQ(dropped_[0].target, panel);
  EXPECT_EQ(dropped_[0].text, "dropped text");
  EXPECT_EQ(dropped_[0].at, (TPoint{25, 35}));
}

TEST_F(TextDrag, TextThatLeavesOrIsRefusedIsNotDropped) {
  TPanel* panel = ShowPanel();
  ASSERT_EQ(DragOver(panel->ClientToScreen({20, 30})), true);
  display_->InjectTextDragLeave();
  Pump();
  EXPECT_EQ(asked_.back().state, dsDragLeave);
  // Dropped where the control refuses it: the display ends it as a leave.
  ASSERT_EQ(DragOver(panel->ClientToScreen({80, 30})), false);
  display_->InjectTextDrop("refused");
  Pump();
  EXPECT_EQ(asked_.back().state, dsDragLeave);
  EXPECT_TRUE(dropped_.empty());
}

TEST_F(TextDrag, AFormBehindAModalOneTakesNoText) {
  TPanel* panel = ShowPanel();
  EnableWindow(form_->Handle(), false);
  EXPECT_EQ(DragOver(panel->ClientToScreen({20, 30})), false);
  EXPECT_TRUE(asked_.empty());
}

// Edits without drag handlers of the program's own take text dropped from another program where
// the pointer lets it go, as desktop programs do.
class EditTextDrop : public TextDrag {
protected:
  TProbeEdit* ShowEdit(const std::string& text) {
    form_ = NewForm(Bounds(100, 100, 300, 200));
    auto* edit = Put<TProbeEdit>(*form_, Bounds(10, 10, 200, 24));
    edit->SetText(text);
    edit->SetOnChange(TNotifyEvent([this](TObject*) { ++changes_; }));
    form_->Show();
    Pump();
    return edit;
  }
  // Where the caret goes before the character at `pos`.
  static TPoint At(TProbeEdit& edit, std::size_t pos) { return edit.ClientToScreen({edit.XOf(pos), edit.Height() / 2}); }
  int changes_ = 0;
};

TEST_F(EditTextDrop, TheTextGoesInAtTheCharacterUnderThePointerWithinTheEditsLimits) {
  struct Case {
    const char* name;
    std::function<void(TProbeEdit&)> setUp;
    bool accepted;
    std::string expected;
  };
  const Case cases[] = {
      {"plain", [](TProbeEdit&) {}, true, "Hello big World"},
      {"the selection stays where it was", [](TProbeEdit& e) { e.SelectAll(); }, true, "Hello big World"},
      {"MaxLength", [](TProbeEdit& e) { e.SetMaxLength(14); }, true, "Hello bigWorld"},
      {"read-only", [](TProbeEdit& e) { e.SetReadOnly(true); }, false, "Hello World"},
      {"disabled", [](TProbeEdit& e) { e.SetEnabled(false); }, false, "Hello World"},
      {"the program's own handler decides",
       [](TProbeEdit& e) {
         e.SetOnDragOver(TDragOverEvent([](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = false; }));
       },
       false, "Hello World"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TProbeEdit* edit = ShowEdit("Hello World");
    c.setUp(*edit);
    changes_ = 0;
    // Over the space, then over the "W": the caret follows the pointer.
    EXPECT_EQ(DragOver(At(*edit, 5)), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(edit->SelStart(), 5);
    }
    EXPECT_EQ(DragOver(At(*edit, 6)), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(edit->SelStart(), 6);
      EXPECT_EQ(edit->SelLength(), 0);
    }
    display_->InjectTextDrop("big ");
    Pump();
    EXPECT_EQ(edit->Text(), c.expected);
    if (!c.accepted) continue;
    EXPECT_EQ(changes_, 1) << "one edit";
    EXPECT_TRUE(edit->Modified());
    EXPECT_EQ(edit->SelStart(), static_cast<int>(c.expected.find("World")));
    EXPECT_EQ(edit->SelLength(), 0);
  }
}

TEST_F(EditTextDrop, TextThatGoesAwayLeavesTheSelectionAsItWas) {
  TProbeEdit* edit = ShowEdit("Hello World");
  edit->SetSelStart(1);
  edit->SetSelLength(3);
  ASSERT_EQ(DragOver(At(*edit, 8)), true);
  EXPECT_EQ(edit->SelStart(), 8);
  display_->InjectTextDragLeave();
  Pump();
  EXPECT_EQ(edit->Text(), "Hello World");
  EXPECT_EQ(edit->SelStart(), 1);
  EXPECT_EQ(edit->SelLength(), 3);
}

// The edits inside other standard controls take it as they take typing.
TEST_F(EditTextDrop, ComboBoxesAndSpinEditsTakeWhatTheyWouldTakeTyped) {
  form_ = NewForm(Bounds(100, 100, 300, 200));
  auto* combo = Put<TComboBox>(*form_, Bounds(10, 10, 150, 24));
  combo->SetText("north");
  auto* spin = Put<TSpinEdit>(*form_, Bounds(10, 60, 100, 24));
  spin->SetValue(12);
  form_->Show();
  Pump();
  const auto dropAtEnd = [this](TControl& c, const std::string& text) {
    const std::optional<bool> answer = DragOver(c.ClientToScreen({c.Width() - 30, c.Height() / 2}));
    display_->InjectTextDrop(text);
    Pump();
    return answer;
  };
  EXPECT_EQ(dropAtEnd(*combo, " east"), true);
  EXPECT_EQ(combo->Text(), "north east");
  EXPECT_EQ(dropAtEnd(*spin, "3"), true);
  EXPECT_EQ(spin->Value(), 123);
  dropAtEnd(*spin, "four");
  EXPECT_EQ(spin->Value(), 123) << "no number";
}

}  // namespace
