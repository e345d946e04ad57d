#pragma once
// A push button in the classic look. Enter presses the default button of its window (or the
// focused button), Esc the cancel button; a press sets the window's modal result.

#include "platform/vcl/stdctrls/ButtonControl.h"

class TButton : public TButtonControl {
public:
  explicit TButton(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Pressed by Enter unless another button has the focus.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  // Pressed by Esc.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }

  // Whether Enter presses this button now: it has the focus, or it is the default and no
  // other button has the focus. Such a button is drawn with a dark frame.
  bool Active() const;

  // Sets the modal result of the button's form, then fires OnClick.
  void Click() override;
  void Dispatch(TMessage& message) override;

protected:
  void ButtonPressed() override { Click(); }
  void Paint() override;

private:
  void CMDialogKey(TMessage& message);
  // Buttons of the window show whether they are active again.
  void InvalidateButtonsOfWindow();

  bool default_ = false;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
};
