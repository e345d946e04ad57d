#pragma once
// The designer's main window on the headless screen with both packages loaded as the program
// loads them, and a new form open in it. The windows go before the packages are unloaded.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DesignerWindow.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/design/Packages.h"
#include "platform/design/StandardPalette.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/tests/DialogFixture.h"

class DesignerTest : public DialogTest {
protected:
  void SetUp() override {
    RegisterStandardComponents();
    packages_ = LoadPackages({OMBRIX_PACKAGE, KELLIB_PACKAGE}, errors_);
    ASSERT_TRUE(errors_.empty()) << errors_.front();
    window_ = new TDesignerWindow(Application);
    window_->Show();
    window_->NewForm();
    ui_.RunUntilIdle();
    folder_ = std::filesystem::temp_directory_path() /
              ("designer-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    delete window_;
    ui_.RunUntilIdle();
    packages_.clear();
    std::filesystem::remove_all(folder_);
  }

  static const TClassInfo& Class(const char* name) { return FindClass(name); }
  // A point of the designed form's client area on the screen.
  TPoint OnForm(int x, int y) const { return window_->Form()->ClientToScreen({x, y}); }
  // Clicks the tab of the palette page.
  void ShowPalettePage(const char* page) {
    TTabbedNotebook& pages = *window_->Palette()->Pages();
    const TRect tab = pages.TabRect(pages.GetIndexForPage(page));
    ui_.Click(pages.ClientToScreen({(tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2}));
    ui_.RunUntilIdle();
  }
  // Replaces the text of a box of the window in front.
  void TypeInto(const char* edit, const std::string& text) {
    InjectClick(CentreOf(Part<TEdit>(edit)));
    ui_.KeyDown(VK_CONTROL);
    InjectKey('A');
    ui_.KeyUp(VK_CONTROL);
    display_->InjectText(text);
  }
  std::string Path(const char* name) const { return (folder_ / name).string(); }

  std::vector<std::string> errors_;
  std::vector<std::unique_ptr<TPackage>> packages_;
  TDesignerWindow* window_ = nullptr;
  std::filesystem::path folder_;
};
