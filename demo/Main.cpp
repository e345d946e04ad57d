#include "demo/Main.h"

#include "demo/Btns.h"
#include "demo/FormFields.h"
#include "demo/GrdColor.h"
#include "demo/Images.h"
#include "demo/KelAbout.h"
#include "demo/Labels.h"
#include "demo/LstBoxes.h"
#include "demo/Panels.h"
#include "platform/vcl/dialogs/Dialogs.h"

TMainForm* MainForm = nullptr;

// ReadDesign runs in this constructor's body because the virtual ClassType() answers TMainForm
// from here on; inside the TForm constructor it could not.
TMainForm::TMainForm(TComponent* owner) : TForm(owner) { ReadDesign(); }

const TClassInfo& TMainForm::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TMainForm> b("TMainForm", TForm::StaticClass());
    auto field = [&b](const char* name, auto member) { PublishField(b, name, member); };
    field("LblLogo", &TMainForm::LblLogo);
    field("LblCopyright", &TMainForm::LblCopyright);
    field("Bevel1", &TMainForm::Bevel1);
    field("GrpControls", &TMainForm::GrpControls);
    field("BtnLabels", &TMainForm::BtnLabels);
    field("BtnButtons", &TMainForm::BtnButtons);
    field("BtnListBoxes", &TMainForm::BtnListBoxes);
    field("BtnPanels", &TMainForm::BtnPanels);
    field("BtnColorGrid", &TMainForm::BtnColorGrid);
    field("BtnImages", &TMainForm::BtnImages);
    field("GrpDiaogs", &TMainForm::GrpDiaogs);
    field("BtnSelectDirectory", &TMainForm::BtnSelectDirectory);
    field("BtnConfirmDialog", &TMainForm::BtnConfirmDialog);
    field("BtnWarningDialog", &TMainForm::BtnWarningDialog);
    field("BtnInformationDialog", &TMainForm::BtnInformationDialog);
    field("BtnStopDialog", &TMainForm::BtnStopDialog);
    field("BtnPasswordDialog", &TMainForm::BtnPasswordDialog);
    field("BtnLoginDialog", &TMainForm::BtnLoginDialog);
    field("BtnImageViewDialog", &TMainForm::BtnImageViewDialog);
    field("BtnCalculatorDialog", &TMainForm::BtnCalculatorDialog);
    field("BtnCalculatorDialogModal", &TMainForm::BtnCalculatorDialogModal);
    field("MnuMain", &TMainForm::MnuMain);
    field("MnuFile", &TMainForm::MnuFile);
    field("MnuFileExit", &TMainForm::MnuFileExit);
    field("MnuCategories", &TMainForm::MnuCategories);
    field("MnuCategoriesLabels", &TMainForm::MnuCategoriesLabels);
    field("MnuCategoriesButtons", &TMainForm::MnuCategoriesButtons);
    field("MnuCategoriesListBoxes", &TMainForm::MnuCategoriesListBoxes);
    field("MnuCategoriesPanels", &TMainForm::MnuCategoriesPanels);
    field("MnuCategoriesColorGrid", &TMainForm::MnuCategoriesColorGrid);
    field("MnuCategoriesImages", &TMainForm::MnuCategoriesImages);
    field("MnuCategoriesDialogs", &TMainForm::MnuCategoriesDialogs);
    field("MnuHelp", &TMainForm::MnuHelp);
    field("MnuHelpAbout", &TMainForm::MnuHelpAbout);
    field("SelDirDialog", &TMainForm::SelDirDialog);
    field("ConfirmDialog", &TMainForm::ConfirmDialog);
    field("WarningDialog", &TMainForm::WarningDialog);
    field("InfoDialog", &TMainForm::InfoDialog);
    field("StopDialog", &TMainForm::StopDialog);
    field("ImageViewDialog", &TMainForm::ImageViewDialog);
    field("CalcModalDialog", &TMainForm::CalcModalDialog);
    field("CalcDialog", &TMainForm::CalcDialog);
    field("LoginDialog", &TMainForm::LoginDialog);
    field("PasswordDialog", &TMainForm::PasswordDialog);
    b.Method("MnuFileExitClick", &TMainForm::MnuFileExitClick);
    b.Method("MnuCategoriesLabelsClick", &TMainForm::MnuCategoriesLabelsClick);
    b.Method("MnuCategoriesButtonsClick", &TMainForm::MnuCategoriesButtonsClick);
    b.Method("MnuCategoriesListBoxesClick", &TMainForm::MnuCategoriesListBoxesClick);
    b.Method("MnuCategoriesPanelsClick", &TMainForm::MnuCategoriesPanelsClick);
    b.Method("MnuCategoriesColorGridClick", &TMainForm::MnuCategoriesColorGridClick);
    b.Method("MnuCategoriesImagesClick", &TMainForm::MnuCategoriesImagesClick);
    b.Method("MnuHelpAboutClick", &TMainForm::MnuHelpAboutClick);
    b.Method("MnuDialogDirectoryDialogClick", &TMainForm::MnuDialogDirectoryDialogClick);
    b.Method("MnuDialogConfirmDialogClick", &TMainForm::MnuDialogConfirmDialogClick);
    b.Method("MnuDialogWarningDialogClick", &TMainForm::MnuDialogWarningDialogClick);
    b.Method("MnuDialogInformationDialogClick", &TMainForm::MnuDialogInformationDialogClick);
    b.Method("MnuDialogStopDialogClick", &TMainForm::MnuDialogStopDialogClick);
    b.Method("MnuDialogPasswordDialogClick", &TMainForm::MnuDialogPasswordDialogClick);
    b.Method("MnuDialogLoginDialogClick", &TMainForm::MnuDialogLoginDialogClick);
    b.Method("MnuDialogImageViewClick", &TMainForm::MnuDialogImageViewClick);
    b.Method("MnuDialogCalculatorClick", &TMainForm::MnuDialogCalculatorClick);
    b.Method("MnuDialogCalculatorModalClick", &TMainForm::MnuDialogCalculatorModalClick);
    return b.Build();
  }();
  return info;
}

