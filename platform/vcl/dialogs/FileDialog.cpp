#include "platform/vcl/dialogs/FileDialogs.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/CheckBox.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/FileCtrl.h"
#include "platform/vcl/dialogs/DialogForm.h"
#include "platform/vcl/stdctrls/ListBox.h"

namespace fs = std::filesystem;

const TEnumInfo& EnumInfo(TOpenOption) {
  static const TEnumInfo info(
      "TOpenOption", {"ofReadOnly", "ofOverwritePrompt", "ofHideReadOnly", "ofNoChangeDir", "ofShowHelp",
                      "ofNoValidate", "ofAllowMultiSelect", "ofExtensionDifferent", "ofPathMustExist",
                      "ofFileMustExist", "ofCreatePrompt", "ofShareAware", "ofNoReadOnlyReturn",
                      "ofNoTestFileCreate"});
  return info;
}

std::vector<TFileFilter> ParseFileFilter(const std::string& filter) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::vector<TFileFilter> filters;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    TFileFilter entry{parts[i], {}};
    for (std::size_t start = 0;;) {
      const std::size_t semicolon = parts[i + 1].find(';', start);
      std::string mask = parts[i + 1].substr(start, semicolon == std::string::npos ? std::string::npos : semicolon - start);
      mask.erase(0, mask.find_first_not_of(' '));
      mask.erase(mask.find_last_not_of(' ') + 1);
      if (!mask.empty()) entry.masks.push_back(mask);
      if (semicolon == std::string::npos) break;
      start = semicolon + 1;
    }
    filters.push_back(std::move(entry));
  }
  return filters;
}

bool MatchesFileMask(const std::string& name, const std::vector<std::string>& masks) {
  return std::any_of(masks.begin(), masks.end(), [&](const std::string& mask) {
    return mask == "*.*" || fnmatch(mask.c_str(), name.c_str(), FNM_PERIOD) == 0;
  });
}

namespace {

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

// The dialog's window: its controls at the places of the classic layout, and what they do.
class TFileDialogForm : public TDialogForm {
public:
  using TDialogForm::TDialogForm;

