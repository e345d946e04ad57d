// Dragging list items between list boxes with the mouse, on one form and across two: who is
// asked, who takes the drop, what the source hears, the cursor on the way, Esc and the
// threshold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DragFixture.h"
#include "platform/user/Capture.h"
#include "platform/user/Cursor.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/stdctrls/ListBox.h"

namespace {

// Two list boxes: items are dragged from Source (automatic) to Target, which takes them when
// accepting says so and moves the item there.
class DragDropTest : public DragTest {
protected:
  DragDropTest() {
    form_ = NewForm(Bounds(40, 40, 400, 300), "Form");
    source_ = Put<TListBox>(*form_, Bounds(10, 10, 150, 200), "Source");
    target_ = Put<TListBox>(*form_, Bounds(200, 10, 150, 200), "Target");
    source_->Items()->Add("apple");
    source_->Items()->Add("pear");
    source_->SetDragMode(dmAutomatic);
    Listen(*source_);
    Listen(*target_);
    form_->Show();
    Pump();
  }

  void Listen(TListBox& box) {
    box.SetOnDragOver(TDragOverEvent([this](TObject* sender, TObject* source, int, int, TDragState state, bool& accept) {
      log_.push_back(Name(sender) + " " + StateName(state) + " from " + Name(source));
      accept = sender == target_ && accepting_;
    }));
    box.SetOnDragDrop(TDragDropEvent([this](TObject* sender, TObject* source, int, int) {
      log_.push_back(Name(sender) + " drop from " + Name(source));
      auto* from = static_cast<TListBox*>(source);
      auto* to = static_cast<TListBox*>(sender);
      to->Items()->Add(from->Items()->Strings(from->ItemIndex()));
      from->Items()->Delete(from->ItemIndex());
    }));
    box.SetOnEndDrag(TEndDragEvent([this](TObject* sender, TObject* target, int, int) {
      log_.push_back(Name(sender) + " end on " + Name(target));
    }));
  }

  static std::vector<std::string> ItemsOf(TListBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.Items()->Count(); ++i) items.push_back(box.Items()->Strings(i));
    return items;
  }

