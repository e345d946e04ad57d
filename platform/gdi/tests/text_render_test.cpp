/*
 * Draws text into small white bitmaps and judges the pixels, mostly by the box and count of the
 * inked ones. Expected cells come from the font's own extents and metrics, so the checks use
 * bounds and proportions instead of exact glyph shapes. Where exact pixels matter, two drawings
 * are compared with each other: one style with another, clipped with unclipped, one bitmap format
 * with another. Lower limits on the ink keep a blank drawing from passing.
 */
#include <gtest/gtest.h>

#include "platform/gdi/FontData.h"
#include "platform/gdi/TextRenderer.h"
#include "platform/gdi/TextPlacement.h"
#include "TextPixels.h"

namespace {
// Gives these tests a suite name of their own on top of the shared fixture.
class TextRendering : public UnhintedText {};
}  // namespace

TEST_F(TextRendering, UprightTextInksItsCellOnly) {
  const Font font(Face(-20));
  const TSize extent = font.TextExtent("Hxg");
  for (unsigned align : {TA_LEFT | TA_TOP, TA_RIGHT | TA_TOP, TA_CENTER | TA_BASELINE, TA_LEFT | TA_BOTTOM}) {
    Bitmap bm = White(120, 80);
    RenderText({bm}, font, {}, align, {60, 40}, "Hxg");
    // Starts as the cell for left and top alignment, with the reference point at its top-left
    // corner; the lines below shift it for the other alignments.
    TRect cell = Bounds(60, 40, extent.cx, extent.cy);
    // The alignments are not independent bits: TA_CENTER (6) contains TA_RIGHT (2), and
    // TA_BASELINE (24) contains TA_BOTTOM (8). Masking with the larger value and comparing tells
    // them apart, where a plain test for TA_RIGHT would also accept centred text.
    if ((align & TA_CENTER) == TA_RIGHT) cell = cell.Offset(-extent.cx, 0);
    if ((align & TA_CENTER) == TA_CENTER) cell = cell.Offset(-extent.cx / 2, 0);
    if ((align & TA_BASELINE) == TA_BASELINE) cell = cell.Offset(0, -font.Metrics().tmAscent);
    if ((align & TA_BASELINE) == TA_BOTTOM) cell = cell.Offset(0, -extent.cy);
    const Ink ink = Ink::Of(bm);
    cell = cell.Inflate(0, 1);  // the grey fringe of the descender may reach one pixel further
    EXPECT_TRUE(Inside(ink.box, cell)) << align << ": " << Describe(ink.box) << " in " << Describe(cell);
    // "H" reaches the cap height, "g" the descent: the ink spans most of the cell.
    EXPECT_GT(ink.box.Width(), extent.cx * 8 / 10) << align;
    EXPECT_GT(ink.box.Height(), extent.cy * 7 / 10) << align;
  }
}

TEST_F(TextRendering, QualityDecidesBetweenGreyAndTwoColours) {
  struct Case { bool hinted; int quality; };
  const Case cases[] = {{false, DEFAULT_QUALITY}, {false, ANTIALIASED_QUALITY}, {false, NONANTIALIASED_QUALITY},
                        {true, DEFAULT_QUALITY},  {true, NONANTIALIASED_QUALITY}};
  for (const auto [hinted, quality] : cases) {
    SetFontHinting(hinted);
    LogFont lf = Face(-18);
    lf.lfQuality = quality;
    Bitmap bm = White(100, 30);
    RenderText({bm}, Font(lf), {RGB(0, 0, 128)}, TA_LEFT, {2, 2}, "Moon swirl");
    // Pixels in the exact text colour are fully covered; those neither in that colour nor white
    // are blends at the glyph edges.
    int exact = 0, blended = 0;
    for (int y = 0; y < bm.Height(); ++y)
      for (int x = 0; x < bm.Width(); ++x) {
        const COLORREF c = bm.Pixel(x, y);
        if (c == RGB(0, 0, 128)) ++exact;
        else if (c != 0xFFFFFF) ++blended;
      }
    EXPECT_GT(exact, 20) << quality << " hinted " << hinted;
    // Two-colour text may not contain a single blend, hinted or not, while the other qualities
    // must show a fair number.
    if (quality == NONANTIALIASED_QUALITY) EXPECT_EQ(blended, 0) << hinted;
    else EXPECT_GT(blended, 20) << quality << " hinted " << hinted;
  }
}

