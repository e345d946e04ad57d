#include "platform/design/PropertyEditors.h"

#include <climits>
#include <cmath>

#include "platform/core/NumberText.h"
#include "platform/core/Utf8.h"
#include "platform/design/StandardPropertyEditors.h"
#include "platform/vcl/graphics/Canvas.h"

#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Identifiers.h"
#include "platform/core/TextCase.h"

namespace {

struct TRegistration {
  TTypeKind type;
  const TClassInfo* componentClass;
  std::string propertyName;
  TPropertyEditorClass editor;
  HINSTANCE module;
};

std::vector<TRegistration>& Registrations() {
  static std::vector<TRegistration> registrations;
  return registrations;
}

// How many steps up from the class the ancestor is; -1 when it is none.
int Distance(const TClassInfo& cls, const TClassInfo& ancestor) {
  int steps = 0;
  for (const TClassInfo* c = &cls; c; c = c->Parent(), ++steps)
    if (c == &ancestor) return steps;
  return -1;
}

}  // namespace

const TEnumInfo& EnumInfo(TPropertyAttribute) {
  static const TEnumInfo info("TPropertyAttribute", {"paValueList", "paSubProperties", "paDialog", "paMultiSelect",
                                                     "paAutoUpdate", "paSortList", "paReadOnly", "paRevertable"});
  return info;
}

TPropertyEditor::TPropertyEditor(std::vector<TObject*> components, const TPropInfo& prop)
    : components_(std::move(components)), prop_(prop) {
  if (components_.empty()) throw EInvalidOperation("A property editor needs a component");
}

void TPropertyEditor::SetValue(const std::string&) {}

const TPropInfo& TPropertyEditor::PropOf(const TObject& component) const {
  // Components of different classes each go through their own class's declaration.
  const TPropInfo* own = component.ClassType().FindProperty(prop_.Name);
  return own && own->Kind == prop_.Kind ? *own : prop_;
}

TPropValue TPropertyEditor::GetPropValue(int index) const {
  const TObject& component = *GetComponent(index);
  return PropOf(component).Get(component);
}

void TPropertyEditor::SetPropValueOf(int index, const TPropValue& value) {
  TObject& component = *GetComponent(index);
  const TPropInfo& prop = PropOf(component);
  if (!prop.Set) throw EPropertyError("Property " + prop_.Name + " is read-only");
  prop.Set(component, value);
}

void TPropertyEditor::SetPropValue(const TPropValue& value) {
  for (int i = 0; i < PropCount(); ++i) SetPropValueOf(i, value);
}

void TPropertyEditor::PaintValue(TCanvas& canvas, const TRect& rect) const {
  canvas.TextRect(rect, rect.Left + 2, rect.Top + 1, AllEqual() ? GetValue() : std::string());
}

bool TPropertyEditor::AllEqual() const {
  for (int i = 1; i < PropCount(); ++i)
    if (!(GetPropValue(i) == GetPropValue(0))) return false;
  return true;
}

std::vector<TPropValue> TPropertyEditor::SavedValues() const {
  std::vector<TPropValue> values;
  for (int i = 0; i < PropCount(); ++i) values.push_back(GetPropValue(i));
  return values;
}

void TPropertyEditor::RestoreValues(const std::vector<TPropValue>& values) {
  for (int i = 0; i < PropCount() && i < static_cast<int>(values.size()); ++i)
    SetPropValueOf(i, values[static_cast<std::size_t>(i)]);
}

void TComponentNameProperty::SetValue(const std::string& value) {
  if (!IsValidIdent(value)) throw EPropertyError("'" + value + "' is not a valid component name");
  auto* component = dynamic_cast<TComponent*>(GetComponent(0));
  if (!component) throw EPropertyError("Only a component has a name");
  if (SameText(component->Name(), value)) {
    SetStrValue(value);
    return;
  }
  const TComponent* owner = component->Owner();
  if (owner && (SameText(owner->Name(), value) || owner->FindComponent(value)))
    throw EPropertyError("A component named " + value + " already exists");
  SetStrValue(value);
}

