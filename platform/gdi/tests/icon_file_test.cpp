#include <gtest/gtest.h>

#include "platform/gdi/DC.h"
#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/ImageFile.h"
#include "platform/gdi/tests/IconFixture.h"

namespace {

constexpr COLORREF kInk = RGB(10, 20, 30), kPaper = RGB(200, 100, 50), kThird = RGB(1, 2, 3);

// The top-left pixel is transparent: the top row is stored last.
const std::vector<std::uint8_t> kMaskRows = {0x00, 0, 0, 0, 0x80, 0, 0, 0};
const std::vector<bool> kTopLeftClear = {true, false, false, false};

Bitmap PngSource(TPixelFormat format) {
  Bitmap b(2, 2, format);
  b.SetPixel(0, 0, clBlue);
  b.SetPixel(1, 0, clWhite);
  b.SetPixel(0, 1, clRed);
  b.SetPixel(1, 1, clLime);
  if (format == pf32bit)
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) b.ScanLine(y)[4 * x + 3] = x + y == 0 ? 0 : 255;
  return b;
}

struct PictureCase {
  const char* name;
  std::vector<std::uint8_t> picture;
  std::vector<COLORREF> colors;  // top row first
  std::vector<bool> clear;       // mask white
  bool hasAlpha;
};

// 2x2 pictures whose top row is blue, white and bottom row red, lime (or palette colours).
std::vector<PictureCase> PictureCases() {
  const std::vector<std::uint8_t> bgra = {0, 0, 255, 255,   0, 255, 0, 128,       // red, lime
                                          255, 0, 0, 0,     255, 255, 255, 255};  // blue, white
  const std::vector<std::uint8_t> bgrNoAlpha = {0, 0, 255, 0,   0, 255, 0, 0,
                                                255, 0, 0, 0,   255, 255, 255, 0};
  const std::vector<COLORREF> rgbw = {clBlue, clWhite, clRed, clLime};
  const std::vector<COLORREF> cleared = {clBlack, clWhite, clRed, clLime};
  return {
      {"OneBit",
       IconDib({.width = 2, .bitCount = 1, .palette = {kInk, kPaper},
                .rows = {0x40, 0, 0, 0,  0x80, 0, 0, 0}},
               2, kMaskRows),
       {kPaper, kInk, kInk, kPaper}, kTopLeftClear, false},
      {"FourBits",
       IconDib({.width = 2, .bitCount = 4, .colorsUsed = 3, .palette = {kInk, kPaper, kThird},
                .rows = {0x21, 0, 0, 0,  0x02, 0, 0, 0}},
               2, kMaskRows),
       {kInk, kThird, kThird, kPaper}, kTopLeftClear, false},
      {"EightBits",
       IconDib({.width = 2, .bitCount = 8, .colorsUsed = 2, .palette = {kInk, kPaper},
                .rows = {1, 0, 0, 0,  0, 1, 0, 0}},
               2, kMaskRows),
       {kInk, kPaper, kPaper, kInk}, kTopLeftClear, false},
      {"TwentyFourBits",
       IconDib({.width = 2, .bitCount = 24,
                .rows = {0, 0, 255, 0, 255, 0, 0, 0,  255, 0, 0, 255, 255, 255, 0, 0}},
               2, kMaskRows),
       rgbw, kTopLeftClear, false},
      // With alpha, the clear pixel's colour becomes black so that mask and XOR show nothing.
      {"ThirtyTwoBitsWithAlpha", IconDib({.width = 2, .bitCount = 32, .rows = bgra}, 2, kMaskRows),
       cleared, kTopLeftClear, true},
      {"ThirtyTwoBitsAlphaOverridesStoredMask",
       IconDib({.width = 2, .bitCount = 32, .rows = bgra}, 2, std::vector<std::uint8_t>(8, 0)),
       cleared, kTopLeftClear, true},
      {"ThirtyTwoBitsWithoutMaskUseAlpha",
       IconDib({.width = 2, .bitCount = 32, .rows = bgra}, 2, {}), cleared, kTopLeftClear, true},
      {"ThirtyTwoBitsAlphaAllZeroIsNoAlpha",
       IconDib({.width = 2, .bitCount = 32, .rows = bgrNoAlpha}, 2, kMaskRows), rgbw,
       kTopLeftClear, false},
      {"PngWithAlpha", WritePng(PngSource(pf32bit)), cleared, kTopLeftClear, true},
      {"PngOpaque", WritePng(PngSource(pf24bit)), rgbw, {false, false, false, false}, false},
      // Alpha 0 everywhere: all clear, drawn through the mask alone.
      {"PngAllClear", WritePng(Bitmap(2, 2, pf32bit)), {clBlack, clBlack, clBlack, clBlack},
       {true, true, true, true}, false},
  };
}

}  // namespace

