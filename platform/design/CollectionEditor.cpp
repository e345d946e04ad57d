#include "platform/design/CollectionEditor.h"

#include <memory>

#include "platform/core/ClassBuilder.h"
#include "platform/design/PropertyGrid.h"
#include "platform/vcl/dialogs/DialogForm.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/ListBox.h"

namespace {

class TCollectionEditorForm : public TDialogForm {
public:
  using TDialogForm::TDialogForm;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TCollectionEditorForm>("TCollectionEditorForm", TForm::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  void Prepare(TCollection& collection, const std::string& caption) {
    collection_ = &collection;
    SetCaption("Editing " + caption);
    SetClientWidth(420);
    SetClientHeight(260);
    items_ = Put<TListBox>(Bounds(8, 8, 160, 184), "Items");
    items_->SetOnClick(TNotifyEvent([this](TObject*) { Inspect(); }));
    grid_ = Put<TPropertyGrid>(Bounds(176, 8, 236, 244), "ItemProperties");
    grid_->OnChanged = [this] { List(); };
    grid_->OnError = [](const std::string& message) { MessageDlg(message, mtError, {mbOK}, 0); };
    AddButton(Bounds(8, 198, 38, 23), "AddButton", "&Add", [this] {
      collection_->Add();
      List(collection_->Count() - 1);
    });
    AddButton(Bounds(50, 198, 38, 23), "DeleteButton", "&Del", [this] {
      const int index = items_->ItemIndex();
      if (index < 0) return;
      collection_->Delete(index);
      List(std::min(index, collection_->Count() - 1));
    });
    AddButton(Bounds(92, 198, 36, 23), "UpButton", "&Up", [this] { Move(-1); });
    AddButton(Bounds(132, 198, 36, 23), "DownButton", "Dow&n", [this] { Move(1); });
    auto* close = Put<TButton>(Bounds(8, 229, 160, 23), "CloseButton");
    close->SetCaption("Close");
    close->SetCancel(true);
    close->SetModalResult(mrOk);
    List(collection.Count() > 0 ? 0 : -1);
  }

private:
  template <class F>
  void AddButton(const TRect& bounds, const std::string& name, const std::string& caption, F click) {
    auto* button = Put<TButton>(bounds, name);
    button->SetCaption(caption);
    button->SetOnClick(TNotifyEvent([click](TObject*) { click(); }));
  }
  void Move(int delta) {
    const int index = items_->ItemIndex();
    const int to = index + delta;
    if (index < 0 || to < 0 || to >= collection_->Count()) return;
    collection_->Items(index)->SetIndex(to);
    List(to);
  }
  // Lists the items again, keeping the selected one or choosing another.
  void List(int select = -2) {
    if (select == -2) select = items_->ItemIndex();
    items_->Items()->Clear();
    for (int i = 0; i < collection_->Count(); ++i)
      items_->Items()->Add(std::to_string(i) + " - " + collection_->Items(i)->DisplayName());
    items_->SetItemIndex(select);
    if (select != shown_) Inspect();
  }
  void Inspect() {
    shown_ = items_->ItemIndex();
    if (shown_ < 0)
      grid_->SetObjects({}, false);
    else
      grid_->SetObjects({collection_->Items(shown_)}, false);
  }

  TCollection* collection_ = nullptr;
  TListBox* items_ = nullptr;
  TPropertyGrid* grid_ = nullptr;
  int shown_ = -1;
};

}  // namespace

void ExecuteCollectionEditor(TCollection& collection, const std::string& caption) {
  auto form = std::unique_ptr<TCollectionEditorForm>(TCustomForm::CreateNew<TCollectionEditorForm>(Application));
  form->Prepare(collection, caption);
  form->ShowModal();
}
