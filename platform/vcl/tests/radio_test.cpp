#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StdControlsFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/stdctrls/GroupBox.h"
#include "platform/vcl/stdctrls/StdButtonClasses.h"

namespace {

class RadioTest : public StdControlTest {
protected:
  RadioTest() : root(MakeRoot(Bounds(20, 30, 400, 300))) { root.SetColor(clBtnFace); }

  // The name doubles as the caption and is what Checked prints for the button.
  TRadioButton& MakeRadio(TWinControl& parent, const std::string& name, int top) {
    auto& r = Make<TRadioButton>(parent, Bounds(10, top, 100, 17), name);
    r.SetCaption(name);
    return r;
  }
  // Gives one mark per button in the order passed: its name if checked, otherwise a dash. With A
  // and C checked out of three, the result is "A-C".
  static std::string Checked(const std::vector<TRadioButton*>& radios) {
    std::string s;
    for (TRadioButton* r : radios) s += r->Checked() ? r->Name() : "-";
    return s;
  }

  TTestRoot& root;
};

TEST_F(RadioTest, OnlyOneRadioButtonOfAParentIsChecked) {
  TRadioButton& a = MakeRadio(root, "A", 10);
  TRadioButton& b = MakeRadio(root, "B", 30);
  auto& box = Make<TGroupBox>(root, Bounds(150, 10, 200, 100), "Box");
  TRadioButton& c = MakeRadio(box, "C", 20);
  EventCounter bClicks;
  b.SetOnClick(bClicks.Event());
  ui_.RunUntilIdle();

  ui_.Click(ScreenCentre(a));
  // Box is another parent, so checking C from code must not clear A.
  c.SetChecked(true);
  EXPECT_EQ(Checked({&a, &b, &c}), "A-C");
  ui_.Click(ScreenCentre(b));
  EXPECT_EQ(Checked({&a, &b, &c}), "-BC");  // the one in the other parent stays
  EXPECT_EQ(bClicks.count, 1);
  ui_.Click(ScreenCentre(b));
  EXPECT_EQ(Checked({&a, &b, &c}), "-BC");
  EXPECT_EQ(bClicks.count, 1);  // already checked: nothing happens
  // Only the checked one is a tab stop.
  EXPECT_FALSE(a.TabStop());
  EXPECT_TRUE(b.TabStop());

  // The mark: a dot in the well of the checked one only.
  const auto dot = [&](TRadioButton& r) {
    // The sampled square is 5 by 5 pixels inside the mark at the left of the button. Being in the
    // text colour, the dot is counted there without the caption getting in the way.
    const TRect s = ScreenBounds(r);
    return CountPixels(Bounds(s.Left + 4, s.Top + 6, 5, 5), ColorToRGB(clBtnText));
  };
  EXPECT_GT(dot(b), 4);
  EXPECT_EQ(dot(a), 0);
}

TEST_F(RadioTest, ArrowKeysMoveTheFocusAndTheCheckAmongTheSiblings) {
  TRadioButton& a = MakeRadio(root, "A", 10);
  TRadioButton& b = MakeRadio(root, "B", 30);
  TRadioButton& c = MakeRadio(root, "C", 50);
  TRadioButton& d = MakeRadio(root, "D", 70);
  c.SetEnabled(false);
  ui_.RunUntilIdle();
  ui_.Click(ScreenCentre(a));
  // Keys are pressed in sequence, each from where the last one ended. Starting at A: Down gives B,
  // Down passes C to D, Right wraps to A, Up wraps back to D and Left passes C to B.
  struct Step {
    int key;
    const char* checked;
  } steps[] = {
      {VK_DOWN, "-B--"},  {VK_DOWN, "---D"},  // the disabled C is skipped
      {VK_RIGHT, "A---"},                     // round the end
      {VK_UP, "---D"},    {VK_LEFT, "-B--"},
  };
  for (const Step& s : steps) {
    ui_.PressKey(s.key);
    EXPECT_EQ(Checked({&a, &b, &c, &d}), s.checked);
    // The check and the focus move together, so exactly the checked button may have the focus
    // after each key.
    for (TRadioButton* r : {&a, &b, &c, &d})
      EXPECT_EQ(r->Focused(), r->Checked()) << r->Name();
  }
}

// Adds a group of five items to the root and counts its clicks. No item is checked at the start.
class RadioGroupTest : public RadioTest {
protected:
  RadioGroupTest() {
    group = &Make<TRadioGroup>(root, Bounds(10, 10, 300, 120), "Group");
    group->SetCaption("Size");
    for (const char* item : {"Small", "Medium", "Large", "Huge", "Giant"}) group->Items()->Add(item);
    group->SetOnClick(clicks.Event());
    ui_.RunUntilIdle();
  }
  // Reads the buttons themselves instead of ItemIndex, so that the two can be compared. Item 2 of
  // five gives "--*--".
  std::string CheckedItems() {
    std::string s;
    for (int i = 0; i < group->Items()->Count(); ++i) s += group->Buttons(i)->Checked() ? '*' : '-';
    return s;
  }
  TRadioGroup* group;
  EventCounter clicks;
};

TEST_F(RadioGroupTest, OneItemIsCheckedByClickKeyOrItemIndex) {
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(CheckedItems(), "-----");

  // A click on a button inside the group is reported through the group's own OnClick, once.
  ui_.Click(ScreenCentre(*group->Buttons(2)));
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_EQ(CheckedItems(), "--*--");
  EXPECT_EQ(clicks.count, 1);

  ui_.PressKey(VK_DOWN);
  EXPECT_EQ(group->ItemIndex(), 3);
  EXPECT_EQ(CheckedItems(), "---*-");
  EXPECT_TRUE(group->Buttons(3)->Focused());

  group->SetItemIndex(0);
  EXPECT_EQ(CheckedItems(), "*----");
  group->SetItemIndex(99);  // taken as the last
  EXPECT_EQ(group->ItemIndex(), 4);
  EXPECT_EQ(CheckedItems(), "----*");
  // Any negative index here means no item: it ends up as -1 and unchecks the last one, whereas an
  // index too large is brought down to the last item.
  group->SetItemIndex(-5);
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(CheckedItems(), "-----");
  // The items are numbered 0 to 4, so 5 is the first index out of range.
  EXPECT_THROW(group->Buttons(5), EListError);
}

// Right-to-left, the first column is the rightmost.
TEST_F(RadioGroupTest, ColumnsLayTheItemsOutDownEachColumn) {
  struct Case {
    int columns;
    std::vector<int> column;  // the column of each item
  } cases[] = {{1, {0, 0, 0, 0, 0}}, {2, {0, 0, 0, 1, 1}}, {3, {0, 0, 1, 1, 2}}, {5, {0, 1, 2, 3, 4}}};
  for (TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.columns << " columns, mode " << mode);
      group->SetBiDiMode(mode);
      group->SetColumns(c.columns);
      const int width = (group->Width() - 10) / c.columns;
      for (int i = 0; i < 5; ++i) {
        TRadioButton* b = group->Buttons(i);
        const int left = 8 + c.column[static_cast<std::size_t>(i)] * width;
        EXPECT_EQ(b->Left(), mode == bdLeftToRight ? left : group->Width() - left - width) << i;
        EXPECT_EQ(b->BiDiMode(), mode);
        EXPECT_EQ(b->Width(), width);
        // Inside the frame, below the caption.
        EXPECT_GT(b->Top(), 8);
        EXPECT_LE(b->Top() + b->Height(), group->Height() - 2);
      }
      // Down each column the buttons follow each other without overlapping.
      for (int i = 1; i < 5; ++i)
        if (c.column[static_cast<std::size_t>(i)] == c.column[static_cast<std::size_t>(i - 1)]) {
          EXPECT_GE(group->Buttons(i)->Top(), group->Buttons(i - 1)->Top() + group->Buttons(i - 1)->Height());
        }
    }
  }
}