TEST(IconFile, ReadsColourAndMaskOfEachKindOfPicture) {
  for (const PictureCase& c : PictureCases()) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> file = IconFileBytes({{2, 2, c.picture}});
    EXPECT_EQ(DetectImageFormat(file), TImageFileFormat::Icon);
    Icon icon = ReadIcon(file);
    ASSERT_EQ(icon.Width(), 2);
    ASSERT_EQ(icon.Height(), 2);
    EXPECT_EQ(icon.Color().PixelFormat(), pf32bit);
    EXPECT_EQ(icon.HasAlpha(), c.hasAlpha);
    EXPECT_FALSE(icon.IsCursor());
    EXPECT_EQ(icon.HotSpot(), (TPoint{1, 1}));
    for (int i = 0; i < 4; ++i) {
      int x = i % 2, y = i / 2;
      EXPECT_EQ(icon.Color().Pixel(x, y), c.colors[i]) << "colour " << x << "," << y;
      EXPECT_EQ(icon.Mask().Pixel(x, y), c.clear[i] ? clWhite : clBlack)
          << "mask " << x << "," << y;
    }
  }
}

TEST(IconFile, CursorsKeepTheirHotSpot) {
  std::vector<std::uint8_t> picture = IconDib(
      {2, 0, 1, 0, 40, 0, {}, {clBlack, clWhite}, {0, 0, 0, 0, 0x40, 0, 0, 0}}, 2, kMaskRows);
  std::vector<std::uint8_t> file = IconFileBytes({{2, 2, picture, 1, 0}}, 2);
  EXPECT_EQ(DetectImageFormat(file), TImageFileFormat::Cursor);
  Icon cursor = ReadIcon(file);
  EXPECT_TRUE(cursor.IsCursor());
  EXPECT_EQ(cursor.HotSpot(), (TPoint{1, 0}));
  EXPECT_EQ(cursor.Color().Pixel(1, 0), clWhite);
  EXPECT_EQ(ReadIconDirectory(file).at(0).BitCount, 1);  // the directory's field is the hot spot
}

namespace {

// A square 4-bit picture of one palette colour, no transparent pixel.
IconPicture Plain(int size, COLORREF color, int bitCount = 4) {
  DibSpec dib{.width = size, .bitCount = bitCount, .colorsUsed = 1, .palette = {color}};
  dib.rows.resize(StoredRowBytes(size, bitCount) * size);
  std::vector<std::uint8_t> mask(StoredRowBytes(size, 1) * size);
  return {size, size, IconDib(dib, size, mask)};
}

}  // namespace

TEST(IconFile, ChoosesThePictureForTheWantedSize) {
  std::vector<std::uint8_t> file = IconFileBytes(
      {Plain(16, clRed), Plain(32, clLime, 4), Plain(32, clBlue, 8), Plain(48, clYellow)});
  std::vector<TIconEntry> entries = ReadIconDirectory(file);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[2].Width, 32);
  EXPECT_EQ(entries[2].BitCount, 8);  // read from the picture: the directory left it 0

  struct Choice {
    TSize wanted;
    COLORREF color;
  } choices[] = {
      {{16, 16}, clRed},     // exact
      {{32, 32}, clBlue},    // exact, deeper colours win
      {{24, 24}, clBlue},    // as close to 16 as to 32: the larger
      {{40, 40}, clYellow},  // likewise between 32 and 48
      {{20, 20}, clRed},    {{100, 100}, clYellow}, {{0, 0}, clYellow},  // no size: the largest
  };
  for (const Choice& c : choices) {
    SCOPED_TRACE(std::to_string(c.wanted.cx));
    EXPECT_EQ(ReadIcon(file, c.wanted).Color().Pixel(0, 0), c.color);
  }
  EXPECT_EQ(ReadIconEntry(file, 1).Color().Pixel(0, 0), clLime);
  EXPECT_THROW(ReadIconEntry(file, 4), EInvalidGraphic);

  auto path = std::filesystem::path(testing::TempDir()) / "icon_file_test.ico";
  WriteFileBytes(path, file);
  EXPECT_EQ(LoadIconFile(path, {16, 16}).Width(), 16);
  std::filesystem::remove(path);
}

TEST(Icon, ConstructionChecksAndSettlesItsParts) {
  EXPECT_THROW(Icon(Bitmap(2, 2), Bitmap(2, 3, pf24bit)), EInvalidGraphic);
  Icon icon(Bitmap(3, 1, pf24bit), Bitmap(3, 1, pf32bit), true);
  EXPECT_EQ(icon.Color().PixelFormat(), pf32bit);
  EXPECT_EQ(icon.Mask().PixelFormat(), pf24bit);
  EXPECT_FALSE(icon.HasAlpha());  // no alpha value other than 0
  EXPECT_EQ(icon.HotSpot(), (TPoint{1, 0}));
}

