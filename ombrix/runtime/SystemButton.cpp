#include "ombrix/runtime/DecorControls.h"
#include "ombrix/runtime/Ombrix.h"
#include "ombrix/runtime/OXCoordinator.h"
#include "platform/core/ClassBuilder.h"
#include "platform/gdi/Edges.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/forms/Forms.h"

const TEnumInfo& EnumInfo(TSysButtonKind) {
  static const TEnumInfo info("TSysButtonKind", {"sbClose", "sbMinimize", "sbMaximize", "sbHelp", "sbGlyph",
                                                 "sbOwnerDraw", "sbOwnerDrawFace"});
  return info;
}

TSystemButton::TSystemButton(TComponent* owner)
    : TCustomControl(FormOwner(owner, StaticClass())),
      glyph_(std::make_unique<TBitmap>()),
      coordinator_(GetCoordinator(static_cast<TCustomForm*>(owner))) {
  ApplyStandardSize();
  coordinator_->AddSystemButton(this);
}

TSystemButton::~TSystemButton() { coordinator_->DeleteSystemButton(this); }

TCustomForm* TSystemButton::Form() const { return coordinator_->Form(); }

void TSystemButton::ApplyStandardSize() {
  // Past our own SetBounds, which would take the change for a resize by the program.
  TCustomControl::SetBounds(Left(), Top(), GetSystemMetrics(SM_CXSIZE) - 2, GetSystemMetrics(SM_CYSIZE) - 4);
}

void TSystemButton::SetBounds(int left, int top, int width, int height) {
  // The size read from a form file is replaced by the standard one in Loaded.
  if ((width != Width() || height != Height()) && !ComponentState().Contains(csLoading)) autoSize_ = false;
  TCustomControl::SetBounds(left, top, width, height);
}

void TSystemButton::SetAutoSize(bool value) {
  if (autoSize_ == value) return;
  autoSize_ = value;
  if (value) ApplyStandardSize();
}

void TSystemButton::Loaded() {
  TCustomControl::Loaded();
  // The system's size now, not the one stored.
  if (autoSize_) ApplyStandardSize();
}

void TSystemButton::SetKind(TSysButtonKind value) {
  if (kind_ == value) return;
  kind_ = value;
  Invalidate();
}

void TSystemButton::SetGlyph(const TBitmap* value) {
  glyph_->Assign(value);
  if (!glyph_->Empty()) kind_ = sbGlyph;
  if (kind_ == sbGlyph) Invalidate();
}

void TSystemButton::Dispatch(TMessage& message) {
  TCustomControl::Dispatch(message);
  if (message.Msg == CM_ENABLEDCHANGED) Invalidate();
}

bool TSystemButton::Inside(int x, int y) const { return x >= 0 && x < ClientWidth() && y >= 0 && y < ClientHeight(); }

void TSystemButton::SetPressed(bool value) {
  if (pressed_ == value) return;
  pressed_ = value;
  Repaint();
}

void TSystemButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  pressed_ = true;
  Repaint();
  tracking_ = true;
}

void TSystemButton::MouseMove(TShiftState shift, int x, int y) {
  TCustomControl::MouseMove(shift, x, y);
  if (tracking_) SetPressed(Inside(x, y));
}

void TSystemButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseUp(button, shift, x, y);
  if (!tracking_ || button != mbLeft) return;
  tracking_ = false;
  SetPressed(false);
  if (!Inside(x, y)) return;
  const TWindowState state = Form()->WindowState();
  WPARAM command = 0;
  switch (kind_) {
    case sbClose: command = SC_CLOSE; break;
    case sbMinimize: command = state == wsMinimized ? SC_RESTORE : SC_MINIMIZE; break;
    case sbMaximize: command = state == wsMaximized ? SC_RESTORE : SC_MAXIMIZE; break;
    case sbHelp: command = SC_CONTEXTHELP; break;
    case sbGlyph:
    case sbOwnerDraw:
    case sbOwnerDrawFace: return;  // the program answers through OnClick
  }
  SendMessage(Form()->Handle(), WM_SYSCOMMAND, command, -1);
}

void TSystemButton::Paint() {
  if (kind_ == sbOwnerDraw) {
    if (onDrawButton_.Assigned()) onDrawButton_(this);
    return;
  }
  TRect rect{0, 0, Width(), Height()};
  const unsigned state = !Enabled() ? DFCS_INACTIVE : pressed_ ? DFCS_PUSHED : 0u;
  const TWindowState formState = Form()->WindowState();
  DC& dc = *Canvas()->Handle();
  switch (kind_) {
    case sbClose: dc.DrawFrameControl(rect, DFC_CAPTION, DFCS_CAPTIONCLOSE | state); break;
    case sbMinimize:
      dc.DrawFrameControl(rect, DFC_CAPTION, (formState == wsMinimized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN) | state);
      break;
    case sbMaximize:
      dc.DrawFrameControl(rect, DFC_CAPTION, (formState == wsMaximized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX) | state);
      break;
    case sbHelp: dc.DrawFrameControl(rect, DFC_CAPTION, DFCS_CAPTIONHELP | state); break;
    case sbGlyph:
      dc.DrawFrameControl(rect, DFC_BUTTON, DFCS_BUTTONPUSH | state);
      // The glyph stays where it is when the button is pressed.
      if (!glyph_->Empty()) Canvas()->Draw((Width() - glyph_->Width()) / 2, (Height() - glyph_->Height()) / 2, glyph_.get());
      break;
    case sbOwnerDrawFace:
      dc.DrawFrameControl(rect, DFC_BUTTON, DFCS_BUTTONPUSH | state);
      if (onDrawButton_.Assigned()) onDrawButton_(this);
      break;
    case sbOwnerDraw: break;
  }
}

const TClassInfo& TSystemButton::StaticClass() {
  static const TClassInfo info = TClassBuilder<TSystemButton>("TSystemButton", TCustomControl::StaticClass())
      .Property("Kind", &TSystemButton::Kind, &TSystemButton::SetKind)
      .Property("AutoSize", &TSystemButton::AutoSize, &TSystemButton::SetAutoSize).Default(true)
      .Property("OnDrawButton", &TSystemButton::OnDrawButton, &TSystemButton::SetOnDrawButton)
      .Property("Glyph", &TSystemButton::Glyph)
      .Publish("Enabled", "Visible", "ShowHint", "ParentShowHint", "OnClick")
      .Build();
  return info;
}
