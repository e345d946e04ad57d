#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ListBoxFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/stdctrls/CheckLst.h"

namespace {

// The form text names its classes as words, such as TListBox, so they are registered here before a
// test reads it; TTestRoot is the root object of both texts.
class ListBoxFormFile : public ListBoxTest {
protected:
  ListBoxFormFile() {
    RegisterControlClasses();
    RegisterListBoxClasses();
    RegisterCheckListBoxClasses();
    RegisterClasses({&TTestRoot::StaticClass()});
  }
};

TEST_F(ListBoxFormFile, AListBoxIsReadWithItsItemsAndWrittenBackTheSame) {
  const std::string text =
      "object Root: TTestRoot\n"
      "  Width = 300\n"
      "  Height = 200\n"
      "  object List: TListBox\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 150\n"
      "    Height = 120\n"
      "    BorderStyle = bsNone\n"
      "    ItemHeight = 20\n"
      "    Items.Strings = (\n"
      "      'pear'\n"
      "      'Apple')\n"
      "    MultiSelect = True\n"
      "    Sorted = True\n"
      "    Style = lbOwnerDrawFixed\n"
      "    TabOrder = 0\n"
      "  end\n"
      "end\n";
  std::unique_ptr<TComponent> root = ReadComponent(text);
  auto* list = dynamic_cast<TListBox*>(root->FindComponent("List"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Items()->Count(), 2);
  // The text lists pear first; Sorted = True moves Apple to index 0.
  EXPECT_EQ(list->Items()->Strings(0), "Apple");
  EXPECT_TRUE(list->MultiSelect());
  EXPECT_EQ(list->Style(), lbOwnerDrawFixed);
  EXPECT_EQ(list->ItemHeight(), 20);
  EXPECT_EQ(list->BorderStyle(), bsNone);

  std::unique_ptr<TComponent> again = ReadComponent(WriteComponent(*root));
  // The two writes are compared with each other and not with the text above, whose item order the
  // sorted list no longer has.
  EXPECT_EQ(WriteComponent(*again), WriteComponent(*root));
  auto* copy = dynamic_cast<TListBox*>(again->FindComponent("List"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Items()->Text(), "Apple\r\npear\r\n");
}

TEST_F(ListBoxFormFile, ACheckListBoxKeepsItsOwnPropertiesBesideTheListOnes) {
  const std::string text =
      "object Root: TTestRoot\n"
      "  object Checks: TCheckListBox\n"
      "    AllowGrayed = True\n"
      "    Flat = False\n"
      "    Items.Strings = (\n"
      "      'a')\n"
      "    TabOrder = 0\n"
      "  end\n"
      "end\n";
  std::unique_ptr<TComponent> root = ReadComponent(text);
  auto* checks = dynamic_cast<TCheckListBox*>(root->FindComponent("Checks"));
  ASSERT_NE(checks, nullptr);
  EXPECT_TRUE(checks->AllowGrayed());
  EXPECT_FALSE(checks->Flat());
  EXPECT_EQ(checks->Items()->Count(), 1);
  // Written back in the published order.
  EXPECT_NE(WriteComponent(*root).find("AllowGrayed = True\n    Flat = False\n"), std::string::npos);
}

}  // namespace
