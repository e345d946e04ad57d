// Broken files of every kind: each must raise EInvalidGraphic naming what is wrong, and (under
// the sanitizers) without reading outside the data.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/ImageFile.h"
#include "platform/gdi/tests/IconFixture.h"
#include "platform/gdi/tests/PngFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A valid 2x2 8-bit file; the cases change one thing in it.
DibSpec GoodDib() { return {2, 2, 8, 0, 40, 2, {}, {clRed, clBlue}, {0, 1, 0, 0, 1, 0, 0, 0}}; }

// The change is made before the bytes are laid out, so BmpBytes builds the file from the altered
// fields. Patched and Cut work on finished bytes instead.
Bytes Bmp(std::function<void(DibSpec&)> change) {
  DibSpec dib = GoodDib();
  change(dib);
  return BmpBytes(dib);
}

// Bit field masks on pixels of bitCount bits.
Bytes Masked(int bitCount, std::vector<std::uint32_t> masks) {
  // The lambda runs before Bmp returns, so it can capture the parameters by reference. Compression
  // 3 means bit fields. Among the 16-bit cases, 0xF800 and 0x0FE0 share bit 0x0800, 0xF00F has a
  // gap between its set bits, and 0xF0000 lies above the 16 bits of a pixel.
  return Bmp([&](DibSpec& d) {
    d.bitCount = bitCount;
    d.compression = 3;
    d.masks = masks;
  });
}

// 8-bit run-length codes in place of the rows.
Bytes RunLength(std::vector<std::uint8_t> codes) {
  // Compression 1 is the 8-bit run-length form, which fits the bit count of GoodDib. The cut cases
  // stop inside a code: 2, 1, 0 ends after the first byte of a second pair, 0, 5, 1 promises five
  // literal pixels and holds one, and 0, 2, 1 is a move without its vertical step.
  return Bmp([&](DibSpec& d) {
    d.compression = 1;
    d.rows = codes;
  });
}

