// The image control: where its picture lands on the screen for each placement, tiling, the
// opaque mark, automatic sizing and the mouse events.
#include "kellib/controls/tests/KelControlsFixture.h"

#include "kellib/controls/KelCtrls.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

namespace {

// Checks where the image control puts its picture by painting it and comparing screen pixels with
// the picture's own. MakeImage builds a host, an image and a gradient picture; a test then changes
// settings, lets the UI go idle so that painting is done, and gives ExpectPixels a function from
// control pixel to picture pixel. The opaque mark and automatic sizing are read straight from the
// control, without painting. Loops over cases clear roots_ after a round, so that the next one
// starts on a fresh host.
class KelImageTest : public KelControlTest {
protected:
  // An image at (10, 10) of the host with a picture from Gradient.
  TKelImage& MakeImage(TSize control, TSize picture) {
    TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 200));
    auto& image = Make<TKelImage>(root, Bounds(10, 10, control.cx, control.cy), "Image");
    TBitmap bitmap;
    bitmap.SetImage(Gradient(picture.cx, picture.cy));
    // The bitmap is a local and ends with this method, while callers go on using the image, so
    // they count on the picture not needing it any more.
    image.Picture()->SetGraphic(&bitmap);
    return image;
  }

  // Each screen pixel of the control against the picture pixel that should be there (none:
  // the host's white).
  void ExpectPixels(const TKelImage& image, const std::function<std::optional<TPoint>(int, int)>& source,
                    TSize picture) {
    const Bitmap expected = Gradient(picture.cx, picture.cy);
    const Bitmap shot = Capture(image.BoundsRect());
    int wrong = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        const std::optional<TPoint> from = source(x, y);
        const COLORREF want = from ? expected.Pixel(from->X, from->Y) : clWhite;
        // The short circuit counts every wrong pixel but reports the first five, so a shifted
        // picture does not flood the log; the total still fails the test below.
        if (shot.Pixel(x, y) != want && ++wrong <= 5)
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << shot.Pixel(x, y) << " not " << want;
      }
    EXPECT_EQ(wrong, 0);
  }
};

TEST_F(KelImageTest, TilesColumnsTopToBottomCutByTheEdgeWhateverStretchAndCenterSay) {
  const struct {
    bool stretch, center;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "stretch " << c.stretch << " center " << c.center);
    // 100 is no multiple of 40 or 30, so the last column is cut to 20 pixels and the last row to
    // 10.
    TKelImage& image = MakeImage({100, 100}, {40, 30});
    image.SetTiled(true);
    image.SetStretch(c.stretch);
    image.SetCenter(c.center);
    ui_.RunUntilIdle();
    // Columns at x = 0, 40, 80 of tiles at y = 0, 30, 60, 90.
    ExpectPixels(image, [](int x, int y) { return TPoint{x % 40, y % 30}; }, {40, 30});
    // Nothing beyond the control.
    EXPECT_EQ(ScreenPixel(110, 50), clWhite);
    EXPECT_EQ(ScreenPixel(50, 110), clWhite);
    roots_.clear();
  }
}

