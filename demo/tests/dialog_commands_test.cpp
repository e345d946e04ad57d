// The dialog commands of the main window: each picture button and its menu item run the main
// window's dialog component, with its settings, while the main window waits; the confirmation's
// answer comes back in a message box.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "demo/Main.h"
#include "kellib/dialogs/KelCalc.h"
#include "demo/tests/KelDem32Fixture.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/stdctrls/Label.h"

namespace {

class DialogCommandsTest : public KelDem32Test {
protected:
  // The point of the window's caption row that answers with the close box.
  static TPoint CloseBox(HWND window) {
    TRect r;
    GetWindowRect(window, r);
    const int y = r.Top + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (int x = r.Right - 1; x > r.Left; --x)
      if (SendMessage(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return {x, y};
    ADD_FAILURE() << "no close box";
    return {};
  }
};

TEST_F(DialogCommandsTest, EachCommandRunsItsDialogWithItsSettingsWhileTheMainWindowWaits) {
  struct Case {
    TBitBtn* button;
    int menuDowns;  // in Categories > Dialogs
    const char* windowClass;
    const char* caption;  // empty: the dialog's own
  };
  const std::vector<Case> cases = {
      {MainForm->BtnSelectDirectory, 0, "TDirectoryForm", ""},
      {MainForm->BtnWarningDialog, 2, "TWarningForm", "Warning Dialog Demo"},
      {MainForm->BtnInformationDialog, 3, "TInfoForm", "Info Dialog Demo"},
      {MainForm->BtnStopDialog, 4, "TStopForm", "Stop Dialog"},
      {MainForm->BtnPasswordDialog, 5, "TPasswordForm", ""},
      {MainForm->BtnLoginDialog, 6, "TLoginForm", ""},
      {MainForm->BtnImageViewDialog, 7, "TImageViewForm", "Kel Platform"},
      {MainForm->BtnCalculatorDialogModal, 9, "TCalcForm", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windowClass);
    for (const bool byMenu : {false, true}) {
      SCOPED_TRACE(byMenu ? "menu item" : "picture button");
      std::string shownClass, shownCaption;
      bool mainTookClick = false;
      OnModalForm([&](TCustomForm& form) {
        shownClass = form.ClassName();
        shownCaption = form.Caption();
        OnModalForm([&](TCustomForm& other) {
          mainTookClick = true;
          other.SetModalResult(mrCancel);
        });
        Click(*MainForm->BtnLabels);
        OnNextModalWindow(nullptr);
        Keys({VK_MENU, VK_F4});
      });
      if (byMenu) ChooseMenu(VK_C, 6, c.menuDowns);
      else Click(*c.button);
      EXPECT_EQ(shownClass, c.windowClass);
      if (*c.caption) {
        EXPECT_EQ(shownCaption, c.caption);
      }
      EXPECT_FALSE(mainTookClick);
      EXPECT_TRUE(IsWindowEnabled(MainForm->Handle()));
    }
  }
}

TEST_F(DialogCommandsTest, TheComponentsKeepTheirDesignedSettings) {
  for (TKelCommonDialog* d : std::initializer_list<TKelCommonDialog*>{
           MainForm->SelDirDialog, MainForm->ConfirmDialog, MainForm->WarningDialog, MainForm->InfoDialog,
           MainForm->StopDialog, MainForm->ImageViewDialog, MainForm->LoginDialog, MainForm->PasswordDialog}) {
    SCOPED_TRACE(d->Name());
    EXPECT_EQ(d->Owner(), MainForm);
    EXPECT_EQ(d->SoundType(), stDefault);
    EXPECT_EQ(d->Language(), dlEnglish);
    EXPECT_EQ(d->HelpContext(), 0);
    if (d != MainForm->ImageViewDialog) {
      EXPECT_FALSE(d->ParentFont());
      EXPECT_EQ(d->Font()->Name(), "MS Sans Serif");
      EXPECT_EQ(d->Font()->Height(), -13);
    }
  }
  EXPECT_EQ(MainForm->SelDirDialog->Options(), (TSelDirDialogOptions{ddGetInto, ddAllowEdit, ddAllowCreate, ddPrompt}));
  EXPECT_EQ(MainForm->InfoDialog->InfoMessage(), "Can't open file C:\\Program Files\\ReadMe.txt");
  EXPECT_EQ(MainForm->StopDialog->StopMessage(), "You can't do it!!! It's dangerous!!!");
  EXPECT_EQ(MainForm->ImageViewDialog->BorderStyle(), bsSingle);
  EXPECT_TRUE(MainForm->CalcModalDialog->Modal());
  EXPECT_FALSE(MainForm->CalcDialog->Modal());
  EXPECT_EQ(MainForm->CalcDialog->SoundType(), stDefault);
  EXPECT_EQ(MainForm->ImageViewDialog->Picture()->Width(), 189);
  EXPECT_EQ(MainForm->ImageViewDialog->Picture()->Height(), 61);
}

TEST_F(DialogCommandsTest, TheConfirmationsAnswerIsReportedInOneLine) {
  struct Case {
    const char* name;
    std::function<void(TCustomForm&)> answer;
    const char* message;
  };
  auto press = [this](const char* button) {
    return [this, button](TCustomForm& form) { Click(*static_cast<TControl*>(form.FindComponent(button))); };
  };
  const std::vector<Case> cases = {
      {"Yes", press("YesButton"), "You pressed \"Yes\" button!"},
      {"No", press("NoButton"), "You pressed \"No\" button!"},
      {"Cancel", press("CancelButton"), "You pressed \"Cancel\" button!"},
      {"close box", [this](TCustomForm& form) { ClickAt(CloseBox(form.Handle())); },
       "You pressed \"Cancel\" button!"},
      {"Esc", [this](TCustomForm&) { Key(VK_ESCAPE); }, "You pressed \"No\" button!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> texts;
    std::optional<std::string> reported;
    OnModalForm([&](TCustomForm& confirm) {
      EXPECT_EQ(confirm.Caption(), "Confirmation Dialog Demo");
      for (const char* label : {"ConditionLabel", "DescriptionLabel", "QuestionLabel"})
        texts.push_back(static_cast<TControl*>(confirm.FindComponent(label))->Caption());
      OnModalForm([&](TCustomForm& box) {
        reported = static_cast<TLabel*>(box.FindComponent("Message"))->Caption();
        EXPECT_FALSE(IsWindowEnabled(MainForm->Handle()));
        Key(VK_RETURN);
      });
      c.answer(confirm);
    });
    Click(*MainForm->BtnConfirmDialog);
    EXPECT_EQ(texts, (std::vector<std::string>{"Newly created document:", "Form Design: New*", "Do you want to save it?"}));
    EXPECT_EQ(reported, c.message);
  }
}

TEST_F(DialogCommandsTest, CalculatorDialogTwiceBringsTheOneCalculatorToTheFront) {
  auto calculators = [] {
    std::vector<TCalcForm*> shown;
    for (TCustomForm* form : LiveForms())
      if (auto* calc = dynamic_cast<TCalcForm*>(form); calc && calc->Visible()) shown.push_back(calc);
    return shown;
  };
  Click(*MainForm->BtnCalculatorDialog);
  ASSERT_EQ(calculators().size(), 1u);
  TCalcForm* calc = calculators()[0];
  EXPECT_FALSE(calc->IsModal());
  EXPECT_TRUE(IsWindowEnabled(MainForm->Handle())) << "the main window goes on taking input";

  // The main window in front again, then the same command from the menu.
  Click(*MainForm->LblLogo);
  ASSERT_EQ(GetActiveWindow(), MainForm->Handle());
  ChooseMenu(VK_C, 6, 8);
  EXPECT_EQ(calculators(), std::vector<TCalcForm*>{calc});
  EXPECT_EQ(GetActiveWindow(), calc->Handle());
  EXPECT_EQ(GetTopWindow(nullptr), calc->Handle());

  Keys({VK_MENU, VK_F4});
  EXPECT_TRUE(calculators().empty());
}

}  // namespace
