#include "ombrix/editor/RDExtRgn.h"

#include <memory>

#include "ombrix/editor/ParamEdits.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/TextCase.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/GroupBox.h"
#include "platform/vcl/stdctrls/Label.h"

namespace {

// The anchor letters in the order of the radio items.
constexpr const char* kHorizontal = "LRC";
constexpr const char* kVertical = "TBC";

}  // namespace

const TClassInfo& TExtRgnEditDlg::StaticClass() {
  static const TClassInfo info = TClassBuilder<TExtRgnEditDlg>("TExtRgnEditDlg", TForm::StaticClass())
      .Property("Label1", &TExtRgnEditDlg::Label1, FieldSetter(&TExtRgnEditDlg::Label1)).Stored(false)
      .Property("Label2", &TExtRgnEditDlg::Label2, FieldSetter(&TExtRgnEditDlg::Label2)).Stored(false)
      .Property("Label3", &TExtRgnEditDlg::Label3, FieldSetter(&TExtRgnEditDlg::Label3)).Stored(false)
      .Property("EditX", &TExtRgnEditDlg::EditX, FieldSetter(&TExtRgnEditDlg::EditX)).Stored(false)
      .Property("EditY", &TExtRgnEditDlg::EditY, FieldSetter(&TExtRgnEditDlg::EditY)).Stored(false)
      .Property("CBoxR", &TExtRgnEditDlg::CBoxR, FieldSetter(&TExtRgnEditDlg::CBoxR)).Stored(false)
      .Property("RGroupH", &TExtRgnEditDlg::RGroupH, FieldSetter(&TExtRgnEditDlg::RGroupH)).Stored(false)
      .Property("RGroupV", &TExtRgnEditDlg::RGroupV, FieldSetter(&TExtRgnEditDlg::RGroupV)).Stored(false)
      .Property("BtnOK", &TExtRgnEditDlg::BtnOK, FieldSetter(&TExtRgnEditDlg::BtnOK)).Stored(false)
      .Property("BitBtn2", &TExtRgnEditDlg::BitBtn2, FieldSetter(&TExtRgnEditDlg::BitBtn2)).Stored(false)
      .Method("BtnOKClick", &TExtRgnEditDlg::BtnOKClick)
      .Build();
  return info;
}

TExtRgnEditDlg::TExtRgnEditDlg(TComponent* owner) : TForm(owner) { ReadDesign(); }

std::string TExtRgnEditDlg::Execute(const std::string& params, const TStrings* names) {
  if (names) CBoxR->Items()->Assign(names);
  if (!params.empty()) {
    RGroupH->SetItemIndex(params[0] == 'C' ? 2 : params[0] == 'R' ? 1 : 0);
    const char vertical = params.size() > 1 ? params[1] : ' ';
    RGroupV->SetItemIndex(vertical == 'B' ? 1 : vertical == 'C' ? 2 : 0);
    // x, y and the name behind them, which may hold further commas.
    const std::string rest = params.size() > 2 ? params.substr(2) : std::string();
    const std::size_t xEnd = rest.find(',');
    const std::size_t yEnd = xEnd == std::string::npos ? xEnd : rest.find(',', xEnd + 1);
    EditX->SetText(rest.substr(0, xEnd));
    EditY->SetText(xEnd == std::string::npos ? std::string() : rest.substr(xEnd + 1, yEnd == std::string::npos ? yEnd : yEnd - xEnd - 1));
    CBoxR->SetText(yEnd == std::string::npos ? std::string() : rest.substr(yEnd + 1));
  }
  if (ShowModal() != mrOk) return {};
  return std::string("T") + kHorizontal[RGroupH->ItemIndex()] + kVertical[RGroupV->ItemIndex()] +
         JoinEdits({EditX, EditY}) + "," + CBoxR->Text();
}

bool TExtRgnEditDlg::NameListed() const {
  const std::string name = CBoxR->Text();
  for (int i = 0; i < CBoxR->Items()->Count(); ++i)
    if (SameText(CBoxR->Items()->Strings(i), name)) return true;
  return false;
}

void TExtRgnEditDlg::BtnOKClick(TObject*) {
  if (!NameListed()) {
    // The question box has an empty caption.
    std::unique_ptr<TForm> question(
        CreateMessageDialog("External region " + CBoxR->Text() + " does not exist. Continue?", mtConfirmation, {mbYes, mbNo}));
    question->SetCaption("");
    if (question->ShowModal() != mrYes) return;
  }
  if (EditsValid({EditX, EditY})) SetModalResult(mrOk);
}
