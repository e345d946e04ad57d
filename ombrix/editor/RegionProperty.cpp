#include "ombrix/editor/RegionProperty.h"

#include <memory>

#include "ombrix/editor/RgnEdit.h"
#include "ombrix/macro/ExternalRegion.h"
#include "ombrix/macro/MacroExternalRegion.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/core/Strings.h"
#include "platform/vcl/Application.h"

namespace {

bool HoldsMacro(const TComponent& component) {
  return component.ClassType().InheritsFrom(TRegionComp::StaticClass()) ||
         component.ClassType().InheritsFrom(TMacrosExtRgn::StaticClass());
}

// The names of the external regions on the component's form, in the form's order.
void AddExternalRegionNames(const TComponent& component, TStrings& names) {
  const TComponent* form = component.Owner();
  if (!form || !HoldsMacro(component)) return;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (dynamic_cast<TExternalRegion*>(form->Components(i))) names.Add(form->Components(i)->Name());
}

}  // namespace

void TRegionProperty::Edit() {
  std::unique_ptr<TRgnEditDlg> editor(new TRgnEditDlg(Application));
  TStringList names;
  const auto* component = dynamic_cast<const TComponent*>(GetComponent(0));
  editor->SetCaption(component ? component->Name() + "." + GetName() : GetName());
  if (component) AddExternalRegionNames(*component, names);
  editor->SetExtRgnNames(&names);
  editor->SetRgnString(GetStrValue());
  if (editor->ShowModal() == mrOk) SetValue(editor->GetRgnString());
}
