// Text dragged from another program over the program's controls: each is asked through its
// OnDragOver with a text drag object as it would be for a drag within the program, the display
// hears the answer, and the control that takes it gets the text in OnDragDrop.
#include "FormFixture.h"

#include "platform/user/Desktop.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/stdctrls/Panel.h"

namespace {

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

}  // namespace
