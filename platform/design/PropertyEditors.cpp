#include "platform/design/PropertyEditors.h"

#include <climits>

#include "platform/vcl/controls/InvalidOperation.h"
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

std::string TPropertyEditor::GetStrValue() const { return std::get<std::string>(prop_.Get(*components_.front())); }

void TPropertyEditor::SetStrValue(const std::string& value) {
  if (!prop_.Set) throw EInvalidOperation("Property " + prop_.Name + " is read-only");
  for (TObject* component : components_) prop_.Set(*component, value);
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
  if (prop.Kind == TTypeKind::String) return std::make_unique<TStringProperty>(std::move(components), prop);
  return std::make_unique<TPropertyEditor>(std::move(components), prop);
}

void UnRegisterPropertyEditors(HINSTANCE module) {
  std::erase_if(Registrations(), [module](const TRegistration& r) { return r.module == module; });
}
