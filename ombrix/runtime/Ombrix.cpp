#include "ombrix/runtime/Ombrix.h"

#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/menus/Menus.h"

std::string OwnerMustBeFormText(const std::string& className) {
  return "The owner of " + className + " component must be the TForm descendant";
}

std::string DuplicateComponentText(const std::string& className) {
  return "Only one " + className + " component on a form is allowed";
}

const char* const OwnerNotAssignedText = "TSysMenuPicture must have a owner";
const char* const PaintAlreadyHookedText = "WM_Paint is hooked before Ombrix. See help to resolve this conflict";

TComponent* FormOwner(TComponent* owner, const TClassInfo& cls) {
  // Null is tested first, as InheritsFrom is called through the pointer; both cases give the same
  // error.
  if (!owner || !owner->InheritsFrom<TCustomForm>()) throw EOwnerMustBeForm(OwnerMustBeFormText(cls.Name()));
  return owner;
}

TComponent* OnlyOne(TComponent* owner, const TClassInfo& cls) {
  if (owner)
    for (int i = 0; i < owner->ComponentCount(); ++i)
      if (owner->Components(i)->InheritsFrom(cls)) throw EDuplicateComponent(DuplicateComponentText(cls.Name()));
  return owner;
}

void ClickDefaultItem(TPopupMenu* menu) {
  if (!menu) return;
  for (int i = 0; i < menu->Items()->Count(); ++i)
    if (TMenuItem* item = menu->Items()->Items(i); item->Default()) {
      item->Click();
      return;
    }
}
