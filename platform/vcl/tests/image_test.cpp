#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "ScreenInk.h"
#include "GraphicsFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/IconGraphic.h"
#include "platform/vcl/stdctrls/Image.h"
#include "platform/vcl/controls/InvalidOperation.h"

namespace {

// The root sits at the screen's origin, so these are screen coordinates as well as the image's
// bounds in its parent.
constexpr int kX = 20, kY = 30, kW = 60, kH = 40;

class Image : public ControlTest {
protected:
  // A further call makes another root and points root_ at it, so root_ belongs to the latest
  // image.
  TImage& MakeImage() {
    root_ = &MakeRoot(Bounds(0, 0, 200, 150));
    TImage& image = Make<TImage>(*root_, Bounds(kX, kY, kW, kH));
    return image;
  }

  // The local bitmap is gone on return, so the tests rely on the picture keeping a graphic of its
  // own.
  static void SetPicture(TImage& image, const Bitmap& pixels) {
    TBitmap bitmap;
    bitmap.SetImage(pixels);
    image.Picture()->SetGraphic(&bitmap);
  }

  // The image's area of the screen.
  Bitmap Shot() { return display_->CaptureScreen(Bounds(kX, kY, kW, kH)); }

  TTestRoot* root_ = nullptr;
};

// The left half red, the right half blue, so that where the picture went and which way round
// it is can both be seen.
Bitmap Halves(int width, int height) {
  // With an odd width the middle column is blue: at 81 wide, columns 0 to 39 are red and 40 to 80
  // blue.
  Bitmap bm(width, height, pf24bit);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bm.SetPixel(x, y, x < width / 2 ? clRed : clBlue);
  return bm;
}

struct PlacementCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  bool stretch, center, proportional;
  int pictureWidth, pictureHeight;
  // In the image's own coordinates, and free to reach outside it.
  TRect dest;
};

class ImagePlacement : public Image, public testing::WithParamInterface<PlacementCase> {};

TEST_P(ImagePlacement, DrawsThePictureWhereItsSettingsSay) {
  const PlacementCase& c = GetParam();
  TImage& image = MakeImage();
  image.SetStretch(c.stretch);
  image.SetCenter(c.center);
  image.SetProportional(c.proportional);
  SetPicture(image, Halves(c.pictureWidth, c.pictureHeight));
  // DestRect follows from the settings and the picture's size, so it is right before anything is
  // painted.
  EXPECT_EQ(image.DestRect(), c.dest);
  ui_.RunUntilIdle();

  const Bitmap shot = Shot();
  // The control clips what overhangs: {-11, -1, 70, 40} shows as {0, 0, 60, 40}.
  const TRect visible = c.dest.Intersect({0, 0, kW, kH});
  EXPECT_EQ(InkBox(shot, clWhite), visible);
  // The picture's left half at the left, its right half at the right.
  const int midY = (visible.Top + visible.Bottom) / 2;
  // An end that is cut off is skipped, since the colour at the control's edge then depends on how
  // much is hidden.
  if (c.dest.Left >= 0) {
    EXPECT_EQ(shot.Pixel(visible.Left, midY), clRed);
  }
  if (c.dest.Right <= kW) {
    EXPECT_EQ(shot.Pixel(visible.Right - 1, midY), clBlue);
  }
}

