#pragma once
// OnMouseEnter and OnMouseLeave for a control class: fired with the control as the sender after
// the class's own handling of the pointer entering or leaving it.

#include "platform/core/Events.h"
#include "platform/vcl/controls/Controls.h"

template <class Base>
class TWithMouseEvents : public Base {
public:
  using Base::Base;

  const TNotifyEvent& OnMouseEnter() const { return onMouseEnter_; }
  void SetOnMouseEnter(const TNotifyEvent& e) { onMouseEnter_ = e; }
  const TNotifyEvent& OnMouseLeave() const { return onMouseLeave_; }
  void SetOnMouseLeave(const TNotifyEvent& e) { onMouseLeave_ = e; }

  void Dispatch(TMessage& message) override {
    Base::Dispatch(message);
    if (message.Msg == CM_MOUSEENTER) MouseEntered();
    else if (message.Msg == CM_MOUSELEAVE) MouseLeft();
  }

protected:
  // Derived controls that react to hovering add their part after these.
  virtual void MouseEntered() {
    if (onMouseEnter_.Assigned()) onMouseEnter_(this);
  }
  virtual void MouseLeft() {
    if (onMouseLeave_.Assigned()) onMouseLeave_(this);
  }

private:
  TNotifyEvent onMouseEnter_, onMouseLeave_;
};
