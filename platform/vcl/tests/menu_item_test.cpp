// The item tree: adding, moving, deleting and the errors of each, radio groups, accelerators,
// and how an item's state shows in its popup.
#include <gtest/gtest.h>

#include "platform/gdi/Bitmap.h"
#include "platform/vcl/menus/MenuDrawing.h"
#include "platform/vcl/menus/Menus.h"

namespace {

// After the three insertions the root holds c, a, b. The items have no owner, so their parent in
// the tree destroys them; after the Delete at the end a and b must not be touched, and c alone is
// left.
TEST(MenuItemTree, ItemsMoveBetweenParentsAndDeletingDestroysThem) {
  TPopupMenu menu(nullptr);
  TMenuItem* root = menu.Items();
  auto* a = new TMenuItem(nullptr);
  auto* b = new TMenuItem(nullptr);
  auto* c = new TMenuItem(nullptr);
  root->Add(a);
  root->Add(b);
  root->Insert(0, c);
  EXPECT_EQ(root->IndexOf(c), 0);
  EXPECT_EQ(b->MenuIndex(), 2);
  EXPECT_EQ(a->GetParentMenu(), &menu);

  // An item has one parent at a time: the root drops to c and a, while b still finds the menu
  // through a.
  a->Add(b);  // taken out of the root
  EXPECT_EQ(root->Count(), 2);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(b->GetParentMenu(), &menu);

  // Going below b would put a under its own child and close a ring that no walk up to the menu
  // could leave.
  EXPECT_THROW(b->Add(a), EListError) << "an item cannot go below itself";
  EXPECT_THROW(a->Add(a), EListError);
  TMenuItem stray(nullptr);
  // The root has two items now, so 5 and 3 are both past the end. A bad index must not cost b its
  // place below a.
  EXPECT_THROW(root->Insert(5, &stray), EListError);
  EXPECT_THROW(root->Insert(3, b), EListError);
  EXPECT_EQ(b->Parent(), a) << "a failed move leaves the item where it was";
  EXPECT_THROW(root->Items(-1), EListError);
  EXPECT_THROW(root->Remove(b), EListError) << "b is not directly below the root";
  EXPECT_EQ(root->Count(), 2) << "a failed insert changes nothing";

  root->Delete(root->IndexOf(a));  // and b with it
  EXPECT_EQ(root->Count(), 1);
  EXPECT_EQ(root->Items(0), c);
}

TEST(MenuItemTree, AnOwnedItemDestroyedFirstLeavesTheTree) {
  TComponent form(nullptr);
  auto* menu = new TMainMenu(&form);
  auto* file = new TMenuItem(&form);
  auto* open = new TMenuItem(&form);
  menu->Items()->Add(file);
  file->Add(open);
  // The form owns menu, file and open. Deleting file takes open with it, so the form counts only
  // the menu; an entry left behind would be deleted again with the form.
  delete file;  // the owner's list and the tree both lose it and what is below it
  EXPECT_EQ(menu->Items()->Count(), 0);
  EXPECT_EQ(form.ComponentCount(), 1);
}

TEST(MenuItemTree, CheckingARadioItemUnchecksItsGroupOnly) {
  TPopupMenu menu(nullptr);
  std::vector<TMenuItem*> items;
  for (int group : {1, 1, 1, 2}) {
    auto* item = new TMenuItem(nullptr);
    item->SetRadioItem(true);
    item->SetGroupIndex(static_cast<std::uint8_t>(group));
    menu.Items()->Add(item);
    items.push_back(item);
  }
  // Items 0 to 2 share group 1 and item 3 is alone in group 2, so checking 1 last clears 0 but not
  // 3.
  items[0]->SetChecked(true);
  items[3]->SetChecked(true);
  items[1]->SetChecked(true);
  EXPECT_FALSE(items[0]->Checked());
  EXPECT_TRUE(items[1]->Checked());
  EXPECT_FALSE(items[2]->Checked());
  EXPECT_TRUE(items[3]->Checked()) << "another group";
}

TEST(MenuItemTree, TheAcceleratorIsTheLetterAfterASingleAmpersand) {
  // A double && stands for a plain ampersand and marks nothing, and neither does a single one at
  // the end; 0 means no accelerator. Plain letters come back as capitals, so E&xit gives X, while
  // é comes back as written.
  const struct {
    const char* caption;
    char32_t accelerator;
  } cases[] = {{"&File", U'F'}, {"E&xit", U'X'}, {"Save &as", U'A'}, {"Fish && &Chips", U'C'},
               {"Fish && Chips", 0}, {"Plain", 0}, {"Trailing&", 0}, {"&\u00e9t\u00e9", U'\u00e9'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    TMenuItem item(nullptr);
    item.SetCaption(c.caption);
    EXPECT_EQ(item.Accelerator(), c.accelerator);
  }
}

// Paints the parent's popup into a bitmap of its size.
Bitmap Painted(const TMenuItem& parent, int selected) {
  const PopupLayout layout = LayoutPopup(parent);
  Bitmap bm(layout.size.cx, layout.size.cy, pf32bit);
  DC dc(bm);
  PaintPopup(dc, parent, layout, selected);
  return bm;
}

// Right and Bottom lie outside the counted area, and each comparison adds 1 or 0.
int CountPixels(const Bitmap& bm, const TRect& r, TColor color) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += bm.Pixel(x, y) == ColorToRGB(color);
  return n;
}

TEST(MenuItemDrawing, StateShowsInThePopup) {
  TPopupMenu menu(nullptr);
  auto* plain = new TMenuItem(nullptr);
  plain->SetCaption("Item");
  auto* disabled = new TMenuItem(nullptr);
  disabled->SetCaption("Item");
  disabled->SetEnabled(false);
  auto* checked = new TMenuItem(nullptr);
  checked->SetCaption("Item");
  checked->SetChecked(true);
  auto* sub = new TMenuItem(nullptr);
  sub->SetCaption("Item");
  sub->Add(new TMenuItem(nullptr));
  for (TMenuItem* item : {plain, disabled, checked, sub}) menu.Items()->Add(item);

  const PopupLayout layout = LayoutPopup(*menu.Items());
  // With -1 no item is highlighted.
  const Bitmap bm = Painted(*menu.Items(), -1);
  auto row = [&](int i) { return layout.items[static_cast<std::size_t>(i)]; };
  // The check mark lies in the first 18 pixels of a row and the submenu arrow in the last 18. Item
  // 0 has neither, and its strips show that the caption does not reach into them.
  auto left = [&](int i) { return TRect{row(i).Left, row(i).Top, row(i).Left + 18, row(i).Bottom}; };
  auto right = [&](int i) { return TRect{row(i).Right - 18, row(i).Top, row(i).Right, row(i).Bottom}; };

  EXPECT_GT(CountPixels(bm, row(0), clMenuText), 0);
  EXPECT_EQ(CountPixels(bm, row(1), clMenuText), 0) << "a disabled item has no black text";
  EXPECT_GT(CountPixels(bm, row(1), clGrayText), 0);
  EXPECT_GT(CountPixels(bm, row(1), clBtnHighlight), 0) << "embossed";
  EXPECT_EQ(CountPixels(bm, left(0), clMenuText), 0);
  EXPECT_GT(CountPixels(bm, left(2), clMenuText), 0) << "check mark";
  EXPECT_EQ(CountPixels(bm, right(0), clMenuText), 0);
  EXPECT_GT(CountPixels(bm, right(3), clMenuText), 0) << "submenu arrow";

  // Highlighted, the item's text turns to the highlight text colour.
  const Bitmap selected = Painted(*menu.Items(), 0);
  EXPECT_EQ(CountPixels(selected, row(0), clMenuText), 0);
  EXPECT_GT(CountPixels(selected, row(0), clHighlightText), 0);

  // The default item is bold: its caption takes more room.
  const int normalWidth = layout.size.cx;
  // The captions are all the same, so the bold one makes the whole popup wider; the layout is
  // worked out again because the old one does not follow the change.
  checked->SetDefault(true);
  EXPECT_GT(LayoutPopup(*menu.Items()).size.cx, normalWidth);
}

}  // namespace
