/*
 * Exercises text drawn through a DC: colours, alignment, clipping, saved state, DrawText and paths
 * turned into regions. Fonts, extents and glyph shapes depend on the font in use, so the tests
 * compare drawings with each other or with measured extents instead of fixed pictures. Paths
 * follow a strict order: BeginPath, drawing calls that are recorded and paint nothing, EndPath,
 * then one PathToRegion, which consumes the path. The last two tests apply the same DC to lines
 * and polygons.
 */
#include <gtest/gtest.h>

#include "platform/gdi/DC.h"
#include "TextPixels.h"

namespace {
class DCText : public UnhintedText {
protected:
  // Without antialiasing a pixel is either text or background colour, which lets tests count exact
  // colours and compare ink counts.
  static Font TwoColour(int height, const char* face = "Arial") {
    LogFont lf = Face(height, face);
    lf.lfQuality = NONANTIALIASED_QUALITY;
    return Font(lf);
  }
};
}  // namespace

TEST_F(DCText, SelectedFontColoursAndBackgroundMode) {
  Bitmap bm = White(120, 40);
  DC dc(bm);
  const Font font = TwoColour(-16);
  EXPECT_EQ(dc.SelectObject(font), Font());  // a new context has the default font
  EXPECT_EQ(dc.CurrentFont(), font);
  dc.SetTextColor(clBtnShadow);
  dc.SetBkColor(clInfoBk);
  dc.TextOut(4, 4, "Mixed");  // background mode OPAQUE by default: the cell is filled
  const TSize extent = dc.GetTextExtentPoint32("Mixed");
  EXPECT_EQ(extent, font.TextExtent("Mixed"));
  // The opaque background makes the ink box the entire character cell, not just the glyphs.
  EXPECT_EQ(Ink::Of(bm).box, Bounds(4, 4, extent.cx, extent.cy));
  int text = 0, other = 0;
  for (int y = 4; y < 4 + extent.cy; ++y)
    for (int x = 4; x < 4 + extent.cx; ++x) {
      const COLORREF c = bm.Pixel(x, y);
      // Pixels hold plain RGB values, so the named system colours go through ColorToRGB before
      // they are compared.
      if (c == ColorToRGB(clBtnShadow)) ++text;
      else if (c != ColorToRGB(clInfoBk)) ++other;
    }
  EXPECT_GT(text, 20);
  EXPECT_EQ(other, 0);
  // Rows hold four bytes per pixel, so index 4 * 5 + 3 is the last byte of pixel (5, 10), which
  // lies within the filled cell.
  EXPECT_EQ(bm.ScanLine(10)[4 * 5 + 3], 0) << "drawn pixels keep a zero top byte";

  Bitmap clear = White(120, 40);
  DC transparent(clear);
  transparent.SelectObject(font);
  transparent.SetBkMode(TRANSPARENT);
  transparent.TextOut(4, 4, "Mixed");
  EXPECT_LT(Ink::Of(clear).count, extent.cx * extent.cy / 2);
  EXPECT_EQ(transparent.GetTextMetrics().tmHeight, font.Metrics().tmHeight);
}

TEST_F(DCText, OriginsClipAndCurrentPosition) {
  const Font font = TwoColour(-16);
  // Runs setUp and then paint on a fresh white bitmap with the same font, so two results differ
  // only through what those two callbacks do.
  const auto draw = [&](auto&& setUp, auto&& paint) {
    Bitmap bm = White(160, 60);
    DC dc(bm);
    dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    setUp(dc);
    paint(dc);
    return bm;
  };
  const auto none = [](DC&) {};
  const Bitmap plain = draw(none, [](DC& dc) { dc.TextOut(10, 10, "abcd"); });
  const Bitmap moved = draw([](DC& dc) { dc.SetViewportOrgEx(7, 3); }, [](DC& dc) { dc.TextOut(3, 7, "abcd"); });
  const Ink a = Ink::Of(plain), b = Ink::Of(moved);
  EXPECT_EQ(b.box, a.box.Offset(0, 0).Offset(0, 0)) << "(3,7) + viewport (7,3) is (10,10)";
  EXPECT_EQ(a.count, b.count);

  // TA_UPDATECP chains calls from the current position, like one call with all the text.
  const Bitmap chained = draw([](DC& dc) { dc.SetTextAlign(TA_UPDATECP); dc.MoveTo(10, 10); },
                              [](DC& dc) { dc.TextOut(0, 0, "ab"); dc.TextOut(0, 0, "cd"); });
  // With TA_UPDATECP the (0, 0) passed to TextOut is ignored: "ab" starts at (10, 10) and leaves
  // the position where "cd" has to start.
  EXPECT_EQ(Ink::Of(chained).box, a.box);
  EXPECT_EQ(Ink::Of(chained).count, a.count);

  const Bitmap clipped = draw([](DC& dc) { dc.IntersectClipRect({0, 0, 20, 60}); },
                              [](DC& dc) { dc.TextOut(10, 10, "abcd"); });
  EXPECT_LE(Ink::Of(clipped).box.Right, 20);

  // RestoreDC(-1) goes back to the latest SaveDC. Were the larger font or TA_RIGHT to survive it,
  // the ink box would differ from the plain drawing.
  const Bitmap restored = draw([&](DC& dc) {
    dc.SaveDC();
    dc.SelectObject(TwoColour(-30));
    dc.SetTextAlign(TA_RIGHT);
    dc.RestoreDC(-1);
  }, [](DC& dc) { dc.TextOut(10, 10, "abcd"); });
  EXPECT_EQ(Ink::Of(restored).box, a.box);
}

