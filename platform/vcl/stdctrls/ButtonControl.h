#pragma once
// What push buttons, check boxes and radio buttons share: a windowed control drawn pushed while
// the left button is held on it (and raised again while the held pointer is outside), or while
// Space is held with the focus on it. Releasing inside, letting Space go, or typing its
// accelerator presses it.

#include "platform/vcl/controls/Controls.h"

class TButtonControl : public TCustomControl {
public:
  explicit TButtonControl(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  void Dispatch(TMessage& message) override;

protected:
  // Whether the control is drawn pushed now.
  bool Pushed() const { return pushed_; }
  // A completed press: the mouse released inside, Space let go, or the accelerator typed.
  virtual void ButtonPressed() = 0;
  // The accelerator was typed; the control is enabled and can take the focus.
  virtual void AcceleratorPressed() { ButtonPressed(); }

  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyUp(WORD& key, TShiftState shift) override;

private:
  void SetPushed(bool value);
  void CancelPress();

  bool pushed_ = false;
  bool mouseHeld_ = false;
  bool spaceHeld_ = false;
};
