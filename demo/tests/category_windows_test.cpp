// The six category windows as a person meets them: each opened from its picture button and from
// its menu item while the main window waits, closed with its Done or Close button, and found
// again with its settings on the next visit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/Btns.h"
#include "demo/GrdColor.h"
#include "demo/Images.h"
#include "demo/Labels.h"
#include "demo/LstBoxes.h"
#include "demo/Main.h"
#include "demo/Panels.h"
#include "demo/tests/KelDem32Fixture.h"
#include "platform/backend/VirtualKeys.h"

namespace {

class CategoryWindowsTest : public KelDem32Test {};

TEST_F(CategoryWindowsTest, TheSixAreMadeHiddenAtStartAfterTheMainWindow) {
  std::vector<std::string> made;
  for (int i = 0; i < Application->ComponentCount(); ++i) made.push_back(Application->Components(i)->Name());
  EXPECT_EQ(made, (std::vector<std::string>{"MainForm", "LabelsForm", "ListBoxesForm", "PanelsForm",
                                            "ColorGridForm", "ButtonsForm", "ImagesForm"}));
  for (TCustomForm* form : std::initializer_list<TCustomForm*>{LabelsForm, ListBoxesForm, PanelsForm,
                                                               ColorGridForm, ButtonsForm, ImagesForm}) {
    EXPECT_FALSE(form->Visible()) << form->Name();
    EXPECT_EQ(form->BorderStyle(), bsDialog) << form->Name();
    EXPECT_EQ(form->Position(), poScreenCenter) << form->Name();
  }
}

TEST_F(CategoryWindowsTest, ButtonAndMenuItemOpenTheSameWindowModallyAndItsButtonHidesIt) {
  struct Case {
    TBitBtn* button;
    int menuDowns;  // from the first item of Categories
    TCustomForm* form;
    TKelButton* closing;
    const char* caption;
  };
  const std::vector<Case> cases = {
      {MainForm->BtnLabels, 0, LabelsForm, LabelsForm->DoneButton, "Labels Demo"},
      {MainForm->BtnButtons, 1, ButtonsForm, ButtonsForm->DoneButton, "Button Components Demo"},
      {MainForm->BtnListBoxes, 2, ListBoxesForm, ListBoxesForm->DoneButton, "Expanded List Box Components Demo"},
      {MainForm->BtnPanels, 3, PanelsForm, PanelsForm->DoneButton, "Panels Demo"},
      {MainForm->BtnColorGrid, 4, ColorGridForm, ColorGridForm->DoneButton, "Color Grid Component Demo"},
      {MainForm->BtnImages, 5, ImagesForm, ImagesForm->BtnClose, "Images Demo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    for (const bool byMenu : {false, true}) {
      SCOPED_TRACE(byMenu ? "menu item" : "picture button");
      TCustomForm* shown = nullptr;
      bool otherOpened = false;
      OnModalForm([&](TCustomForm& form) {
        shown = &form;
        // The main window takes no clicks meanwhile: another category stays closed.
        OnModalForm([&](TCustomForm& other) {
          otherOpened = true;
          other.SetModalResult(mrCancel);
        });
        Click(c.button == MainForm->BtnLabels ? *MainForm->BtnPanels : *MainForm->BtnLabels);
        OnNextModalWindow(nullptr);
        Click(*c.closing);
      });
      if (byMenu) ChooseMenu(VK_C, c.menuDowns);
      else Click(*c.button);
      EXPECT_EQ(shown, c.form);
      EXPECT_EQ(c.form->Caption(), c.caption);
      EXPECT_FALSE(otherOpened);
      EXPECT_FALSE(c.form->Visible());
      EXPECT_FALSE(c.form->IsModal());
      EXPECT_TRUE(IsWindowEnabled(MainForm->Handle()));
    }
  }
}

// Labels and List Boxes share their letter: it moves between them and Enter opens the one chosen.
TEST_F(CategoryWindowsTest, TheLetterOfLabelsAndListBoxesGoesFromOneToTheOther) {
  struct Case {
    int letters;
    TCustomForm* form;
  };
  for (const Case& c : {Case{1, ListBoxesForm}, Case{2, LabelsForm}}) {
    SCOPED_TRACE(c.letters);
    TCustomForm* shown = nullptr;
    OnModalForm([&](TCustomForm& form) {
      shown = &form;
      form.SetModalResult(mrCancel);
    });
    ui_.KeyDown(VK_MENU);
    ui_.KeyDown(VK_C);
    ui_.KeyUp(VK_C);
    ui_.KeyUp(VK_MENU);
    for (int i = 0; i < c.letters; ++i) {
      ui_.KeyDown(VK_L);
      ui_.KeyUp(VK_L);
    }
    ui_.KeyDown(VK_RETURN);
    ui_.KeyUp(VK_RETURN);
    Handle();
    EXPECT_EQ(shown, c.form);
  }
}

TEST_F(CategoryWindowsTest, DoneGivesItsModalResultAndTheLabelsDoneKeepsItsStoredCaption) {
  EXPECT_EQ(LabelsForm->DoneButton->Caption(), "Done");
  for (TKelButton* done : {LabelsForm->DoneButton, ButtonsForm->DoneButton, ListBoxesForm->DoneButton,
                           PanelsForm->DoneButton, ColorGridForm->DoneButton}) {
    EXPECT_EQ(done->GetKind(), kbkDone);
    EXPECT_EQ(done->ModalResult(), mrDone);
    EXPECT_TRUE(done->Default());
  }
  EXPECT_EQ(ButtonsForm->DoneButton->Caption(), "&Done");
  EXPECT_EQ(ImagesForm->BtnClose->GetKind(), kbkClose);

  // Enter presses the default Done button.
  OnModalForm([&](TCustomForm&) { Key(VK_RETURN); });
  Click(*MainForm->BtnListBoxes);
  EXPECT_FALSE(ListBoxesForm->Visible());
  EXPECT_EQ(ListBoxesForm->ModalResult(), mrDone);
}

}  // namespace