// Centring rounds down: (60 - 81) / 2 is -10.5 and gives -11, where C++ integer division would
// give -10. Proportional sizes use the smaller of the two ratios: 20x10 grows by 3 to 60x30, as 4
// would be too wide, and 10x20 grows by 2 to 20x40, which centres at (60 - 20) / 2 = 20.
INSTANTIATE_TEST_SUITE_P(
    Settings, ImagePlacement,
    testing::Values(
        PlacementCase{"TopLeft", false, false, false, 20, 10, {0, 0, 20, 10}},
        PlacementCase{"Centred", false, true, false, 20, 10, {20, 15, 40, 25}},
        // A larger picture overhangs both sides, the odd pixel at the top and the left.
        PlacementCase{"CentredLarger", false, true, false, 81, 41, {-11, -1, 70, 40}},
        PlacementCase{"Stretched", true, false, false, 20, 10, {0, 0, kW, kH}},
        PlacementCase{"StretchWinsOverCentre", true, true, false, 20, 10, {0, 0, kW, kH}},
        PlacementCase{"StretchedProportionally", true, false, true, 20, 10, {0, 0, 60, 30}},
        PlacementCase{"StretchedProportionallyCentred", true, true, true, 10, 20, {20, 0, 40, 40}},
        PlacementCase{"ProportionalShrinksOnlyALargerPicture", false, false, true, 120, 20, {0, 0, 60, 10}},
        PlacementCase{"ProportionalLeavesASmallerOne", false, false, true, 20, 10, {0, 0, 20, 10}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST_F(Image, ATransparentPictureShowsTheParentThroughItsTransparentColour) {
  TImage& image = MakeImage();
  // The lower-left pixel's colour is the transparent one: lime, with a red block in the middle.
  Bitmap pixels = Filled(20, 10, clLime);
  for (int y = 3; y < 7; ++y)
    for (int x = 5; x < 15; ++x) pixels.SetPixel(x, y, clRed);
  SetPicture(image, pixels);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(kX + 1, kY + 1), clLime);

  image.SetTransparent(true);
  ui_.RunUntilIdle();
  EXPECT_TRUE(image.Picture()->Graphic()->Transparent());
  // White is the root's colour, seen where the lime was.
  EXPECT_EQ(ScreenPixel(kX + 1, kY + 1), clWhite);
  EXPECT_EQ(ScreenPixel(kX + 10, kY + 5), clRed);
  // An opaque control would let the parent skip the area behind it, and nothing would be there to
  // show through.
  EXPECT_FALSE(image.ControlStyle().Contains(csOpaque));

  // A picture given later takes the image's transparency too.
  image.SetStretch(true);
  // Stretched from 20x10 to 60x40, the point (1,1) falls on the lime pixel (0,0), and the centre
  // (30,20) on the red pixel (10,5).
  SetPicture(image, pixels);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(kX + 1, kY + 1), clWhite);
  EXPECT_EQ(ScreenPixel(kX + kW / 2, kY + kH / 2), clRed);
}

TEST_F(Image, AChangeOfThePicturesPixelsIsRepainted) {
  TImage& image = MakeImage();
  SetPicture(image, Filled(kW, kH, clRed));
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(kX + 5, kY + 5), clRed);
  // Drawing goes straight to the bitmap, past the image control, which must learn of the change
  // from its picture and repaint.
  TBitmap* bitmap = image.Picture()->Bitmap();
  bitmap->Canvas()->Brush()->SetColor(clBlue);
  bitmap->Canvas()->FillRect({0, 0, 10, 10});
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(kX + 5, kY + 5), clBlue);
  EXPECT_EQ(ScreenPixel(kX + 15, kY + 5), clRed);
}

TEST_F(Image, DrawingOnAnEmptyImageGivesItAWhiteBitmapOfItsSize) {
  TImage& image = MakeImage();
  // A yellow parent shows that the white found below comes from the new bitmap and not from behind
  // it.
  root_->SetColor(clYellow);
  // Asking for the canvas is what creates the bitmap, as the picture is still empty.
  TCanvas* canvas = image.Canvas();
  canvas->Brush()->SetColor(clNavy);
  canvas->FillRect({2, 2, 6, 6});
  auto* bitmap = dynamic_cast<TBitmap*>(image.Picture()->Graphic());
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Width(), kW);
  EXPECT_EQ(bitmap->Height(), kH);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(kX + 3, kY + 3), clNavy);
  EXPECT_EQ(ScreenPixel(kX + 10, kY + 10), clWhite);
  EXPECT_EQ(ScreenPixel(kX - 1, kY), clYellow);
}

TEST_F(Image, AnImageHoldingAnIconHasNoCanvasToDrawOn) {
  TImage& image = MakeImage();
  TIcon icon;
  const std::vector<std::uint8_t> file = SeeThroughIconFile();
  icon.LoadFromStream(file);
  image.Picture()->SetGraphic(&icon);
  EXPECT_THROW(image.Canvas(), EInvalidOperation);
  // The refusal must not replace the icon with a blank bitmap.
  EXPECT_NE(dynamic_cast<TIcon*>(image.Picture()->Graphic()), nullptr);
}

