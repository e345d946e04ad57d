// A form made from its stored design: the form file resource named after the class, read with
// the form as the root, its published fields bound to the components it made, and the whole
// scaled when it was designed at another dpi.

#include <span>

#include "platform/core/FormReader.h"
#include "platform/user/Screen.h"
#include "platform/vcl/forms/Forms.h"

namespace {

// A published field: a component property that is not stored.
bool IsField(const TPropInfo& prop, const TObject& form) {
  return prop.Kind == TTypeKind::Component && prop.Set && !prop.IsStored(form);
}

}  // namespace

void TCustomForm::ReadDesign(HINSTANCE module) {
  if (createdNew_) return;
  RegisterFormClasses();
  const std::span<const unsigned char> design = LoadResource(module, ClassName(), RT_RCDATA);
  // A form designed visible is shown once OnCreate has run.
  readingDesign_ = true;
  try {
    ReadComponent(std::string_view(reinterpret_cast<const char*>(design.data()), design.size()), *this);
  } catch (...) {
    readingDesign_ = false;
    throw;
  }
  readingDesign_ = false;
  if (onCreate_.Assigned()) onCreate_(this);
  if (Visible()) ShowWindowNow(true);
}

void TCustomForm::BindPublishedFields() {
  const TClassInfo& info = ClassType();
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    const TPropInfo* prop = c->Name().empty() ? nullptr : info.FindProperty(c->Name());
    if (prop && IsField(*prop, *this) && c->ClassType().InheritsFrom(*prop->ObjectClass))
      prop->Set(*this, static_cast<TObject*>(c));
  }
}

void TCustomForm::ClearFieldsFor(TComponent* component) {
  if (ComponentState().Contains(csDestroying)) return;
  for (const TPropInfo* prop : ClassType().Properties())
    if (IsField(*prop, *this) && std::get<TObject*>(prop->Get(*this)) == component)
      prop->Set(*this, static_cast<TObject*>(nullptr));
}

void TCustomForm::Loaded() {
  // The root is loaded first: its fields are bound before its components' Loaded run.
  BindPublishedFields();
  TWinControl::Loaded();
  ApplyClientSize();
  const int screenDpi = GetLogicalDpi();
  if (scaled_ && pixelsPerInch_ != screenDpi) {
    ScaleBy(screenDpi, pixelsPerInch_);
    pixelsPerInch_ = screenDpi;
  }
  if (Visible() && !readingDesign_) ShowWindowNow(true);
}
