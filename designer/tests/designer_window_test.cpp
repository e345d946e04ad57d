// The designer's main window: its palette as the packages filled it, and form files that cannot
// be opened or saved, which are told and change nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "DesignerFixture.h"
#include "GridDialog.h"
#include "platform/vcl/stdctrls/Spin.h"
#include "platform/design/FormFiles.h"
#include "platform/design/Palette.h"
#include "platform/user/WindowPos.h"

namespace {

class DesignerWindow : public DesignerTest {};

TEST_F(DesignerWindow, ThePaletteHasAPagePerPalettePageInOrderWithThePackagesPictures) {
  TTabbedNotebook& pages = *window_->Palette()->Pages();
  std::vector<std::string> captions;
  for (int i = 0; i < pages.PageCount(); ++i) captions.push_back(pages.Pages()->Strings(i));
  EXPECT_EQ(captions, (std::vector<std::string>{"Standard", "Additional", "Dialogs", "Ombrix", "Kellib", "Kellib Dialogs"}));
  // Every class has its button with the class name as hint; a package's button shows the
  // package's bitmap, a class without one a drawn picture of the same size.
  for (const TPaletteEntry& entry : PaletteEntries()) {
    SCOPED_TRACE(entry.Class->Name());
    TSpeedButton* button = window_->Palette()->ButtonOf(*entry.Class);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Hint(), entry.Class->Name());
    EXPECT_EQ(button->Glyph()->Width(), 24);
    EXPECT_EQ(button->Glyph()->Height(), 24);
    // The platform's own pages come before the packages'.
    if (entry.Page == "Standard" || entry.Page == "Additional" || entry.Page == "Dialogs") continue;
    EXPECT_EQ(button->Glyph()->Image(), PaletteBitmap(entry)->Image());
  }
  // Choosing a class and then the arrow.
  ShowPalettePage("Kellib");
  TSpeedButton* label = window_->Palette()->ButtonOf(Class("TKelLabel"));
  ui_.Click(CentreOf(*label));
  EXPECT_EQ(window_->Designer()->PlacingClass(), &Class("TKelLabel"));
  ui_.Click(CentreOf(*window_->Palette()->Arrow()));
  EXPECT_EQ(window_->Designer()->PlacingClass(), nullptr);
  EXPECT_FALSE(label->Down());
}

TEST_F(DesignerWindow, AFormFileThatDoesNotParseIsToldWithItsLineAndNothingChanges) {
  const std::string path = Path("Broken.dfm");
  const std::string broken = "object Broken: TForm\n  Caption = 'open\nend\n";
  std::ofstream(path) << broken;
  TDesignedForm* before = window_->Form();
  ShownBox box;
  OnNextBox(box, [&](TCustomForm&) { InjectKey(VK_RETURN); });
  EXPECT_FALSE(window_->OpenForm(path));
  EXPECT_TRUE(box.shown);
  EXPECT_EQ(box.text, path + ": Line 2: unterminated string");
  EXPECT_EQ(window_->Form(), before) << "the open form stays";
  EXPECT_EQ(ReadTextFile(path), broken);
}

TEST_F(DesignerWindow, ASaveThatCannotBeWrittenIsToldAndLeavesNoTemporaryFile) {
  // A folder where the file should be: the finished temporary file cannot take its place.
  const std::string path = Path("Taken.dfm");
  std::filesystem::create_directory(path);
  window_->Designer()->SetPlacingClass(&Class("TButton"));
  ui_.Click(OnForm(20, 20));
  ui_.RunUntilIdle();
  ASSERT_TRUE(window_->Modified());
  ShownBox box;
  OnNextBox(box, [&](TCustomForm&) { InjectKey(VK_RETURN); });
  EXPECT_FALSE(window_->SaveAs(path));
  EXPECT_EQ(box.text, "Cannot write " + path + ": Is a directory");
  EXPECT_TRUE(window_->Modified());
  EXPECT_TRUE(window_->FileName().empty());
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1) << "no temporary file is left";
}

