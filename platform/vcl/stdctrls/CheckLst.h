#pragma once
// A list box with a check box before each item. The check state belongs to the item and moves
// with it; a click on the box or Space toggles it.

#include "platform/vcl/stdctrls/CheckBoxState.h"
#include "platform/vcl/stdctrls/ListBox.h"

class TCheckListBox : public TCustomListBox {
public:
  explicit TCheckListBox(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // An index without an item raises EListError.
  bool Checked(int index) const { return State(index) == cbChecked; }
  void SetChecked(int index, bool checked) { SetState(index, checked ? cbChecked : cbUnchecked); }
  TCheckBoxState State(int index) const;
  void SetState(int index, TCheckBoxState state);
  // Toggling passes through cbGrayed too.
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool value) { allowGrayed_ = value; }
  // The boxes drawn with a thin frame of the shadow colour rather than sunken.
  bool Flat() const { return flat_; }
  void SetFlat(bool value);

  // After the user toggled an item's box.
  const TNotifyEvent& OnClickCheck() const { return onClickCheck_; }
  void SetOnClickCheck(const TNotifyEvent& e) { onClickCheck_ = e; }

protected:
  // The room an item's check box takes at its left: the frame control and a pixel either side.
  virtual int GetCheckWidth() const { return CHECKBOX_SIZE + 2; }
  virtual void ClickCheck();
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  TRect CheckArea(const TRect& item) const;
  void KeyPress(char32_t& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  void ToggleClickCheck(int index);

  bool allowGrayed_ = false;
  bool flat_ = true;
  TNotifyEvent onClickCheck_;
};

void RegisterCheckListBoxClasses();
