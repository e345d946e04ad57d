// The directory dialog on a real directory tree: picking from the list and the drives, typing,
// creating with and without the question, entering the directory, and its texts.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "KelDialogsFixture.h"

namespace fs = std::filesystem;

namespace {

class DirectoryDialogTest : public KelDialogTest {
protected:
  DirectoryDialogTest() {
    std::string pattern = (fs::temp_directory_path() / "seldir-XXXXXX").string();
    top_ = fs::canonical(mkdtemp(pattern.data())).string();
    for (const char* dir : {"alpha", "beta/inner"}) fs::create_directories(Path(dir));
    fs::current_path(top_);  // the list starts there
    SetLogicalDpi(MessageDesignDpi);
  }
  ~DirectoryDialogTest() override {
    fs::current_path(saved_);
    fs::remove_all(top_);
  }

  std::string Path(const char* relative) const { return (fs::path(top_) / relative).string(); }

  // The window in front: the directory window, or its question over it.
  static TCustomForm& Front() { return *Screen->ActiveForm(); }

  // Steps.
  Answer TypePath(std::string path) {
    return [this, path](TCustomForm& window) {
      InjectClick(CentreOf(PartOf(window, "DirEdit")));
      Chord({VK_CONTROL, 'A'})(window);
      display_->InjectText(path);
    };
  }
  Answer OpenItem(std::string name) {
    return [this, name](TCustomForm& window) {
      auto& list = PartOf<TDirectoryListBox>(window, "DirListBox");
      const int index = list.Items()->IndexOf(name);
      ASSERT_GE(index, 0) << name;
      const TRect r = list.ItemRect(index);
      ui_.DoubleClick(list.ClientToScreen({r.Left + 40, (r.Top + r.Bottom) / 2}));
    };
  }
  Answer InFront(Answer answer) {
    return [answer](TCustomForm&) { answer(Front()); };
  }

  std::string top_;
  fs::path saved_ = fs::current_path();
  TComponent owner_{nullptr};
};

TEST_F(DirectoryDialogTest, WithoutOptionsTheDirectoryIsALabelAndTheListChooses) {
  TKelSelDirDialog dialog(&owner_);
  OnWindowSteps({
      [this](TCustomForm& window) {
        EXPECT_EQ(window.Caption(), "Select Directory");
        EXPECT_TRUE(PartOf(window, "DirLabel").Visible());
        EXPECT_FALSE(PartOf(window, "DirEdit").Visible());
        EXPECT_EQ(PartOf(window, "DirLabel").Caption(), top_);
        EXPECT_EQ(window.ActiveControl(), &PartOf(window, "DirListBox"));
      },
      OpenItem("alpha"),
      [this](TCustomForm& window) {
        EXPECT_EQ(PartOf(window, "DirLabel").Caption(), Path("alpha"));
        EXPECT_EQ(PartOf(window, "DirEdit").Text(), Path("alpha"));
      },
      ClickOn("OKButton"),
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Directory(), Path("alpha"));
  EXPECT_EQ(fs::current_path(), top_);  // not entered without ddGetInto
  ExpectShownAndGone();
}

TEST_F(DirectoryDialogTest, TheDirectoryGivenIsShownFirst) {
  TKelSelDirDialog dialog(&owner_);
  dialog.SetDirectory(Path("beta/inner"));
  OnWindow(
      [this](TCustomForm& window) {
        EXPECT_EQ(PartOf<TDirectoryListBox>(window, "DirListBox").Directory(), Path("beta/inner"));
        EXPECT_EQ(PartOf(window, "DirLabel").Caption(), Path("beta/inner"));
      },
      Keys({VK_ESCAPE}));
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.Directory(), Path("beta/inner"));

  // One that does not exist is shown as it is, with the list at the current directory.
  dialog.SetDirectory("no/such place");
  OnWindow(
      [this](TCustomForm& window) {
        EXPECT_EQ(PartOf<TDirectoryListBox>(window, "DirListBox").Directory(), top_);
        EXPECT_EQ(PartOf(window, "DirLabel").Caption(), "no/such place");
      },
      ClickOn("OKButton"));
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Directory(), "no/such place");
}