// Overwrites in place and never grows the data, so at plus the number of values must stay within
// bytes. The parameter is a copy, which lets the cases share one good file.
Bytes Patched(Bytes bytes, std::size_t at, std::initializer_list<std::uint8_t> values) {
  std::copy(values.begin(), values.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

// keep must not exceed the present size, or resize would append zeros instead of cutting.
Bytes Cut(Bytes bytes, std::size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// One row of two RGB pixels, red and blue; the 0 in front of them is the row's filter byte.
Bytes GoodPng() { return PngBytes({2, 1, 8, 2, 0, {}, {}, {0, 255, 0, 0, 0, 0, 255}}); }

// The real height, 2, goes to IconDib as its own argument. The mask is two rows of one bit per
// pixel, each padded to four bytes, hence eight zeros.
Bytes GoodIcon() {
  DibSpec dib = GoodDib();
  dib.height = 0;
  return IconFileBytes({{2, 2, IconDib(dib, 2, {0, 0, 0, 0, 0, 0, 0, 0})}});
}

enum Reader { kBmp, kPng, kIcon, kAny };

struct Malformed {
  const char* name;
  Reader reader;
  Bytes file;
  const char* message;  // a part of the expected message
};

std::vector<Malformed> Cases() {
  constexpr std::size_t kInfo = 14;  // the info header follows the file header
  Bytes bmp = BmpBytes(GoodDib());
  Bytes png = GoodPng();
  Bytes ico = GoodIcon();
  return {
      {"EmptyBmp", kBmp, {}, "Bitmap image is truncated: signature"},
      {"BmpWrongSignature", kBmp, Patched(bmp, 0, {'B', 'X'}),
       "Bitmap image is not valid: wrong signature"},
      {"BmpTruncatedFileHeader", kBmp, Cut(bmp, 10), "Bitmap image is truncated: file header"},
      {"BmpTruncatedInfoHeader", kBmp, Cut(bmp, kInfo + 30),
       "Bitmap image is truncated: info header"},
      {"BmpUnknownHeaderSize", kBmp, Patched(bmp, kInfo, {30}), "info header of 30 bytes"},
      {"BmpZeroWidth", kBmp, Bmp([](DibSpec& d) { d.width = 0; }), "width 0"},
      {"BmpNegativeWidth", kBmp, Bmp([](DibSpec& d) { d.width = -2; }), "width -2"},
      {"BmpZeroHeight", kBmp, Bmp([](DibSpec& d) { d.height = 0; }), "height 0"},
      {"BmpMostNegativeHeight", kBmp, Patched(bmp, kInfo + 8, {0, 0, 0, 0x80}),
       "height -2147483648"},
      {"BmpTwoPlanes", kBmp, Patched(bmp, kInfo + 12, {2}), "2 colour planes"},
      {"BmpSevenBits", kBmp, Bmp([](DibSpec& d) { d.bitCount = 7; }), "7 bits per pixel"},
      {"BmpPaletteTooLong", kBmp, Bmp([](DibSpec& d) { d.colorsUsed = 300; }),
       "palette of 300 colours for 8 bits per pixel"},
      {"BmpFourBitPaletteTooLong", kBmp, Bmp([](DibSpec& d) {
         d.bitCount = 4;
         d.colorsUsed = 17;
       }),
       "palette of 17 colours"},
      {"BmpPalettePastTheEnd", kBmp, Cut(Bmp([](DibSpec& d) { d.colorsUsed = 256; }), 200),
       "Bitmap image is truncated: palette"},
      {"BmpPixelOffsetPastTheEnd", kBmp, Patched(bmp, 10, {0xFF, 0xFF, 0, 0}),
       "Bitmap image is truncated"},
      {"BmpPixelOffsetInsideHeaders", kBmp, Patched(bmp, 10, {20, 0, 0, 0}),
       "lies inside the headers"},
      {"BmpRowsTruncated", kBmp, Cut(bmp, bmp.size() - 1), "2 rows of 4 bytes"},
      {"BmpAbsurdSize", kBmp, Bmp([](DibSpec& d) {
         d.width = 5000;  // within the pixel limit, far beyond the data
         d.height = -5000;
         d.bitCount = 32;
         d.colorsUsed = 0;
         d.palette.clear();
       }),
       "Bitmap image is truncated: 5000 rows"},
      {"BmpRunLengthOnFourBits", kBmp, Bmp([](DibSpec& d) {
         d.compression = 1;
         d.bitCount = 4;
       }),
       "run-length compression with 4 bits per pixel"},
      {"BmpRunLengthTopDown", kBmp, Bmp([](DibSpec& d) {
         d.compression = 1;
         d.height = -2;
       }),
       "top-down run-length compressed bitmap"},
      {"BmpRunLengthCodeCut", kBmp, RunLength({2, 1, 0}),
       "Bitmap image is truncated: run-length code"},
      {"BmpRunLengthLiteralCut", kBmp, RunLength({0, 5, 1}),
       "Bitmap image is truncated: run-length literal"},
      {"BmpRunLengthMoveCut", kBmp, RunLength({0, 2, 1}),
       "Bitmap image is truncated: run-length move"},
      {"BmpRunLengthAbsurdSize", kBmp, Bmp([](DibSpec& d) {
         d.compression = 1;
         d.width = 4096;
         d.height = 4096;
         d.rows = {0, 1};
       }),
       "4096x4096 pixels cannot come from 2 bytes of run-length codes"},
      {"BmpUnknownCompression", kBmp, Bmp([](DibSpec& d) { d.compression = 9; }), "compression 9"},
      {"BmpBitFieldsOn24Bits", kBmp, Masked(24, {0xFF, 0xFF00, 0xFF0000}),
       "bit field masks with 24 bits per pixel"},
      {"BmpOverlappingMasks", kBmp, Masked(16, {0xF800, 0x0FE0, 0x001F}), "colour masks"},
      {"BmpSplitMask", kBmp, Masked(16, {0xF00F, 0x07E0, 0}), "colour masks"},
      {"BmpMaskOutsideThePixel", kBmp, Masked(16, {0xF0000, 0x07E0, 0x1F}), "colour masks"},
      {"BmpMasksPastTheEnd", kBmp, Cut(Masked(16, {0xF800, 0x07E0, 0x1F}), kInfo + 44),
       "Bitmap image is truncated: colour masks"},
      {"BmpCoreHeaderThirtyTwoBits", kBmp, Bmp([](DibSpec& d) {
         d.headerSize = 12;
         d.bitCount = 32;
       }),
       "32 bits per pixel in a core header"},

      {"PngWrongSignature", kPng, Patched(png, 1, {'X'}),
       "PNG image is not valid: wrong signature"},
      {"PngOnlySignature", kPng, Cut(png, 8), "PNG image is truncated"},
      {"PngTruncatedInImageData", kPng, Cut(png, png.size() - 20), "PNG image is truncated"},
      {"PngWithoutEnd", kPng, Cut(png, png.size() - 12), "PNG image is truncated"},
      {"PngHeaderChecksum", kPng, Patched(png, 29, {0}), "PNG image is not valid"},
      {"PngZeroWidth", kPng, PngBytes({0, 1, 8, 2, 0, {}, {}, {0}}), "PNG image is not valid"},
      {"PngFourBitRgb", kPng, PngBytes({2, 1, 4, 2, 0, {}, {}, {0, 0, 0, 0}}),
       "PNG image is not valid"},
      {"PngTooLittleImageData", kPng, PngBytes({2, 2, 8, 2, 0, {}, {}, {0, 1, 2, 3, 4, 5, 6}}),
       "PNG image is not valid"},
      {"PngAbsurdSize", kPng, PngBytes({5000, 5000, 8, 6, 0, {}, {}, {0, 1, 2, 3, 4}}),
       "PNG image is truncated: 5000x5000 pixels"},

      {"IconEmpty", kIcon, {}, "Icon image is truncated: directory header"},
      {"IconWrongType", kIcon, Patched(ico, 2, {3}), "Icon image is not valid: wrong signature"},
      {"IconReservedSet", kIcon, Patched(ico, 0, {1}), "Icon image is not valid: wrong signature"},
      {"IconNoPictures", kIcon, Patched(ico, 4, {0}), "lists no pictures"},
      {"IconDirectoryTruncated", kIcon, Patched(ico, 4, {200}),
       "Icon image is truncated: directory"},
      {"IconPictureOffsetPastTheEnd", kIcon, Patched(ico, 18, {0xFF, 0xFF}),
       "Icon image is truncated: picture 0"},
      {"IconPictureSizePastTheEnd", kIcon, Patched(ico, 14, {0xFF, 0xFF}),
       "Icon image is truncated: picture 0"},
      {"IconHeightOne", kIcon, Patched(ico, 22 + 8, {1}), "picture of height 0"},
      {"IconMaskMissing", kIcon, Patched(ico, 14, {static_cast<std::uint8_t>(ico.size() - 22 - 8)}),
       "Icon image is truncated: AND mask"},
      {"IconTruncatedPng", kIcon, IconFileBytes({{2, 1, Cut(png, 30)}}), "PNG image is truncated"},
      {"IconRunLengthPicture", kIcon, Patched(ico, 22 + 16, {1}), "run-length compressed picture"},
      {"IconPictureBadHeader", kIcon, Patched(ico, 22, {7}),
       "Icon image is not valid: info header of 7 bytes"},

      {"UnknownFormat", kAny, {'G', 'I', 'F', '8', '9', 'a'}, "Unknown picture format"},
      {"IconAsBitmap", kAny, ico, "not a bitmap image"},
  };
}

void Read(Reader reader, const Bytes& file) {
  switch (reader) {
    case kBmp:
      ReadBmp(file);
      break;
    case kPng:
      ReadPng(file);
      break;
    case kIcon:
      ReadIcon(file);
      break;
    case kAny:
      ReadImage(file);
      break;
  }
}

}  // namespace

TEST(MalformedImage, RaisesInvalidGraphicSayingWhatIsWrong) {
  for (const Malformed& c : Cases()) {
    SCOPED_TRACE(c.name);
    try {
      // Returning normally is the failure here. ADD_FAILURE lets the remaining cases run, whereas
      // an exception of another type is not caught below and ends the loop.
      Read(c.reader, c.file);
      ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic& e) {
      // Looks for the text anywhere in the message, so a case need only quote the part that
      // identifies its fault.
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
  }
}