TEST_F(KelImageTest, UntiledPlacements) {
  const struct {
    const char* name;
    bool stretch, center;
    TSize control, picture;
    TRect dest;
  } cases[] = {
      {"natural", false, false, {60, 50}, {40, 30}, Bounds(0, 0, 40, 30)},
      {"stretched", true, false, {80, 60}, {40, 30}, Bounds(0, 0, 80, 60)},
      {"stretch wins over centre", true, true, {80, 60}, {40, 30}, Bounds(0, 0, 80, 60)},
      {"centred", false, true, {60, 50}, {40, 30}, Bounds(10, 10, 40, 30)},
      // Larger than the control: the halves round toward minus infinity.
      {"centred and overhanging", false, true, {20, 10}, {41, 31}, Bounds(-11, -11, 41, 31)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKelImage& image = MakeImage(c.control, c.picture);
    image.SetStretch(c.stretch);
    image.SetCenter(c.center);
    // Centring halves the room left over: (60 - 40) / 2 = 10, and for the overhanging case (20 -
    // 41) / 2 = -10.5, which becomes -11 where plain int division would give -10.
    EXPECT_EQ(image.DestRect(), c.dest);
    ui_.RunUntilIdle();
    const TRect dest = c.dest;
    const TSize picture = c.picture;
    ExpectPixels(image, [dest, picture](int x, int y) -> std::optional<TPoint> {
      // This check has to come first: outside the destination the mapping below would name pixels
      // that the picture does not have.
      if (!dest.Contains({x, y})) return std::nullopt;
      // Multiplying before dividing keeps the scale exact: stretched from 40 to 80, x = 79 gives
      // 79 * 40 / 80 = 39, the last picture column.
      return TPoint{(x - dest.Left) * picture.cx / dest.Width(), (y - dest.Top) * picture.cy / dest.Height()};
    }, c.picture);
    roots_.clear();
  }
}

TEST_F(KelImageTest, ATileWithoutAreaDrawsNothingAndEnds) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 100, 100));
  auto& image = Make<TKelImage>(root, Bounds(0, 0, 50, 50));
  TBitmap empty;
  empty.SetSize(0, 20);
  image.Picture()->SetGraphic(&empty);
  image.SetTiled(true);
  // A tile 0 wide would never move a tiling loop forward, so getting back from this call is part
  // of the test.
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(0, 0), clWhite);
  EXPECT_EQ(ScreenPixel(49, 49), clWhite);
}

TEST_F(KelImageTest, OpaqueOnlyWhenThePictureCoversTheControl) {
  const struct {
    const char* name;
    TSize control;
    bool stretch, transparent, opaque;
  } cases[] = {
      {"same size", {40, 30}, false, false, true},
      {"smaller picture", {60, 30}, false, false, false},
      {"smaller picture stretched", {60, 30}, true, false, true},
      {"transparent", {40, 30}, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKelImage& image = MakeImage(c.control, {40, 30});
    image.SetStretch(c.stretch);
    image.SetTransparent(c.transparent);
    EXPECT_EQ(image.ControlStyle().Contains(csOpaque), c.opaque);
    EXPECT_EQ(image.Picture()->Graphic()->Transparent(), c.transparent);
    // Without a picture nothing covers the control, so the mark has to go even in the cases that
    // had set it.
    image.Picture()->SetGraphic(nullptr);
    EXPECT_FALSE(image.ControlStyle().Contains(csOpaque));
    roots_.clear();
  }
}

TEST_F(KelImageTest, AutoSizeFollowsAPictureButNotAnEmptyOne) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 200));
  auto& image = Make<TKelImage>(root, Bounds(7, 9, 60, 50));
  image.SetAutoSize(true);
  EXPECT_EQ(image.BoundsRect(), Bounds(7, 9, 60, 50));
  TBitmap bitmap;
  bitmap.SetImage(Gradient(33, 22));
  image.Picture()->SetGraphic(&bitmap);
  EXPECT_EQ(image.BoundsRect(), Bounds(7, 9, 33, 22));
  image.Picture()->SetGraphic(nullptr);
  EXPECT_EQ(image.BoundsRect(), Bounds(7, 9, 33, 22));

  TKelImage fresh(nullptr);
  EXPECT_EQ(fresh.BoundsRect(), Bounds(0, 0, 105, 105));
  EXPECT_TRUE(fresh.ControlStyle().Contains(csReplicatable));
}

TEST_F(KelImageTest, FiresMouseEnterAndLeave) {
  TKelImage& image = MakeImage({50, 50}, {10, 10});
  EventLog log;
  log.WatchMouse(image);
  ui_.RunUntilIdle();
  // The pointer starts outside the control, which spans 10 to 59, so that the later move to (30,
  // 30) is a real entry.
  ui_.MoveTo({100, 100});
  ui_.RunUntilIdle();
  ui_.MoveTo({30, 30});
  ui_.RunUntilIdle();
  ui_.MoveTo({100, 100});
  ui_.RunUntilIdle();
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"enter Image", "leave Image"}));
}

}  // namespace
