/*
 * List boxes are driven with mouse and key input and with list box messages, then judged by
 * selection, scroll position, item rectangles and screen pixels. Each test gets its box from
 * MakeList, acts on it directly or through ui_, and often lets RunUntilIdle finish pending work
 * before it looks at pixels or scroll bars. Row counts are worked out from the box's own client
 * and item heights, so the checks do not hang on one font.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListBoxFixture.h"
#include "platform/user/ScrollBar.h"

namespace {

using ListBoxInput = ListBoxTest;

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back("Item " + std::to_string(i));
  return out;
}

void Fill(TCustomListBox& box, const std::vector<std::string>& items) {
  for (const std::string& s : items) box.Items()->Add(s);
}

// Reads the style from the window itself, so it tells whether a scroll bar is there now; if style
// has several bits, one of them is enough.
bool HasStyle(TWinControl& c, DWORD style) { return (GetWindowLongPtr(c.Handle(), GWL_STYLE) & style) != 0; }

TEST_F(ListBoxInput, AWideHorizontalExtentShowsTheBarAndItScrollsTheItems) {
  auto& box = MakeList(Bounds(10, 10, 120, 100), {"Item 1 - a long item", "Item 2"});
  // A red mark at the left end of each item shows where the items are drawn.
  box.SetStyle(lbOwnerDrawFixed);
  box.SetOnDrawItem(TDrawItemEvent([&box](TWinControl*, int, TRect r, TOwnerDrawState) {
    box.Canvas()->FillRect(r);
    box.Canvas()->Brush()->SetColor(clRed);
    box.Canvas()->FillRect(Bounds(r.Left, r.Top, 3, r.Height()));
  }));
  ui_.RunUntilIdle();
  EXPECT_FALSE(HasStyle(box, WS_HSCROLL));
  const int clientHeight = box.ClientHeight();

  box.Perform(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(box.ClientWidth()));  // no wider than the client
  EXPECT_FALSE(HasStyle(box, WS_HSCROLL));
  box.Perform(LB_SETHORIZONTALEXTENT, 400);
  ui_.RunUntilIdle();
  ASSERT_TRUE(HasStyle(box, WS_HSCROLL));
  EXPECT_EQ(box.Perform(LB_GETHORIZONTALEXTENT), 400);
  EXPECT_LT(box.ClientHeight(), clientHeight);
  // One pixel in from the left lies inside the 3 pixel wide mark of item 0 as long as nothing is
  // scrolled.
  const TPoint mark = box.ClientToScreen({1, 2});
  EXPECT_EQ(ScreenPixel(mark.X, mark.Y), clRed);

  ui_.Click(RightArrow(box));
  ui_.RunUntilIdle();
  const int scrolled = GetScrollPos(box.Handle(), SB_HORZ);
  EXPECT_GT(scrolled, 0);
  // Scrolling by n pixels moves the item's left edge to -n, and the mark then covers -n up to 3 -
  // n; from n = 2 on it no longer reaches x = 1.
  EXPECT_EQ(box.ItemRect(0).Left, -scrolled);
  EXPECT_NE(ScreenPixel(mark.X, mark.Y), clRed);  // the mark went off to the left

  box.Perform(LB_SETHORIZONTALEXTENT, 0);
  ui_.RunUntilIdle();
  EXPECT_FALSE(HasStyle(box, WS_HSCROLL));
  EXPECT_EQ(box.ItemRect(0).Left, 0);
}

TEST_F(ListBoxInput, MoreItemsThanFitShowTheVerticalBarWhichScrollsByItems) {
  auto& box = MakeList(Bounds(10, 10, 120, 100), {"A", "B"});
  EXPECT_FALSE(HasStyle(box, WS_VSCROLL));
  Fill(box, Numbered(30));
  ui_.RunUntilIdle();
  ASSERT_TRUE(HasStyle(box, WS_VSCROLL));
  ui_.Click(DownArrow(box));
  EXPECT_EQ(box.TopIndex(), 1);
  EXPECT_EQ(box.ItemAtPos({5, 1}, true), 1);
  box.SetTopIndex(1000);  // no such item: ignored
  EXPECT_EQ(box.TopIndex(), 1);
  box.SetTopIndex(31);  // the last item: as far as a full page allows
  // There are 2 + 30 = 32 items. If 6 rows fit, the top index stops at 26, which shows items 26 to
  // 31 with no empty row below.
  const int rows = box.ClientHeight() / box.ItemHeight();
  EXPECT_EQ(box.TopIndex(), 32 - rows);
}

TEST_F(ListBoxInput, AClickSelectsTheItemAndFiresOnClickOnlyWhenTheSelectionChanges) {
  auto& box = MakeList(Bounds(10, 10, 120, 100), {"A", "B", "C"});
  int clicks = 0;
  box.SetOnClick(TNotifyEvent([&](TObject*) { ++clicks; }));
  ui_.Click(ItemPoint(box, 1));
  EXPECT_EQ(box.ItemIndex(), 1);
  EXPECT_TRUE(box.Focused());
  EXPECT_EQ(clicks, 1);
  ui_.Click(ItemPoint(box, 1));
  EXPECT_EQ(clicks, 1);
  ui_.Click(box.ClientToScreen({5, box.ClientHeight() - 2}));  // below the last item
  EXPECT_EQ(box.ItemIndex(), 1);
  box.SetItemIndex(2);  // a program's change is no click
  EXPECT_EQ(clicks, 1);
  // The selected item is drawn in the highlight colour.
  const TPoint p = box.ClientToScreen({box.ClientWidth() - 3, box.ItemRect(2).Top + 3});
  // Painting has to be done before the pixel is read. The point lies near the right edge, clear of
  // the text.
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(p.X, p.Y), ColorToRGB(clHighlight));
}

// One row of the key table: the keys are pressed one after another, and index is the item expected
// at the end. The value -2 stands for the last row of the first page, which is known only once the
// box exists.
struct KeyCase {
  const char* name;
  std::vector<int> keys;
  int index;
};

TEST_F(ListBoxInput, KeysMoveTheSelection) {
  const std::vector<KeyCase> cases = {
      {"down from none", {VK_DOWN}, 0},
      {"down twice, up", {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP}, 1},
      {"end", {VK_END}, 29},
      {"end, home", {VK_END, VK_HOME}, 0},
      {"up stops at the top", {VK_HOME, VK_UP}, 0},
      {"page down", {VK_HOME, VK_NEXT}, -2},  // one page less one item
      {"page down, page up", {VK_HOME, VK_NEXT, VK_PRIOR}, 0},
      {"a letter", {VK_B}, 26},
      {"a letter again goes on", {VK_I, VK_I}, 1},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto& box = MakeList(Bounds(10, 10, 120, 100));
    Fill(box, Numbered(26));
    Fill(box, {"Banana", "Berry", "Cherry", "Date"});
    box.SetFocus();
    int clicks = 0;
    box.SetOnClick(TNotifyEvent([&](TObject*) { ++clicks; }));
    for (int key : c.keys) ui_.PressKey(key);
    // Page down goes from item 0 to the last whole row in view: with 7 rows that is item 6.
    const int page = box.ClientHeight() / box.ItemHeight() - 1;
    EXPECT_EQ(box.ItemIndex(), c.index == -2 ? page : c.index);
    EXPECT_GE(clicks, 1);
    // The selected item is in view.
    EXPECT_GE(box.ItemIndex(), box.TopIndex());
    EXPECT_LE(box.ItemRect(box.ItemIndex()).Bottom, box.ClientHeight());
    // The click handler refers to this pass's counter, so the box goes before the counter does.
    delete &box;
  }
}

// The selected set goes from 1 to the range 1 to 3, then to 1, 3 and 4 after the Ctrl clicks, then
// to 3 and 4, as the new range drops the rest, and at last to 0 alone.
TEST_F(ListBoxInput, ExtendedSelectionTakesRangesWithShiftAndSingleItemsWithCtrl) {
  auto& box = MakeList(Bounds(10, 10, 120, 150), {"A", "B", "C", "D", "E"});
  box.SetMultiSelect(true);
  ui_.Click(ItemPoint(box, 1));
  ui_.KeyDown(VK_SHIFT);
  ui_.Click(ItemPoint(box, 3));
  ui_.KeyUp(VK_SHIFT);
  EXPECT_EQ(box.SelCount(), 3);
  EXPECT_TRUE(box.Selected(1) && box.Selected(2) && box.Selected(3));
  ui_.KeyDown(VK_CONTROL);
  ui_.Click(ItemPoint(box, 2));
  ui_.Click(ItemPoint(box, 4));
  ui_.KeyUp(VK_CONTROL);
  EXPECT_EQ(box.SelCount(), 3);
  EXPECT_FALSE(box.Selected(2));
  EXPECT_TRUE(box.Selected(4));
  ui_.KeyCombination({VK_SHIFT, VK_UP});  // from the anchor (4) to the item above
  EXPECT_EQ(box.SelCount(), 2);
  EXPECT_TRUE(box.Selected(3) && box.Selected(4));
  ui_.Click(ItemPoint(box, 0));
  EXPECT_EQ(box.SelCount(), 1);
  EXPECT_EQ(box.ItemIndex(), 0);
}

TEST_F(ListBoxInput, PlainMultipleSelectionTogglesEachClickedItem) {
  auto& box = MakeList(Bounds(10, 10, 120, 150), {"A", "B", "C"});
  box.SetMultiSelect(true);
  box.SetExtendedSelect(false);
  ui_.Click(ItemPoint(box, 0));
  ui_.Click(ItemPoint(box, 2));
  EXPECT_EQ(box.SelCount(), 2);
  ui_.Click(ItemPoint(box, 0));
  EXPECT_EQ(box.SelCount(), 1);
  ui_.PressKey(VK_DOWN);  // moves the focus only
  ui_.PressKey(VK_SPACE);
  // The second click on 0 deselected it but left the focus there, so Down reached 1; with 2 still
  // selected that makes two.
  EXPECT_TRUE(box.Selected(1));
  EXPECT_EQ(box.SelCount(), 2);
  EXPECT_EQ(box.Perform(LB_SETCURSEL, 0), LB_ERR);
}

TEST_F(ListBoxInput, OwnerDrawnVariableItemsHaveTheirMeasuredHeights) {
  auto& box = MakeList(Bounds(10, 10, 120, 150));
  box.SetStyle(lbOwnerDrawVariable);
  // Heights 10, 15 and 20 put the items at 0, 10 and 25, ending at 45. So y = 30 is item 2, while
  // y = 100 is past the end and gives -1 or, when the item need not exist, the count 3.
  box.SetOnMeasureItem(TMeasureItemEvent([](TWinControl*, int index, int& height) { height = 10 + 5 * index; }));
  std::vector<std::pair<int, TOwnerDrawState>> drawn;
  box.SetOnDrawItem(TDrawItemEvent([&](TWinControl*, int index, TRect, TOwnerDrawState state) { drawn.emplace_back(index, state); }));
  Fill(box, {"a", "b", "c"});
  EXPECT_EQ(box.ItemRect(0), Bounds(0, 0, box.ClientWidth(), 10));
  EXPECT_EQ(box.ItemRect(2), Bounds(0, 25, box.ClientWidth(), 20));
  EXPECT_EQ(box.Perform(LB_GETITEMHEIGHT, 1), 15);
  EXPECT_EQ(box.ItemAtPos({5, 30}, true), 2);
  EXPECT_EQ(box.ItemAtPos({5, 100}, true), -1);
  EXPECT_EQ(box.ItemAtPos({5, 100}, false), 3);
  box.SetItemIndex(1);
  box.SetFocus();
  // Forgets earlier paints, so that just the items of this repaint are counted.
  drawn.clear();
  box.Repaint();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_TRUE(drawn[1].second.Contains(odSelected));
  EXPECT_TRUE(drawn[1].second.Contains(odFocused));
  EXPECT_FALSE(drawn[0].second.Contains(odSelected));
}

TEST_F(ListBoxInput, ColumnsFlowTheItemsDownThenAcross) {
  auto& box = MakeList(Bounds(10, 10, 200, 80));
  box.SetColumns(2);
  Fill(box, Numbered(20));
  ui_.RunUntilIdle();
  // Counted after the horizontal bar has come, as it takes height from the columns. The item with
  // index rows is the first of the second column; the client is 200 - 2 * 2 = 196 wide, so a
  // column has 98.
  const int rows = box.ClientHeight() / box.ItemHeight();
  EXPECT_EQ(box.ItemRect(rows), Bounds(100 - 2, 0, 100 - 2, box.ItemHeight()));  // within the 3-D edge
  EXPECT_TRUE(HasStyle(box, WS_HSCROLL));
  EXPECT_FALSE(HasStyle(box, WS_VSCROLL));
  ui_.Click(RightArrow(box));
  EXPECT_EQ(box.TopIndex(), rows);
}

TEST_F(ListBoxInput, IntegralHeightShowsWholeItemsOnly) {
  auto& box = MakeList(Bounds(10, 10, 120, 100), {"A"});
  // The control gives up height until no part of a row is left over: with rows of 13, a client
  // height of 96 would become 91.
  box.SetIntegralHeight(true);
  EXPECT_EQ(box.ClientHeight() % box.ItemHeight(), 0);
  EXPECT_LE(box.Height(), 100);
  box.SetHeight(57);
  EXPECT_EQ(box.ClientHeight() % box.ItemHeight(), 0);
}

TEST_F(ListBoxInput, TabsAlignToTheTabWidth) {
  auto& box = MakeList(Bounds(10, 10, 200, 60), {"a\tx", "abc\tx"});
  box.SetTabWidth(40);
  ui_.RunUntilIdle();
  // The x of both rows starts in the same column: find the first dark pixel after the tab stop.
  auto firstInk = [&](int row) {
    const TRect r = box.ItemRect(row);
    // Starts at 30, past the text before the tab. A result of -1 means no ink was found, which the
    // check against 30 below also rules out.
    for (int x = 30; x < r.Right; ++x) {
      const TPoint p = box.ClientToScreen({x, r.Top + r.Height() / 2});
      if (ScreenPixel(p.X, p.Y) != clWhite) return x;
    }
    return -1;
  };
  EXPECT_GT(firstInk(0), 30);
  EXPECT_EQ(firstInk(0), firstInk(1));
}

}  // namespace
