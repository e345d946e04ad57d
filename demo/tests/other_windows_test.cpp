// The buttons, colour grid and images windows and the About box, driven by clicks and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/Btns.h"
#include "demo/GrdColor.h"
#include "demo/Images.h"
#include "demo/KelAbout.h"
#include "demo/Main.h"
#include "demo/tests/KelDem32Fixture.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/vcl/forms/ScreenObject.h"

namespace {

class OtherWindowsTest : public KelDem32Test {
protected:
  // Opens the window from its picture button, runs the script and closes it with closing.
  void InWindow(TBitBtn& button, TButton& closing, const std::function<void()>& script) {
    OnModalForm([&](TCustomForm&) {
      script();
      Click(closing);
    });
    Click(button);
  }
};

TEST_F(OtherWindowsTest, TheKindListNamesEveryKindButTheKoreanOnesAndSetsTheButton) {
  TButtonsForm& form = *ButtonsForm;
  const TStrings& kinds = *form.CbxKind->Items();
  ASSERT_EQ(kinds.Count(), 197);
  EXPECT_EQ(kinds.Strings(0), "kbkCustom");
  EXPECT_EQ(kinds.Strings(1), "kbkOk");
  EXPECT_EQ(kinds.Strings(2), "kbkCancel");
  EXPECT_EQ(kinds.Strings(16), "kbkCancelSlk");
  EXPECT_EQ(kinds.Strings(196), "kbkFinishSlk");
  for (int i = 0; i < kinds.Count(); ++i) EXPECT_EQ(kinds.Strings(i).find("Kor"), std::string::npos) << i;

  InWindow(*MainForm->BtnButtons, *form.DoneButton, [&] {
    EXPECT_EQ(form.CbxKind->Text(), "kbkCustom");
    // Alt+K reaches the list; eighteen steps down lie on the Russian help kind.
    Keys({VK_MENU, VK_K});
    for (int i = 0; i < 18; ++i) Key(VK_DOWN);
    EXPECT_EQ(form.CbxKind->Text(), "kbkHelpRus");
    EXPECT_EQ(form.BtnDemo->GetKind(), kbkHelpRus);
    EXPECT_EQ(form.BtnDemo->Caption(), KelButtonKindCaption(kbkHelpRus));
    EXPECT_FALSE(form.EdtCustomText->Enabled());
    EXPECT_FALSE(form.LblCustomText->Enabled());

    // Back to the custom kind: the edit is on again and its text is on the button, which
    // follows it as it is typed.
    Key(VK_HOME);
    EXPECT_EQ(form.BtnDemo->GetKind(), kbkCustom);
    EXPECT_TRUE(form.EdtCustomText->Enabled());
    EXPECT_EQ(form.BtnDemo->Caption(), "Caption");
    Click(*form.EdtCustomText);
    Key(VK_END);
    Type("!");
    EXPECT_EQ(form.BtnDemo->Caption(), "Caption!");
  });
}

TEST_F(OtherWindowsTest, TheSpeedButtonFirstRepeatsAfterTheInitialIntervalTyped) {
  TButtonsForm& form = *ButtonsForm;
  InWindow(*MainForm->BtnButtons, *form.DoneButton, [&] {
    EXPECT_EQ(form.BtnSpeedDemo->RepeatInitInterval(), 400u);
    EXPECT_EQ(form.BtnSpeedDemo->RepeatInterval(), 100u);
    Keys({VK_MENU, VK_I});  // the edit's text is selected as it takes the focus
    Type("1000");
    EXPECT_EQ(form.EdtInitInterval->Value(), 1000);
    EXPECT_EQ(form.BtnSpeedDemo->RepeatInitInterval(), 1000u);

    const std::size_t before = display_->Beeps().size();
    ui_.MoveTo(Centre(*form.BtnSpeedDemo));
    ui_.Press(mbLeft);
    Handle();
    ui_.AdvanceClock(999);
    EXPECT_EQ(display_->Beeps().size(), before) << "no repeat before a second";
    ui_.AdvanceClock(1);
    EXPECT_EQ(display_->Beeps().size(), before + 1);
    ui_.AdvanceClock(100);
    EXPECT_EQ(display_->Beeps().size(), before + 2) << "then every tenth of a second";
    ui_.Release(mbLeft);
    Handle();
  });
}

TEST_F(OtherWindowsTest, TheOrientationButtonsTurnTheColourGrid) {
  TColorGridForm& form = *ColorGridForm;
  InWindow(*MainForm->BtnColorGrid, *form.DoneButton, [&] {
    EXPECT_EQ(form.ColorGrid->ForeIndex(), 0);
    EXPECT_EQ(form.ColorGrid->BackIndex(), 15);
    EXPECT_EQ(form.ColorGrid->BoundsRect(), Bounds(70, 35, 220, 42));
    Click(*form.OptVertical);
    EXPECT_EQ(form.ColorGrid->Orientation(), goVertical);
    EXPECT_EQ(form.ColorGrid->BoundsRect(), Bounds(70, 35, 42, 220));
    // Turned down, the grid still fits its group.
    EXPECT_LE(form.ColorGrid->BoundsRect().Bottom, form.GrpColorGrid->ClientHeight());
  });
  // The next visit finds it turned; Horizontal turns it back.
  InWindow(*MainForm->BtnColorGrid, *form.DoneButton, [&] {
    EXPECT_EQ(form.ColorGrid->Orientation(), goVertical);
    Click(*form.OptHorizontal);
    EXPECT_EQ(form.ColorGrid->Orientation(), goHorizontal);
  });
}

TEST_F(OtherWindowsTest, ThePictureLinksOpenTheirPagesAndTheBackgroundIsTiled) {
  TImagesForm& form = *ImagesForm;
  EXPECT_TRUE(form.ImgBackground->Tiled());
  EXPECT_EQ(form.ImgBackground->Align(), alClient);
  EXPECT_EQ(form.ImgBackground->Picture()->Width(), 128);
  EXPECT_EQ(form.ImgBackground->Picture()->Height(), 128);
  InWindow(*MainForm->BtnImages, *form.BtnClose, [&] {
    for (TKelUrlImage* link : {form.ImgPlatform, form.ImgOmbrix}) {
      EXPECT_EQ(link->Width(), 114);
      EXPECT_EQ(link->Height(), 41);
      EXPECT_NE(link->Hint().find(link->URL()), std::string::npos) << "the hint names the page";
      Click(*link);
    }
  });
  EXPECT_EQ(display_->OpenedURLs(), (std::vector<std::string>{"https://kellib.example.org/platform/",
                                                             "https://kellib.example.org/ombrix/"}));
}

TEST_F(OtherWindowsTest, TheAboutBoxIsNewOnEveryOpeningAndGoneWhenItCloses) {
  auto aboutBoxes = [] {
    int count = 0;
    for (int i = 0; i < Application->ComponentCount(); ++i)
      count += dynamic_cast<TFrmAbout*>(Application->Components(i)) != nullptr;
    return count;
  };
  const bool tahoma = Screen->Fonts()->IndexOf("Tahoma") >= 0;
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    bool fresh = false;
    OnModalForm([&](TCustomForm& form) {
      auto& about = static_cast<TFrmAbout&>(form);
      EXPECT_EQ(aboutBoxes(), 1);
      EXPECT_EQ(about.Caption(), "About Kellib");
      EXPECT_EQ(about.LblVersion->Caption(), "Version 1.83");
      EXPECT_EQ(about.LblVersion->Font()->Name(), tahoma ? "Tahoma" : "MS Sans Serif");
      EXPECT_EQ(about.BtnOK->Font()->Name(), tahoma ? "Tahoma" : "MS Sans Serif");
      // A link visited on an earlier opening would show so: each opening makes a new box.
      fresh = !about.LblEmail->Visited();
      Click(*about.LblEmail);
      Key(VK_ESCAPE);  // OK is the cancel button too
    });
    ChooseMenu(VK_H, 0);
    EXPECT_TRUE(fresh);
    EXPECT_EQ(aboutBoxes(), 0);
  }
  EXPECT_EQ(display_->OpenedURLs(),
            (std::vector<std::string>{"mailto:kellib@example.org", "mailto:kellib@example.org"}));
}

}  // namespace
