#include <gtest/gtest.h>

#include "platform/gdi/DC.h"
#include "platform/gdi/tests/PixelPictures.h"

namespace {

// A context whose (0, 0) lies at (2, 1) on an 8x6 bitmap and which may only draw the device
// rectangle (0, 0)-(5, 4), as a window layer sets up a partly covered child window.
struct WindowLikeContext : ::testing::Test {
  Bitmap bitmap = Blank(8, 6);
  DC dc{bitmap, TPoint{2, 1}, Region::Rect(0, 0, 5, 4)};

  Rows FillAll() {
    dc.FillRect({-100, -100, 100, 100}, Brush(clBlack));
    return Picture(bitmap);
  }
};

}  // namespace

TEST_F(WindowLikeContext, DeviceClipAloneAndWithTheApplicationsClip) {
  EXPECT_EQ(FillAll(), (Rows{"........", "..#####.", "..#####.", "..#####.", "..#####.", "........"}));
  bitmap.Fill(clWhite);
  EXPECT_EQ(dc.IntersectClipRect({1, -3, 9, 2}), SIMPLEREGION);
  EXPECT_EQ(FillAll(), (Rows{"........", "...####.", "...####.", "........", "........", "........"}));
  bitmap.Fill(clWhite);
  EXPECT_EQ(dc.ExcludeClipRect({2, 1, 3, 2}), COMPLEXREGION);
  EXPECT_EQ(FillAll(), (Rows{"........", "...####.", "...#.##.", "........", "........", "........"}));
  bitmap.Fill(clWhite);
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
  EXPECT_EQ(dc.ClipRgn()->Box(), (TRect{3, 0, 9, 9}));
  EXPECT_TRUE(dc.PtVisible(14, 12));
  EXPECT_FALSE(dc.PtVisible(13, 11));
}

TEST_F(WindowLikeContext, MovedOrShrunkDeviceClipTakesEffect) {
  dc.SetDeviceOrigin({0, 0});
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
  TRect box{1, 1, 1, 1};
  EXPECT_EQ(dc.GetClipBox(box), NULLREGION);
  EXPECT_EQ(box, TRect{});
  EXPECT_EQ(dc.ExtSelectClipRgn(std::nullopt, RGN_AND), ERROR);
}

TEST(DCOrigins, ViewportAndWindowOriginsMoveDrawing) {
  Bitmap b = Blank(6, 4);
  DC dc(b);
  EXPECT_EQ(dc.SetViewportOrgEx(3, 1), TPoint{});
  EXPECT_EQ(dc.SetWindowOrgEx(1, 0), TPoint{});
  EXPECT_EQ(dc.LPtoDP({1, 0}), (TPoint{3, 1}));
  EXPECT_EQ(dc.DPtoLP({3, 1}), (TPoint{1, 0}));
  dc.SetPixel(1, 0, clBlack);
  dc.MoveTo(0, 2);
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
  EXPECT_FALSE(dc.RestoreDC(1));
  EXPECT_FALSE(dc.RestoreDC(0));
  EXPECT_FALSE(dc.RestoreDC(-1));
}
