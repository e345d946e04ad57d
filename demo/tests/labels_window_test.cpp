// The labels window driven by clicks and keys: the spin edits, the style, direction and
// alignment buttons and the two dialogs change the effect label; the clock follows its format as
// it is typed; the hyperlink labels open their addresses; and a second visit finds it all kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "demo/Labels.h"
#include "demo/Main.h"
#include "demo/tests/KelDem32Fixture.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/core/DateTime.h"
#include "platform/vcl/stdctrls/CheckBox.h"
#include "platform/vcl/stdctrls/ListBox.h"

namespace {

class LabelsWindowTest : public KelDem32Test {
protected:
  // Opens the window from its picture button and runs the script in it; the script's last
  // step is Done.
  void InLabelsWindow(const std::function<void(TLabelsForm& form)>& script) {
    OnModalForm([&](TCustomForm&) {
      script(*LabelsForm);
      Click(*LabelsForm->DoneButton);
    });
    Click(*MainForm->BtnLabels);
    ASSERT_FALSE(LabelsForm->Visible());
  }
  // Replaces the edit's number by typing, one key at a time.
  void Retype(TSpinEdit& edit, const std::string& text) {
    Click(edit);
    Key(VK_END);
    const std::size_t length = edit.Text().size();
    for (std::size_t i = 0; i < length; ++i) Key(VK_BACK);
    Type(text);
  }
  void ShowPage(TLabelsForm& form, int page) {
    TTabbedNotebook& book = *form.Notebook;
    const TRect tab = book.TabRect(page);
    ClickAt(book.ClientToScreen({(tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2}));
  }
};

TEST_F(LabelsWindowTest, SpinEditsSetTheLookAndASecondVisitFindsThemKept) {
  struct Case {
    TSpinEdit* TLabelsForm::*edit;
    const char* typed;
    std::function<int(const TKelLabel&)> read;
    int expected;
  };
  const std::vector<Case> cases = {
      {&TLabelsForm::AngleEdit, "45", [](const TKelLabel& l) { return l.Angle(); }, 45},
      {&TLabelsForm::ShadowSizeEdit, "3", [](const TKelLabel& l) { return static_cast<int>(l.ShadowSize()); }, 3},
      {&TLabelsForm::ShadowDepthEdit, "4", [](const TKelLabel& l) { return static_cast<int>(l.ShadowDepth()); }, 4},
      {&TLabelsForm::HighlightDepthEdit, "2", [](const TKelLabel& l) { return l.HighlightDepth(); }, 2},
      {&TLabelsForm::OffsetXEdit, "-5", [](const TKelLabel& l) { return l.OffsetX(); }, -5},
      {&TLabelsForm::OffsetYEdit, "700", [](const TKelLabel& l) { return l.OffsetY(); }, 700},
  };
  InLabelsWindow([&](TLabelsForm& form) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      Retype(*(form.*c.edit), c.typed);
      EXPECT_EQ(c.read(*form.DemoLabel), c.expected);
    }
    EXPECT_EQ(form.DemoLabel->ShadowStyle(), ssCustom);
    // A number past the edit's bound reaches the label as the bound, while it is being typed.
    Retype(*form.ShadowSizeEdit, "2000");
    EXPECT_EQ(form.DemoLabel->ShadowSize(), 1280u);
    Retype(*form.ShadowSizeEdit, "3");
  });

  // The menu item opens the same window, as it was left.
  std::vector<int> seen;
  OnModalForm([&](TCustomForm&) {
    for (const Case& c : cases) seen.push_back(c.read(*LabelsForm->DemoLabel));
    EXPECT_EQ(LabelsForm->AngleEdit->Text(), "45");
    Click(*LabelsForm->DoneButton);
  });
  ChooseMenu(VK_C, 0);
  EXPECT_EQ(seen, (std::vector<int>{45, 3, 4, 2, -5, 700}));
}

