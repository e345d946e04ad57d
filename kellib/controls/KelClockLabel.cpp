#include "kellib/controls/KelCtrls.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/DateTime.h"

TKelClockLabel::TKelClockLabel(TComponent* owner)
    : TKelLabel(owner), timer_(std::make_unique<TTimer>(nullptr)) {
  ShowTime();
  timer_->SetOnTimer(TNotifyEvent(this, &TKelClockLabel::Refresh));
}

TKelClockLabel::~TKelClockLabel() = default;

void TKelClockLabel::SetFormat(const std::string& value) {
  if (value == format_) return;
  format_ = value;
  ShowTime();
}

std::uint32_t TKelClockLabel::Interval() const { return timer_->Interval(); }

void TKelClockLabel::SetInterval(std::uint32_t value) {
  if (value != timer_->Interval()) timer_->SetInterval(value);
}

// The label's own state and the timer must change together, or a disabled label would go on
// ticking.
void TKelClockLabel::SetEnabled(bool enabled) {
  if (enabled == Enabled()) return;
  TKelLabel::SetEnabled(enabled);
  timer_->SetEnabled(enabled);
}

void TKelClockLabel::ShowTime() {
  showingTime_ = true;
  TKelLabel::SetText(FormatDateTime(format_, Now()));
  showingTime_ = false;
}

void TKelClockLabel::SetTextBuffer(const std::string& text) {
  if (!showingTime_) return;
  showingTime_ = false;
  TKelLabel::SetTextBuffer(text);
}

void TKelClockLabel::Refresh(TObject*) {
  ShowTime();
  if (onTimer_.Assigned()) onTimer_(this);
}

const TClassInfo& TKelClockLabel::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TKelClockLabel>("TKelClockLabel", TKelLabel::StaticClass())
          // The caption is the time: never stored, and what a form file says of it is not taken.
          .Property("Caption", &TKelClockLabel::Caption, &TKelClockLabel::IgnoreCaption).Stored(false)
          .Property("Enabled", &TKelClockLabel::Enabled, &TKelClockLabel::SetEnabled).Default(true)
          .Property("Format", &TKelClockLabel::Format, &TKelClockLabel::SetFormat).Default("c")
          .Property("Interval", &TKelClockLabel::Interval, &TKelClockLabel::SetInterval).Default(1000u)
          .Property("OnTimer", &TKelClockLabel::OnTimer, &TKelClockLabel::SetOnTimer)
          .Build();
  return info;
}
