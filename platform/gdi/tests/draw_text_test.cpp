/*
 * Checks RenderFormattedText, which lays out and draws text in a rectangle directly on a bitmap,
 * without a DC. The tests measure first and then draw into the measured rectangle, compare an
 * accelerator's underline with the same text unmarked, and look at where ink falls with and
 * without clipping.
 */
#include <gtest/gtest.h>

#include "platform/gdi/FontData.h"
#include "platform/gdi/TextLayout.h"
#include "platform/gdi/TextRenderer.h"
#include "TextPixels.h"

namespace {
class FormattedText : public UnhintedText {
protected:
  // Must stay declared before lineHeight, whose initializer reads this font; members are
  // initialized in declaration order.
  Font font{Face(-16)};
  int lineHeight = font.Metrics().tmHeight;
};
}  // namespace

TEST_F(FormattedText, CalculatedRectangleDrawsNothingAndMeasuresTheFont) {
  Bitmap bm = White(200, 100);
  TRect rect{10, 10, 80, 10};
  const char* text = "Words that wrap over several lines";
  const int height = RenderFormattedText({bm}, font, {}, text, rect, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(Ink::Of(bm).count, 0);
  EXPECT_EQ(height % lineHeight, 0);
  EXPECT_GE(height / lineHeight, 3);
  EXPECT_EQ(rect.Height(), height);
  EXPECT_LE(rect.Width(), 70);
  // Drawn into that rectangle, the text fills it and stays inside.
  const TRect calculated = rect;
  // The rectangle just calculated is fed back in, so measuring and drawing have to break the lines
  // at the same places.
  EXPECT_EQ(RenderFormattedText({bm}, font, {}, text, rect, DT_WORDBREAK), height);
  EXPECT_EQ(rect, calculated);
  EXPECT_TRUE(Inside(Ink::Of(bm).box, calculated));
  EXPECT_GT(Ink::Of(bm).box.Bottom, calculated.Bottom - lineHeight);
}

TEST_F(FormattedText, AcceleratorIsUnderlinedUnderItsCharacterOnly) {
  const auto draw = [&](const char* text, unsigned format) {
    Bitmap bm = White(120, 30);
    TRect rect{0, 0, 120, 30};
    RenderFormattedText({bm}, font, {}, text, rect, format);
    return bm;
  };
  const Bitmap marked = draw("E&xit", 0), plain = draw("Exit", 0), literal = draw("E&xit", DT_NOPREFIX);
  const int underlineRow = font.Metrics().tmAscent + font.Data().underlineOffset;
  // The underline should span the advance of "x" alone, starting where "E" ends; xEnd is
  // exclusive.
  const int xStart = font.TextExtent("E").cx, xEnd = xStart + font.TextExtent("x").cx;
  for (int x = 0; x < 120; ++x) {
    const bool under = x >= xStart && x < xEnd;
    EXPECT_EQ(marked.Pixel(x, underlineRow) == 0, under) << x;
    EXPECT_NE(plain.Pixel(x, underlineRow), 0u) << x;
  }
  // Above the underline both drawings must match exactly, so the ampersand may neither show nor
  // shift the letters.
  for (int y = 0; y < underlineRow; ++y)
    for (int x = 0; x < 120; ++x) ASSERT_EQ(marked.Pixel(x, y), plain.Pixel(x, y)) << x << "," << y;
  EXPECT_GT(Ink::Of(literal).box.Right, Ink::Of(plain).box.Right);  // the ampersand is drawn
}

TEST_F(FormattedText, ClippedToTheRectangleUnlessNoClip) {
  for (unsigned format : {0u, DT_NOCLIP}) {
    Bitmap bm = White(200, 60);
    // Only 30 wide and 10 high, less than the text needs. Centring therefore pushes it out above
    // row 20 as well as below, which the DT_NOCLIP case looks for.
    TRect rect{20, 20, 50, 30};
    RenderFormattedText({bm}, font, {}, "Overflowing text", rect, format | DT_SINGLELINE | DT_VCENTER);
    const Ink ink = Ink::Of(bm);
    if (format == DT_NOCLIP) {
      EXPECT_GT(ink.box.Right, 60);
      EXPECT_LT(ink.box.Top, 20);
    } else {
      EXPECT_TRUE(Inside(ink.box, rect)) << Describe(ink.box);
    }
  }
}
