// Text regions: the logical font made from a font object, an angle and a weight, and the
// outline every field of it shapes.

#include <gtest/gtest.h>

#include "ombrix/macro/TextRegion.h"

namespace {

// Checks the path from a font object to a text region: TextRegionFont turns a TFont, an angle and
// a weight into a logical font, and TextOutlineRegion turns that font and a text into a region.
// The fixture switches font hinting off before a test and on again after it, so outlines are
// measured unhinted. Shapes are compared by area and bounding box, with margins instead of exact
// pixels where the glyphs decide the result.
class TextRegion : public testing::Test {
protected:
  void SetUp() override { SetFontHinting(false); }
  void TearDown() override { SetFontHinting(true); }

  static void SetUpFont(TFont& font, int height, TFontStyles style = {}, const char* face = "Arial") {
    font.SetName(face);
    font.SetHeight(height);
    font.SetStyle(style);
  }
  // The logical font of a text region with that font.
  static LogFont Arial(int height, TFontStyles style = {}, int angle = 0, int weight = -1,
                       const char* face = "Arial") {
    TFont font;
    SetUpFont(font, height, style, face);
    return TextRegionFont(font, angle, weight);
  }
  // The sum equals the covered area as long as the rectangles of a region do not overlap. The
  // width is widened to 64 bits before the multiplication, so the product cannot overflow an int.
  static long long Area(const Region& r) {
    long long area = 0;
    for (const TRect& rect : r.Rects()) area += static_cast<long long>(rect.Width()) * rect.Height();
    return area;
  }
  // A text without an outline becomes an empty region here, so a failure shows up as area 0 in the
  // comparisons.
  static Region Outline(const LogFont& font) { return TextOutlineRegion(font, "Shape", true).value_or(Region()); }
};

TEST_F(TextRegion, TheLogicalFontTakesEveryFieldFromItsSources) {
  TFont font;
  SetUpFont(font, -20, TFontStyles{fsBold, fsItalic, fsStrikeOut});
  font.SetCharset(RUSSIAN_CHARSET);
  font.SetPitch(fpFixed);
  const LogFont lf = TextRegionFont(font, 450, -1);
  EXPECT_EQ(lf.lfHeight, -20);
  EXPECT_EQ(lf.lfWidth, 0);
  EXPECT_EQ(lf.lfEscapement, 450);
  EXPECT_EQ(lf.lfOrientation, 450);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_TRUE(lf.lfItalic);
  EXPECT_FALSE(lf.lfUnderline);
  EXPECT_TRUE(lf.lfStrikeOut);
  EXPECT_EQ(lf.lfCharSet, RUSSIAN_CHARSET);
  EXPECT_EQ(lf.lfOutPrecision, OUT_DEFAULT_PRECIS);
  EXPECT_EQ(lf.lfClipPrecision, CLIP_DEFAULT_PRECIS);
  EXPECT_EQ(lf.lfQuality, DEFAULT_QUALITY);
  EXPECT_EQ(lf.lfPitchAndFamily, FIXED_PITCH);
  EXPECT_EQ(lf.lfFaceName, "Arial");

  struct Weight {
    TFontStyles style;
    int given, expected;
  };
  // A negative weight, -1 or -7 alike, leaves the choice to the bold style. From 0 upwards the
  // given weight wins: bold with 300 gives 300, and bold with 0 gives 0.
  const Weight weights[] = {{{}, -1, FW_NORMAL}, {{fsBold}, -1, FW_BOLD}, {{fsBold}, -7, FW_BOLD},
                            {{fsBold}, 0, 0},    {{}, 550, 550},         {{fsBold}, 300, 300}};
  for (const Weight& w : weights)
    EXPECT_EQ(Arial(-20, w.style, 0, w.given).lfWeight, w.expected) << w.given;
  font.SetPitch(fpVariable);
  EXPECT_EQ(TextRegionFont(font, 0, -1).lfPitchAndFamily, VARIABLE_PITCH);
  font.SetPitch(fpDefault);
  EXPECT_EQ(TextRegionFont(font, 0, -1).lfPitchAndFamily, DEFAULT_PITCH);
}

TEST_F(TextRegion, TheOutlineLiesInTheTextCellFromTheOrigin) {
  const Region outline = Outline(Arial(-24));
  ASSERT_FALSE(outline.IsEmpty());
  const TSize extent = Font(Arial(-24)).TextExtent("Shape");
  const TRect box = outline.Box();
  EXPECT_GE(box.Left, 0);
  EXPECT_GE(box.Top, 0);
  EXPECT_LE(box.Right, extent.cx + 1);
  EXPECT_LE(box.Bottom, extent.cy);
  // Guards against an outline that fits the cell but is cut short: with an extent of 60 the box
  // must be wider than 48.
  EXPECT_GT(box.Width(), extent.cx * 8 / 10);
  // The inside of the "p" bowl stays open.
  EXPECT_LT(Area(outline), static_cast<long long>(box.Width()) * box.Height() / 2);
}

TEST_F(TextRegion, EachFieldChangesTheShape) {
  const Region plain = Outline(Arial(-24));
  const long long plainArea = Area(plain);
  EXPECT_GT(Area(Outline(Arial(-24, {}, 0, FW_BOLD))), plainArea * 11 / 10) << "weight";
  EXPECT_GT(Area(Outline(Arial(-24, TFontStyles{fsBold}))), plainArea * 11 / 10) << "bold by the style";
  // Twice the height gives about four times the area, so a factor of three leaves room for
  // rounding.
  EXPECT_GT(Area(Outline(Arial(-48))), plainArea * 3) << "height";
  EXPECT_NE(Outline(Arial(-24, TFontStyles{fsItalic})), plain) << "italic";
  EXPECT_GT(Area(Outline(Arial(-24, TFontStyles{fsUnderline}))), plainArea) << "underline";
  EXPECT_GT(Area(Outline(Arial(-24, TFontStyles{fsStrikeOut}))), plainArea) << "strike-out";
  EXPECT_NE(Outline(Arial(-24, {}, 0, -1, "Courier New")), plain) << "face";

  // Turned a quarter to the left about the origin: upwards from it.
  const Region up = Outline(Arial(-24, {}, 900));
  // Angles are in tenths of a degree, so 900 is 90 degrees. As y grows downwards, text above the
  // origin has a bottom edge near 0.
  EXPECT_GT(up.Box().Height(), up.Box().Width());
  EXPECT_LE(up.Box().Bottom, 1);
  EXPECT_GE(up.Box().Left, -1);
}

TEST_F(TextRegion, AnOpaqueBackgroundGivesTheWholeCell) {
  const LogFont lf = Arial(-20);
  const TSize extent = Font(lf).TextExtent("a b");
  // The blank between the letters belongs to the region too, because without transparency the
  // glyphs play no part.
  EXPECT_EQ(TextOutlineRegion(lf, "a b", false), Region::Rect(0, 0, extent.cx, extent.cy));
}

TEST_F(TextRegion, NoOutlineGivesNoRegion) {
  const LogFont lf = Arial(-20);
  EXPECT_FALSE(TextOutlineRegion(lf, "", true));
  EXPECT_FALSE(TextOutlineRegion(lf, "   ", true));
}

}  // namespace
