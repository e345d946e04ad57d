#include "platform/design/StringListEditor.h"

#include <memory>

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/dialogs/DialogForm.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/ListBox.h"

namespace {

class TStringListEditorForm : public TDialogForm {
public:
  using TDialogForm::TDialogForm;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TStringListEditorForm>("TStringListEditorForm", TForm::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  void Prepare(const TStrings& lines) {
    SetCaption("String List Editor");
    SetClientWidth(336);
    SetClientHeight(248);
    count_ = AddLabel(Bounds(8, 6, 200, 16), "", nullptr);
    lines_ = Put<TListBox>(Bounds(8, 24, 236, 184), "Lines");
    lines_->Items()->Assign(&lines);
    line_ = Put<TEdit>(Bounds(8, 216, 236, 21), "Line");
    auto* add = Put<TButton>(Bounds(252, 216, 76, 23), "AddButton");
    add->SetCaption("&Add");
    add->SetOnClick(TNotifyEvent([this](TObject*) {
      lines_->Items()->Add(line_->Text());
      line_->SetText("");
      line_->SetFocus();
      Counted();
    }));
    auto* remove = Put<TButton>(Bounds(252, 84, 76, 23), "DeleteButton");
    remove->SetCaption("&Delete");
    remove->SetOnClick(TNotifyEvent([this](TObject*) {
      if (lines_->ItemIndex() >= 0) lines_->Items()->Delete(lines_->ItemIndex());
      Counted();
    }));
    auto* ok = Put<TButton>(Bounds(252, 24, 76, 23), "OkButton");
    ok->SetCaption("OK");
    ok->SetModalResult(mrOk);
    auto* cancel = Put<TButton>(Bounds(252, 54, 76, 23), "CancelButton");
    cancel->SetCaption("Cancel");
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    Counted();
  }
  TStrings& Lines() const { return *lines_->Items(); }

private:
  void Counted() {
    const int n = lines_->Items()->Count();
    count_->SetCaption(std::to_string(n) + (n == 1 ? " line" : " lines"));
  }

  TLabel* count_ = nullptr;
  TListBox* lines_ = nullptr;
  TEdit* line_ = nullptr;
};

}  // namespace

bool ExecuteStringListEditor(TStrings& lines) {
  auto form = std::unique_ptr<TStringListEditorForm>(TCustomForm::CreateNew<TStringListEditorForm>(Application));
  form->Prepare(lines);
  if (form->ShowModal() != mrOk) return false;
  lines.Assign(&form->Lines());
  return true;
}
