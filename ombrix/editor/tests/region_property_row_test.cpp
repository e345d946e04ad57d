// The Region property of a form region in the properties window: its row has the ellipsis, whose
// click opens the region editor, and the macro entered there is saved with the form.
#include <memory>
#include <string>

#include "EditorFixture.h"
#include "ombrix/editor/Registration.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/design/FormDesigner.h"
#include "platform/design/PropertiesWindow.h"
#include "platform/design/Palette.h"

namespace {

class InspectedRegion : public EditorTest {
protected:
  void SetUp() override {
    Register();
    package_ = PaletteEntries().back().Module;
    form_.reset(LoadFormForDesign(
        "object Shaped: TForm\n"
        "  Left = 300\n"
        "  Top = 40\n"
        "  ClientHeight = 200\n"
        "  ClientWidth = 300\n"
        "  object FormRegion1: TFormRegion\n"
        "    Region = 'R0,0,W,H'\n"
        "  end\n"
        "end\n",
        nullptr));
    designer_ = std::make_unique<TDesigner>(*form_);
    properties_ = std::make_unique<TPropertiesWindow>(nullptr);
    properties_->SetBounds(10, 10, 260, 600);
    properties_->Show();
    properties_->SetDesigner(designer_.get());
    designer_->Select(form_->FindComponent("FormRegion1"));
    Pump();
  }
  void TearDown() override {
    properties_.reset();
    designer_.reset();
    form_.reset();
    UnRegisterModule(package_);
  }
  void Click(TPropertyGrid& grid, const TRect& r) {
    ui_.Click(grid.ClientToScreen({r.Left + 3, (r.Top + r.Bottom) / 2}));
    Pump();
  }

  HINSTANCE package_ = nullptr;
  std::unique_ptr<TDesignedForm> form_;
  std::unique_ptr<TDesigner> designer_;
  std::unique_ptr<TPropertiesWindow> properties_;
};

TEST_F(InspectedRegion, TheEllipsisOfRegionRunsTheRegionEditorAndTheMacroIsSaved) {
  TPropertyGrid& grid = properties_->PropertiesGrid();
  const int row = grid.RowOf("Region");
  ASSERT_GE(row, 0);
  EXPECT_EQ(grid.RowValue(row), "R0,0,W,H");
  Click(grid, grid.ValueRect(row));
  ASSERT_FALSE(grid.DialogButtonRect().IsEmpty()) << "the row has its ellipsis";
  std::string caption;
  Script({[&] {
    auto& editor = dynamic_cast<TRgnEditDlg&>(Active());
    caption = editor.Caption();
    editor.SetRgnString("E0,0,W,H");
    InjectClick(CentreOf(Part("BtnOK")));
  }});
  Click(grid, grid.DialogButtonRect());
  EXPECT_EQ(caption, "FormRegion1.Region");
  EXPECT_EQ(grid.RowValue(grid.RowOf("Region")), "E0,0,W,H");
  const std::string saved = SaveFormFile(*form_);
  EXPECT_NE(saved.find("Region = 'E0,0,W,H'"), std::string::npos) << saved;
  // The edit is a step to undo.
  ASSERT_TRUE(designer_->Undo());
  EXPECT_NE(SaveFormFile(*form_).find("Region = 'R0,0,W,H'"), std::string::npos);
}

}  // namespace
