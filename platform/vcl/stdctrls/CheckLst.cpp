#include "platform/vcl/stdctrls/CheckLst.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/ListIndex.h"

TCheckListBox::TCheckListBox(TComponent* owner) : TCustomListBox(owner) {}

TCheckBoxState TCheckListBox::State(int index) const {
  CheckListIndex(index, ItemCount());
  return static_cast<TCheckBoxState>(ItemCheck(index));
}

void TCheckListBox::SetState(int index, TCheckBoxState state) {
  CheckListIndex(index, ItemCount());
  if (ItemCheck(index) == state) return;
  SetItemCheck(index, state);
  Invalidate();
}

void TCheckListBox::ToggleClickCheck(int index) {
  if (index < 0 || index >= ItemCount() || !Enabled()) return;
  switch (State(index)) {
    case cbUnchecked: SetState(index, allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(index, cbUnchecked); break;
    case cbGrayed: SetState(index, cbChecked); break;
  }
  ClickCheck();
}

void TCheckListBox::ClickCheck() {
  if (onClickCheck_.Assigned()) onClickCheck_(this);
}

// The box of an item: at its left, at its right under right-to-left alignment.
TRect TCheckListBox::CheckArea(const TRect& item) const {
  TRect area = item;
  if (UseRightToLeftAlignment()) area.Left = area.Right - GetCheckWidth();
  else area.Right = area.Left + GetCheckWidth();
  return area;
}

void TCheckListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  // The box stands on the list's own colour; the selection starts after it.
  const TColor selection = Canvas()->Brush()->Color();
  const TRect boxArea = CheckArea(rect);
  Canvas()->Brush()->SetColor(Color());
  Canvas()->FillRect(boxArea);
  const int side = CHECKBOX_SIZE;
  TRect box = Bounds(boxArea.Left + (boxArea.Width() - side) / 2, boxArea.Top + (boxArea.Height() - side) / 2, side, side);
  unsigned look = DFCS_BUTTONCHECK;
  if (ItemCheck(index) == cbChecked) look |= DFCS_CHECKED;
  if (ItemCheck(index) == cbGrayed) look = DFCS_BUTTON3STATE | DFCS_CHECKED;
  if (!Enabled()) look |= DFCS_INACTIVE;
  Canvas()->Handle()->DrawFrameControl(box, DFC_BUTTON, look);
  Canvas()->Brush()->SetColor(selection);
  TRect text = rect;
  if (UseRightToLeftAlignment()) text.Right = boxArea.Left;
  else text.Left = boxArea.Right;
  TCustomListBox::DrawItem(index, text, state);
}

void TCheckListBox::KeyPress(char32_t& key) {
  if (key == U' ') {
    TWinControl::KeyPress(key);
    if (key == 0) return;
    ToggleClickCheck(ItemIndex());
    key = 0;
    return;
  }
  TCustomListBox::KeyPress(key);
}

void TCheckListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomListBox::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  const int index = ItemAtPos({x, y}, true);
  if (index >= 0 && CheckArea(ItemRect(index)).Contains({x, y})) ToggleClickCheck(index);
}

const TClassInfo& TCheckListBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCheckListBox>("TCheckListBox", TCustomListBox::StaticClass())
      .Declare("AllowGrayed", &TCheckListBox::AllowGrayed, &TCheckListBox::SetAllowGrayed)
      .Declare("OnClickCheck", &TCheckListBox::OnClickCheck, &TCheckListBox::SetOnClickCheck)
      .Publish("OnClickCheck", "Align", "AllowGrayed", "Anchors", "BiDiMode", "BorderStyle", "Color",
               "Columns", "Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled", "Font",
               "ImeMode", "ImeName", "IntegralHeight", "ItemHeight", "Items", "ParentBiDiMode", "ParentColor", "ParentCtl3D",
               "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Sorted", "Style", "TabOrder",
               "TabStop", "TabWidth", "Visible", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop",
               "OnDragOver", "OnDrawItem", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
               "OnKeyPress", "OnKeyUp", "OnMeasureItem", "OnMouseDown", "OnMouseMove", "OnMouseUp",
               "OnStartDock", "OnStartDrag")
      .Build();
  return info;
}

void RegisterCheckListBoxClasses() { RegisterClasses({&TCheckListBox::StaticClass()}); }
