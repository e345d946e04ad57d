/*
 * Ties the main form to its stored design: the constructor reads the design, and the class
 * information built here maps component and handler names to members of the form. A component
 * whose name is not in that table gets no pointer in the form.
 */
#include "demo/Main.h"

#include "platform/core/ClassBuilder.h"

TMainForm* MainForm = nullptr;

// ReadDesign runs in this constructor's body because the virtual ClassType() answers TMainForm
// from here on; inside the TForm constructor it could not.
TMainForm::TMainForm(TComponent* owner) : TForm(owner) { ReadDesign(); }

const TClassInfo& TMainForm::StaticClass() {
  // Built once, on the first call, and shared by every form of the class.
  static const TClassInfo info = [] {
    TClassBuilder<TMainForm> b("TMainForm", TForm::StaticClass());
    // The components of the design, bound by name when it is read.
    auto field = [&b](const char* name, auto member) { b.Property(name, member, FieldSetter(member)).Stored(false); };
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
    // The spelling is part of the binding: the string must equal the component's name in the
    // design, or the pointer stays null.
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
    // Items below this one, such as MnuCategoriesLabels, have no field and are reached through the
    // menu tree.
    field("MnuCategories", &TMainForm::MnuCategories);
    field("MnuHelp", &TMainForm::MnuHelp);
    field("MnuHelpAbout", &TMainForm::MnuHelpAbout);
    b.Method("MnuFileExitClick", &TMainForm::MnuFileExitClick);
    return b.Build();
  }();
  return info;
}

// Closing the main window is also what ends the message loop in RunKelDem32.
void TMainForm::MnuFileExitClick(TObject*) { Close(); }
