// The input method as a control asks for it while it has the focus.
#include "platform/user/Activation.h"
#include "platform/user/InputMethod.h"
#include "platform/vcl/controls/Controls.h"

namespace {

// The control with the focus takes a change of the wishes it follows at once: its own, or
// those of the compound control it is part of.
void ReapplyFor(const TWinControl& owner) {
  if (TWinControl* focused = FindControl(GetFocus()); focused && &focused->ImeOwner() == &owner)
    focused->ApplyIme();
}

}  // namespace

void TWinControl::SetImeMode(TImeMode value) {
  imeMode_ = value;
  ReapplyFor(*this);
}

void TWinControl::SetImeName(const std::string& value) {
  imeName_ = value;
  ReapplyFor(*this);
}

// The desktop's input methods cannot be closed by a program while staying ready for their own
// hot key, nor told a conversion mode: closing keeps keys away from them, as disabling does,
// and the language modes leave them on.
void TWinControl::ApplyIme() {
  if (!handle_) return;
  const TWinControl& owner = ImeOwner();
  const TImeMode mode = owner.ImeMode();
  ::SetImeName(handle_, owner.ImeName());
  ::SetImeEnabled(handle_, mode != imDisable && mode != imClose && AcceptsComposition());
}
