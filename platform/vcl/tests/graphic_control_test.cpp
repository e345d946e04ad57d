/*
 * Checks controls that paint and take the mouse through their parent's window, by reading screen
 * pixels and counting events. Each test makes a root window, puts probe controls on it and injects
 * input. Painting and input are handled when the message loop runs, so RunUntilIdle comes before
 * the pixels and counters are read.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"

namespace {

using GraphicControl = ControlTest;

TEST_F(GraphicControl, PaintsOnItsParentClippedToItsBounds) {
  TTestRoot& root = MakeRoot(Bounds(50, 40, 120, 80));
  auto& graphic = Make<TProbeGraphic>(root, Bounds(10, 20, 30, 15));
  graphic.SetColor(clRed);
  ui_.RunUntilIdle();
  EXPECT_GE(graphic.paints, 1);
  // The root's corner is at 50,40 and the control covers 10 to 39 across and 20 to 34 down in it,
  // so these two pixels are its first and last.
  EXPECT_EQ(ScreenPixel(50 + 10, 40 + 20), clRed);
  EXPECT_EQ(ScreenPixel(50 + 39, 40 + 34), clRed);
  // Just outside: the parent's background.
  EXPECT_EQ(ScreenPixel(50 + 40, 40 + 20), clWhite);
  EXPECT_EQ(ScreenPixel(50 + 10, 40 + 35), clWhite);
  EXPECT_EQ(ScreenPixel(50 + 9, 40 + 20), clWhite);

  // Moved and recoloured: the old place is the parent's again.
  graphic.SetLeft(60);
  graphic.SetColor(clBlue);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(50 + 10, 40 + 20), clWhite);
  EXPECT_EQ(ScreenPixel(50 + 60, 40 + 20), clBlue);

  graphic.Hide();
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(50 + 60, 40 + 20), clWhite);
}

TEST_F(GraphicControl, TheFrontOneOfOverlappingControlsPaintsLastAndGetsTheClick) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 100, 100));
  auto& back = Make<TProbeGraphic>(root, Bounds(10, 10, 40, 40));
  // Made later, so it lies in front. The two share the square from 30 to 49 on both axes, which
  // holds the clicked point 35,35.
  auto& front = Make<TProbeGraphic>(root, Bounds(30, 30, 40, 40));
  back.SetColor(clRed);
  front.SetColor(clLime);
  int backClicks = 0, frontClicks = 0;
  struct Counter {
    int* n;
    void Clicked(TObject*) { ++*n; }
  } backCounter{&backClicks}, frontCounter{&frontClicks};
  back.SetOnClick(TNotifyEvent(&backCounter, &Counter::Clicked));
  front.SetOnClick(TNotifyEvent(&frontCounter, &Counter::Clicked));
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(35, 35), clLime);
  EXPECT_EQ(ScreenPixel(20, 20), clRed);

  ui_.Click({35, 35});
  ui_.RunUntilIdle();
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
  // Mouse positions arrive in the control's own coordinates: 35 - 30 = 5.
  EXPECT_EQ(front.log.back(), "MouseDown 0 5,5");

  // The new order must change both who gets the click and who paints last.
  back.BringToFront();
  ui_.Click({35, 35});
  ui_.RunUntilIdle();
  EXPECT_EQ(backClicks, 1);
  EXPECT_EQ(ScreenPixel(35, 35), clRed);
}

TEST_F(GraphicControl, APressReleasedOutsideIsNoClickAndADisabledControlGetsNone) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 100));
  auto& graphic = Make<TProbeGraphic>(root, Bounds(10, 10, 40, 40));
  int clicks = 0;
  struct Counter {
    int* n;
    void Clicked(TObject*) { ++*n; }
  } counter{&clicks};
  graphic.SetOnClick(TNotifyEvent(&counter, &Counter::Clicked));
  ui_.RunUntilIdle();

  // The parent holds the mouse for the pressed control, so the release reaches it outside.
  ui_.Drag({20, 20}, {150, 80});
  ui_.RunUntilIdle();
  EXPECT_EQ(clicks, 0);

  ui_.Drag({20, 20}, {30, 30});
  ui_.RunUntilIdle();
  EXPECT_EQ(clicks, 1);

  graphic.SetEnabled(false);
  // Drops the presses logged by the drags, so that a MouseDown found below can only come from the
  // disabled control.
  graphic.log.clear();
  ui_.Click({20, 20});
  ui_.RunUntilIdle();
  EXPECT_EQ(clicks, 1);
  for (const std::string& m : graphic.log) EXPECT_EQ(m.find("MouseDown"), std::string::npos) << m;
}

TEST_F(GraphicControl, ACanvasOutsidePaintingDrawsOnTheParentsWindowAtTheControl) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 100, 100));
  auto& graphic = Make<TProbeGraphic>(root, Bounds(20, 30, 10, 10));
  // The control paints itself white like its surroundings, so blue can only come from the fill
  // below.
  graphic.SetColor(clWhite);
  ui_.RunUntilIdle();
  graphic.Canvas()->Brush()->SetColor(clBlue);
  graphic.Canvas()->FillRect({-50, -50, 50, 50});  // clipped to the control
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(20, 30), clBlue);
  EXPECT_EQ(ScreenPixel(29, 39), clBlue);
  EXPECT_EQ(ScreenPixel(30, 39), clWhite);
  EXPECT_EQ(ScreenPixel(19, 30), clWhite);
}

}  // namespace
