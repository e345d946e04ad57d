#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "ScreenInk.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/stdctrls/ColorGrd.h"

namespace {

// The grid's place in the root. As the root sits at (0, 0), adding these to a cell's coordinates
// also gives screen coordinates.
constexpr int kX = 20, kY = 20;

class ColorGrid : public ControlTest {
protected:
  ColorGrid() {
    root_ = &MakeRoot(Bounds(0, 0, 300, 300));
    grid_ = &Make<TColorGrid>(*root_, Bounds(kX, kY, 160, 160));
    grid_->SetOnChange(TNotifyEvent(this, &ColorGrid::Changed));
    ui_.RunUntilIdle();
  }
  void Changed(TObject*) { ++changes_; }

  // In the starting layout of four columns a cell is 40 by 40, so index 5 spans 40 to 80 both ways
  // and its centre is (80, 80) on the screen.
  TPoint CellCentre(int index) const {
    const TRect r = grid_->CellRect(index);
    return {kX + (r.Left + r.Right) / 2, kY + (r.Top + r.Bottom) / 2};
  }
  // The pixels of a cell that are not its colour: a mark, when there is one. The cell's edge and
  // the focus outline inside it are left out.
  TRect MarkIn(int index) {
    const TRect r = grid_->CellRect(index).Inflate(-4, -4);
    // An empty result means that the inner part of the cell is all in its own colour, which the
    // tests take as no mark.
    return InkBox(display_->CaptureScreen(r.Offset(kX, kY)), ColorToRGB(PaletteColor(index)));
  }

  // Whether a cell holds pixels clearly lighter (or darker) than its colour: marks are drawn
  // smoothed, so few of their pixels are pure white or black.
  bool CellHasInk(int index, bool lighter) {
    // Adds the three channels, giving 0 for black up to 765 for white.
    const auto sum = [](COLORREF c) { return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF); };
    // The cast to a signed type matters for dark cells: black gives 0, and base - 200 must become
    // -200, not wrap round to a huge unsigned number.
    const int base = static_cast<int>(sum(ColorToRGB(PaletteColor(index))));
    const Bitmap shot = display_->CaptureScreen(grid_->CellRect(index).Inflate(-4, -4).Offset(kX, kY));
    for (int y = 0; y < shot.Height(); ++y)
      for (int x = 0; x < shot.Width(); ++x) {
        const int v = static_cast<int>(sum(shot.Pixel(x, y)));
        // Lime sums to 255, so a pixel there is dark below 55 and light above 455.
        if (lighter ? v > base + 200 : v < base - 200) return true;
      }
    return false;
  }

  TTestRoot* root_;
  TColorGrid* grid_;
  int changes_ = 0;
};

TEST_F(ColorGrid, LeftClickChoosesTheForegroundAndRightClickTheBackground) {
  ui_.Click(CellCentre(5));
  ui_.Click(CellCentre(10), mbRight);
  ui_.RunUntilIdle();
  EXPECT_EQ(grid_->ForegroundIndex(), 5);
  EXPECT_EQ(grid_->ForegroundColor(), clPurple);
  EXPECT_EQ(grid_->BackgroundIndex(), 10);
  EXPECT_EQ(grid_->BackgroundColor(), clLime);
  EXPECT_EQ(changes_, 2);
  // The selection follows the last click, whichever button made it.
  EXPECT_EQ(grid_->Selection(), 10);
  EXPECT_TRUE(grid_->Focused());

  // The marks moved with the choices: white on the dark cell, black on the light one.
  const TRect fg = MarkIn(5), bg = MarkIn(10);
  EXPECT_FALSE(fg.IsEmpty());
  EXPECT_FALSE(bg.IsEmpty());
  EXPECT_TRUE(MarkIn(0).IsEmpty());
  EXPECT_TRUE(CellHasInk(5, true));
  EXPECT_FALSE(CellHasInk(5, false));
  EXPECT_TRUE(CellHasInk(10, false));
  EXPECT_FALSE(CellHasInk(10, true));
}

TEST_F(ColorGrid, OneCellCanBeBothColoursAndAClickOnTheChosenOneChangesNothing) {
  EXPECT_FALSE(MarkIn(0).IsEmpty());  // FB: both start at black
  // Cell 0 is already the foreground, so choosing it again must not fire OnChange.
  ui_.Click(CellCentre(0));
  EXPECT_EQ(changes_, 0);
  ui_.Click(CellCentre(15));
  ui_.RunUntilIdle();
  EXPECT_EQ(changes_, 1);
  EXPECT_FALSE(MarkIn(0).IsEmpty());   // BG stays
  EXPECT_FALSE(MarkIn(15).IsEmpty());  // FG, black on white
}

