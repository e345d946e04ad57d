// Computes a little with the installed libraries and prints it: a region made of an ellipse and
// a rectangle, and the extent of a line of text in a real font. Exits 1 when a result is not
// plausible, so that a broken install cannot pass for a working one.
#include <cstdio>

#include "platform/gdi/Region.h"
#include "platform/vcl/BitmapGraphic.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/GraphicsObjects.h"

int main() {
  Region shape = Region::Ellipse({0, 0, 40, 30});
  shape.CombineWith(Region::Rect(30, 10, 60, 20), RGN_OR);
  const auto rects = shape.Rects().size();

  TBitmap bitmap;
  bitmap.SetSize(200, 40);
  bitmap.Canvas()->Font()->SetName("Arial");
  bitmap.Canvas()->Font()->SetSize(12);
  const TSize extent = bitmap.Canvas()->TextExtent("Built outside the tree");

  std::printf("region: %zu rectangles, text: %dx%d pixels\n", rects, extent.cx, extent.cy);
  return rects > 1 && extent.cx > 0 && extent.cy > 0 ? 0 : 1;
}
