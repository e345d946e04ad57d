#include "ombrix/editor/RegionProperty.h"

#include <memory>

#include "ombrix/editor/RgnEdit.h"
#include "ombrix/editor/RgnPreview.h"
#include "ombrix/macro/ExternalRegion.h"
#include "ombrix/macro/MacroExternalRegion.h"
#include "ombrix/runtime/OXCoordinator.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/core/Strings.h"
#include "platform/vcl/forms/Application.h"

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

// The form the component's macro shapes, for the preview; none for any other component.
TMacroHost* ShapedForm(const TComponent& component) {
  if (const auto* region = dynamic_cast<const TRegionComp*>(&component)) return region->Coordinator();
  // A macro region is registered with its form's coordinator, which is found, not made.
  if (dynamic_cast<const TMacrosExtRgn*>(&component)) return GetCoordinator(dynamic_cast<TCustomForm*>(component.Owner()));
  return nullptr;
}

}  // namespace

void TRegionProperty::Edit() {
  std::unique_ptr<TRgnEditDlg> editor(new TRgnEditDlg(Application));
  TStringList names;
  const auto* component = dynamic_cast<const TComponent*>(GetComponent(0));
  editor->SetCaption(component ? component->Name() + "." + GetName() : GetName());
  if (component) {
    AddExternalRegionNames(*component, names);
    editor->Preview->SetHost(ShapedForm(*component), component->Name());
  }
  editor->SetExtRgnNames(&names);
  editor->SetRgnString(GetStrValue());
  if (editor->ShowModal() == mrOk) SetValue(editor->GetRgnString());
}