TEST_F(ColorGrid, ADisabledColourIsNeitherShownNorChosenUnlessAClickEnablesIt) {
  grid_->SetForegroundEnabled(false);
  grid_->SetBackgroundEnabled(false);
  // Counting starts after the setup, so only the clicks below can add to it.
  changes_ = 0;
  ui_.Click(CellCentre(3));
  ui_.Click(CellCentre(4), mbRight);
  ui_.RunUntilIdle();
  EXPECT_EQ(grid_->ForegroundIndex(), 0);
  EXPECT_EQ(grid_->BackgroundIndex(), 0);
  EXPECT_EQ(changes_, 0);
  // Both indexes still point at cell 0, but a colour that is disabled draws no mark.
  EXPECT_TRUE(MarkIn(0).IsEmpty());

  // From here a left click enables the foreground and chooses it in one go, while the background
  // stays disabled because its button is not used.
  grid_->SetClickEnablesColor(true);
  ui_.Click(CellCentre(3));
  ui_.RunUntilIdle();
  EXPECT_TRUE(grid_->ForegroundEnabled());
  EXPECT_FALSE(grid_->BackgroundEnabled());
  EXPECT_EQ(grid_->ForegroundIndex(), 3);
  EXPECT_FALSE(MarkIn(3).IsEmpty());
}

struct OrderingCase {
  TGridOrdering ordering;
  int columns;
};

TEST_F(ColorGrid, TheOrderingLaysTheSixteenColoursOutInRowsAndColumns) {
  for (OrderingCase c : {OrderingCase{go16x1, 16}, {go8x2, 8}, {go4x4, 4}, {go2x8, 2}, {go1x16, 1}}) {
    SCOPED_TRACE(GetEnumName(c.ordering));
    grid_->SetGridOrdering(c.ordering);
    ui_.RunUntilIdle();
    // For go8x2 a cell is 160 / 8 = 20 wide and 160 / 2 = 80 high, so index 9 starts at (20, 80).
    const int w = 160 / c.columns, h = 160 / (16 / c.columns);
    // Cell 0 is left out; it holds both marks here.
    for (int i = 1; i < 16; ++i) {
      EXPECT_EQ(grid_->CellRect(i), Bounds(i % c.columns * w, i / c.columns * h, w, h));
      const TRect r = grid_->CellRect(i);
      EXPECT_EQ(ScreenPixel(kX + r.Left + 3, kY + r.Top + 3), ColorToRGB(PaletteColor(i))) << i;
      // A rectangle's bottom is exclusive, so Bottom - 1 is the cell's last row of pixels and must
      // still belong to it.
      EXPECT_EQ(grid_->CellAtPos({r.Left + 2, r.Bottom - 1}), i);
    }
  }
}

TEST_F(ColorGrid, ArrowsMoveTheSelectionWithinTheGridAndFAndBChooseIt) {
  grid_->SetFocus();
  // Right goes from 0 to 1, and Down adds the four columns to reach 5.
  ui_.PressKey(VK_RIGHT);
  ui_.PressKey(VK_DOWN);
  EXPECT_EQ(grid_->Selection(), 5);
  ui_.PressKey(VK_LEFT);
  ui_.PressKey(VK_LEFT);  // stays in its row
  EXPECT_EQ(grid_->Selection(), 4);
  ui_.PressKey('F');
  ui_.PressKey(VK_DOWN);
  ui_.PressKey('B');
  EXPECT_EQ(grid_->ForegroundIndex(), 4);
  EXPECT_EQ(grid_->BackgroundIndex(), 8);
  // Only F and B fire OnChange; the five arrow presses move the selection without choosing a
  // colour.
  EXPECT_EQ(changes_, 2);
}

TEST_F(ColorGrid, IndexesOutsideThePaletteAreRefused) {
  EXPECT_THROW(grid_->SetForegroundIndex(16), EInvalidOperation);
  EXPECT_THROW(grid_->SetBackgroundIndex(-1), EInvalidOperation);
  EXPECT_THROW(grid_->SetSelection(16), EInvalidOperation);
  EXPECT_THROW(PaletteColor(99), EInvalidOperation);
  // A refused index must leave the old choice in place and fire nothing.
  EXPECT_EQ(grid_->ForegroundIndex(), 0);
  EXPECT_EQ(changes_, 0);
}

TEST_F(ColorGrid, AFormFileKeepsTheChoices) {
  RegisterControlClasses();
  RegisterColorGridClass();
  RegisterClasses({&TTestRoot::StaticClass()});
  const std::string text =
      "object Root: TTestRoot\n"
      "  Left = 0\n  Top = 0\n  Width = 0\n  Height = 0\n"
      "  object Colours: TColorGrid\n"
      "    Left = 0\n    Top = 0\n    Width = 100\n    Height = 100\n"
      "    ClickEnablesColor = True\n    GridOrdering = go8x2\n    ForegroundIndex = 9\n"
      "    BackgroundIndex = 15\n    ForegroundEnabled = False\n    TabOrder = 0\n"
      "  end\n"
      "end\n";
  std::unique_ptr<TComponent> root = ReadComponent(text);
  auto& grid = dynamic_cast<TColorGrid&>(*root->FindComponent("Colours"));
  EXPECT_EQ(grid.ForegroundColor(), clRed);
  EXPECT_EQ(grid.BackgroundColor(), clWhite);
  EXPECT_FALSE(grid.ForegroundEnabled());
  EXPECT_EQ(grid.Columns(), 8);
  EXPECT_EQ(WriteComponent(*root), text);
}

}  // namespace
