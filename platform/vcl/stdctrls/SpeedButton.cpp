#include "platform/core/ClassBuilder.h"
#include "platform/vcl/menus/Accelerator.h"
#include "platform/vcl/stdctrls/Buttons.h"

const TClassInfo& TSpeedButton::StaticClass() {
  static const TClassInfo info = TClassBuilder<TSpeedButton>("TSpeedButton", TGraphicControl::StaticClass())
      .Declare("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp)
      .Declare("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex)
      .Declare("Down", &TSpeedButton::Down, &TSpeedButton::SetDown)
      .Declare("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat)
      .Declare("Glyph", &TSpeedButton::Glyph)
      .Declare("Layout", &TSpeedButton::Layout, &TSpeedButton::SetLayout)
      .Declare("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin).Default(-1)
      .Declare("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs).Range(1, 4).Default(1)
      .Declare("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing).Default(4)
      .Declare("Transparent", &TSpeedButton::Transparent, &TSpeedButton::SetTransparent).Default(true)
      .Publish("Align", "AllowAllUp", "Anchors", "BiDiMode", "GroupIndex", "Down", "Caption", "Constraints",
               "Enabled", "Flat", "Font", "Glyph", "Layout", "Margin", "NumGlyphs", "ParentBiDiMode", "ParentFont",
               "ParentShowHint", "PopupMenu", "ShowHint", "Spacing", "Transparent", "Visible",
               "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp")
      .Build();
  return info;
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
  // The click is judged on release by the button itself; the caption is not the name.
  SetControlStyle(TControlStyle{csCaptureMouse, csDoubleClicks, csOpaque});
  SetBounds(0, 0, 23, 22);
  glyph_.SetOnChange(TNotifyEvent(this, &TSpeedButton::GlyphChanged));
}

TSpeedButton::~TSpeedButton() { glyph_.SetOnChange({}); }

void TSpeedButton::SetState(TButtonState state) {
  if (state == state_) return;
  state_ = state;
  Invalidate();
}

void TSpeedButton::SetGroupIndex(int value) {
  if (value == groupIndex_) return;
  groupIndex_ = value;
  UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool value) {
  if (value == allowAllUp_) return;
  allowAllUp_ = value;
  UpdateExclusive();
}

void TSpeedButton::SetDown(bool value) {
  if (groupIndex_ == 0) value = false;
  if (value == down_) return;
  // The one down button of a group stays down unless the group may be all up.
  if (down_ && !allowAllUp_) return;
  down_ = value;
  if (state_ != bsDisabled) SetState(value ? bsExclusive : bsUp);
  Invalidate();
  if (value) UpdateExclusive();
}

void TSpeedButton::SetFlat(bool value) {
  if (value == flat_) return;
  flat_ = value;
  SetTransparent(transparent_);
  Invalidate();
}

void TSpeedButton::SetTransparent(bool value) {
  transparent_ = value;
  const bool opaque = !(flat_ && transparent_);
  SetControlStyle(opaque ? ControlStyle() + TControlStyle{csOpaque} : ControlStyle() - TControlStyle{csOpaque});
  Invalidate();
}

void TSpeedButton::SetGlyph(const TBitmap* glyph) {
  glyph_.SetGlyph(glyph);
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(int value) {
  glyph_.SetNumGlyphs(value);
  Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout value) {
  glyph_.SetLayout(value);
  Invalidate();
}

void TSpeedButton::SetMargin(int value) {
  glyph_.SetMargin(value);
  Invalidate();
}

void TSpeedButton::SetSpacing(int value) {
  glyph_.SetSpacing(value);
  Invalidate();
}

void TSpeedButton::UpdateExclusive() {
  if (groupIndex_ == 0 || !Parent()) return;
  TMessage message{CM_BUTTONPRESSED, static_cast<WPARAM>(groupIndex_), reinterpret_cast<LPARAM>(this), 0};
  Parent()->Broadcast(message);
}

void TSpeedButton::CMButtonPressed(TMessage& message) {
  if (message.WParam != static_cast<WPARAM>(groupIndex_)) return;
  auto* sender = reinterpret_cast<TSpeedButton*>(message.LParam);
  if (sender == this) return;
  if (sender->Down() && down_) {
    down_ = false;
    if (state_ != bsDisabled) SetState(bsUp);
  }
  allowAllUp_ = sender->AllowAllUp();
}

void TSpeedButton::Loaded() {
  TGraphicControl::Loaded();
  if (down_) UpdateExclusive();
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != mbLeft || !Enabled()) return;
  if (!down_) SetState(bsDown);
  dragging_ = true;
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (!dragging_) return;
  // Pushed while the held pointer is over the button, as it was before while it is not.
  const bool inside = ClientRect().Contains({x, y});
  SetState(down_ ? bsExclusive : inside ? bsDown : bsUp);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  if (button != mbLeft || !dragging_) return;
  dragging_ = false;
  const bool clicked = ClientRect().Contains({x, y});
  if (groupIndex_ == 0) {
    SetState(bsUp);
  } else if (clicked) {
    SetDown(!down_);
    SetState(down_ ? bsExclusive : bsUp);
  } else {
    SetState(down_ ? bsExclusive : bsUp);
  }
  if (clicked) Click();
}

void TSpeedButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_BUTTONPRESSED: CMButtonPressed(message); return;
    case CM_ENABLEDCHANGED:
      dragging_ = false;
      SetState(!Enabled() ? bsDisabled : down_ ? bsExclusive : bsUp);
      break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      mouseInControl_ = message.Msg == CM_MOUSEENTER;
      if (flat_) Invalidate();
      break;
    case CM_DIALOGCHAR:
      if (Enabled() && Parent() && Parent()->Showing() && IsAccel(static_cast<char32_t>(message.WParam), Caption())) {
        // As a click of the mouse: a button of a group goes down (or up where it may).
        if (groupIndex_ != 0) SetDown(!down_);
        Click();
        message.Result = 1;
        return;
      }
      break;
  }
  TGraphicControl::Dispatch(message);
}

void TSpeedButton::Paint() {
  TCanvas& canvas = *Canvas();
  DC& dc = *canvas.Handle();
  TRect face = ClientRect();
  const bool sunk = state_ == bsDown || state_ == bsExclusive;
  if (!flat_) {
    unsigned flags = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
    if (state_ == bsDown) flags |= DFCS_PUSHED;
    if (state_ == bsExclusive) flags |= DFCS_CHECKED;  // sunk, with a dithered face
    dc.DrawFrameControl(face, DFC_BUTTON, flags);
  } else {
    if (!transparent_) dc.FillRect(face, Brush(ColorToRGB(Color())));
    if (sunk || (mouseInControl_ && state_ != bsDisabled)) {
      TRect edge = face;
      dc.DrawEdge(edge, sunk ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    face = face.Inflate(-1, -1);
  }
  glyph_.Draw(canvas, face, sunk ? TPoint{1, 1} : TPoint{0, 0}, Caption(), state_, Font(), DrawTextBiDiModeFlagsReadingOnly(),
              UseRightToLeftAlignment());
}
