#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/ImageFile.h"
#include "platform/gdi/tests/DibFixture.h"
#include "platform/gdi/tests/IconFixture.h"
#include "platform/gdi/tests/PngFixture.h"

namespace {

constexpr int kWidth = 40, kHeight = 30;

std::vector<std::uint8_t> Zeros(std::size_t count) { return std::vector<std::uint8_t>(count); }

// Run-length codes filling every row with index 0, then the end of the bitmap.
std::vector<std::uint8_t> RunLengthRows(int width, int height) {
  std::vector<std::uint8_t> codes;
  for (int y = 0; y < height; ++y) codes.insert(codes.end(), {static_cast<std::uint8_t>(width), 0, 0, 0});
  codes.insert(codes.end(), {0, 1});
  return codes;
}

PngSpec BlackPng() {
  return {kWidth, kHeight, 8, 2, 0, {}, {}, Zeros((1 + 3 * kWidth) * kHeight)};
}

struct LimitCase {
  const char* name;
  std::function<void()> read;  // reads a kWidth x kHeight picture
};

std::vector<LimitCase> LimitCases() {
  return {
      {"Bmp", [] {
         ReadBmp(BmpBytes({kWidth, kHeight, 24, 0, 40, 0, {}, {},
                           Zeros(StoredRowBytes(kWidth, 24) * kHeight)}));
       }},
      {"RunLengthBmp", [] {
         ReadBmp(BmpBytes({kWidth, kHeight, 8, 1, 40, 1, {}, {RGB(1, 2, 3)},
                           RunLengthRows(kWidth, kHeight)}));
       }},
      {"Png", [] { ReadPng(PngBytes(BlackPng())); }},
      {"IconBitmap", [] {
         DibSpec colour{kWidth, 0, 32, 0, 40, 0, {}, {}, Zeros(StoredRowBytes(kWidth, 32) * kHeight)};
         ReadIconEntry(IconFileBytes({{kWidth, kHeight,
                                       IconDib(colour, kHeight, Zeros(StoredRowBytes(kWidth, 1) * kHeight))}}),
                       0);
       }},
      {"IconPng", [] { ReadIcon(IconFileBytes({{kWidth, kHeight, PngBytes(BlackPng())}})); }},
  };
}

class PixelLimit : public ::testing::Test {
protected:
  void TearDown() override { SetImagePixelLimit(kDefaultImagePixelLimit); }
};

TEST_F(PixelLimit, EveryReaderRefusesAPictureOnePixelOverTheLimitAndReadsOneAtIt) {
  for (const LimitCase& c : LimitCases()) {
    SCOPED_TRACE(c.name);
    SetImagePixelLimit(kWidth * kHeight);
    EXPECT_NO_THROW(c.read());
    SetImagePixelLimit(kWidth * kHeight - 1);
    try {
      c.read();
      ADD_FAILURE() << "read a picture over the limit";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(e.Message().find("of 40x30 pixels is larger than the limit of 1199 pixels"),
                std::string::npos)
          << e.Message();
    }
  }
}

// A run-length file of 40 KB may claim a picture of any size its codes can skip over: the
// default limit refuses one just over it before taking its 100 MB of pixels.
TEST_F(PixelLimit, TheDefaultRefusesLargePicturesFromTheirHeaders) {
  EXPECT_EQ(ImagePixelLimit(), 33554432u);
  const int width = 8192, height = 4097;  // one row more than 2^25 pixels
  std::vector<std::uint8_t> endOfLines(2 * height);  // each row left black
  endOfLines.insert(endOfLines.end(), {0, 1});
  endOfLines.resize(40000);  // enough codes for the pixels claimed
  EXPECT_THROW(
      {
        try {
          ReadBmp(BmpBytes({width, height, 8, 1, 40, 1, {}, {RGB(1, 2, 3)}, endOfLines}));
        } catch (const EInvalidGraphic& e) {
          EXPECT_EQ(e.Message(), "Bitmap image of 8192x4097 pixels is larger than the limit of "
                                 "33554432 pixels");
          throw;
        }
      },
      EInvalidGraphic);

  // A PNG header is judged before the data that would have to follow it.
  PngSpec huge = BlackPng();
  huge.width = huge.height = 100000;
  EXPECT_THROW(
      {
        try {
          ReadPng(PngBytes(huge));
        } catch (const EInvalidGraphic& e) {
          EXPECT_EQ(e.Message(), "PNG image of 100000x100000 pixels is larger than the limit of "
                                 "33554432 pixels");
          throw;
        }
      },
      EInvalidGraphic);
}

}  // namespace
