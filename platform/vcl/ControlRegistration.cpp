// The type information of the control classes: their published properties as form files see
// them, in declaration order.

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/Controls.h"

// The unnamed argument just selects the overload; its value is not used. The names are listed
// without numbers, so they have to stand in the order of the enum's own values, and a value added
// to the enum needs its name at the same place here. The record is built on the first call and
// shared afterwards.
const TEnumInfo& EnumInfo(TAlign) {
  static const TEnumInfo info("TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"});
  return info;
}

const TEnumInfo& EnumInfo(TAlignment) {
  static const TEnumInfo info("TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"});
  return info;
}

const TEnumInfo& EnumInfo(TAnchorKind) {
  static const TEnumInfo info("TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"});
  return info;
}

const TEnumInfo& EnumInfo(THelpType) {
  static const TEnumInfo info("THelpType", {"htKeyword", "htContext"});
  return info;
}

const TEnumInfo& EnumInfo(TFormBorderStyle) {
  static const TEnumInfo info("TFormBorderStyle",
                              {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
  return info;
}

// Default and Stored apply to the property named just before them, so they have to move along with
// it. Color, Font and ShowHint are stored by a condition, since their values may come from the
// parent. Color stands before ParentColor and ShowHint before ParentShowHint: SetColor and
// SetShowHint can clear the parent flag, so when properties are set in this order the flag has the
// last word. Font has a getter alone, as its object is changed in place and not replaced.
const TClassInfo& TControl::StaticClass() {
  static const TClassInfo info = TClassBuilder<TControl>("TControl", TComponent::StaticClass())
      .Property("Left", &TControl::Left, &TControl::SetLeft)
      .Property("Top", &TControl::Top, &TControl::SetTop)
      .Property("Width", &TControl::Width, &TControl::SetWidth)
      .Property("Height", &TControl::Height, &TControl::SetHeight)
      .Property("Align", &TControl::Align, &TControl::SetAlign)
      .Property("Anchors", &TControl::Anchors, &TControl::SetAnchors).Default(TAnchors{akLeft, akTop})
      .Property("Caption", &TControl::Caption, &TControl::SetCaption)
      .ColorProperty("Color", &TControl::Color, &TControl::SetColor).Default(clWindow)
        .Stored(&TControl::IsColorStored)
      .Property("Font", &TControl::Font).Stored(&TControl::IsFontStored)
      .Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true)
      .Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true)
      .Property("Cursor", &TControl::Cursor, &TControl::SetCursor)
      .Property("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true)
      .Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(true)
      .Property("Hint", &TControl::Hint, &TControl::SetHint)
      .Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).Stored(&TControl::IsShowHintStored)
      .Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true)
      .Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu)
      .Property("HelpType", &TControl::HelpType, &TControl::SetHelpType).Default(htContext)
      .Property("HelpKeyword", &TControl::HelpKeyword, &TControl::SetHelpKeyword)
      .Property("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext)
      .Property("OnClick", &TControl::OnClick, &TControl::SetOnClick)
      .Property("OnDblClick", &TControl::OnDblClick, &TControl::SetOnDblClick)
      .Property("OnContextPopup", &TControl::OnContextPopup, &TControl::SetOnContextPopup)
      .Property("OnMouseDown", &TControl::OnMouseDown, &TControl::SetOnMouseDown)
      .Property("OnMouseMove", &TControl::OnMouseMove, &TControl::SetOnMouseMove)
      .Property("OnMouseUp", &TControl::OnMouseUp, &TControl::SetOnMouseUp)
      .Property("OnResize", &TControl::OnResize, &TControl::SetOnResize)
      .Build();
  return info;
}

// Adds what needs a window: keyboard focus, tab order and key events. TabOrder has no default to
// compare with, so whether it is stored rests on HasParent; a tab position has meaning just among
// the controls of one parent. Calling TControl::StaticClass here makes sure that the base record
// exists first.
const TClassInfo& TWinControl::StaticClass() {
  static const TClassInfo info = TClassBuilder<TWinControl>("TWinControl", TControl::StaticClass())
      .Property("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D).Default(true)
      .Property("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D).Default(true)
      .Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).NoDefault()
        .Stored(&TWinControl::HasParent)
      .Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
      .Property("OnEnter", &TWinControl::OnEnter, &TWinControl::SetOnEnter)
      .Property("OnExit", &TWinControl::OnExit, &TWinControl::SetOnExit)
      .Property("OnKeyDown", &TWinControl::OnKeyDown, &TWinControl::SetOnKeyDown)
      .Property("OnKeyPress", &TWinControl::OnKeyPress, &TWinControl::SetOnKeyPress)
      .Property("OnKeyUp", &TWinControl::OnKeyUp, &TWinControl::SetOnKeyUp)
      .Build();
  return info;
}

// Adds no properties, yet needs a record of its own so that the class has its own name and its
// place below TControl.
const TClassInfo& TGraphicControl::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TGraphicControl>("TGraphicControl", TControl::StaticClass()).Build();
  return info;
}

const TClassInfo& TCustomControl::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TCustomControl>("TCustomControl", TWinControl::StaticClass()).Build();
  return info;
}

// Descends from TCanvas's record, not from a control's, and publishes nothing further.
const TClassInfo& TControlCanvas::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TControlCanvas>("TControlCanvas", TCanvas::StaticClass()).Build();
  return info;
}

// Taking the addresses calls each StaticClass, so the four records are built here if nothing has
// asked for them yet. A new control class in this group needs adding to the list; having a
// StaticClass does not register it.
void RegisterControlClasses() {
  RegisterClasses({&TControl::StaticClass(), &TWinControl::StaticClass(),
                   &TGraphicControl::StaticClass(), &TCustomControl::StaticClass()});
}
