#pragma once
// Writing a class's type information, once, next to the class.
//
// A class declares properties; a declared property is known to descendants by name but is not
// published. Only published properties are stored in and read from form files, and each
// concrete class chooses its own: its ancestors' published list, then the names it publishes,
// in its order. A base class declares what its descendants may publish:
//
//   const TClassInfo& TCustomKnob::StaticClass() {
//     static const TClassInfo info = TClassBuilder<TCustomKnob>("TCustomKnob", TControl::StaticClass())
//         .Declare("Turns", &TCustomKnob::Turns, &TCustomKnob::SetTurns).Range(0, 10).Default(1)
//         .DeclareColor("Rim", &TCustomKnob::Rim, &TCustomKnob::SetRim).Default(clBtnShadow)
//         .Declare("OnTurn", &TCustomKnob::OnTurn, &TCustomKnob::SetOnTurn)
//         .Method("KnobTurned", &TCustomKnob::KnobTurned)
//         .Build();
//     return info;
//   }
//
// and a concrete class publishes inherited declarations by name (Publish), redeclares one to
// give it a new default or stored rule (Redeclare, which does not publish by itself), and
// declares and publishes its own in one step (Property, ColorProperty), all in its list's order:
//
//   const TClassInfo& TKnob::StaticClass() {
//     static const TClassInfo info = TClassBuilder<TKnob>("TKnob", TCustomKnob::StaticClass())
//         .Redeclare("Color").Default(clBtnFace)
//         .Publish("Align", "Color", "Rim", "Turns")
//         .Property("Notches", &TKnob::Notches, &TKnob::SetNotches)
//         .Publish("Visible", "OnTurn")
//         .Build();
//     return info;
//   }
//
// Qualifiers (Default, NoDefault, Range, Stored) apply to the declaration just made or
// redeclared, never to a Publish list. A published name a class redeclares keeps the place an
// ancestor published it in. Publishing a name no class declares, or one already published,
// throws EComponentError when the class information is first built.
//
// The property's type follows from the getter: bool, characters (char, char32_t), other
// integers, enumerations (with a function EnumInfo(E) beside them), TSet<E>, floats,
// std::string, a pointer to a component (a reference) or to another persistent (a sub-object
// the class keeps; no setter needed), TEvent<...>. Without Default the default is the type's
// zero: 0, false, the first enumerator, the empty set or string, no reference, no event.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Object.h"
#include "platform/core/Sets.h"
#include "platform/core/TypeInfo.h"

namespace property_types {

// Tells whether a type is a TSet and, if so, gives its element type.
template <class>
struct SetTraits : std::false_type {};
template <class E>
struct SetTraits<TSet<E>> : std::true_type { using Element = E; };

// Tells whether a type is an event and gives the std::function that its handlers have.
template <class>
struct EventTraits : std::false_type {};
template <class Signature>
struct EventTraits<TEvent<Signature>> : std::true_type { using Function = std::function<Signature>; };

template <class V>
constexpr bool IsChar = std::is_same_v<V, char> || std::is_same_v<V, char32_t>;

// Fills in the kind, limits and zero default for V, which must come without const or reference.
// The order of the branches matters: bool and the character types are integral too and would
// otherwise be described as integers.
template <class V>
void Describe(TPropInfo& p) {
  if constexpr (std::is_same_v<V, bool>) {
    p.Kind = TTypeKind::Boolean;
    p.Default = std::int64_t{0};
  } else if constexpr (IsChar<V>) {
    p.Kind = TTypeKind::Char;
    p.MaxValue = std::is_same_v<V, char> ? 0x7F : 0x10FFFF;  // a char holds ASCII only
    p.Default = std::int64_t{0};
  } else if constexpr (std::is_enum_v<V>) {
    p.Kind = TTypeKind::Enumeration;
    // The value passed only selects the EnumInfo overload, which is found in the enumeration's own
    // namespace.
    p.Enum = &EnumInfo(V{});
    // Three enumerators give a maximum of 2, so they have to be numbered from 0 without gaps.
    p.MaxValue = p.Enum->Count() - 1;
    p.Default = std::int64_t{0};
  } else if constexpr (std::is_integral_v<V>) {
    // Integers travel as signed 64-bit values, which cannot hold the upper half of an unsigned
    // 64-bit range.
    static_assert(sizeof(V) <= 4 || std::is_signed_v<V>, "unsigned integers above 32 bits");
    p.Kind = TTypeKind::Integer;
    p.MinValue = std::numeric_limits<V>::min();
    p.MaxValue = static_cast<std::int64_t>(std::numeric_limits<V>::max());
    p.Default = std::int64_t{0};
  } else if constexpr (SetTraits<V>::value) {
    p.Kind = TTypeKind::Set;
    p.Enum = &EnumInfo(typename SetTraits<V>::Element{});
    p.Default = std::int64_t{0};
  } else if constexpr (std::is_floating_point_v<V>) {
    p.Kind = TTypeKind::Float;
    p.Default = 0.0L;
  } else if constexpr (std::is_same_v<V, std::string>) {
    p.Kind = TTypeKind::String;
    p.Default = std::string();
  } else if constexpr (EventTraits<V>::value) {
    p.Kind = TTypeKind::Method;
    // Method records its type in the same std::function form, so the two can be compared.
    p.Signature = typeid(typename EventTraits<V>::Function);
    p.Default = TMethodBinding{};
  } else if constexpr (std::is_pointer_v<V>) {
    using P = std::remove_cv_t<std::remove_pointer_t<V>>;
    static_assert(std::is_base_of_v<TPersistent, P>, "a pointer property points to a persistent");
    p.Kind = std::is_base_of_v<TComponent, P> ? TTypeKind::Component : TTypeKind::Class;
    p.ObjectClass = &P::StaticClass();
    p.Default = static_cast<TObject*>(nullptr);
  } else {
    // The condition depends on V, so it fails only when an unsupported type really gets here.
    static_assert(std::is_void_v<V>, "this type cannot be a published property");
  }
}

// Packs a value into the few forms TPropValue has: sets become their bits, and enumerations,
// characters and integers one signed 64-bit number.
template <class V>
TPropValue ToValue(const V& v) {
  if constexpr (SetTraits<V>::value) {
    return static_cast<std::int64_t>(v.Bits());
  } else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) {
    return static_cast<std::int64_t>(v);
  } else if constexpr (std::is_floating_point_v<V>) {
    return static_cast<long double>(v);
  } else if constexpr (std::is_same_v<V, std::string>) {
    return v;
  } else if constexpr (EventTraits<V>::value) {
    // Only the handler's name is passed on; the function stays empty, because the name is what
    // identifies a method outside the program.
    return TMethodBinding{v.MethodName(), {}};
  } else {
    // Going through a const pointer also accepts getters that return a pointer to const.
    return const_cast<TObject*>(static_cast<const TObject*>(v));
  }
}

