// Right-to-left menus: the bar laid out from the right, drop-downs mirrored and opening
// leftwards, and the arrow keys going the way they point.
#include <vector>

#include "MenuFixture.h"
#include "ScreenInk.h"

namespace {

class MenuBiDiTest : public MenuTest {
protected:
  MenuBiDiTest() {
    bar_ = NewMenu<TMainMenu>();
    TMenuItem* file = Item(bar_->Items(), "&File");
    Item(file, "&New");
    Item(file, "&Open", scCtrl | VK_O)->SetChecked(true);
    TMenuItem* recent = Item(file, "&Recent");
    Item(recent, "&First");
    Item(recent, "&Second");
    Item(file, "E&xit");
    TMenuItem* edit = Item(bar_->Items(), "&Edit");
    Item(edit, "&Copy");
    Item(edit, "&Paste");
    Item(Item(bar_->Items(), "&Help"), "&About");
    bar_->SetBiDiMode(bdRightToLeft);
    w_ = CreateFrame();
    bar_->AttachTo(w_);
    ui_.RunUntilIdle();
  }

  // The open menu windows, the deepest submenu first.
  static std::vector<TRect> MenuWindows() {
    std::vector<TRect> windows;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
      if (IsWindowVisible(w) && GetClassName(w) == "MenuPopupWindow") windows.push_back(WindowRect(w));
    return windows;
  }

  TMainMenu* bar_ = nullptr;
  HWND w_;
};

TEST_F(MenuBiDiTest, TheBarRunsFromTheRightAndAClickOnItsRightmostItemOpensTheFirstMenu) {
  const TRect window = WindowRect(w_), bar = MenuBarRect(w_);
  const TRect file = bar_->BarItemRect(0), edit = bar_->BarItemRect(1);
  EXPECT_EQ(file.Right, window.Left + bar.Right);
  EXPECT_EQ(edit.Right, file.Left);
  // The captions are drawn there: the right end of the bar has the text, its left end none.
  const TRect barOnScreen = bar.Offset(window.Left, window.Top);
  EXPECT_FALSE(InkBox(display_->CaptureScreen(file), ColorToRGB(clMenuBar)).IsEmpty());
  EXPECT_TRUE(InkBox(display_->CaptureScreen({barOnScreen.Left, file.Top, bar_->BarItemRect(2).Left, file.Bottom}),
                     ColorToRGB(clMenuBar)).IsEmpty());

  std::vector<TRect> open;
  OnNextModalWindow([&](HWND) {
    open = MenuWindows();
    // The drop-down hangs from the item's right end; its first item is chosen with the mouse.
    const PopupLayout layout = LayoutPopup(*bar_->Items()->Items(0));
    if (!open.empty()) InjectClick(Centre(layout.items[0].Offset(open[0].Left, open[0].Top)));
  });
  ui_.Click({file.Right - 3, (file.Top + file.Bottom) / 2});
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].Right, file.Right);
  EXPECT_EQ(open[0].Top, file.Bottom);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"&New"}));
}