// At 90 degrees the baseline runs up the screen from the reference point and the glyphs lie to
// its right: the ink sits above the point, within the turned cell.
TEST_F(TextRendering, EscapementTurnsTextAboutTheReferencePoint) {
  struct Case { int escapement; TRect cell; };  // cell relative to the reference point, w x h
  const Font upright(Face(-20));
  const int w = upright.TextExtent("Turning").cx, h = upright.Metrics().tmHeight;
  // Escapement counts tenths of a degree anticlockwise. The upright cell {0, 0, w, h} turns about
  // its top-left corner: at 180 degrees it lies above and to the left, at 270 the text runs down
  // with its height to the left. -900 is the same turn as 2700.
  const Case cases[] = {
      {900, {0, -w, h, 0}},
      {1800, {-w, -h, 0, 0}},
      {2700, {-h, 0, 0, w}},
      {-900, {-h, 0, 0, w}},
  };
  for (const Case& c : cases) {
    const Font font(Face(-20, "Arial", c.escapement));
    Bitmap bm = White(200, 200);
    const TPoint ref{100, 100};
    RenderText({bm}, font, {}, TA_LEFT | TA_TOP, ref, "Turning");
    const Ink ink = Ink::Of(bm);
    const TRect cell = c.cell.Offset(ref.X, ref.Y).Inflate(1, 1);
    EXPECT_TRUE(Inside(ink.box, cell)) << c.escapement << ": " << Describe(ink.box) << " in " << Describe(cell);
    // 900, 2700 and -900 leave a remainder and run along y; 1800 leaves none and runs along x.
    // This picks the side of the ink box to hold against the text width.
    const bool vertical = c.escapement % 1800 != 0;
    EXPECT_GT(vertical ? ink.box.Height() : ink.box.Width(), w * 8 / 10) << c.escapement;
    EXPECT_GT(vertical ? ink.box.Width() : ink.box.Height(), h / 2) << c.escapement;
  }
}

TEST_F(TextRendering, UpdatedCurrentPositionFollowsTheBaseline) {
  const Font upright(Face(-16)), turned(Face(-16, "Arial", 900));
  // Only the returned point is checked here, so it does not matter how much of the text fits the
  // bitmap.
  Bitmap bm = White(10, 10);
  const int w = upright.TextExtent("abc").cx;
  // The new position is where the next piece of text would join: the far end for left alignment,
  // the near end for right alignment, unchanged for centred text. At 90 degrees the advance goes
  // up the screen, so w is taken from y.
  EXPECT_EQ(RenderText({bm}, upright, {}, TA_LEFT | TA_UPDATECP, {5, 5}, "abc"), (TPoint{5 + w, 5}));
  EXPECT_EQ(RenderText({bm}, upright, {}, TA_RIGHT | TA_UPDATECP, {5, 5}, "abc"), (TPoint{5 - w, 5}));
  EXPECT_EQ(RenderText({bm}, upright, {}, TA_CENTER | TA_UPDATECP, {5, 5}, "abc"), (TPoint{5, 5}));
  EXPECT_EQ(RenderText({bm}, turned, {}, TA_LEFT | TA_UPDATECP, {5, 5}, "abc"), (TPoint{5, 5 - w}));
}

namespace {
// Uses the same bitmap size and start point as Rows, so results of the two helpers share
// coordinates.
Ink InkOfText(const LogFont& lf, const char* text) {
  Bitmap bm(160, 60);
  bm.Fill(0xFFFFFF);
  RenderText({bm}, Font(lf), {}, TA_LEFT, {4, 4}, text);
  return Ink::Of(bm);
}

// The ink rows of a drawing as strings, to compare the shape of two drawings.
std::vector<std::string> Rows(const LogFont& lf, const char* text) {
  Bitmap bm(160, 60);
  bm.Fill(0xFFFFFF);
  RenderText({bm}, Font(lf), {}, TA_LEFT, {4, 4}, text);
  std::vector<std::string> rows;
  for (int y = 0; y < bm.Height(); ++y) {
    std::string row;
    // Grey pixels count as ink like full ones, so two drawings differ only where one has ink and
    // the other has none.
    for (int x = 0; x < bm.Width(); ++x) row += bm.Pixel(x, y) == 0xFFFFFF ? '.' : '#';
    rows.push_back(row);
  }
  return rows;
}
}  // namespace

