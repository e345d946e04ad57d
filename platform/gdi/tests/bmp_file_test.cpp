/*
 * Feeds BMP files built in memory to ReadBmp and compares the resulting bitmap with pixels written
 * out by hand. One table covers bit depths, header sizes, masks and row order; the other covers
 * the two run-length encodings. A case pairs a DibSpec, which BmpBytes turns into file bytes, with
 * its expected rows. The file bytes are listed in stored order, usually bottom row first, while
 * the expected rows start at the top.
 */
#include <gtest/gtest.h>

#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/ImageFile.h"
#include "platform/gdi/tests/DibFixture.h"

namespace {

// The channels of each colour differ, so a swapped red and blue shows up as a wrong pixel.
constexpr COLORREF kInk = RGB(10, 20, 30), kPaper = RGB(200, 100, 50), kThird = RGB(1, 2, 3);

// An empty alpha list means the fourth byte is not checked; otherwise it holds six values for the
// 3x2 picture.
struct DepthCase {
  const char* name;
  DibSpec dib;
  TPixelFormat format;
  std::vector<std::vector<COLORREF>> expected;  // top row first
  std::vector<std::uint8_t> alpha;               // 32-bit only, top row first
};

// Every case is 3x2: short rows show the padding to 4 bytes, two rows show the row order.
std::vector<DepthCase> DepthCases() {
  // Narrow channels widen by repeating their high bits. In the 555 case the word 0x4101 holds 16,
  // 8 and 1, which become 16 * 8 + 4 = 132, 8 * 8 + 2 = 66 and 8. Green has six bits in the 565
  // case, so 32 becomes 32 * 4 + 2 = 130. Negative heights mark files stored top row first.
  return {
      {"OneBitPalette",
       {3, 2, 1, 0, 40, 0, {}, {kInk, kPaper},
        {0b10100000, 0, 0, 0,     // bottom row: 1 0 1
         0b01100000, 0, 0, 0}},   // top row: 0 1 1
       pf24bit, {{kInk, kPaper, kPaper}, {kPaper, kInk, kPaper}}, {}},
      {"FourBitsShortPalette",
       {3, 2, 4, 0, 40, 3, {}, {kInk, kPaper, kThird},
        {0x21, 0x00, 0, 0,   // bottom: 2 1 0
         0x02, 0x10, 0, 0}}, // top: 0 2 1
       pf24bit, {{kInk, kThird, kPaper}, {kThird, kPaper, kInk}}, {}},
      {"EightBitsIndexPastPaletteIsBlack",
       {3, 2, 8, 0, 40, 2, {}, {kInk, kPaper},
        {0, 1, 7, 0,
         1, 1, 0, 0}},
       pf24bit, {{kPaper, kPaper, kInk}, {kInk, kPaper, clBlack}}, {}},
      {"SixteenBits555",
       {3, 2, 16, 0, 40, 0, {}, {},
        {0x00, 0x7C, 0xE0, 0x03, 0x01, 0x41, 0, 0,  // red, green, (16, 8, 1)
         0xFF, 0x7F, 0x00, 0x00, 0x1F, 0x00, 0, 0}}, // white, black, blue
       pf24bit, {{clWhite, clBlack, clBlue}, {clRed, clLime, RGB(132, 66, 8)}}, {}},
      {"SixteenBitsBitFields565",
       {3, 2, 16, 3, 40, 0, {0xF800, 0x07E0, 0x001F}, {},
        {0xFF, 0xFF, 0x00, 0x04, 0x00, 0x08, 0, 0,  // white, (0, 32, 0), (1, 0, 0)
         0x1F, 0x00, 0xE0, 0x07, 0x00, 0xF8, 0, 0}}, // blue, green, red
       pf24bit, {{clBlue, clLime, clRed}, {clWhite, RGB(0, 130, 0), RGB(8, 0, 0)}}, {}},
      {"TwentyFourBits",
       {3, 2, 24, 0, 40, 0, {}, {},
        {30, 20, 10, 50, 100, 200, 3, 2, 1, 0, 0, 0,
         0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}},
       pf24bit, {{clRed, clLime, clBlue}, {kInk, kPaper, kThird}}, {}},
      {"TwentyFourBitsTopDown",
       {3, -2, 24, 0, 40, 0, {}, {},
        {30, 20, 10, 50, 100, 200, 3, 2, 1, 0, 0, 0,
         0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}},
       pf24bit, {{kInk, kPaper, kThird}, {clRed, clLime, clBlue}}, {}},
      {"ThirtyTwoBitsKeepFourthByte",
       {3, 2, 32, 0, 40, 0, {}, {},
        {30, 20, 10, 255, 50, 100, 200, 128, 3, 2, 1, 0,
         0, 0, 255, 1, 0, 255, 0, 2, 255, 0, 0, 3}},
       pf32bit, {{clRed, clLime, clBlue}, {kInk, kPaper, kThird}}, {1, 2, 3, 255, 128, 0}},
      {"ThirtyTwoBitsV4MasksInRgbaOrder",
       {3, 2, 32, 3, 108, 0, {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}, {},
        {10, 20, 30, 40, 200, 100, 50, 60, 1, 2, 3, 4,
         255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0}},
       pf32bit, {{clRed, clLime, clBlue}, {kInk, kPaper, kThird}}, {255, 255, 0, 40, 60, 4}},
      {"ThirtyTwoBitsV5NoAlphaMask",
       {3, -2, 32, 3, 124, 0, {0x00FF0000, 0x0000FF00, 0x000000FF, 0}, {},
        {30, 20, 10, 99, 50, 100, 200, 99, 3, 2, 1, 99,
         0, 0, 255, 99, 0, 255, 0, 99, 255, 0, 0, 99}},
       pf32bit, {{kInk, kPaper, kThird}, {clRed, clLime, clBlue}}, {0, 0, 0, 0, 0, 0}},
      {"CoreHeaderEightBits",
       {3, 2, 8, 0, 12, 0, {}, {kInk, kPaper, kThird},
        {2, 1, 0, 0,
         0, 0, 1, 0}},
       pf24bit, {{kInk, kInk, kPaper}, {kThird, kPaper, kInk}}, {}},
  };
}

}  // namespace

