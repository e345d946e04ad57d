// The pixels of glass: each transparency and colour style on small bitmaps, exact to the value,
// the region limiting what is kept, and glass regions blending over each other in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ombrix/runtime/GlassRegion.h"
#include "ombrix/runtime/tests/ShapedFormFixture.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

namespace {

// A picture whose every pixel tells where it is: red = 20 * column, green = 20 * row.
std::unique_ptr<TBitmap> Numbered(int width, int height) {
  auto picture = std::make_unique<TBitmap>();
  picture->SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture->Canvas()->SetPixels(x, y, RGB(20 * x, 20 * y, 77));
  return picture;
}

COLORREF PicturePixel(int x, int y) { return RGB(20 * x, 20 * y, 77); }

class StainedGlass : public ShapedFormTest {
protected:
  // A borderless form: client and window coordinates are the same. Client area 300 x 240.
  TForm* form = NewForm({100, 100, 400, 340}, bsNone, clRed);
  TBitmap background, target;

  StainedGlass() {
    Fill(background, RGB(100, 100, 100));
    Fill(target, clRed);
  }
  void Fill(TBitmap& b, TColor color) {
    b.SetPixelFormat(pf24bit);
    b.SetSize(form->ClientWidth() + 1, form->ClientHeight() + 1);
    b.Canvas()->Brush()->SetColor(color);
    b.Canvas()->FillRect({0, 0, b.Width(), b.Height()});
  }
  TGlassRegion* Glass(const std::string& macro, TColor color = clBlack) {
    auto* glass = new TGlassRegion(form);
    glass->SetRegion(macro);
    glass->SetColor(color);
    return glass;
  }
  static COLORREF At(const TBitmap& b, int x, int y) { return b.Image().Pixel(x, y); }
  void Draw(TGlassRegion* glass) { glass->DrawStainedGlass(background, target); }
};

TEST_F(StainedGlass, ConstantTransparencyBlendsWithTruncationInsideTheRegionOnly) {
  struct Case {
    int transparency;
    COLORREF back, glass, expected;
  };
  const Case cases[] = {
      {100, RGB(10, 200, 30), RGB(250, 0, 90), RGB(10, 200, 30)},
      {0, RGB(10, 200, 30), RGB(250, 0, 90), RGB(250, 0, 90)},
      {50, RGB(255, 255, 255), RGB(0, 0, 0), RGB(127, 127, 127)},
      {30, RGB(10, 200, 31), RGB(250, 0, 90), RGB(178, 60, 72)},  // (10*30 + 250*70) div 100 = 178
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transparency);
    Fill(background, c.back);
    Fill(target, clRed);
    TGlassRegion* glass = Glass("R10,10,60,40\r\nD\r\nR10,10,15,15", c.glass);
    glass->SetTransparency(c.transparency);
    Draw(glass);
    EXPECT_EQ(glass->Box(), (TRect{10, 10, 60, 40}));
    EXPECT_EQ(At(target, 35, 25), c.expected);
    EXPECT_EQ(At(background, 35, 25), c.expected) << "the next glass region blends over this one";
    // The corner of the box is outside the region: computed, but not kept.
    EXPECT_EQ(At(target, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(At(background, 10, 10), c.back);
    EXPECT_EQ(At(target, 9, 25), RGB(255, 0, 0));
    delete glass;
  }
}

TEST_F(StainedGlass, GradientsRoundHalvesToEvenFromTheBoxCorner) {
  // Over a background of 100 and black glass, each channel is the transparency itself.
  struct Case {
    const char* macro;
    TTransparencyStyle style;
    int from, to;
    std::vector<std::pair<TPoint, int>> expected;  // client point, transparency
  };
  const Case cases[] = {
      {"R0,0,200,20", tsHorGradient, 0, 100, {{{0, 5}, 0}, {{1, 5}, 0}, {{3, 5}, 2}, {{100, 5}, 50}, {{199, 5}, 100}}},
      {"R0,0,20,200", tsVertGradient, 0, 100, {{{5, 0}, 0}, {{5, 1}, 0}, {{5, 100}, 50}, {{5, 199}, 100}}},
      {"R0,0,20,200", tsVertGradient, 80, 20, {{{5, 0}, 80}, {{5, 5}, 78}, {{5, 199}, 20}}},  // 80 - round(1.5) = 78
      // Half of the box is left of the client area: X still counts from the box's edge.
      {"R-100,0,100,20", tsHorGradient, 0, 100, {{{0, 5}, 50}, {{99, 5}, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.macro);
    Fill(background, RGB(100, 100, 100));
    TGlassRegion* glass = Glass(c.macro);
    glass->SetTransparency(c.from);
    glass->SetAltTransparency(c.to);
    glass->SetTranspStyle(c.style);
    Draw(glass);
    for (const auto& [at, t] : c.expected) EXPECT_EQ(At(target, at.X, at.Y), RGB(t, t, t)) << at.X << "," << at.Y;
    delete glass;
  }
}

TEST_F(StainedGlass, PicturesAreTiledCentredAndStretchedOverTheBox) {
  struct Case {
    const char* name;
    const char* macro;
    TBackgroundStyle style;
    TSize picture;
    std::vector<std::pair<TPoint, COLORREF>> expected;  // client point, colour
  };
  const COLORREF glassColor = RGB(0, 0, 255);
  const Case cases[] = {
      {"mosaic from the box corner", "R5,5,45,35", bsMosaic, {10, 10},
       {{{5, 5}, PicturePixel(0, 0)}, {{14, 5}, PicturePixel(9, 0)}, {{15, 5}, PicturePixel(0, 0)},
        {{38, 27}, PicturePixel(3, 2)}}},
      {"mosaic of a box partly outside", "R-7,-3,40,30", bsMosaic, {10, 10},
       {{{0, 0}, PicturePixel(7, 3)}, {{3, 7}, PicturePixel(0, 0)}, {{13, 17}, PicturePixel(0, 0)}}},
      {"centred, smaller than the box", "R0,0,30,20", bsCentered, {10, 10},
       {{{10, 5}, PicturePixel(0, 0)}, {{19, 14}, PicturePixel(9, 9)}, {{9, 5}, glassColor},
        {{20, 5}, glassColor}, {{10, 4}, glassColor}, {{10, 15}, glassColor}}},
      {"centred, larger than the box", "R0,0,6,4", bsCentered, {10, 10},
       {{{0, 0}, PicturePixel(2, 3)}, {{5, 3}, PicturePixel(7, 6)}}},
      // (7 - 10) / 2 is -1, toward zero.
      {"centred, odd difference", "R0,0,7,7", bsCentered, {10, 10}, {{{0, 0}, PicturePixel(1, 1)}}},
      {"stretched, halves to even", "R0,0,19,19", bsStretched, {10, 10},
       {{{0, 0}, PicturePixel(0, 0)}, {{1, 0}, PicturePixel(0, 0)}, {{3, 0}, PicturePixel(2, 0)},
        {{5, 0}, PicturePixel(2, 0)}, {{18, 18}, PicturePixel(9, 9)}}},
      {"stretched, one pixel wide", "R20,10,21,39", bsStretched, {10, 10},
       {{{20, 10}, PicturePixel(0, 0)}, {{20, 11}, PicturePixel(0, 0)}, {{20, 38}, PicturePixel(0, 9)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TGlassRegion* glass = Glass(c.macro, glassColor);
    glass->SetTransparency(0);
    glass->SetGlyph(Numbered(c.picture.cx, c.picture.cy).get());
    glass->SetBackStyle(c.style);
    Draw(glass);
    for (const auto& [at, color] : c.expected) EXPECT_EQ(At(target, at.X, at.Y), color) << at.X << "," << at.Y;
    delete glass;
  }
}

TEST_F(StainedGlass, PictureStylesWithoutAPictureUseTheColour) {
  for (TBackgroundStyle style : {bsMosaic, bsCentered, bsStretched}) {
    TGlassRegion* glass = Glass("R0,0,20,20", clLime);
    glass->SetTransparency(0);
    glass->SetBackStyle(style);
    Draw(glass);
    EXPECT_EQ(At(target, 10, 10), RGB(0, 255, 0)) << style;
    delete glass;
  }
}

TEST_F(StainedGlass, CustomStylesAskTheHandlersForEveryPixelOfTheBox) {
  TGlassRegion* glass = Glass("R0,0,101,10\r\nD\r\nR40,3,60,7");
  glass->SetTranspStyle(tsCustom);
  glass->SetBackStyle(bsCustom);
  int asked = 0;
  glass->SetOnGetTransparency(TGetTransparencyEvent([&](TObject* sender, int x, int, const TRect& rect, TTransparency& t) {
    EXPECT_EQ(sender, glass);
    EXPECT_EQ(rect, (TRect{0, 0, 101, 10}));
    EXPECT_EQ(t, 50) << "it starts as the constant transparency";
    ++asked;
    t = x;
  }));
  glass->SetOnGetGlassColor(TGetGlassColorEvent([&](TObject*, int, int y, const TRect&, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    r = 0;
    g = 0;
    b = static_cast<std::uint8_t>(200 + y);
  }));
  Fill(background, RGB(100, 100, 100));
  Draw(glass);
  EXPECT_EQ(asked, 101 * 10) << "also in the hole";
  // t = X; blue = (100 * X + (200 + Y) * (100 - X)) div 100.
  EXPECT_EQ(At(target, 30, 5), RGB(30, 30, 173));
  EXPECT_EQ(At(target, 50, 5), RGB(255, 0, 0));
  EXPECT_EQ(At(target, 100, 4), RGB(100, 100, 100));

  // Without handlers they paint as the constant transparency and the colour.
  glass->SetOnGetTransparency({});
  glass->SetOnGetGlassColor({});
  glass->SetColor(RGB(0, 0, 200));
  Fill(background, RGB(100, 100, 100));
  Draw(glass);
  EXPECT_EQ(At(target, 30, 5), RGB(50, 50, 150));
  delete glass;
}

TEST_F(StainedGlass, OverlappingRegionsBlendInOrder) {
  Fill(background, RGB(200, 200, 200));
  TGlassRegion* first = Glass("R0,0,40,40");
  TGlassRegion* second = Glass("R20,0,60,40");
  Draw(first);
  Draw(second);
  EXPECT_EQ(At(target, 10, 10), RGB(100, 100, 100));
  EXPECT_EQ(At(target, 30, 10), RGB(50, 50, 50));
  EXPECT_EQ(At(target, 50, 10), RGB(100, 100, 100));
  EXPECT_EQ(At(target, 70, 10), RGB(255, 0, 0));
  delete first;
  delete second;
}

TEST_F(StainedGlass, NothingIsDrawnWithoutARegionOrOutsideTheClientArea) {
  for (const char* macro : {"", "R-50,-50,-10,-10", "R300,0,350,20", "R0,240,20,260"}) {
    SCOPED_TRACE(macro);
    TGlassRegion* glass = Glass(macro);
    glass->SetTransparency(0);
    Fill(target, clRed);
    const Bitmap before = target.Image();
    const Bitmap backgroundBefore = background.Image();
    Draw(glass);
    EXPECT_EQ(target.Image(), before);
    EXPECT_EQ(background.Image(), backgroundBefore);
    delete glass;
  }
}

TEST_F(StainedGlass, TheDraftIsACheckerboardOfGlassAndFormColour) {
  TGlassRegion* glass = Glass("R10,10,20,20", clBlue);
  TBitmap preview;  // the platform's own pixel format
  preview.SetSize(form->ClientWidth() + 1, form->ClientHeight() + 1);
  preview.Canvas()->Brush()->SetColor(clWhite);
  preview.Canvas()->FillRect({0, 0, preview.Width(), preview.Height()});
  glass->DraftGlass(preview);
  EXPECT_EQ(At(preview, 11, 10), RGB(0, 0, 255));
  EXPECT_EQ(At(preview, 10, 10), RGB(255, 0, 0)) << "the form's colour";
  EXPECT_EQ(At(preview, 12, 13), RGB(0, 0, 255));
  EXPECT_EQ(At(preview, 9, 10), RGB(255, 255, 255)) << "outside the region";

  glass->SetGlyph(Numbered(10, 10).get());
  glass->SetBackStyle(bsMosaic);
  glass->DraftGlass(preview);
  EXPECT_EQ(At(preview, 13, 12), PicturePixel(3, 2));
  EXPECT_EQ(At(preview, 13, 13), RGB(255, 0, 0));
  delete glass;
}

}  // namespace
