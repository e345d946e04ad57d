// The image view dialog: the window sized to the picture with or without its frame, modal and
// modeless viewers, one at a time, and a viewer never outliving its dialog.
#include <gtest/gtest.h>

#include <memory>

#include "KelDialogsFixture.h"
#include "platform/gdi/Bitmap.h"
#include "platform/user/Activation.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

namespace {

// Every pixel different: red from x, green from y.
Bitmap Gradient(int width, int height) {
  Bitmap bm(width, height, pf24bit);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bm.SetPixel(x, y, RGB(x * 5 % 256, y * 7 % 256, 90));
  return bm;
}

class ImageViewDialogTest : public KelDialogTest {
protected:
  // A dialog holding a picture of that size.
  std::unique_ptr<TKelImageViewDialog> Viewer(int width, int height) {
    auto dialog = std::make_unique<TKelImageViewDialog>(&owner_);
    if (width > 0) dialog->Picture()->Bitmap()->SetImage(Gradient(width, height));
    return dialog;
  }
  // The modeless viewers open now.
  static std::vector<TCustomForm*> Viewers() {
    std::vector<TCustomForm*> viewers;
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (dynamic_cast<TImageViewForm*>(Screen->Forms(i))) viewers.push_back(Screen->Forms(i));
    return viewers;
  }
  COLORREF ClientPixel(TCustomForm& form, int x, int y) {
    const TPoint p = form.ClientToScreen({x, y});
    return ScreenPixel(p.X, p.Y);
  }

  TComponent owner_{nullptr};
};

TEST_F(ImageViewDialogTest, TheWindowTakesThePicturesSizeAndTheFrame) {
  struct Case {
    const char* name;
    int width;
    int height;
    TBorderStyle border;
    TSize client;
    int pictureAt;  // where the picture's top-left pixel is in the client area
  };
  const Case cases[] = {
      {"framed", 189, 61, bsSingle, {193, 65}, 2},
      {"plain", 189, 61, bsNone, {189, 61}, 0},
      {"empty picture, framed", 0, 0, bsSingle, {4, 4}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dialog = Viewer(c.width, c.height);
    dialog->SetBorderStyle(c.border);
    box_ = {};
    OnWindow(
        [&](TCustomForm& window) {
          EXPECT_EQ(window.ClientWidth(), c.client.cx);
          EXPECT_EQ(window.ClientHeight(), c.client.cy);
          EXPECT_EQ(window.Caption(), "Image View");
          if (c.pictureAt < 0) return;
          EXPECT_EQ(ClientPixel(window, c.pictureAt, c.pictureAt), RGB(0, 0, 90));
          EXPECT_EQ(ClientPixel(window, c.pictureAt + 10, c.pictureAt + 3), RGB(50, 21, 90));
          if (c.border == bsSingle) {
            EXPECT_EQ(ClientPixel(window, 0, 0), ColorToRGB(clBtnShadow));  // the lowered frame
          }
        },
        // A window this small has no room for its close box in the caption.
        c.pictureAt < 0 ? Chord({VK_MENU, VK_F4}) : CloseBox());
    dialog->Execute();
    ExpectShownAndGone();
  }
}

TEST_F(ImageViewDialogTest, CaptionByLanguageOrOwn) {
  auto dialog = Viewer(20, 20);
  dialog->SetLanguage(dlItalian);
  OnWindow(CloseBox());
  dialog->Execute();
  EXPECT_EQ(box_.caption, KelText(30756));
  EXPECT_EQ(box_.caption, "Mostra immagini");
  dialog->SetCaption("Holiday");
  box_ = {};
  OnWindow(CloseBox());
  dialog->Execute();
  EXPECT_EQ(box_.caption, "Holiday");
}

TEST_F(ImageViewDialogTest, ModelessViewerIsOneWindowFocusedAgainUntilClosed) {
  auto dialog = Viewer(60, 40);
  dialog->SetModal(false);
  auto* other = TCustomForm::CreateNew<TForm>(&owner_);
  other->SetBounds(10, 10, 200, 100);

  dialog->Execute();  // returns at once
  ui_.RunUntilIdle();
  ASSERT_EQ(Viewers().size(), 1u);
  TCustomForm* first = Viewers()[0];
  EXPECT_TRUE(first->Active());
  other->Show();
  ui_.RunUntilIdle();
  ASSERT_FALSE(first->Active());

  dialog->Execute();
  ui_.RunUntilIdle();
  EXPECT_EQ(Viewers(), std::vector<TCustomForm*>{first});
  EXPECT_TRUE(first->Active());

  // The user closes it; the next call opens a new one.
  ui_.Click(CloseBoxOf(*first));
  ui_.RunUntilIdle();
  EXPECT_TRUE(Viewers().empty());
  dialog->SetCaption("Second");
  dialog->Execute();
  ui_.RunUntilIdle();
  ASSERT_EQ(Viewers().size(), 1u);
  EXPECT_EQ(Viewers()[0]->Caption(), "Second");
}

TEST_F(ImageViewDialogTest, ChangingThePictureLeavesAnOpenViewerAsItWas) {
  auto dialog = Viewer(60, 40);
  dialog->SetModal(false);
  dialog->Execute();
  ui_.RunUntilIdle();
  ASSERT_EQ(Viewers().size(), 1u);
  TCustomForm& viewer = *Viewers()[0];
  dialog->Picture()->Bitmap()->SetImage(Gradient(120, 90));
  dialog->Execute();
  ui_.RunUntilIdle();
  EXPECT_EQ(viewer.ClientWidth(), 60);
  EXPECT_EQ(viewer.ClientHeight(), 40);
  EXPECT_EQ(PartOf<TImage>(viewer, "Image").Picture()->Width(), 60);
}

TEST_F(ImageViewDialogTest, DestroyingTheDialogClosesItsViewer) {
  auto dialog = Viewer(60, 40);
  dialog->SetModal(false);
  dialog->Execute();
  ui_.RunUntilIdle();
  ASSERT_EQ(Viewers().size(), 1u);
  dialog.reset();
  ui_.RunUntilIdle();
  EXPECT_TRUE(Viewers().empty());

  // A viewer closed by the user first leaves nothing for the dialog to close.
  dialog = Viewer(30, 30);
  dialog->SetModal(false);
  dialog->Execute();
  ui_.RunUntilIdle();
  ui_.Click(CloseBoxOf(*Viewers()[0]));
  ui_.RunUntilIdle();
  dialog.reset();
  EXPECT_TRUE(Viewers().empty());
}

TEST_F(ImageViewDialogTest, ModalViewerEndsWithTheWindowGone) {
  auto dialog = Viewer(30, 30);
  dialog->SetSoundType(stAsterisk);
  OnWindow(CloseBox());
  dialog->Execute();
  ExpectShownAndGone();
  EXPECT_EQ(display_->Beeps(), std::vector<unsigned>{MB_ICONINFORMATION});
}

}  // namespace
