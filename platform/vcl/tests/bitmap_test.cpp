#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/tests/module/ResourceTestModule.h"
#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/ImageFile.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/Canvas.h"
#include "GraphicsFixture.h"

TEST(TBitmap, FileRoundTripsKeepThePixels) {
  TempFolder folder;
  struct Case {
    const char* file;
    TPixelFormat format;
    TImageFileFormat written;
  };
  const Case cases[] = {
      {"picture.bmp", pf24bit, TImageFileFormat::Bmp},
      {"picture.png", pf24bit, TImageFileFormat::Png},
      {"PICTURE.PNG", pf32bit, TImageFileFormat::Png},
      {"picture.bmp32", pf32bit, TImageFileFormat::Bmp},  // any other name is a BMP
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TBitmap original;
    original.SetImage(Gradient(7, 5, c.format));
    // Byte 3 of each four-byte pixel is set through the scan line; for x = 2 that is index 11, the
    // last of bytes 8 to 11.
    if (c.format == pf32bit)
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) original.ScanLine(y)[4 * x + 3] = 255;  // opaque
    original.SaveToFile(folder / c.file);
    // The format is detected from the bytes written, so a wrong choice by file name can't hide
    // behind a loader that reads both.
    EXPECT_EQ(DetectImageFormat(ReadFileBytes(folder / c.file)), c.written);

    TBitmap loaded;
    loaded.LoadFromFile(folder / c.file);
    EXPECT_EQ(loaded.Width(), 7);
    EXPECT_EQ(loaded.Height(), 5);
    EXPECT_EQ(loaded.PixelFormat(), c.format);
    EXPECT_EQ(loaded.Image(), original.Image());
  }
}

TEST(TBitmap, CanvasDrawingIsSavedWithTheBitmap) {
  TempFolder folder;
  TBitmap bitmap;
  bitmap.SetSize(6, 4);
  bitmap.SetPixelFormat(pf24bit);
  bitmap.Canvas()->Brush()->SetColor(clRed);
  bitmap.Canvas()->FillRect({0, 0, 6, 4});
  // This has to follow the fill, which covers all 6 x 4 pixels and would wipe the blue one out.
  bitmap.Canvas()->SetPixels(5, 3, clBlue);
  bitmap.SaveToFile(folder / "drawn.bmp");
  const Bitmap read = LoadImageFile(folder / "drawn.bmp");
  EXPECT_EQ(read.Pixel(0, 0), ColorToRGB(clRed));
  EXPECT_EQ(read.Pixel(5, 3), ColorToRGB(clBlue));

  // The canvas keeps drawing on the pixels after they were replaced or resized.
  bitmap.LoadFromFile(folder / "drawn.bmp");
  // Growing from 6 x 4 must keep the old pixels, so (5, 3) stays blue. Pixel (7, 7) exists only
  // after the resize, so finding it lime proves that the canvas draws on the new image.
  bitmap.SetSize(8, 8);
  bitmap.Canvas()->SetPixels(7, 7, clLime);
  EXPECT_EQ(bitmap.Image().Pixel(7, 7), ColorToRGB(clLime));
  EXPECT_EQ(bitmap.Image().Pixel(5, 3), ColorToRGB(clBlue));
}

TEST(TBitmap, LoadingReportsProgressAndOneChange) {
  TempFolder folder;
  SaveBmpFile(Gradient(3, 2), folder / "small.bmp");
  TBitmap bitmap;
  GraphicsLog log;
  log.Watch(bitmap);
  bitmap.LoadFromFile(folder / "small.bmp");
  // The change falls between the two progress events, so a listener is told of it before the load
  // is reported as finished.
  EXPECT_EQ(log.events, (std::vector<std::string>{"TBitmap psStarting 0", "TBitmap changed", "TBitmap psEnding 100"}));

  log.events.clear();
  bitmap.SetWidth(3);
  bitmap.SetTransparent(false);
  bitmap.SetPixelFormat(pf24bit);
  bitmap.SetTransparentColor(clDefault);
  EXPECT_TRUE(log.events.empty()) << "settings given their present values change nothing";
  // Each of these four calls is a real change. The last one counts because setting a fixed colour
  // just before it has moved the mode to tmFixed.
  bitmap.SetHeight(5);
  bitmap.SetTransparent(true);
  bitmap.SetTransparentColor(clRed);
  bitmap.SetTransparentMode(tmAuto);
  EXPECT_EQ(log.events.size(), 4u);
}

