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
                       std::vector<TPropInfo> declared, std::vector<std::string> published,
                       std::vector<TMethodInfo> methods)
    : name_(std::move(name)),
      parent_(parent),
      factory_(factory),
      declared_(std::move(declared)),
      ownMethods_(std::move(methods)) {
  auto ownDeclaration = [this](std::string_view name) -> const TPropInfo* {
    for (const TPropInfo& p : declared_)
      if (SameText(p.Name, name)) return &p;
    return nullptr;
  };
  auto position = [this](std::string_view name) {
    return std::find_if(properties_.begin(), properties_.end(),
                        [&](const TPropInfo* p) { return SameText(p->Name, name); });
  };
  if (parent_) properties_ = parent_->Properties();
  for (const TPropInfo*& inherited : properties_)
    if (const TPropInfo* own = ownDeclaration(inherited->Name)) inherited = own;
  const std::size_t inheritedCount = properties_.size();
  for (const std::string& name : published) {
    const TPropInfo* p = FindDeclared(name);
    if (!p) throw EComponentError(name_ + " publishes " + name + ", which no class declares");
    auto same = position(name);
    if (same == properties_.end()) {
      properties_.push_back(p);
    } else if (same - properties_.begin() >= static_cast<std::ptrdiff_t>(inheritedCount)) {
      throw EComponentError(name_ + " publishes " + name + " twice");
    } else if (!ownDeclaration(name)) {
      // Publishing again is only a way to give an inherited property new qualifiers.
      throw EComponentError(name_ + " publishes " + name + ", which " + parent_->Name() +
                            " already publishes");
    }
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

const TPropInfo* TClassInfo::FindDeclared(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->parent_)
    for (const TPropInfo& p : c->declared_)
      if (SameText(p.Name, name)) return &p;
  return nullptr;
}

// Starts at the class itself, so its own method hides an ancestor's method of the same name.
const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->parent_)
    for (const TMethodInfo& m : c->ownMethods_)
      if (SameText(m.Name, name)) return &m;
  return nullptr;
}

std::vector<const TMethodInfo*> TClassInfo::Methods() const {
  std::vector<const TMethodInfo*> methods;
  for (const TClassInfo* c = this; c; c = c->parent_)
    for (const TMethodInfo& m : c->ownMethods_) methods.push_back(&m);
  return methods;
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

std::vector<const TClassInfo*> RegisteredClasses() {
  std::vector<const TClassInfo*> classes;
  for (const auto& [name, info] : Registry()) classes.push_back(info);
  return classes;
}
