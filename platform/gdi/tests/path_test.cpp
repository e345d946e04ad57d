#include <gtest/gtest.h>

#include "platform/gdi/Path.h"
#include "platform/gdi/TextPlacement.h"
#include "platform/gdi/TextRenderer.h"
#include "TextPixels.h"

namespace {
class TextPath : public UnhintedText {};

int Area(const Region& r) {
  int area = 0;
  for (const TRect& rect : r.Rects()) area += rect.Width() * rect.Height();
  return area;
}
}  // namespace

TEST_F(TextPath, TextOutlineIsTheInkOfTheText) {
  LogFont lf = Face(-32);
  lf.lfQuality = NONANTIALIASED_QUALITY;
  const Font font(lf);
  Path path;
  path.Text(font, TA_LEFT | TA_TOP, false, {0, 0}, "Region 8");
  const std::optional<Region> region = path.ToRegion();
  ASSERT_TRUE(region);
  ASSERT_FALSE(region->IsEmpty());
  const TSize extent = font.TextExtent("Region 8");
  EXPECT_TRUE(Inside(region->Box(), Bounds(0, 0, extent.cx, extent.cy))) << Describe(region->Box());
  EXPECT_FALSE(region->Contains(extent.cx * 3 / 4, extent.cy / 2 - 1)) << "the counter of the 8 is a hole";

  // The same text drawn two-coloured covers nearly the same pixels.
  Bitmap bm = White(extent.cx, extent.cy);
  RenderText({bm}, font, {}, TA_LEFT | TA_TOP, {0, 0}, "Region 8");
  int both = 0, inked = 0;
  for (int y = 0; y < bm.Height(); ++y)
    for (int x = 0; x < bm.Width(); ++x) {
      const bool ink = bm.Pixel(x, y) != 0xFFFFFF;
      inked += ink;
      both += ink && region->Contains(x, y);
    }
  EXPECT_GT(both, inked * 9 / 10);
  EXPECT_LT(Area(*region), inked * 11 / 10);
}

TEST_F(TextPath, TurnedTextStaysInItsTurnedCell) {
  const Font font(Face(-24, "Times New Roman", 900));
  Path path;
  path.Text(font, TA_LEFT | TA_TOP, false, {0, 0}, "Up");
  const std::optional<Region> region = path.ToRegion();
  ASSERT_TRUE(region);
  const int w = Font(Face(-24, "Times New Roman")).TextExtent("Up").cx, h = font.Metrics().tmHeight;
  // The reference point is the turned cell's corner: the region reaches negative coordinates.
  EXPECT_TRUE(Inside(region->Box(), TRect{0, -w, h, 0}.Inflate(1, 1))) << Describe(region->Box());
  EXPECT_GT(region->Box().Height(), w * 8 / 10);
}

TEST_F(TextPath, OpaqueBackgroundRecordsTheCells) {
  const Font font(Face(-20));
  Path path;
  path.Text(font, TA_LEFT, true, {5, 5}, "a b");
  const TSize extent = font.TextExtent("a b");
  EXPECT_EQ(path.ToRegion(), Region::Rect(Bounds(5, 5, extent.cx, extent.cy)));
}

// The lines run under and through the whole text, gaps between letters included, where drawn
// text has them.
TEST_F(TextPath, UnderlineAndStrikeOutJoinTheOutline) {
  LogFont lf = Face(-30);
  const std::string text = "i i";
  const int width = Font(lf).TextExtent(text).cx;
  auto fullRows = [&](const LogFont& font) {
    Path path;
    path.Text(Font(font), TA_LEFT | TA_TOP, false, {0, 0}, text);
    const Region region = *path.ToRegion();
    std::vector<int> rows;
    for (int y = 0; y < 40; ++y)
      if (Region::Combine(Region::Rect(1, y, width - 1, y + 1), region, RGN_DIFF).IsEmpty()) rows.push_back(y);
    return rows;
  };
  EXPECT_TRUE(fullRows(lf).empty());

  const int ascent = Font(lf).Metrics().tmAscent;
  lf.lfUnderline = true;
  const std::vector<int> underline = fullRows(lf);
  ASSERT_FALSE(underline.empty());
  EXPECT_GE(underline.front(), ascent) << "below the baseline";
  lf.lfUnderline = false;
  lf.lfStrikeOut = true;
  const std::vector<int> strikeOut = fullRows(lf);
  ASSERT_FALSE(strikeOut.empty());
  EXPECT_LT(strikeOut.back(), ascent) << "above the baseline";
  EXPECT_GT(strikeOut.front(), ascent / 4);

  // Drawn text covers the same rows.
  lf.lfUnderline = true;
  Bitmap bm = White(width, 40);
  RenderText({bm}, Font(lf), {}, TA_LEFT | TA_TOP, {0, 0}, text);
  for (int y : underline) EXPECT_NE(bm.Pixel(width / 2, y), 0xFFFFFFu) << y;
  for (int y : strikeOut) EXPECT_NE(bm.Pixel(width / 2, y), 0xFFFFFFu) << y;

  // Blank text has no line of its own.
  Path blank;
  blank.Text(Font(lf), TA_LEFT, false, {0, 0}, "");
  EXPECT_FALSE(blank.ToRegion());
}

TEST_F(TextPath, NoOutlineGivesNoRegion) {
  const Font font(Face(-20));
  Path empty, blank, point;
  blank.Text(font, TA_LEFT, false, {0, 0}, "   ");
  blank.Text(font, TA_LEFT, false, {0, 0}, "");
  point.MoveTo({3, 3});
  EXPECT_FALSE(empty.ToRegion());
  EXPECT_FALSE(blank.ToRegion());
  EXPECT_FALSE(point.ToRegion());
}

TEST(PathFigures, LinesAndPolygonsFillByWinding) {
  // Open figures are closed for the region; pixel centres inside count.
  Path square;
  square.MoveTo({2, 2});
  square.LineTo({2, 2}, {12, 2});
  square.LineTo({12, 2}, {12, 8});
  square.LineTo({12, 8}, {2, 8});
  EXPECT_EQ(square.ToRegion(), Region::Rect(2, 2, 12, 8));

  // A five-pointed star drawn in one stroke: its centre winds twice and stays filled.
  const TPoint star[] = {{50, 0}, {79, 90}, {2, 34}, {98, 34}, {21, 90}};
  Path starPath;
  starPath.Polygon(star);
  const std::optional<Region> region = starPath.ToRegion();
  ASSERT_TRUE(region);
  EXPECT_TRUE(region->Contains(50, 50));
  EXPECT_TRUE(region->Contains(50, 5));
  EXPECT_FALSE(region->Contains(5, 80));
  EXPECT_EQ(region->Box(), (TRect{3, 2, 97, 90}));  // only rows and columns whose centres are inside

  // Two polygons: the second is a figure of its own, not joined to the first.
  Path two;
  const TPoint a[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const TPoint b[] = {{10, 0}, {14, 0}, {14, 4}, {10, 4}};
  two.Polygon(a);
  two.Polygon(b);
  const TRect both[] = {{0, 0, 4, 4}, {10, 0, 14, 4}};
  EXPECT_EQ(two.ToRegion(), Region::FromRects(both));
}
