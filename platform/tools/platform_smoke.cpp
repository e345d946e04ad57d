// The platform's smoke program: draws a few regions into a bitmap and reports what it made.
#include <cstdio>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"

int main() {
  Region shape = Region::Rect(10, 10, 90, 60);
  shape.CombineWith(Region::Rect(30, 30, 70, 50), RGN_DIFF);
  Bitmap canvas(100, 70);
  canvas.Fill(ColorToRGB(clBtnFace));
  for (const TRect& r : shape.Rects())
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) canvas.SetPixel(x, y, ColorToRGB(clActiveCaption));
  int painted = 0;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) painted += canvas.Pixel(x, y) == ColorToRGB(clActiveCaption);
  std::printf("platform smoke: region of %zu rectangles, %d pixels painted\n", shape.Rects().size(), painted);
  return painted == 80 * 50 - 40 * 20 ? 0 : 1;
}
