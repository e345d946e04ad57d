// Computes a little with the installed libraries and prints it: a region made of an ellipse and
// a rectangle, the extent of a line of text in a real font, a caption from Kellib's text
// catalogue with one of its cursors (both resources of the installed library), and the region
// OmbrixPack makes of a picture. Exits 1 when a
// result is not plausible, so that a broken install cannot pass for a working one.
#include <cstdio>
#include <string>

#include "kellib/foundation/KelConst.h"
#include "kellib/foundation/KelVCL.h"
#include "ombrix/macro/BitmapRegion.h"
#include "platform/gdi/Region.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/GraphicsObjects.h"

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

  // A white picture with a black square: its region is the square.
  bitmap.Canvas()->Brush()->SetColor(clWhite);
  bitmap.Canvas()->FillRect({0, 0, 200, 40});
  bitmap.Canvas()->Brush()->SetColor(clBlack);
  bitmap.Canvas()->FillRect({10, 10, 30, 30});
  const TRect square = BitmapToRgn(bitmap.Image(), clWhite, false).Box();

  std::printf("region: %zu rectangles, text: %dx%d pixels, German cancel: %s, hand cursor: %s, "
              "picture region: %dx%d\n",
              rects, extent.cx, extent.cy, cancel.c_str(), hasCursor ? "yes" : "no", square.Width(), square.Height());
  const bool plausible = rects > 1 && extent.cx > 0 && extent.cy > 0 && !cancel.empty() && hasCursor &&
                         square == TRect{10, 10, 30, 30};
  return plausible ? 0 : 1;
}