  // Puts the controls in place and fills them from the dialog's settings.
  void Prepare(const TOpenDialog& dialog) {
    dialog_ = &dialog;
    SetCaption(dialog.Title().empty() ? dialog.DefaultTitle() : dialog.Title());
    SetClientWidth(418);
    SetClientHeight(226);

    FileNameEdit = Put<TEdit>(Bounds(8, 24, 152, 21), "FileNameEdit");
    AddLabel(Bounds(8, 6, 152, 16), "File &name:", FileNameEdit);
    FileList = Put<TListBox>(Bounds(8, 50, 152, 124), "FileList");
    FileList->SetOnClick(TNotifyEvent(this, &TFileDialogForm::FileListClick));
    FileList->SetOnDblClick(TNotifyEvent(this, &TFileDialogForm::FileListDblClick));

    DirectoryLabel = AddLabel(Bounds(170, 24, 152, 16), "", nullptr);
    DirectoryList = Put<TDirectoryListBox>(Bounds(170, 50, 152, 124), "DirectoryList");
    DirectoryList->SetOnChange(TNotifyEvent(this, &TFileDialogForm::DirectoryChanged));
    AddLabel(Bounds(170, 6, 152, 16), "&Folders:", DirectoryList);

    FilterCombo = Put<TComboBox>(Bounds(8, 198, 152, 21), "FilterCombo");
    FilterCombo->SetStyle(csDropDownList);
    FilterCombo->SetOnChange(TNotifyEvent(this, &TFileDialogForm::FilterChanged));
    AddLabel(Bounds(8, 180, 152, 16), "List files of &type:", FilterCombo);
    DriveCombo = Put<TDriveComboBox>(Bounds(170, 198, 152, 21), "DriveCombo");
    DriveCombo->SetStyle(csDropDownList);
    DriveCombo->SetDirList(DirectoryList);
    AddLabel(Bounds(170, 180, 152, 16), "Dri&ves:", DriveCombo);

    OkButton = Put<TButton>(Bounds(334, 24, 76, 23), "OkButton");
    OkButton->SetCaption("OK");
    OkButton->SetDefault(true);
    OkButton->SetOnClick(TNotifyEvent(this, &TFileDialogForm::OkButtonClick));
    CancelButton = Put<TButton>(Bounds(334, 54, 76, 23), "CancelButton");
    CancelButton->SetCaption("Cancel");
    CancelButton->SetCancel(true);
    CancelButton->SetModalResult(mrCancel);
    ReadOnlyCheck = Put<TCheckBox>(Bounds(334, 198, 80, 17), "ReadOnlyCheck");
    ReadOnlyCheck->SetCaption("&Read only");
    ReadOnlyCheck->SetVisible(!dialog.Options().Contains(ofHideReadOnly));
    ReadOnlyCheck->SetChecked(dialog.Options().Contains(ofReadOnly));

    filters_ = ParseFileFilter(dialog.Filter());
    if (filters_.empty()) filters_.push_back({"All files (*.*)", {"*.*"}});
    for (const TFileFilter& f : filters_) FilterCombo->Items()->Add(f.description);
    const int index = std::clamp(dialog.FilterIndex(), 1, static_cast<int>(filters_.size())) - 1;
    FilterCombo->SetItemIndex(index);
    masks_ = filters_[static_cast<std::size_t>(index)].masks;

    const fs::path proposed(dialog.FileName());
    GoTo(StartDirectory(proposed));
    FileNameEdit->SetText(proposed.has_filename() ? proposed.filename().string() : MaskText());
    SetActiveControl(FileNameEdit);
  }

  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TFileDialogForm>("TFileDialogForm", TForm::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The chosen file once OK accepted one.
  const std::string& Chosen() const { return chosen_; }
  int ChosenFilter() const { return FilterCombo->ItemIndex() + 1; }
  bool ReadOnlyChecked() const { return ReadOnlyCheck->Checked(); }

private:
  std::string StartDirectory(const fs::path& proposed) const {
    std::error_code error;
    for (const fs::path& candidate : {fs::path(dialog_->InitialDir()), proposed.parent_path()})
      if (!candidate.empty() && fs::is_directory(candidate, error)) return fs::absolute(candidate, error).string();
    return fs::current_path(error).string();
  }

  std::string MaskText() const {
    std::string text;
    for (const std::string& mask : masks_) text += (text.empty() ? "" : ";") + mask;
    return text;
  }

  void GoTo(const std::string& directory) {
    DirectoryList->SetDirectory(directory);
    ListFiles();
  }

  // The files of the directory that match the filter, by name; hidden files stay hidden.
  void ListFiles() {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(DirectoryList->Directory(), error)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with('.') || !entry.is_regular_file(error)) continue;
      if (MatchesFileMask(name, masks_)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    FileList->Items()->Clear();
    for (const std::string& name : names) FileList->Items()->Add(name);
    DirectoryLabel->SetCaption(DirectoryList->Directory());
  }

  void DirectoryChanged(TObject*) { ListFiles(); }

  void FilterChanged(TObject*) {
    const int index = FilterCombo->ItemIndex();
    if (index < 0) return;
    masks_ = filters_[static_cast<std::size_t>(index)].masks;
    if (HasWildcard(FileNameEdit->Text()) || FileNameEdit->Text().empty()) FileNameEdit->SetText(MaskText());
    ListFiles();
  }

  void FileListClick(TObject*) {
    if (FileList->ItemIndex() >= 0) FileNameEdit->SetText(FileList->Items()->Strings(FileList->ItemIndex()));
  }

  void FileListDblClick(TObject*) {
    FileListClick(nullptr);
    OkButtonClick(nullptr);
  }

  void OkButtonClick(TObject*) {
    std::string text = FileNameEdit->Text();
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.empty()) return;
    if (HasWildcard(text)) {
      masks_ = ParseFileFilter("|" + text).front().masks;
      ListFiles();
      return;
    }
    fs::path path = fs::path(text).is_absolute() ? fs::path(text) : fs::path(DirectoryList->Directory()) / text;
    path = path.lexically_normal();
    std::error_code error;
    if (fs::is_directory(path, error)) {
      GoTo(path.string());
      FileNameEdit->SetText(MaskText());
      return;
    }
    if (!dialog_->DefaultExt().empty() && !path.has_extension()) path += "." + dialog_->DefaultExt();
    if (!dialog_->AcceptFileName(path.string())) {
      FileNameEdit->SetFocus();
      return;
    }
    chosen_ = path.string();
    SetModalResult(mrOk);
  }

