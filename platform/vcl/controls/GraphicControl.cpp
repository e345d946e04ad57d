#include "platform/vcl/controls/Controls.h"

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) { canvas_.SetControl(this); }

void TGraphicControl::Dispatch(TMessage& message) {
  if (message.Msg != WM_PAINT || !message.WParam) return TControl::Dispatch(message);
  // The parent's paint context, already offset and clipped to this control.
  canvas_.PaintOn(WParamToDC(message.WParam), [this] { Paint(); });
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {
  canvas_.SetControl(this);
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
}

void TCustomControl::PaintWindow(HDC dc) {
  canvas_.PaintOn(dc, [this] { Paint(); });
}
