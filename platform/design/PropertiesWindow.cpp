#include "platform/design/PropertiesWindow.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Strings.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/TabNotBk.h"

namespace {

std::string EntryText(const TComponent& component) { return component.Name() + ": " + component.ClassName(); }

}  // namespace

const TClassInfo& TPropertiesWindow::StaticClass() {
  static const TClassInfo info = TClassBuilder<TPropertiesWindow>("TPropertiesWindow", TForm::StaticClass()).Build();
  return info;
}

TPropertiesWindow::TPropertiesWindow(TComponent* owner) : TForm(owner) {
  SetCaption("Properties");
  SetBorderStyle(bsSizeToolWin);
  SetFormStyle(fsStayOnTop);
  SetBounds(0, 0, 240, 420);
  combo_ = new TComboBox(this);
  combo_->SetStyle(csDropDownList);
  combo_->SetParent(this);
  combo_->SetOnChange(TNotifyEvent([this](TObject*) { ComboChosen(); }));
  pages_ = new TTabbedNotebook(this);
  pages_->SetParent(this);
  TStringList pageNames;
  pageNames.SetCommaText("Properties,Events");
  pages_->SetPages(&pageNames);
  auto grid = [this](int page) {
    auto* g = new TPropertyGrid(this);
    g->SetParent(pages_->Page(page));
    g->SetAlign(alClient);
    g->OnBeforeChange = [this] {
      if (designer_) designer_->BeforeChange();
    };
    g->OnChanged = [this] {
      if (designer_) designer_->Changed();
    };
    g->OnError = [this](const std::string& message) {
      if (designer_) designer_->CancelChange();
      MessageDlg(message, mtError, {mbOK}, 0);
    };
    return g;
  };
  properties_ = grid(0);
  events_ = grid(1);
  Layout();
}

TPropertiesWindow::~TPropertiesWindow() { Detach(); }

void TPropertiesWindow::Detach() {
  if (!designer_) return;
  designer_->OnSelectionChanged = std::move(designerSelectionChanged_);
  designer_->OnModified = std::move(designerModified_);
  designer_ = nullptr;
}

void TPropertiesWindow::SetDesigner(TDesigner* designer) {
  if (designer != designer_) {
    Detach();
    designer_ = designer;
    if (designer_) {
      designerSelectionChanged_ = designer_->OnSelectionChanged;
      designerModified_ = designer_->OnModified;
      designer_->OnSelectionChanged = [this] {
        if (designerSelectionChanged_) designerSelectionChanged_();
        Refresh();
      };
      designer_->OnModified = [this] {
        if (designerModified_) designerModified_();
        Refresh();
      };
    }
  }
  Refresh();
}

void TPropertiesWindow::Refresh() {
  listed_.clear();
  combo_->Items()->Clear();
  const std::vector<TComponent*> selection = designer_ ? designer_->Selection() : std::vector<TComponent*>{};
  if (designer_) {
    TDesignedForm& form = designer_->Form();
    listed_.push_back(&form);
    for (int i = 0; i < form.ComponentCount(); ++i) listed_.push_back(form.Components(i));
    for (TComponent* c : listed_) combo_->Items()->Add(EntryText(*c));
  }
  int index = -1;
  if (selection.size() == 1)
    for (std::size_t i = 0; i < listed_.size(); ++i)
      if (listed_[i] == selection.front()) index = static_cast<int>(i);
  combo_->SetItemIndex(index);
  if (selection != shown_) {
    shown_ = selection;
    const std::vector<TObject*> objects(selection.begin(), selection.end());
    properties_->SetObjects(objects, false);
    events_->SetObjects(objects, true);
  } else {
    properties_->Refresh();
    events_->Refresh();
  }
}

void TPropertiesWindow::ComboChosen() {
  const int index = combo_->ItemIndex();
  if (!designer_ || index < 0 || index >= static_cast<int>(listed_.size())) return;
  designer_->Select(listed_[static_cast<std::size_t>(index)]);
}

void TPropertiesWindow::Resize() {
  TForm::Resize();
  Layout();
}

void TPropertiesWindow::Layout() {
  if (!combo_ || !pages_) return;
  const int width = ClientWidth();
  combo_->SetBounds(2, 2, std::max(20, width - 4), combo_->Height());
  const int top = combo_->Top() + combo_->Height() + 2;
  pages_->SetBounds(0, top, width, std::max(20, ClientHeight() - top));
}