// The reverse of ToValue. std::get throws when the value holds another form than V needs.
// Narrowing casts do not check the range: 300 for a std::uint8_t would become 44, so a value has
// to be within the property's limits before it comes here.
template <class V>
V FromValue(const TPropValue& value) {
  if constexpr (SetTraits<V>::value) {
    return V::FromBits(static_cast<std::uint64_t>(std::get<std::int64_t>(value)));
  } else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) {
    return static_cast<V>(std::get<std::int64_t>(value));
  } else if constexpr (std::is_floating_point_v<V>) {
    return static_cast<V>(std::get<long double>(value));
  } else if constexpr (std::is_same_v<V, std::string>) {
    return std::get<std::string>(value);
  } else if constexpr (EventTraits<V>::value) {
    const TMethodBinding& binding = std::get<TMethodBinding>(value);
    using Function = typename EventTraits<V>::Function;
    // A binding that has a name but no function yet gives an event that keeps the name and has no
    // handler.
    if (!binding.Function.has_value()) return V(Function(), binding.Name);
    // The pointer form of any_cast returns null for another type. The signature must match
    // exactly; a handler that could merely be converted is refused.
    const Function* function = std::any_cast<Function>(&binding.Function);
    if (!function) throw EConvertError("Method " + binding.Name + " does not fit the event");
    return V(*function, binding.Name);
  } else {
    using P = std::remove_pointer_t<V>;
    TObject* object = std::get<TObject*>(value);
    auto* typed = dynamic_cast<P*>(object);
    // A null object passes as "no reference"; only an object of the wrong class is an error.
    if (object && !typed)
      throw EConvertError("A " + object->ClassName() + " is not a " + P::StaticClass().Name());
    return typed;
  }
}

// A default given as a literal of a neighbouring type (0 for a float) in the property's form.
inline TPropValue Coerce(const TPropInfo& p, TPropValue value) {
  // Default(1) on a double property arrives as the integer 1 and becomes 1.0, the form FromValue
  // expects for a float. Other kinds pass unchanged.
  if (p.Kind == TTypeKind::Float && std::holds_alternative<std::int64_t>(value))
    return static_cast<long double>(std::get<std::int64_t>(value));
  return value;
}

}  // namespace property_types

template <class T>
class TClassBuilder {
public:
  TClassBuilder(std::string name, const TClassInfo& parent) : name_(std::move(name)), parent_(&parent) {}

  // Declares a property and publishes it here.
  template <class Getter, class Setter = std::nullptr_t>
  TClassBuilder& Property(std::string name, Getter getter, Setter setter = nullptr) {
    published_.push_back(name);
    return Declare(std::move(name), getter, setter);
  }
  // A TColor property: written with the colour names, else in hexadecimal.
  template <class Getter, class Setter>
  TClassBuilder& ColorProperty(std::string name, Getter getter, Setter setter) {
    published_.push_back(name);
    return DeclareColor(std::move(name), getter, setter);
  }

