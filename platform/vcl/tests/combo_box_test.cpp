#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ControlsFixture.h"
#include "platform/core/FormReader.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/stdctrls/ComboBox.h"

namespace {

class ComboBox : public ControlTest {
protected:
  // Declared before combo_ because members are initialised in this order and the combo is created
  // inside the root.
  TTestRoot& root_ = MakeRoot(Bounds(0, 0, 400, 300));
  TComboBox& combo_ = Make<TComboBox>(root_, Bounds(20, 20, 150, 21));
  int changes_ = 0;
  int drops_ = 0;

  ComboBox() {
    // In alphabetical order, with Banana and Blueberry sharing a first letter so that a repeated
    // search has somewhere to go.
    for (const char* s : {"Apple", "Banana", "Blueberry", "Cherry", "Date", "Elder", "Fig", "Grape", "Kiwi", "Lime"})
      combo_.Items()->Add(s);
    combo_.SetOnChange(TNotifyEvent([this](TObject*) { ++changes_; }));
    combo_.SetOnDropDown(TNotifyEvent([this](TObject*) { ++drops_; }));
    ui_.RunUntilIdle();
  }

  // Five pixels in from the right edge of the client area falls on the drop-down button.
  TPoint Button() { return combo_.ClientToScreen({combo_.ClientWidth() - 5, combo_.ClientHeight() / 2}); }
  TPoint InBox() { return combo_.ClientToScreen({10, combo_.ClientHeight() / 2}); }
  // The handle is asked for only if the list already has a window; one that was never dropped
  // simply counts as not shown.
  bool ListShown() { return combo_.List().HandleAllocated() && IsWindowVisible(combo_.List().Handle()); }
  TPoint ListItem(int index) {
    const TRect r = combo_.List().ItemRect(index);
    return combo_.List().ClientToScreen({r.Left + 5, (r.Top + r.Bottom) / 2});
  }
};

TEST_F(ComboBox, TheEditableStyleFiresOnChangePerKeystroke) {
  ui_.Click(InBox());
  ASSERT_TRUE(combo_.EditPart()->Focused());
  ui_.TypeText("Kiw");
  EXPECT_EQ(combo_.Text(), "Kiw");
  EXPECT_EQ(changes_, 3);
  ui_.PressKey(VK_BACK);
  EXPECT_EQ(changes_, 4);
  EXPECT_EQ(combo_.ItemIndex(), -1);  // typing chooses no item
  combo_.SetText("Lime");  // the program's change is not the user's
  EXPECT_EQ(changes_, 4);
  EXPECT_EQ(combo_.Text(), "Lime");
  ui_.PressKey(VK_DOWN);  // from no item to the first
  EXPECT_EQ(combo_.Text(), "Apple");
  EXPECT_EQ(changes_, 5);
}

TEST_F(ComboBox, TheListOnlyStyleRefusesTypedTextAndTakesLettersAsASearch) {
  combo_.SetStyle(csDropDownList);
  EXPECT_EQ(combo_.EditPart(), nullptr);
  combo_.SetFocus();
  // No item begins with x, y or z, so the search finds nothing and nothing changes.
  ui_.TypeText("xyz");
  EXPECT_EQ(combo_.Text(), "");
  EXPECT_EQ(changes_, 0);
  // Each letter looks for the next match after the current item and wraps round at the end,
  // ignoring case: Banana, Blueberry, then Banana again.
  ui_.TypeText("b");
  EXPECT_EQ(combo_.Text(), "Banana");
  ui_.TypeText("b");
  EXPECT_EQ(combo_.Text(), "Blueberry");
  ui_.TypeText("B");
  EXPECT_EQ(combo_.Text(), "Banana");
  EXPECT_EQ(changes_, 3);
  // The match ignores case, and as the change comes from code the count stays at 3.
  combo_.SetText("cherry");  // an item's text picks that item
  EXPECT_EQ(combo_.ItemIndex(), 3);
  combo_.SetText("not there");
  EXPECT_EQ(combo_.ItemIndex(), -1);
  EXPECT_EQ(changes_, 3);
}

TEST_F(ComboBox, TheButtonDropsTheListBelowTheBoxAndAClickOnAnItemChoosesIt) {
  // Fewer than the ten items, so the list's height must come from this limit and not from the item
  // count.
  combo_.SetDropDownCount(4);
  ui_.Click(Button());
  ASSERT_TRUE(ListShown());
  EXPECT_TRUE(combo_.DroppedDown());
  EXPECT_EQ(drops_, 1);
  const TRect list = WindowRect(combo_.List().Handle());
  const TRect box = WindowRect(combo_.Handle());
  EXPECT_EQ(list.Top, box.Bottom);
  EXPECT_EQ(list.Left, box.Left);
  EXPECT_EQ(list.Width(), box.Width());
  EXPECT_EQ(combo_.List().ClientHeight(), 4 * combo_.List().ItemHeight());
  EXPECT_TRUE(combo_.EditPart()->Focused());  // the list takes no focus

  // Moving over item 1 first shows that the click decides the choice, not the item the pointer
  // passed earlier.
  ui_.MoveTo(ListItem(1));
  ui_.Click(ListItem(2));
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(combo_.ItemIndex(), 2);
  EXPECT_EQ(combo_.Text(), "Blueberry");
  EXPECT_EQ(changes_, 1);
}

TEST_F(ComboBox, APressAwayFromTheListClosesItWithoutAChoice) {
  combo_.SetItemIndex(0);
  ui_.Click(Button());
  ui_.MoveTo(ListItem(3));  // the pointer's item is only shown
  ui_.RunUntilIdle();
  // The list's own index follows the pointer, while the combo keeps index 0 until a choice is
  // made.
  EXPECT_EQ(combo_.List().ItemIndex(), 3);
  ui_.Click(root_.ClientToScreen({300, 250}));
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(combo_.ItemIndex(), 0);
  EXPECT_EQ(changes_, 0);
  // Opens the list a second time, which makes drops_ 2; the click that closes it adds nothing.
  ui_.Click(Button());
  ui_.Click(Button());  // the button closes an open list
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(drops_, 2);
}

TEST_F(ComboBox, AltDownAndF4DropTheListAndTheKeysChooseInIt) {
  combo_.SetStyle(csDropDownList);
  combo_.SetFocus();
  ui_.KeyCombination({VK_MENU, VK_DOWN});
  ASSERT_TRUE(ListShown());
  // With nothing chosen yet, the first Down reaches Apple and the second Banana. Each fires
  // OnChange, so Return only closes the list and the count is 2.
  ui_.PressKey(VK_DOWN);
  ui_.PressKey(VK_DOWN);
  ui_.PressKey(VK_RETURN);
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(combo_.Text(), "Banana");
  EXPECT_EQ(changes_, 2);
  ui_.PressKey(VK_F4);
  EXPECT_TRUE(ListShown());
  ui_.PressKey(VK_ESCAPE);
  EXPECT_FALSE(ListShown());
  ui_.PressKey(VK_F4);
  ui_.PressKey(VK_F4);
  EXPECT_FALSE(ListShown());
  // One drop from Alt+Down and one from each F4 that found the list closed.
  EXPECT_EQ(drops_, 3);
  // The list is closed here, so the key acts on the box itself and picks the last item.
  ui_.PressKey(VK_END);
  EXPECT_EQ(combo_.Text(), "Lime");
}

TEST_F(ComboBox, TheListOnlyBoxShowsItsItemHighlightedWhileFocused) {
  combo_.SetStyle(csDropDownList);
  combo_.SetItemIndex(3);
  ui_.RunUntilIdle();
  // Near the corner of the box, away from the item's text, so the colour read is the background.
  const TPoint p = combo_.ClientToScreen({2, 2});
  EXPECT_EQ(ScreenPixel(p.X, p.Y), clWhite);
  combo_.SetFocus();
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(p.X + 1, p.Y + 1), ColorToRGB(clHighlight));
}

TEST_F(ComboBox, ItemsAndTheChosenOneAreReadFromAFormFile) {
  RegisterControlClasses();
  RegisterComboBoxClasses();
  RegisterClasses({&TTestRoot::StaticClass()});
  // ItemIndex comes after Items.Strings in the text, so both items are there when index 1 picks
  // Pear.
  std::unique_ptr<TComponent> root = ReadComponent(
      "object Root: TTestRoot\n"
      "  object Fruit: TComboBox\n"
      "    Style = csDropDownList\n"
      "    Items.Strings = (\n"
      "      'Apple'\n"
      "      'Pear')\n"
      "    ItemIndex = 1\n"
      "    TabOrder = 0\n"
      "  end\n"
      "end\n");
  auto* fruit = dynamic_cast<TComboBox*>(root->FindComponent("Fruit"));
  ASSERT_NE(fruit, nullptr);
  EXPECT_EQ(fruit->Text(), "Pear");
  EXPECT_EQ(fruit->Style(), csDropDownList);
}

}  // namespace
