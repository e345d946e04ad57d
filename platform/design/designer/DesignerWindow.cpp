#include "DesignerWindow.h"

#include <filesystem>

#include "GridDialog.h"
#include "platform/design/FormDesigner.h"
#include "platform/design/FormFiles.h"
#include "platform/design/TestMode.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/dialogs/FileDialogs.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/user/Screen.h"
#include "platform/vcl/forms/Application.h"

namespace {

constexpr const char* kTitle = "Form Designer";
constexpr const char* kFormFilter = "Form files (*.dfm)|*.dfm|All files|*";

TMenuItem* AddItem(TMenuItem* parent, const std::string& caption, TShortCut shortCut = 0,
                   TNotifyEvent onClick = {}) {
  auto* item = new TMenuItem(parent->Owner());
  item->SetCaption(caption);
  item->SetShortCut(shortCut);
  item->SetOnClick(std::move(onClick));
  parent->Add(item);
  return item;
}

}  // namespace

// The properties window, which takes the main window's commands too while it has the focus.
class TDesignerWindow::THostedPropertiesWindow : public TPropertiesWindow {
public:
  THostedPropertiesWindow(TDesignerWindow& host) : TPropertiesWindow(&host), host_(host) {}
  bool IsShortCut(const MSG& keyMessage) override {
    return TPropertiesWindow::IsShortCut(keyMessage) || host_.RunCommandKey(keyMessage);
  }

private:
  TDesignerWindow& host_;
};

TDesignerWindow::TDesignerWindow(TComponent* owner) : TForm(owner) {
  SetCaption(kTitle);
  SetBoundsRect(Bounds(0, 0, 760, 110));
  menu_ = new TMainMenu(this);
  BuildMenu();
  SetMenu(menu_);
  palette_ = new TComponentPalette(this);
  palette_->SetParent(this);
  palette_->SetAlign(alTop);
  palette_->OnChoose = [this](const TClassInfo* cls) {
    if (designer_) designer_->SetPlacingClass(cls);
  };
  SetClientHeight(palette_->Height());
  properties_ = new THostedPropertiesWindow(*this);
  // At the left under the palette, beside where forms are placed by default.
  properties_->SetBoundsRect(Bounds(0, Height() + 4, 190, 420));
  properties_->Show();
  SetOnCloseQuery(TCloseQueryEvent(this, &TDesignerWindow::WindowCloseQuery));
}

TDesignerWindow::~TDesignerWindow() {
  if (testWindow_) {
    testWindow_->SetOnDestroy({});
    delete testWindow_;
  }
  DropForm();
}

void TDesignerWindow::BuildMenu() {
  TMenuItem* file = AddItem(menu_->Items(), "&File");
  AddItem(file, "&New form", scCtrl | 'N', TNotifyEvent(this, &TDesignerWindow::NewClick));
  AddItem(file, "&Open...", scCtrl | 'O', TNotifyEvent(this, &TDesignerWindow::OpenClick));
  AddItem(file, "&Save", scCtrl | 'S', TNotifyEvent(this, &TDesignerWindow::SaveClick));
  AddItem(file, "Save &As...", 0, TNotifyEvent(this, &TDesignerWindow::SaveAsClick));
  AddItem(file, "-");
  AddItem(file, "E&xit", 0, TNotifyEvent(this, &TDesignerWindow::ExitClick));
  TMenuItem* edit = editMenu_ = AddItem(menu_->Items(), "&Edit");
  AddItem(edit, "&Undo", scCtrl | 'Z', TNotifyEvent(this, &TDesignerWindow::UndoClick));
  AddItem(edit, "-");
  AddItem(edit, "Cu&t", scCtrl | 'X', TNotifyEvent(this, &TDesignerWindow::CutClick));
  AddItem(edit, "&Copy", scCtrl | 'C', TNotifyEvent(this, &TDesignerWindow::CopyClick));
  AddItem(edit, "&Paste", scCtrl | 'V', TNotifyEvent(this, &TDesignerWindow::PasteClick));
  AddItem(edit, "&Delete", VK_DELETE, TNotifyEvent(this, &TDesignerWindow::DeleteClick));
  AddItem(edit, "Select &All", scCtrl | 'A', TNotifyEvent(this, &TDesignerWindow::SelectAllClick));
  TMenuItem* view = AddItem(menu_->Items(), "&View");
  // Closing the form's window only hides it: this brings it back.
  AddItem(view, "&Properties", VK_F11, TNotifyEvent(this, &TDesignerWindow::PropertiesClick));
  AddItem(view, "&Form", VK_F12, TNotifyEvent(this, &TDesignerWindow::ShowFormClick));
  AddItem(view, "&Grid...", 0, TNotifyEvent(this, &TDesignerWindow::GridClick));
  TMenuItem* run = AddItem(menu_->Items(), "&Run");
  AddItem(run, "&Test form", VK_F9, TNotifyEvent(this, &TDesignerWindow::TestClick));
}

