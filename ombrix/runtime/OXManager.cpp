#include "ombrix/runtime/OXManager.h"

#include "ombrix/runtime/Ombrix.h"
#include "platform/core/ClassBuilder.h"
#include "platform/vcl/forms/Forms.h"

namespace {

TCustomForm* ManagedForm(TComponent* owner) {
  auto* form = dynamic_cast<TCustomForm*>(owner);
  if (!form) throw EOwnerMustBeForm(OwnerMustBeFormText("TOXManager"));
  // This runs while the base class is still being initialised, so a manager found here is an older
  // one.
  for (int i = 0; i < owner->ComponentCount(); ++i)
    if (owner->Components(i)->InheritsFrom<TOXManager>())
      throw EDuplicateComponent(DuplicateComponentText("TOXManager"));
  return form;
}

}  // namespace

TOXManager::TOXManager(TComponent* owner)
    : TComponent(ManagedForm(owner)), coordinator_(GetCoordinator(static_cast<TCustomForm*>(owner))) {
  coordinator_->AssignManager();
}

TOXManager::~TOXManager() { coordinator_->RemoveManager(); }

void TOXManager::Deactivate() {
  if (++deactivationCount_ == 1) coordinator_->Deactivate();
}

void TOXManager::Activate() {
  if (deactivationCount_ <= 0) return;
  if (--deactivationCount_ == 0) coordinator_->Activate();
}

void TOXManager::StayOnTop(bool value) {
  // Inside an outer Deactivate the count goes 1, 2, 1 and the form stays unhooked.
  Deactivate();
  coordinator_->Form()->SetFormStyle(value ? fsStayOnTop : fsNormal);
  Activate();
}

const TClassInfo& TOXManager::StaticClass() {
  static const TClassInfo info = TClassBuilder<TOXManager>("TOXManager", TComponent::StaticClass()).Build();
  return info;
}
