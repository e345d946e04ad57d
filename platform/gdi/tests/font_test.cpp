/*
 * Checks how a LogFont becomes a Font: which installed family a face name leads to, and what
 * metrics and text extents result. Sizes are compared through relations between metrics, such as
 * height less internal leading, and not as tables of numbers. The last test feeds in extreme
 * values and expects usable metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "platform/gdi/Font.h"

namespace {
// The default height is negative and so asks for a character height of 12, not a cell height.
// Fields not set here keep LogFont's defaults.
LogFont Face(const char* name, int height = -12) {
  LogFont lf;
  lf.lfHeight = height;
  lf.lfFaceName = name;
  return lf;
}
}  // namespace

// The name reported is that of the family actually used, not the one asked for. "arial" shows that
// case does not matter, and "DejaVu Serif" that an installed family is kept.
TEST(FontResolution, ClassicFaceNamesGiveTheirReplacements) {
  struct Case { const char* asked; const char* family; };
  const Case cases[] = {
      {"Arial", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"}, {"MS Sans Serif", "Liberation Sans"},
      {"Tahoma", "DejaVu Sans"},          {"System", "DejaVu Sans"},
      {"arial", "Liberation Sans"},       {"DejaVu Serif", "DejaVu Serif"},
  };
  for (const Case& c : cases) EXPECT_EQ(Font(Face(c.asked)).FaceName(), c.family) << c.asked;
}

TEST(FontResolution, UnknownFaceFallsBackByPitchAndFamily) {
  LogFont lf = Face("No Such Face");
  EXPECT_EQ(Font(lf).FaceName(), "Liberation Sans");
  // With no matching name the pitch and family bits decide: fixed pitch gives the mono face, roman
  // the serif one, and the defaults the sans one. An empty name takes the same route.
  lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  EXPECT_EQ(Font(lf).FaceName(), "Liberation Mono");
  lf.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
  EXPECT_EQ(Font(lf).FaceName(), "Liberation Serif");
  lf.lfFaceName.clear();
  EXPECT_EQ(Font(lf).FaceName(), "Liberation Serif");
}

TEST(FontResolution, SameLogicalFontIsTheSameFont) {
  EXPECT_EQ(Font(Face("Arial")), Font(Face("Arial")));
  EXPECT_FALSE(Font(Face("Arial")) == Font(Face("Arial", -13)));
}

TEST(FontMetrics, NegativeHeightIsCharacterHeightPositiveIsCellHeight) {
  for (int size : {8, 11, 13, 20, 33}) {
    const TEXTMETRIC character = Font(Face("Arial", -size)).Metrics();
    // tmHeight includes the internal leading, so a height of -20 must leave 20 once the leading is
    // subtracted, while +20 is the full ascent plus descent.
    EXPECT_EQ(character.tmHeight - character.tmInternalLeading, size) << size;
    EXPECT_GT(character.tmHeight, size) << size;
    const TEXTMETRIC cell = Font(Face("Arial", size)).Metrics();
    EXPECT_EQ(cell.tmHeight, size) << size;
    EXPECT_EQ(cell.tmAscent + cell.tmDescent, size) << size;
    EXPECT_LT(cell.tmHeight - cell.tmInternalLeading, size) << size;
  }
}

TEST(FontMetrics, DescribeTheFace) {
  LogFont lf = Face("Courier New", -20);
  const TEXTMETRIC mono = Font(lf).Metrics();
  EXPECT_EQ(mono.tmAveCharWidth, mono.tmMaxCharWidth);  // fixed pitch
  // The flag reads backwards in GDI: TMPF_FIXED_PITCH is set for variable pitch fonts and clear
  // for fixed pitch ones.
  EXPECT_EQ(mono.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
  EXPECT_EQ(mono.tmWeight, FW_NORMAL);
  EXPECT_EQ(Font(lf).TextExtent("iiii").cx, Font(lf).TextExtent("WWWW").cx);

  const TEXTMETRIC sans = Font(Face("Arial", -20)).Metrics();
  EXPECT_NE(sans.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
  EXPECT_LT(sans.tmAveCharWidth, sans.tmMaxCharWidth);
  EXPECT_LT(Font(Face("Arial", -20)).TextExtent("iiii").cx, Font(Face("Arial", -20)).TextExtent("WWWW").cx);

  lf.lfWeight = FW_BOLD;
  lf.lfItalic = true;
  const TEXTMETRIC bold = Font(lf).Metrics();
  EXPECT_EQ(bold.tmWeight, FW_BOLD);
  EXPECT_TRUE(bold.tmItalic);
}

TEST(FontMetrics, WidthScalesTheCharacters) {
  LogFont lf = Face("Arial", -20);
  const int natural = Font(lf).TextExtent("Hello world").cx;
  // lfWidth is an average character width, so twice the natural average should stretch the text to
  // about double while the height stays the same.
  lf.lfWidth = Font(lf).Metrics().tmAveCharWidth * 2;
  EXPECT_EQ(Font(lf).Metrics().tmAveCharWidth, lf.lfWidth);
  EXPECT_NEAR(Font(lf).TextExtent("Hello world").cx, 2 * natural, natural / 8);  // advances round per glyph
  EXPECT_EQ(Font(lf).Metrics().tmHeight, Font(Face("Arial", -20)).Metrics().tmHeight);
}

TEST(FontMetrics, ExtentSumsAdvancesAndIgnoresControlCharacters) {
  const Font font(Face("Arial", -16));
  EXPECT_EQ(font.TextExtent("").cx, 0);
  EXPECT_EQ(font.TextExtent("").cy, font.Metrics().tmHeight);
  // The extent is a plain sum of advances, with no kerning between the pair.
  EXPECT_EQ(font.TextExtent("ab").cx, font.TextExtent("a").cx + font.TextExtent("b").cx);
  EXPECT_EQ(font.TextExtent("a\rb\n").cx, font.TextExtent("ab").cx);
  EXPECT_GT(font.TextExtent("\xff\xfe").cx, 0);  // malformed bytes still take room
}

TEST(FontList, HoldsTheInstalledFamiliesOnce) {
  const std::vector<std::string> families = InstalledFontFamilies();
  // A count of exactly one also catches a list that repeats a family for its bold or italic faces.
  for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans", "NanumGothic"})
    EXPECT_EQ(std::count(families.begin(), families.end(), family), 1) << family;
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
}

TEST(FontMetrics, ExtremeLogicalFontsAreClampedNotFatal) {
  struct Case { int height, width, weight, escapement; };
  // Each row pushes one field to an extreme and leaves the others ordinary. INT_MIN matters for
  // the height because its negation does not fit in an int.
  const Case cases[] = {
      {INT_MIN, 0, 0, 0}, {INT_MAX, 0, 0, 0}, {-1, 0, 0, 0}, {1, 0, 0, 0},
      {-12, INT_MAX, 0, 0}, {-12, -5, 0, 0}, {-12, 0, 5000, 0}, {-12, 0, -7, 0},
      {-12, 0, 0, INT_MAX}, {-12, 0, 0, INT_MIN},
  };
  for (const Case& c : cases) {
    LogFont lf = Face("Arial", c.height);
    lf.lfWidth = c.width;
    lf.lfWeight = c.weight;
    lf.lfEscapement = c.escapement;
    const Font font(lf);
    const TEXTMETRIC& tm = font.Metrics();
    EXPECT_GT(tm.tmHeight, 0) << c.height;
    // Cell heights are capped at 4096 and weights at 1000, so INT_MAX or a weight of 5000 comes
    // back limited, and even a height of 1 keeps a positive size.
    EXPECT_LE(tm.tmHeight, 4096) << c.height;
    EXPECT_GT(tm.tmAveCharWidth, 0) << c.width;
    EXPECT_LE(tm.tmWeight, 1000) << c.weight;
    EXPECT_GE(font.TextExtent("Ab").cx, 0);
  }
}