TEST_F(RadioGroupTest, RightToLeftAClickAtTheRightOfTheFirstRowChecksTheFirstItem) {
  group->SetColumns(2);
  group->SetBiDiMode(bdRightToLeft);
  ui_.RunUntilIdle();
  const TRect first = ScreenBounds(*group->Buttons(0));
  ui_.Click({ScreenBounds(*group).Right - 20, (first.Top + first.Bottom) / 2});
  EXPECT_EQ(group->ItemIndex(), 0);
}

TEST_F(RadioGroupTest, ChangingTheItemsRemakesTheButtonsAndKeepsTheCheckedIndex) {
  // The index is kept, not the item. After Giant is deleted and Tiny inserted in front, the list
  // is Tiny, Small, Medium, Large, Huge, and index 1 has passed from Medium to Small.
  group->SetItemIndex(1);
  group->Items()->Delete(4);
  group->Items()->Insert(0, "Tiny");
  ASSERT_EQ(group->Items()->Count(), 5);
  EXPECT_EQ(group->Buttons(0)->Caption(), "Tiny");
  EXPECT_EQ(group->Buttons(4)->Caption(), "Huge");
  EXPECT_EQ(CheckedItems(), "-*---");
  // With no items left there is nothing the index could point to, so it falls back to -1, and the
  // buttons go too.
  group->Items()->Clear();
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(group->ControlCount(), 0);
}

