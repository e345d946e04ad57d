#pragma once
// Run-time type information: per class its name, parent, factory, declared properties, the
// published ones in their order, and published methods; per enumeration its names. Classes that a
// form file names are found through the class registry.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Identifiers.h"

class TObject;
class TComponent;
class TClassInfo;

class EClassNotFound : public Exception { using Exception::Exception; };

// The names of an enumeration's values, indexed by ordinal (ordinals run from 0).
class TEnumInfo {
public:
  TEnumInfo(std::string typeName, std::vector<std::string> names);
  TEnumInfo(const TEnumInfo&) = delete;
  TEnumInfo& operator=(const TEnumInfo&) = delete;

  const std::string& TypeName() const { return typeName_; }
  int Count() const { return static_cast<int>(names_.size()); }
  // The name of an ordinal; EConvertError when out of range.
  const std::string& Name(int ordinal) const;
  std::optional<int> Ordinal(std::string_view name) const;

private:
  std::string typeName_;
  std::vector<std::string> names_;
  std::map<std::string, int, TIdentLess> ordinals_;
};

// An enumeration type E makes its names known by a function found next to it:
//   const TEnumInfo& EnumInfo(E);
template <class E>
const std::string& GetEnumName(E value) {
  return EnumInfo(E{}).Name(static_cast<int>(value));
}
template <class E>
std::optional<E> GetEnumValue(std::string_view name) {
  auto ordinal = EnumInfo(E{}).Ordinal(name);
  if (!ordinal) return std::nullopt;
  return static_cast<E>(*ordinal);
}

enum class TTypeKind {
  Integer, Boolean, Enumeration, Set, String, Char, Float, Color,
  Class,      // a sub-object the owner keeps (a font, a string list, a collection)
  Component,  // a reference to another component
  Method      // an event
};

// An event's value as the type information sees it: the bound method's name and, when read
// from a form file, the callable (a std::function of the event's signature).
struct TMethodBinding {
  std::string Name;
  std::any Function;
  friend bool operator==(const TMethodBinding& a, const TMethodBinding& b) { return a.Name == b.Name; }
};

// Ordinals (integers, Booleans, enumerations, set bits, characters, colours) travel as
// int64_t, floats as long double, sub-objects and component references as TObject*.
using TPropValue = std::variant<std::int64_t, long double, std::string, TObject*, TMethodBinding>;

struct TPropInfo {
  std::string Name;
  TTypeKind Kind = TTypeKind::Integer;
  std::int64_t MinValue = 0;  // integers and characters
  std::int64_t MaxValue = 0;
  const TEnumInfo* Enum = nullptr;            // enumerations; the element type of sets
  const TClassInfo* ObjectClass = nullptr;    // sub-objects and component references
  std::optional<std::type_index> Signature;  // events
  TPropValue Default;
  bool HasDefault = true;  // false: always written
  std::function<TPropValue(const TObject&)> Get;
  std::function<void(TObject&, const TPropValue&)> Set;  // empty for a sub-object without setter
  std::function<bool(const TObject&)> Stored;            // empty: stored

  bool IsStored(const TObject& object) const { return !Stored || Stored(object); }
  bool HoldsDefault(const TObject& object) const { return HasDefault && Get(object) == Default; }
};

struct TMethodInfo {
  std::string Name;
  std::type_index Signature;
  std::function<std::any(TObject&)> Bind;  // a std::function of the signature calling the method
};

using TComponentFactory = TComponent* (*)(TComponent* owner);

class TClassInfo {
public:
  // `declared`: the properties this class declares, or redeclares with new qualifiers.
  // `published`: the names it publishes, in order, each declared by it or by an ancestor.
  // EComponentError when a name is declared by no class or published twice.
  TClassInfo(std::string name, const TClassInfo* parent, TComponentFactory factory,
             std::vector<TPropInfo> declared, std::vector<std::string> published,
             std::vector<TMethodInfo> methods);
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  const std::string& Name() const { return name_; }
  const TClassInfo* Parent() const { return parent_; }
  // Null for classes a form file cannot create (abstract ones, non-components).
  TComponentFactory Factory() const { return factory_; }
  bool InheritsFrom(const TClassInfo& other) const;

  // The published properties: the ancestors' first, then the class's own list. A published
  // name the class redeclares keeps its inherited place. Form files store and read only these.
  const std::vector<const TPropInfo*>& Properties() const { return properties_; }
  const TPropInfo* FindProperty(std::string_view name) const;
  // Any property the class or an ancestor declares, published or not; the latest declaration.
  const TPropInfo* FindDeclared(std::string_view name) const;
  const TMethodInfo* FindMethod(std::string_view name) const;
  // The published methods of the class and its ancestors, the class's own first.
  std::vector<const TMethodInfo*> Methods() const;

private:
  std::string name_;
  const TClassInfo* parent_;
  TComponentFactory factory_;
  std::vector<TPropInfo> declared_;
  std::vector<TMethodInfo> ownMethods_;
  std::vector<const TPropInfo*> properties_;
};

// The registry of classes a form file may name.
void RegisterClass(const TClassInfo& info);
void RegisterClasses(std::initializer_list<const TClassInfo*> infos);
void UnRegisterClass(const TClassInfo& info);
const TClassInfo* GetClass(std::string_view name);
// EClassNotFound "Class X not found" for an unregistered name.
const TClassInfo& FindClass(std::string_view name);
// Every registered class, in the order of their names.
std::vector<const TClassInfo*> RegisteredClasses();
