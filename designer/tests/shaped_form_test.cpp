// Shaping a window in the designer, as a developer does it: a form region placed from the
// "Ombrix" page, its macro entered in the region editor, the cut-away area hatched while
// designing, the real shape in the test mode, and the saved form file read back at run time.
#include <gtest/gtest.h>

#include <fstream>

#include "DesignerFixture.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/FormReader.h"
#include "platform/design/FormFiles.h"
#include "platform/design/PropertyGrid.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/stdctrls/Button.h"

namespace {

// The class a program that reads the saved form has for it.
class TForm1 : public TForm {
public:
  using TForm::TForm;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TForm1>("TForm1", TForm::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

class ShapedForm : public DesignerTest {
protected:
  // The black pixels of the screen in the rectangle.
  int BlackPixels(const TRect& screen) {
    const Bitmap shot = display_->CaptureScreen(screen);
    int black = 0;
    for (int y = 0; y < shot.Height(); ++y)
      for (int x = 0; x < shot.Width(); ++x) black += shot.Pixel(x, y) == RGB(0, 0, 0);
    return black;
  }
  // Every 8 x 8 cell of the rectangle (in the form's client area) holds at least this many and at
  // most that many black pixels.
  void ExpectBlackPerCell(const TRect& client, int atLeast, int atMost) {
    for (int y = client.Top; y + 8 <= client.Bottom; y += 8)
      for (int x = client.Left; x + 8 <= client.Right; x += 8) {
        const TPoint at = OnForm(x, y);
        const int black = BlackPixels({at.X, at.Y, at.X + 8, at.Y + 8});
        EXPECT_GE(black, atLeast) << "at " << x << "," << y;
        EXPECT_LE(black, atMost) << "at " << x << "," << y;
      }
  }
};

TEST_F(ShapedForm, PlacedShapedTestedSavedAndReadBackAtRunTime) {
  TDesignedForm& form = *window_->Form();
  const TPoint cutCorner = OnForm(380, 290);
  const COLORREF desktop = [&] {
    form.Hide();
    ui_.RunUntilIdle();
    const COLORREF behind = ScreenPixel(cutCorner.X, cutCorner.Y);
    form.Show();
    ui_.RunUntilIdle();
    return behind;
  }();

  // Placing from the palette.
  const TClassInfo& regionClass = Class("TFormRegion");
  ShowPalettePage("Ombrix");
  TSpeedButton* button = window_->Palette()->ButtonOf(regionClass);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Hint(), "TFormRegion");
  ui_.Click(CentreOf(*button));
  ui_.RunUntilIdle();
  EXPECT_TRUE(button->Down());
  EXPECT_EQ(window_->Designer()->PlacingClass(), &regionClass);
  ui_.Click(OnForm(200, 200));
  ui_.RunUntilIdle();
  TComponent* region = form.FindComponent("FormRegion1");
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(window_->Designer()->Selection(), std::vector<TComponent*>{region});
  EXPECT_TRUE(window_->Palette()->Arrow()->Down()) << "placing once goes back to selecting";

  // The properties window shows the placed region; the ellipsis of its Region row opens the
  // package's region editor, where the macro is entered through the rectangle dialog.
  TPropertyGrid& grid = window_->Properties()->PropertiesGrid();
  const int row = grid.RowOf("Region");
  ASSERT_GE(row, 0);
  ASSERT_TRUE(grid.RowEditor(row).GetAttributes().Contains(paDialog));
  const TRect value = grid.ValueRect(row);
  ui_.Click(grid.ClientToScreen({value.Left + 3, (value.Top + value.Bottom) / 2}));
  ui_.RunUntilIdle();
  std::string editorCaption;
  Script({
      [&] {
        editorCaption = Active().Caption();
        InjectClick(CentreOf(Part<TButton>("BtnRect")));
      },
      [&] {
        TypeInto("EditL", "0");
        TypeInto("EditT", "0");
        TypeInto("EditR", "W-80");
        TypeInto("EditB", "H-60");
        InjectKey(VK_RETURN);
      },
      [&] { InjectClick(CentreOf(Part<TButton>("BtnOK"))); },
  });
  const TRect ellipsis = grid.DialogButtonRect();
  ui_.Click(grid.ClientToScreen({(ellipsis.Left + ellipsis.Right) / 2, (ellipsis.Top + ellipsis.Bottom) / 2}));
  ui_.RunUntilIdle();
  EXPECT_EQ(editorCaption, "FormRegion1.Region");
  EXPECT_EQ(grid.RowValue(grid.RowOf("Region")), "R0,0,W-80,H-60");
  EXPECT_TRUE(window_->Modified());

  // While designing the window keeps its rectangle and the cut-away area is hatched: the run-time
  // window's right 80 and bottom 60 pixels, shifted by the designer's frame (4, 23). Elsewhere
  // only the grid's dots are black.
  EXPECT_FALSE(GetWindowRgn(form.Handle()));
  const int keptWidth = form.Width() - 80 - 4, keptHeight = form.Height() - 60 - 23;
  ExpectBlackPerCell({keptWidth + 4, 8, form.ClientWidth() - 8, keptHeight - 8}, 8, 64);
  ExpectBlackPerCell({8, keptHeight + 4, keptWidth - 8, form.ClientHeight() - 8}, 8, 64);
  ExpectBlackPerCell({8, 8, 160, keptHeight - 16}, 1, 1);

  // F9 while the properties window has the focus runs the test mode: the window has its real shape.
  EXPECT_EQ(Screen->ActiveForm(), window_->Properties());
  InjectKey(VK_F9);
  Application->ProcessMessages();
  ui_.RunUntilIdle();
  TCustomForm* test = window_->TestWindow();
  ASSERT_NE(test, nullptr);
  EXPECT_FALSE(test->ComponentState().Contains(csDesigning));
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
  const std::optional<Region> shape = GetWindowRgn(test->Handle());
  ASSERT_TRUE(shape);
  EXPECT_EQ(*shape, Region::Rect(0, 0, test->Width() - 80, test->Height() - 60));
  const TPoint kept = test->ClientToScreen({40, 40}), cut = test->ClientToScreen(form.ScreenToClient(cutCorner));
  EXPECT_EQ(ScreenPixel(cut.X, cut.Y), desktop) << "the cut-away corner shows what is behind";
  EXPECT_EQ(ScreenPixel(kept.X, kept.Y), ColorToRGB(clBtnFace));
  const int testWidth = test->Width();
  test->Close();
  Application->ProcessMessages();
  ui_.RunUntilIdle();
  EXPECT_EQ(window_->TestWindow(), nullptr);
  EXPECT_TRUE(IsWindowVisible(form.Handle())) << "back to designing";

  // Saved, and read at run time by a program that has the form's class.
  const std::string path = Path("Shaped.dfm");
  ASSERT_TRUE(window_->SaveAs(path));
  EXPECT_FALSE(window_->Modified());
  RegisterClass(TForm1::StaticClass());
  std::unique_ptr<TComponent> read = ReadComponent(ReadTextFile(path));
  UnRegisterClass(TForm1::StaticClass());
  auto& runTime = dynamic_cast<TForm1&>(*read);
  EXPECT_FALSE(runTime.ComponentState().Contains(csDesigning));
  runTime.Show();
  ui_.RunUntilIdle();
  const std::optional<Region> runTimeShape = GetWindowRgn(runTime.Handle());
  ASSERT_TRUE(runTimeShape);
  EXPECT_EQ(*runTimeShape, Region::Rect(0, 0, runTime.Width() - 80, runTime.Height() - 60));
  EXPECT_EQ(runTime.Width(), testWidth);
}

// Glass is previewed while designing (a checkerboard of the glass's colour and the form's) and
// composed from what is behind in the test mode.
TEST_F(ShapedForm, TheTestModeComposesTheRealGlass) {
  const std::string path = Path("Glass.dfm");
  std::ofstream(path) << "object GlassForm: TGlassForm\n"
                         "  Left = 300\n  Top = 200\n  Width = 200\n  Height = 120\n"
                         "  BorderStyle = bsNone\n  Color = clRed\n"
                         "  object Tint: TGlassRegion\n"
                         "    Color = clBlue\n    DelayTime = 0\n    Region = 'R0,0,W,H'\n    Transparency = 50\n"
                         "  end\n"
                         "end\n";
  ASSERT_TRUE(window_->OpenForm(path));
  ui_.RunUntilIdle();
  const TPoint designed = window_->Form()->ClientToScreen({101, 81});
  const COLORREF a = ScreenPixel(designed.X, designed.Y), b = ScreenPixel(designed.X + 1, designed.Y);
  EXPECT_NE(a, b) << "a checkerboard while designing";
  for (COLORREF c : {a, b}) EXPECT_TRUE(c == RGB(0, 0, 255) || c == RGB(255, 0, 0)) << std::hex << c;

  window_->TestForm();
  ui_.RunUntilIdle();
  ASSERT_NE(window_->TestWindow(), nullptr);
  const TPoint run = window_->TestWindow()->ClientToScreen({101, 81});
  const COLORREF behind = ScreenPixel(run.X + 150, run.Y + 150);  // the desktop beside the window
  const COLORREF glass = ScreenPixel(run.X, run.Y);
  EXPECT_EQ(ScreenPixel(run.X + 1, run.Y), glass) << "one colour, not a checkerboard";
  // Half the blue and half the desktop behind.
  EXPECT_NEAR(GetRValue(glass), GetRValue(behind) / 2, 1);
  EXPECT_NEAR(GetGValue(glass), GetGValue(behind) / 2, 1);
  EXPECT_NEAR(GetBValue(glass), (GetBValue(behind) + 255) / 2, 1);
}

}  // namespace
