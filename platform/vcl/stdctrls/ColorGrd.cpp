#include "platform/vcl/stdctrls/ColorGrd.h"

#include <algorithm>
#include <array>

#include "platform/core/ClassBuilder.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/gdi/Edges.h"
#include "platform/vcl/controls/InvalidOperation.h"

namespace {

constexpr std::array<TColor, TColorGrid::kColorCount> kPalette = {
    clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

void CheckIndex(int index) {
  if (index < 0 || index >= TColorGrid::kColorCount)
    throw EInvalidOperation("Colour index " + std::to_string(index) + " is not between 0 and 15");
}

// Black marks on light colours, white ones on dark colours.
TColor MarkColor(TColor cell) {
  const COLORREF c = ColorToRGB(cell);
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return r * 299 + g * 587 + b * 114 >= 128000 ? clBlack : clWhite;
}

}  // namespace

TColor PaletteColor(int index) {
  CheckIndex(index);
  return kPalette[static_cast<std::size_t>(index)];
}

const TEnumInfo& EnumInfo(TGridOrdering) {
  static const TEnumInfo info("TGridOrdering", {"go16x1", "go8x2", "go4x4", "go2x8", "go1x16"});
  return info;
}

const TClassInfo& TColorGrid::StaticClass() {
  static const TClassInfo info = TClassBuilder<TColorGrid>("TColorGrid", TCustomControl::StaticClass())
      .Redeclare("TabStop").Default(true)
      .Declare("BackgroundEnabled", &TColorGrid::BackgroundEnabled, &TColorGrid::SetBackgroundEnabled).Default(true)
      .Declare("BackgroundIndex", &TColorGrid::BackgroundIndex, &TColorGrid::SetBackgroundIndex).Range(0, 15)
      .Declare("ClickEnablesColor", &TColorGrid::ClickEnablesColor, &TColorGrid::SetClickEnablesColor)
      .Declare("ForegroundEnabled", &TColorGrid::ForegroundEnabled, &TColorGrid::SetForegroundEnabled).Default(true)
      .Declare("ForegroundIndex", &TColorGrid::ForegroundIndex, &TColorGrid::SetForegroundIndex).Range(0, 15)
      .Declare("GridOrdering", &TColorGrid::GridOrdering, &TColorGrid::SetGridOrdering).Default(go4x4)
      .Declare("Selection", &TColorGrid::Selection, &TColorGrid::SetSelection).Range(0, 15)
      .Declare("OnChange", &TColorGrid::OnChange, &TColorGrid::SetOnChange)
      .Publish("ClickEnablesColor", "Constraints", "Ctl3D", "DragCursor", "DragMode", "Enabled",
               "Font", "GridOrdering", "ForegroundIndex", "BackgroundIndex", "ForegroundEnabled",
               "BackgroundEnabled", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
               "Selection", "ShowHint", "TabOrder", "TabStop", "Visible", "OnChange", "OnClick",
               "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
               "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag", "Anchors")
      .Build();
  return info;
}

void RegisterColorGridClass() { RegisterClass(TColorGrid::StaticClass()); }

TColorGrid::TColorGrid(TComponent* owner) : TCustomControl(owner) {
  TControlStyle style = ControlStyle();
  style.Exclude(csAcceptsControls);
  style.Include(csOpaque);
  SetControlStyle(style);
  SetBounds(Left(), Top(), 100, 100);
  SetTabStop(true);
}

void TColorGrid::SetForegroundIndex(int value) {
  CheckIndex(value);
  if (value == foregroundIndex_) return;
  InvalidateCell(foregroundIndex_);
  foregroundIndex_ = value;
  InvalidateCell(value);
  Change();
}

void TColorGrid::SetBackgroundIndex(int value) {
  CheckIndex(value);
  if (value == backgroundIndex_) return;
  InvalidateCell(backgroundIndex_);
  backgroundIndex_ = value;
  InvalidateCell(value);
  Change();
}

void TColorGrid::SetForegroundEnabled(bool value) {
  if (value == foregroundEnabled_) return;
  foregroundEnabled_ = value;
  InvalidateCell(foregroundIndex_);
  Change();
}

void TColorGrid::SetBackgroundEnabled(bool value) {
  if (value == backgroundEnabled_) return;
  backgroundEnabled_ = value;
  InvalidateCell(backgroundIndex_);
  Change();
}

void TColorGrid::SetGridOrdering(TGridOrdering value) {
  if (value == gridOrdering_) return;
  gridOrdering_ = value;
  Invalidate();
}

void TColorGrid::SetSelection(int value) {
  CheckIndex(value);
  if (value == selection_) return;
  InvalidateCell(selection_);
  selection_ = value;
  InvalidateCell(value);
}

void TColorGrid::Change() {
  if (onChange_.Assigned()) onChange_(this);
}

int TColorGrid::Columns() const {
  static constexpr int kColumns[] = {16, 8, 4, 2, 1};
  return kColumns[gridOrdering_];
}

int TColorGrid::Rows() const { return kColorCount / Columns(); }

TRect TColorGrid::CellRect(int index) const {
  CheckIndex(index);
  const int w = ClientWidth() / Columns(), h = ClientHeight() / Rows();
  return Bounds(index % Columns() * w, index / Columns() * h, w, h);
}

int TColorGrid::CellAtPos(TPoint pos) const {
  for (int i = 0; i < kColorCount; ++i)
    if (CellRect(i).Contains(pos)) return i;
  return -1;
}

void TColorGrid::InvalidateCell(int index) {
  if (HandleAllocated()) InvalidateRect(Handle(), CellRect(index), false);
}

void TColorGrid::Paint() {
  TCanvas& canvas = *Canvas();
  TBrush& brush = *canvas.Brush();
  brush.SetStyle(bsSolid);
  brush.SetColor(Color());
  canvas.FillRect(ClientRect());
  canvas.SetFont(Font());
  for (int i = 0; i < kColorCount; ++i) {
    TRect cell = CellRect(i);
    if (Ctl3D()) {
      canvas.Handle()->DrawEdge(cell, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    } else {
      brush.SetColor(clWindowFrame);
      canvas.FrameRect(cell);
      cell = cell.Inflate(-1, -1);
    }
    brush.SetColor(kPalette[static_cast<std::size_t>(i)]);
    canvas.FillRect(cell);

    const bool fg = foregroundEnabled_ && i == foregroundIndex_;
    const bool bg = backgroundEnabled_ && i == backgroundIndex_;
    if (fg || bg) {
      const char* mark = fg && bg ? "FB" : fg ? "FG" : "BG";
      canvas.Font()->SetColor(MarkColor(kPalette[static_cast<std::size_t>(i)]));
      brush.SetStyle(bsClear);
      const TSize extent = canvas.TextExtent(mark);
      canvas.TextRect(cell, cell.Left + (cell.Width() - extent.cx) / 2, cell.Top + (cell.Height() - extent.cy) / 2,
                      mark);
      brush.SetStyle(bsSolid);
    }
    if (i == selection_ && Focused()) canvas.DrawFocusRect(cell.Inflate(-1, -1));
  }
}

void TColorGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const int cell = CellAtPos({x, y});
  if (cell >= 0) {
    if (CanFocus() && !Focused()) SetFocus();
    SetSelection(cell);
    if (button == mbLeft) {
      if (clickEnablesColor_) SetForegroundEnabled(true);
      if (foregroundEnabled_) SetForegroundIndex(cell);
    } else if (button == mbRight) {
      if (clickEnablesColor_) SetBackgroundEnabled(true);
      if (backgroundEnabled_) SetBackgroundIndex(cell);
    }
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

void TColorGrid::KeyDown(WORD& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  const int column = selection_ % Columns(), row = selection_ / Columns();
  switch (key) {
    case VK_LEFT: if (column > 0) SetSelection(selection_ - 1); break;
    case VK_RIGHT: if (column < Columns() - 1) SetSelection(selection_ + 1); break;
    case VK_UP: if (row > 0) SetSelection(selection_ - Columns()); break;
    case VK_DOWN: if (row < Rows() - 1) SetSelection(selection_ + Columns()); break;
    case 'F': if (foregroundEnabled_) SetForegroundIndex(selection_); break;
    case 'B': if (backgroundEnabled_) SetBackgroundIndex(selection_); break;
    default: return;
  }
  key = 0;
}

void TColorGrid::Dispatch(TMessage& message) {
  TCustomControl::Dispatch(message);
  // The selected cell shows the focus.
  if (message.Msg == WM_SETFOCUS || message.Msg == WM_KILLFOCUS) InvalidateCell(selection_);
  if (message.Msg == CM_CTL3DCHANGED) Invalidate();
}
