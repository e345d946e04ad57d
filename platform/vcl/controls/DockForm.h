#pragma once
// The tool window a control floats in: a small sizeable frame that holds the control over its
// whole client area. Dragging its caption docks the control again, or moves it where no site
// takes it; double-clicking the caption docks it back into the site it was last docked in;
// closing it hides the control, and showing the control shows the window again. The
// window goes once the control has left.

#include "platform/vcl/forms/Forms.h"

class TCustomDockForm : public TCustomForm {
public:
  explicit TCustomDockForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

protected:
  void Dispatch(TMessage& message) override;
  void DoClose(TCloseAction& action) override;
  void DoRemoveDockClient(TControl* client) override;
};
