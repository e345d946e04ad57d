// The directory dialog and its window. Paths are used exactly as typed: nothing is trimmed,
// expanded or completed.
#include "kellib/dialogs/KelDlgs.h"

#include <filesystem>
#include <system_error>

#include "platform/core/ClassBuilder.h"

namespace fs = std::filesystem;

namespace {

bool IsDirectory(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

}  // namespace

const TEnumInfo& EnumInfo(TSelDirDialogOption) {
  static const TEnumInfo info("TSelDirDialogOption", {"ddGetInto", "ddAllowEdit", "ddAllowCreate", "ddPrompt"});
  return info;
}

TDirectoryForm::TDirectoryForm(TComponent* owner) : TCommonDialogForm(owner) {
  SetClientWidth(325);
  SetClientHeight(311);
  SetCaption(KelText(30500));
  DirLabel = Named(CreateDialogLabel(0, nullptr, 15, 35, 294, 16), "DirLabel");
  DirLabel->SetShowAccelChar(false);  // a path shows every "&" it holds
  DirEdit = Named(new TEdit(this), "DirEdit");
  DirEdit->SetBounds(15, 35, 294, 24);
  DirEdit->SetVisible(false);
  DirEdit->SetParent(this);
  DirListBox = Named(new TDirectoryListBox(this), "DirListBox");
  DirListBox->SetBounds(15, 90, 176, 146);
  DirListBox->SetParent(this);
  DirListBoxChange(DirListBox);
  DirListBox->SetOnChange(TNotifyEvent(this, &TDirectoryForm::DirListBoxChange));
  DriveComboBox = Named(new TDriveComboBox(this), "DriveComboBox");
  DriveComboBox->SetBounds(15, 270, 176, 22);
  DriveComboBox->SetParent(this);
  DriveComboBox->SetDirList(DirListBox);
  DirNameLabel = Named(CreateDialogLabel(30501, DirEdit, 15, 15, 294, 16), "DirNameLabel");
  DirListLabel = Named(CreateDialogLabel(30502, DirListBox, 15, 70, 176, 16), "DirListLabel");
  DriveLabel = Named(CreateDialogLabel(30503, DriveComboBox, 15, 250, 176, 16), "DriveLabel");
  OKButton = Named(CreateDialogButton(kbkOk, 209, 90), "OKButton");
  OKButton->SetModalResult(mrNone);
  OKButton->SetOnClick(TNotifyEvent(this, &TDirectoryForm::OKButtonClick));
  CancelButton = Named(CreateDialogButton(kbkCancel, 209, 125), "CancelButton");
  HelpButton = Named(CreateDialogButton(kbkHelp, 209, 160), "HelpButton");
  ConfirmDialog = new TKelConfirmDialog(this);
  ConfirmDialog->SetName("ConfirmDialog");
  ConfirmDialog->SetCaption(KelText(30504));
  ConfirmDialog->SetCondition(KelText(30505));
  ConfirmDialog->SetQuestion(KelText(30506));
  SetActiveControl(DirListBox);
}

void TDirectoryForm::SetAllowEdit(bool value) {
  if (value == allowEdit_) return;
  allowEdit_ = value;
  DirLabel->SetVisible(!value);
  DirEdit->SetVisible(value);
}

void TDirectoryForm::DirListBoxChange(TObject*) {
  DirLabel->SetCaption(DirListBox->Directory());
  DirEdit->SetText(DirListBox->Directory());
}

void TDirectoryForm::OKButtonClick(TObject*) {
  const std::string path = DirEdit->Text();
  ConfirmDialog->SetDescription(path);
  bool answeredCancel = false;
  if (allowEdit_ && allowCreate_ && !IsDirectory(path)) {
    bool create = true;
    if (prompt_) {
      create = ConfirmDialog->Execute();
      answeredCancel = ConfirmDialog->Cancelled();
    }
    // A directory that cannot be made is not reported: the path is returned all the same.
    std::error_code ignored;
    if (create) fs::create_directory(path, ignored);
  }
  if (getInto_ && IsDirectory(path)) {
    std::error_code ignored;
    fs::current_path(path, ignored);
  }
  if (!answeredCancel) SetModalResult(mrOk);
}

bool TKelSelDirDialog::Execute() {
  auto form = CreateDialogWindow<TDirectoryForm>();
  if (!directory_.empty()) {
    form->DirLabel->SetCaption(directory_);
    form->DirEdit->SetText(directory_);
    if (IsDirectory(directory_)) form->DirListBox->SetDirectory(directory_);
  }
  Localize(*form, 0, {{form->CancelButton, kbkCancel}, {form->HelpButton, kbkHelp}});
  if (Localized()) {
    form->DirNameLabel->SetCaption(LanguageText(1));
    form->DirListLabel->SetCaption(LanguageText(2));
    form->DriveLabel->SetCaption(LanguageText(3));
    form->ConfirmDialog->SetCaption(LanguageText(4));
    form->ConfirmDialog->SetCondition(LanguageText(5));
    form->ConfirmDialog->SetQuestion(LanguageText(6));
  }
  form->ConfirmDialog->SetLanguage(Language());
  ApplyHelpContext(*form, *form->HelpButton);
  form->SetGetInto(options_.Contains(ddGetInto));
  form->SetAllowEdit(options_.Contains(ddAllowEdit));
  form->SetAllowCreate(options_.Contains(ddAllowCreate));
  form->SetPrompt(options_.Contains(ddPrompt));
  ApplyFont(*form);
  ScaleToScreen(*form, MessageDesignDpi);
  PlayDialogSound(SoundType());
  if (form->ShowModal() != mrOk) return false;
  directory_ = form->DirEdit->Text();
  return true;
}

// Form files

const TClassInfo& TDirectoryForm::StaticClass() {
  using F = TDirectoryForm;
  static const TClassInfo info =
      TClassBuilder<F>("TDirectoryForm", TCommonDialogForm::StaticClass())
          .Property("DirNameLabel", &F::DirNameLabel, FieldSetter(&F::DirNameLabel)).Stored(false)
          .Property("DirLabel", &F::DirLabel, FieldSetter(&F::DirLabel)).Stored(false)
          .Property("DirEdit", &F::DirEdit, FieldSetter(&F::DirEdit)).Stored(false)
          .Property("DirListLabel", &F::DirListLabel, FieldSetter(&F::DirListLabel)).Stored(false)
          .Property("DirListBox", &F::DirListBox, FieldSetter(&F::DirListBox)).Stored(false)
          .Property("DriveLabel", &F::DriveLabel, FieldSetter(&F::DriveLabel)).Stored(false)
          .Property("DriveComboBox", &F::DriveComboBox, FieldSetter(&F::DriveComboBox)).Stored(false)
          .Property("OKButton", &F::OKButton, FieldSetter(&F::OKButton)).Stored(false)
          .Property("CancelButton", &F::CancelButton, FieldSetter(&F::CancelButton)).Stored(false)
          .Property("HelpButton", &F::HelpButton, FieldSetter(&F::HelpButton)).Stored(false)
          .Property("ConfirmDialog", &F::ConfirmDialog, FieldSetter(&F::ConfirmDialog)).Stored(false)
          .Method("DirListBoxChange", &F::DirListBoxChange)
          .Method("OKButtonClick", &F::OKButtonClick)
          .Build();
  return info;
}

const TClassInfo& TKelSelDirDialog::StaticClass() {
  using D = TKelSelDirDialog;
  static const TClassInfo info = TClassBuilder<D>("TKelSelDirDialog", TKelCommonDialog::StaticClass())
                                     .Property("Directory", &D::Directory, &D::SetDirectory)
                                     .Property("Options", &D::Options, &D::SetOptions)
                                     .Publish("Font", "ParentFont")
                                     .Build();
  return info;
}
