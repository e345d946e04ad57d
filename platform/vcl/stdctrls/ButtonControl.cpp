#include "platform/vcl/stdctrls/ButtonControl.h"

#include "platform/core/ClassBuilder.h"
#include "platform/user/Input.h"
#include "platform/vcl/menus/Accelerator.h"

const TClassInfo& TButtonControl::StaticClass() {
  static const TClassInfo info = TClassBuilder<TButtonControl>("TButtonControl", TCustomControl::StaticClass()).Build();
  return info;
}

TButtonControl::TButtonControl(TComponent* owner) : TCustomControl(owner) {
  // The press is judged here, on release, rather than by the generic click of a control.
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls, csClickEvents});
  SetTabStop(true);
}

void TButtonControl::SetPushed(bool value) {
  if (value == pushed_) return;
  pushed_ = value;
  Invalidate();
}

void TButtonControl::CancelPress() {
  mouseHeld_ = spaceHeld_ = false;
  SetPushed(false);
}

void TButtonControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (CanFocus() && !Focused()) SetFocus();
      mouseHeld_ = true;
      SetPushed(true);
      TCustomControl::Dispatch(message);
      return;
    case WM_MOUSEMOVE:
      if (mouseHeld_) SetPushed(ClientRect().Contains(LParamToPoint(message.LParam)));
      break;
    case WM_LBUTTONUP: {
      const bool pressed = mouseHeld_ && pushed_;
      const bool wasHeld = mouseHeld_;
      mouseHeld_ = false;
      if (wasHeld) SetPushed(false);
      TCustomControl::Dispatch(message);
      if (pressed) ButtonPressed();
      return;
    }
    case WM_SETFOCUS: Invalidate(); break;  // the focus rectangle
    case WM_KILLFOCUS:
      CancelPress();
      Invalidate();
      break;
    case CM_ENABLEDCHANGED: CancelPress(); break;
    case CM_DIALOGCHAR:
      if (Enabled() && CanFocus() && IsAccel(static_cast<char32_t>(message.WParam), Caption())) {
        AcceleratorPressed();
        message.Result = 1;
        return;
      }
      break;
  }
  TCustomControl::Dispatch(message);
}

void TButtonControl::KeyDown(WORD& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  if (key == VK_SPACE && shift.Empty() && !mouseHeld_) {
    spaceHeld_ = true;
    SetPushed(true);
  }
}

void TButtonControl::KeyUp(WORD& key, TShiftState shift) {
  TCustomControl::KeyUp(key, shift);
  if (key != VK_SPACE || !spaceHeld_) return;
  spaceHeld_ = false;
  SetPushed(false);
  ButtonPressed();
}
