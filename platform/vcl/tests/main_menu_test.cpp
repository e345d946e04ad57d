// A main menu in a plain window's bar, driven by Alt, F10, the accelerator letters and the mouse.
#include "MenuFixture.h"
#include "platform/user/SystemMetrics.h"

namespace {

class MainMenuTest : public MenuTest {
protected:
  MainMenuTest() {
    menu_ = NewMenu<TMainMenu>();
    TMenuItem* file = Item(menu_->Items(), "&File");
    Item(file, "&Open");
    Item(file, "-");
    Item(file, "E&xit");
    TMenuItem* edit = Item(menu_->Items(), "&Edit");
    Item(edit, "&Copy");
    Item(edit, "&Paste");
    Item(edit, "&Clear");  // shares its letter with Copy
    Item(menu_->Items(), "&Help")->SetEnabled(false);
    w_ = CreateFrame();
    menu_->AttachTo(w_);
    ui_.RunUntilIdle();
  }

  // Where an item of a bar item's drop-down lies on the screen.
  TPoint DropDownItem(int barIndex, int index) const {
    // The layout counts from the popup's own corner, which hangs at the bar item's left and bottom
    // edges, so both are added to get screen coordinates.
    const TRect bar = menu_->BarItemRect(barIndex);
    const PopupLayout layout = LayoutPopup(*menu_->Items()->Items(barIndex));
    return Centre(layout.items[static_cast<std::size_t>(index)].Offset(bar.Left, bar.Bottom));
  }