TEST(BmpFile, ReadsEachDepthAndRowOrder) {
  for (DepthCase& c : DepthCases()) {
    SCOPED_TRACE(c.name);
    DibSpec& dib = c.dib;
    // The 12-byte header has no field for the number of colours, so a reader expects 256 entries
    // at 8 bits and looks for the pixels after them.
    if (dib.headerSize == 12 && dib.palette.size() < 256u)  // a core palette is always full
      dib.palette.resize(256);
    Bitmap b = ReadBmp(BmpBytes(dib));
    // The size checks are fatal because the loops below index the expected rows by these
    // dimensions.
    ASSERT_EQ(b.Width(), 3);
    ASSERT_EQ(b.Height(), 2);
    EXPECT_EQ(b.PixelFormat(), c.format);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(b.Pixel(x, y), c.expected[y][x]) << "pixel " << x << "," << y;
        if (!c.alpha.empty()) {
          // Alpha is byte 3 of each four-byte pixel; the expected list is flat, so pixel (1, 1) is
          // entry 1 * 3 + 1 = 4.
          EXPECT_EQ(b.ScanLine(y)[4 * x + 3], c.alpha[y * 3 + x]) << "alpha " << x << "," << y;
        }
      }
  }
}

// A non-zero first byte is a run length. After a zero, 0 ends the line, 1 ends the bitmap, 2 moves
// by the next two bytes, and 3 or more counts literal indices padded to 16 bits. In the four-bit
// case the run 0x07 0x12 alternates 1 2 1 2 1 and fills the five columns; its surplus must not
// spill into the next row.
TEST(BmpFile, ReadsRunLengthCodes) {
  const COLORREF k = clBlack;  // pixels the codes skip
  struct {
    const char* name;
    DibSpec dib;
    std::vector<std::vector<COLORREF>> expected;  // top row first
  } cases[] = {
      {"EightBits",
       {5, 3, 8, 1, 40, 3, {}, {kInk, kPaper, kThird},
        {0x03, 0x02, 0x00, 0x00,                          // bottom: 3 x index 2, end of line
         0x00, 0x03, 0x00, 0x01, 0x02, 0x00, 0x02, 0x01,  // 3 literals and a pad byte, 2 x 1
         0x00, 0x00,
         0x00, 0x02, 0x02, 0x00,  // top: move right by 2
         0x01, 0x00, 0x00, 0x01}},  // one index 0, end of bitmap
       {{k, k, kInk, k, k}, {kInk, kPaper, kThird, kPaper, kPaper}, {kThird, kThird, kThird, k, k}}},
      {"FourBits",
       {5, 2, 4, 2, 40, 3, {}, {kInk, kPaper, kThird},
        {0x07, 0x12, 0x00, 0x00,  // 7 alternating 1 and 2: the last two fall outside the row
         0x00, 0x03, 0x01, 0x20,  // 3 literal indices in two bytes
         0x00, 0x01}},
       {{kInk, kPaper, kThird, k, k}, {kPaper, kThird, kPaper, kThird, kPaper}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap b = ReadBmp(BmpBytes(c.dib));
    ASSERT_EQ(b.Width(), 5);
    // The height comes from the case because the two pictures differ in rows; a mismatch stops
    // before the indexing below.
    ASSERT_EQ(b.Height(), static_cast<int>(c.expected.size()));
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(b.Pixel(x, y), c.expected[y][x]) << x << "," << y;
  }
}