TEST_F(Image, AutoSizeFollowsThePicture) {
  TImage& image = MakeImage();
  image.SetAutoSize(true);
  SetPicture(image, Filled(30, 25, clRed));
  EXPECT_EQ(image.BoundsRect(), Bounds(kX, kY, 30, 25));
  image.Picture()->SetGraphic(nullptr);  // an empty picture leaves the size
  EXPECT_EQ(image.BoundsRect(), Bounds(kX, kY, 30, 25));
}

// Records the progress of a load and what the image's window held at its end.
struct ProgressProbe {
  std::vector<std::string> stages;
  // Matches neither expected colour, so a load that does not reach psEnding fails the test.
  COLORREF shownAtEnd = CLR_INVALID;
  std::function<COLORREF()> look;
  void Progress(TObject*, TProgressStage stage, std::uint8_t percent, bool, const TRect&, const std::string&) {
    stages.push_back(GetEnumName(stage) + " " + std::to_string(percent));
    // Read while LoadFromFile is still running, so it tells whether the picture was painted
    // without help from the message loop.
    if (stage == psEnding) shownAtEnd = look();
  }
};

TEST_F(Image, IncrementalDisplayShowsALoadingPictureBeforeTheLoadEnds) {
  TempFolder folder;
  TBitmap file;
  file.SetImage(Filled(10, 10, clRed));
  file.SaveToFile(folder / "red.bmp");

  for (bool incremental : {false, true}) {
    SCOPED_TRACE(incremental ? "incremental" : "at the end");
    TImage& image = MakeImage();
    image.SetIncrementalDisplay(incremental);
    // Paints the empty image first, so that the window holds white before the load begins.
    ui_.RunUntilIdle();
    ProgressProbe probe;
    // The parent window's pixels: the screen shows them once the loop runs again.
    probe.look = [&] { return root_->Canvas()->Pixels(kX + 5, kY + 5); };
    image.SetOnProgress(TProgressEvent(&probe, &ProgressProbe::Progress));
    image.Picture()->LoadFromFile(folder / "red.bmp");
    EXPECT_EQ(probe.stages, (std::vector<std::string>{"psStarting 0", "psEnding 100"}));
    EXPECT_EQ(probe.shownAtEnd, incremental ? clRed : clWhite);
    ui_.RunUntilIdle();
    EXPECT_EQ(ScreenPixel(kX + 5, kY + 5), clRed);
    // The event points at this round's probe, which ends with the loop body, so the image has to
    // go before it.
    delete &image;
  }
}

TEST_F(Image, FormFilesKeepThePictureAndTheSettings) {
  RegisterControlClasses();
  RegisterImageClass();
  // The reader creates objects from the class names in the text, so the root's class and the
  // picture's graphic class must be registered too.
  RegisterClasses({&TTestRoot::StaticClass(), &TBitmap::StaticClass()});
  TImage& image = MakeImage();
  image.SetName("Photo");
  root_->SetName("Root");
  image.SetStretch(true);
  image.SetCenter(true);
  SetPicture(image, Halves(4, 2));
  const std::string text = WriteComponent(*root_);
  EXPECT_NE(text.find("Stretch = True"), std::string::npos) << text;
  // A property at its default is left out of the text; Transparent was not touched.
  EXPECT_EQ(text.find("Transparent"), std::string::npos) << text;

  std::unique_ptr<TComponent> again = ReadComponent(text);
  auto* copy = dynamic_cast<TImage*>(again->FindComponent("Photo"));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->Stretch());
  EXPECT_TRUE(copy->Center());
  auto* bitmap = dynamic_cast<TBitmap*>(copy->Picture()->Graphic());
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Image().Pixel(0, 1), clRed);
  EXPECT_EQ(bitmap->Image().Pixel(3, 1), clBlue);
  // Writing the copy again must give the same text, which also covers properties not looked at one
  // by one.
  EXPECT_EQ(WriteComponent(*again), text);
}

}  // namespace
