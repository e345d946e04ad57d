#include "platform/design/TestMode.h"

#include "platform/core/FormParser.h"
#include "platform/core/FormReader.h"

namespace {

// Drops the properties that bind events; a class the file names but nobody registered is left
// to the reader to report.
void UnbindEvents(TFormObject& node, const TClassInfo* cls) {
  if (cls) {
    std::erase_if(node.Properties, [cls](const TFormProperty& p) {
      const TPropInfo* prop = cls->FindProperty(p.Name);
      return prop && prop->Kind == TTypeKind::Method;
    });
  }
  for (TFormObject& child : node.Children) UnbindEvents(child, GetClass(child.ClassName));
}

}  // namespace

TDesignedForm* OpenFormForTest(std::string_view formFile, TComponent* owner) {
  RegisterFormClasses();
  TFormObject tree = ParseFormFile(formFile);
  UnbindEvents(tree, &TForm::StaticClass());
  TDesignedForm* form = TCustomForm::CreateNew<TDesignedForm>(owner);
  try {
    form->SetFormClassName(tree.ClassName);
    ReadComponent(PrintFormFile(tree), *form);
  } catch (...) {
    delete form;
    throw;
  }
  form->Show();
  return form;
}