TEST_F(DCText, DrawTextThroughTheContext) {
  Bitmap bm = White(100, 100);
  DC dc(bm);
  dc.SelectObject(TwoColour(-14));
  const int lineHeight = dc.GetTextMetrics().tmHeight;
  TRect rect{0, 0, 60, 0};
  // DT_CALCRECT only measures: the width of 60 sets where lines break, and the rectangle's zero
  // height is replaced by that of two lines.
  EXPECT_EQ(dc.DrawText("one two three", rect, DT_WORDBREAK | DT_CALCRECT), 2 * lineHeight);
  EXPECT_EQ(rect.Height(), 2 * lineHeight);
  EXPECT_EQ(Ink::Of(bm).count, 0);
  dc.SetBkMode(TRANSPARENT);
  rect = {0, 0, 100, 100};
  // With DT_VCENTER the result runs from the top of the rectangle to the bottom of the text. For a
  // line height of 16 that would be 42 + 16 = 58.
  EXPECT_EQ(dc.DrawText("Centre", rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER), (100 - lineHeight) / 2 + lineHeight);
  const Ink ink = Ink::Of(bm);
  // Ink centred on 50 has left and right edges that add up to 100; the tolerance allows for blank
  // space at the sides of the glyphs.
  EXPECT_NEAR(ink.box.Left + ink.box.Right, 100, 4);
  EXPECT_NEAR(ink.box.Top + ink.box.Bottom, 100, lineHeight / 2);
}

TEST_F(DCText, PathOfTextGivesItsOutlineRegion) {
  Bitmap bm = White(200, 80);
  DC dc(bm);
  dc.SelectObject(Font(Face(-40, "Times New Roman")));
  dc.SetBkMode(TRANSPARENT);
  dc.BeginPath();
  dc.TextOut(0, 0, "Ombra");
  EXPECT_TRUE(dc.EndPath());
  EXPECT_EQ(Ink::Of(bm).count, 0) << "a path records instead of drawing";
  const std::optional<Region> region = dc.PathToRegion();
  ASSERT_TRUE(region);
  EXPECT_FALSE(region->IsEmpty());
  const TSize extent = dc.GetTextExtentPoint32("Ombra");
  // The region follows the glyph outlines, so it must fit in the text's cell and yet span over 80%
  // of its width.
  EXPECT_TRUE(Inside(region->Box(), Bounds(0, 0, extent.cx, extent.cy))) << Describe(region->Box());
  EXPECT_GT(region->Box().Width(), extent.cx * 8 / 10);
  EXPECT_FALSE(dc.PathToRegion()) << "the path is used up";

  // With the default opaque background the path holds the character cells.
  dc.SetBkMode(OPAQUE);
  dc.BeginPath();
  dc.TextOut(0, 0, "Ombra");
  dc.EndPath();
  EXPECT_EQ(dc.PathToRegion(), Region::Rect(Bounds(0, 0, extent.cx, extent.cy)));

  dc.BeginPath();
  dc.TextOut(0, 0, "");
  dc.EndPath();
  EXPECT_FALSE(dc.PathToRegion()) << "a path of no text gives no region";
  dc.BeginPath();
  dc.TextOut(0, 0, "x");
  // A path still open gives no region, and once AbortPath has dropped it EndPath has nothing to
  // end.
  EXPECT_FALSE(dc.PathToRegion()) << "not ended";
  dc.AbortPath();
  EXPECT_FALSE(dc.EndPath());
}

TEST_F(DCText, PathOfLinesInDeviceCoordinates) {
  Bitmap bm = White(50, 50);
  DC dc(bm);
  dc.SetViewportOrgEx(5, 5);
  dc.BeginPath();
  dc.MoveTo(0, 0);
  dc.LineTo(10, 0);
  dc.LineTo(10, 10);
  const TPoint rest[] = {{20, 20}, {30, 20}, {30, 30}};
  dc.Polyline(rest);  // a figure of its own
  const TPoint square[] = {{0, 20}, {4, 20}, {4, 24}, {0, 24}};
  dc.Polygon(square);
  dc.EndPath();
  EXPECT_EQ(Ink::Of(bm).count, 0);
  const std::optional<Region> region = dc.PathToRegion();
  ASSERT_TRUE(region);
  // The open figure counts as closed from its last point to its first. Its corners become (5, 5),
  // (15, 5) and (15, 15), so (14, 6) is inside and (6, 14) is across the diagonal.
  EXPECT_TRUE(region->Contains(14, 6));   // the first triangle, moved by the viewport
  EXPECT_FALSE(region->Contains(6, 14));
  EXPECT_TRUE(region->Contains(34, 26));  // the second
  EXPECT_TRUE(region->Contains(5, 25));   // the square
  EXPECT_EQ(region->Box(), (TRect{5, 5, 35, 35}));
}

TEST_F(DCText, PolygonFillsWithTheBrushAndOutlinesWithThePen) {
  Bitmap bm = White(30, 30);
  DC dc(bm);
  dc.SelectObject(Brush(clRed));
  // Only four corners are listed. Polygon adds the edge from (5, 20) back to (5, 5), and the pixel
  // (5, 12) lies on it.
  const TPoint square[] = {{5, 5}, {20, 5}, {20, 20}, {5, 20}};
  dc.Polygon(square);
  EXPECT_EQ(bm.Pixel(12, 12), ColorToRGB(clRed));
  EXPECT_EQ(bm.Pixel(5, 12), 0u);   // the black pen's left edge
  EXPECT_EQ(bm.Pixel(20, 12), 0u);  // the outline closes back to the start
  EXPECT_EQ(bm.Pixel(21, 12), 0xFFFFFFu);
}
