#include "platform/vcl/stdctrls/Panel.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/core/ClassBuilder.h"
#include "platform/user/WindowStyles.h"
#include "platform/vcl/controls/Frame3D.h"
#include "platform/vcl/controls/InvalidOperation.h"

namespace {

struct RingColors {
  TColor top, bottom;
};

RingColors BevelColors(TBevelCut cut, TColor face) {
  switch (cut) {
    case bvLowered: return {clBtnShadow, clBtnHighlight};
    case bvRaised: return {clBtnHighlight, clBtnShadow};
    default: return {face, face};
  }
}

}  // namespace

const TEnumInfo& EnumInfo(TBevelCut) {
  static const TEnumInfo info("TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"});
  return info;
}

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls, csOpaque, csReplicatable});
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
  SetUseDockManager(true);
}

void TCustomPanel::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut value) {
  if (value == bevelInner_) return;
  bevelInner_ = value;
  FrameChanged();
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
  if (value == bevelOuter_) return;
  bevelOuter_ = value;
  FrameChanged();
}

void TCustomPanel::SetBevelWidth(int value) {
  if (value < 1) throw EInvalidOperation("BevelWidth must be at least 1, not " + std::to_string(value));
  if (value == bevelWidth_) return;
  bevelWidth_ = value;
  FrameChanged();
}

void TCustomPanel::SetBorderWidth(int value) {
  if (value < 0) throw EInvalidOperation("BorderWidth cannot be negative (" + std::to_string(value) + ")");
  if (value == borderWidth_) return;
  borderWidth_ = value;
  FrameChanged();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  RecreateWnd();
}

int TCustomPanel::FrameWidth() const {
  std::int64_t width = borderWidth_;
  if (bevelOuter_ != bvNone) width += bevelWidth_;
  if (bevelInner_ != bvNone) width += bevelWidth_;
  return static_cast<int>(std::min<std::int64_t>(width, INT_MAX));
}

void TCustomPanel::FrameChanged() {
  Invalidate();
  Realign();
}

void TCustomPanel::AdjustClientRect(TRect& rect) {
  // A frame wider than the panel leaves an empty area in its middle.
  const int dx = std::min(FrameWidth(), std::max(0, rect.Width()) / 2);
  const int dy = std::min(FrameWidth(), std::max(0, rect.Height()) / 2);
  rect = rect.Inflate(-dx, -dy);
}

void TCustomPanel::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  Realign();
}

bool TCustomPanel::FitToChildren() {
  int right = -1, bottom = -1;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* c = Controls(i);
    if (!c->Visible() || c->Align() != alNone) continue;
    right = std::max(right, c->Left() + c->Width());
    bottom = std::max(bottom, c->Top() + c->Height());
  }
  if (right < 0) return false;
  const int width = right + FrameWidth() + Width() - ClientWidth();
  const int height = bottom + FrameWidth() + Height() - ClientHeight();
  if (width == Width() && height == Height()) return false;
  SetBounds(Left(), Top(), width, height);
  return true;
}

void TCustomPanel::AlignControls(TControl* control, TRect& rect) {
  if (autoSize_ && !ComponentState().Contains(csLoading) && FitToChildren()) rect = ClientRect();
  AdjustClientRect(rect);
  TCustomControl::AlignControls(control, rect);
}

void TCustomPanel::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  AddBorderStyle(params, borderStyle_, Ctl3D());
}

void TCustomPanel::Dispatch(TMessage& message) {
  if (message.Msg == CM_CTL3DCHANGED && borderStyle_ != bsNone) RecreateWnd();
  TCustomControl::Dispatch(message);
}

void TCustomPanel::Resize() {
  if (fullRepaint_) Invalidate();
  TCustomControl::Resize();
}

void TCustomPanel::Paint() {
  TCanvas& canvas = *Canvas();
  TRect rect = ClientRect();
  if (bevelOuter_ != bvNone) {
    const RingColors c = BevelColors(bevelOuter_, Color());
    Frame3D(canvas, rect, c.top, c.bottom, bevelWidth_);
  }
  Frame3D(canvas, rect, Color(), Color(), borderWidth_);
  if (bevelInner_ != bvNone) {
    const RingColors c = BevelColors(bevelInner_, Color());
    Frame3D(canvas, rect, c.top, c.bottom, bevelWidth_);
  }
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(rect);

  const std::string caption = Caption();
  if (caption.empty()) return;
  canvas.SetFont(Font());
  canvas.Brush()->SetStyle(bsClear);
  canvas.SetTextFlags(UseRightToLeftReading() ? ETO_RTLREADING : 0);
  const TSize extent = canvas.TextExtent(caption);
  const TAlignment alignment = BiDiAlignment(alignment_);
  int x = rect.Left;
  if (alignment == taRightJustify) x = rect.Right - extent.cx;
  else if (alignment == taCenter) x = rect.Left + (rect.Width() - extent.cx) / 2;
  const int y = rect.Top + (rect.Height() - extent.cy) / 2;
  canvas.TextRect(rect, x, y, caption);
}

const TClassInfo& TCustomPanel::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCustomPanel>("TCustomPanel", TCustomControl::StaticClass())
      .Declare("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment).Default(taCenter)
      .Declare("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner).Default(bvNone)
      .Declare("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter).Default(bvRaised)
      .Declare("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth).Range(1, INT_MAX).Default(1)
      .Declare("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth).Range(0, INT_MAX)
      .Declare("BorderStyle", &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle).Default(bsNone)
      .Redeclare("Color").Default(clBtnFace)
        .Stored(&TControl::IsColorStored)
      .Redeclare("ParentColor").Default(false)
      .Declare("FullRepaint", &TCustomPanel::FullRepaint, &TCustomPanel::SetFullRepaint).Default(true)
      .Declare("Locked", &TCustomPanel::Locked, &TCustomPanel::SetLocked).Default(false)
      .Declare("AutoSize", &TCustomPanel::AutoSize, &TCustomPanel::SetAutoSize)
      .Redeclare("UseDockManager").Default(true)
      .Build();
  return info;
}

const TClassInfo& TPanel::StaticClass() {
  static const TClassInfo info = TClassBuilder<TPanel>("TPanel", TCustomPanel::StaticClass())
      .Publish("Align", "Alignment", "Anchors", "AutoSize", "BevelInner", "BevelOuter", "BevelWidth",
               "BiDiMode", "BorderWidth", "BorderStyle", "Caption", "Color", "Constraints", "Ctl3D",
               "UseDockManager", "DockSite", "DragCursor", "DragKind", "DragMode", "Enabled", "FullRepaint",
               "Font", "Locked", "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont",
               "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnCanResize",
               "OnClick", "OnConstrainedResize", "OnContextPopup", "OnDockDrop", "OnDockOver", "OnDblClick",
               "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnGetSiteInfo",
               "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDock", "OnStartDrag", "OnUnDock")
      .Build();
  return info;
}

void RegisterPanelClasses() { RegisterClasses({&TCustomPanel::StaticClass(), &TPanel::StaticClass()}); }