TEST_F(LabelsWindowTest, StyleButtonsSetTheStyleAndOnlyCustomLeavesTheCustomControlsOn) {
  struct Case {
    TRadioButton* TLabelsForm::*button;
    TShadowStyle style;
  };
  const std::vector<Case> cases = {
      {&TLabelsForm::NoneRadioButton, ssNone},
      {&TLabelsForm::RaisedRadioButton, ssRaised},
      {&TLabelsForm::RaisedColorRadioButton, ssRaisedColor},
      {&TLabelsForm::RaisedShadowRadioButton, ssRaisedShadow},
      {&TLabelsForm::ThickRaisedShadowRadioButton, ssRaisedThickShadow},
      {&TLabelsForm::RecessedRadioButton, ssRecessed},
      {&TLabelsForm::RecessedColorRadioButton, ssRecessedColor},
      {&TLabelsForm::RecessedShadowRadioButton, ssRecessedShadow},
      {&TLabelsForm::ShadowRadioButton, ssShadow},
      {&TLabelsForm::ThickShadowRadioButton, ssThickShadow},
  };
  InLabelsWindow([&](TLabelsForm& form) {
    for (const Case& c : cases) {
      TRadioButton& button = *(form.*c.button);
      SCOPED_TRACE(button.Caption());
      Click(button);
      EXPECT_EQ(form.DemoLabel->ShadowStyle(), c.style);
      EXPECT_FALSE(form.ShadowSizeEdit->Enabled());
      EXPECT_FALSE(form.ShadowColorButton->Enabled());
      EXPECT_FALSE(form.ShadowDirectionRadioGroup->Controls(0)->Enabled());
      EXPECT_TRUE(form.AngleEdit->Enabled()) << "the angle belongs to every style";
      // The colour styles draw the text in the face colour; the next style shows it navy again.
      const bool colourStyle = c.style == ssRaisedColor || c.style == ssRecessedColor;
      EXPECT_EQ(form.DemoLabel->Font()->Color(), colourStyle ? clBtnFace : clNavy);
    }

    // Raised Color, then Custom: navy again, the style custom, the look of Raised Color kept
    // but for the size and depth that the edits hold.
    Click(*form.CustomRadioButton);
    Retype(*form.ShadowSizeEdit, "2");
    Retype(*form.ShadowDepthEdit, "3");
    Click(*form.RaisedColorRadioButton);
    ASSERT_EQ(form.DemoLabel->ShadowStyle(), ssRaisedColor);
    Click(*form.CustomRadioButton);
    EXPECT_EQ(form.DemoLabel->Font()->Color(), clNavy);
    EXPECT_EQ(form.DemoLabel->ShadowStyle(), ssCustom);
    EXPECT_EQ(form.DemoLabel->ShadowSize(), 2u);
    EXPECT_EQ(form.DemoLabel->ShadowDepth(), 3u);
    EXPECT_EQ(form.DemoLabel->ShadowDirection(), drDownRight);
    EXPECT_EQ(form.DemoLabel->HighlightDirection(), drUpLeft);
    EXPECT_EQ(form.DemoLabel->HighlightDepth(), 1);
    EXPECT_TRUE(form.ShadowSizeEdit->Enabled());
    EXPECT_TRUE(form.ShadowColorButton->Enabled());
    EXPECT_TRUE(form.ShadowDirectionRadioGroup->Controls(7)->Enabled());
  });
}

TEST_F(LabelsWindowTest, DirectionAndAlignmentButtonsPlaceTheShadowAndTheText) {
  const TDirection directions[] = {drUpLeft, drUp, drUpRight, drLeft, drRight, drDownLeft, drDown, drDownRight};
  const struct {
    TAlignment across;
    TVerticalAlignment down;
  } places[] = {{taLeftJustify, vaTop},    {taCenter, vaTop},    {taRightJustify, vaTop},
                {taLeftJustify, vaCenter}, {taCenter, vaCenter}, {taRightJustify, vaCenter},
                {taLeftJustify, vaBottom}, {taCenter, vaBottom}, {taRightJustify, vaBottom}};
  InLabelsWindow([&](TLabelsForm& form) {
    for (int i = 0; i < 8; ++i) {
      auto& button = static_cast<TRadioButton&>(*form.ShadowDirectionRadioGroup->Controls(i));
      SCOPED_TRACE(button.Caption());
      Click(button);
      EXPECT_EQ(form.DemoLabel->ShadowDirection(), directions[i]);
    }
    for (int i = 0; i < 9; ++i) {
      SCOPED_TRACE(i);
      Click(*form.AlignmentRadioGroup->Controls(i));
      EXPECT_EQ(form.DemoLabel->Alignment(), places[i].across);
      EXPECT_EQ(form.DemoLabel->VerticalAlignment(), places[i].down);
    }
  });
}

