#include "platform/vcl/stdctrls/CheckBox.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/user/Input.h"
#include "platform/vcl/stdctrls/ButtonDrawing.h"

const TClassInfo& TCustomCheckBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCustomCheckBox>("TCustomCheckBox", TButtonControl::StaticClass())
      .Declare("Alignment", &TCustomCheckBox::Alignment, &TCustomCheckBox::SetAlignment).Default(taRightJustify)
      .Declare("AllowGrayed", &TCustomCheckBox::AllowGrayed, &TCustomCheckBox::SetAllowGrayed)
      .Declare("Checked", &TCustomCheckBox::Checked, &TCustomCheckBox::SetChecked).Stored(false)
      .Declare("State", &TCustomCheckBox::State, &TCustomCheckBox::SetState)
      .Redeclare("TabStop").Default(true)
      .Build();
  return info;
}

const TClassInfo& TCheckBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCheckBox>("TCheckBox", TCustomCheckBox::StaticClass())
      .Publish("Alignment", "AllowGrayed", "Anchors", "BiDiMode", "Caption", "Checked", "Color",
               "Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled", "Font",
               "ParentBiDiMode", "ParentColor", "ParentCtl3D",
               "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "State", "TabOrder", "TabStop",
               "Visible", "OnClick", "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",
               "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
               "OnMouseUp", "OnStartDock", "OnStartDrag")
      .Build();
  return info;
}

const TClassInfo& TRadioButton::StaticClass() {
  static const TClassInfo info = TClassBuilder<TRadioButton>("TRadioButton", TButtonControl::StaticClass())
      .Declare("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment).Default(taRightJustify)
      .Declare("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked)
      .Publish("Alignment", "Anchors", "BiDiMode", "Caption", "Checked", "Color", "Constraints", "Ctl3D",
               "DragCursor", "DragKind", "DragMode", "Enabled", "Font", "ParentBiDiMode", "ParentColor",
               "ParentCtl3D", "ParentFont",
               "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick",
               "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",
               "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
               "OnMouseUp", "OnStartDock", "OnStartDrag")
      .Build();
  return info;
}

TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 97, 17); }

void TCustomCheckBox::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
  if (value == state_) return;
  state_ = value;
  Invalidate();
  Click();
}

void TCustomCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TCustomCheckBox::AcceleratorPressed() {
  SetFocus();
  Toggle();
}

void TCustomCheckBox::Paint() {
  unsigned mark = DFCS_BUTTONCHECK;
  if (state_ == cbChecked) mark |= DFCS_CHECKED;
  if (state_ == cbGrayed) mark |= DFCS_BUTTON3STATE | DFCS_CHECKED;
  DrawCheckButton(*Canvas(), ClientRect(), Caption(), Font(), mark, BiDiAlignment(alignment_),
                  {.pushed = Pushed(), .active = false, .focused = Focused(), .enabled = Enabled(),
                   .textFlags = DrawTextBiDiModeFlagsReadingOnly()});
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {
  SetBounds(0, 0, 113, 17);
  SetTabStop(false);
}

void TRadioButton::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TRadioButton::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  SetTabStop(value);
  Invalidate();
  if (!value) return;
  TurnSiblingsOff();
  Click();
}

void TRadioButton::TurnSiblingsOff() {
  if (!Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i)
    if (auto* sibling = dynamic_cast<TRadioButton*>(Parent()->Controls(i)); sibling && sibling != this)
      sibling->SetChecked(false);
}

void TRadioButton::AcceleratorPressed() {
  SetFocus();
  SetChecked(true);
}

void TRadioButton::KeyDown(WORD& key, TShiftState shift) {
  TButtonControl::KeyDown(key, shift);
  const bool forward = key == VK_RIGHT || key == VK_DOWN;
  if (!(forward || key == VK_LEFT || key == VK_UP) || !Parent()) return;
  // The next radio button of the parent in tab order, round the end, that can take the focus.
  std::vector<TWinControl*> order;
  Parent()->GetTabOrderList(order);
  std::erase_if(order, [this](TWinControl* c) {
    return c->Parent() != Parent() || !dynamic_cast<TRadioButton*>(c) || (c != this && !c->CanFocus());
  });
  const auto self = std::find(order.begin(), order.end(), this);
  if (order.size() < 2 || self == order.end()) return;
  const std::size_t n = order.size(), at = static_cast<std::size_t>(self - order.begin());
  auto* next = static_cast<TRadioButton*>(order[forward ? (at + 1) % n : (at + n - 1) % n]);
  key = 0;
  next->SetFocus();
  next->SetChecked(true);
}

void TRadioButton::Paint() {
  DrawCheckButton(*Canvas(), ClientRect(), Caption(), Font(), DFCS_BUTTONRADIO | (checked_ ? DFCS_CHECKED : 0u),
                  BiDiAlignment(alignment_),
                  {.pushed = Pushed(), .active = false, .focused = Focused(), .enabled = Enabled(),
                   .textFlags = DrawTextBiDiModeFlagsReadingOnly()});
}
