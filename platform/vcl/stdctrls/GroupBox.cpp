#include "platform/vcl/stdctrls/GroupBox.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/controls/ControlText.h"
#include "platform/vcl/menus/Accelerator.h"

const TClassInfo& TCustomGroupBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCustomGroupBox>("TCustomGroupBox", TCustomControl::StaticClass()).Build();
  return info;
}

const TClassInfo& TGroupBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TGroupBox>("TGroupBox", TCustomGroupBox::StaticClass())
      .Publish("Align", "Anchors", "BiDiMode", "Caption", "Color", "Constraints", "Ctl3D", "DragCursor",
               "DragKind", "DragMode", "Enabled", "Font", "ParentBiDiMode", "ParentColor", "ParentCtl3D",
               "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible",
               "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
               "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock",
               "OnStartDrag")
      .Build();
  return info;
}

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 185, 105);
}

int TCustomGroupBox::CaptionHeight() const { return Font()->Handle().Metrics().tmHeight; }

void TCustomGroupBox::AlignControls(TControl* control, TRect& rect) {
  rect.Top += CaptionHeight();
  rect = rect.Inflate(-2, -2);  // inside the two lines of the etched frame
  TCustomControl::AlignControls(control, rect);
}

void TCustomGroupBox::Paint() {
  TCanvas& canvas = *Canvas();
  const int h = CaptionHeight();
  // The frame runs through the middle of the caption's line.
  TRect frame{0, h / 2, Width(), Height()};
  canvas.Handle()->DrawEdge(frame, EDGE_ETCHED, BF_RECT);
  if (Caption().empty()) return;
  canvas.SetFont(Font());
  canvas.Font()->SetColor(clBtnText);
  TRect text{0, 0, 0, 0};
  canvas.DrawText(Caption(), text, DT_CALCRECT | DT_SINGLELINE | DrawTextBiDiModeFlagsReadingOnly());
  const int width = std::min(text.Width(), std::max(0, Width() - 16));
  text = Bounds(UseRightToLeftAlignment() ? Width() - 8 - width : 8, 0, width, h);
  // The caption interrupts the frame's top line.
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(text.Inflate(1, 0));
  DrawControlText(canvas, Caption(), text, DrawTextBiDiModeFlags(DT_SINGLELINE | DT_LEFT | DT_VCENTER), Enabled());
}

void TCustomGroupBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGCHAR:
      // The accelerator of the caption focuses the first control inside.
      if (Enabled() && CanFocus() && IsAccel(static_cast<char32_t>(message.WParam), Caption())) {
        if (TWinControl* first = FindNextControl(nullptr, true, true, false)) {
          first->SetFocus();
          message.Result = 1;
          return;
        }
      }
      break;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      Invalidate();
      Realign();
      break;
  }
  TCustomControl::Dispatch(message);
}