TEST_F(LabelsWindowTest, TheFontAndColourDialogsChangeTheLabelOnlyWhenConfirmed) {
  const TColor before = clBtnShadow;
  InLabelsWindow([&](TLabelsForm& form) {
    EXPECT_EQ(form.DemoLabel->ShadowColor(), before);
    for (const char* closing : {"CancelButton", "OkButton"}) {
      SCOPED_TRACE(closing);
      TColor offered = clNone;
      OnModalForm([&](TCustomForm& dialog) {
        auto* swatches = static_cast<TControl*>(dialog.FindComponent("BasicSwatches"));
        ClickAt(swatches->ClientToScreen({12, 10}));  // the first basic colour
        Click(*static_cast<TControl*>(dialog.FindComponent(closing)));
        offered = BasicColors()[0];
      });
      Click(*form.ShadowColorButton);
      EXPECT_EQ(form.DemoLabel->ShadowColor(), std::string(closing) == "OkButton" ? offered : before);
    }

    std::string chosen;
    OnModalForm([&](TCustomForm& dialog) {
      auto* names = static_cast<TListBox*>(dialog.FindComponent("FontNameList"));
      ClickAt(names->ClientToScreen({10, 6}));
      chosen = names->Items()->Strings(0);
      Click(*static_cast<TControl*>(dialog.FindComponent("UnderlineCheck")));
      Click(*static_cast<TControl*>(dialog.FindComponent("OkButton")));
    });
    Click(*form.FontButton);
    EXPECT_TRUE(form.DemoLabel->Font()->Style().Contains(fsUnderline));
    EXPECT_EQ(form.DemoLabel->Font()->Name(), chosen);
  });
  EXPECT_EQ(LabelsForm->ColorDialog->Color(), BasicColors()[0]);
}

TEST_F(LabelsWindowTest, TheClockFollowsItsFormatLetterByLetterAndTakesTheStyleChosen) {
  InLabelsWindow([&](TLabelsForm& form) {
    ShowPage(form, 1);
    ASSERT_EQ(form.Notebook->PageIndex(), 1);
    EXPECT_EQ(form.ClockLabel->Caption(), FormatDateTime("c", Moment()));
    // The style list shows Raised, which the clock does not take until a style is chosen.
    EXPECT_EQ(form.ShadowStyleComboBox->Text(), "Raised");
    EXPECT_EQ(form.ClockLabel->ShadowStyle(), ssCustom);

    Click(*form.FormatComboBox);
    Key(VK_END);
    Key(VK_BACK);
    EXPECT_EQ(form.ClockLabel->Caption(), "");
    std::string typed;
    for (const char letter : std::string("d.mm.yy")) {
      typed += letter;
      Type(std::string(1, letter));
      EXPECT_EQ(form.ClockLabel->Caption(), FormatDateTime(typed, Moment())) << typed;
    }
    EXPECT_EQ(form.ClockLabel->Caption(), "15.06.26");

    // The next style down the list.
    Click(*form.ShadowStyleComboBox);
    Key(VK_ESCAPE);
    Key(VK_DOWN);
    EXPECT_EQ(form.ShadowStyleComboBox->Text(), "Recessed");
    EXPECT_EQ(form.ClockLabel->ShadowStyle(), ssRecessed);
    ShowPage(form, 0);
  });
}

TEST_F(LabelsWindowTest, TheHyperlinkLabelsOpenTheirAddressesThroughTheDesktop) {
  InLabelsWindow([&](TLabelsForm& form) {
    ShowPage(form, 2);
    Click(*form.LblEmail);
    Click(*form.LblHomePage);
    EXPECT_TRUE(form.LblEmail->Visited());
    EXPECT_EQ(form.LblEmail->Hint(), "E-mail: " + form.LblEmail->Caption());
    EXPECT_EQ(form.LblHomePage->Hint(), "Web Home Page: " + form.LblHomePage->Caption());
    ShowPage(form, 0);
  });
  EXPECT_EQ(display_->OpenedURLs(),
            (std::vector<std::string>{"mailto:kellib@example.org", "https://kellib.example.org/"}));
}

}  // namespace
