/*
 * Checks where a DC may draw and how logical coordinates reach the bitmap. A device clip given by
 * the owner and an application clip set through the DC are combined with the bitmap's bounds; the
 * tests make the result visible by filling far more than the area and reading the picture. Further
 * tests cover the viewport and window origins, the stack of saved states, and coordinates at the
 * limits of int.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/gdi/DC.h"
#include "platform/gdi/tests/PixelPictures.h"

namespace {

// A context whose (0, 0) lies at (2, 1) on an 8x6 bitmap and which may only draw the device
// rectangle (0, 0)-(5, 4), as a window layer sets up a partly covered child window.
struct WindowLikeContext : ::testing::Test {
  // The bitmap must be declared before the context, since members are built in this order and the
  // context draws on it.
  Bitmap bitmap = Blank(8, 6);
  DC dc{bitmap, TPoint{2, 1}, Region::Rect(0, 0, 5, 4)};

  // The rectangle exceeds the clips on all sides, so the black pixels show exactly the visible
  // area. They stay on the bitmap, which is why the tests fill it with white before the next call.
  Rows FillAll() {
    dc.FillRect({-100, -100, 100, 100}, Brush(clBlack));
    return Picture(bitmap);
  }
};

}  // namespace

TEST_F(WindowLikeContext, DeviceClipAloneAndWithTheApplicationsClip) {
  EXPECT_EQ(FillAll(), (Rows{"........", "..#####.", "..#####.", "..#####.", "..#####.", "........"}));
  bitmap.Fill(clWhite);
  // Cut by the device clip, this leaves columns 1 to 4 and rows 0 to 1, which are bitmap columns 3
  // to 6 and rows 1 to 2.
  EXPECT_EQ(dc.IntersectClipRect({1, -3, 9, 2}), SIMPLEREGION);
  EXPECT_EQ(FillAll(), (Rows{"........", "...####.", "...####.", "........", "........", "........"}));
  bitmap.Fill(clWhite);
  EXPECT_EQ(dc.ExcludeClipRect({2, 1, 3, 2}), COMPLEXREGION);
  EXPECT_EQ(FillAll(), (Rows{"........", "...####.", "...#.##.", "........", "........", "........"}));
  bitmap.Fill(clWhite);
  // Removing the application's clip brings back the device clip, not the whole bitmap.
  EXPECT_EQ(dc.SelectClipRgn(std::nullopt), SIMPLEREGION);
  EXPECT_EQ(FillAll(), (Rows{"........", "..#####.", "..#####.", "..#####.", "..#####.", "........"}));
}

TEST_F(WindowLikeContext, ClipRegionsAreInDeviceCoordinatesAndRectsInLogicalOnes) {
  dc.SetWindowOrgEx(10, 10);  // logical (10, 10) is device (0, 0)
  dc.SelectClipRgn(Region::Rect(3, 0, 9, 9));
  dc.ExcludeClipRect({10, 10, 14, 12});  // device (0, 0)-(4, 2)
  TRect box;
  EXPECT_EQ(dc.GetClipBox(box), COMPLEXREGION);
  EXPECT_EQ(box, (TRect{13, 10, 15, 14}));  // visible: device (3..4, 0..3) less (3, 0..1)
  EXPECT_EQ(FillAll(), (Rows{"........", "......#.", "......#.", ".....##.", ".....##.", "........"}));
  // The application's region is returned uncut by the device clip, still reaching 9. The excluded
  // corner takes only pixels (3, 0) and (3, 1), so the bounding box does not shrink.
  EXPECT_EQ(dc.ClipRgn()->Box(), (TRect{3, 0, 9, 9}));
  // Logical (14, 12) is device (4, 2), which is visible; (13, 11) is device (3, 1), inside the
  // excluded corner.
  EXPECT_TRUE(dc.PtVisible(14, 12));
  EXPECT_FALSE(dc.PtVisible(13, 11));
}

TEST_F(WindowLikeContext, MovedOrShrunkDeviceClipTakesEffect) {
  dc.SetDeviceOrigin({0, 0});
  // The region reaches past the 8x6 bitmap, so only columns 6 to 7 and rows 4 to 5 remain.
  dc.SetDeviceClip(Region::Rect(6, 4, 20, 20));
  EXPECT_EQ(FillAll(), (Rows{"........", "........", "........", "........", "......##", "......##"}));
  bitmap.Fill(clWhite);
  dc.SetDeviceClip(std::nullopt);
  bitmap.SetSize(3, 2);  // the visible area follows the bitmap's size
  EXPECT_EQ(FillAll(), (Rows{"###", "###"}));
  TRect box;
  EXPECT_EQ(dc.GetClipBox(box), SIMPLEREGION);
  EXPECT_EQ(box, (TRect{0, 0, 3, 2}));
}

TEST_F(WindowLikeContext, NothingVisibleDrawsNothing) {
  EXPECT_EQ(dc.IntersectClipRect({50, 50, 60, 60}), NULLREGION);
  EXPECT_EQ(FillAll(), (Rows{"........", "........", "........", "........", "........", "........"}));
  // Starts with other values to show that GetClipBox writes an empty rectangle even when nothing
  // is visible.
  TRect box{1, 1, 1, 1};
  EXPECT_EQ(dc.GetClipBox(box), NULLREGION);
  EXPECT_EQ(box, TRect{});
  // A missing region means "no clip" for a plain selection, but there is nothing to intersect
  // with, so RGN_AND reports an error.
  EXPECT_EQ(dc.ExtSelectClipRgn(std::nullopt, RGN_AND), ERROR);
}

TEST(DCOrigins, ViewportAndWindowOriginsMoveDrawing) {
  Bitmap b = Blank(6, 4);
  DC dc(b);
  EXPECT_EQ(dc.SetViewportOrgEx(3, 1), TPoint{});
  EXPECT_EQ(dc.SetWindowOrgEx(1, 0), TPoint{});
  // Device = logical - window origin + viewport origin: (1 - 1 + 3, 0 - 0 + 1) = (3, 1).
  EXPECT_EQ(dc.LPtoDP({1, 0}), (TPoint{3, 1}));
  EXPECT_EQ(dc.DPtoLP({3, 1}), (TPoint{1, 0}));
  dc.SetPixel(1, 0, clBlack);
  dc.MoveTo(0, 2);
  // The line runs from device (2, 3) to (5, 3) and leaves out its end point, so three pixels are
  // drawn.
  dc.LineTo(3, 2);
  EXPECT_EQ(Picture(b), (Rows{"......", "...#..", "......", "..###."}));
}

TEST(DCState, SaveAndRestoreTheWholeState) {
  Bitmap b = Blank(4, 4);
  DC dc(b);
  const int first = dc.SaveDC();
  dc.SelectObject(Pen(PS_DASH, 1, clRed));
  dc.SelectObject(Brush::Hatched(HS_CROSS, clBlue));
  dc.SetTextColor(clGreen);
  dc.SetBkColor(clYellow);
  dc.SetBkMode(TRANSPARENT);
  dc.SetROP2(R2_XORPEN);
  dc.SetViewportOrgEx(2, 2);
  dc.SetBrushOrgEx(1, 1);
  dc.MoveTo(3, 3);
  dc.IntersectClipRect({0, 0, 1, 1});
  // The second save holds the changed state. Only the background colour changes after it, so
  // RestoreDC(-1) must bring back yellow, and the first level then brings back the defaults.
  const int second = dc.SaveDC();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  dc.SetBkColor(clAqua);
  EXPECT_TRUE(dc.RestoreDC(-1));
  EXPECT_EQ(dc.BkColor(), clYellow);
  EXPECT_FALSE(dc.RestoreDC(2));  // already popped
  EXPECT_TRUE(dc.RestoreDC(first));
  EXPECT_EQ(dc.CurrentPen(), Pen());
  EXPECT_EQ(dc.CurrentBrush(), Brush());
  EXPECT_EQ(dc.TextColor(), clBlack);
  EXPECT_EQ(dc.BkColor(), clWhite);
  EXPECT_EQ(dc.BkMode(), OPAQUE);
  EXPECT_EQ(dc.ROP2(), R2_COPYPEN);
  EXPECT_EQ(dc.ViewportOrg(), TPoint{});
  EXPECT_EQ(dc.BrushOrg(), TPoint{});
  EXPECT_EQ(dc.CurrentPosition(), TPoint{});
  EXPECT_FALSE(dc.ClipRgn().has_value());
  dc.FillRect({0, 0, 4, 4}, Brush(clBlack));  // the clip is gone with the state
  EXPECT_EQ(b.Pixel(3, 3), clBlack);
  // The stack is empty now, so neither an absolute level nor a relative one can be restored.
  EXPECT_FALSE(dc.RestoreDC(1));
  EXPECT_FALSE(dc.RestoreDC(0));
  EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(DCLimits, HugeCoordinatesDrawOnlyWhatCanBeSeen) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  Bitmap b = Blank(6, 4);
  DC dc(b);
  dc.FillRect({kMin, kMin, kMax, kMax}, Brush(clRed));
  dc.MoveTo(kMin, 1);
  dc.LineTo(kMax, 1);
  dc.MoveTo(2, kMax);
  dc.LineTo(2, kMin);
  dc.SelectObject(Pen(PS_SOLID, 3, clBlue));
  dc.SelectObject(Brush::Null());
  dc.Rectangle(kMin, kMin, kMax, kMax);  // its outline is far outside
  EXPECT_EQ(Picture(b), (Rows{"rr#rrr", "######", "rr#rrr", "rr#rrr"}));

  // Inverts every second pixel of rows 0 and 2; the left and right sides lie far off the bitmap.
  dc.DrawFocusRect({kMin, 0, kMax, 3});
  EXPECT_EQ(Picture(b), (Rows{"cr.rcr", "######", "cr.rcr", "rr#rrr"}));

  const Bitmap source = FromPicture({"rg"});
  // The source's two columns meet at destination x = -1000000000 + 2000000000 / 2 = 0, so the
  // whole bitmap falls in the green half.
  dc.StretchBlt(-1000000000, 0, 2000000000, 4, source, 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(Picture(b), (Rows{"gggggg", "gggggg", "gggggg", "gggggg"}));
  dc.BitBlt(0, 0, 6, 4, source, kMin, kMax, SRCCOPY);
  // The x offset is kMax - kMin = 2^32 - 1 and the y offset its negative. Wrapped to 32 bits they
  // would be -1 and 1, and the fill would land on the bitmap; the picture must stay green.
  dc.SetViewportOrgEx(kMax, kMin);
  dc.SetWindowOrgEx(kMin, kMax);
  dc.FillRect({0, 0, 6, 4}, Brush(clBlue));
  EXPECT_EQ(Picture(b), (Rows{"gggggg", "gggggg", "gggggg", "gggggg"}));

  Bitmap face = Blank(6, 4);
  DC faceDc(face);
  TRect huge{kMin, kMin, kMax, kMax};
  faceDc.DrawEdge(huge, EDGE_RAISED, BF_RECT | BF_MIDDLE);
  EXPECT_EQ(face.Pixel(0, 0), RGB(212, 208, 200));
  // The middle of an enormous close button is the middle of its cross.
  TRect button{kMin, kMin, kMax, kMax};
  faceDc.DrawFrameControl(button, DFC_CAPTION, DFCS_CAPTIONCLOSE);
  EXPECT_EQ(face.Pixel(0, 0), clBlack);
  EXPECT_EQ(face.Pixel(5, 3), clBlack);
}
