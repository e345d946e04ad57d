#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/stdctrls/GroupBox.h"

// A radio button of a radio group: made and laid out by the group, never stored on its own.
class TCustomRadioGroup::TGroupButton : public TRadioButton {
public:
  TGroupButton(TCustomRadioGroup* group, int index) : TRadioButton(nullptr), group_(group), index_(index) {}
  void SetIndex(int index) { index_ = index; }
  void Click() override {
    TRadioButton::Click();
    if (Checked()) group_->ButtonChecked(index_);
  }

private:
  TCustomRadioGroup* group_;
  int index_;
};

const TClassInfo& TCustomRadioGroup::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCustomRadioGroup>("TCustomRadioGroup", TCustomGroupBox::StaticClass())
      .Declare("Columns", &TCustomRadioGroup::Columns, &TCustomRadioGroup::SetColumns).Range(1, 16).Default(1)
      .Declare("ItemIndex", &TCustomRadioGroup::ItemIndex, &TCustomRadioGroup::SetItemIndex).Default(-1)
      .Declare("Items", &TCustomRadioGroup::Items, &TCustomRadioGroup::SetItems)
      .Build();
  return info;
}

const TClassInfo& TRadioGroup::StaticClass() {
  static const TClassInfo info = TClassBuilder<TRadioGroup>("TRadioGroup", TCustomRadioGroup::StaticClass())
      .Publish("Align", "Anchors", "BiDiMode", "Caption", "Color", "Columns", "Constraints", "Ctl3D",
               "DragCursor", "DragKind", "DragMode", "Enabled", "Font", "ItemIndex", "Items",
               "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
               "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick", "OnContextPopup", "OnDragDrop",
               "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnStartDock", "OnStartDrag")
      .Build();
  return info;
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner)
    : TCustomGroupBox(owner), items_(std::make_unique<TStringList>()) {
  // The buttons come from the items, not from controls put on the group.
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls});
  items_->SetOnChange(TNotifyEvent(this, &TCustomRadioGroup::ItemsChanged));
}

TCustomRadioGroup::~TCustomRadioGroup() {
  items_->SetOnChange({});
  for (TGroupButton* b : buttons_) delete b;
}

TRadioButton* TCustomRadioGroup::Buttons(int index) const {
  if (index < 0 || index >= static_cast<int>(buttons_.size()))
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return buttons_[static_cast<std::size_t>(index)];
}

void TCustomRadioGroup::ItemsChanged(TObject*) {
  if (ComponentState().Contains(csLoading)) return;
  if (itemIndex_ >= items_->Count()) itemIndex_ = items_->Count() - 1;
  UpdateButtons();
}

void TCustomRadioGroup::Loaded() {
  TCustomGroupBox::Loaded();
  if (itemIndex_ >= items_->Count()) itemIndex_ = items_->Count() - 1;
  UpdateButtons();
}

void TCustomRadioGroup::UpdateButtons() {
  updating_ = true;
  while (static_cast<int>(buttons_.size()) > items_->Count()) {
    delete buttons_.back();
    buttons_.pop_back();
  }
  while (static_cast<int>(buttons_.size()) < items_->Count()) {
    auto* b = new TGroupButton(this, static_cast<int>(buttons_.size()));
    b->SetEnabled(Enabled());
    b->SetParent(this);
    buttons_.push_back(b);
  }
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    TGroupButton* b = buttons_[static_cast<std::size_t>(i)];
    b->SetIndex(i);
    b->SetCaption(items_->Strings(i));
    b->SetChecked(i == itemIndex_);
  }
  updating_ = false;
  ArrangeButtons();
}

void TCustomRadioGroup::ArrangeButtons() {
  if (buttons_.empty()) return;
  const int count = static_cast<int>(buttons_.size());
  const int perColumn = (count + columns_ - 1) / columns_;
  const int lineHeight = CaptionHeight();
  const int columnWidth = std::max(0, Width() - 10) / columns_;
  const int room = std::max(0, Height() - lineHeight - 5);
  const int buttonHeight = room / perColumn;
  const int topMargin = lineHeight + 1 + (room % perColumn) / 2;
  for (int i = 0; i < count; ++i) {
    // Right-to-left, the first column is the rightmost.
    int left = (i / perColumn) * columnWidth + 8;
    if (UseRightToLeftAlignment()) left = Width() - left - columnWidth;
    buttons_[static_cast<std::size_t>(i)]->SetBounds(left, (i % perColumn) * buttonHeight + topMargin, columnWidth,
                                                     buttonHeight);
  }
}

void TCustomRadioGroup::Resize() {
  TCustomGroupBox::Resize();
  ArrangeButtons();
}

void TCustomRadioGroup::SetColumns(int value) {
  value = std::clamp(value, 1, 16);
  if (value == columns_) return;
  columns_ = value;
  ArrangeButtons();
  Invalidate();
}

void TCustomRadioGroup::SetItemIndex(int value) {
  if (ComponentState().Contains(csLoading)) {
    // The items may not be read yet.
    itemIndex_ = value;
    return;
  }
  value = std::clamp(value, -1, static_cast<int>(buttons_.size()) - 1);
  if (value == itemIndex_) return;
  if (value == -1) {
    if (itemIndex_ >= 0) buttons_[static_cast<std::size_t>(itemIndex_)]->SetChecked(false);
    itemIndex_ = -1;
    return;
  }
  // Checking the button clears the others and comes back through ButtonChecked.
  buttons_[static_cast<std::size_t>(value)]->SetChecked(true);
}

void TCustomRadioGroup::ButtonChecked(int index) {
  if (updating_) return;
  itemIndex_ = index;
  Click();
}

void TCustomRadioGroup::Dispatch(TMessage& message) {
  TCustomGroupBox::Dispatch(message);
  switch (message.Msg) {
    case CM_ENABLEDCHANGED:
      for (TGroupButton* b : buttons_) b->SetEnabled(Enabled());
      break;
    case CM_FONTCHANGED:
    case CM_BIDIMODECHANGED: ArrangeButtons(); break;
  }
}
