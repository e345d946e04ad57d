// The type information of the list boxes for form files.

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/ListBox.h"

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
      .Property("BorderStyle", &TCustomListBox::BorderStyle, &TCustomListBox::SetBorderStyle).Default(bsSingle)
      .Property("Columns", &TCustomListBox::Columns, &TCustomListBox::SetColumns)
      .Property("ExtendedSelect", &TCustomListBox::ExtendedSelect, &TCustomListBox::SetExtendedSelect).Default(true)
      .Property("IntegralHeight", &TCustomListBox::IntegralHeight, &TCustomListBox::SetIntegralHeight)
      .Property("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight).Default(16)
      .Property("Items", &TCustomListBox::Items, &TCustomListBox::SetItems).Stored(&TCustomListBox::StoresItems)
      .Property("MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect)
      .Property("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted)
      .Property("Style", &TCustomListBox::Style, &TCustomListBox::SetStyle).Default(lbStandard)
      .Property("TabWidth", &TCustomListBox::TabWidth, &TCustomListBox::SetTabWidth)
      .Property("OnDrawItem", &TCustomListBox::OnDrawItem, &TCustomListBox::SetOnDrawItem)
      .Property("OnMeasureItem", &TCustomListBox::OnMeasureItem, &TCustomListBox::SetOnMeasureItem)
      .Build();
  return info;
}

const TClassInfo& TListBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TListBox>("TListBox", TCustomListBox::StaticClass()).Build();
  return info;
}

void RegisterListBoxClasses() { RegisterClasses({&TCustomListBox::StaticClass(), &TListBox::StaticClass()}); }
