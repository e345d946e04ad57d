// The confirmation, warning, information and stop dialogs, answered with real input: their
// results, languages, captions, help buttons, fonts, scaling, beeps and errors.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "KelDialogsFixture.h"
#include "platform/user/Screen.h"

namespace {

class MessageDialogsTest : public KelDialogTest {
protected:
  std::unique_ptr<TComponent> owner_ = std::make_unique<TComponent>(nullptr);
};

// The rectangle of a control in its window's client area.
TRect BoundsOf(const TControl& c) { return Bounds(c.Left(), c.Top(), c.Width(), c.Height()); }

TEST_F(MessageDialogsTest, ConfirmationAnswersAndCancelled) {
  struct Case {
    const char* name;
    Answer answer;
    bool result;
    bool cancelled;
  };
  const Case cases[] = {
      {"click Yes", ClickOn("YesButton"), true, false},
      {"click No", ClickOn("NoButton"), false, false},
      {"click Cancel", ClickOn("CancelButton"), false, true},
      {"Enter on the default Yes", Keys({VK_RETURN}), true, false},
      {"Tab to No, Enter", Keys({VK_TAB, VK_RETURN}), false, false},
      {"Esc presses No, the first cancel button", Keys({VK_ESCAPE}), false, false},
      {"close box", CloseBox(), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKelConfirmDialog dialog(owner_.get());
    dialog.SetHelpContext(5);
    box_ = {};
    OnWindow(c.answer);
    EXPECT_EQ(dialog.Execute(), c.result);
    EXPECT_EQ(dialog.Cancelled(), c.cancelled);
    ExpectShownAndGone();
  }
}

TEST_F(MessageDialogsTest, ConfirmationShowsItsTextsWithTheFocusOnYes) {
  TKelConfirmDialog dialog(owner_.get());
  EXPECT_FALSE(dialog.Cancelled());
  dialog.SetCondition("The file has changed.");
  dialog.SetDescription("/home/report.txt");
  dialog.SetQuestion("Save it?");
  OnWindow(
      [](TCustomForm& window) {
        EXPECT_EQ(window.Caption(), "Confirmation");
        EXPECT_EQ(PartOf(window, "ConditionLabel").Caption(), "The file has changed.");
        EXPECT_EQ(PartOf(window, "DescriptionLabel").Caption(), "/home/report.txt");
        EXPECT_EQ(PartOf(window, "QuestionLabel").Caption(), "Save it?");
        EXPECT_EQ(window.ActiveControl(), &PartOf(window, "YesButton"));
        EXPECT_EQ(window.BorderStyle(), bsDialog);
      },
      ClickOn("NoButton"));
  EXPECT_FALSE(dialog.Execute());
  ExpectShownAndGone();
}

TEST_F(MessageDialogsTest, WarningInformationAndStopAnswers) {
  TKelWarningDialog warning(owner_.get());
  struct Case {
    const char* name;
    Answer answer;
    bool result;
  };
  const Case cases[] = {
      {"click OK", ClickOn("OKButton"), true},
      {"Enter on the default OK", Keys({VK_RETURN}), true},
      {"click Cancel", ClickOn("CancelButton"), false},
      {"Esc", Keys({VK_ESCAPE}), false},
      {"close box", CloseBox(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box_ = {};
    OnWindow(c.answer);
    EXPECT_EQ(warning.Execute(), c.result);
    ExpectShownAndGone();
  }

  // The stop window's Esc presses its Cancel button; the information window closes by OK.
  TKelStopDialog stop(owner_.get());
  box_ = {};
  OnWindow(
      [](TCustomForm& window) { EXPECT_EQ(window.ActiveControl(), &PartOf(window, "CancelButton")); },
      Keys({VK_ESCAPE}));
  stop.Execute();
  ExpectShownAndGone();
  TKelInfoDialog info(owner_.get());
  box_ = {};
  OnWindow([](TCustomForm& window) { EXPECT_EQ(window.ActiveControl(), &PartOf(window, "OKButton")); },
           Keys({VK_RETURN}));
  info.Execute();
  ExpectShownAndGone();
}

TEST_F(MessageDialogsTest, MessageGoesIntoItsLabelWithTheAlignments) {
  TKelInfoDialog info(owner_.get());
  EXPECT_EQ(info.VerticalAlignment(), vaCenter);
  info.SetInfoMessage("Backup finished.");
  info.SetAlignment(taCenter);
  info.SetVerticalAlignment(vaBottom);
  OnWindow(
      [](TCustomForm& window) {
        auto& label = PartOf<TKelLabel>(window, "InfoLabel");
        EXPECT_EQ(label.Caption(), "Backup finished.");
        EXPECT_EQ(label.Alignment(), taCenter);
        EXPECT_EQ(label.VerticalAlignment(), vaBottom);
        EXPECT_EQ(window.Caption(), "Information");
      },
      ClickOn("OKButton"));
  info.Execute();
  ExpectShownAndGone();
}

// The catalogue number of a button caption item (1 Cancel, 2 Help, 3 Yes, 4 No) in a language.
int ButtonText(int language, int item) {
  if (language == dlSlovak && item == 3) return 30138;  // the catalogue keeps it there
  return 30100 + 20 * language + item;
}

TEST_F(MessageDialogsTest, ConfirmationInEveryLanguage) {
  for (int l = dlEnglish; l <= dlKorean; ++l) {
    SCOPED_TRACE(EnumInfo(TDialogLanguage{}).Name(l));
    TKelConfirmDialog dialog(owner_.get());
    dialog.SetLanguage(static_cast<TDialogLanguage>(l));
    dialog.SetHelpContext(1);
    box_ = {};
    OnWindow(
        [l](TCustomForm& window) {
          EXPECT_EQ(window.Caption(), KelText(30500 + 30 * l + 7));
          EXPECT_EQ(PartOf(window, "YesButton").Caption(), KelText(ButtonText(l, 3)));
          EXPECT_EQ(PartOf(window, "NoButton").Caption(), KelText(ButtonText(l, 4)));
          EXPECT_EQ(PartOf(window, "CancelButton").Caption(), KelText(ButtonText(l, 1)));
          EXPECT_EQ(PartOf(window, "HelpButton").Caption(), KelText(ButtonText(l, 2)));
          EXPECT_EQ(PartOf(window, "ConditionLabel").Caption(), "");  // nothing set
        },
        ClickOn("YesButton"));
    EXPECT_TRUE(dialog.Execute());
    ExpectShownAndGone();
  }
}

TEST_F(MessageDialogsTest, EnglishAndGermanConfirmationTexts) {
  struct Case {
    TDialogLanguage language;
    const char* caption;
    const char* yes;
    const char* no;
    const char* cancel;
    const char* help;
    TKelButtonKind yesKind;
  };
  const Case cases[] = {
      {dlEnglish, "Confirmation", "&Yes", "&No", "Cancel", "&Help", kbkYes},
      {dlGerman, "Bestätigung", "&Ja", "&Nein", "Abbrechen", "&Hilfe", kbkYesGer},
  };
  for (const Case& c : cases) {
    TKelConfirmDialog dialog(owner_.get());
    dialog.SetLanguage(c.language);
    dialog.SetHelpContext(1);
    box_ = {};
    OnWindow(
        [&c](TCustomForm& window) {
          EXPECT_EQ(window.Caption(), c.caption);
          EXPECT_EQ(PartOf(window, "YesButton").Caption(), c.yes);
          EXPECT_EQ(PartOf(window, "NoButton").Caption(), c.no);
          EXPECT_EQ(PartOf(window, "CancelButton").Caption(), c.cancel);
          EXPECT_EQ(PartOf(window, "HelpButton").Caption(), c.help);
          EXPECT_EQ(PartOf<TKelButton>(window, "YesButton").GetKind(), c.yesKind);
        },
        Keys({VK_ESCAPE}));
    EXPECT_FALSE(dialog.Execute());
  }
}

TEST_F(MessageDialogsTest, LocalizedButtonsOfTheOtherWindows) {
  // The warning window localizes Cancel and Help, the information window Help, the stop window
  // Help and Cancel; OK stays in every language.
  TKelWarningDialog warning(owner_.get());
  warning.SetLanguage(dlFrench);
  warning.SetHelpContext(1);
  OnWindow(
      [](TCustomForm& window) {
        EXPECT_EQ(window.Caption(), "Attention");
        EXPECT_EQ(PartOf<TKelButton>(window, "OKButton").GetKind(), kbkOk);
        EXPECT_EQ(PartOf<TKelButton>(window, "CancelButton").GetKind(), kbkCancelFr);
        EXPECT_EQ(PartOf<TKelButton>(window, "HelpButton").GetKind(), kbkHelpFr);
      },
      Keys({VK_ESCAPE}));
  EXPECT_FALSE(warning.Execute());
  TKelInfoDialog info(owner_.get());
  info.SetLanguage(dlPolish);
  info.SetHelpContext(1);
  box_ = {};
  OnWindow(
      [](TCustomForm& window) {
        EXPECT_EQ(window.Caption(), "Informacja");
        EXPECT_EQ(PartOf<TKelButton>(window, "OKButton").GetKind(), kbkOk);
        EXPECT_EQ(PartOf<TKelButton>(window, "HelpButton").GetKind(), kbkHelpPol);
      },
      Keys({VK_RETURN}));
  info.Execute();
  TKelStopDialog stop(owner_.get());
  stop.SetLanguage(dlHungarian);
  stop.SetHelpContext(1);
  box_ = {};
  OnWindow(
      [](TCustomForm& window) {
        EXPECT_EQ(window.Caption(), "Állj");
        EXPECT_EQ(PartOf<TKelButton>(window, "CancelButton").GetKind(), kbkCancelHun);
        EXPECT_EQ(PartOf<TKelButton>(window, "HelpButton").GetKind(), kbkHelpHun);
      },
      Keys({VK_ESCAPE}));
  stop.Execute();
  ExpectShownAndGone();
}

TEST_F(MessageDialogsTest, OwnCaptionWinsInEveryLanguage) {
  for (int l = dlEnglish; l <= dlKorean; ++l) {
    SCOPED_TRACE(l);
    const auto language = static_cast<TDialogLanguage>(l);
    TKelConfirmDialog confirm(owner_.get());
    confirm.SetLanguage(language);
    confirm.SetCaption("Mine");
    TKelStopDialog stop(owner_.get());
    stop.SetLanguage(language);
    stop.SetCaption("Halt here");
    box_ = {};
    OnWindow(CloseBox());
    confirm.Execute();
    EXPECT_EQ(box_.caption, "Mine");
    box_ = {};
    OnWindow(CloseBox());
    stop.Execute();
    EXPECT_EQ(box_.caption, "Halt here");
  }
}

TEST_F(MessageDialogsTest, WithoutHelpContextTheHelpButtonIsHiddenAndTheOthersMove) {
  SetLogicalDpi(MessageDesignDpi);  // positions as laid out
  struct Place {
    const char* part;
    int left;
    int top;
  };
  struct Case {
    const char* name;
    std::function<void()> execute;
    std::vector<Place> places;
  };
  TKelConfirmDialog confirm(owner_.get());
  TKelWarningDialog warning(owner_.get());
  TKelInfoDialog info(owner_.get());
  TKelStopDialog stop(owner_.get());
  const Case cases[] = {
      {"confirmation", [&] { confirm.Execute(); },
       {{"YesButton", 65, 177}, {"NoButton", 175, 177}, {"CancelButton", 285, 177}}},
      {"warning", [&] { warning.Execute(); }, {{"OKButton", 93, 128}, {"CancelButton", 208, 128}}},
      {"information", [&] { info.Execute(); }, {{"OKButton", 151, 128}}},
      {"stop", [&] { stop.Execute(); }, {{"CancelButton", 151, 128}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box_ = {};
    OnWindow(
        [&c](TCustomForm& window) {
          EXPECT_FALSE(PartOf(window, "HelpButton").Visible());
          EXPECT_EQ(window.HelpContext(), 0);
          for (const Place& p : c.places) {
            EXPECT_EQ(PartOf(window, p.part).Left(), p.left) << p.part;
            EXPECT_EQ(PartOf(window, p.part).Top(), p.top) << p.part;
          }
        },
        CloseBox());
    c.execute();
    ExpectShownAndGone();
  }
}

TEST_F(MessageDialogsTest, HelpButtonShowsTheTopicAndLeavesTheWindowOpen) {
  SetLogicalDpi(MessageDesignDpi);
  std::vector<int> topics;
  Application->SetOnHelp(THelpEvent([&topics](WORD, int data, bool& callHelp) {
    topics.push_back(data);
    callHelp = false;
    return true;
  }));
  TKelConfirmDialog dialog(owner_.get());
  dialog.SetHelpContext(412);
  OnWindow(
      [this](TCustomForm& window) {
        EXPECT_TRUE(PartOf(window, "HelpButton").Visible());
        EXPECT_EQ(BoundsOf(PartOf(window, "HelpButton")), Bounds(340, 177, 100, 30));
        EXPECT_EQ(BoundsOf(PartOf(window, "YesButton")), Bounds(10, 177, 100, 30));
        EXPECT_EQ(window.HelpContext(), 412);
        InjectClick(CentreOf(PartOf(window, "HelpButton")));
      },
      ClickOn("YesButton"));
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(topics, std::vector<int>{412});
}

TEST_F(MessageDialogsTest, FontOfTheOwnerFormOrOfTheDialog) {
  auto* ownerForm = TCustomForm::CreateNew<TForm>(owner_.get());
  ownerForm->Font()->SetName("Times New Roman");
  ownerForm->Font()->SetHeight(-19);
  TComponent plainOwner(nullptr);
  struct Case {
    const char* name;
    TComponent* owner;
    bool parentFont;
    const char* face;
  };
  const Case cases[] = {
      {"owner form", ownerForm, true, "Times New Roman"},
      {"owner form, ParentFont off", ownerForm, false, "Courier New"},
      {"owner that is not a form", &plainOwner, true, "Courier New"},
      {"no owner", nullptr, true, "Courier New"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dialog = std::make_unique<TKelWarningDialog>(c.owner);
    dialog->Font()->SetName("Courier New");
    dialog->Font()->SetHeight(-19);
    dialog->SetParentFont(c.parentFont);
    SetLogicalDpi(MessageDesignDpi);  // the font keeps its height
    box_ = {};
    OnWindow(
        [&c](TCustomForm& window) {
          EXPECT_EQ(window.Font()->Name(), c.face);
          EXPECT_EQ(window.Font()->Height(), -19);
          EXPECT_EQ(PartOf(window, "WarningLabel").Font()->Name(), c.face);
          EXPECT_EQ(PartOf(window, "OKButton").Font()->Name(), c.face);
        },
        CloseBox());
    dialog->Execute();
    EXPECT_TRUE(box_.shown);
    EXPECT_EQ(Screen->FormCount(), 1);  // the owner form
  }
}

TEST_F(MessageDialogsTest, ScaledToTheScreenWithTheIconAtItsSize) {
  struct Case {
    int dpi;
    TSize client;
    TRect bevel;
    TRect icon;
    TRect yes;
  };
  // Edges scale by dpi/120; the icon stays 48 x 64 at (bevel top + bevel height - 64) / 2.
  const Case cases[] = {
      {120, {450, 218}, Bounds(10, 10, 429, 156), Bounds(15, 51, 48, 64), Bounds(65, 177, 100, 30)},
      {96, {360, 174}, Bounds(8, 8, 343, 125), Bounds(12, 34, 48, 64), Bounds(52, 142, 80, 24)},
      {144, {540, 262}, Bounds(12, 12, 515, 187), Bounds(18, 67, 48, 64), Bounds(78, 212, 120, 36)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    SetLogicalDpi(c.dpi);
    TKelConfirmDialog dialog(owner_.get());
    dialog.SetParentFont(false);
    dialog.Font()->SetHeight(-15);
    box_ = {};
    OnWindow(
        [&c](TCustomForm& window) {
          EXPECT_EQ(window.ClientWidth(), c.client.cx);
          EXPECT_EQ(window.ClientHeight(), c.client.cy);
          EXPECT_EQ(BoundsOf(PartOf(window, "Bevel")), c.bevel);
          EXPECT_EQ(BoundsOf(PartOf(window, "Image")), c.icon);
          EXPECT_EQ(BoundsOf(PartOf(window, "YesButton")), c.yes);
          EXPECT_EQ(window.Font()->Height(), MulDiv(-15, c.dpi, 120));
        },
        CloseBox());
    dialog.Execute();
    ExpectShownAndGone();
  }
}

TEST_F(MessageDialogsTest, EachSoundTypeBeepsItsKind) {
  struct Case {
    TSoundType sound;
    std::vector<unsigned> beeps;
  };
  const Case cases[] = {
      {stNoSound, {}},
      {stStandart, {MB_OK}},
      {stAsterisk, {MB_ICONINFORMATION}},
      {stExclamation, {MB_ICONWARNING}},
      {stSystemHand, {MB_ICONERROR}},
      {stQuestion, {MB_ICONQUESTION}},
      {stDefault, {MB_OK}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumInfo(TSoundType{}).Name(c.sound));
    TKelStopDialog dialog(owner_.get());
    dialog.SetSoundType(c.sound);
    const std::size_t before = display_->Beeps().size();
    std::size_t beepsWhenShown = 0;
    box_ = {};
    OnWindow([&](TCustomForm&) { beepsWhenShown = display_->Beeps().size() - before; }, CloseBox());
    dialog.Execute();
    // The beep comes before the window is up.
    EXPECT_EQ(beepsWhenShown, c.beeps.size());
    EXPECT_EQ(std::vector<unsigned>(display_->Beeps().begin() + before, display_->Beeps().end()), c.beeps);
  }
}

TEST_F(MessageDialogsTest, ErrorWhileTheWindowIsUpReachesTheCallerWithNothingLeft) {
  TKelConfirmDialog dialog(owner_.get());
  OnWindow(ClickOn("CancelButton"));
  dialog.Execute();
  ASSERT_TRUE(dialog.Cancelled());
  OnNextModalWindow([](HWND) { throw std::runtime_error("no room for the window"); });
  EXPECT_THROW(dialog.Execute(), std::runtime_error);
  EXPECT_EQ(Screen->FormCount(), 0);
  EXPECT_TRUE(dialog.Cancelled());
  // The dialog runs again normally afterwards.
  OnWindow(ClickOn("YesButton"));
  EXPECT_TRUE(dialog.Execute());
  EXPECT_FALSE(dialog.Cancelled());
}

}  // namespace

namespace {

class DialogIconsTest : public MessageDialogsTest {
protected:
  // How many pixels of the colour the screen shows in the control.
  int CountOf(const TControl& control, COLORREF colour) {
    const TPoint origin = control.ClientToScreen({0, 0});
    const Bitmap shot = display_->CaptureScreen(Bounds(origin.X, origin.Y, control.Width(), control.Height()));
    int n = 0;
    for (int y = 0; y < shot.Height(); ++y)
      for (int x = 0; x < shot.Width(); ++x) n += shot.Pixel(x, y) == colour;
    return n;
  }
};

TEST_F(DialogIconsTest, EachWindowShowsItsIconWithoutItsGround) {
  SetLogicalDpi(MessageDesignDpi);
  TKelConfirmDialog confirm(owner_.get());
  TKelWarningDialog warning(owner_.get());
  TKelInfoDialog info(owner_.get());
  TKelStopDialog stop(owner_.get());
  TKelPasswordDialog password(owner_.get());
  struct Case {
    const char* name;
    std::function<void()> execute;
    TSize size;
    COLORREF sign;
  };
  const Case cases[] = {
      {"question", [&] { confirm.Execute(); }, {48, 64}, RGB(0, 128, 0)},
      {"exclamation", [&] { warning.Execute(); }, {48, 64}, RGB(255, 255, 0)},
      {"information", [&] { info.Execute(); }, {48, 64}, RGB(0, 0, 255)},
      {"stop", [&] { stop.Execute(); }, {48, 64}, RGB(255, 0, 0)},
      {"key", [&] { password.Execute(); }, {32, 32}, RGB(255, 255, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnWindow(
        [&](TCustomForm& window) {
          TImage* image = nullptr;
          for (int i = 0; i < window.ControlCount(); ++i)
            if (auto* candidate = dynamic_cast<TImage*>(window.Controls(i))) image = candidate;
          ASSERT_NE(image, nullptr);
          const TPicture* picture = image->Picture();
          EXPECT_EQ(picture->Width(), c.size.cx);
          EXPECT_EQ(picture->Height(), c.size.cy);
          EXPECT_GT(CountOf(*image, c.sign), 50);
          // The light grey ground is left out: the window's face shows through.
          EXPECT_EQ(CountOf(*image, RGB(192, 192, 192)), 0);
          const TPoint corner = image->ClientToScreen({0, c.size.cy - 1});
          EXPECT_EQ(ScreenPixel(corner.X, corner.Y), ColorToRGB(clBtnFace));
        },
        CloseBox());
    c.execute();
  }
}

}  // namespace
