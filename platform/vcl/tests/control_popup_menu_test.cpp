// A control's PopupMenu opened by a right click on the control.
#include "ControlsFixture.h"
#include "platform/user/Automation.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/menus/Menus.h"

namespace {

class ControlPopupMenu : public ControlTest {};

// Opens a real popup menu, picks an item by keyboard and then checks that AutoPopup set to false
// keeps the menu shut.
TEST_F(ControlPopupMenu, ARightClickOpensTheMenuAtThePointerUnlessAutoPopupIsOff) {
  TTestRoot& root = MakeRoot(Bounds(50, 50, 300, 200));
  auto& probe = Make<TProbeControl>(root, Bounds(10, 10, 100, 80));
  auto menu = std::make_unique<TPopupMenu>(nullptr);
  std::vector<std::string> clicked;
  // The ampersand marks the access key, so the second item answers to O, the key pressed below.
  for (const char* caption : {"&Cut", "C&opy"}) {
    auto* item = new TMenuItem(nullptr);
    item->SetCaption(caption);
    item->SetOnClick(TNotifyEvent([&clicked, item](TObject*) { clicked.push_back(item->Caption()); }));
    menu->Items()->Add(item);
  }
  probe.SetPopupMenu(menu.get());
  ui_.RunUntilIdle();

  TRect opened;
  // This has to be in place before the click: the menu runs modally inside it, and the key sent
  // from here is what closes the menu again.
  OnNextModalWindow([&](HWND popup) {
    opened = WindowRect(popup);
    ui_.KeyDown(VK_O);
    ui_.KeyUp(VK_O);
  });
  ui_.Click({80, 90}, mbRight);
  EXPECT_EQ(clicked, (std::vector<std::string>{"C&opy"}));
  EXPECT_EQ(opened.Left, 80);
  EXPECT_EQ(opened.Top, 90);

  clicked.clear();
  bool started = false;
  OnNextModalWindow([&](HWND) { started = true; });
  menu->SetAutoPopup(false);
  ui_.Click({80, 90}, mbRight);
  EXPECT_FALSE(started);
  // No window opened, so the callback is still waiting and refers to the local started; it must
  // not outlive the test.
  OnNextModalWindow(nullptr);

  menu.reset();
  EXPECT_EQ(probe.PopupMenu(), nullptr);
}

}  // namespace
