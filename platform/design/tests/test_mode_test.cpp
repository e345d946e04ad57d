// The test mode: the designed form read again as at run time, and the platform's own palette
// pages with their palette bitmaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/design/Palette.h"
#include "platform/design/PalettePicture.h"
#include "platform/design/StandardPalette.h"
#include "platform/design/TestMode.h"
#include "platform/user/WindowPos.h"
#include "platform/user/tests/WindowTestFixture.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/Button.h"

namespace {

class TestMode : public WindowTest {};

// The form's class and handlers are code the designer does not have: the copy is made without
// them, and nothing of it is being designed.
TEST_F(TestMode, TheFormRunsWithoutTheHandlersOfItsClass) {
  const char* const design =
      "object Entry: TEntryForm\n"
      "  Caption = 'Entry'\n"
      "  OnCreate = EntryCreate\n"
      "  object Ok: TButton\n"
      "    Caption = 'OK'\n"
      "    OnClick = OkClick\n"
      "  end\n"
      "end\n";
  std::unique_ptr<TDesignedForm> form(OpenFormForTest(design, nullptr));
  ui_.RunUntilIdle();
  EXPECT_EQ(form->ClassName(), "TEntryForm");
  EXPECT_FALSE(form->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  auto* ok = dynamic_cast<TButton*>(form->FindComponent("Ok"));
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->ComponentState().Contains(csDesigning));
  EXPECT_FALSE(ok->OnClick().Assigned());

  EXPECT_THROW(OpenFormForTest("object Broken: TForm\n  Nonsense = 1\nend\n", nullptr), EReadError);
}

TEST_F(TestMode, ThePlatformsPagesComeFirstOnceEachClassWithItsOwnBitmap) {
  RegisterStandardComponents();
  RegisterStandardComponents();
  EXPECT_EQ(PaletteEntries().front().Page, "Standard");
  EXPECT_EQ(PaletteClasses("Standard").size(), 12u);
  std::vector<Bitmap> seen;
  for (const TPaletteEntry& entry : PaletteEntries()) {
    if (entry.Page != "Standard" && entry.Page != "Additional" && entry.Page != "Dialogs") continue;
    SCOPED_TRACE(entry.Class->Name());
    std::unique_ptr<TBitmap> bitmap;
    ASSERT_NO_THROW(bitmap = PaletteBitmap(entry));
    EXPECT_EQ(bitmap->Width(), kPalettePictureSize);
    EXPECT_EQ(bitmap->Height(), kPalettePictureSize);
    EXPECT_TRUE(PalettePicture(*entry.Class)->Image() == bitmap->Image()) << "the picture is the bitmap";
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), bitmap->Image()) == seen.end()) << "a picture of its own";
    seen.push_back(bitmap->Image());
  }
  EXPECT_EQ(seen.size(), 25u);
}

// A class without a palette bitmap gets its name shortened on a button face inside a frame.
TEST_F(TestMode, AClassWithoutABitmapGetsADrawnPicture) {
  const std::unique_ptr<TBitmap> picture = PalettePicture(TForm::StaticClass());
  ASSERT_EQ(picture->Width(), kPalettePictureSize);
  ASSERT_EQ(picture->Height(), kPalettePictureSize);
  const COLORREF face = ColorToRGB(clBtnFace);
  EXPECT_EQ(picture->Image().Pixel(0, 0), face);
  EXPECT_NE(picture->Image().Pixel(1, 1), face);
  int text = 0;
  for (int y = 3; y < kPalettePictureSize - 3; ++y)
    for (int x = 3; x < kPalettePictureSize - 3; ++x) text += picture->Image().Pixel(x, y) != face;
  EXPECT_GT(text, 10);
}

}  // namespace
