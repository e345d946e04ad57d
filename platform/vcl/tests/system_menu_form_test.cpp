// A form's window menu shown by the class library's menus: opened by Alt+Space and by the
// caption icon, driven by its keys, and there on a borderless form with biSystemMenu too.
#include <functional>

#include "FormFixture.h"
#include "ScreenInk.h"

#include "platform/user/Automation.h"
#include "platform/user/Capture.h"
#include "platform/user/SystemMenu.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Timers.h"
#include "platform/vcl/menus/MenuDrawing.h"

namespace {

class FormSystemMenu : public FormTest {
protected:
  // The open menu window, or a null handle.
  static HWND MenuWindow() {
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
      if (IsWindowVisible(w) && GetClassName(w) == "MenuPopupWindow") return w;
    return {};
  }

  // Opens the menu by chord and types keys into it once its loop runs; the menu's place on the
  // screen is kept in menuAt_.
  void OpenWith(std::initializer_list<int> chord, std::vector<int> keys) {
    menuAt_ = {};
    OnNextModalWindow([this, keys](HWND) {
      if (HWND menu = MenuWindow()) menuAt_ = WindowRect(menu);
      for (int vk : keys) {
        ui_.KeyDown(vk);
        ui_.KeyUp(vk);
      }
    });
    Chord(chord);
    OnNextModalWindow({});
  }

  // A point on the caption icon of a shown form.
  static TPoint OnIcon(TForm& form) {
    const TRect window = WindowRect(form.Handle());
    const TRect icon = LayoutNonClient(static_cast<DWORD>(GetWindowLongPtr(form.Handle(), GWL_STYLE)), 0, 0,
                                       {window.Width(), window.Height()}).icon;
    return {window.Left + icon.Left + 4, window.Top + icon.Top + 4};
  }

  TRect menuAt_;
};

TEST_F(FormSystemMenu, AltSpaceOpensItUnderTheCaptionAndItsLettersRunTheCommands) {
  TForm* form = NewForm({100, 100, 400, 300});
  form->Show();
  Pump();
  // Restore is greyed while the form is normal: its letter does nothing, Esc closes the menu.
  OpenWith({VK_MENU, VK_SPACE}, {VK_R, VK_ESCAPE});
  EXPECT_EQ(menuAt_.Left, 100 + GetSystemMetrics(SM_CXFRAME));
  EXPECT_EQ(menuAt_.Top, 100 + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION));
  EXPECT_FALSE(MenuWindow());
  EXPECT_EQ(form->BoundsRect(), (TRect{100, 100, 400, 300}));

  OpenWith({VK_MENU, VK_SPACE}, {VK_X});
  EXPECT_TRUE(IsZoomed(form->Handle()));
  OpenWith({VK_MENU, VK_SPACE}, {VK_R});
  EXPECT_FALSE(IsZoomed(form->Handle()));
  EXPECT_EQ(form->BoundsRect(), (TRect{100, 100, 400, 300}));
}

// A right-to-left form's menu reads from the right: its captions end at the right of their rows.
TEST_F(FormSystemMenu, ItsItemsAreMirroredOnARightToLeftForm) {
  for (TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
    SCOPED_TRACE(mode);
    TForm* form = NewForm({100, 100, 400, 300});
    form->SetBiDiMode(mode);
    form->Show();
    Pump();
    // The rows as a menu of the same items lays them out.
    TMenuItem items(nullptr);
    for (const SystemMenuItem& entry : SystemMenuItems(form->Handle())) {
      auto* item = new TMenuItem(nullptr);
      item->SetCaption(entry.text);
      items.Add(item);
    }
    const TRect minimize = LayoutPopup(items).items[3];
    TRect ink;
    // Looked at from a timer, which fires once the open menu is painted.
    static std::function<void()> look;
    look = [&] {
      if (HWND menu = MenuWindow()) {
        const TRect at = WindowRect(menu);
        ink = InkBox(display_->CaptureScreen(minimize.Offset(at.Left, at.Top)), ColorToRGB(clMenu));
      }
      ui_.KeyDown(VK_ESCAPE);
      ui_.KeyUp(VK_ESCAPE);
    };
    OnNextModalWindow([&](HWND) {
      SetTimer(form->Handle(), 7, 10, [](HWND hwnd, UINT, UINT_PTR id, DWORD) {
        KillTimer(hwnd, id);
        look();
      });
    });
    Chord({VK_MENU, VK_SPACE});
    OnNextModalWindow({});
    ASSERT_FALSE(ink.IsEmpty());
    const int before = ink.Left, after = minimize.Width() - ink.Right;
    if (mode == bdLeftToRight) EXPECT_LT(before, after);
    else EXPECT_GT(before, after);
    form->Release();
    Pump();
  }
}

