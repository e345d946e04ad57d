#pragma once
// Group boxes: an etched frame with a caption round the controls it holds. A radio group is a
// group box of radio buttons made from its Items, laid out in columns, one of them checked.

#include <memory>
#include <vector>

#include "platform/core/Strings.h"
#include "platform/vcl/stdctrls/CheckBox.h"

class TCustomGroupBox : public TCustomControl {
public:
  explicit TCustomGroupBox(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  void Dispatch(TMessage& message) override;

protected:
  // The children are laid out inside the frame, below the caption.
  void AlignControls(TControl* control, TRect& rect) override;
  void Paint() override;
  // The height of a line of the caption in the box's font.
  int CaptionHeight() const;
};

class TGroupBox : public TCustomGroupBox {
public:
  using TCustomGroupBox::TCustomGroupBox;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

class TCustomRadioGroup : public TCustomGroupBox {
public:
  explicit TCustomRadioGroup(TComponent* owner);
  ~TCustomRadioGroup() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // One radio button per item, in this order.
  TStrings* Items() const { return items_.get(); }
  void SetItems(TStrings* items) { items_->Assign(items); }
  // The checked item, -1 for none; values beyond the items are taken as the nearest. A change
  // fires OnClick.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int value);
  // Items run down the columns, as many in each as needed (1 to 16 columns).
  int Columns() const { return columns_; }
  void SetColumns(int value);

  // The radio button of an item, for tests and layouts.
  TRadioButton* Buttons(int index) const;

  void Dispatch(TMessage& message) override;

protected:
  void Loaded() override;
  void Resize() override;

private:
  class TGroupButton;
  void ItemsChanged(TObject*);
  void UpdateButtons();
  void ArrangeButtons();
  void ButtonChecked(int index);

  std::unique_ptr<TStringList> items_;
  std::vector<TGroupButton*> buttons_;
  int itemIndex_ = -1;
  int columns_ = 1;
  bool updating_ = false;
};

class TRadioGroup : public TCustomRadioGroup {
public:
  using TCustomRadioGroup::TCustomRadioGroup;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};
