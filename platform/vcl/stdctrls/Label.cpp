#include "platform/vcl/stdctrls/Label.h"

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/controls/ControlText.h"
#include "platform/vcl/menus/Accelerator.h"

const TEnumInfo& EnumInfo(TTextLayout) {
  static const TEnumInfo info("TTextLayout", {"tlTop", "tlCenter", "tlBottom"});
  return info;
}

const TClassInfo& TCustomLabel::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCustomLabel>("TCustomLabel", TGraphicControl::StaticClass())
      .Declare("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment)
      .Declare("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize).Default(true)
      .Declare("FocusControl", &TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl)
      .Declare("Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout)
      .Declare("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar).Default(true)
      .Declare("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent)
      .Declare("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap)
      .Build();
  return info;
}

const TClassInfo& TLabel::StaticClass() {
  static const TClassInfo info = TClassBuilder<TLabel>("TLabel", TCustomLabel::StaticClass())
      .Publish("Align", "Alignment", "Anchors", "AutoSize", "BiDiMode", "Caption", "Color", "Constraints",
               "DragCursor", "DragKind", "DragMode", "Enabled", "FocusControl", "Font", "ParentBiDiMode",
               "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowAccelChar", "ShowHint",
               "Transparent", "Layout", "Visible", "WordWrap", "OnClick", "OnContextPopup", "OnDblClick",
               "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnMouseDown", "OnMouseMove",
               "OnMouseUp", "OnStartDock", "OnStartDrag")
      .Build();
  return info;
}

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyle{csOpaque, csReplicatable});
  SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  AdjustBounds();
}

void TCustomLabel::SetLayout(TTextLayout value) {
  if (value == layout_) return;
  layout_ = value;
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
  if (value == showAccelChar_) return;
  showAccelChar_ = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetTransparent(bool value) {
  if (value == Transparent()) return;
  SetControlStyle(value ? ControlStyle() - TControlStyle{csOpaque} : ControlStyle() + TControlStyle{csOpaque});
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool value) {
  if (value == wordWrap_) return;
  wordWrap_ = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* control) {
  if (control == focusControl_) return;
  if (focusControl_) focusControl_->RemoveFreeNotification(this);
  focusControl_ = control;
  if (control) control->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TCustomLabel::DoDrawText(TRect& rect, unsigned flags) {
  std::string text = GetLabelText();
  // An empty caption still takes the height of a line.
  if ((flags & DT_CALCRECT) && (text.empty() || (showAccelChar_ && text == "&"))) text += ' ';
  if (!showAccelChar_) flags |= DT_NOPREFIX;
  TCanvas& canvas = *Canvas();
  canvas.SetFont(Font());
  if (flags & DT_CALCRECT)
    canvas.DrawText(text, rect, flags);
  else
    DrawControlText(canvas, text, rect, flags, Enabled());
}

void TCustomLabel::Paint() {
  TCanvas& canvas = *Canvas();
  if (!Transparent()) {
    canvas.Brush()->SetColor(Color());
    canvas.Brush()->SetStyle(bsSolid);
    canvas.FillRect(ClientRect());
  }
  TRect rect = ClientRect();
  const unsigned alignments[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  const unsigned flags = DrawTextBiDiModeFlags(DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : 0u) | alignments[alignment_]);
  if (layout_ != tlTop) {
    TRect needed = rect;
    DoDrawText(needed, flags | DT_CALCRECT);
    const int spare = Height() - needed.Bottom;
    rect = rect.Offset(0, layout_ == tlBottom ? spare : spare / 2);
  }
  DoDrawText(rect, flags);
}

void TCustomLabel::AdjustBounds() {
  if (!autoSize_ || ComponentState().Contains(csLoading)) return;
  // Measured on a scratch context: the label may have no parent window yet.
  Bitmap scratch(1, 1);
  DC dc(scratch);
  TRect rect = ClientRect();
  static_cast<TControlCanvas*>(Canvas())->PaintOn(&dc, [&] {
    DoDrawText(rect, DrawTextBiDiModeFlagsReadingOnly() | DT_EXPANDTABS | DT_CALCRECT | (wordWrap_ ? DT_WORDBREAK : 0u));
  });
  // A wrapped caption keeps the width it wraps in: shrinking to the longest line would make
  // every later caption wrap narrower.
  if (wordWrap_) return SetBounds(Left(), Top(), Width(), rect.Bottom);
  int left = Left();
  if (BiDiAlignment(alignment_) == taRightJustify) left += Width() - rect.Right;
  if (alignment_ == taCenter) left += (Width() - rect.Right) / 2;
  SetBounds(left, Top(), rect.Right, rect.Bottom);
}

void TCustomLabel::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      TGraphicControl::Dispatch(message);
      AdjustBounds();
      break;
    case CM_DIALOGCHAR: CMDialogChar(message); break;
    default: TGraphicControl::Dispatch(message);
  }
}

void TCustomLabel::CMDialogChar(TMessage& message) {
  if (!focusControl_ || !Enabled() || !showAccelChar_) return;
  if (!IsAccel(static_cast<char32_t>(message.WParam), Caption()) || !focusControl_->CanFocus()) return;
  focusControl_->SetFocus();
  message.Result = 1;
}
