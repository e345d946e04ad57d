// Menu items and the tree they form under a menu.
#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Exception.h"
#include "platform/core/TextCase.h"
#include "platform/vcl/menus/Accelerator.h"
#include "platform/vcl/menus/Menus.h"

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  // Each item leaves this list as it goes, so take them from the back.
  while (!items_.empty()) delete items_.back();
  if (parent_) parent_->Remove(this);
}

const TClassInfo& TMenuItem::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TMenuItem>("TMenuItem", TComponent::StaticClass())
          .Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
          .Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked)
          .Property("Default", &TMenuItem::Default, &TMenuItem::SetDefault)
          .Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true)
          .Property("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex)
          .Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint)
          .Property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem)
          .Property("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut)
          .Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true)
          .Property("OnClick", &TMenuItem::OnClick, &TMenuItem::SetOnClick)
          .Build();
  return info;
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  Changed();
}

char32_t TMenuItem::Accelerator() const { return AcceleratorOf(caption_); }

void TMenuItem::SetShortCut(TShortCut shortCut) {
  shortCut_ = shortCut;
  Changed();
}

void TMenuItem::SetDefault(bool value) {
  default_ = value;
  Changed();
}

void TMenuItem::SetChecked(bool value) {
  checked_ = value;
  if (value && radioItem_ && parent_)
    for (TMenuItem* sibling : parent_->items_)
      if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) sibling->checked_ = false;
  Changed();
}

void TMenuItem::SetRadioItem(bool value) {
  radioItem_ = value;
  Changed();
}

void TMenuItem::SetGroupIndex(std::uint8_t value) {
  groupIndex_ = value;
  Changed();
}

void TMenuItem::SetEnabled(bool value) {
  enabled_ = value;
  Changed();
}

void TMenuItem::SetVisible(bool value) {
  visible_ = value;
  Changed();
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("Menu index out of bounds (" + std::to_string(index) + ")");
  return items_[static_cast<std::size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) throw EListError("No menu item to insert");
  for (const TMenuItem* p = this; p; p = p->parent_)
    if (p == item) throw EListError("A menu item cannot be inserted below itself");
  if (index < 0 || index > Count()) throw EListError("Menu index out of bounds (" + std::to_string(index) + ")");
  if (item->parent_) item->parent_->Remove(item);
  index = std::min(index, Count());  // moving within this item shortens the list first
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) throw EListError("The menu item is not in this menu");
  items_.erase(it);
  item->parent_ = nullptr;
  Changed();
}

void TMenuItem::Delete(int index) { delete Items(index); }

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  return root->menu_;
}

void TMenuItem::Click() {
  if (enabled_ && onClick_.Assigned()) onClick_(this);
}

TComponent* TMenuItem::GetParentComponent() const {
  if (!parent_) return nullptr;
  if (parent_->menu_) return parent_->menu_;
  return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
  else throw EComponentError("A menu item belongs in a menu or below another menu item");
}

void TMenuItem::GetChildren(const TGetChildProc& proc, const TComponent*) const {
  for (TMenuItem* item : items_) proc(item);
}

void TMenuItem::Changed() {
  if (TMenu* menu = GetParentMenu()) menu->MenuChanged();
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr)) {
  items_->menu_ = this;
}

TMenu::~TMenu() {
  // The items may be owned by the form as well; whichever goes first takes them out of the tree.
  items_->menu_ = nullptr;
}

const TClassInfo& TMenu::StaticClass() {
  static const TClassInfo info = TClassBuilder<TMenu>("TMenu", TComponent::StaticClass())
      .Declare("BiDiMode", &TMenu::BiDiMode, &TMenu::SetBiDiMode).NoDefault().Stored(&TMenu::IsBiDiModeStored)
      .Declare("ParentBiDiMode", &TMenu::ParentBiDiMode, &TMenu::SetParentBiDiMode).Default(true)
      .Build();
  return info;
}

void TMenu::SetBiDiMode(TBiDiMode value) {
  parentBiDiMode_ = false;
  ChangeBiDiMode(value);
}

void TMenu::SetParentBiDiMode(bool value) {
  parentBiDiMode_ = value;
  if (const TControl* parent = BiDiParent()) ParentBiDiModeChanged(parent->BiDiMode());
}

void TMenu::ParentBiDiModeChanged(TBiDiMode parentMode) {
  if (parentBiDiMode_) ChangeBiDiMode(parentMode);
}

void TMenu::ChangeBiDiMode(TBiDiMode value) {
  if (value == biDiMode_) return;
  biDiMode_ = value;
  MenuChanged();
}

namespace {

TMenuItem* FindShortCut(const TMenuItem& parent, TShortCut shortCut) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem* item = parent.Items(i);
    if (!item->Enabled() || !item->Visible()) continue;
    if (item->ShortCut() == shortCut && !item->IsLine()) return item;
    if (TMenuItem* below = FindShortCut(*item, shortCut)) return below;
  }
  return nullptr;
}

}  // namespace

TMenuItem* TMenu::FindItem(TShortCut shortCut) const {
  return shortCut == 0 ? nullptr : FindShortCut(*items_, shortCut);
}

bool TMenu::IsShortCut(const MSG& keyMessage) {
  if (keyMessage.message != WM_KEYDOWN && keyMessage.message != WM_SYSKEYDOWN) return false;
  TMenuItem* item = FindItem(ShortCutOfKey(keyMessage));
  if (!item) return false;
  item->Click();
  return true;
}

void TMenu::GetChildren(const TGetChildProc& proc, const TComponent* root) const {
  items_->GetChildren(proc, root);
}
