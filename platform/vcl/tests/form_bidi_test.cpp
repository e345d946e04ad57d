// A right-to-left form: its caption and the controls on it.
#include "FormFixture.h"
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

}  // namespace