TPropertiesWindow* TDesignerWindow::Properties() const { return properties_; }

bool TDesignerWindow::RunCommandKey(const MSG& keyMessage) {
  TMenuItem* item = menu_->FindItem(ShortCutOfKey(keyMessage));
  if (!item || item->Parent() == editMenu_) return false;
  item->Click();
  return true;
}

void TDesignerWindow::ReportError(const std::string& text) {
  if (ErrorSink) return ErrorSink(text);
  Application->MessageBox(text, kTitle, MB_OK | MB_ICONERROR);
}

// Forms

bool TDesignerWindow::MayDiscard() {
  if (!form_ || !modified_) return true;
  const std::string name = fileName_.empty() ? form_->Name() : std::filesystem::path(fileName_).filename().string();
  switch (Application->MessageBox("Save changes to " + name + "?", kTitle, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return Save();
    case IDNO: return true;
    default: return false;
  }
}

bool TDesignerWindow::NewForm() {
  if (!MayDiscard()) return false;
  Adopt(NewDesignedForm(nullptr), {});
  return true;
}

bool TDesignerWindow::OpenForm(const std::string& path) {
  if (!MayDiscard()) return false;
  TDesignedForm* form = nullptr;
  try {
    const std::string text = ReadTextFile(path);
    form = LoadFormForDesign(text, nullptr);
  } catch (const EReadError& e) {
    ReportError(path + ": " + e.Message());
    return false;
  } catch (const Exception& e) {
    ReportError(e.Message());
    return false;
  }
  Adopt(form, path);
  return true;
}

void TDesignerWindow::Adopt(TDesignedForm* form, const std::string& fileName) {
  DropForm();
  form_.reset(form);
  designer_ = std::make_unique<TDesigner>(*form_);
  form_->HostShortCut = [this](const MSG& keyMessage) { return menu_->IsShortCut(keyMessage); };
  designer_->OnModified = [this] { FormModified(); };
  designer_->OnPlaced = [this](TComponent* component) { Placed(component); };
  fileName_ = fileName;
  modified_ = false;
  // After the window's own handlers, which the properties window chains onto.
  properties_->SetDesigner(designer_.get());
  palette_->Choose(nullptr);
  ShowTitle();
}

void TDesignerWindow::DropForm() {
  properties_->SetDesigner(nullptr);
  designer_.reset();
  form_.reset();
}

bool TDesignerWindow::Save() {
  if (!form_) return false;
  if (fileName_.empty()) {
    SaveAsClick(this);
    return !modified_ && !fileName_.empty();
  }
  return SaveAs(fileName_);
}

bool TDesignerWindow::SaveAs(const std::string& path) {
  if (!form_) return false;
  try {
    ReplaceTextFile(path, form_->SaveFormFile());
  } catch (const Exception& e) {
    ReportError(e.Message());
    return false;
  }
  fileName_ = path;
  modified_ = false;
  ShowTitle();
  return true;
}

void TDesignerWindow::ShowTitle() {
  std::string title = kTitle;
  if (form_) title += " - " + (fileName_.empty() ? form_->Name() : std::filesystem::path(fileName_).filename().string());
  if (modified_) title += " *";
  SetCaption(title);
}

void TDesignerWindow::FormModified() {
  modified_ = true;
  ShowTitle();
}

void TDesignerWindow::Placed(TComponent*) { palette_->Choose(nullptr); }

// Test mode

void TDesignerWindow::TestForm() {
  if (!form_ || testWindow_) return;
  try {
    testWindow_ = OpenFormForTest(form_->SaveFormFile(), nullptr);
  } catch (const Exception& e) {
    ReportError(e.Message());
    return;
  }
  form_->Hide();
  testWindow_->SetOnClose(TCloseEvent([](TObject*, TCloseAction& action) { action = caFree; }));
  testWindow_->SetOnDestroy(TNotifyEvent([this](TObject*) {
    testWindow_ = nullptr;
    if (form_) form_->Show();
  }));
}

// Commands

void TDesignerWindow::NewClick(TObject*) { NewForm(); }

void TDesignerWindow::OpenClick(TObject*) {
  TOpenDialog dialog(nullptr);
  dialog.SetFilter(kFormFilter);
  dialog.SetFileName(fileName_);
  if (dialog.Execute()) OpenForm(dialog.FileName());
}

void TDesignerWindow::SaveClick(TObject*) { Save(); }

void TDesignerWindow::SaveAsClick(TObject*) {
  if (!form_) return;
  TSaveDialog dialog(nullptr);
  dialog.SetFilter(kFormFilter);
  dialog.SetDefaultExt("dfm");
  dialog.SetOptions({ofOverwritePrompt, ofHideReadOnly});
  dialog.SetFileName(fileName_.empty() ? form_->Name() + ".dfm" : fileName_);
  if (dialog.Execute()) SaveAs(dialog.FileName());
}

void TDesignerWindow::ExitClick(TObject*) { Close(); }

void TDesignerWindow::UndoClick(TObject*) {
  if (designer_) designer_->Undo();
}

void TDesignerWindow::CutClick(TObject*) {
  if (designer_) designer_->CutSelection();
}

void TDesignerWindow::CopyClick(TObject*) {
  if (designer_) designer_->CopySelection();
}

void TDesignerWindow::PasteClick(TObject*) {
  if (!designer_) return;
  try {
    designer_->Paste();
  } catch (const EReadError& e) {
    ReportError("The clipboard holds no components: " + e.Message());
  }
}

void TDesignerWindow::DeleteClick(TObject*) {
  if (designer_) designer_->DeleteSelection();
}

void TDesignerWindow::SelectAllClick(TObject*) {
  if (!designer_) return;
  bool first = true;
  for (int i = 0; i < form_->ComponentCount(); ++i) {
    TComponent* c = form_->Components(i);
    // What sits on another control goes with it.
    if (auto* control = dynamic_cast<TControl*>(c); control && control->Parent() != form_.get()) continue;
    designer_->Select(c, !first);
    first = false;
  }
}

void TDesignerWindow::ShowFormClick(TObject*) {
  if (form_ && !testWindow_) form_->Show();
}

void TDesignerWindow::PropertiesClick(TObject*) {
  properties_->Show();
  properties_->BringToFront();
}

void TDesignerWindow::GridClick(TObject*) {
  if (!designer_) return;
  int grid = designer_->Grid();
  if (ChooseGrid(grid)) designer_->SetGrid(grid);
}

void TDesignerWindow::TestClick(TObject*) { TestForm(); }

void TDesignerWindow::WindowCloseQuery(TObject*, bool& canClose) { canClose = MayDiscard(); }