  // Declares a property without publishing it.
  template <class Getter, class Setter = std::nullptr_t>
  TClassBuilder& Declare(std::string name, Getter getter, Setter setter = nullptr) {
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    TPropInfo p;
    p.Name = std::move(name);
    property_types::Describe<V>(p);
    p.Get = [getter](const TObject& object) {
      return property_types::ToValue<V>(std::invoke(getter, static_cast<const T&>(object)));
    };
    if constexpr (!std::is_same_v<Setter, std::nullptr_t>) {
      p.Set = [setter](TObject& object, const TPropValue& value) {
        std::invoke(setter, static_cast<T&>(object), property_types::FromValue<V>(value));
      };
    } else {
      static_assert(std::is_pointer_v<V>, "only a sub-object property may lack a setter");
      static_assert(!std::is_base_of_v<TComponent, std::remove_pointer_t<V>>,
                    "a component reference needs a setter");
    }
    return Add(std::move(p));
  }
  template <class Getter, class Setter>
  TClassBuilder& DeclareColor(std::string name, Getter getter, Setter setter) {
    Declare(std::move(name), getter, setter);
    Last().Kind = TTypeKind::Color;
    return *this;
  }

  // Takes over an ancestor's declaration, for the qualifiers that follow.
  TClassBuilder& Redeclare(std::string_view name) {
    const TPropInfo* inherited = parent_->FindDeclared(name);
    if (!inherited) throw EComponentError(name_ + " redeclares " + std::string(name) + ", which no class declares");
    return Add(*inherited);
  }

  // Publishes properties declared by this class or an ancestor, in this order.
  template <class... Names>
  TClassBuilder& Publish(const Names&... names) {
    (published_.emplace_back(names), ...);
    qualifiable_ = false;
    return *this;
  }

  // V is the type of the argument and not of the property, so the value is first packed as it is
  // and then coerced.
  template <class V>
  TClassBuilder& Default(const V& value) {
    Last().Default = property_types::Coerce(Last(), property_types::ToValue<V>(value));
    return *this;
  }
  // For a literal the template would take V as a character array, which ToValue cannot pack.
  TClassBuilder& Default(const char* value) { return Default(std::string(value)); }
  // Always written, whatever the value.
  TClassBuilder& NoDefault() {
    Last().HasDefault = false;
    return *this;
  }
  // Replaces the limits taken from the type: Range(0, 10) on an int leaves 0 to 10.
  TClassBuilder& Range(std::int64_t min, std::int64_t max) {
    Last().MinValue = min;
    Last().MaxValue = max;
    return *this;
  }
  template <class C>
  TClassBuilder& Stored(bool (C::*predicate)() const) {
    // A pointer to an inherited member names the base class C and not T, so C may be any base of
    // T.
    static_assert(std::is_base_of_v<C, T>);
    Last().Stored = [predicate](const TObject& object) {
      return (static_cast<const T&>(object).*predicate)();
    };
    return *this;
  }
  TClassBuilder& Stored(bool stored) {
    Last().Stored = [stored](const TObject&) { return stored; };
    return *this;
  }

  // A published method, which events read from a form file bind to by name.
  template <class C, class R, class... Args>
  TClassBuilder& Method(std::string name, R (C::*method)(Args...)) {
    static_assert(std::is_base_of_v<C, T>);
    methods_.push_back({std::move(name), typeid(std::function<R(Args...)>),
                        [method](TObject& self) -> std::any {
                          T* object = static_cast<T*>(&self);
                          return std::function<R(Args...)>([object, method](Args... args) -> R {
                            return (object->*method)(std::forward<Args>(args)...);
                          });
                        }});
    qualifiable_ = false;
    return *this;
  }

  TClassInfo Build() {
    TComponentFactory factory = nullptr;
    if constexpr (std::is_base_of_v<TComponent, T> && !std::is_abstract_v<T> &&
                  std::is_constructible_v<T, TComponent*>)
      factory = [](TComponent* owner) -> TComponent* { return new T(owner); };
    return TClassInfo(std::move(name_), parent_, factory, std::move(properties_),
                      std::move(published_), std::move(methods_));
  }

private:
  TClassBuilder& Add(TPropInfo p) {
    properties_.push_back(std::move(p));
    qualifiable_ = true;
    return *this;
  }
  TPropInfo& Last() {
    if (!qualifiable_) throw EConvertError(name_ + ": no declaration to qualify");
    return properties_.back();
  }

  std::string name_;
  const TClassInfo* parent_;
  std::vector<TPropInfo> properties_;
  std::vector<std::string> published_;
  std::vector<TMethodInfo> methods_;
  bool qualifiable_ = false;
};
