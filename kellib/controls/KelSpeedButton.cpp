/*
 * Adds auto-repeat to a speed button. A press starts a timer with the initial interval, the first
 * tick switches it to the repeat interval, and ticks call Click until the release stops the timer.
 * The timer is made on the first press that needs it, so the other methods called from outside
 * test the pointer before use.
 */
#include "kellib/controls/KelCtrls.h"
#include "platform/core/ClassBuilder.h"

TKelSpeedButton::TKelSpeedButton(TComponent* owner) : TSpeedButton(owner) {}

TKelSpeedButton::~TKelSpeedButton() = default;

void TKelSpeedButton::SetRepeatEnabled(bool value) {
  repeatEnabled_ = value;
  if (!value && repeatTimer_) repeatTimer_->SetEnabled(false);
}

void TKelSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TSpeedButton::MouseDown(button, shift, x, y);
  if (!repeatEnabled_) return;
  if (!repeatTimer_) {
    repeatTimer_ = std::make_unique<TTimer>(nullptr);
    repeatTimer_->SetOnTimer(TNotifyEvent(this, &TKelSpeedButton::RepeatClick));
  }
  // Stopping before the interval changes makes every press begin a full initial wait, whatever the
  // last one left behind.
  repeatTimer_->SetEnabled(false);
  repeatTimer_->SetInterval(repeatInitInterval_);
  repeatTimer_->SetEnabled(true);
}

void TKelSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TSpeedButton::MouseUp(button, shift, x, y);
  if (repeatTimer_) repeatTimer_->SetEnabled(false);
}

void TKelSpeedButton::RepeatClick(TObject*) {
  // With the defaults a held button clicks after 400 ms, then at 500, 600 and so on.
  repeatTimer_->SetInterval(repeatInterval_);
  // Held outside, the button shows raised and the ticks pass without clicks.
  if (State() != bsDown || !Dragging()) return;
  try {
    Click();
  } catch (...) {
    // A failing click ends the repeat; otherwise the same error could come again at each tick.
    repeatTimer_->SetEnabled(false);
    throw;
  }
}

const TClassInfo& TKelSpeedButton::StaticClass() {
  static const TClassInfo info = TClassBuilder<TKelSpeedButton>("TKelSpeedButton", TSpeedButton::StaticClass())
      .Property("RepeatEnabled", &TKelSpeedButton::RepeatEnabled, &TKelSpeedButton::SetRepeatEnabled)
      .Property("RepeatInitInterval", &TKelSpeedButton::RepeatInitInterval, &TKelSpeedButton::SetRepeatInitInterval)
        .Default(400u)
      .Property("RepeatInterval", &TKelSpeedButton::RepeatInterval, &TKelSpeedButton::SetRepeatInterval)
        .Default(100u)
      .Build();
  return info;
}
