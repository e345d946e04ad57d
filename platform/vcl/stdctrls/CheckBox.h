#pragma once
// Check boxes and radio buttons: a mark beside a caption. A check box toggles when pressed;
// a radio button is checked when pressed and clears the other radio buttons of its parent.
// The arrow keys move the focus and the check among those radio buttons.

#include "platform/vcl/stdctrls/ButtonControl.h"
#include "platform/vcl/stdctrls/CheckBoxState.h"

class TCustomCheckBox : public TButtonControl {
public:
  explicit TCustomCheckBox(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // taRightJustify puts the caption right of the box, taLeftJustify left of it.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // With AllowGrayed a press goes from clear to grey to ticked.
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool value) { allowGrayed_ = value; }
  // A change of state fires OnClick, whoever makes it.
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState value);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }

protected:
  virtual void Toggle();
  void ButtonPressed() override { Toggle(); }
  void AcceleratorPressed() override;
  void Paint() override;

private:
  TAlignment alignment_ = taRightJustify;
  bool allowGrayed_ = false;
  TCheckBoxState state_ = cbUnchecked;
};

class TCheckBox : public TCustomCheckBox {
public:
  using TCustomCheckBox::TCustomCheckBox;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

class TRadioButton : public TButtonControl {
public:
  explicit TRadioButton(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // Checking one clears the other radio buttons of the parent and fires OnClick. Only the
  // checked one is a tab stop, so Tab enters the group at its checked button.
  bool Checked() const { return checked_; }
  void SetChecked(bool value);

protected:
  void ButtonPressed() override { SetChecked(true); }
  void AcceleratorPressed() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  LRESULT DialogCode() const override { return DLGC_WANTARROWS; }
  void Paint() override;

private:
  void TurnSiblingsOff();

  TAlignment alignment_ = taRightJustify;
  bool checked_ = false;
};