TEST_F(DirectoryDialogTest, TypedPathsByTheOptions) {
  struct Case {
    const char* name;
    TSelDirDialogOptions options;
    const char* typed;
    bool created;
  };
  const Case cases[] = {
      {"edit only: returned as typed, not created", {ddAllowEdit}, "new one", false},
      {"edit and create: created without a question", {ddAllowEdit, ddAllowCreate}, "made", true},
      {"create without edit does nothing", {ddAllowCreate}, nullptr, false},
      {"a failed creation still returns the path", {ddAllowEdit, ddAllowCreate}, "missing/child", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKelSelDirDialog dialog(&owner_);
    dialog.SetOptions(c.options);
    const std::string typed = c.typed ? Path(c.typed) : std::string();
    if (c.typed) {
      OnWindowSteps({
          [](TCustomForm& window) {
            EXPECT_TRUE(PartOf(window, "DirEdit").Visible());
            EXPECT_FALSE(PartOf(window, "DirLabel").Visible());
          },
          TypePath(typed), ClickOn("OKButton"),
      });
    } else {
      // Typing goes nowhere: the label shows the list's directory.
      OnWindowSteps({Type("zz"), ClickOn("OKButton")});
    }
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Directory(), c.typed ? typed : top_);
    if (c.typed) {
      EXPECT_EQ(fs::is_directory(typed), c.created);
    }
    EXPECT_EQ(Screen->FormCount(), 0);
  }
}