  TPoint ItemPoint(TListBox& box, int index) {
    const TRect r = box.ItemRect(index);
    return box.ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  TForm* form_;
  TListBox* source_;
  TListBox* target_;
  bool accepting_ = true;
  std::vector<std::string> log_;
};

TEST_F(DragDropTest, AnItemDroppedOnAListThatAcceptsItMovesThere) {
  struct Case {
    const char* name;
    bool accepting;
    std::vector<std::string> sourceItems, targetItems;
    std::vector<std::string> lastEvents;
  };
  const Case cases[] = {
      {"accepted", true, {"apple"}, {"pear"}, {"Target leave from Source", "Target drop from Source", "Source end on Target"}},
      {"refused", false, {"apple", "pear"}, {}, {"Target leave from Source", "Source end on nothing"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    accepting_ = c.accepting;
    source_->Items()->Clear();
    source_->Items()->Add("apple");
    source_->Items()->Add("pear");
    target_->Items()->Clear();
    log_.clear();

    Press(ItemPoint(*source_, 1));
    EXPECT_EQ(source_->ItemIndex(), 1);  // the press picked the item it drags
    EXPECT_TRUE(source_->Dragging());
    MoveTo(target_->ClientToScreen({20, 100}));
    EXPECT_EQ(GetCursor(), CursorHandle(c.accepting ? crDrag : crNoDrop));
    Release();

    EXPECT_FALSE(source_->Dragging());
    EXPECT_FALSE(GetCapture());
    EXPECT_EQ(ItemsOf(*source_), c.sourceItems);
    EXPECT_EQ(ItemsOf(*target_), c.targetItems);
    ASSERT_GE(log_.size(), c.lastEvents.size());
    EXPECT_EQ(std::vector<std::string>(log_.end() - static_cast<long>(c.lastEvents.size()), log_.end()), c.lastEvents);
    // The pointer shows the list's own cursor again.
    EXPECT_EQ(GetCursor(), LoadCursor(IDC_ARROW));
  }
}

TEST_F(DragDropTest, EachControlUnderThePointerIsAskedAsItIsEnteredCrossedAndLeft) {
  Press(ItemPoint(*source_, 0));
  MoveTo(source_->ClientToScreen({20, 150}));
  MoveTo(target_->ClientToScreen({20, 100}));
  MoveTo(target_->ClientToScreen({30, 120}));
  const TPoint formClient = form_->ClientToScreen({380, 250});
  MoveTo(formClient);
  EXPECT_EQ(GetCursor(), CursorHandle(crNoDrop));  // the form has no OnDragOver: it refuses
  Release();
  const std::vector<std::string> expected = {
      "Source enter from Source", "Source move from Source", "Source leave from Source",
      "Target enter from Source", "Target move from Source", "Target move from Source",
      "Target leave from Source", "Source end on nothing",
  };
  EXPECT_EQ(log_, expected);
}

TEST_F(DragDropTest, EscCancelsTheDragWhereverThePointerIs) {
  Press(ItemPoint(*source_, 0));
  MoveTo(target_->ClientToScreen({20, 100}));
  log_.clear();
  Keys({VK_ESCAPE});
  EXPECT_FALSE(source_->Dragging());
  EXPECT_FALSE(GetCapture());
  EXPECT_EQ(log_, (std::vector<std::string>{"Target leave from Source", "Source end on nothing"}));
  // The release that follows is an ordinary one.
  Release();
  EXPECT_EQ(target_->Items()->Count(), 0);
  EXPECT_EQ(source_->Items()->Count(), 2);
}

TEST_F(DragDropTest, TheDragBeginsOnceThePointerHasMovedTheSystemsDragDistance) {
  const int distance = GetSystemMetrics(SM_CXDRAG);
  const TPoint start = ItemPoint(*source_, 0);
  Press(start);
  MoveTo({start.X + distance - 1, start.Y});
  EXPECT_TRUE(log_.empty()) << testing::PrintToString(log_);
  MoveTo({start.X, start.Y - distance});
  EXPECT_EQ(log_, (std::vector<std::string>{"Source enter from Source", "Source move from Source"}));
  Release();

  // Released before it began, the drag ends without asking anyone.
  log_.clear();
  Press(start);
  MoveTo({start.X + 1, start.Y + 1});
  Release();
  EXPECT_EQ(log_, (std::vector<std::string>{"Source end on nothing"}));
}

TEST_F(DragDropTest, AManualControlDragsOnlyWhenToldAndEndDragDecidesTheDrop) {
  source_->SetDragMode(dmManual);
  Press(ItemPoint(*source_, 0));
  EXPECT_FALSE(source_->Dragging());
  Release();

  struct Case {
    bool drop;
    std::string last;
  };
  for (const Case& c : {Case{true, "Source end on Target"}, Case{false, "Source end on nothing"}}) {
    target_->Items()->Clear();
    source_->SetItemIndex(0);
    log_.clear();
    MoveTo(target_->ClientToScreen({20, 100}));
    source_->BeginDrag(true);  // at once: the target is asked where the pointer is now
    EXPECT_EQ(log_, (std::vector<std::string>{"Target enter from Source", "Target move from Source"}));
    EXPECT_EQ(GetCursor(), CursorHandle(crDrag));
    source_->EndDrag(c.drop);
    EXPECT_EQ(log_.back(), c.last);
    EXPECT_EQ(target_->Items()->Count(), c.drop ? 1 : 0);
  }
}

TEST_F(DragDropTest, TheAcceptedCursorIsTheSourcesDragCursor) {
  source_->SetDragCursor(crHandPoint);
  Press(ItemPoint(*source_, 0));
  MoveTo(target_->ClientToScreen({20, 100}));
  EXPECT_EQ(GetCursor(), CursorHandle(crHandPoint));
  MoveTo(source_->ClientToScreen({20, 100}));
  EXPECT_EQ(GetCursor(), CursorHandle(crNoDrop));
  Release();
}

TEST_F(DragDropTest, AnItemGoesFromOneFormToAnother) {
  TForm* other = NewForm(Bounds(480, 60, 200, 200), "Other");
  auto* far = Put<TListBox>(*other, Bounds(10, 10, 150, 150), "Far");
  Listen(*far);
  accepting_ = false;  // only Target accepts through accepting_; Far accepts on its own
  far->SetOnDragOver(TDragOverEvent([this](TObject* sender, TObject* source, int, int, TDragState state, bool& accept) {
    log_.push_back(Name(sender) + " " + StateName(state) + " from " + Name(source));
    accept = true;
  }));
  other->Show();
  Pump();

  Press(ItemPoint(*source_, 1));
  MoveTo(far->ClientToScreen({30, 60}));
  EXPECT_EQ(GetCursor(), CursorHandle(crDrag));
  Release();
  EXPECT_EQ(ItemsOf(*far), std::vector<std::string>{"pear"});
  EXPECT_EQ(log_.back(), "Source end on Far");
}

TEST_F(DragDropTest, ASourceDestroyedDuringItsDragEndsTheDragQuietly) {
  Press(ItemPoint(*source_, 0));
  MoveTo(target_->ClientToScreen({20, 100}));
  log_.clear();
  delete source_;
  EXPECT_EQ(DragSource(), nullptr);
  MoveTo(target_->ClientToScreen({30, 110}));
  Release();
  EXPECT_TRUE(log_.empty()) << testing::PrintToString(log_);
}

TEST_F(DragDropTest, AFormCannotBeDragged) {
  EXPECT_THROW(form_->BeginDrag(true), EInvalidOperation);
}

}  // namespace
