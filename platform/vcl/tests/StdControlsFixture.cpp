/*
 * Measures what controls have drawn by capturing an area of the screen and scanning its pixels.
 * The three bounds helpers share one scan and differ only in the test a pixel must pass. Results
 * are in screen coordinates, so they can be compared with ScreenBounds.
 */
#include "StdControlsFixture.h"

#include <algorithm>
#include <functional>

namespace {

TRect BoundsWhere(const Bitmap& shot, const TRect& area, const std::function<bool(COLORREF)>& wanted) {
  // Starts inside out, so the first wanted pixel sets all four sides and an area without one stays
  // empty.
  TRect ink{area.Right, area.Bottom, area.Left, area.Top};
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      if (!wanted(shot.Pixel(x, y))) continue;
      // The capture counts from 0, so the area's corner is added back. With area.Left 10, a lone
      // pixel at x 3 gives Left 13 and Right 14, the right side being exclusive.
      ink.Left = std::min(ink.Left, area.Left + x);
      ink.Top = std::min(ink.Top, area.Top + y);
      ink.Right = std::max(ink.Right, area.Left + x + 1);
      ink.Bottom = std::max(ink.Bottom, area.Top + y + 1);
    }
  return ink.IsEmpty() ? TRect{} : ink;
}

}  // namespace

TRect StdControlTest::InkBounds(const TRect& area, COLORREF background) {
  return BoundsWhere(display_->CaptureScreen(area), area, [&](COLORREF c) { return c != background; });
}

TRect StdControlTest::ColorBounds(const TRect& area, COLORREF color) {
  return BoundsWhere(display_->CaptureScreen(area), area, [&](COLORREF c) { return c == color; });
}

TRect StdControlTest::DarkBounds(const TRect& area) {
  return BoundsWhere(display_->CaptureScreen(area), area, [](COLORREF c) {
    return std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) < 100;
  });
}

int StdControlTest::CountPixels(const TRect& area, COLORREF color) {
  const Bitmap shot = display_->CaptureScreen(area);
  int n = 0;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) n += shot.Pixel(x, y) == color;
  return n;
}

StdControlTest::TShades StdControlTest::Shades(const TRect& area) {
  const Bitmap shot = display_->CaptureScreen(area);
  TShades shades;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      const COLORREF c = shot.Pixel(x, y);
      // Taking the brightest channel makes pure red level 255, as bright as white.
      const int level = std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
      shades.darkest = std::min(shades.darkest, level);
      shades.brightest = std::max(shades.brightest, level);
    }
  return shades;
}

TRect StdControlTest::ScreenBounds(const TControl& control) {
  const TPoint origin = control.ClientOrigin();
  return Bounds(origin.X, origin.Y, control.Width(), control.Height());
}

TPoint StdControlTest::ScreenCentre(const TControl& control) {
  const TRect r = ScreenBounds(control);
  return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
}
