#pragma once
// A form that counts the times its window was hidden.

#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Forms.h"

class TWatchedForm : public TForm {
public:
  using TForm::TForm;
  int hides = 0;

protected:
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_WINDOWPOSCHANGED && (FromLParam<WINDOWPOS>(message.LParam)->flags & SWP_HIDEWINDOW)) ++hides;
    TForm::WndProc(message);
  }
};