// A character no installed face has draws the missing-glyph box; scripts the chosen face lacks
// must come from another face instead of showing that box.
TEST_F(TextRendering, CyrillicAndHangulDrawRealGlyphs) {
  const LogFont lf = Face(-24, "MS Sans Serif");
  const char* missing = "\U0010FFFD";
  const Ink box = InkOfText(lf, missing);
  // The missing-glyph box must itself leave ink, or differing from it would prove little.
  ASSERT_GT(box.count, 0);
  for (const char* ch : {"\u0416", "\u044F", "\uD55C", "\uAE00"}) {  // Ж я 한 글
    const Ink ink = InkOfText(lf, ch);
    EXPECT_GT(ink.count, 0) << ch;
    // Compares shapes, since a real glyph could happen to have as many pixels as the box.
    EXPECT_NE(Rows(lf, ch), Rows(lf, missing)) << ch;
  }
  const Ink word = InkOfText(lf, "\uD55C\uAD6D\uC5B4 \u0420\u0443\u0441\u0441\u043A\u0438\u0439");
  EXPECT_GT(word.box.Width(), 100);
  const FontData& data = Font(lf).Data();
  // Looks up the face chosen for the first shaped item. These two checks need the named font
  // families to be installed.
  EXPECT_EQ(data.Face(data.Shape("\uD55C")[0].face).file.family, "NanumGothic");
  EXPECT_EQ(data.Face(data.Shape("\u0416")[0].face).file.family, "Liberation Sans");
}

TEST_F(TextRendering, StylesChangeTheInk) {
  const LogFont regular = Face(-20, "DejaVu Math TeX Gyre");  // one weight, one slant only
  LogFont bold = regular, italic = regular, underline = regular, strike = regular;
  bold.lfWeight = FW_BOLD;
  italic.lfItalic = true;
  underline.lfUnderline = true;
  strike.lfStrikeOut = true;
  const char* text = "Tilde";
  const Ink plain = InkOfText(regular, text);
  // The face has no bold of its own, so the extra weight must still show as more than a tenth more
  // ink.
  EXPECT_GT(InkOfText(bold, text).count, plain.count * 11 / 10);
  EXPECT_NE(Rows(italic, text), Rows(regular, text));
  // Slanting may move pixels sideways but must leave the lowest row where it was.
  EXPECT_EQ(InkOfText(italic, text).box.Bottom, plain.box.Bottom);

  // Underline and strike-out each add one full-width line: below the baseline, and about the
  // middle of the lower-case letters.
  const Font font(regular);
  // The helpers draw with the cell's top at y = 4, so the baseline lies one ascent below that.
  const int baseline = 4 + font.Metrics().tmAscent, width = font.TextExtent(text).cx;
  // Returns the first row that differs from the plain drawing and is inked over the full text
  // width from x = 4, or -1 if there is none. The text has to fit the 160 columns, as a shorter
  // substring would never match.
  const auto fullRow = [&](const LogFont& lf) {
    const std::vector<std::string> rows = Rows(lf, text), plainRows = Rows(regular, text);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
      if (rows[y] != plainRows[y] && rows[y].substr(4, width) == std::string(width, '#')) return y;
    return -1;
  };
  const int under = fullRow(underline), through = fullRow(strike);
  // A missing underline gives -1 and fails here; a missing strike-out fails the last check in the
  // same way.
  EXPECT_GE(under, baseline);
  EXPECT_LE(under, baseline + font.Metrics().tmDescent);
  EXPECT_LT(through, baseline);
  EXPECT_GT(through, baseline - font.Metrics().tmAscent * 2 / 3);
}

TEST_F(TextRendering, OpaqueBackgroundFillsTheCellAndNothingElse) {
  const Font font(Face(-16));
  Bitmap bm = White(100, 40);
  RenderText({bm}, font, {RGB(0, 0, 0), RGB(0, 255, 0), true}, TA_LEFT, {10, 5}, "Fill me");
  // With the default top-left alignment the cell starts at the reference point, as wide as the
  // text extent and as high as the font.
  const TRect cell = Bounds(10, 5, font.TextExtent("Fill me").cx, font.Metrics().tmHeight);
  for (int y = 0; y < bm.Height(); ++y)
    for (int x = 0; x < bm.Width(); ++x) {
      const COLORREF c = bm.Pixel(x, y);
      // Neither the text colour, the green background nor a blend of the two is white, so each
      // white pixel inside the cell would be a hole in the fill.
      if (!cell.Contains({x, y})) EXPECT_EQ(c, 0xFFFFFFu) << x << "," << y;
      else EXPECT_NE(c, 0xFFFFFFu) << x << "," << y;
    }
}

