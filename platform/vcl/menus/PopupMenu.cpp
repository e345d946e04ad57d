#include "platform/core/ClassBuilder.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/menus/MenuDrawing.h"
#include "platform/vcl/menus/MenuLoop.h"
#include "platform/vcl/menus/Menus.h"

const TEnumInfo& EnumInfo(TPopupAlignment) {
  static const TEnumInfo info("TPopupAlignment", {"paLeft", "paRight", "paCenter"});
  return info;
}

namespace {

// A control's context-menu request opens its PopupMenu unless the menu has AutoPopup off.
bool PopupForControl(TComponent* menu, TControl& control, TPoint screen) {
  auto* popup = dynamic_cast<TPopupMenu*>(menu);
  if (!popup || !popup->AutoPopup()) return false;
  popup->SetPopupComponent(&control);
  popup->Popup(screen.X, screen.Y);
  return true;
}

}  // namespace

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {
  // Only a control whose PopupMenu is one of these needs it, so installing it here is enough.
  SetPopupMenuHandler(PopupForControl);
}

const TClassInfo& TPopupMenu::StaticClass() {
  static const TClassInfo info = TClassBuilder<TPopupMenu>("TPopupMenu", TMenu::StaticClass())
      .Declare("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment)
      .Declare("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true)
      .Declare("OnPopup", &TPopupMenu::OnPopup, &TPopupMenu::SetOnPopup)
      .Publish("Alignment", "AutoPopup", "BiDiMode", "ParentBiDiMode", "OnPopup")
      .Build();
  return info;
}

void TPopupMenu::Popup(int X, int Y) {
  if (const TControl* control = BiDiParent()) ParentBiDiModeChanged(control->BiDiMode());
  // OnPopup may still change the items, so they are laid out afterwards.
  if (onPopup_.Assigned()) onPopup_(this);
  const int width = LayoutPopup(*Items()).size.cx;
  TPopupAlignment alignment = alignment_;
  if (UseRightToLeftAlignment() && alignment != paCenter) alignment = alignment == paLeft ? paRight : paLeft;
  const int left = alignment == paRight ? X - width : alignment == paCenter ? X - width / 2 : X;
  if (TMenuItem* chosen = RunMenuLoop({Items(), {}, -1, false, {left, Y}})) chosen->Click();
}

const TControl* TPopupMenu::BiDiParent() const { return dynamic_cast<const TControl*>(popupComponent_); }

void TPopupMenu::SetPopupComponent(TComponent* component) {
  if (popupComponent_ == component) return;
  if (popupComponent_) popupComponent_->RemoveFreeNotification(this);
  popupComponent_ = component;
  if (component) component->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component == popupComponent_) popupComponent_ = nullptr;
  TMenu::Notification(component, operation);
}
