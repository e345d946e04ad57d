// The font dialog: a family, style, size, effects and colour chosen by list, typing and check
// boxes, shown on the sample as they are chosen, names typed that are not listed, and sizes that
// are no size refused.
#include "DialogFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/VirtualKeys.h"
#include "platform/core/TextCase.h"
#include "platform/vcl/dialogs/FontDialog.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/ListBox.h"

namespace {

class FontDialogTest : public DialogTest {
protected:
  // Starting from the first installed family makes the second one a real change, and gives the
  // cancel test a known name to compare with.
  FontDialogTest() { dialog_.Font()->SetName(Screen->Fonts()->Strings(0)); }

  void ClickItem(const char* list, const std::string& text) {
    auto& box = Part<TListBox>(list);
    const int index = box.Items()->IndexOf(text);
    ASSERT_GE(index, 0) << text;
    box.SetTopIndex(index);
    const TRect item = box.ItemRect(index);
    InjectClick(box.ClientToScreen({item.Left + 4, item.Top + item.Height() / 2}));
  }

  TFontDialog dialog_{nullptr};
};

TEST_F(FontDialogTest, ChoosesFamilyStyleSizeEffectsAndColour) {
  ASSERT_GE(Screen->Fonts()->Count(), 2) << "two font families to choose between";
  const std::string family = Screen->Fonts()->Strings(1);
  std::string sampleFamily;
  bool sampleBold = false;
  // The sample is read in the last step, after the other choices have been made but before OK
  // closes the dialog that holds it.
  Script({
      [&] { ClickItem("FontNameList", family); },
      [&] { ClickItem("FontStyleList", "Bold Italic"); },
      [&] { TypeInto("FontSizeEdit", "14"); },
      [&] { InjectClick(CentreOf(Part("UnderlineCheck"))); },
      [&] {
        InjectClick(CentreOf(Part("ColorCombo")));  // drops the list down
        InjectKey('R');                             // Red
        InjectKey(VK_RETURN);                       // takes it and closes the list
      },
      [&] {
        const TFont* shown = Part<TLabel>("Sample").Font();
        sampleFamily = shown->Name();
        sampleBold = shown->Style().Contains(fsBold);
        InjectClick(CentreOf(Part("OkButton")));
      },
  });
  ASSERT_TRUE(dialog_.Execute());
  EXPECT_EQ(sampleFamily, family) << "the sample follows the choice";
  EXPECT_TRUE(sampleBold);
  const TFont& font = *dialog_.Font();
  EXPECT_EQ(font.Name(), family);
  EXPECT_EQ(font.Size(), 14);
  // Two sources meet in one set: bold and italic come from the style list, underline from its
  // check box, and neither wipes out the other.
  EXPECT_EQ(font.Style(), (TFontStyles{fsBold, fsItalic, fsUnderline}));
  EXPECT_EQ(font.Color(), clRed);
}

TEST_F(FontDialogTest, TypingAFamilySelectsItInTheList) {
  const std::string family = Screen->Fonts()->Strings(1);
  int selected = -1;
  // The name is typed one character short, so the list has to find the family by its beginning and
  // not by an exact match.
  Script({
      [&] { TypeInto("FontNameEdit", family.substr(0, family.size() - 1)); },
      [&] {
        selected = Part<TListBox>("FontNameList").ItemIndex();
        InjectKey(VK_ESCAPE);
      },
  });
  EXPECT_FALSE(dialog_.Execute());
  // The index in the list box is compared with the one in Screen->Fonts(), so both have to hold
  // the families in the same order.
  EXPECT_EQ(selected, Screen->Fonts()->IndexOf(family));
  EXPECT_EQ(dialog_.Font()->Name(), Screen->Fonts()->Strings(0)) << "Cancel keeps the font";
}

TEST_F(FontDialogTest, ATypedNameIsTheListedFontInAnyCaseAndAnUnlistedOneIsRefusedOnlyWhenItMustExist) {
  const std::string listed = Screen->Fonts()->Strings(1);
  struct Case {
    const char* name;
    std::string typed;
    TFontDialogOptions options;
    std::string chosen;  // empty: refused
  };
  const std::vector<Case> cases = {
      {"listed, upper case", AnsiUpperCase(listed), {fdEffects}, listed},
      {"listed, upper case, must exist", AnsiUpperCase(listed), {fdEffects, fdForceFontExist}, listed},
      {"not listed", "No Such Family", {fdEffects}, "No Such Family"},
      {"not listed, must exist", "No Such Family", {fdEffects, fdForceFontExist}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog_.SetOptions(c.options);
    dialog_.Font()->SetName(Screen->Fonts()->Strings(0));
    std::string message;
    std::vector<std::function<void()>> steps = {[&] {
      TypeInto("FontNameEdit", c.typed);
      InjectKey(VK_RETURN);
    }};
    if (c.chosen.empty()) {
      steps.push_back([&] {
        message = BoxText();
        InjectKey(VK_RETURN);
      });
      steps.push_back([&] { InjectKey(VK_ESCAPE); });
    }
    Script(steps);
    EXPECT_EQ(dialog_.Execute(), !c.chosen.empty());
    EXPECT_EQ(dialog_.Font()->Name(), c.chosen.empty() ? Screen->Fonts()->Strings(0) : c.chosen);
    EXPECT_EQ(message, c.chosen.empty() ? "There is no font with that name.\nChoose a font from the list of fonts." : "");
  }
}

TEST_F(FontDialogTest, OkKeepsAFontThatIsNotInstalled) {
  dialog_.Font()->SetName("MS Sans Serif");  // the forms' default font, drawn by a substitute
  Script({[&] { InjectKey(VK_RETURN); }});
  ASSERT_TRUE(dialog_.Execute());
  EXPECT_EQ(dialog_.Font()->Name(), "MS Sans Serif");
}

TEST_F(FontDialogTest, RefusesASizeThatIsNoSize) {
  struct Case {
    const char* typed;
    TFontDialogOptions options;
    const char* message;
  };
  // "abc" is no number and 0 lies below the lowest size. 30 would pass the general range of 1 to
  // 1638 and fails only because fdLimitSize brings in the limits of 6 and 24.
  const Case cases[] = {
      {"abc", {fdEffects}, "Size must be between 1 and 1638 points."},
      {"0", {fdEffects}, "Size must be between 1 and 1638 points."},
      {"30", {fdEffects, fdLimitSize}, "Size must be between 6 and 24 points."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dialog_.SetOptions(c.options);
    // The limits are set in the other cases too, where the expected message shows that they have
    // no effect without fdLimitSize.
    dialog_.SetMinFontSize(6);
    dialog_.SetMaxFontSize(24);
    std::string message, backTo;
    // Enter in the size box tries to accept the dialog, the message box is read and closed, and
    // the dialog, active again, is cancelled. The same dialog object is run once per case.
    Script({
        [&] {
          TypeInto("FontSizeEdit", c.typed);
          InjectKey(VK_RETURN);
        },
        [&] {
          message = BoxText();
          InjectKey(VK_RETURN);
        },
        [&] {
          backTo = Active().Caption();
          InjectKey(VK_ESCAPE);
        },
    });
    EXPECT_FALSE(dialog_.Execute());
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(backTo, "Font");
  }
}

}  // namespace