// Closing the main window is also what ends the message loop in RunKelDem32.
void TMainForm::MnuFileExitClick(TObject*) { Close(); }

void TMainForm::MnuCategoriesLabelsClick(TObject*) { LabelsForm->ShowModal(); }
void TMainForm::MnuCategoriesButtonsClick(TObject*) { ButtonsForm->ShowModal(); }
void TMainForm::MnuCategoriesListBoxesClick(TObject*) { ListBoxesForm->ShowModal(); }
void TMainForm::MnuCategoriesPanelsClick(TObject*) { PanelsForm->ShowModal(); }
void TMainForm::MnuCategoriesColorGridClick(TObject*) { ColorGridForm->ShowModal(); }
void TMainForm::MnuCategoriesImagesClick(TObject*) { ImagesForm->ShowModal(); }
void TMainForm::MnuHelpAboutClick(TObject*) { ShowAboutBox(); }

void TMainForm::MnuDialogDirectoryDialogClick(TObject*) { SelDirDialog->Execute(); }

void TMainForm::MnuDialogConfirmDialogClick(TObject*) {
  if (ConfirmDialog->Execute()) ShowMessage("You pressed \"Yes\" button!");
  else if (ConfirmDialog->Cancelled()) ShowMessage("You pressed \"Cancel\" button!");
  else ShowMessage("You pressed \"No\" button!");
}

void TMainForm::MnuDialogWarningDialogClick(TObject*) { WarningDialog->Execute(); }
void TMainForm::MnuDialogInformationDialogClick(TObject*) { InfoDialog->Execute(); }
void TMainForm::MnuDialogStopDialogClick(TObject*) { StopDialog->Execute(); }
void TMainForm::MnuDialogPasswordDialogClick(TObject*) { PasswordDialog->Execute(); }
void TMainForm::MnuDialogLoginDialogClick(TObject*) { LoginDialog->Execute(); }
void TMainForm::MnuDialogImageViewClick(TObject*) { ImageViewDialog->Execute(); }
void TMainForm::MnuDialogCalculatorClick(TObject*) { CalcDialog->Execute(); }
void TMainForm::MnuDialogCalculatorModalClick(TObject*) { CalcModalDialog->Execute(); }
