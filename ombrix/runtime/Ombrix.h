#pragma once
// The shaped-form package's errors, with their texts, and the codes of the notifications that
// tell the parts of a form about a changed or renamed external region.

#include <string>

#include "ombrix/macro/OmbrixErrors.h"
#include "platform/core/Exception.h"

// A shaped-form component placed on something that is not a form.
class EOwnerMustBeForm : public Exception { using Exception::Exception; };
// A second component of a kind a form may hold only once.
class EDuplicateComponent : public Exception { using Exception::Exception; };
// A component that needs an owner and was given none.
class EOwnerNotAssigned : public Exception { using Exception::Exception; };
// A paint message that brought its own device context while glass is to be composed.
class EPaintAlreadyHooked : public Exception { using Exception::Exception; };

class TClassInfo;
class TComponent;
class TPopupMenu;

// Clicks the first top-level item of the menu that is its default; nothing without a menu or a
// default item.
void ClickDefaultItem(TPopupMenu* menu);

// The owner, when it is a form; EOwnerMustBeForm naming the class being made otherwise.
TComponent* FormOwner(TComponent* owner, const TClassInfo& cls);
// The owner, unless it owns a component of that class (or a descendant) already:
// EDuplicateComponent naming the class then.
TComponent* OnlyOne(TComponent* owner, const TClassInfo& cls);

// "The owner of <class> component must be the TForm descendant".
std::string OwnerMustBeFormText(const std::string& className);
// "Only one <class> component on a form is allowed".
std::string DuplicateComponentText(const std::string& className);
extern const char* const PaintAlreadyHookedText;
extern const char* const OwnerNotAssignedText;

// The Msg of a region-change notification.
enum : int {
  emRgnChanged = 1,  // the sender's shape changed
  emRgnRenamed = 2   // the sender was renamed; its previous name is readable during the call
};