TEST_F(MenuBiDiTest, LeftGoesOnAlongTheBarAndIntoASubmenuThatOpensLeftwards) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::vector<std::string> clicked;
    std::size_t windowsBeforeLastKey;
  };
  const std::vector<Case> cases = {
      {"Left moves from File to Edit", {VK_LEFT, VK_DOWN, VK_RETURN}, {"&Copy"}, 1},
      {"Right wraps round from File to Help", {VK_RIGHT, VK_DOWN, VK_RETURN}, {"&About"}, 1},
      {"Left opens the submenu", {VK_DOWN, VK_DOWN, VK_DOWN, VK_LEFT, VK_RETURN}, {"&First"}, 2},
      {"Right closes it again", {VK_DOWN, VK_DOWN, VK_DOWN, VK_LEFT, VK_RIGHT, VK_UP, VK_RETURN}, {"&Open"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicked_.clear();
    std::vector<TRect> open;
    OnNextModalWindow([&](HWND) {
      for (std::size_t i = 0; i + 1 < c.keys.size(); ++i) InjectKeys({c.keys[i]});
      LookSoon(w_, [&] {
        open = MenuWindows();
        InjectKeys({c.keys.back()});
      });
    });
    ui_.PressKey(VK_MENU);
    ui_.RunUntilIdle();
    EXPECT_EQ(clicked_, c.clicked);
    ASSERT_EQ(open.size(), c.windowsBeforeLastKey);
    if (open.size() == 2) {
      EXPECT_EQ(open[0].Right, open[1].Left + kPopupFrame);  // over the parent's frame
    }
  }
}

// What a row of a drop-down shows where: the ink of each part, found against the menu colour.
struct RowInk {
  int left, right;          // the row's ink, in the row's own coordinates
  int leftColumnHeight;     // how many ink pixels the row's leftmost ink column has
  int rightColumnHeight;    // and its rightmost
};

RowInk InkOfRow(const Bitmap& shot) {
  const TRect box = InkBox(shot, ColorToRGB(clMenu));
  const auto height = [&](int x) {
    int n = 0;
    for (int y = 0; y < shot.Height(); ++y) n += shot.Pixel(x, y) != ColorToRGB(clMenu);
    return n;
  };
  return {box.Left, box.Right, height(box.Left), height(box.Right - 1)};
}

// Left to right the check mark stands left of the caption and the shortcut and the submenu arrow
// at the right end; mirrored each goes to the other end and the arrow points left.
TEST_F(MenuBiDiTest, ADropDownShowsItsPartsMirrored) {
  for (TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
    SCOPED_TRACE(mode);
    bar_->SetBiDiMode(mode);
    const PopupLayout layout = LayoutPopup(*bar_->Items()->Items(0));
    std::vector<RowInk> rows;
    OnNextModalWindow([&](HWND) {
      LookSoon(w_, [&] {
        const std::vector<TRect> open = MenuWindows();
        if (open.size() == 1)
          for (int i : {1, 2}) rows.push_back(InkOfRow(display_->CaptureScreen(layout.items[i].Offset(open[0].Left, open[0].Top))));
        InjectKeys({VK_ESCAPE, VK_ESCAPE});
      });
    });
    ui_.KeyCombination({VK_MENU, VK_F});
    ui_.RunUntilIdle();
    ASSERT_EQ(rows.size(), 2u);
    // The first item is highlighted, as the menu opens with it chosen.
    const int width = layout.items[1].Width();
    const RowInk& open = rows[0];     // checked, with a shortcut
    const RowInk& recent = rows[1];   // with a submenu
    const int column = 18;            // the check mark's and the arrow's columns
    if (mode == bdLeftToRight) {
      EXPECT_LT(open.left, column);                    // the check mark
      EXPECT_LE(open.right, width - column);           // the shortcut ends at the arrow column
      EXPECT_GT(open.right, width - column - 4);
      EXPECT_GE(recent.left, column);                  // the caption after the check column
      EXPECT_GT(recent.right, width - column);         // the arrow
      EXPECT_EQ(recent.rightColumnHeight, 1);          // its tip, pointing right
    } else {
      EXPECT_GT(open.right, width - column);           // the check mark
      EXPECT_GE(open.left, column);                    // the shortcut starts after the arrow column
      EXPECT_LT(open.left, column + 4);
      EXPECT_LE(recent.right, width - column);         // the caption before the check column
      EXPECT_LT(recent.left, column);                  // the arrow
      EXPECT_EQ(recent.leftColumnHeight, 1);           // its tip, pointing left
    }
  }
}

TEST_F(MenuBiDiTest, APopupMenuOpensLeftwardsFromItsPointAndMirrorsItsAlignment) {
  TPopupMenu* popup = NewMenu<TPopupMenu>();
  Item(popup->Items(), "&One");
  const int width = LayoutPopup(*popup->Items()).size.cx;
  struct Case {
    TBiDiMode mode;
    TPopupAlignment alignment;
    int left;  // of the menu window, against the point's X
  };
  const Case cases[] = {
      {bdLeftToRight, paLeft, 0},      {bdRightToLeft, paLeft, -width},
      {bdRightToLeft, paRight, 0},     {bdRightToLeft, paCenter, -width / 2},
      {bdRightToLeftReadingOnly, paLeft, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.alignment);
    popup->SetBiDiMode(c.mode);
    popup->SetAlignment(c.alignment);
    std::vector<TRect> open;
    OnNextModalWindow([&](HWND) {
      open = MenuWindows();
      InjectKeys({VK_ESCAPE});
    });
    popup->Popup(300, 150);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].Left, 300 + c.left);
    EXPECT_EQ(open[0].Top, 150);
  }
}

}  // namespace
