// Shaped forms while they are designed: the corrections that map the run-time window onto the
// designer's larger frame, and the hatch over what the form region cuts away.
#include <gtest/gtest.h>

#include "ombrix/runtime/tests/ShapedFormFixture.h"
#include "platform/design/FormDesigner.h"
#include "platform/user/WindowPos.h"

namespace {

class DesignTime : public ShapedFormTest {};

struct Correction {
  TFormBorderStyle style;
  int xOrigin, yOrigin, width, height;
};

// Frames of 4 (sizeable) and 3 (dialog) pixels, captions of 19 and 16.
const Correction kCorrections[] = {
    {bsNone, 4, 23, 8, 27},      {bsSingle, 1, 1, 2, 2},      {bsSizeable, 0, 0, 0, 0},
    {bsDialog, 1, 1, 2, 2},      {bsToolWindow, 1, 4, 2, 5},  {bsSizeToolWin, 0, 3, 0, 3},
};

TEST_F(DesignTime, CorrectionsAreZeroAtRunTimeAndTheFrameDifferenceWhileDesigning) {
  for (const Correction& c : kCorrections) {
    SCOPED_TRACE(static_cast<int>(c.style));
    TForm* form = NewForm({30, 40, 230, 190}, c.style);
    auto* region = new TFormRegion(form);
    TOXCoordinator* coordinator = region->Coordinator();
    EXPECT_EQ(coordinator->GetXOrigin(), 0);
    EXPECT_EQ(coordinator->GetYOrigin(), 0);
    EXPECT_EQ(coordinator->DesignWidth(), 0);
    EXPECT_EQ(coordinator->DesignHeight(), 0);
    OpenFormForDesign(*form);
    EXPECT_EQ(coordinator->GetXOrigin(), c.xOrigin);
    EXPECT_EQ(coordinator->GetYOrigin(), c.yOrigin);
    EXPECT_EQ(coordinator->DesignWidth(), c.width);
    EXPECT_EQ(coordinator->DesignHeight(), c.height);
    DestroyForm(form);
  }
}

TEST_F(DesignTime, AMacroDescribesTheRunTimeWindowInTheDesignersFrameToo) {
  // The client area, the caption bar and the whole window, by their anchor letters.
  const char* const macro = "RX,C,R,B\r\nO\r\nRX+2,Y,R-2,C\r\nO\r\nE0,0,W,H";
  for (const Correction& c : kCorrections) {
    SCOPED_TRACE(static_cast<int>(c.style));
    TForm* form = NewForm({30, 40, 230, 190}, c.style);
    auto* region = new TFormRegion(form);
    region->SetRegion(macro);
    const std::optional<Region> runTime = region->BuiltRegion();
    OpenFormForDesign(*form);
    region->Refresh();
    EXPECT_EQ(region->BuiltRegion(), runTime);
    DestroyForm(form);
  }
}

// The hatch is black; nothing else on a designed form with a red client area is.
class DesignHatch : public DesignTime {
protected:
  DesignHatch() {
    form->SetBorderIcons({});  // the glyphs of caption buttons are black too
    OpenFormForDesign(*form);
    region = new TFormRegion(form);
    region->SetRegion("R0,0,120,90");
    ui_.RunUntilIdle();
  }

  // The black pixels of the window, in window coordinates.
  Region BlackPixels() {
    const Bitmap shot = display_->CaptureScreen(form->BoundsRect());
    std::vector<TRect> rects;
    for (int y = 0; y < shot.Height(); ++y)
      for (int x = 0; x < shot.Width(); ++x)
        if (shot.Pixel(x, y) == RGB(0, 0, 0)) rects.push_back({x, y, x + 1, y + 1});
    return Region::FromRects(rects);
  }

  // Every 8 x 8 cell of the area holds hatch lines, and no pixel outside it is black.
  void ExpectHatched(const Region& area) {
    const Region black = BlackPixels();
    Region outside = black;
    outside.CombineWith(area, RGN_DIFF);
    const TRect box = outside.Box();
    EXPECT_TRUE(outside.Rects().empty()) << "black outside the cut-away area at " << box.Left << "," << box.Top;
    for (const TRect& r : area.Rects())
      for (int y = r.Top; y + 8 <= r.Bottom; y += 8)
        for (int x = r.Left; x + 8 <= r.Right; x += 8) {
          Region cell = Region::Rect(x, y, x + 8, y + 8);
          cell.CombineWith(black, RGN_AND);
          EXPECT_FALSE(cell.Rects().empty()) << "no hatch at " << x << "," << y;
        }
  }

  // What the region cuts away from the designer's window, moved by the design origin, as far
  // as it is inside the window.
  Region CutAway() {
    const Region window = Region::Rect(0, 0, form->Width(), form->Height());
    Region area = window;
    area.CombineWith(Region::Rect(0, 0, 120, 90), RGN_DIFF);
    area.Offset(4, 23);
    area.CombineWith(window, RGN_AND);
    return area;
  }

  TForm* form = NewForm({30, 40, 230, 190}, bsNone);
  TFormRegion* region;
};

TEST_F(DesignHatch, CoversTheCutAwayAreaShiftedByTheDesignOrigin) {
  EXPECT_EQ(form->Width(), 208);
  EXPECT_EQ(form->Height(), 177);
  EXPECT_FALSE(GetWindowRgn(form->Handle()));  // the designed window keeps its rectangle
  ExpectHatched(CutAway());
}

TEST_F(DesignHatch, ComesBackAfterThePaintAndTheActivationAndGoesAtOnceWhenSwitchedOff) {
  form->Invalidate();
  ui_.RunUntilIdle();
  ExpectHatched(CutAway());
  SendMessage(form->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
  ui_.RunUntilIdle();
  ExpectHatched(CutAway());

  region->SetDrawOnDesigning(false);
  ui_.RunUntilIdle();
  EXPECT_TRUE(BlackPixels().Rects().empty());
  region->SetDrawOnDesigning(true);
  ui_.RunUntilIdle();
  ExpectHatched(CutAway());
}

TEST_F(DesignHatch, GoesWithTheFormRegion) {
  delete region;
  ui_.RunUntilIdle();
  EXPECT_TRUE(BlackPixels().Rects().empty());
}

}  // namespace