TEST_F(TextRendering, ClipOriginAndRectangleOptionsLimitThePixels) {
  const Font font(Face(-20));
  struct Case { const char* name; TPoint origin; bool clipRegion; unsigned options; TRect allowed; };
  const TRect rect{12, 8, 40, 30};
  // The origin is added to the text position, so (5, 5) with origin (30, 10) starts at (35, 15).
  // It moves the clipping rectangle too: {12, 8, 40, 30} with origin (3, 4) allows {15, 12, 43,
  // 34}.
  const Case cases[] = {
      {"origin", {30, 10}, false, 0, {35, 15, 140, 60}},
      {"clip region", {0, 0}, true, 0, {0, 0, 25, 60}},
      {"clipped rect", {0, 0}, false, ETO_CLIPPED, rect},
      {"clipped rect with origin", {3, 4}, false, ETO_CLIPPED, rect.Offset(3, 4)},
  };
  for (const Case& c : cases) {
    Bitmap bm = White(140, 60);
    const Region clip = Region::Rect(0, 0, 25, 60);
    RenderText({bm, c.clipRegion ? &clip : nullptr, c.origin}, font, {}, TA_LEFT, {5, 5}, "Clipped text", c.options, &rect);
    const Ink ink = Ink::Of(bm);
    // An empty drawing would satisfy any limit, so some ink must remain.
    EXPECT_GT(ink.count, 10) << c.name;
    EXPECT_TRUE(Inside(ink.box, c.allowed)) << c.name << ": " << Describe(ink.box);
  }
  // ETO_OPAQUE fills the rectangle with the background colour, whatever the background mode.
  Bitmap bm = White(60, 40);
  // The text starts at y = 50, below the 40 rows of the bitmap, so only the filled rectangle is
  // left to measure.
  RenderText({bm}, font, {0, RGB(255, 0, 0), false}, TA_LEFT, {50, 50}, "x", ETO_OPAQUE, &rect);
  EXPECT_EQ(Ink::Of(bm).box, rect);
  EXPECT_EQ(bm.Pixel(20, 20), RGB(255, 0, 0));
}

TEST_F(TextRendering, TwentyFourBitBitmapsGetTheSameText) {
  const Font font(Face(-16));
  // The same text in the default pixel format and in 24 bits must read back as equal colours,
  // blended edges included.
  Bitmap deep = White(80, 24), packed = White(80, 24, pf24bit);
  RenderText({deep}, font, {RGB(200, 30, 30)}, TA_LEFT, {2, 2}, "Same ink");
  RenderText({packed}, font, {RGB(200, 30, 30)}, TA_LEFT, {2, 2}, "Same ink");
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_EQ(deep.Pixel(x, y), packed.Pixel(x, y)) << x << "," << y;
  EXPECT_GT(Ink::Of(packed).count, 0);
}

// Clipping only hides pixels: inside the clip a clipped drawing is the unclipped one exactly,
// turned cells, glyphs and lines included.
TEST_F(TextRendering, ClippedDrawingIsTheUnclippedOneInsideTheClip) {
  // Thirty degrees, with both lines and an opaque background, so slanted edges of all these parts
  // cross the clip.
  LogFont lf = Face(-18, "Arial", 300);
  lf.lfUnderline = lf.lfStrikeOut = true;
  const Font font(lf);
  const TextColors colors(RGB(10, 20, 200), RGB(250, 240, 0), true);
  Bitmap whole = White(160, 120);
  RenderText({whole}, font, colors, TA_LEFT, {10, 80}, "Clip me softly");
  // Separate rectangles, two of which reach the edges of the bitmap, make a clip that is not a
  // single box.
  const TRect pieces[] = {{30, 20, 70, 70}, {90, 0, 160, 45}, {0, 75, 40, 120}};
  const Region clip = Region::FromRects(pieces);
  Bitmap clipped = White(160, 120);
  RenderText({clipped, &clip}, font, colors, TA_LEFT, {10, 80}, "Clip me softly");
  int inside = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 160; ++x) {
      if (clip.Contains(x, y)) {
        ASSERT_EQ(clipped.Pixel(x, y), whole.Pixel(x, y)) << x << "," << y;
        // Counts the drawn pixels inside the clip; the final check then ensures that the
        // comparison covered text or background and not just white.
        inside += whole.Pixel(x, y) != 0xFFFFFF;
      } else {
        ASSERT_EQ(clipped.Pixel(x, y), 0xFFFFFFu) << x << "," << y;
      }
    }
  EXPECT_GT(inside, 200);
}