TEST_F(RadioGroupTest, ADisabledGroupDisablesItsButtons) {
  group->SetEnabled(false);
  ui_.Click(ScreenCentre(*group->Buttons(1)));
  EXPECT_EQ(group->ItemIndex(), -1);
  // The group's state reaches the buttons themselves, so each of them reports being disabled.
  EXPECT_FALSE(group->Buttons(1)->Enabled());
  group->SetEnabled(true);
  ui_.Click(ScreenCentre(*group->Buttons(1)));
  EXPECT_EQ(group->ItemIndex(), 1);
}

TEST_F(RadioTest, AFormFileMakesARadioGroupWithItsItemChecked) {
  // The reader makes objects from class names in the text, so the classes have to be registered
  // before it runs.
  RegisterStdButtonClasses();
  RegisterClasses({&TTestRoot::StaticClass()});
  // ItemIndex comes before the items in this text. The group has to keep the 2 until the strings
  // have arrived, although the index is out of range when it is read.
  std::unique_ptr<TComponent> form = ReadComponent(
      "object Form: TTestRoot\n"
      "  Width = 300\n  Height = 200\n"
      "  object Mode: TRadioGroup\n"
      "    Left = 8\n    Top = 8\n    Width = 200\n    Height = 100\n"
      "    Caption = 'Mode'\n"
      "    Columns = 2\n"
      "    ItemIndex = 2\n"
      "    Items.Strings = (\n"
      "      'Add'\n"
      "      'Subtract'\n"
      "      'Replace')\n"
      "  end\n"
      "end\n");
  auto* mode = dynamic_cast<TRadioGroup*>(form->FindComponent("Mode"));
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->Columns(), 2);
  EXPECT_EQ(mode->ItemIndex(), 2);
  ASSERT_EQ(mode->ControlCount(), 3);
  EXPECT_TRUE(mode->Buttons(2)->Checked());
  EXPECT_FALSE(mode->Buttons(0)->Checked());
  EXPECT_EQ(mode->Buttons(2)->Caption(), "Replace");
  // The buttons come from the items: the form file holds none of them.
  const std::string written = WriteComponent(*form);
  EXPECT_EQ(written.find("TRadioButton"), std::string::npos) << written;
  EXPECT_NE(written.find("'Subtract'"), std::string::npos) << written;
}

}  // namespace