// The main window's commands by their shortcuts while the focus is on the form being designed,
// whose own menu's shortcuts would otherwise take the keys.
TEST_F(DesignerWindow, TheMenusShortcutsWorkWhileTheFormHasTheFocus) {
  TDesignedForm& form = *window_->Form();
  for (TPoint at : {TPoint{20, 20}, TPoint{20, 80}}) {
    window_->Designer()->SetPlacingClass(&Class("TButton"));
    ui_.Click(OnForm(at.X, at.Y));
    ui_.RunUntilIdle();
  }
  ASSERT_EQ(form.ComponentCount(), 2);
  ui_.Click(OnForm(300, 250));
  ui_.RunUntilIdle();
  const auto shortCut = [&](std::initializer_list<int> modifiers, int key) {
    for (int m : modifiers) ui_.KeyDown(m);
    InjectKey(key);
    for (int m : modifiers) ui_.KeyUp(m);
    Application->ProcessMessages();
    ui_.RunUntilIdle();
  };
  shortCut({VK_CONTROL}, 'A');
  EXPECT_EQ(window_->Designer()->Selection().size(), 2u) << "Select All";
  shortCut({}, VK_DELETE);
  EXPECT_EQ(form.ComponentCount(), 0);
  shortCut({VK_CONTROL}, 'Z');
  EXPECT_EQ(form.ComponentCount(), 2) << "Undo";
  EXPECT_NE(form.FindComponent("Button2"), nullptr);
  // Closing the form's window hides it; F12 shows it again.
  form.Close();
  ui_.RunUntilIdle();
  ASSERT_FALSE(IsWindowVisible(form.Handle()));
  ui_.Click(CentreOf(*window_->Palette()->Arrow()));
  shortCut({}, VK_F12);
  EXPECT_TRUE(IsWindowVisible(form.Handle()));
}

TEST_F(DesignerWindow, ANewFormAfterChangesAsksWhetherToSaveThem) {
  window_->Designer()->SetPlacingClass(&Class("TButton"));
  ui_.Click(OnForm(20, 20));
  ui_.RunUntilIdle();
  ASSERT_TRUE(window_->Modified());
  EXPECT_EQ(window_->Caption(), "Form Designer - Form1 *");
  ShownBox box;
  OnNextBox(box, [&](TCustomForm&) { InjectKey(VK_ESCAPE); });
  EXPECT_FALSE(window_->NewForm()) << "cancelled";
  EXPECT_EQ(box.text, "Save changes to Form1?");
  EXPECT_EQ(window_->Form()->ComponentCount(), 1);
  OnNextBox(box, [&](TCustomForm&) { InjectKey('N'); });
  EXPECT_TRUE(window_->NewForm());
  EXPECT_EQ(window_->Form()->ComponentCount(), 0);
  EXPECT_FALSE(window_->Modified());
}

// The demo's main form binds its events to the methods of its own class, which the designer
// does not have: it is designed and tested all the same, and the test mode ends back in design.
TEST_F(DesignerWindow, TheDemosMainFormOpensAndRunsInTheTestMode) {
  ASSERT_TRUE(window_->OpenForm(TEST_SOURCE_DIR "/demo/Main.dfm"));
  TDesignedForm& form = *window_->Form();
  EXPECT_EQ(form.ClassName(), "TMainForm");
  EXPECT_EQ(window_->Caption(), "Form Designer - Main.dfm");
  const std::vector<std::string> handlers = form.EventHandlers();
  EXPECT_FALSE(handlers.empty());
  window_->TestForm();
  ui_.RunUntilIdle();
  TCustomForm* test = window_->TestWindow();
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->ComponentCount(), form.ComponentCount());
  EXPECT_FALSE(test->FindComponent("BtnLabels")->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(IsWindowVisible(test->Handle()));
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
  test->Close();
  Application->ProcessMessages();
  ui_.RunUntilIdle();
  EXPECT_EQ(window_->TestWindow(), nullptr);
  EXPECT_TRUE(IsWindowVisible(form.Handle()));
  EXPECT_FALSE(window_->Modified()) << "testing changes nothing";
}

TEST_F(DesignerWindow, TheGridDialogTakesASpacingWithinItsRangeOrNothingWhenCancelled) {
  struct Case {
    const char* typed;
    int key;
    bool chosen;
    int pixels;
  };
  const Case cases[] = {{"4", VK_RETURN, true, 4}, {"200", VK_RETURN, true, 64}, {"4", VK_ESCAPE, false, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Script({[&] {
      InjectClick(CentreOf(Part<TSpinEdit>("Spacing")));
      ui_.KeyDown(VK_CONTROL);
      InjectKey('A');
      ui_.KeyUp(VK_CONTROL);
      display_->InjectText(c.typed);
      InjectKey(c.key);
    }});
    int pixels = 8;
    EXPECT_EQ(ChooseGrid(pixels), c.chosen);
    EXPECT_EQ(pixels, c.pixels);
  }
}

}  // namespace
