#include <algorithm>

#include "kellib/controls/KelCtrls.h"
#include "platform/core/ClassBuilder.h"

WPARAM TKelCustomListBox::ScrollRange() const {
  // Adding in 64 bits keeps the sum from wrapping at 32. The result is then capped at 65535, so
  // 65000 plus 1000 gives 65535 and not 66000.
  const std::uint64_t range = std::uint64_t{HorzScrollExtent()} + MeasuredPart();
  return static_cast<WPARAM>(std::min<std::uint64_t>(range, 0xFFFF));
}

const TClassInfo& TKelCustomListBox::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TKelCustomListBox>("TKelCustomListBox", TCustomListBox::StaticClass())
          .Declare("AutoHorzScroll", &TKelCustomListBox::AutoHorzScroll, &TKelCustomListBox::SetAutoHorzScroll)
            .Default(true)
          .Declare("HorzScrollExtent", &TKelCustomListBox::HorzScrollExtent,
                   &TKelCustomListBox::SetHorzScrollExtent)
          .Build();
  return info;
}

const TClassInfo& TKelListBox::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TKelListBox>("TKelListBox", TKelCustomListBox::StaticClass())
      .Publish("Align", "AutoHorzScroll", "BorderStyle", "Color", "Columns", "Ctl3D", "DragCursor",
               "DragMode", "Enabled", "ExtendedSelect", "Font", "IntegralHeight", "ItemHeight", "Items",
               "HorzScrollExtent", "MultiSelect", "ParentColor", "ParentCtl3D", "ParentFont",
               "ParentShowHint", "PopupMenu", "ShowHint", "Sorted", "Style", "TabOrder", "TabStop",
               "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem", "OnEndDrag",
               "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMeasureItem", "OnMouseDown",
               "OnMouseMove", "OnMouseUp", "OnStartDrag", "ImeMode", "ImeName", "TabWidth", "Anchors", "BiDiMode", "Constraints",
               "DragKind", "ParentBiDiMode", "OnEndDock", "OnStartDock", "OnContextPopup")
      .Build();
  return info;
}
