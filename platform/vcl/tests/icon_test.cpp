#include <gtest/gtest.h>

#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/ImageFile.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/IconGraphic.h"
#include "GraphicsFixture.h"

TEST(TIcon, DrawnThroughItsMask) {
  TempFolder folder;
  WriteFileBytes(folder / "see-through.ico", SeeThroughIconFile());
  TIcon icon;
  icon.LoadFromFile(folder / "see-through.ico");
  EXPECT_EQ(icon.Width(), 4);
  EXPECT_EQ(icon.Height(), 4);
  EXPECT_TRUE(icon.Transparent());
  icon.SetTransparent(false);
  EXPECT_TRUE(icon.Transparent()) << "icons are always drawn with their mask";

  TBitmap paper;
  paper.SetImage(Gradient(8, 8));
  const Bitmap before = paper.Image();
  paper.Canvas()->Draw(2, 2, &icon);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // The 4x4 icon drawn at (2,2) covers 2 to 5 both ways, and its right two columns are opaque,
      // hence x 4 and 5; the gradient must survive elsewhere.
      const bool opaque = x >= 4 && x < 6 && y >= 2 && y < 6;
      EXPECT_EQ(paper.Image().Pixel(x, y), opaque ? RGB(255, 0, 0) : before.Pixel(x, y)) << x << "," << y;
    }

  // Stretched, each icon pixel covers two.
  paper.SetImage(Gradient(8, 8));
  paper.Canvas()->StretchDraw(Bounds(0, 0, 8, 8), &icon);
  EXPECT_EQ(paper.Image().Pixel(3, 7), before.Pixel(3, 7));
  EXPECT_EQ(paper.Image().Pixel(4, 0), RGB(255, 0, 0));
}

TEST(TIcon, AlphaDecidesWhatShowsThrough) {
  // 2x2, 32 bits: the left column green but fully see-through, the right one opaque red; the
  // file's mask covers everything.
  DibSpec colour;
  colour.width = 2;
  colour.bitCount = 32;
  // Pixels are stored blue, green, red, alpha. Both rows are equal, so the bottom-up row order of
  // a DIB makes no difference.
  for (int row = 0; row < 2; ++row) colour.rows.insert(colour.rows.end(), {0, 255, 0, 0, 0, 0, 255, 255});
  // Mask rows are padded to 4 bytes, so two rows take 8. Zero bits mean covered, which leaves
  // alpha alone to make the left column see-through.
  const std::vector<std::uint8_t> mask(8, 0);
  TIcon icon;
  icon.LoadFromStream(IconFileBytes({{2, 2, IconDib(colour, 2, mask), 1, 32}}));
  ASSERT_TRUE(icon.Handle().HasAlpha());

  TBitmap paper;
  paper.SetImage(Filled(2, 2, 0xFFFFFF));
  paper.Canvas()->Draw(0, 0, &icon);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(paper.Image().Pixel(0, y), 0xFFFFFFu) << y;
    EXPECT_EQ(paper.Image().Pixel(1, y), RGB(255, 0, 0)) << y;
  }
}

TEST(TIcon, SavesTheBytesItWasReadFrom) {
  TempFolder folder;
  const std::vector<std::uint8_t> file = SeeThroughIconFile();
  TIcon icon;
  std::vector<std::uint8_t> none;
  // An empty icon saves as no bytes and does not throw.
  icon.SaveToStream(none);
  EXPECT_TRUE(none.empty());
  icon.LoadFromStream(file);
  icon.SaveToFile(folder / "copy.ico");
  EXPECT_EQ(ReadFileBytes(folder / "copy.ico"), file);

  TIcon copy;
  copy.Assign(&icon);
  std::vector<std::uint8_t> copied;
  copy.SaveToStream(copied);
  // Assign has to carry the file's bytes along with the picture, or the copy could not save the
  // same file.
  EXPECT_EQ(copied, file);
  EXPECT_EQ(copy.Handle().Mask(), icon.Handle().Mask());
}

TEST(TIcon, SizeIsChosenBeforeLoading) {
  TIcon icon;
  icon.SetWidth(16);
  icon.SetHeight(16);
  EXPECT_EQ(icon.Width(), 16);
  EXPECT_TRUE(icon.Empty());
  icon.LoadFromStream(SeeThroughIconFile());  // it has 4x4 only
  EXPECT_EQ(icon.Width(), 4);
  // A size can be asked for only while the icon is empty; afterwards the loaded image sets it.
  EXPECT_THROW(icon.SetWidth(32), EInvalidGraphic);
  EXPECT_EQ(icon.Width(), 4);
}

TEST(TIcon, FromResourcesAndMalformedData) {
  // The program's icon resource holds a plain bitmap: an icon that covers all it is drawn on.
  TIcon icon;
  icon.LoadFromResourceName(HInstance(), "MAINICON");
  EXPECT_EQ(icon.Width(), 4);
  EXPECT_EQ(icon.Height(), 2);
  TBitmap paper;
  paper.SetImage(Filled(4, 2, 0xFFFFFF));
  paper.Canvas()->Draw(0, 0, &icon);
  EXPECT_EQ(paper.Image(), ReadBmp(LoadResource(HInstance(), "MAINICON", RT_ICON)));
  EXPECT_THROW(icon.LoadFromResourceName(HInstance(), "NOSUCHICON"), EResNotFound);

  std::vector<std::uint8_t> cut = SeeThroughIconFile();
  // Thirty bytes end 8 bytes after the 6-byte header and the first 16-byte directory entry, so the
  // image itself is cut short.
  cut.resize(30);
  for (const auto& bytes : {cut, std::vector<std::uint8_t>{1, 2, 3}, std::vector<std::uint8_t>{}}) {
    EXPECT_THROW(icon.LoadFromStream(bytes), EInvalidGraphic);
    EXPECT_EQ(icon.Width(), 4) << "the icon stays as it was";
  }
}
