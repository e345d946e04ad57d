#include "platform/core/MethodBinding.h"

#include "platform/core/TextCase.h"

TMethodBinding BindMethod(TComponent& root, const TPropInfo& event, const std::string& name) {
  if (name.empty() || SameText(name, "nil")) return {};
  const TMethodInfo* method = root.ClassType().FindMethod(name);
  if (!method) {
    if (root.ComponentState().Contains(csDesigning)) return {name, {}};
    throw EComponentError(event.Name + ": " + root.ClassName() + " has no method " + name);
  }
  if (method->Signature != *event.Signature)
    throw EComponentError(event.Name + ": method " + name + " does not fit the event");
  return {method->Name, method->Bind(root)};
}
