// The type information of the form classes: their published properties as form files see them.

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/forms/Forms.h"

const TEnumInfo& EnumInfo(TBorderIcon) {
  static const TEnumInfo info("TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
  return info;
}

const TEnumInfo& EnumInfo(TFormStyle) {
  static const TEnumInfo info("TFormStyle", {"fsNormal", "fsStayOnTop"});
  return info;
}

const TEnumInfo& EnumInfo(TPosition) {
  static const TEnumInfo info("TPosition", {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                            "poScreenCenter", "poDesktopCenter", "poMainFormCenter",
                                            "poOwnerFormCenter"});
  return info;
}

const TEnumInfo& EnumInfo(TWindowState) {
  static const TEnumInfo info("TWindowState", {"wsNormal", "wsMinimized", "wsMaximized"});
  return info;
}

const TEnumInfo& EnumInfo(TCloseAction) {
  static const TEnumInfo info("TCloseAction", {"caNone", "caHide", "caFree", "caMinimize"});
  return info;
}

const TClassInfo& TCustomForm::StaticClass() {
  // A form's size is its client size; its outer size follows from the frame.
  static const TClassInfo info = TClassBuilder<TCustomForm>("TCustomForm", TWinControl::StaticClass())
      .Redeclare("Width").Stored(false)
      .Redeclare("Height").Stored(false)
      .Redeclare("Color").Default(clBtnFace)
      .Redeclare("ParentColor").Default(false)
      .Redeclare("ParentFont").Default(false)
      .Redeclare("Visible").Default(false)
      .Declare("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl)
      .Declare("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
        .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize})
      .Declare("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle).Default(bsSizeable)
      .Declare("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight).NoDefault()
      .Declare("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth).NoDefault()
      .Declare("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle)
      .Declare("Icon", &TCustomForm::Icon)
      .Declare("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview)
      .Declare("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu)
      .Declare("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch).NoDefault()
      .Declare("Position", &TCustomForm::Position, &TCustomForm::SetPosition)
      .Declare("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled).Default(true)
      .Declare("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState)
      .Declare("OnActivate", &TCustomForm::OnActivate, &TCustomForm::SetOnActivate)
      .Declare("OnClose", &TCustomForm::OnClose, &TCustomForm::SetOnClose)
      .Declare("OnCloseQuery", &TCustomForm::OnCloseQuery, &TCustomForm::SetOnCloseQuery)
      .Declare("OnCreate", &TCustomForm::OnCreate, &TCustomForm::SetOnCreate)
      .Declare("OnDeactivate", &TCustomForm::OnDeactivate, &TCustomForm::SetOnDeactivate)
      .Declare("OnDestroy", &TCustomForm::OnDestroy, &TCustomForm::SetOnDestroy)
      .Declare("OnHide", &TCustomForm::OnHide, &TCustomForm::SetOnHide)
      .Declare("OnShow", &TCustomForm::OnShow, &TCustomForm::SetOnShow)
      .Declare("OnShortCut", &TCustomForm::OnShortCut, &TCustomForm::SetOnShortCut)
      .Build();
  return info;
}

const TClassInfo& TForm::StaticClass() {
  static const TClassInfo info = TClassBuilder<TForm>("TForm", TCustomForm::StaticClass())
      .Publish("ActiveControl", "Align", "Anchors", "BiDiMode", "BorderIcons", "BorderStyle", "Caption",
               "ClientHeight", "ClientWidth", "Color", "Constraints", "Ctl3D", "UseDockManager", "DockSite",
               "Enabled", "ParentFont", "Font", "FormStyle", "Icon", "KeyPreview", "Menu", "PixelsPerInch",
               "PopupMenu", "Position", "Scaled", "ShowHint", "Visible", "WindowState", "OnActivate",
               "OnCanResize", "OnClick", "OnClose", "OnCloseQuery", "OnConstrainedResize", "OnContextPopup",
               "OnCreate", "OnDblClick", "OnDestroy", "OnDeactivate", "OnDockDrop", "OnDockOver",
               "OnDragDrop", "OnDragOver", "OnGetSiteInfo", "OnHide", "OnKeyDown", "OnKeyPress", "OnKeyUp",
               "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnShortCut", "OnShow", "OnUnDock")
      .Build();
  return info;
}

void RegisterFormClasses() {
  RegisterControlClasses();
  RegisterClasses({&TForm::StaticClass(), &TMainMenu::StaticClass(), &TPopupMenu::StaticClass(),
                   &TMenuItem::StaticClass()});
}
