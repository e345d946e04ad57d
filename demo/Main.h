#pragma once
// The demo's main window: the library's name in effect labels, a picture button for each
// control category and each dialog, and a main menu with the same commands.

#include "kellib/controls/KelCtrls.h"
#include "kellib/dialogs/KelCalc.h"
#include "kellib/dialogs/KelDlgs.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/menus/Menus.h"
#include "platform/vcl/stdctrls/Bevel.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/GroupBox.h"

class TMainForm : public TForm {
public:
  explicit TMainForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TKelLabel* LblLogo = nullptr;
  TKelLabel* LblCopyright = nullptr;
  TBevel* Bevel1 = nullptr;
  TGroupBox* GrpControls = nullptr;
  TBitBtn* BtnLabels = nullptr;
  TBitBtn* BtnButtons = nullptr;
  TBitBtn* BtnListBoxes = nullptr;
  TBitBtn* BtnPanels = nullptr;
  TBitBtn* BtnColorGrid = nullptr;
  TBitBtn* BtnImages = nullptr;
  TGroupBox* GrpDiaogs = nullptr;
  TBitBtn* BtnSelectDirectory = nullptr;
  TBitBtn* BtnConfirmDialog = nullptr;
  TBitBtn* BtnWarningDialog = nullptr;
  TBitBtn* BtnInformationDialog = nullptr;
  TBitBtn* BtnStopDialog = nullptr;
  TBitBtn* BtnPasswordDialog = nullptr;
  TBitBtn* BtnLoginDialog = nullptr;
  TBitBtn* BtnImageViewDialog = nullptr;
  TBitBtn* BtnCalculatorDialog = nullptr;
  TBitBtn* BtnCalculatorDialogModal = nullptr;
  TMainMenu* MnuMain = nullptr;
  TMenuItem* MnuFile = nullptr;
  TMenuItem* MnuFileExit = nullptr;
  TMenuItem* MnuCategories = nullptr;
  TMenuItem* MnuCategoriesLabels = nullptr;
  TMenuItem* MnuCategoriesButtons = nullptr;
  TMenuItem* MnuCategoriesListBoxes = nullptr;
  TMenuItem* MnuCategoriesPanels = nullptr;
  TMenuItem* MnuCategoriesColorGrid = nullptr;
  TMenuItem* MnuCategoriesImages = nullptr;
  TMenuItem* MnuCategoriesDialogs = nullptr;
  TMenuItem* MnuHelp = nullptr;
  TMenuItem* MnuHelpAbout = nullptr;
  TKelSelDirDialog* SelDirDialog = nullptr;
  TKelConfirmDialog* ConfirmDialog = nullptr;
  TKelWarningDialog* WarningDialog = nullptr;
  TKelInfoDialog* InfoDialog = nullptr;
  TKelStopDialog* StopDialog = nullptr;
  TKelImageViewDialog* ImageViewDialog = nullptr;
  TKelCalcDialog* CalcModalDialog = nullptr;
  TKelCalcDialog* CalcDialog = nullptr;
  TKelLoginDialog* LoginDialog = nullptr;
  TKelPasswordDialog* PasswordDialog = nullptr;

  void MnuFileExitClick(TObject* Sender);
  // Each category window is shown modally; it keeps its settings once hidden again.
  void MnuCategoriesLabelsClick(TObject* Sender);
  void MnuCategoriesButtonsClick(TObject* Sender);
  void MnuCategoriesListBoxesClick(TObject* Sender);
  void MnuCategoriesPanelsClick(TObject* Sender);
  void MnuCategoriesColorGridClick(TObject* Sender);
  void MnuCategoriesImagesClick(TObject* Sender);
  void MnuHelpAboutClick(TObject* Sender);
  // Each dialog runs with one call; the confirmation's answer is then shown in a message box.
  void MnuDialogDirectoryDialogClick(TObject* Sender);
  void MnuDialogConfirmDialogClick(TObject* Sender);
  void MnuDialogWarningDialogClick(TObject* Sender);
  void MnuDialogInformationDialogClick(TObject* Sender);
  void MnuDialogStopDialogClick(TObject* Sender);
  void MnuDialogPasswordDialogClick(TObject* Sender);
  void MnuDialogLoginDialogClick(TObject* Sender);
  void MnuDialogImageViewClick(TObject* Sender);
  // The calculator beside the main window, which goes on taking input; a second click only
  // brings it to the front.
  void MnuDialogCalculatorClick(TObject* Sender);
  void MnuDialogCalculatorModalClick(TObject* Sender);
};

// The main window while the program runs.
extern TMainForm* MainForm;
