// The type information of the control classes. Every control publishes its bounds, cursor, hint
// and help; the rest is declared here for the concrete classes to publish.

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/controls/Controls.h"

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

const TEnumInfo& EnumInfo(TImeMode) {
  static const TEnumInfo info("TImeMode", {"imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha",
                                           "imHira", "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel"});
  return info;
}

const TEnumInfo& EnumInfo(TBiDiMode) {
  static const TEnumInfo info("TBiDiMode",
                              {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"});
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

const TEnumInfo& EnumInfo(TDragMode) {
  static const TEnumInfo info("TDragMode", {"dmManual", "dmAutomatic"});
  return info;
}

const TEnumInfo& EnumInfo(TDragKind) {
  static const TEnumInfo info("TDragKind", {"dkDrag", "dkDock"});
  return info;
}

const TEnumInfo& EnumInfo(TDragState) {
  static const TEnumInfo info("TDragState", {"dsDragEnter", "dsDragLeave", "dsDragMove"});
  return info;
}

const TClassInfo& TControl::StaticClass() {
  static const TClassInfo info = TClassBuilder<TControl>("TControl", TComponent::StaticClass())
      // The bounds are always written: each class makes its controls at its own size, and a
      // label's follows its caption, so no one default could stand for what a file leaves out.
      .Property("Left", &TControl::Left, &TControl::SetLeft).NoDefault()
      .Property("Top", &TControl::Top, &TControl::SetTop).NoDefault()
      .Property("Width", &TControl::Width, &TControl::SetWidth).NoDefault()
      .Property("Height", &TControl::Height, &TControl::SetHeight).NoDefault()
      .Property("Cursor", &TControl::Cursor, &TControl::SetCursor)
      .Property("Hint", &TControl::Hint, &TControl::SetHint)
      .Property("HelpType", &TControl::HelpType, &TControl::SetHelpType).Default(htContext)
      .Property("HelpKeyword", &TControl::HelpKeyword, &TControl::SetHelpKeyword)
      .Property("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext)
      .Declare("Align", &TControl::Align, &TControl::SetAlign)
      .Declare("Anchors", &TControl::Anchors, &TControl::SetAnchors).Default(TAnchors{akLeft, akTop})
      .Declare("Caption", &TControl::Caption, &TControl::SetCaption)
      .DeclareColor("Color", &TControl::Color, &TControl::SetColor).Default(clWindow)
        .Stored(&TControl::IsColorStored)
      .Declare("Font", &TControl::Font).Stored(&TControl::IsFontStored)
      .Declare("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true)
      .Declare("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true)
      .Declare("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true)
      .Declare("Visible", &TControl::Visible, &TControl::SetVisible).Default(true)
      .Declare("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).NoDefault().Stored(&TControl::IsShowHintStored)
      .Declare("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true)
      .Declare("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu)
      .Declare("BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode).NoDefault().Stored(&TControl::IsBiDiModeStored)
      .Declare("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode).Default(true)
      .Declare("OnClick", &TControl::OnClick, &TControl::SetOnClick)
      .Declare("OnDblClick", &TControl::OnDblClick, &TControl::SetOnDblClick)
      .Declare("OnContextPopup", &TControl::OnContextPopup, &TControl::SetOnContextPopup)
      .Declare("OnMouseDown", &TControl::OnMouseDown, &TControl::SetOnMouseDown)
      .Declare("OnMouseMove", &TControl::OnMouseMove, &TControl::SetOnMouseMove)
      .Declare("OnMouseUp", &TControl::OnMouseUp, &TControl::SetOnMouseUp)
      .Declare("OnResize", &TControl::OnResize, &TControl::SetOnResize)
      .Declare("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor).Default(crDrag)
      .Declare("DragMode", &TControl::DragMode, &TControl::SetDragMode)
      .Declare("OnDragDrop", &TControl::OnDragDrop, &TControl::SetOnDragDrop)
      .Declare("OnDragOver", &TControl::OnDragOver, &TControl::SetOnDragOver)
      .Declare("OnEndDrag", &TControl::OnEndDrag, &TControl::SetOnEndDrag)
      .Declare("OnStartDrag", &TControl::OnStartDrag, &TControl::SetOnStartDrag)
      .Declare("DragKind", &TControl::DragKind, &TControl::SetDragKind)
      .Declare("OnEndDock", &TControl::OnEndDock, &TControl::SetOnEndDock)
      .Declare("OnStartDock", &TControl::OnStartDock, &TControl::SetOnStartDock)
      .Declare("Constraints", &TControl::Constraints)
      .Declare("OnCanResize", &TControl::OnCanResize, &TControl::SetOnCanResize)
      .Declare("OnConstrainedResize", &TControl::OnConstrainedResize, &TControl::SetOnConstrainedResize)
      .Build();
  return info;
}

const TClassInfo& TWinControl::StaticClass() {
  static const TClassInfo info = TClassBuilder<TWinControl>("TWinControl", TControl::StaticClass())
      .Declare("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D).Default(true)
      .Declare("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D).Default(true)
      .Declare("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).NoDefault()
        .Stored(&TWinControl::HasParent)
      .Declare("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
      .Declare("ImeMode", &TWinControl::ImeMode, &TWinControl::SetImeMode).Default(imDontCare)
      .Declare("ImeName", &TWinControl::ImeName, &TWinControl::SetImeName)
      .Declare("OnEnter", &TWinControl::OnEnter, &TWinControl::SetOnEnter)
      .Declare("OnExit", &TWinControl::OnExit, &TWinControl::SetOnExit)
      .Declare("OnKeyDown", &TWinControl::OnKeyDown, &TWinControl::SetOnKeyDown)
      .Declare("OnKeyPress", &TWinControl::OnKeyPress, &TWinControl::SetOnKeyPress)
      .Declare("OnKeyUp", &TWinControl::OnKeyUp, &TWinControl::SetOnKeyUp)
      .Declare("DockSite", &TWinControl::DockSite, &TWinControl::SetDockSite)
      .Declare("UseDockManager", &TWinControl::UseDockManager, &TWinControl::SetUseDockManager)
      .Declare("OnDockDrop", &TWinControl::OnDockDrop, &TWinControl::SetOnDockDrop)
      .Declare("OnDockOver", &TWinControl::OnDockOver, &TWinControl::SetOnDockOver)
      .Declare("OnGetSiteInfo", &TWinControl::OnGetSiteInfo, &TWinControl::SetOnGetSiteInfo)
      .Declare("OnUnDock", &TWinControl::OnUnDock, &TWinControl::SetOnUnDock)
      .Build();
  return info;
}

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

const TClassInfo& TControlCanvas::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TControlCanvas>("TControlCanvas", TCanvas::StaticClass()).Build();
  return info;
}

void RegisterControlClasses() {
  RegisterClasses({&TControl::StaticClass(), &TWinControl::StaticClass(),
                   &TGraphicControl::StaticClass(), &TCustomControl::StaticClass()});
}
