// The calculator dialog: a modal calculator for one Execute, or one left open beside the program
// until the user closes it or the dialog goes.
#include "kellib/dialogs/KelCalc.h"

#include "platform/core/ClassBuilder.h"

TKelCalcDialog::TKelCalcDialog(TComponent* owner) : TKelCommonDialog(owner) {}

TKelCalcDialog::~TKelCalcDialog() {
  if (form_) {
    form_->dialog_ = nullptr;
    delete form_;
  }
}

void TKelCalcDialog::Execute() {
  if (form_) {
    if (form_->CanFocus()) form_->SetFocus();
    return;
  }
  auto form = CreateDialogWindow<TCalcForm>();
  form_ = form.get();
  form->dialog_ = this;
  if (Localized()) {
    form->SetCaption(KelText(CalculatorTextNumber(Language(), 0)));
    form->errorText_ = KelText(CalculatorTextNumber(Language(), 1));
    form->StayOnTopMenuItem->SetCaption(KelText(CalculatorTextNumber(Language(), 2)));
    form->HideMenuItem->SetCaption(KelText(CalculatorTextNumber(Language(), 3)));
  }
  form->SetHelpContext(HelpContext());
  form->Popup()->SetAutoPopup(!modal_);
  PlayDialogSound(SoundType());
  if (modal_) {
    form->ShowModal();
    return;
  }
  if (stayOnTop_) form->StayOnTopMenuItemClick(form.get());
  form->Show();
  form.release();  // it lives until the user closes it
}

const TClassInfo& TKelCalcDialog::StaticClass() {
  using D = TKelCalcDialog;
  static const TClassInfo info = TClassBuilder<D>("TKelCalcDialog", TKelCommonDialog::StaticClass())
                                     .Property("Modal", &D::Modal, &D::SetModal).Default(true)
                                     .Property("StayOnTop", &D::StayOnTop, &D::SetStayOnTop)
                                     .Build();
  return info;
}
