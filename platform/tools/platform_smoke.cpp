// The platform's smoke program: draws a few regions into a bitmap, saves it as a PNG file (the
// path given, or platform_smoke.png beside the program) and reports what it made.
#include <cstdio>
#include <filesystem>

#include "platform/core/Exception.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/ImageFile.h"
#include "platform/gdi/Region.h"

int main(int argc, char** argv) {
  Region shape = Region::Rect(10, 10, 90, 60);
  shape.CombineWith(Region::Rect(30, 30, 70, 50), RGN_DIFF);
  Bitmap canvas(100, 70, pf24bit);  // opaque in the PNG file
  canvas.Fill(ColorToRGB(clBtnFace));
  for (const TRect& r : shape.Rects())
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) canvas.SetPixel(x, y, ColorToRGB(clActiveCaption));
  int painted = 0;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) painted += canvas.Pixel(x, y) == ColorToRGB(clActiveCaption);
  std::printf("platform smoke: region of %zu rectangles, %d pixels painted\n", shape.Rects().size(), painted);
  std::filesystem::path picture = argc > 1 ? std::filesystem::path(argv[1])
                                           : std::filesystem::path(argv[0]).parent_path() / "platform_smoke.png";
  try {
    SavePngFile(canvas, picture);
    if (LoadImageFile(picture) != canvas) {
      std::fprintf(stderr, "platform smoke: the PNG file reads back differently\n");
      return 1;
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "platform smoke: %s\n", e.what());
    return 1;
  }
  std::printf("platform smoke: picture written to %s\n", picture.string().c_str());
  return painted == 80 * 50 - 40 * 20 ? 0 : 1;
}
