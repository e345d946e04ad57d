// A popup menu opened at a point: chosen by keys, by accelerator letters and by the mouse, or
// dismissed with nothing run.
#include <functional>

#include "MenuFixture.h"

namespace {

// Gives each test a frame window and a menu whose items have the indexes 0 Open, 1 separator, 2
// Save and 3 Exit. The tests address items by these numbers, so new ones belong at the end.
class PopupMenuTest : public MenuTest {
protected:
  PopupMenuTest() {
    frame_ = CreateFrame();
    menu_ = NewMenu<TPopupMenu>();
    Item(menu_->Items(), "&Open");
    Item(menu_->Items(), "-");
    save_ = Item(menu_->Items(), "&Save", scCtrl | VK_S);
    Item(menu_->Items(), "E&xit");
  }

  // Opens the menu at kAt with the action run once its loop has started.
  void PopupWith(std::function<void()> action) {
    // Popup returns only once the menu has closed, so the action must be handed over before the
    // call. An action that neither chooses nor dismisses would leave the loop running.
    OnNextModalWindow([action](HWND) { action(); });
    menu_->Popup(kAt.X, kAt.Y);
    EXPECT_FALSE(OpenMenuWindow());
  }

  // The layout's rectangles are relative to the menu's corner. Moving them by kAt, where the menu
  // opens, gives screen points. The separator counts in the index.
  TPoint ItemCentre(int index) const {
    return Centre(LayoutPopup(*menu_->Items()).items[static_cast<std::size_t>(index)].Offset(kAt.X, kAt.Y));
  }

