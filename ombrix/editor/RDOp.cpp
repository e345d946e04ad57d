#include "ombrix/editor/RDOp.h"

#include <string_view>

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/GroupBox.h"

namespace {

// The operators in the order of the radio items.
constexpr std::string_view kOperators = "OAXD";

}  // namespace

const TClassInfo& TOpEditDlg::StaticClass() {
  static const TClassInfo info = TClassBuilder<TOpEditDlg>("TOpEditDlg", TForm::StaticClass())
      .Property("RGroupOp", &TOpEditDlg::RGroupOp, FieldSetter(&TOpEditDlg::RGroupOp)).Stored(false)
      .Property("BitBtn1", &TOpEditDlg::BitBtn1, FieldSetter(&TOpEditDlg::BitBtn1)).Stored(false)
      .Property("BitBtn2", &TOpEditDlg::BitBtn2, FieldSetter(&TOpEditDlg::BitBtn2)).Stored(false)
      .Build();
  return info;
}

TOpEditDlg::TOpEditDlg(TComponent* owner) : TForm(owner) { ReadDesign(); }

char TOpEditDlg::Execute(char op) {
  const std::size_t index = kOperators.find(op);
  RGroupOp->SetItemIndex(index == std::string_view::npos ? -1 : static_cast<int>(index));
  if (ShowModal() != mrOk || RGroupOp->ItemIndex() < 0) return op;
  return kOperators[static_cast<std::size_t>(RGroupOp->ItemIndex())];
}
