// The type information of the list boxes for form files.

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/stdctrls/ListBox.h"

const TEnumInfo& EnumInfo(TListBoxStyle) {
  static const TEnumInfo info("TListBoxStyle", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"});
  return info;
}

const TEnumInfo& EnumInfo(TOwnerDrawStateFlag) {
  static const TEnumInfo info("TOwnerDrawStateFlag", {"odSelected", "odGrayed", "odDisabled", "odChecked",
                                                      "odFocused", "odDefault", "odComboBoxEdit"});
  return info;
}

const TClassInfo& TCustomListBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCustomListBox>("TCustomListBox", TWinControl::StaticClass())
      .Redeclare("ParentColor").Default(false)
      .Redeclare("TabStop").Default(true)
      .Declare("BorderStyle", &TCustomListBox::BorderStyle, &TCustomListBox::SetBorderStyle).Default(bsSingle)
      .Declare("Columns", &TCustomListBox::Columns, &TCustomListBox::SetColumns)
      .Declare("ExtendedSelect", &TCustomListBox::ExtendedSelect, &TCustomListBox::SetExtendedSelect).Default(true)
      .Declare("IntegralHeight", &TCustomListBox::IntegralHeight, &TCustomListBox::SetIntegralHeight)
      // Always written: a standard list's item height is its font's, not one a default could name.
      .Declare("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight).NoDefault()
      .Declare("Items", &TCustomListBox::Items, &TCustomListBox::SetItems).Stored(&TCustomListBox::StoresItems)
      .Declare("MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect)
      .Declare("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted)
      .Declare("Style", &TCustomListBox::Style, &TCustomListBox::SetStyle).Default(lbStandard)
      .Declare("TabWidth", &TCustomListBox::TabWidth, &TCustomListBox::SetTabWidth)
      .Declare("OnDrawItem", &TCustomListBox::OnDrawItem, &TCustomListBox::SetOnDrawItem)
      .Declare("OnMeasureItem", &TCustomListBox::OnMeasureItem, &TCustomListBox::SetOnMeasureItem)
      .Build();
  return info;
}

const TClassInfo& TListBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TListBox>("TListBox", TCustomListBox::StaticClass())
      .Publish("Style", "Align", "Anchors", "BiDiMode", "BorderStyle", "Color", "Columns", "Constraints",
               "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled", "ExtendedSelect", "Font",
               "ImeMode", "ImeName", "IntegralHeight", "ItemHeight", "Items", "MultiSelect", "ParentBiDiMode", "ParentColor",
               "ParentCtl3D", "ParentFont",
               "ParentShowHint", "PopupMenu", "ShowHint", "Sorted", "TabOrder", "TabStop", "TabWidth",
               "Visible", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem",
               "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
               "OnMeasureItem", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag")
      .Build();
  return info;
}

void RegisterListBoxClasses() { RegisterClasses({&TCustomListBox::StaticClass(), &TListBox::StaticClass()}); }