  static constexpr TPoint kAt{150, 140};
  HWND frame_;
  TPopupMenu* menu_ = nullptr;
  TMenuItem* save_ = nullptr;
};

// Keys are pressed one after the other in a freshly opened menu; clicked lists the captions of the
// items that ran and is empty when none did.
struct KeyCase {
  const char* name;
  std::vector<int> keys;
  bool saveEnabled;
  std::vector<std::string> clicked;
};

TEST_F(PopupMenuTest, KeysMoveTheHighlightAndChooseOrDismiss) {
  // With Save enabled, four Downs go to Open, Save, Exit and round to Open, as the separator is
  // stepped over. A disabled Save still takes the highlight, but neither Enter nor its letter runs
  // it or closes the menu, so those cases need Escape to end the loop.
  const std::vector<KeyCase> cases = {
      {"down twice passes the separator", {VK_DOWN, VK_DOWN, VK_RETURN}, true, {"&Save"}},
      {"up from nothing wraps to the last", {VK_UP, VK_RETURN}, true, {"E&xit"}},
      {"down past the end wraps to the first", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, true, {"&Open"}},
      {"accelerator letter", {VK_X}, true, {"E&xit"}},
      {"accelerator letter of a disabled item", {VK_S, VK_ESCAPE}, false, {}},
      {"enter on a disabled item", {VK_DOWN, VK_DOWN, VK_RETURN, VK_ESCAPE}, false, {}},
      {"escape", {VK_DOWN, VK_ESCAPE}, true, {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    clicked_.clear();
    save_->SetEnabled(c.saveEnabled);
    PopupWith([&] {
      for (int vk : c.keys) InjectKeys({vk});
    });
    EXPECT_EQ(clicked_, c.clicked);
  }
}

TEST_F(PopupMenuTest, MouseChoosesAnItemAndAClickOutsideDismisses) {
  PopupWith([&] {
    // The pointer first rests on Open, so the result shows that the item under the click counts,
    // not the one highlighted before.
    ui_.MoveTo(ItemCentre(0));
    InjectClick(ItemCentre(3));
  });
  EXPECT_EQ(clicked_, (std::vector<std::string>{"E&xit"}));

  clicked_.clear();
  // This point lies left of and above kAt, so it is outside the menu.
  PopupWith([&] { InjectClick({20, 20}); });
  EXPECT_TRUE(clicked_.empty());

  // A click on the separator chooses nothing; the menu stays until dismissed.
  PopupWith([&] {
    InjectClick(ItemCentre(1));
    InjectKeys({VK_ESCAPE});
  });
  EXPECT_TRUE(clicked_.empty());
}

TEST_F(PopupMenuTest, OnPopupRunsFirstAndSubmenusOpenToTheRight) {
  // Added after Exit, it becomes the last item, which is the one Up reaches from no highlight.
  TMenuItem* more = Item(menu_->Items(), "&More");
  Item(more, "&Deep");
  std::vector<std::string> events;
  // The single expected event also shows that opening the submenu does not fire OnPopup again.
  menu_->SetOnPopup(TNotifyEvent([&](TObject* sender) {
    EXPECT_EQ(sender, menu_);
    events.push_back("popup");
  }));
  TRect submenu;
  PopupWith([&] {
    // Up selects the last item (More), Right opens it; a timer looks once it is shown.
    InjectKeys({VK_UP, VK_RIGHT});
    LookSoon(frame_, [&] {
      // Walks the top-level windows from the front. Both menus share the window class; the main
      // one starts exactly at kAt.X, so a Left beyond it means the submenu.
      for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
        if (GetClassName(w) == "MenuPopupWindow" && WindowRect(w).Left > kAt.X) submenu = WindowRect(w);
      InjectKeys({VK_D});
    });
  });
  EXPECT_EQ(events, (std::vector<std::string>{"popup"}));
  EXPECT_EQ(clicked_, (std::vector<std::string>{"&Deep"}));
  const TRect main{kAt.X, kAt.Y, kAt.X + LayoutPopup(*menu_->Items()).size.cx, 0};
  // The submenu overlaps the main menu by the width of its frame instead of starting at its right
  // edge.
  EXPECT_EQ(submenu.Left, main.Right - kPopupFrame);
}

TEST_F(PopupMenuTest, TheHighlightedItemAndTheSeparatorAreDrawnOnTheScreen) {
  const PopupLayout layout = LayoutPopup(*menu_->Items());
  const TRect open = layout.items[0].Offset(kAt.X, kAt.Y);
  const TRect line = layout.items[1].Offset(kAt.X, kAt.Y);
  const TRect save = layout.items[2].Offset(kAt.X, kAt.Y);
  COLORREF highlighted = 0, plain = 0, frame = 0, shadow = 0, light = 0;
  // Reads all the pixels before Escape, because the menu is gone from the screen afterwards. The
  // samples sit a pixel inside the item corners, away from the text.
  const auto look = [&] {
    highlighted = ScreenPixel(open.Left + 1, open.Top + 1);
    plain = ScreenPixel(save.Left + 1, save.Top + 1);
    frame = ScreenPixel(kAt.X + layout.size.cx - 1, kAt.Y + 5);
    // The separator is two rows meeting at its middle. In a rectangle 9 high, middle is Top + 4,
    // so the dark row is Top + 3 and the light one Top + 4.
    const int middle = line.Top + line.Height() / 2;
    shadow = ScreenPixel(line.Left + 4, middle - 1);
    light = ScreenPixel(line.Left + 4, middle);
    InjectKeys({VK_ESCAPE});
  };
  PopupWith([&] {
    InjectKeys({VK_DOWN});
    LookSoon(frame_, look);
  });
  EXPECT_EQ(highlighted, ColorToRGB(clHighlight));
  EXPECT_EQ(plain, ColorToRGB(clMenu));
  EXPECT_EQ(frame, ColorToRGB(cl3DDkShadow)) << "the raised edge's outer dark line";
  EXPECT_EQ(shadow, ColorToRGB(clBtnShadow));
  EXPECT_EQ(light, ColorToRGB(clBtnHighlight));
}

TEST_F(PopupMenuTest, AMenuWithoutVisibleItemsDoesNotOpen) {
  for (int i = 0; i < menu_->Items()->Count(); ++i) menu_->Items()->Items(i)->SetVisible(false);
  menu_->Popup(kAt.X, kAt.Y);  // returns at once: nothing would take the keys
  EXPECT_TRUE(clicked_.empty());
}

}  // namespace
