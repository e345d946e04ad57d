#pragma once
// The controls' tests: a headless desktop with a virtual clock, white top-level hosts to put
// controls on, pictures whose pixels tell where they came from, and a recorder of events.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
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

  // The screen shows the same pixels in area as in the area of its size at other.
  void ExpectSameAs(const TRect& area, TPoint other) {
    const Bitmap a = Capture(area);
    const Bitmap b = Capture(Bounds(other.X, other.Y, area.Width(), area.Height()));
    int wrong = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (a.Pixel(x, y) != b.Pixel(x, y) && ++wrong <= 5)
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << a.Pixel(x, y) << " not "
                        << b.Pixel(x, y);
    EXPECT_EQ(wrong, 0);
  }

  // The smallest rectangle holding every pixel of an area that is not the background colour,
  // in the area's coordinates; empty when there is none.
  TRect Ink(const TRect& area, COLORREF background) {
    const Bitmap shot = Capture(area);
    TRect ink{shot.Width(), shot.Height(), 0, 0};
    for (int y = 0; y < shot.Height(); ++y)
      for (int x = 0; x < shot.Width(); ++x)
        if (shot.Pixel(x, y) != background)
          ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1)};
    return ink.IsEmpty() ? TRect{} : ink;
  }

  // The height DrawText gives the text in the font within the width.
  static int TextHeight(const TFont& font, const std::string& text, int width, unsigned flags) {
    Bitmap scratch(1, 1);
    DC dc(scratch);
    dc.SelectObject(font.Handle());
    TRect r{0, 0, width, 0};
    return dc.DrawText(text, r, flags | DT_CALCRECT);
  }
};
