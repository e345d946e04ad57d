// The colour dialog: a basic colour chosen by mouse and keyboard, the colour it starts with, the
// full window kept shut by cdPreventFullOpen, and custom colours defined by their channels.
#include "DialogFixture.h"

#include "platform/backend/VirtualKeys.h"
#include "platform/vcl/dialogs/ColorDialog.h"
#include "platform/vcl/stdctrls/Spin.h"

namespace {

// Execute returns only once the dialog has closed, so each test hands its input to Script first,
// as steps that run in order while the dialog is open.
class ColorDialogTest : public DialogTest {
protected:
  // The screen point inside a swatch of a grid.
  TPoint Swatch(const char* grid, int index) {
    // Swatches lie eight to a row, 25 pixels apart across and 21 down. Index 8 is column 0, row 1,
    // which gives the point (12, 31).
    TControl& swatches = Part(grid);
    const int column = index % 8, row = index / 8;
    return swatches.ClientToScreen({column * 25 + 12, row * 21 + 10});
  }
};

TEST_F(ColorDialogTest, ChoosesABasicColourByClickAndByArrows) {
  struct Case {
    const char* name;
    std::function<void()> choose;
    TColor expected;
  };
  const Case cases[] = {
      {"click on the red swatch", [this] { InjectClick(Swatch("BasicSwatches", 8)); }, RGB(255, 0, 0)},
      {"arrow right from the grey one", [this] { InjectKey(VK_RIGHT); }, RGB(0x40, 0x80, 0x80)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TColorDialog dialog(nullptr);
    // The arrow case depends on this start: the grey swatch is the current one, so one step right
    // lands on its neighbour.
    dialog.SetColor(clGray);
    Script({c.choose, [this] { InjectKey(VK_RETURN); }});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), c.expected);
  }
}

TEST_F(ColorDialogTest, CancelKeepsTheColourAndPreventFullOpenKeepsTheWindowSmall) {
  TColorDialog dialog(nullptr);
  dialog.SetColor(clGray);
  dialog.SetOptions({cdPreventFullOpen});
  int widthBefore = 0, widthAfter = 0;
  // Starts as true so that the check below fails if the step that reads the button never runs.
  bool defineEnabled = true;
  Script({
      [&] {
        widthBefore = Active().Width();
        defineEnabled = Part("DefineButton").Enabled();
        InjectClick(CentreOf(Part("DefineButton")));
      },
      [&] {
        // Measured in a later step than the click, so a window that did grow would show it here.
        widthAfter = Active().Width();
        // Picks another colour, so that Escape has a choice to throw away.
        InjectClick(Swatch("BasicSwatches", 0));
      },
      [&] { InjectKey(VK_ESCAPE); },
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_FALSE(defineEnabled);
  EXPECT_EQ(widthAfter, widthBefore);
  EXPECT_EQ(dialog.Color(), clGray);
}

TEST_F(ColorDialogTest, DefinesACustomColourFromItsChannels) {
  TColorDialog dialog(nullptr);
  // Fills only the second slot, which leaves the first one free for the colour defined below.
  dialog.CustomColors()->Add("ColorB=102030");
  bool secondSwatchRead = false;
  Script({
      [&] {
        // Read before the Define button is clicked, so the custom swatches must be visible without
        // it.
        secondSwatchRead = Part("CustomSwatches").Visible();
        InjectClick(CentreOf(Part("DefineButton")));
      },
      [&] {
        // Red 200, green 100, blue 50, typed over each channel's text.
        for (auto [name, text] : {std::pair{"ChannelR", "200"}, {"ChannelG", "100"}, {"ChannelB", "50"}}) {
          // The click moves the focus to the channel's edit, and Ctrl+A selects its old text so
          // that the typed number replaces it instead of joining it.
          InjectClick(CentreOf(Part(name)));
          ui_.KeyDown(VK_CONTROL);
          InjectKey('A');
          ui_.KeyUp(VK_CONTROL);
          display_->InjectText(text);
        }
      },
      [&] { InjectClick(CentreOf(Part("AddButton"))); },
      [&] { InjectClick(CentreOf(Part("OkButton"))); },
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_TRUE(secondSwatchRead);
  EXPECT_EQ(dialog.Color(), RGB(200, 100, 50));
  // One given entry and one new one still come back as a full set of 16, ColorA to ColorP, with
  // unused slots written as white.
  ASSERT_EQ(dialog.CustomColors()->Count(), 16);
  // The digits run red, green, blue: C8 is 200, 64 is 100 and 32 is 50.
  EXPECT_EQ(dialog.CustomColors()->Strings(0), "ColorA=C86432") << "the new colour in the first free turn";
  EXPECT_EQ(dialog.CustomColors()->Strings(1), "ColorB=102030") << "the given one kept";
  EXPECT_EQ(dialog.CustomColors()->Strings(15), "ColorP=FFFFFF");
}

}  // namespace
