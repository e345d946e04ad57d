// The open and save dialogs on real directories: choosing from the list, typing a name, filters
// and wildcards, directories, a name that must exist and the question before a file is replaced.
#include "DialogFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend/VirtualKeys.h"
#include "platform/vcl/dialogs/FileDialogs.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/ListBox.h"

namespace {

namespace fs = std::filesystem;

// The filter string is a run of description and mask pairs parted by bars. The seven pieces here
// give three entries, and "Dangling", which has no mask after it, is dropped. A mask piece is
// split again at semicolons with the blanks trimmed, so "*.bmp; *.png" gives two masks.
TEST(FileFilter, EntriesAndMasks) {
  const std::vector<TFileFilter> filters =
      ParseFileFilter("Text files (*.txt)|*.txt|Pictures|*.bmp; *.png|All files|*.*|Dangling");
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(filters[0].description, "Text files (*.txt)");
  EXPECT_EQ(filters[1].masks, (std::vector<std::string>{"*.bmp", "*.png"}));
  EXPECT_EQ(filters[2].masks, (std::vector<std::string>{"*.*"}));

  struct Case {
    const char* name;
    std::vector<std::string> masks;
    bool matches;
  };
  // A mask has to cover the whole name, so "*.txt" rejects notes.txt.bak. "*.*" takes README
  // although it has no dot, and "?" stands for exactly one character, so "a?.txt" takes a1.txt but
  // not ab1.txt. One matching mask of several is enough.
  const Case cases[] = {
      {"notes.txt", {"*.txt"}, true},   {"notes.txt.bak", {"*.txt"}, false},
      {"README", {"*.*"}, true},        {"image.png", {"*.bmp", "*.png"}, true},
      {"a1.txt", {"a?.txt"}, true},     {"ab1.txt", {"a?.txt"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesFileMask(c.name, c.masks), c.matches) << c.name;
}

class FileDialogTest : public DialogTest {
protected:
  // The process id in the directory name keeps test programs that run at the same time out of each
  // other's files.
  FileDialogTest() : dir_(fs::temp_directory_path() / ("file-dialog-test-" + std::to_string(getpid()))) {
    fs::create_directories(dir_ / "sub");
    for (const char* name : {"a.txt", "b.txt", "c.log", "sub/inner.txt", ".hidden.txt"}) std::ofstream(dir_ / name) << "x";
  }
  ~FileDialogTest() override { fs::remove_all(dir_); }

  // A form without a FileList gives the same empty result as an empty list, so an expected empty
  // list proves something only beside other steps that do find names.
  static std::vector<std::string> Listed(TCustomForm& form) {
    std::vector<std::string> names;
    if (auto* list = dynamic_cast<TListBox*>(form.FindComponent("FileList")))
      for (int i = 0; i < list->Items()->Count(); ++i) names.push_back(list->Items()->Strings(i));
    return names;
  }
  // Types into the file name box, replacing what it shows, and presses Enter.
  void Enter(TCustomForm& form, const std::string& text) {
    auto* edit = dynamic_cast<TEdit*>(form.FindComponent("FileNameEdit"));
    // A failed ASSERT leaves only Enter, not the step that called it; the test is marked as failed
    // and the script goes on.
    ASSERT_NE(edit, nullptr);
    // Ctrl+A selects the old text, so that the injected text replaces it instead of being added to
    // it.
    ui_.KeyDown(VK_CONTROL);
    InjectKey('A');
    ui_.KeyUp(VK_CONTROL);
    display_->InjectText(text);
    InjectKey(VK_RETURN);
  }

  fs::path dir_;
};

TEST_F(FileDialogTest, OpenListsTheMatchingFilesAndReturnsTheOneClicked) {
  TOpenDialog dialog(nullptr);
  dialog.SetFilter("Text files (*.txt)|*.txt|All files|*.*");
  dialog.SetInitialDir(dir_.string());
  std::vector<std::string> listed;
  ShownBox box;
  // The steps are handed over before Execute, because the clicks have to arrive while the dialog
  // is open.
  OnNextBox(box, [&](TCustomForm& form) {
    listed = Listed(form);
    auto* list = dynamic_cast<TListBox*>(form.FindComponent("FileList"));
    // Index 1 is the second name listed under the first filter, b.txt. The click lands 4 pixels in
    // from the item's left edge and halfway down, turned from list coordinates into screen ones.
    const TRect item = list->ItemRect(1);
    InjectClick(list->ClientToScreen({item.Left + 4, item.Top + item.Height() / 2}));
    InjectKey(VK_RETURN);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(box.caption, "Open");
  EXPECT_EQ(listed, (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(dialog.FileName(), (dir_ / "b.txt").string());
  // Filter entries count from 1, so an untouched dialog reports the first one as 1.
  EXPECT_EQ(dialog.FilterIndex(), 1);
}

TEST_F(FileDialogTest, WildcardsBecomeTheFilterAndDirectoriesAreOpened) {
  TOpenDialog dialog(nullptr);
  dialog.SetInitialDir(dir_.string());
  // The extension is given with its dot here and without it in the tests below; "inner" still
  // becomes inner.txt with a single dot.
  dialog.SetDefaultExt(".txt");
  std::vector<std::string> first, afterMask, afterDirectory, afterAll;
  // Each step reads the list left by the step before and then types the next name. "*.log" narrows
  // it to c.log, "sub" changes directory but keeps that mask, so inner.txt stays out until "*.*"
  // brings it in, and "inner" finally names a file and ends the dialog.
  Script({
      [&] {
        first = Listed(Active());
        Enter(Active(), "*.log");
      },
      [&] {
        afterMask = Listed(Active());
        Enter(Active(), "sub");
      },
      [&] {
        afterDirectory = Listed(Active());
        Enter(Active(), "*.*");
      },
      [&] {
        afterAll = Listed(Active());
        Enter(Active(), "inner");
      },
  });
  ASSERT_TRUE(dialog.Execute());
  // No filter is set, so the three plain files show. The directory sub is not among the names in
  // FileList.
  EXPECT_EQ(first, (std::vector<std::string>{"a.txt", "b.txt", "c.log"})) << "all files, none hidden";
  EXPECT_EQ(afterMask, (std::vector<std::string>{"c.log"}));
  EXPECT_EQ(afterDirectory, std::vector<std::string>{}) << "the mask typed stays";
  EXPECT_EQ(afterAll, (std::vector<std::string>{"inner.txt"}));
  EXPECT_EQ(dialog.FileName(), (dir_ / "sub" / "inner.txt").string()) << "the default extension added";
}

TEST_F(FileDialogTest, OpenRefusesAMissingFileThatMustExist) {
  TOpenDialog dialog(nullptr);
  dialog.SetInitialDir(dir_.string());
  dialog.SetDefaultExt("txt");
  dialog.SetOptions({ofFileMustExist, ofHideReadOnly});
  std::string boxText, backTo;
  // The first step leaves the message box on top, the second reads and closes it, and the third
  // finds the dialog active again and cancels it. Without that last Esc, Execute would not return.
  Script({
      [&] { Enter(Active(), "missing"); },
      [&] {
        boxText = BoxText();
        InjectKey(VK_RETURN);
      },
      [&] {
        backTo = Active().Caption();
        InjectKey(VK_ESCAPE);
      },
  });
  EXPECT_FALSE(dialog.Execute());
  // The default extension is added before the file is looked for, so the message names missing.txt
  // and not the bare word typed.
  EXPECT_EQ(boxText, (dir_ / "missing.txt").string() + "\nFile not found.\nPlease verify the correct file name was given.");
  EXPECT_EQ(backTo, "Open") << "the dialog stays after the message";
  // The refused name is not left behind in the dialog once it is cancelled.
  EXPECT_EQ(dialog.FileName(), "");
}

TEST_F(FileDialogTest, SaveAsksBeforeReplacingAFile) {
  TSaveDialog dialog(nullptr);
  dialog.SetTitle("Save Region");
  dialog.SetInitialDir(dir_.string());
  dialog.SetDefaultExt("txt");
  dialog.SetFilter("Text files (*.txt)|*.txt|All files|*.*");
  dialog.SetOptions({ofOverwritePrompt, ofHideReadOnly});
  std::string question, secondCaption;
  // "a" becomes a.txt, which exists, so the question comes up. No leads back to the dialog with
  // the name still in its box, so Enter alone asks a second time, and Enter on that question
  // accepts.
  Script({
      [&] { Enter(Active(), "a"); },
      [&] {
        question = BoxText();
        InjectClick(CentreOf(Part("No")));
      },
      [&] { InjectKey(VK_RETURN); },
      [&] {
        secondCaption = Active().Caption();
        InjectKey(VK_RETURN);  // Yes
      },
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(question, (dir_ / "a.txt").string() + " already exists.\nDo you want to replace it?");
  // The caption is read from the second question, which shows the title set for the dialog.
  EXPECT_EQ(secondCaption, "Save Region");
  EXPECT_EQ(dialog.FileName(), (dir_ / "a.txt").string());
}

}  // namespace
