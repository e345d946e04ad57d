#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListBoxFixture.h"
#include "platform/vcl/stdctrls/CheckLst.h"

namespace {

// Shows the check width the list reports to the classes built on it.
class TProbeCheckList : public TCheckListBox {
public:
  using TCheckListBox::TCheckListBox;
  int CheckWidth() const { return GetCheckWidth(); }
};

class CheckListBox : public ListBoxTest {
protected:
  TProbeCheckList& box_ = MakeList<TProbeCheckList>(Bounds(10, 10, 150, 120), {"One", "Two", "Three"});
  int checks_ = 0;

  CheckListBox() { box_.SetOnClickCheck(TNotifyEvent([this](TObject*) { ++checks_; })); }

  // Gives a screen point x pixels from the item's left edge at half its height, so a test chooses
  // only how far across the row it clicks.
  TPoint At(int index, int x) {
    const TRect r = box_.ItemRect(index);
    return box_.ClientToScreen({r.Left + x, (r.Top + r.Bottom) / 2});
  }
};

TEST_F(CheckListBox, TheCheckWidthIsTheFrameControlsAndAClickWithinItToggles) {
  const int width = box_.CheckWidth();
  EXPECT_EQ(width, CHECKBOX_SIZE + 2);
  // Offsets count from 0, so the box's room is 0 to width - 1 and this click lies past it.
  ui_.Click(At(1, width + 3));  // on the text: selects only
  EXPECT_EQ(box_.ItemIndex(), 1);
  EXPECT_FALSE(box_.Checked(1));
  ui_.Click(At(2, width - 1));  // the last pixel of the box's room
  EXPECT_TRUE(box_.Checked(2));
  EXPECT_EQ(box_.ItemIndex(), 2);
  EXPECT_EQ(checks_, 1);
}

TEST_F(CheckListBox, TheBoxIsDrawnBeforeTheTextWithItsMarkFlatOrSunken) {
  struct Case {
    bool flat;
    TColor outer, second, third;  // the box's rings from its top-left corner inwards
    TColor secondRight;
  };
  const Case cases[] = {
      {true, clWhite, ColorToRGB(clBtnShadow), clWhite, ColorToRGB(clBtnShadow)},
      {false, ColorToRGB(clBtnShadow), ColorToRGB(cl3DDkShadow), clWhite, ColorToRGB(cl3DLight)}};
  EXPECT_TRUE(box_.Flat());  // the classic default
  box_.SetChecked(0, true);
  box_.SetItemIndex(0);
  const TRect r = box_.ItemRect(0);
  const int top = r.Top + (r.Height() - CHECKBOX_SIZE) / 2;
  const int left = r.Left + 1;
  auto pixel = [&](int x, int y) {
    const TPoint p = box_.ClientToScreen({x, y});
    return ScreenPixel(p.X, p.Y);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flat);
    box_.SetFlat(c.flat);
    ui_.RunUntilIdle();
    EXPECT_EQ(pixel(left, top), c.outer);
    EXPECT_EQ(pixel(left + 1, top + 1), c.second);
    EXPECT_EQ(pixel(left + 2, top + 2), c.third);
    EXPECT_EQ(pixel(left + CHECKBOX_SIZE - 2, top + CHECKBOX_SIZE / 2), c.secondRight);
    EXPECT_EQ(pixel(left + CHECKBOX_SIZE / 2, top + CHECKBOX_SIZE / 2), clBlack);  // the tick
    EXPECT_EQ(pixel(left + CHECKBOX_SIZE / 2, top + CHECKBOX_SIZE / 2 + r.Height()), clWhite);  // none below
    // The selection colour starts after the box.
    EXPECT_EQ(pixel(r.Left, r.Top), clWhite);
    EXPECT_EQ(pixel(r.Right - 2, r.Top + 1), ColorToRGB(clHighlight));
  }
}

TEST_F(CheckListBox, SpaceStepsThroughTheStates) {
  struct Case {
    bool allowGrayed;
    std::vector<TCheckBoxState> states;
  };
  for (const Case& c : {Case{false, {cbChecked, cbUnchecked, cbChecked}},
                        Case{true, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}}}) {
    SCOPED_TRACE(c.allowGrayed);
    // The first case ends checked, so the state is put back before the next one, and the counter
    // is cleared after the setup.
    box_.SetState(0, cbUnchecked);
    box_.SetAllowGrayed(c.allowGrayed);
    box_.SetItemIndex(0);
    box_.SetFocus();
    checks_ = 0;
    for (TCheckBoxState want : c.states) {
      ui_.PressKey(VK_SPACE);
      EXPECT_EQ(box_.State(0), want);
    }
    EXPECT_EQ(checks_, static_cast<int>(c.states.size()));
    EXPECT_EQ(box_.ItemIndex(), 0);  // Space does not look for an item
  }
}

TEST_F(CheckListBox, ChecksMoveWithTheirItemsAndBadIndexesAreErrors) {
  box_.SetChecked(1, true);  // Two
  // The insertion moves Two from index 1 to 2, and its check must go along. The deletion below
  // brings it back to 1 before the sort moves it to 2 again.
  box_.Items()->Insert(0, "Zero");
  EXPECT_TRUE(box_.Checked(2));
  box_.Items()->Delete(0);
  box_.SetSorted(true);  // One, Three, Two
  EXPECT_TRUE(box_.Checked(2));
  EXPECT_FALSE(box_.Checked(0) || box_.Checked(1));
  // With three items, 3 is the first index past the end.
  EXPECT_THROW(box_.Checked(3), EListError);
  EXPECT_THROW(box_.SetState(-1, cbChecked), EListError);
  // The list is sorted now, so the new item's place is looked up instead of assumed to be last.
  box_.Items()->Add("Four");
  EXPECT_FALSE(box_.Checked(box_.Items()->IndexOf("Four")));
}

TEST_F(CheckListBox, ADisabledListTogglesNothing) {
  box_.SetEnabled(false);
  // Three pixels in is on the check box, where an enabled list would toggle.
  ui_.Click(At(0, 3));
  EXPECT_FALSE(box_.Checked(0));
  EXPECT_EQ(checks_, 0);
}

}  // namespace
