#pragma once
// A component without a face that lets a program switch its form's shaped-form machinery off
// and on (nested switches are counted) and make the form stay on top: changing the form style
// makes a new window, which gets the hook and the window region again.

#include "ombrix/runtime/OXCoordinator.h"
#include "platform/core/Component.h"

class TOXManager : public TComponent {
public:
  explicit TOXManager(TComponent* owner);
  ~TOXManager() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TOXCoordinator* Coordinator() const { return coordinator_; }
  int DeactivationCount() const { return deactivationCount_; }

  // Takes back one Deactivate; the last one hooks the form again and rebuilds its regions.
  // Without an outstanding Deactivate it does nothing.
  virtual void Activate();
  // The first of nested calls unhooks the form; what the window has been given stays.
  virtual void Deactivate();
  void StayOnTop(bool value);

private:
  TOXCoordinator* coordinator_;
  int deactivationCount_ = 0;
};
