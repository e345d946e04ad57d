// Menus in form files: items nested in their menu and in each other, read and written back.
#include <gtest/gtest.h>

#include "platform/backend/VirtualKeys.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/menus/Menus.h"

namespace {

// A form stand-in: it owns what the file holds and publishes the handler the items bind to.
class TMenuHolder : public TComponent {
public:
  using TComponent::TComponent;
  // Built once, on the first call. Method publishes OpenClick under its name, which is how the
  // line OnClick = OpenClick in the text finds it.
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TMenuHolder>("TMenuHolder", TComponent::StaticClass())
                                       .Method("OpenClick", &TMenuHolder::OpenClick)
                                       .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }
  void OpenClick(TObject* sender) { opened = sender; }
  // The item last clicked, not owned; null until the handler has run.
  TObject* opened = nullptr;
};

// Also the expected output, so it has to match the writer to the character: two spaces per level,
// properties in the writer's order, and defaults such as Enabled = True left out. ShortCut 16463
// is 16384 + 79, Ctrl and the letter O.
constexpr const char* kForm =
    "object Holder: TMenuHolder\n"
    "  object MainMenu1: TMainMenu\n"
    "    object File1: TMenuItem\n"
    "      Caption = '&File'\n"
    "      object Open1: TMenuItem\n"
    "        Caption = '&Open...'\n"
    "        ShortCut = 16463\n"
    "        OnClick = OpenClick\n"
    "      end\n"
    "      object N1: TMenuItem\n"
    "        Caption = '-'\n"
    "      end\n"
    "      object Exit1: TMenuItem\n"
    "        Caption = 'E&xit'\n"
    "        Default = True\n"
    "        Hint = 'Leave'\n"
    "      end\n"
    "    end\n"
    "    object Help1: TMenuItem\n"
    "      Caption = '&Help'\n"
    "      Enabled = False\n"
    "    end\n"
    "  end\n"
    "  object PopupMenu1: TPopupMenu\n"
    "    Alignment = paRight\n"
    "    AutoPopup = False\n"
    "    object Large1: TMenuItem\n"
    "      Caption = 'Large'\n"
    "      Checked = True\n"
    "      GroupIndex = 2\n"
    "      RadioItem = True\n"
    "    end\n"
    "    object Small1: TMenuItem\n"
    "      Caption = 'Small'\n"
    "      GroupIndex = 2\n"
    "      RadioItem = True\n"
    "      Visible = False\n"
    "    end\n"
    "  end\n"
    "end\n";

class MenuFormFile : public testing::Test {
protected:
  // The reader finds classes by the names in the text, so each class used in kForm is registered
  // before a test reads it.
  void SetUp() override {
    RegisterClasses({&TMenuHolder::StaticClass(), &TMainMenu::StaticClass(), &TPopupMenu::StaticClass(),
                     &TMenuItem::StaticClass()});
  }
  // Hands the root over as a TMenuHolder. The cast pointer and root mean the same object, so root
  // lets go before the new owner takes it; otherwise it would be deleted twice.
  static std::unique_ptr<TMenuHolder> Read(const std::string& text) {
    std::unique_ptr<TComponent> root = ReadComponent(text);
    auto* holder = dynamic_cast<TMenuHolder*>(root.get());
    EXPECT_NE(holder, nullptr);
    root.release();
    return std::unique_ptr<TMenuHolder>(holder);
  }
};

TEST_F(MenuFormFile, NestedItemsAreReadIntoTheTreeAndWrittenBackIdentically) {
  const auto holder = Read(kForm);
  auto* main = dynamic_cast<TMainMenu*>(holder->FindComponent("MainMenu1"));
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(main->Items()->Count(), 2);
  TMenuItem* file = main->Items()->Items(0);
  EXPECT_EQ(file->Name(), "File1");
  ASSERT_EQ(file->Count(), 3);
  EXPECT_EQ(file->Items(0)->ShortCut(), scCtrl | VK_O);
  EXPECT_TRUE(file->Items(1)->IsLine());
  EXPECT_TRUE(file->Items(2)->Default());
  EXPECT_EQ(file->Items(2)->Parent(), file);
  // File1 has the menu's root item above it, so the lookup climbs the tree to reach the menu
  // itself.
  EXPECT_EQ(file->GetParentMenu(), main);
  EXPECT_FALSE(main->Items()->Items(1)->Enabled());

  file->Items(0)->Click();
  EXPECT_EQ(holder->opened, file->Items(0)) << "the handler is bound by name";

  auto* popup = dynamic_cast<TPopupMenu*>(holder->FindComponent("PopupMenu1"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Alignment(), paRight);
  EXPECT_FALSE(popup->AutoPopup());
  ASSERT_EQ(popup->Items()->Count(), 2);

  // Neither reading nor the click may have changed anything that is written, or the texts would
  // differ.
  EXPECT_EQ(WriteComponent(*holder), kForm);
}

TEST_F(MenuFormFile, AnItemOutsideAMenuIsAnError) {
  // TMenuItem is a registered class, so it is its place directly below the holder that makes the
  // read fail.
  EXPECT_THROW(ReadComponent("object Holder: TMenuHolder\n  object Stray: TMenuItem\n  end\nend\n"), EReadError);
}

}  // namespace
