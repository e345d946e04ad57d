// The colour picker: its parts laid out across and down, a stored vertical picker, and the
// swatches following a choice made with the mouse.
#include "kellib/controls/tests/KelControlsFixture.h"

#include <memory>

#include "kellib/controls/KelClGrd.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"

namespace {

class KelColorGridTest : public KelControlTest {
protected:
  // A new picker at (10, 10) of a host, at the size it starts with.
  TKelColorGrid& MakeGrid() {
    auto* picker = new TKelColorGrid(&MakeRoot(Bounds(0, 0, 300, 300)));
    picker->SetName("Picker");
    picker->SetLeft(10);
    picker->SetTop(10);
    picker->SetParent(static_cast<TWinControl*>(picker->Owner()));
    return *picker;
  }
};

TEST_F(KelColorGridTest, PartsAcrossAndDown) {
  TKelColorGrid& picker = MakeGrid();
  const struct {
    TColorGridOrientation orientation;
    TSize size;
    TRect grid;
    TGridOrdering ordering;
  } cases[] = {
      {goHorizontal, {220, 42}, Bounds(42, 0, 178, 42), go8x2},
      {goVertical, {42, 220}, Bounds(0, 42, 42, 178), go2x8},
      // Turned back: the starting size and layout again.
      {goHorizontal, {220, 42}, Bounds(42, 0, 178, 42), go8x2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(GetEnumName(c.orientation));
    picker.SetOrientation(c.orientation);
    EXPECT_EQ(picker.Width(), c.size.cx);
    EXPECT_EQ(picker.Height(), c.size.cy);
    EXPECT_EQ(picker.Frame()->BoundsRect(), Bounds(1, 1, 40, 40));
    EXPECT_EQ(picker.ForegroundSwatch()->BoundsRect(), Bounds(5, 5, 21, 21));
    EXPECT_EQ(picker.BackgroundSwatch()->BoundsRect(), Bounds(15, 15, 21, 21));
    EXPECT_EQ(picker.Grid()->BoundsRect(), c.grid);
    EXPECT_EQ(picker.Grid()->GridOrdering(), c.ordering);
    EXPECT_FALSE(picker.Grid()->ClickEnablesColor());
  }
  // A larger square side: eighths and halves of it.
  picker.SetBounds(10, 10, 300, 80);
  EXPECT_EQ(picker.Frame()->BoundsRect(), Bounds(1, 1, 78, 78));
  EXPECT_EQ(picker.ForegroundSwatch()->BoundsRect(), Bounds(10, 10, 40, 40));
  EXPECT_EQ(picker.BackgroundSwatch()->BoundsRect(), Bounds(30, 30, 40, 40));
  EXPECT_EQ(picker.Grid()->BoundsRect(), Bounds(80, 0, 220, 80));
}

TEST_F(KelColorGridTest, AStoredVerticalPickerKeepsItsSize) {
  RegisterClasses({&TTestRoot::StaticClass()});
  std::unique_ptr<TComponent> root = ReadComponent(
      "object Root: TTestRoot\n"
      "  object Picker: TKelColorGrid\n"
      "    Left = 8\n    Top = 8\n    Width = 42\n    Height = 220\n"
      "    ForeIndex = 4\n    BackIndex = 9\n"
      "    Orientation = goVertical\n"
      "  end\n"
      "end\n");
  auto& picker = dynamic_cast<TKelColorGrid&>(*root->FindComponent("Picker"));
  EXPECT_EQ(picker.Width(), 42);
  EXPECT_EQ(picker.Height(), 220);
  EXPECT_EQ(picker.Grid()->GridOrdering(), go2x8);
  EXPECT_EQ(picker.Grid()->BoundsRect(), Bounds(0, 42, 42, 178));
  EXPECT_EQ(picker.ForeIndex(), 4);
  EXPECT_EQ(picker.BackIndex(), 9);
  EXPECT_EQ(picker.ForegroundSwatch()->Color(), picker.Grid()->ForegroundColor());
  EXPECT_EQ(picker.BackgroundSwatch()->Color(), picker.Grid()->BackgroundColor());

  // Its parts belong to it and are made with it, not stored with the form.
  const std::string written = WriteComponent(*root);
  EXPECT_EQ(written.find("TColorGrid"), std::string::npos) << written;
  EXPECT_EQ(written.find("TKelPanel"), std::string::npos) << written;
  EXPECT_NE(written.find("Orientation = goVertical"), std::string::npos) << written;
  EXPECT_EQ(WriteComponent(*ReadComponent(written)), written);
}

TEST_F(KelColorGridTest, AChoiceRecoloursTheTopSwatchAndFiresOnChangeOnce) {
  TKelColorGrid& picker = MakeGrid();
  EventLog log;
  picker.SetOnChange(TNotifyEvent(&log, &EventLog::Changed));
  ui_.RunUntilIdle();
  const TRect cell = picker.Grid()->CellRect(3);
  ui_.Click(picker.Grid()->ClientToScreen({(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2}));
  ui_.RunUntilIdle();
  EXPECT_EQ(log.Take(), std::vector<std::string>{"change Picker"});
  EXPECT_EQ(picker.ForeIndex(), 3);
  const TColor chosen = picker.Grid()->ForegroundColor();
  EXPECT_EQ(picker.ForegroundSwatch()->Color(), chosen);
  // The foreground swatch lies over the background one.
  EXPECT_EQ(ScreenPixel(10 + 1 + 5 + 10, 10 + 1 + 5 + 10), ColorToRGB(chosen));
  EXPECT_EQ(ScreenPixel(10 + 1 + 15 + 17, 10 + 1 + 15 + 17), ColorToRGB(picker.Grid()->BackgroundColor()));
}

}  // namespace
