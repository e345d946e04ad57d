#include "ombrix/editor/RDRound.h"

#include "ombrix/editor/ParamEdits.h"
#include "platform/core/ClassBuilder.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/Label.h"

const TClassInfo& TRoundEditDlg::StaticClass() {
  static const TClassInfo info = TClassBuilder<TRoundEditDlg>("TRoundEditDlg", TForm::StaticClass())
      .Property("Label1", &TRoundEditDlg::Label1, FieldSetter(&TRoundEditDlg::Label1)).Stored(false)
      .Property("Label2", &TRoundEditDlg::Label2, FieldSetter(&TRoundEditDlg::Label2)).Stored(false)
      .Property("Label3", &TRoundEditDlg::Label3, FieldSetter(&TRoundEditDlg::Label3)).Stored(false)
      .Property("Label4", &TRoundEditDlg::Label4, FieldSetter(&TRoundEditDlg::Label4)).Stored(false)
      .Property("Label5", &TRoundEditDlg::Label5, FieldSetter(&TRoundEditDlg::Label5)).Stored(false)
      .Property("Label6", &TRoundEditDlg::Label6, FieldSetter(&TRoundEditDlg::Label6)).Stored(false)
      .Property("EditL", &TRoundEditDlg::EditL, FieldSetter(&TRoundEditDlg::EditL)).Stored(false)
      .Property("EditT", &TRoundEditDlg::EditT, FieldSetter(&TRoundEditDlg::EditT)).Stored(false)
      .Property("EditR", &TRoundEditDlg::EditR, FieldSetter(&TRoundEditDlg::EditR)).Stored(false)
      .Property("EditB", &TRoundEditDlg::EditB, FieldSetter(&TRoundEditDlg::EditB)).Stored(false)
      .Property("EditW", &TRoundEditDlg::EditW, FieldSetter(&TRoundEditDlg::EditW)).Stored(false)
      .Property("EditH", &TRoundEditDlg::EditH, FieldSetter(&TRoundEditDlg::EditH)).Stored(false)
      .Property("BtnOK", &TRoundEditDlg::BtnOK, FieldSetter(&TRoundEditDlg::BtnOK)).Stored(false)
      .Property("BtnCancel", &TRoundEditDlg::BtnCancel, FieldSetter(&TRoundEditDlg::BtnCancel)).Stored(false)
      .Method("BtnOKClick", &TRoundEditDlg::BtnOKClick)
      .Build();
  return info;
}

TRoundEditDlg::TRoundEditDlg(TComponent* owner) : TForm(owner) { ReadDesign(); }

std::string TRoundEditDlg::Execute(const std::string& params) {
  FillEdits(params, {EditL, EditT, EditR, EditB, EditW, EditH});
  if (ShowModal() != mrOk) return {};
  return "U" + JoinEdits({EditL, EditT, EditR, EditB, EditW, EditH});
}

void TRoundEditDlg::BtnOKClick(TObject*) {
  if (EditsValid({EditL, EditT, EditR, EditB, EditW, EditH})) SetModalResult(mrOk);
}