TEST_F(DirectoryDialogTest, TheQuestionBeforeCreating) {
  struct Case {
    const char* name;
    const char* answer;
    bool created;
  };
  const Case cases[] = {
      {"Yes creates and closes", "YesButton", true},
      {"No closes without creating", "NoButton", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKelSelDirDialog dialog(&owner_);
    dialog.SetOptions({ddAllowEdit, ddAllowCreate, ddPrompt});
    const std::string typed = Path(c.created ? "asked yes" : "asked no");
    OnWindowSteps({
        TypePath(typed), ClickOn("OKButton"),
        InFront([&typed](TCustomForm& question) {
          EXPECT_EQ(question.Caption(), "Confirm");
          EXPECT_EQ(PartOf(question, "ConditionLabel").Caption(), "This directory does not exist:");
          EXPECT_EQ(PartOf(question, "DescriptionLabel").Caption(), typed);
          EXPECT_EQ(PartOf(question, "QuestionLabel").Caption(), "Do you wish to create this directory?");
          EXPECT_FALSE(PartOf(question, "HelpButton").Visible());
        }),
        [&](TCustomForm&) { InjectClick(CentreOf(PartOf(Front(), c.answer))); },
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Directory(), typed);
    EXPECT_EQ(fs::is_directory(typed), c.created);
    EXPECT_EQ(Screen->FormCount(), 0);
  }
}

TEST_F(DirectoryDialogTest, CancelToTheQuestionKeepsTheWindowOpen) {
  TKelSelDirDialog dialog(&owner_);
  dialog.SetOptions({ddAllowEdit, ddAllowCreate, ddPrompt});
  OnWindowSteps({
      TypePath(Path("maybe")), ClickOn("OKButton"),
      InFront(ClickOn("CancelButton")),
      [](TCustomForm& window) {
        EXPECT_EQ(&Front(), &window);
        EXPECT_TRUE(window.Visible());
      },
      TypePath(Path("alpha")), ClickOn("OKButton"),  // exists: no question
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Directory(), Path("alpha"));
  EXPECT_FALSE(fs::exists(Path("maybe")));
}

TEST_F(DirectoryDialogTest, GetIntoEntersTheDirectoryOnOkOnly) {
  TKelSelDirDialog dialog(&owner_);
  dialog.SetOptions({ddGetInto});
  OnWindowSteps({OpenItem("beta"), ClickOn("CancelButton")});
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.Directory(), "");
  EXPECT_EQ(fs::current_path(), top_);
  OnWindowSteps({OpenItem("beta"), ClickOn("OKButton")});
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(fs::current_path(), Path("beta"));
}

TEST_F(DirectoryDialogTest, PickingADriveMovesTheList) {
  const std::string table = Path("mounts");
  std::ofstream(table) << "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 " << Path("beta") << " ext4 rw 0 0\n";
  TKelSelDirDialog dialog(&owner_);
  dialog.SetOptions({ddAllowEdit});
  OnWindowSteps({
      [&](TCustomForm& window) {
        auto& drives = PartOf<TDriveComboBox>(window, "DriveComboBox");
        drives.SetMountTable(table);
        drives.SetDrive("/");
        InjectClick(CentreOf(drives));
      },
      Keys({VK_END, VK_RETURN}),
      [this](TCustomForm& window) {
        EXPECT_EQ(PartOf<TDirectoryListBox>(window, "DirListBox").Directory(), Path("beta"));
        EXPECT_EQ(PartOf(window, "DirLabel").Caption(), Path("beta"));
        EXPECT_EQ(PartOf(window, "DirEdit").Text(), Path("beta"));
      },
      ClickOn("OKButton"),
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Directory(), Path("beta"));
}

TEST_F(DirectoryDialogTest, UkrainianTexts) {
  TKelSelDirDialog dialog(&owner_);
  dialog.SetLanguage(dlUkranian);
  dialog.SetHelpContext(7);
  dialog.SetOptions({ddAllowEdit, ddAllowCreate, ddPrompt});
  OnWindowSteps({
      [](TCustomForm& window) {
        EXPECT_EQ(window.Caption(), KelText(30560));
        EXPECT_EQ(PartOf(window, "DirNameLabel").Caption(), KelText(30561));
        EXPECT_EQ(PartOf(window, "DirListLabel").Caption(), KelText(30562));
        EXPECT_EQ(PartOf(window, "DriveLabel").Caption(), KelText(30563));
        EXPECT_EQ(PartOf<TKelButton>(window, "OKButton").Caption(), "OK");
        EXPECT_EQ(PartOf<TKelButton>(window, "CancelButton").GetKind(), kbkCancelUkr);
        EXPECT_EQ(PartOf<TKelButton>(window, "HelpButton").GetKind(), kbkHelpUkr);
      },
      TypePath(Path("new")), ClickOn("OKButton"),
      InFront([](TCustomForm& question) {
        EXPECT_EQ(question.Caption(), KelText(30564));
        EXPECT_EQ(PartOf(question, "ConditionLabel").Caption(), KelText(30565));
        EXPECT_EQ(PartOf(question, "QuestionLabel").Caption(), KelText(30566));
        EXPECT_EQ(PartOf<TKelButton>(question, "YesButton").GetKind(), kbkYesUkr);
      }),
      InFront(ClickOn("NoButton")),
  });
  EXPECT_TRUE(dialog.Execute());
}

TEST_F(DirectoryDialogTest, WithoutHelpContextTheButtonsStayInPlace) {
  TKelSelDirDialog dialog(&owner_);
  OnWindow(
      [](TCustomForm& window) {
        EXPECT_FALSE(PartOf(window, "HelpButton").Visible());
        EXPECT_EQ(PartOf(window, "OKButton").Left(), 209);
        EXPECT_EQ(PartOf(window, "OKButton").Top(), 90);
        EXPECT_EQ(PartOf(window, "CancelButton").Left(), 209);
        EXPECT_EQ(PartOf(window, "CancelButton").Top(), 125);
        EXPECT_EQ(window.ClientWidth(), 325);
        EXPECT_EQ(window.ClientHeight(), 311);
      },
      CloseBox());
  EXPECT_FALSE(dialog.Execute());
}

}  // namespace
