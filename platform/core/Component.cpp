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

// FNV-1a over the ASCII capitals, as SameText compares.
std::size_t TComponent::TNameHash::operator()(std::string_view name) const {
  std::uint64_t hash = 14695981039346656037u;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    hash = (hash ^ byte) * 1099511628211u;
  }
  return static_cast<std::size_t>(hash);
}

bool TComponent::TSameName::operator()(std::string_view a, std::string_view b) const {
  return SameText(a, b);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  const auto it = names_.find(name);
  return it == names_.end() ? nullptr : it->second;
}

void TComponent::ValidateRename(const TComponent* component, const std::string& newName) const {
  TComponent* same = FindComponent(newName);
  // A component may match itself, which lets it change just the letter case of its own name.
  if (same && same != component)
    throw EComponentError("A component named " + newName + " already exists");
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->owner_ == this) return;
  ValidateRename(component, component->name_);
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  if (!component->name_.empty()) names_.emplace(component->name_, component);
  component->owner_ = this;
  component->UpdateWatchers();
  if (state_.Contains(csDesigning)) component->SetDesigning(true);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component->owner_ != this) return;
  Notification(component, opRemove);
  // Components mostly leave newest first.
  components_.erase(std::find(components_.rbegin(), components_.rend(), component).base() - 1);
  if (!component->name_.empty()) names_.erase(component->name_);
  if (component->listedAsWatcher_) {
    watchers_.erase(std::find(watchers_.begin(), watchers_.end(), component));
    component->listedAsWatcher_ = false;
    UpdateWatchers();
  }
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
  if (name == name_) return;
  if (!name.empty() && !IsValidIdent(name))
    throw EComponentError("'" + name + "' is not a valid component name");
  if (owner_) {
    owner_->ValidateRename(this, name);
    if (!name_.empty()) owner_->names_.erase(name_);
    if (!name.empty()) owner_->names_.emplace(name, this);
  }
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
  if (!component || component == this || LinkedWith(component)) return;
  freeNotifies_.push_back(component);
  component->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component || !LinkedWith(component)) return;
  Unlink(component);
  component->Unlink(this);
}

// Links are mutual, so the shorter list answers: a form linked with each of its many controls
// looks at a control's few links.
bool TComponent::LinkedWith(const TComponent* component) const {
  const bool mine = freeNotifies_.size() <= component->freeNotifies_.size();
  const std::vector<TComponent*>& links = mine ? freeNotifies_ : component->freeNotifies_;
  const TComponent* wanted = mine ? component : this;
  return std::find(links.rbegin(), links.rend(), wanted) != links.rend();
}

void TComponent::Unlink(TComponent* component) {
  // The newest link is the likeliest to go.
  auto it = std::find(freeNotifies_.rbegin(), freeNotifies_.rend(), component);
  if (it != freeNotifies_.rend()) freeNotifies_.erase(it.base() - 1);
}

void TComponent::SetWatching(bool watching) {
  watching_ = watching;
  UpdateWatchers();
}

// Keeps this component among its owner's watchers exactly while it, or something it owns,
// watches; the owner then may start or stop being one of its own owner's.
void TComponent::UpdateWatchers() {
  const bool listed = owner_ && (watching_ || !watchers_.empty());
  if (listed == listedAsWatcher_) return;
  std::vector<TComponent*>& list = owner_->watchers_;
  if (listed)
    list.push_back(this);
  else
    list.erase(std::find(list.begin(), list.end(), this));
  listedAsWatcher_ = listed;
  owner_->UpdateWatchers();
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove) RemoveFreeNotification(component);
  // A component destroyed tells its links itself; one that only leaves does not.
  const bool leavesLinked = operation == opRemove && !component->freeNotifies_.empty() &&
                            !component->state_.Contains(csDestroying);
  const std::vector<TComponent*>& told = leavesLinked ? components_ : watchers_;
  // Handlers may destroy components, so walk by index and recheck the bound.
  for (std::size_t i = told.size(); i-- > 0;)
    if (i < told.size()) told[i]->Notification(component, operation);
}

void TComponent::Loaded() { state_.Exclude(csLoading); }

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::GetChildren(const TGetChildProc& proc, const TComponent* root) const {
  if (!root) return;
  if (root->childIndex_) {
    const auto it = root->childIndex_->find(this);
    if (it != root->childIndex_->end())
      for (TComponent* c : it->second)
        if (c != this) proc(c);
    return;
  }
  for (TComponent* c : root->components_) {
    if (c == this) continue;
    TComponent* parent = c->GetParentComponent();
    if (parent == this || (this == root && parent == nullptr)) proc(c);
  }
}

void TComponent::DefineProperties(TFiler& filer) {
  TPersistent::DefineProperties(filer);
  const auto coordinate = [this, &filer](const char* name, int TPoint::*axis) {
    filer.DefineProperty(
        name,
        [this, axis](const TFormValue& value) {
          if (value.Kind() != TFormValue::TKind::Integer || value.Integer() < INT32_MIN ||
              value.Integer() > INT32_MAX)
            throw EReadError("Integer expected");
          designPosition_.*axis = static_cast<int>(value.Integer());
        },
        [this, axis] { return TFormValue::OfInteger(designPosition_.*axis); },
        designPosition_.*axis != 0);
  };
  coordinate("Left", &TPoint::X);
  coordinate("Top", &TPoint::Y);
}
