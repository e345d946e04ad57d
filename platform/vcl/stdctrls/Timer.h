#pragma once
// A timer component: calls OnTimer every Interval milliseconds while Enabled, through WM_TIMER
// on a hidden window of its own, so it runs in the program's message loop.

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/user/Window.h"

class TTimer : public TComponent {
public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Each change of these starts the count of the interval again; a timer runs only while it is
  // enabled, has an interval above 0 and an OnTimer handler.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned value);
  const TNotifyEvent& OnTimer() const { return onTimer_; }
  void SetOnTimer(const TNotifyEvent& event);

  bool Running() const { return running_; }

protected:
  // Fires OnTimer.
  virtual void Timer();

private:
  void UpdateTimer();
  LRESULT WindowMethod(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  bool enabled_ = true;
  unsigned interval_ = 1000;
  TNotifyEvent onTimer_;
  HWND window_;  // made when the timer first runs
  WNDPROC instance_ = nullptr;
  bool running_ = false;
};

// Makes the timer known to form files.
void RegisterTimerClass();
