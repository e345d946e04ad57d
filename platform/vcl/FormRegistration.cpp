// The type information of the form classes: their published properties as form files see them.

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/Forms.h"

// The names must stand in the order of the enumerators in Forms.h, since the list gives no values:
// biHelp is 3 and has the fourth name. The unnamed parameter only selects the overload.
const TEnumInfo& EnumInfo(TBorderIcon) {
  static const TEnumInfo info("TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
  return info;
}

const TEnumInfo& EnumInfo(TFormStyle) {
  static const TEnumInfo info("TFormStyle", {"fsNormal", "fsStayOnTop"});
  return info;
}

// A position added to the enum needs its name at the same place here; poScreenCenter, for
// instance, is 4 and takes the fifth name.
const TEnumInfo& EnumInfo(TPosition) {
  static const TEnumInfo info("TPosition", {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                            "poScreenCenter", "poDesktopCenter", "poMainFormCenter",
                                            "poOwnerFormCenter"});
  return info;
}

// Minimised comes before maximised here, as 1 and 2; swapping the names would swap the states in
// form files.
const TEnumInfo& EnumInfo(TWindowState) {
  static const TEnumInfo info("TWindowState", {"wsNormal", "wsMinimized", "wsMaximized"});
  return info;
}

// No property below has this type: it is the argument an OnClose handler changes.
const TEnumInfo& EnumInfo(TCloseAction) {
  static const TEnumInfo info("TCloseAction", {"caNone", "caHide", "caFree", "caMinimize"});
  return info;
}

// Stored, Default and NoDefault apply to the property just before them. The defaults for Color,
// ParentFont, Visible, BorderIcons, BorderStyle and Scaled repeat what the constructor and the
// member initialisers set, so change both together. PixelsPerInch has none because a new form
// starts with the dpi of the screen it runs on.
const TClassInfo& TCustomForm::StaticClass() {
  // A form's size is its client size; its outer size follows from the frame.
  static const TClassInfo info = TClassBuilder<TCustomForm>("TCustomForm", TWinControl::StaticClass())
      .Property("Width", &TCustomForm::Width, &TCustomForm::SetWidth).Stored(false)
      .Property("Height", &TCustomForm::Height, &TCustomForm::SetHeight).Stored(false)
      .ColorProperty("Color", &TCustomForm::Color, &TCustomForm::SetColor).Default(clBtnFace)
      .Property("ParentColor", &TCustomForm::ParentColor, &TCustomForm::SetParentColor).Default(false)
      .Property("ParentFont", &TCustomForm::ParentFont, &TCustomForm::SetParentFont).Default(false)
      .Property("Visible", &TCustomForm::Visible, &TCustomForm::SetVisible).Default(false)
      .Property("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl)
      .Property("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
        .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize})
      .Property("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle).Default(bsSizeable)
      .Property("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight).NoDefault()
      .Property("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth).NoDefault()
      .Property("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle)
      .Property("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview)
      .Property("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu)
      .Property("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch).NoDefault()
      .Property("Position", &TCustomForm::Position, &TCustomForm::SetPosition)
      .Property("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled).Default(true)
      .Property("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState)
      .Property("OnActivate", &TCustomForm::OnActivate, &TCustomForm::SetOnActivate)
      .Property("OnClose", &TCustomForm::OnClose, &TCustomForm::SetOnClose)
      .Property("OnCloseQuery", &TCustomForm::OnCloseQuery, &TCustomForm::SetOnCloseQuery)
      .Property("OnCreate", &TCustomForm::OnCreate, &TCustomForm::SetOnCreate)
      .Property("OnDeactivate", &TCustomForm::OnDeactivate, &TCustomForm::SetOnDeactivate)
      .Property("OnDestroy", &TCustomForm::OnDestroy, &TCustomForm::SetOnDestroy)
      .Property("OnHide", &TCustomForm::OnHide, &TCustomForm::SetOnHide)
      .Property("OnShow", &TCustomForm::OnShow, &TCustomForm::SetOnShow)
      .Build();
  return info;
}

// Adds no properties of its own; it is the class that gets registered, while TCustomForm serves
// only as its base.
const TClassInfo& TForm::StaticClass() {
  static const TClassInfo info = TClassBuilder<TForm>("TForm", TCustomForm::StaticClass()).Build();
  return info;
}

// ReadDesign calls this before each design it reads, so registering the same classes again has to
// stay harmless. A new component class that designs may contain must be registered here or in
// RegisterControlClasses, or by its own code before the read.
void RegisterFormClasses() {
  RegisterControlClasses();
  RegisterClasses({&TForm::StaticClass(), &TMainMenu::StaticClass(), &TPopupMenu::StaticClass(),
                   &TMenuItem::StaticClass()});
}
