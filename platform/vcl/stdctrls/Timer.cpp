#include "platform/vcl/stdctrls/Timer.h"

#include "platform/core/ClassBuilder.h"
#include "platform/user/ObjectInstance.h"
#include "platform/user/Timers.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/controls/InvalidOperation.h"

namespace {

constexpr const char* kWindowClass = "TTimerWindow";
constexpr UINT_PTR kTimerId = 1;

}  // namespace

const TClassInfo& TTimer::StaticClass() {
  static const TClassInfo info = TClassBuilder<TTimer>("TTimer", TComponent::StaticClass())
      .Property("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true)
      .Property("Interval", &TTimer::Interval, &TTimer::SetInterval).Default(1000u)
      .Property("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer)
      .Build();
  return info;
}

void RegisterTimerClass() { RegisterClass(TTimer::StaticClass()); }

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
  if (instance_) FreeObjectInstance(instance_);
}

void TTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned value) {
  if (value == interval_) return;
  interval_ = value;
  UpdateTimer();
}

void TTimer::SetOnTimer(const TNotifyEvent& event) {
  onTimer_ = event;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  if (running_) KillTimer(window_, kTimerId);
  running_ = false;
  if (!enabled_ || interval_ == 0 || !onTimer_.Assigned()) return;
  if (!window_) {
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = kWindowClass;
    RegisterClass(wc);
    // Hidden and never shown: a window only to receive the timer's messages.
    window_ = CreateWindowEx(WS_EX_TOOLWINDOW, kWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr);
    if (!window_) throw EInvalidOperation("No window for the timer");
    instance_ = MakeObjectInstance([this](HWND h, UINT m, WPARAM w, LPARAM l) { return WindowMethod(h, m, w, l); });
    SubclassWindow(window_, instance_);
  }
  SetTimer(window_, kTimerId, interval_);
  running_ = true;
}

LRESULT TTimer::WindowMethod(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_TIMER) return DefWindowProc(hwnd, msg, wParam, lParam);
  try {
    Timer();
  } catch (const Exception& e) {
    if (!HandleControlException(e)) throw;
  }
  return 0;
}

void TTimer::Timer() {
  if (enabled_ && onTimer_.Assigned()) onTimer_(this);
}
