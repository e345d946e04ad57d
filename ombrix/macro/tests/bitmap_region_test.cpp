// Pictures turned into regions: which pixels count, the run rectangles, large pictures gathered
// in several lists, both pixel formats and resolved system colours.

#include <gtest/gtest.h>

#include "ombrix/macro/BitmapRegion.h"

namespace {

constexpr COLORREF kOlive = 0x008080;

// A picture of the transparent colour with the pixels for which `opaque` holds in another.
template <class Opaque>
Bitmap Picture(int width, int height, Opaque opaque, TPixelFormat format = pf32bit, COLORREF key = kOlive) {
  Bitmap picture(width, height, format);
  picture.Fill(key);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (opaque(x, y)) picture.SetPixel(x, y, 0x123456);
  return picture;
}

// The region holds exactly the pixels that differ from the key (or equal it, inverted).
void ExpectExactly(const Region& region, const Bitmap& picture, COLORREF key, bool inverted) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      ASSERT_EQ(region.Contains(x, y), (picture.Pixel(x, y) == key) == inverted) << x << "," << y;
  EXPECT_TRUE(region.IsEmpty() || (Region::Combine(region, Region::Rect(0, 0, picture.Width(), picture.Height()),
                                                   RGN_DIFF).IsEmpty()));
}

TEST(BitmapToRgn, SmallPictures) {
  struct Case {
    const char* what;
    Bitmap picture;
    bool inverted;
    Region expected;
  };
  const Bitmap allKey = Picture(8, 6, [](int, int) { return false; });
  const Case cases[] = {
      {"all transparent", allKey, false, Region()},
      {"all transparent, inverted", allKey, true, Region::Rect(0, 0, 8, 6)},
      {"one pixel", Picture(10, 10, [](int x, int y) { return x == 5 && y == 7; }), false, Region::Rect(5, 7, 6, 8)},
      {"one pixel, inverted",
       Picture(10, 10, [](int x, int y) { return x == 5 && y == 7; }), true,
       Region::Combine(Region::Rect(0, 0, 10, 10), Region::Rect(5, 7, 6, 8), RGN_DIFF)},
      {"runs touching both edges", Picture(6, 1, [](int x, int) { return x != 2; }), false,
       Region::FromRects(std::vector<TRect>{{0, 0, 2, 1}, {3, 0, 6, 1}})},
  };
  for (const Case& c : cases) EXPECT_EQ(BitmapToRgn(c.picture, kOlive, c.inverted), c.expected) << c.what;
}

TEST(BitmapToRgn, AlternatingPixelsGiveOneRectanglePerPixel) {
  const Bitmap row = Picture(9, 1, [](int x, int) { return x % 2 == 0; });
  const Region region = BitmapToRgn(row, kOlive, false);
  EXPECT_EQ(region.Rects(), (std::vector<TRect>{{0, 0, 1, 1}, {2, 0, 3, 1}, {4, 0, 5, 1}, {6, 0, 7, 1}, {8, 0, 9, 1}}));
}

TEST(BitmapToRgn, ManyRunsGiveTheUnionOfAllRuns) {
  // 6 000 runs over many lists, rows of different patterns so that no rows merge.
  const Bitmap many = Picture(300, 40, [](int x, int y) { return (x / (1 + y % 3) + y) % 2 == 0; });
  ExpectExactly(BitmapToRgn(many, kOlive, false), many, kOlive, false);
  ExpectExactly(BitmapToRgn(many, kOlive, true), many, kOlive, true);
  // A row of more runs than one list holds, between rows of few.
  const Bitmap wide = Picture(4500, 3, [](int x, int y) { return y == 1 ? x % 2 == 1 : x < 7; });
  ExpectExactly(BitmapToRgn(wide, kOlive, false), wide, kOlive, false);
}

TEST(BitmapToRgn, TwentyFourBitPicturesAndTheAlphaByteDoNotMatter) {
  auto ring = [](int x, int y) { return (x - 8) * (x - 8) + (y - 8) * (y - 8) < 40 && (x + y) % 5 != 0; };
  const Region expected = BitmapToRgn(Picture(17, 17, ring), kOlive, false);
  ExpectExactly(expected, Picture(17, 17, ring), kOlive, false);
  EXPECT_EQ(BitmapToRgn(Picture(17, 17, ring, pf24bit), kOlive, false), expected);

  Bitmap withAlpha = Picture(17, 17, ring);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x) withAlpha.ScanLine(y)[4 * x + 3] = static_cast<std::uint8_t>(x * 15);
  EXPECT_EQ(BitmapToRgn(withAlpha, kOlive, false), expected);
}

TEST(BitmapToRgn, ASystemColourMatchesItsPresentValue) {
  const COLORREF face = ColorToRGB(clBtnFace);
  const Bitmap picture = Picture(5, 5, [](int x, int y) { return x == y; }, pf32bit, face);
  EXPECT_EQ(BitmapToRgn(picture, clBtnFace, false), BitmapToRgn(picture, static_cast<TColor>(face), false));
  ExpectExactly(BitmapToRgn(picture, clBtnFace, false), picture, face, false);
}

TEST(BitmapToRgn, AnEmptyPictureGivesAnEmptyRegion) {
  EXPECT_TRUE(BitmapToRgn(Bitmap(), kOlive, false).IsEmpty());
  EXPECT_TRUE(BitmapToRgn(Bitmap(), kOlive, true).IsEmpty());
}

}  // namespace