  const TOpenDialog* dialog_ = nullptr;
  std::vector<TFileFilter> filters_;
  std::vector<std::string> masks_;
  std::string chosen_;

  TEdit* FileNameEdit = nullptr;
  TListBox* FileList = nullptr;
  TLabel* DirectoryLabel = nullptr;
  TDirectoryListBox* DirectoryList = nullptr;
  TComboBox* FilterCombo = nullptr;
  TDriveComboBox* DriveCombo = nullptr;
  TButton* OkButton = nullptr;
  TButton* CancelButton = nullptr;
  TCheckBox* ReadOnlyCheck = nullptr;
};

}  // namespace

void TOpenDialog::SetDefaultExt(const std::string& value) {
  // Stored without its dot, as the extension is added after one.
  defaultExt_ = value.starts_with('.') ? value.substr(1) : value;
}

bool TOpenDialog::Execute() {
  auto form = std::unique_ptr<TFileDialogForm>(TCustomForm::CreateNew<TFileDialogForm>(Application));
  form->Prepare(*this);
  DoShow();
  const bool confirmed = form->ShowModal() == mrOk;
  if (confirmed) {
    fileName_ = form->Chosen();
    filterIndex_ = form->ChosenFilter();
    options_ = form->ReadOnlyChecked() ? options_ + TOpenOptions{ofReadOnly} : options_ - TOpenOptions{ofReadOnly};
  }
  form.reset();
  DoClose();
  return confirmed;
}

bool TOpenDialog::AcceptFileName(const std::string& path) const {
  std::error_code error;
  const std::string caption = title_.empty() ? DefaultTitle() : title_;
  if (options_.Contains(ofFileMustExist) && !fs::is_regular_file(path, error)) {
    Application->MessageBox(path + "\nFile not found.\nPlease verify the correct file name was given.", caption,
                            MB_OK | MB_ICONWARNING);
    return false;
  }
  if (options_.Contains(ofPathMustExist) && !fs::is_directory(fs::path(path).parent_path(), error)) {
    Application->MessageBox(path + "\nPath not found.\nPlease verify the correct path was given.", caption,
                            MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

bool TSaveDialog::AcceptFileName(const std::string& path) const {
  if (!TOpenDialog::AcceptFileName(path)) return false;
  std::error_code error;
  if (Options().Contains(ofOverwritePrompt) && fs::exists(path, error)) {
    const std::string caption = Title().empty() ? DefaultTitle() : Title();
    return Application->MessageBox(path + " already exists.\nDo you want to replace it?", caption,
                                   MB_YESNO | MB_ICONWARNING) == IDYES;
  }
  return true;
}

const TClassInfo& TOpenDialog::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TOpenDialog>("TOpenDialog", TCommonDialog::StaticClass())
          .Property("DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt)
          .Property("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName)
          .Property("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter)
          .Property("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex).Default(1)
          .Property("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir)
          .Property("Options", &TOpenDialog::Options, &TOpenDialog::SetOptions).Default(TOpenOptions{ofHideReadOnly})
          .Property("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle)
          .Build();
  return info;
}

const TClassInfo& TSaveDialog::StaticClass() {
  static const TClassInfo info = TClassBuilder<TSaveDialog>("TSaveDialog", TOpenDialog::StaticClass()).Build();
  return info;
}

void RegisterFileDialogClasses() { RegisterClasses({&TOpenDialog::StaticClass(), &TSaveDialog::StaticClass()}); }
