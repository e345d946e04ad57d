#pragma once
// A check list box whose horizontal scroll range is its widest item (with AutoHorzScroll) plus
// HorzScrollExtent plus the room of an item's check box, up to the 65535 pixels a list can
// scroll.

#include "kellib/controls/AutoHorzScroll.h"
#include "platform/vcl/stdctrls/CheckLst.h"

class TKelCheckListBox : public TWithAutoHorzScroll<TCheckListBox> {
public:
  using TWithAutoHorzScroll<TCheckListBox>::TWithAutoHorzScroll;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

protected:
  WPARAM ScrollRange() const override;
  bool AppliesOnlyWhenWider() const override { return true; }
  void ExtentChanged() override { Apply(); }
};