TEST_F(FormSystemMenu, MoveAndSizeFromTheMenuFollowTheArrowKeys) {
  TForm* form = NewForm({100, 100, 400, 300});
  form->Show();
  Pump();
  OpenWith({VK_MENU, VK_SPACE}, {VK_M});
  Keys({VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN});
  EXPECT_EQ(form->BoundsRect(), (TRect{116, 108, 416, 308}));

  OpenWith({VK_MENU, VK_SPACE}, {VK_S});
  Keys({VK_DOWN, VK_DOWN, VK_ESCAPE});  // picks the bottom edge, moves it, and puts it back
  EXPECT_EQ(form->BoundsRect(), (TRect{116, 108, 416, 308}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(FormSystemMenu, AClickOnTheCaptionIconOpensItAndCloseClosesTheForm) {
  TForm* form = NewForm({100, 100, 400, 300});
  form->Show();
  Pump();
  OnNextModalWindow([this](HWND) {
    ui_.KeyDown(VK_C);
    ui_.KeyUp(VK_C);
  });
  ui_.Click(OnIcon(*form));
  Pump();
  EXPECT_FALSE(form->Visible());
}

TEST_F(FormSystemMenu, ADoubleClickOnTheCaptionIconClosesTheFormThroughTheOpenMenu) {
  TForm* form = NewForm({100, 100, 400, 300});
  form->Show();
  Pump();
  const TPoint at = OnIcon(*form);
  bool menuOpened = false;
  OnNextModalWindow([&](HWND) { menuOpened = true; });
  ui_.DoubleClick(at);
  Pump();
  EXPECT_TRUE(menuOpened);
  EXPECT_FALSE(form->Visible());

  // Two presses further apart in time: the menu opens and closes, the form stays.
  form->Show();
  Pump();
  OnNextModalWindow([&](HWND) {
    ui_.AdvanceClock(GetDoubleClickTime() + 1);
    ui_.MoveTo(at);
    ui_.Press(mbLeft);
    ui_.Release(mbLeft);
  });
  ui_.MoveTo(at);
  ui_.Press(mbLeft);
  ui_.Release(mbLeft);
  Pump();
  EXPECT_FALSE(MenuWindow());
  EXPECT_TRUE(form->Visible());
}

TEST_F(FormSystemMenu, ABorderlessFormHasItTooWhenItsIconsSaySo) {
  TForm* form = NewForm({100, 100, 300, 200});
  form->SetBorderStyle(bsNone);
  form->SetBorderIcons({biSystemMenu, biMinimize});
  form->Show();
  Pump();
  // Without a caption the menu opens at the window's top-left corner.
  OpenWith({VK_MENU, VK_SPACE}, {VK_N});
  EXPECT_EQ((TPoint{menuAt_.Left, menuAt_.Top}), (TPoint{100, 100}));
  EXPECT_TRUE(IsIconic(form->Handle()));

  TForm* plain = NewForm({100, 100, 300, 200});
  plain->SetBorderStyle(bsNone);
  plain->SetBorderIcons({});
  plain->Show();
  Pump();
  bool opened = false;
  OnNextModalWindow([&](HWND) { opened = true; });
  Chord({VK_MENU, VK_SPACE});
  OnNextModalWindow({});
  EXPECT_FALSE(opened);
}

}  // namespace
