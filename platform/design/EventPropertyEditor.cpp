#include "platform/design/EventPropertyEditor.h"

#include <algorithm>

#include "platform/core/Identifiers.h"
#include "platform/core/MethodBinding.h"
#include "platform/core/TextCase.h"

namespace {

// The handlers that events of the signature are bound to, on the root and its components.
void AddBoundHandlers(const TComponent& component, std::type_index signature, std::vector<std::string>& names) {
  for (const TPropInfo* prop : component.ClassType().Properties()) {
    if (prop->Kind != TTypeKind::Method || prop->Signature != signature) continue;
    std::string name = std::get<TMethodBinding>(prop->Get(component)).Name;
    if (!name.empty()) names.push_back(std::move(name));
  }
}

}  // namespace

TComponent& TMethodProperty::Root() const {
  auto* component = dynamic_cast<TComponent*>(GetComponent(0));
  if (!component) throw EPropertyError("Only a component's events are bound to handlers");
  return component->Owner() ? *component->Owner() : *component;
}

std::string TMethodProperty::GetValue() const { return std::get<TMethodBinding>(GetPropValue()).Name; }

std::vector<std::string> TMethodProperty::GetValues() const {
  std::vector<std::string> names;
  const TComponent& root = Root();
  for (const TMethodInfo* method : root.ClassType().Methods())
    if (method->Signature == *Prop().Signature) names.push_back(method->Name);
  AddBoundHandlers(root, *Prop().Signature, names);
  for (int i = 0; i < root.ComponentCount(); ++i) AddBoundHandlers(*root.Components(i), *Prop().Signature, names);
  std::sort(names.begin(), names.end(), TIdentLess());
  names.erase(std::unique(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return SameText(a, b); }),
              names.end());
  return names;
}

void TMethodProperty::SetValue(const std::string& value) {
  const std::string name = Trim(value);
  if (!name.empty() && !IsValidIdent(name)) throw EPropertyError("'" + name + "' is not a valid method name");
  try {
    SetPropValue(BindMethod(Root(), Prop(), name));
  } catch (const EPropertyError&) {
    throw;
  } catch (const Exception& e) {
    throw EPropertyError(e.Message());
  }
}