std::string TIntegerProperty::GetValue() const { return std::to_string(GetOrdValue()); }

std::int64_t TIntegerProperty::ParseInteger(const std::string& text) const {
  const std::string trimmed = Trim(text);
  std::int64_t value = 0;
  if (!TryStrToInt64(trimmed, value)) throw EPropertyError("'" + text + "' is not a valid integer value");
  if (Prop().MinValue < Prop().MaxValue && (value < Prop().MinValue || value > Prop().MaxValue))
    throw EPropertyError("Value must be between " + std::to_string(Prop().MinValue) + " and " +
                         std::to_string(Prop().MaxValue));
  return value;
}

void TIntegerProperty::SetValue(const std::string& value) { SetOrdValue(ParseInteger(value)); }

std::string TCharProperty::GetValue() const {
  const auto code = static_cast<char32_t>(GetOrdValue());
  std::string text;
  if (code < 32 || !AppendUtf8(text, code)) return "#" + std::to_string(GetOrdValue());
  return text;
}

void TCharProperty::SetValue(const std::string& value) {
  std::int64_t code = 0;
  std::size_t pos = 0;
  if (value.size() > 1 && value[0] == '#' && TryStrToInt64(std::string_view(value).substr(1), code)) {
  } else if (!value.empty() && (code = NextCodePoint(value, pos), pos == value.size())) {
  } else {
    throw EPropertyError("'" + value + "' is not a single character");
  }
  if (code < Prop().MinValue || code > Prop().MaxValue) throw EPropertyError("Character #" + std::to_string(code) + " is out of range");
  SetOrdValue(code);
}

std::string TFloatProperty::GetValue() const { return FloatToStr(std::get<long double>(GetPropValue())); }

void TFloatProperty::SetValue(const std::string& value) {
  long double number = 0;
  if (!TryStrToFloat(Trim(value), number) || !std::isfinite(number))
    throw EPropertyError("'" + value + "' is not a valid floating point value");
  SetPropValue(number);
}

std::string TEnumProperty::GetValue() const { return Prop().Enum->Name(static_cast<int>(GetOrdValue())); }

std::vector<std::string> TEnumProperty::GetValues() const {
  std::vector<std::string> names;
  for (int i = 0; i < Prop().Enum->Count(); ++i) names.push_back(Prop().Enum->Name(i));
  return names;
}

void TEnumProperty::SetValue(const std::string& value) {
  const std::optional<int> ordinal = Prop().Enum->Ordinal(Trim(value));
  if (!ordinal) throw EPropertyError("'" + value + "' is not a value of " + Prop().Enum->TypeName());
  SetOrdValue(*ordinal);
}

namespace {

std::optional<bool> BoolOf(const std::string& text) {
  const std::string trimmed = Trim(text);
  if (SameText(trimmed, "True")) return true;
  if (SameText(trimmed, "False")) return false;
  return std::nullopt;
}

bool ParseBool(const std::string& text) {
  const std::optional<bool> value = BoolOf(text);
  if (!value) throw EPropertyError("'" + text + "' is neither True nor False");
  return *value;
}

}  // namespace

void TBoolProperty::SetValue(const std::string& value) { SetOrdValue(ParseBool(value) ? 1 : 0); }

std::string TSetProperty::GetValue() const {
  std::string text = "[";
  const auto bits = static_cast<std::uint64_t>(GetOrdValue());
  for (int i = 0; i < Prop().Enum->Count() && i < 64; ++i) {
    if (!(bits & (std::uint64_t{1} << i))) continue;
    if (text.size() > 1) text += ',';
    text += Prop().Enum->Name(i);
  }
  return text + "]";
}

