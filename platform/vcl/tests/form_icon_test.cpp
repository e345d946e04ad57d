// A form's icon: its own TIcon on the window and in the caption, the program's "MAINICON" while
// it has none, kept when the window is made again and stored in form files; and OnShortCut,
// asked before the form's menu.
#include "FormFixture.h"
#include "GraphicsFixture.h"

#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/user/LoadImage.h"
#include "platform/user/SystemMetrics.h"

namespace {

class FormIcon : public FormTest {
protected:
  static const Icon* WindowIcon(TForm& form, int which) {
    return FromLParam<const Icon>(SendMessage(form.Handle(), WM_GETICON, static_cast<WPARAM>(which), 0));
  }
  // A pixel of the caption icon's square, x and y from its top-left corner.
  COLORREF IconPixel(TForm& form, int x, int y) {
    const HWND h = form.Handle();
    const TRect window = WindowRect(h);
    const TRect icon = LayoutNonClient(static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE)),
                                       static_cast<DWORD>(GetWindowLongPtr(h, GWL_EXSTYLE)), 0,
                                       {window.Width(), window.Height()}).icon;
    return ScreenPixel(window.Left + icon.Left + x, window.Top + icon.Top + y);
  }
};

TEST_F(FormIcon, TheProgramsIconStandsInUntilTheFormHasItsOwn) {
  TForm* form = NewForm({100, 100, 400, 300});
  form->Show();
  ui_.RunUntilIdle();
  const std::optional<Icon> program =
      LoadImage(MainInstance(), "MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
  ASSERT_TRUE(program);
  ASSERT_TRUE(WindowIcon(*form, ICON_SMALL));
  EXPECT_EQ(WindowIcon(*form, ICON_SMALL)->Color(), program->Color());
  ASSERT_TRUE(WindowIcon(*form, ICON_BIG));

  // The form's own icon (left half see-through, right half red) replaces it in the caption.
  form->Icon()->LoadFromStream(SeeThroughIconFile());
  ui_.RunUntilIdle();
  ASSERT_TRUE(WindowIcon(*form, ICON_SMALL));
  EXPECT_EQ(WindowIcon(*form, ICON_SMALL)->Width(), 4);
  // The desktop's picture of the window follows.
  EXPECT_EQ(display_->Icon(display_->WindowAt({200, 200})).Width(), 4);
  const int size = GetSystemMetrics(SM_CXSMICON);
  EXPECT_EQ(IconPixel(*form, size * 3 / 4, size / 2), RGB(255, 0, 0));
  // The see-through half shows the caption, as the row above the icon does.
  EXPECT_EQ(IconPixel(*form, size / 4, size / 2), IconPixel(*form, size / 4, -1));
  EXPECT_NE(IconPixel(*form, size / 4, size / 2), RGB(255, 0, 0));

  // Making the window again keeps it; emptying it brings the program's back.
  form->SetBorderIcons({biSystemMenu});
  ui_.RunUntilIdle();
  EXPECT_EQ(WindowIcon(*form, ICON_SMALL)->Width(), 4);
  EXPECT_EQ(IconPixel(*form, size * 3 / 4, size / 2), RGB(255, 0, 0));
  form->SetIcon(nullptr);
  ui_.RunUntilIdle();
  EXPECT_EQ(WindowIcon(*form, ICON_SMALL)->Color(), program->Color());
}

TEST_F(FormIcon, AFormFileKeepsTheIcon) {
  TForm* form = NewForm({100, 100, 400, 300}, "Iconic");
  form->Icon()->LoadFromStream(SeeThroughIconFile());
  const std::string text = WriteComponent(*form);
  EXPECT_NE(text.find("Icon.Data = {"), std::string::npos) << text;
  form->SetName("Written");
  TForm* read = NewForm({0, 0, 100, 100});
  ReadComponent(text, *read);
  EXPECT_EQ(read->Icon()->Handle().Color(), form->Icon()->Handle().Color());
  EXPECT_EQ(read->Icon()->Handle().Mask(), form->Icon()->Handle().Mask());
  // An empty icon is not written.
  EXPECT_EQ(WriteComponent(*NewForm({0, 0, 100, 100}, "Plain")).find("Icon"), std::string::npos);
}

TEST_F(FormIcon, OnShortCutIsAskedBeforeTheMenuAndMayTakeTheKey) {
  TForm* form = NewForm({100, 100, 400, 300});
  auto* menu = new TMainMenu(form);
  auto* file = new TMenuItem(form);
  file->SetCaption("&File");
  menu->Items()->Add(file);
  auto* save = new TMenuItem(form);
  save->SetCaption("Save");
  save->SetShortCut(scCtrl | VK_S);
  std::vector<std::string> log;
  save->SetOnClick(TNotifyEvent([&](TObject*) { log.push_back("menu"); }));
  file->Add(save);
  form->SetMenu(menu);
  bool take = true;
  form->SetOnShortCut(TShortCutEvent([&](const MSG& msg, bool& handled) {
    if (msg.wParam != VK_S) return;
    log.push_back("form");
    handled = take;
  }));
  form->Show();
  Pump();
  Chord({VK_CONTROL, VK_S});
  EXPECT_EQ(log, (std::vector<std::string>{"form"}));
  take = false;
  log.clear();
  Chord({VK_CONTROL, VK_S});
  EXPECT_EQ(log, (std::vector<std::string>{"form", "menu"}));
}

}  // namespace
