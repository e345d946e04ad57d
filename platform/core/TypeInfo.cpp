/*
 * Builds the property list of a class and the name lookups, and keeps the registry that leads from
 * a class name to its type information. A class copies its parent's finished property list and
 * lays its own properties over it, so finding a property scans one list, while finding a method
 * walks up the parents. Lists and registry hold plain pointers: a parent must be complete before
 * its child is built, and whatever is pointed to must stay alive.
 */
#include "platform/core/TypeInfo.h"

#include <algorithm>

#include "platform/core/TextCase.h"

TEnumInfo::TEnumInfo(std::string typeName, std::vector<std::string> names)
    : typeName_(std::move(typeName)), names_(std::move(names)) {
  // emplace keeps an entry that is already there, so of two names that compare equal the lower
  // ordinal wins.
  for (int i = 0; i < Count(); ++i) ordinals_.emplace(names_[i], i);
}

const std::string& TEnumInfo::Name(int ordinal) const {
  if (ordinal < 0 || ordinal >= Count())
    throw EConvertError(std::to_string(ordinal) + " is not a value of " + typeName_);
  return names_[ordinal];
}

std::optional<int> TEnumInfo::Ordinal(std::string_view name) const {
  auto it = ordinals_.find(name);
  if (it == ordinals_.end()) return std::nullopt;
  return it->second;
}

TClassInfo::TClassInfo(std::string name, const TClassInfo* parent, TComponentFactory factory,
                       std::vector<TPropInfo> properties, std::vector<TMethodInfo> methods)
    : name_(std::move(name)),
      parent_(parent),
      factory_(factory),
      ownProperties_(std::move(properties)),
      ownMethods_(std::move(methods)) {
  if (parent_) properties_ = parent_->Properties();
  // The stored pointers lead into ownProperties_, so that vector must not change after
  // construction; copying the object is ruled out for the same reason.
  for (const TPropInfo& own : ownProperties_) {
    auto same = std::find_if(properties_.begin(), properties_.end(),
                             [&](const TPropInfo* p) { return SameText(p->Name, own.Name); });
    if (same != properties_.end())
      *same = &own;
    else
      properties_.push_back(&own);
  }
}

// A class inherits from itself too. Identity is the address of the type information, not its name.
bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c; c = c->parent_)
    if (c == &other) return true;
  return false;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
  for (const TPropInfo* p : properties_)
    if (SameText(p->Name, name)) return p;
  return nullptr;
}

// Starts at the class itself, so its own method hides an ancestor's method of the same name.
const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->parent_)
    for (const TMethodInfo& m : c->ownMethods_)
      if (SameText(m.Name, name)) return &m;
  return nullptr;
}

namespace {

std::map<std::string, const TClassInfo*, TIdentLess>& Registry() {
  // Created on first use, so a class can register during static initialisation, whatever the
  // order.
  static std::map<std::string, const TClassInfo*, TIdentLess> registry;
  return registry;
}

}  // namespace

void RegisterClass(const TClassInfo& info) {
  auto [it, inserted] = Registry().emplace(info.Name(), &info);
  // Registering the same object twice is harmless; only a different object under a taken name
  // throws, and the first one stays.
  if (!inserted && it->second != &info)
    throw EComponentError("A class named " + info.Name() + " already exists");
}

void RegisterClasses(std::initializer_list<const TClassInfo*> infos) {
  for (const TClassInfo* info : infos) RegisterClass(*info);
}

void UnRegisterClass(const TClassInfo& info) {
  auto it = Registry().find(info.Name());
  // The address check keeps a class that merely shares the name from removing the registered one.
  if (it != Registry().end() && it->second == &info) Registry().erase(it);
}

const TClassInfo* GetClass(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

const TClassInfo& FindClass(std::string_view name) {
  if (const TClassInfo* info = GetClass(name)) return *info;
  throw EClassNotFound("Class " + std::string(name) + " not found");
}