// A side set to zero keeps the other side, so that sizing an empty bitmap one side at a time
// works; the pixels of a bitmap that had no area are gone, the others stay where they were.
TEST(TBitmap, SidesAreSetOneAtATime) {
  enum TSide { Width, Height, Both };
  struct Step {
    TSide side;
    int width, height;  // Width and Height take the one their name says
  };
  struct Case {
    const char* name;
    TSize start;  // a white picture with a red top-left pixel, or empty
    std::vector<Step> steps;
    TSize size;
    COLORREF topLeft, bottomRight;
  };
  const COLORREF black = clBlack, red = ColorToRGB(clRed), white = ColorToRGB(clWhite);
  const Case cases[] = {
      {"width then height", {0, 0}, {{Width, 24, 0}, {Height, 0, 24}}, {24, 24}, black, black},
      {"height then width", {0, 0}, {{Height, 0, 24}, {Width, 24, 0}}, {24, 24}, black, black},
      {"both at once", {0, 0}, {{Both, 24, 24}}, {24, 24}, black, black},
      {"width alone", {0, 0}, {{Width, 24, 0}}, {24, 0}, 0, 0},
      {"wider keeps the pixels", {4, 3}, {{Width, 6, 0}}, {6, 3}, red, black},
      {"lower keeps the pixels", {4, 3}, {{Height, 0, 5}}, {4, 5}, red, black},
      {"smaller keeps the top left", {4, 3}, {{Both, 2, 2}}, {2, 2}, red, white},
      {"zero width and back", {4, 3}, {{Width, 0, 0}, {Width, 4, 0}}, {4, 3}, black, black},
      {"zero height and back", {4, 3}, {{Height, 0, 0}, {Height, 0, 3}}, {4, 3}, black, black},
      {"negative is zero", {4, 3}, {{Both, -5, 3}}, {0, 3}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bitmap;
    bitmap.SetSize(c.start.cx, c.start.cy);
    if (!bitmap.Empty()) {
      bitmap.Canvas()->Brush()->SetColor(clWhite);
      bitmap.Canvas()->FillRect({0, 0, c.start.cx, c.start.cy});
      bitmap.Canvas()->SetPixels(0, 0, clRed);
    }
    for (const Step& step : c.steps) {
      if (step.side == Width) bitmap.SetWidth(step.width);
      if (step.side == Height) bitmap.SetHeight(step.height);
      if (step.side == Both) bitmap.SetSize(step.width, step.height);
    }
    EXPECT_EQ(bitmap.Width(), c.size.cx);
    EXPECT_EQ(bitmap.Height(), c.size.cy);
    EXPECT_EQ(bitmap.Empty(), c.size.cx == 0 || c.size.cy == 0);
    EXPECT_EQ(bitmap.Image().Pixel(0, 0), c.topLeft);
    EXPECT_EQ(bitmap.Image().Pixel(c.size.cx - 1, c.size.cy - 1), c.bottomRight);
  }
}

TEST(TBitmap, MalformedFilesLeaveTheBitmapAsItWas) {
  TempFolder folder;
  std::vector<std::uint8_t> truncated = WriteBmp(Gradient(5, 5));
  // Cutting the end off leaves the header intact, so the loader finds the damage only when it
  // reaches the pixels.
  truncated.resize(truncated.size() - 10);
  const std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  WriteFileBytes(folder / "truncated.bmp", truncated);
  WriteFileBytes(folder / "junk.bmp", junk);

  TBitmap bitmap;
  bitmap.SetImage(Gradient(2, 2));
  bitmap.SetTransparent(true);
  GraphicsLog log;
  log.Watch(bitmap);
  for (const char* name : {"truncated.bmp", "junk.bmp"}) {
    EXPECT_THROW(bitmap.LoadFromFile(folder / name), EInvalidGraphic) << name;
    EXPECT_EQ(bitmap.Image(), Gradient(2, 2)) << name;
    EXPECT_TRUE(bitmap.Transparent());
  }
  EXPECT_THROW(bitmap.LoadFromFile(folder / "missing.bmp"), EReadError);
  EXPECT_THROW(bitmap.SaveToFile(folder / "no-folder" / "x.bmp"), EWriteError);
  // The bitmap has rows 0 and 1, so 2 is the first row out of range.
  EXPECT_THROW(bitmap.ScanLine(2), EInvalidGraphic);
  // Only changes are counted: a failed load may report progress, but it must not announce a new
  // picture.
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "TBitmap changed"), 0);
}

TEST(TBitmap, ResourcesHoldTheWholeFile) {
  struct Case {
    const char* module;
    HINSTANCE instance;
    int width, height;
  };
  // Both modules hold a resource of the same name in different sizes, so a lookup in the wrong
  // module shows. The mixed case of the name asked for below must not matter.
  const Case cases[] = {{"program", HInstance(), 4, 2}, {"library", ResourceTestModuleInstance(), 3, 3}};
  for (const Case& c : cases) {
    TBitmap bitmap;
    bitmap.LoadFromResourceName(c.instance, "MainIcon");
    EXPECT_EQ(bitmap.Width(), c.width) << c.module;
    EXPECT_EQ(bitmap.Height(), c.height) << c.module;
    EXPECT_EQ(bitmap.Image(), ReadBmp(LoadResource(c.instance, "MAINICON", RT_BITMAP))) << c.module;
  }
  TBitmap bitmap;
  EXPECT_THROW(bitmap.LoadFromResourceName(HInstance(), "NOSUCHBITMAP"), EResNotFound);
}

TEST(TBitmap, AssignCopiesPixelsAndSettings) {
  TBitmap source;
  source.SetImage(Gradient(3, 3));
  source.SetTransparent(true);
  source.SetTransparentColor(clFuchsia);
  TBitmap copy;
  copy.Assign(&source);
  EXPECT_EQ(copy.Image(), source.Image());
  EXPECT_TRUE(copy.Transparent());
  // The mode was never set directly; giving the source a fixed colour switched it, and the copy
  // takes that over.
  EXPECT_EQ(copy.TransparentMode(), tmFixed);
  EXPECT_EQ(copy.TransparentColor(), clFuchsia);

  source.Canvas()->SetPixels(0, 0, clWhite);
  EXPECT_NE(copy.Image(), source.Image()) << "the copy has pixels of its own";

  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
  // A font is no graphic, so it can't be converted into a bitmap.
  TFont font;
  EXPECT_THROW(copy.Assign(&font), EConvertError);
}
