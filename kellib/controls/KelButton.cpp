#include "kellib/controls/KelCtrls.h"
#include "platform/core/ClassBuilder.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Forms.h"

// Const, yet it may set the mutable kind_ to kbkCustom. Once that has happened, putting the old
// flags back does not restore the kind.
TKelButtonKind TKelButton::GetKind() const {
  if (kind_ != kbkCustom) {
    const TKelButtonKindInfo& info = KelButtonKindInfo(kind_);
    if (Default() != info.Default || Cancel() != info.Cancel || ModalResult() != info.ModalResult)
      kind_ = kbkCustom;
  }
  return kind_;
}

void TKelButton::SetKind(TKelButtonKind value) {
  // A button that drifted from its kind reads as custom, so setting the kind again applies it.
  if (value == GetKind()) return;
  const TKelButtonKindInfo& info = KelButtonKindInfo(value);
  kind_ = value;
  if (value == kbkCustom) return;
  SetDefault(info.Default);
  SetCancel(info.Cancel);
  // A stored button has its caption only when it was its own, and then keeps it.
  if (!ComponentState().Contains(csLoading) || Caption().empty()) SetCaption(KelButtonKindCaption(value));
  SetModalResult(info.ModalResult);
}

void TKelButton::Click() {
  switch (KelButtonKindInfo(GetKind()).Click) {
    case kcHelp:
      for (TControl* control = this; control; control = control->Parent())
        if (control->HelpContext() != 0) {
          Application->HelpContext(control->HelpContext());
          return;
        }
      // With no help context on the button or any parent, the click goes on as a normal one; so
      // does a Close kind without a form.
      break;
    case kcClose:
      if (TCustomForm* form = GetParentForm(this)) {
        form->Close();
        return;
      }
      break;
    case kcNormal: break;
  }
  TButton::Click();
}

const TClassInfo& TKelButton::StaticClass() {
  static const TClassInfo info = TClassBuilder<TKelButton>("TKelButton", TButton::StaticClass())
      // Published again in their places, stored only where the kind does not already say it.
      .Property("Caption", &TControl::Caption, &TControl::SetCaption).Stored(&TKelButton::IsCaptionStored)
      .Property("Cancel", &TButton::Cancel, &TButton::SetCancel).Stored(&TKelButton::IsCustom)
      .Property("Default", &TButton::Default, &TButton::SetDefault).Stored(&TKelButton::IsCustom)
      .Property("Kind", &TKelButton::GetKind, &TKelButton::SetKind)
      .Build();
  return info;
}
