#pragma once
// The window of a standard dialog: a fixed dialog frame in the middle of the screen, its
// controls put in place in code.

#include <string>

#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/Label.h"

class TDialogForm : public TForm {
public:
  explicit TDialogForm(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
  }

protected:
  // A control of the form, named so that it can be found.
  template <class T>
  T* Put(const TRect& bounds, const std::string& name) {
    auto* control = new T(this);
    control->SetName(name);
    control->SetBoundsRect(bounds);
    control->SetParent(this);
    return control;
  }
  // A label whose accelerator focuses the control it names.
  TLabel* AddLabel(const TRect& bounds, const std::string& caption, TWinControl* focusControl) {
    auto* label = new TLabel(this);
    label->SetAutoSize(false);
    label->SetBoundsRect(bounds);
    label->SetCaption(caption);
    label->SetFocusControl(focusControl);
    label->SetParent(this);
    return label;
  }
};
