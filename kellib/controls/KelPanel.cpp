#include "kellib/controls/BevelRings.h"
#include "kellib/controls/CaptionText.h"
#include "kellib/controls/KelCtrls.h"
#include "platform/core/ClassBuilder.h"

TKelCustomPanel::TKelCustomPanel(TComponent* owner) : TWithMouseEvents<TCustomPanel>(owner) {
  // The component's name does not become its first caption.
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption});
}

template <class T>
void TKelCustomPanel::Change(T& field, T value) {
  if (field == value) return;
  field = value;
  Invalidate();
}

void TKelCustomPanel::SetBevelCtl3D(bool value) {
  if (value == bevelCtl3D_) return;
  bevelCtl3D_ = value;
  SetBevelWidth(value ? 2 : 1);
  Invalidate();
}

void TKelCustomPanel::SetBevelSides(TSides value) { Change(bevelSides_, value); }
void TKelCustomPanel::SetBorderColor(TColor value) { Change(borderColor_, value); }
void TKelCustomPanel::SetVerticalAlignment(TVerticalAlignment value) { Change(verticalAlignment_, value); }

// While bevelCtl3D_ is on, any other BevelWidth lasts only until the next alignment; while it is
// off, the width is left alone. The width is set ahead of the inherited call so that the alignment
// starts from it.
void TKelCustomPanel::AlignControls(TControl* control, TRect& rect) {
  // The space kept for each bevel matches its two rings.
  if (bevelCtl3D_) SetBevelWidth(2);
  TCustomPanel::AlignControls(control, rect);
}

// The inherited call comes first, because the styles it fills in are the ones amended here.
void TKelCustomPanel::CreateParams(TCreateParams& params) {
  TCustomPanel::CreateParams(params);
  // A single border shows flat, one pixel wide, rather than as a sunken edge.
  if (Ctl3D() && BorderStyle() == bsSingle) {
    params.Style |= WS_BORDER;
    params.ExStyle &= ~DWORD{WS_EX_CLIENTEDGE};
  }
}

void TKelCustomPanel::Paint() {
  TCanvas& canvas = *Canvas();
  TRect r = ClientRect();
  DrawBevelFrame(canvas, r, {BevelOuter(), BevelInner(), bevelSides_, bevelCtl3D_, BevelWidth(),
                             borderColor_, BorderWidth(), Color()});
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(r);

  const unsigned flags = DrawTextBiDiModeFlags(AlignmentFlag(Alignment()) | DT_EXPANDTABS | DT_WORDBREAK);
  DC& dc = *canvas.Handle();
  const int saved = dc.SaveDC();
  dc.SetBkMode(TRANSPARENT);
  dc.SelectObject(Font()->Handle());
  dc.SetTextColor(ColorToRGB(Font()->Color()));
  const std::string caption = Caption();
  r = VerticallyAligned(dc, caption, r, flags, verticalAlignment_);
  dc.DrawText(caption, r, flags);
  dc.RestoreDC(saved);
}

const TClassInfo& TKelCustomPanel::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TKelCustomPanel>("TKelCustomPanel", TCustomPanel::StaticClass())
          .Declare("BevelCtl3D", &TKelCustomPanel::BevelCtl3D, &TKelCustomPanel::SetBevelCtl3D)
          .Declare("BevelSides", &TKelCustomPanel::BevelSides, &TKelCustomPanel::SetBevelSides).Default(AllSides)
          .DeclareColor("BorderColor", &TKelCustomPanel::BorderColor, &TKelCustomPanel::SetBorderColor)
            .Default(clBtnFace)
          .Declare("VerticalAlignment", &TKelCustomPanel::VerticalAlignment,
                   &TKelCustomPanel::SetVerticalAlignment).Default(vaCenter)
          .Declare("OnMouseEnter", &TKelCustomPanel::OnMouseEnter, &TKelCustomPanel::SetOnMouseEnter)
          .Declare("OnMouseLeave", &TKelCustomPanel::OnMouseLeave, &TKelCustomPanel::SetOnMouseLeave)
          .Build();
  return info;
}

const TClassInfo& TKelPanel::StaticClass() {
  static const TClassInfo info = TClassBuilder<TKelPanel>("TKelPanel", TKelCustomPanel::StaticClass())
      .Publish("Align", "Alignment", "BevelCtl3D", "BevelInner", "BevelOuter", "BevelSides", "BevelWidth",
               "BorderColor", "BorderWidth", "BorderStyle", "Caption", "Color", "Ctl3D", "DragCursor",
               "DragMode", "Enabled", "Font", "Locked", "ParentColor", "ParentCtl3D", "ParentFont",
               "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "VerticalAlignment",
               "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
               "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnMouseEnter", "OnMouseLeave",
               "OnResize", "OnStartDrag", "FullRepaint", "Anchors", "AutoSize", "BiDiMode", "Constraints",
               "DockSite", "DragKind", "ParentBiDiMode", "UseDockManager", "OnCanResize",
               "OnConstrainedResize", "OnDockDrop", "OnDockOver", "OnEndDock", "OnGetSiteInfo",
               "OnStartDock", "OnUnDock", "OnContextPopup")
      .Build();
  return info;
}