  TMainMenu* menu_ = nullptr;
  HWND w_;
};

TEST_F(MainMenuTest, TheBarIsReservedAndShowsTheItems) {
  EXPECT_EQ(GetMenuBarHeight(w_), GetSystemMetrics(SM_CYMENU));
  const TRect file = menu_->BarItemRect(0), edit = menu_->BarItemRect(1);
  TRect window;
  GetWindowRect(w_, window);
  EXPECT_EQ(file.Left, window.Left + MenuBarRect(w_).Left);
  EXPECT_EQ(edit.Left, file.Right);
  // Some pixel of the caption text is darker than the bar.
  bool text = false;
  for (int x = file.Left; x < file.Right && !text; ++x)
    for (int y = file.Top; y < file.Bottom && !text; ++y) text = ScreenPixel(x, y) == ColorToRGB(clMenuText);
  EXPECT_TRUE(text);

  // Detaching gives the bar's height back, and without a window the items have no place.
  menu_->DetachFrom(w_);
  EXPECT_EQ(GetMenuBarHeight(w_), 0);
  EXPECT_TRUE(menu_->BarItemRect(0).IsEmpty());
}

// One row of the table: opening starts the menu, inLoop steers it, and clicked lists the captions
// of the items that must fire, empty if the menu is just closed.
struct KeyCase {
  const char* name;
  std::vector<int> opening;  // held down together, released in reverse
  std::vector<int> inLoop;   // pressed one by one while the menu is open
  std::vector<std::string> clicked;
};

TEST_F(MainMenuTest, AltF10AndAcceleratorsDriveTheMenu) {
  const std::vector<KeyCase> cases = {
      {"Alt+F opens File, x chooses Exit", {VK_MENU, VK_F}, {VK_X}, {"E&xit"}},
      {"Alt+E opens Edit, Enter chooses its first item", {VK_MENU, VK_E}, {VK_RETURN}, {"&Copy"}},
      {"Alt alone selects File, Right moves to Edit, Down opens it", {VK_MENU}, {VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN}, {"&Paste"}},
      {"F10 alone, Enter opens File, Up wraps to Exit", {VK_F10}, {VK_RETURN, VK_UP, VK_RETURN}, {"E&xit"}},
      {"Alt alone, then a letter opens that item", {VK_MENU}, {VK_E, VK_P}, {"&Paste"}},
      {"A letter two items share moves on to the next of them and chooses none", {VK_MENU, VK_E}, {VK_C, VK_ESCAPE, VK_ESCAPE}, {}},
      {"Going round between them, Enter chooses", {VK_MENU, VK_E}, {VK_C, VK_C, VK_C, VK_RETURN}, {"&Clear"}},
      {"From the second, the letter goes back to the first", {VK_MENU, VK_E}, {VK_C, VK_C, VK_RETURN}, {"&Copy"}},
      {"Right across an open drop-down opens the next", {VK_MENU, VK_F}, {VK_RIGHT, VK_RETURN}, {"&Copy"}},
      {"Left from File wraps to the disabled Help, which does not open", {VK_MENU}, {VK_LEFT, VK_RETURN, VK_ESCAPE}, {}},
      {"Esc closes the drop-down, a second Esc the bar", {VK_MENU, VK_F}, {VK_ESCAPE, VK_ESCAPE}, {}},
      {"Alt inside the menu closes it", {VK_MENU, VK_F}, {VK_MENU}, {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    clicked_.clear();
    OnNextModalWindow([&](HWND) {
      for (int vk : c.inLoop) InjectKeys({vk});
    });
    for (int vk : c.opening) ui_.KeyDown(vk);
    for (auto it = c.opening.rbegin(); it != c.opening.rend(); ++it) ui_.KeyUp(*it);
    ui_.RunUntilIdle();
    EXPECT_EQ(clicked_, c.clicked);
    EXPECT_FALSE(OpenMenuWindow());
    OnNextModalWindow(nullptr);
  }
}

// Letting go of Alt after another key must not select the bar either, so no menu loop may start at
// all.
TEST_F(MainMenuTest, AnAltLetterNoItemHasOpensNothing) {
  bool started = false;
  OnNextModalWindow([&](HWND) { started = true; });
  ui_.KeyCombination({VK_MENU, VK_Q});
  ui_.KeyCombination({VK_MENU, VK_H});  // the disabled Help
  EXPECT_FALSE(started);
  OnNextModalWindow(nullptr);
}

TEST_F(MainMenuTest, ClicksOpenDropDownsThatFollowThePointerAcrossTheBar) {
  OnNextModalWindow([&](HWND) {
    ui_.MoveTo(Centre(menu_->BarItemRect(1)));  // switches to Edit's drop-down
    ui_.MoveTo(DropDownItem(1, 1));
    InjectClick(DropDownItem(1, 1));
  });
  ui_.Click(Centre(menu_->BarItemRect(0)));
  EXPECT_EQ(clicked_, (std::vector<std::string>{"&Paste"}));

  clicked_.clear();
  OnNextModalWindow([&](HWND) { InjectClick({120, 280}); });  // the client area, outside the menu
  ui_.Click(Centre(menu_->BarItemRect(0)));
  EXPECT_TRUE(clicked_.empty());
  EXPECT_FALSE(OpenMenuWindow());

  OnNextModalWindow([&](HWND) { InjectClick(Centre(menu_->BarItemRect(0))); });  // a second click closes
  ui_.Click(Centre(menu_->BarItemRect(0)));
  EXPECT_TRUE(clicked_.empty());
  EXPECT_FALSE(OpenMenuWindow());
}

TEST_F(MainMenuTest, TheSelectedBarItemIsRaisedAndSunkWhenOpen) {
  const TRect file = menu_->BarItemRect(0);
  std::vector<COLORREF> corners;
  // Arms the next menu loop to note the corner pixel of File and then leave. An open drop-down
  // needs two Escapes, one for itself and one for the bar.
  const auto lookSoon = [&] {
    OnNextModalWindow([&](HWND) {
      LookSoon(w_, [&] {
        corners.push_back(ScreenPixel(file.Left, file.Top));
        InjectKeys({VK_ESCAPE, VK_ESCAPE});
      });
    });
  };
  lookSoon();
  ui_.PressKey(VK_MENU);
  lookSoon();
  ui_.KeyCombination({VK_MENU, VK_F});
  // The third sample, with the menu closed: raised gave the highlight colour, sunk the shadow
  // colour, and now the bar's own colour is back.
  corners.push_back(ScreenPixel(file.Left, file.Top));
  EXPECT_EQ(corners, (std::vector<COLORREF>{ColorToRGB(clBtnHighlight), ColorToRGB(clBtnShadow), ColorToRGB(clMenuBar)}));
}

TEST_F(MainMenuTest, AMenuDestroyedTakesItsBarAway) {
  // The window outlives its menu here, so destroying the menu has to detach it.
  delete menu_;
  EXPECT_EQ(GetMenuBarHeight(w_), 0);
  ui_.KeyCombination({VK_MENU, VK_F});  // nothing is left to open
  EXPECT_TRUE(clicked_.empty());
}

}  // namespace
