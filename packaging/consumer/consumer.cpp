// Computes a little with the installed libraries and prints it: a region made of an ellipse and
// a rectangle, the extent of a line of text in a real font, and a caption from Kellib's text
// catalogue with one of its cursors (both resources of the installed library). Exits 1 when a
// result is not plausible, so that a broken install cannot pass for a working one.
#include <cstdio>
#include <string>

#include "kellib/foundation/KelConst.h"
#include "kellib/foundation/KelVCL.h"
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

  const int cancelItem = 1;
  const std::string cancel = KelText(ButtonCaptionNumber(dlGerman, cancelItem));
  const bool hasCursor = KelCursor(crKelHandPoint) != nullptr;

  std::printf("region: %zu rectangles, text: %dx%d pixels, German cancel: %s, hand cursor: %s\n",
              rects, extent.cx, extent.cy, cancel.c_str(), hasCursor ? "yes" : "no");
  const bool plausible = rects > 1 && extent.cx > 0 && extent.cy > 0 && !cancel.empty() && hasCursor;
  return plausible ? 0 : 1;
}
