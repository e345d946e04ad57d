#pragma once
// The standard dialogs as components: each is put on a form (or made in code), set up through
// its properties and run with Execute, which shows its window modally and answers whether the
// user confirmed. The window is made anew for each run, of our own controls.

#include "platform/core/Component.h"
#include "platform/core/Events.h"

class TCommonDialog : public TComponent {
public:
  using TComponent::TComponent;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Shows the dialog and waits; true when it was confirmed and the properties hold the choice.
  virtual bool Execute() = 0;

  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value) { helpContext_ = value; }
  // When the window is up, and when it has gone.
  const TNotifyEvent& OnShow() const { return onShow_; }
  void SetOnShow(const TNotifyEvent& e) { onShow_ = e; }
  const TNotifyEvent& OnClose() const { return onClose_; }
  void SetOnClose(const TNotifyEvent& e) { onClose_ = e; }

protected:
  void DoShow() {
    if (onShow_.Assigned()) onShow_(this);
  }
  void DoClose() {
    if (onClose_.Assigned()) onClose_(this);
  }

private:
  int helpContext_ = 0;
  TNotifyEvent onShow_;
  TNotifyEvent onClose_;
};