void TSetProperty::SetValue(const std::string& value) {
  std::string inner = Trim(value);
  if (inner.size() < 2 || inner.front() != '[' || inner.back() != ']')
    throw EPropertyError("'" + value + "' is not a set: write it as [" + Prop().Enum->Name(0) + ",...]");
  inner = inner.substr(1, inner.size() - 2);
  std::uint64_t bits = 0;
  std::size_t start = 0;
  while (!Trim(inner).empty() && start <= inner.size()) {
    const std::size_t comma = std::min(inner.find(',', start), inner.size());
    const std::string name = Trim(inner.substr(start, comma - start));
    const std::optional<int> ordinal = Prop().Enum->Ordinal(name);
    if (!ordinal) throw EPropertyError("'" + name + "' is not a member of " + Prop().Enum->TypeName());
    bits |= std::uint64_t{1} << *ordinal;
    start = comma + 1;
  }
  SetOrdValue(static_cast<std::int64_t>(bits));
}

std::vector<std::unique_ptr<TPropertyEditor>> TSetProperty::GetProperties() const {
  std::vector<std::unique_ptr<TPropertyEditor>> members;
  for (int i = 0; i < Prop().Enum->Count() && i < 64; ++i)
    members.push_back(std::make_unique<TSetElementProperty>(Components(), Prop(), i));
  return members;
}

TSetElementProperty::TSetElementProperty(std::vector<TObject*> components, const TPropInfo& prop, int element)
    : TPropertyEditor(std::move(components), prop), element_(element) {}

bool TSetElementProperty::Holds(int index) const {
  return (static_cast<std::uint64_t>(std::get<std::int64_t>(GetPropValue(index))) >> element_) & 1u;
}

std::string TSetElementProperty::GetValue() const { return Holds(0) ? "True" : "False"; }

bool TSetElementProperty::AllEqual() const {
  for (int i = 1; i < PropCount(); ++i)
    if (Holds(i) != Holds(0)) return false;
  return true;
}

void TSetElementProperty::SetValue(const std::string& value) {
  const bool on = ParseBool(value);
  const std::uint64_t bit = std::uint64_t{1} << element_;
  // Each component keeps its other members.
  for (int i = 0; i < PropCount(); ++i) {
    const auto bits = static_cast<std::uint64_t>(std::get<std::int64_t>(GetPropValue(i)));
    SetPropValueOf(i, static_cast<std::int64_t>(on ? bits | bit : bits & ~bit));
  }
}

void RegisterPropertyEditor(TTypeKind type, const TClassInfo* componentClass, std::string_view propertyName,
                            TPropertyEditorClass editor, HINSTANCE module) {
  Registrations().push_back({type, componentClass, std::string(propertyName), std::move(editor), module});
}

std::unique_ptr<TPropertyEditor> GetPropertyEditor(std::vector<TObject*> components, const TPropInfo& prop) {
  if (components.empty()) throw EInvalidOperation("A property editor needs a component");
  const TClassInfo& cls = components.front()->ClassType();
  const TRegistration* best = nullptr;
  int bestDistance = 0;
  for (const TRegistration& r : Registrations()) {
    if (r.type != prop.Kind) continue;
    if (!r.propertyName.empty() && !SameText(r.propertyName, prop.Name)) continue;
    // A registration for every class counts as the farthest ancestor.
    const int distance = r.componentClass ? Distance(cls, *r.componentClass) : INT_MAX;
    if (distance < 0) continue;
    const bool better = !best || (!r.propertyName.empty() && best->propertyName.empty()) ||
                        (r.propertyName.empty() == best->propertyName.empty() && distance <= bestDistance);
    if (better) {
      best = &r;
      bestDistance = distance;
    }
  }
  if (best) return best->editor(std::move(components), prop);
  return StandardPropertyEditor(std::move(components), prop);
}

void UnRegisterPropertyEditors(HINSTANCE module) {
  std::erase_if(Registrations(), [module](const TRegistration& r) { return r.module == module; });
}
