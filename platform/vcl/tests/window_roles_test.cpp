// What the display learns of a form's windows for a window manager: their roles, owners and
// modality, and the program's title, from the forms' own settings.
#include "FormFixture.h"

#include "platform/user/Automation.h"
#include "platform/user/Capture.h"
#include "platform/user/Desktop.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/menus/Menus.h"
#include "platform/vcl/stdctrls/ComboBox.h"

namespace {

class WindowRoles : public FormTest {
protected:
  ~WindowRoles() override { OnNextModalWindow(nullptr); }
  const WindowTraits& TraitsOf(HWND hwnd) {
    return display_->Traits(Desktop::Current().DisplayWindowOf(hwnd));
  }
};

TEST_F(WindowRoles, BorderAndFormStylesGiveTheRole) {
  const struct {
    const char* name;
    TFormBorderStyle border;
    TFormStyle style;
    WindowRole role;
  } cases[] = {
      {"sizeable", bsSizeable, fsNormal, WindowRole::Normal},
      {"without a border (a shaped window)", bsNone, fsNormal, WindowRole::Normal},
      {"dialog", bsDialog, fsNormal, WindowRole::Dialog},
      {"tool window", bsToolWindow, fsNormal, WindowRole::Tool},
      {"sizeable tool window", bsSizeToolWin, fsNormal, WindowRole::Tool},
      {"stays on top", bsSingle, fsStayOnTop, WindowRole::Normal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm* form = NewForm(Bounds(10, 10, 200, 100));
    form->SetBorderStyle(c.border);
    form->SetFormStyle(c.style);
    form->Show();
    EXPECT_EQ(TraitsOf(form->Handle()), (WindowTraits{c.role, 0, false}));
  }
}

TEST_F(WindowRoles, AModalFormIsModalForTheWindowActiveBeforeIt) {
  TForm* main = NewForm(Bounds(10, 10, 300, 200));
  main->Show();
  Pump();
  TForm* dialog = NewForm(Bounds(40, 40, 200, 100));
  dialog->SetBorderStyle(bsDialog);
  std::optional<WindowTraits> meanwhile;
  OnNextModalWindow([&](HWND) {
    OnNextModalWindow([&](HWND) {
      meanwhile = TraitsOf(dialog->Handle());
      dialog->SetModalResult(mrOk);
    });
  });
  dialog->ShowModal();
  ASSERT_TRUE(meanwhile);
  EXPECT_EQ(*meanwhile, (WindowTraits{WindowRole::Dialog, Desktop::Current().DisplayWindowOf(main->Handle()), true}));
  EXPECT_EQ(TraitsOf(dialog->Handle()), (WindowTraits{WindowRole::Dialog, 0, false})) << "modal after its end";
}

TEST_F(WindowRoles, MenusAndDropDownListsArePopups) {
  TForm* form = NewForm(Bounds(10, 10, 300, 200));
  auto* combo = Put<TComboBox>(*form, Bounds(10, 10, 120, 21));
  combo->Items()->Add("one");
  auto* menu = new TPopupMenu(form);
  auto* item = new TMenuItem(form);
  item->SetCaption("Item");
  menu->Items()->Add(item);
  form->Show();
  Pump();

  std::optional<WindowTraits> menuTraits;
  OnNextModalWindow([&](HWND) {
    menuTraits = TraitsOf(GetCapture());
    ReleaseCapture();
    PostMessage(form->Handle(), WM_NULL, 0, 0);
  });
  menu->Popup(50, 50);
  ASSERT_TRUE(menuTraits);
  EXPECT_EQ(menuTraits->role, WindowRole::Popup);

  combo->SetDroppedDown(true);
  Pump();
  EXPECT_EQ(TraitsOf(combo->List().Handle()).role, WindowRole::Popup);
  EXPECT_EQ(TraitsOf(form->Handle()).role, WindowRole::Normal);
}

TEST_F(WindowRoles, TheApplicationsTitleNamesTheProgram) {
  const std::string before = Application->Title();
  Application->SetTitle("Kellib Demo");
  EXPECT_EQ(display_->ProgramTitle(), "Kellib Demo");
  Application->SetTitle(before);
}

}  // namespace
