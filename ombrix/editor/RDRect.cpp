#include "ombrix/editor/RDRect.h"

#include "ombrix/editor/ParamEdits.h"
#include "platform/core/ClassBuilder.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/Label.h"

const TClassInfo& TRectEditDlg::StaticClass() {
  static const TClassInfo info = TClassBuilder<TRectEditDlg>("TRectEditDlg", TForm::StaticClass())
      .Property("Label1", &TRectEditDlg::Label1, FieldSetter(&TRectEditDlg::Label1)).Stored(false)
      .Property("Label2", &TRectEditDlg::Label2, FieldSetter(&TRectEditDlg::Label2)).Stored(false)
      .Property("Label3", &TRectEditDlg::Label3, FieldSetter(&TRectEditDlg::Label3)).Stored(false)
      .Property("Label4", &TRectEditDlg::Label4, FieldSetter(&TRectEditDlg::Label4)).Stored(false)
      .Property("EditL", &TRectEditDlg::EditL, FieldSetter(&TRectEditDlg::EditL)).Stored(false)
      .Property("EditT", &TRectEditDlg::EditT, FieldSetter(&TRectEditDlg::EditT)).Stored(false)
      .Property("EditR", &TRectEditDlg::EditR, FieldSetter(&TRectEditDlg::EditR)).Stored(false)
      .Property("EditB", &TRectEditDlg::EditB, FieldSetter(&TRectEditDlg::EditB)).Stored(false)
      .Property("BtnOK", &TRectEditDlg::BtnOK, FieldSetter(&TRectEditDlg::BtnOK)).Stored(false)
      .Property("BtnCancel", &TRectEditDlg::BtnCancel, FieldSetter(&TRectEditDlg::BtnCancel)).Stored(false)
      .Method("BtnOKClick", &TRectEditDlg::BtnOKClick)
      .Build();
  return info;
}

TRectEditDlg::TRectEditDlg(TComponent* owner) : TForm(owner) { ReadDesign(); }

std::string TRectEditDlg::Execute(const std::string& params, const std::string& caption) {
  FillEdits(params, {EditL, EditT, EditR, EditB});
  SetCaption(caption);
  if (ShowModal() != mrOk) return {};
  return JoinEdits({EditL, EditT, EditR, EditB});
}

void TRectEditDlg::BtnOKClick(TObject*) {
  if (EditsValid({EditL, EditT, EditR, EditB})) SetModalResult(mrOk);
}
