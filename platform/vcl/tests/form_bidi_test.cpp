// A right-to-left form: its caption and the controls on it.
#include "FormFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/user/Automation.h"
#include "platform/user/MenuBar.h"
#include "platform/vcl/menus/MenuDrawing.h"
#include "platform/vcl/stdctrls/Edit.h"

namespace {

using FormBiDiTest = FormTest;

TEST_F(FormBiDiTest, ARightToLeftFormSetsItsCaptionAgainstTheButtonsAndItsControlsFollow) {
  TForm* form = NewForm(Bounds(50, 50, 300, 150));
  form->SetCaption("Caption");
  TEdit* edit = Put<TEdit>(*form, Bounds(10, 10, 120, 21));
  form->Show();
  ui_.RunUntilIdle();
  // The caption text's pixels, in the caption text colour, within the caption bar.
  const auto captionText = [&] {
    ui_.RunUntilIdle();
    // Between the icon and the caption buttons, which have white pixels too.
    const TRect bar{form->Left() + 24, form->Top() + 4, form->Left() + form->Width() - 64, form->Top() + 22};
    const Bitmap shot = display_->CaptureScreen(bar);
    TRect box{shot.Width(), 0, 0, 0};
    for (int y = 0; y < shot.Height(); ++y)
      for (int x = 0; x < shot.Width(); ++x)
        if (shot.Pixel(x, y) == ColorToRGB(clCaptionText)) box = {std::min(box.Left, x), 0, std::max(box.Right, x + 1), 0};
    return box;
  };
  const TRect before = captionText();
  ASSERT_LT(before.Left, 10);
  form->SetBiDiMode(bdRightToLeft);
  const TRect after = captionText();
  EXPECT_GT(after.Left, 130);
  EXPECT_EQ(edit->BiDiMode(), bdRightToLeft);
  EXPECT_TRUE(GetWindowLongPtr(edit->Handle(), GWL_EXSTYLE) & WS_EX_RTLREADING);
}

TEST_F(FormBiDiTest, TheMenuBarAndAControlsPopupMenuReadAsTheirFormAndControlDo) {
  TForm* form = NewForm(Bounds(50, 50, 300, 150));
  auto* bar = new TMainMenu(form);
  auto* file = new TMenuItem(form);
  file->SetCaption("&File");
  bar->Items()->Add(file);
  form->SetMenu(bar);
  TEdit* edit = Put<TEdit>(*form, Bounds(10, 10, 120, 21));
  auto* popup = new TPopupMenu(form);
  auto* copy = new TMenuItem(form);
  copy->SetCaption("&Copy");
  popup->Items()->Add(copy);
  edit->SetPopupMenu(popup);
  form->Show();
  ui_.RunUntilIdle();

  form->SetBiDiMode(bdRightToLeft);
  ui_.RunUntilIdle();
  EXPECT_EQ(bar->BiDiMode(), bdRightToLeft);
  const TRect window = WindowRect(form->Handle());
  EXPECT_EQ(bar->BarItemRect(0).Right, window.Left + MenuBarRect(form->Handle()).Right);

  // A right click on the edit opens its menu leftwards from the pointer.
  TRect opened;
  OnNextModalWindow([&](HWND) {
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
      if (IsWindowVisible(w) && GetClassName(w) == "MenuPopupWindow") opened = WindowRect(w);
    ui_.KeyDown(VK_ESCAPE);
    ui_.KeyUp(VK_ESCAPE);
  });
  const TPoint at = edit->ClientToScreen({60, 10});
  ui_.Click(at, mbRight);
  ui_.RunUntilIdle();
  EXPECT_EQ(popup->PopupComponent(), edit);
  EXPECT_EQ(opened.Right, at.X);

  // A menu with a mode of its own keeps it, and form files keep it too.
  bar->SetBiDiMode(bdLeftToRight);
  form->SetBiDiMode(bdRightToLeftNoAlign);
  EXPECT_EQ(bar->BiDiMode(), bdLeftToRight);
  EXPECT_EQ(popup->BiDiMode(), bdRightToLeft);  // until it is opened again
  popup->SetParentBiDiMode(true);                // or told to follow again
  EXPECT_EQ(popup->BiDiMode(), bdRightToLeftNoAlign);
  RegisterClasses({&TForm::StaticClass(), &TMainMenu::StaticClass(), &TPopupMenu::StaticClass(),
                   &TMenuItem::StaticClass(), &TEdit::StaticClass()});
  form->SetName("Form");
  bar->SetName("Bar");
  popup->SetName("Popup");
  const std::string text = WriteComponent(*form);
  EXPECT_NE(text.find("  object Bar: TMainMenu\n    BiDiMode = bdLeftToRight\n    ParentBiDiMode = False\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("  object Popup: TPopupMenu\n    BiDiMode"), std::string::npos) << text;
  bar->SetParentBiDiMode(true);
  EXPECT_EQ(bar->BiDiMode(), bdRightToLeftNoAlign);
}

}  // namespace
