#pragma once
// The standard-control tests: a headless desktop with a top-level host, and what the screen
// shows of a control's drawing.

#include <string>

#include "ControlsFixture.h"

class StdControlTest : public ControlTest {
protected:
  // The smallest screen rectangle inside area whose pixels differ from the background colour;
  // empty when there are none.
  TRect InkBounds(const TRect& area, COLORREF background);
  // The smallest screen rectangle inside area holding every pixel of this colour.
  TRect ColorBounds(const TRect& area, COLORREF color);
  // The same for the dark pixels, whose every channel is below 100: text in the text colour,
  // smoothed at its edges.
  TRect DarkBounds(const TRect& area);
  // How many pixels of the area have this colour.
  int CountPixels(const TRect& area, COLORREF color);
  // The darkest and brightest pixel of an area, each by its brightest channel.
  struct TShades {
    int darkest = 255;
    int brightest = 0;
  };
  TShades Shades(const TRect& area);
  // The control's bounds and centre on the screen.
  static TRect ScreenBounds(const TControl& control);
  static TPoint ScreenCentre(const TControl& control);
};

// Counts the events it is given.
struct EventCounter {
  int count = 0;
  void Notify(TObject*) { ++count; }
  TNotifyEvent Event() { return TNotifyEvent(this, &EventCounter::Notify); }
};