// Where the mask is white the screen shows, XORed with the colour: unchanged under black (all
// pictures with alpha), inverted under other colours as cursors use it.
TEST(IconFile, DrawnIconsShowTheScreenWhereClear) {
  for (const PictureCase& c : PictureCases()) {
    SCOPED_TRACE(c.name);
    Icon icon = ReadIcon(IconFileBytes({{2, 2, c.picture}}));
    Bitmap screen(4, 4, pf24bit);
    screen.Fill(clTeal);
    DC(screen).DrawIconEx(1, 1, icon.Color(), icon.Mask(), 0, 0);
    for (int i = 0; i < 4; ++i) {
      int x = i % 2, y = i / 2;
      COLORREF shown = c.clear[i] ? clTeal ^ c.colors[i] : c.colors[i];
      EXPECT_EQ(screen.Pixel(1 + x, 1 + y), shown) << x << "," << y;
    }
  }
}

namespace {

// A w x h picture with a gradient; pixels on the diagonal are clear (and, without alpha, keep a
// colour there so that they invert the screen, as cursors do).
Icon Sample(int w, int h, bool alpha, bool cursor = false, TPoint hotSpot = {}) {
  Bitmap color(w, h, pf32bit), mask(w, h, pf24bit);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool clear = x == y;
      color.SetPixel(x, y, alpha && clear ? clBlack : RGB(x * 255 / w, y * 255 / h, 99));
      if (alpha) {
        color.ScanLine(y)[4 * x + 3] = clear ? 0 : static_cast<std::uint8_t>(1 + (x + y) % 255);
      }
      if (clear) mask.SetPixel(x, y, clWhite);
    }
  return Icon(color, mask, alpha, cursor, hotSpot);
}

}  // namespace

TEST(IconFile, WriteThenReadGivesTheSamePictures) {
  std::vector<Icon> icons = {Sample(16, 16, false), Sample(32, 32, true), Sample(3, 5, false),
                             Sample(256, 256, true)};
  std::vector<std::uint8_t> file = WriteIcon(icons);
  EXPECT_EQ(DetectImageFormat(file), TImageFileFormat::Icon);
  EXPECT_EQ(ReadIconDirectory(file).at(3).Width, 256);  // stored as 0
  for (std::size_t i = 0; i < icons.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ReadIconEntry(file, i) == icons[i]);
  }

  std::vector<Icon> cursors = {Sample(32, 32, false, true, {6, 0}),
                               Sample(16, 16, true, true, {3, 9})};
  file = WriteIcon(cursors);
  EXPECT_EQ(DetectImageFormat(file), TImageFileFormat::Cursor);
  EXPECT_TRUE(ReadIcon(file, {32, 32}) == cursors[0]);
  EXPECT_EQ(ReadIcon(file, {16, 16}).HotSpot(), (TPoint{3, 9}));
}

TEST(IconFile, WritingRefusesWhatTheFormatCannotHold) {
  std::vector<Icon> mixed = {Sample(4, 4, false), Sample(4, 4, false, true)};
  std::vector<Icon> tooLarge = {Sample(257, 2, false)};
  std::vector<Icon> empty = {Icon()};
  for (const auto& pictures : {std::vector<Icon>{}, mixed, tooLarge, empty}) {
    EXPECT_THROW(WriteIcon(pictures), EInvalidGraphic);
  }
}

TEST(Icon, FromBitmapUsesAlphaOnlyWhenItHoldsSomething) {
  Bitmap withAlpha = PngSource(pf32bit);  // alpha 0 at the top left only
  Icon icon = IconFromBitmap(withAlpha);
  EXPECT_TRUE(icon.HasAlpha());
  EXPECT_EQ(icon.Mask().Pixel(0, 0), clWhite);
  EXPECT_EQ(icon.Color().Pixel(0, 0), clBlack);
  EXPECT_EQ(icon.Mask().Pixel(1, 0), clBlack);

  // A 32-bit picture whose fourth byte is 0 everywhere, as in most 32-bit BMP files, and a
  // 24-bit one: all of the picture shows.
  for (TPixelFormat format : {pf32bit, pf24bit}) {
    Bitmap picture = PngSource(pf24bit);
    picture.SetPixelFormat(format);
    Icon opaque = IconFromBitmap(picture, true, {1, 1});
    EXPECT_FALSE(opaque.HasAlpha());
    EXPECT_EQ(opaque.Color().Pixel(0, 0), clBlue);
    EXPECT_EQ(opaque.Mask().Pixel(0, 0), clBlack);
    EXPECT_EQ(opaque.HotSpot(), (TPoint{1, 1}));
  }
}
