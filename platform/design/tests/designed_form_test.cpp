// A form opened in the designer is saved as a form file of its own class that reads back at
// run time into the same components.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/FormParser.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/core/Resources.h"
#include "platform/design/FormDesigner.h"
#include "platform/user/tests/WindowTestFixture.h"

namespace {

std::string GalleryDesign() {
  const auto bytes = LoadResource(HInstance(), "GALLERYFORM", RT_RCDATA);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Every object of the tree as name: class, the children after their parent, sorted.
std::multiset<std::string> ObjectNames(const TFormObject& object) {
  std::multiset<std::string> names{object.Name + ": " + object.ClassName};
  for (const TFormObject& child : object.Children) names.merge(ObjectNames(child));
  return names;
}

class DesignedForm : public WindowTest {
protected:
  void SetUp() override { RegisterFormClasses(); }
};

// The gallery names its own class and binds events to its methods, which the designer does
// not have: saving keeps both, and saving what was saved changes nothing.
TEST_F(DesignedForm, AFormOfAnUnknownClassIsSavedUnderItsClassWithItsEvents) {
  const std::string original = GalleryDesign();
  std::unique_ptr<TDesignedForm> form(LoadFormForDesign(original, nullptr));
  EXPECT_EQ(form->ClassName(), "TGalleryForm");
  const std::string saved = SaveFormFile(*form);
  EXPECT_EQ(ObjectNames(ParseFormFile(saved)), ObjectNames(ParseFormFile(original)));
  // Designing shows the form and focuses a control in it; neither is saved.
  for (const TFormProperty& p : ParseFormFile(saved).Properties) {
    EXPECT_NE(p.Name, "Visible");
    EXPECT_NE(p.Name, "ActiveControl");
  }
  const std::vector<std::string> handlers = form->EventHandlers();
  EXPECT_NE(std::find(handlers.begin(), handlers.end(), "MessageClick"), handlers.end());
  EXPECT_NE(std::find(handlers.begin(), handlers.end(), "ClockTick"), handlers.end());

  std::unique_ptr<TDesignedForm> again(LoadFormForDesign(saved, nullptr));
  EXPECT_EQ(SaveFormFile(*again), saved);
}

TEST_F(DesignedForm, WhatIsSavedReadsAtRunTimeIntoTheSameComponents) {
  const char* const design =
      "object Entry: TForm\n"
      "  Caption = 'Entry'\n"
      "  ClientHeight = 120\n"
      "  ClientWidth = 240\n"
      "  Color = clInfoBk\n"
      "  Font.Style = [fsBold, fsItalic]\n"
      "  object Box: TPanel\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 200\n"
      "    Height = 60\n"
      "    object NameEdit: TEdit\n"
      "      Left = 4\n"
      "      Top = 4\n"
      "      Width = 120\n"
      "      Height = 21\n"
      "      Text = 'it''s'\n"
      "    end\n"
      "  end\n"
      "  object Tick: TTimer\n"
      "    Interval = 250\n"
      "    Left = 30\n"
      "    Top = 80\n"
      "  end\n"
      "end\n";
  std::unique_ptr<TDesignedForm> form(LoadFormForDesign(design, nullptr));
  ui_.RunUntilIdle();
  const std::string saved = SaveFormFile(*form);
  std::unique_ptr<TComponent> runTime = ReadComponent(saved);
  EXPECT_FALSE(runTime->ComponentState().Contains(csDesigning));
  EXPECT_EQ(WriteComponent(*runTime), saved);
  EXPECT_FALSE(dynamic_cast<TForm&>(*runTime).Visible());
  EXPECT_EQ(saved.find("ActiveControl"), std::string::npos);
}

TEST_F(DesignedForm, AFileThatDoesNotParseIsReportedWithItsLine) {
  try {
    LoadFormForDesign("object Broken: TForm\n  Caption = 'open\nend\n", nullptr);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Line 2: unterminated string");
  }
}

TEST_F(DesignedForm, ANewFormIsEmptyAndSavesAsItsOwnClass) {
  std::unique_ptr<TDesignedForm> form(NewDesignedForm(nullptr));
  EXPECT_EQ(form->ComponentCount(), 0);
  EXPECT_TRUE(form->ComponentState().Contains(csDesigning));
  const TFormObject saved = ParseFormFile(SaveFormFile(*form));
  EXPECT_EQ(saved.ClassName, "TForm1");
  EXPECT_EQ(saved.Name, "Form1");
}

}  // namespace
