#include "platform/vcl/stdctrls/Button.h"

#include "platform/core/ClassBuilder.h"
#include "platform/user/Input.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/ButtonDrawing.h"

namespace {

TWinControl* TopLevelOf(TControl* control) {
  TWinControl* top = dynamic_cast<TWinControl*>(control);
  while (top && top->Parent()) top = top->Parent();
  return top;
}

TWinControl* FocusedControlIn(TWinControl* top) {
  if (!top) return nullptr;
  if (top->Focused()) return top;
  std::vector<TWinControl*> list;
  top->GetTabOrderList(list);
  for (TWinControl* c : list)
    if (c->Focused()) return c;
  return nullptr;
}

}  // namespace

const TClassInfo& TButton::StaticClass() {
  static const TClassInfo info = TClassBuilder<TButton>("TButton", TButtonControl::StaticClass())
      .Declare("Cancel", &TButton::Cancel, &TButton::SetCancel)
      .Declare("Default", &TButton::Default, &TButton::SetDefault)
      .Declare("ModalResult", &TButton::ModalResult, &TButton::SetModalResult)
      .Redeclare("TabStop").Default(true)
      .Publish("Anchors", "BiDiMode", "Cancel", "Caption", "Constraints", "Default", "DragCursor",
               "DragKind", "DragMode", "Enabled", "Font", "ModalResult", "ParentBiDiMode", "ParentFont",
               "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick",
               "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit",
               "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
               "OnStartDock", "OnStartDrag")
      .Build();
  return info;
}

TButton::TButton(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 75, 25); }

void TButton::SetDefault(bool value) {
  if (value == default_) return;
  default_ = value;
  Invalidate();
}

bool TButton::Active() const {
  if (Focused()) return true;
  if (!default_) return false;
  return !dynamic_cast<TButton*>(FocusedControlIn(TopLevelOf(const_cast<TButton*>(this))));
}

void TButton::Click() {
  if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
  TButtonControl::Click();
}

void TButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGKEY: CMDialogKey(message); return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_FOCUSCHANGED:
      InvalidateButtonsOfWindow();
      break;
  }
  TButtonControl::Dispatch(message);
}

void TButton::CMDialogKey(TMessage& message) {
  const WPARAM key = message.WParam;
  const bool alt = (message.LParam >> 29) & 1;
  if (((key == VK_RETURN && Active()) || (key == VK_ESCAPE && cancel_)) && !alt && CanFocus()) {
    Click();
    message.Result = 1;
    return;
  }
  TButtonControl::Dispatch(message);
}

void TButton::InvalidateButtonsOfWindow() {
  TWinControl* top = TopLevelOf(this);
  if (!top) return;
  std::vector<TWinControl*> list;
  top->GetTabOrderList(list);
  for (TWinControl* c : list)
    if (dynamic_cast<TButton*>(c)) c->Invalidate();
}

void TButton::Paint() {
  DrawPushButton(*Canvas(), ClientRect(), Caption(), Font(),
                 {.pushed = Pushed(), .active = Active(), .focused = Focused(), .enabled = Enabled(),
                  .textFlags = DrawTextBiDiModeFlagsReadingOnly()});
}
