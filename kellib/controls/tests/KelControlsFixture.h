#pragma once
// The controls' tests: a headless desktop with a virtual clock, white top-level hosts to put
// controls on, pictures whose pixels tell where they came from, and a recorder of events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/vcl/tests/ControlsFixture.h"

// Every pixel different: red from x, green from y.
inline Bitmap Gradient(int width, int height) {
  Bitmap bm(width, height, pf24bit);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bm.SetPixel(x, y, RGB(x * 5 % 256, y * 7 % 256, 90));
  return bm;
}

// The events a control fired, as "<event> <sender's name>".
struct EventLog {
  std::vector<std::string> events;
  void Entered(TObject* sender) { Add("enter", sender); }
  void Left(TObject* sender) { Add("leave", sender); }
  void Clicked(TObject* sender) { Add("click", sender); }
  void Changed(TObject* sender) { Add("change", sender); }
  void Add(const std::string& what, TObject* sender) {
    auto* component = dynamic_cast<TComponent*>(sender);
    events.push_back(what + " " + (component ? component->Name() : std::string("?")));
  }
  template <class Control>
  void WatchMouse(Control& control) {
    control.SetOnMouseEnter(TNotifyEvent(this, &EventLog::Entered));
    control.SetOnMouseLeave(TNotifyEvent(this, &EventLog::Left));
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class KelControlTest : public ControlTest {
protected:
  // The screen's pixels of an area.
  Bitmap Capture(const TRect& area) { return display_->CaptureScreen(area); }
};
