/*
 * Keeps the ownership tree of components and the links through which they learn of each other's
 * end. Insertion and removal go through the owner, which changes its list and then or beforehand
 * sends a Notification down through everything it owns. Destruction marks the whole subtree, tells
 * the linked components, deletes the owned ones and finally leaves the owner. Names are checked
 * against the owner's list both on renaming and on joining. The lists hold raw pointers, so this
 * order of steps is what keeps them from dangling.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Filer.h"
#include "platform/core/Identifiers.h"
#include "platform/core/TextCase.h"
#include "platform/core/ListIndex.h"

// The info is built on the first call and shared by later ones.
const TClassInfo& TComponent::StaticClass() {
  // Name is written as the object's header in form files, not as a property.
  static const TClassInfo info = TClassBuilder<TComponent>("TComponent", TPersistent::StaticClass())
      .Property("Name", &TComponent::Name, &TComponent::SetName).Stored(false)
      .Property("Tag", &TComponent::Tag, &TComponent::SetTag)
      .Build();
  return info;
}

TComponent::TComponent(TComponent* owner) {
  // Runs while the derived class is not yet constructed: handlers of opInsert reach no more than
  // the TComponent part, and the name is still empty, so the name check cannot fail.
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Marks the whole subtree before anyone is notified, so handlers can already see csDestroying.
  Destroying();
  while (!freeNotifies_.empty()) {
    TComponent* client = freeNotifies_.back();
    // The link is taken off both sides before the call, so the loop shrinks on each pass and the
    // client no longer points back here.
    freeNotifies_.pop_back();
    client->Unlink(this);
    client->Notification(this, opRemove);
  }
  DestroyComponents();
  // Comes last; the owner then tells the remaining siblings and drops this pointer from its list.
  if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
  CheckListIndex(index, ComponentCount());
  return components_[index];
}

// Position among the owner's components, or -1 without an owner. It is a linear search, so the
// cost grows with the list.
int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  auto& siblings = owner_->components_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  // Unnamed components are allowed in any number, so an empty name must not match one of them.
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameText(c->name_, name)) return c;
  return nullptr;
}

void TComponent::ValidateRename(const TComponent* component, const std::string& newName) const {
  TComponent* same = FindComponent(newName);
  // A component may match itself, which lets it change just the letter case of its own name.
  if (same && same != component)
    throw EComponentError("A component named " + newName + " already exists");
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->owner_ == this) return;
  // Checked before leaving the old owner, so a name clash throws with both owners' lists
  // unchanged.
  ValidateRename(component, component->name_);
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
  // Design mode is switched on by a designing owner, but joining an owner that is not designing
  // does not switch it off.
  if (state_.Contains(csDesigning)) component->SetDesigning(true);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component->owner_ != this) return;
  // Sent while component is still in the list and still has its owner, so handlers can look at
  // both.
  Notification(component, opRemove);
  components_.erase(std::find(components_.begin(), components_.end(), component));
  component->owner_ = nullptr;
}

// The loop ends because each destructor calls RemoveComponent on this owner, which takes the
// pointer out of the list.
void TComponent::DestroyComponents() {
  while (!components_.empty()) delete components_.back();
}

void TComponent::Destroying() {
  // A marked component has already marked what it owned, so repeated calls from nested destructors
  // stop here.
  if (state_.Contains(csDestroying)) return;
  state_.Include(csDestroying);
  for (TComponent* c : components_) c->Destroying();
}

void TComponent::SetName(const std::string& name) {
  // An exact comparison, so a change of letter case goes on to be stored. A failed check below
  // throws before name_ is touched.
  if (name == name_) return;
  if (!name.empty() && !IsValidIdent(name))
    throw EComponentError("'" + name + "' is not a valid component name");
  if (owner_) owner_->ValidateRename(this, name);
  name_ = name;
}

void TComponent::SetDesigning(bool designing, bool withOwned) {
  SetStateFlag(csDesigning, designing);
  if (withOwned)
    for (TComponent* c : components_) c->SetDesigning(designing);
}

void TComponent::SetStateFlag(TComponentStateFlag flag, bool on) {
  if (on)
    state_.Include(flag);
  else
    state_.Exclude(flag);
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  // Looking on one side is enough, since links are made and removed in pairs.
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end()) {
    freeNotifies_.push_back(component);
    component->freeNotifies_.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  Unlink(component);
  component->Unlink(this);
}

// Drops one side of a link; does nothing if there is none, which is the usual case when
// Notification calls it for every removal.
void TComponent::Unlink(TComponent* component) {
  auto it = std::find(freeNotifies_.begin(), freeNotifies_.end(), component);
  if (it != freeNotifies_.end()) freeNotifies_.erase(it);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // Also applies when component merely changes owner, so a link still wanted afterwards has to be
  // requested again.
  if (operation == opRemove) RemoveFreeNotification(component);
  // Handlers may destroy components, so walk by index and recheck the bound.
  for (std::size_t i = components_.size(); i-- > 0;)
    if (i < components_.size()) components_[i]->Notification(component, operation);
}

void TComponent::Loaded() { state_.Exclude(csLoading); }

void TComponent::SetParentComponent(TComponent*) {}

// Looks no deeper than the root's own list. A component without a parent is reported by the root
// alone, so it is written once.
void TComponent::GetChildren(const TGetChildProc& proc, const TComponent* root) const {
  if (!root) return;
  for (TComponent* c : root->components_) {
    if (c == this) continue;
    TComponent* parent = c->GetParentComponent();
    if (parent == this || (this == root && parent == nullptr)) proc(c);
  }
}

void TComponent::DefineProperties(TFiler& filer) {
  TPersistent::DefineProperties(filer);
  // One helper serves both axes through a pointer to member. The inner lambdas copy axis, because
  // the parameter is gone once the helper returns.
  const auto coordinate = [this, &filer](const char* name, int TPoint::*axis) {
    filer.DefineProperty(
        name,
        [this, axis](const TFormValue& value) {
          // The form value is wider than int; 2147483648 is refused here instead of being cut down
          // by the cast.
          if (value.Kind != TFormValue::TKind::Integer || value.Integer < INT32_MIN || value.Integer > INT32_MAX)
            throw EReadError("Integer expected");
          designPosition_.*axis = static_cast<int>(value.Integer);
        },
        [this, axis] { return TFormValue::OfInteger(designPosition_.*axis); },
        designPosition_.*axis != 0);
  };
  coordinate("Left", &TPoint::X);
  coordinate("Top", &TPoint::Y);
}
