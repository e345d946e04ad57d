#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "ScreenInk.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/stdctrls/FileCtrl.h"

namespace fs = std::filesystem;

namespace {

// A tree of real directories and files under a fresh temporary directory.
class DirectoryTest : public ControlTest {
protected:
  DirectoryTest() {
    std::string pattern = (fs::temp_directory_path() / "dirlist-XXXXXX").string();
    // mkdtemp replaces the X characters in place and so needs a writable string. The canonical
    // form has symbolic links resolved, so that top_ can be compared with the paths the list
    // reports.
    top_ = fs::canonical(mkdtemp(pattern.data())).string();
    for (const char* dir : {"alpha", "beta/inner", "Gamma", ".hidden"}) fs::create_directories(fs::path(top_) / dir);
    std::ofstream(fs::path(top_) / "file.txt") << "not a directory";
    list_.SetDirectory(top_);
    // Connected after the first SetDirectory, so that changes_ is still 0 when a test begins.
    list_.SetOnChange(TNotifyEvent([this](TObject*) { ++changes_; }));
    ui_.RunUntilIdle();
  }
  ~DirectoryTest() override { fs::remove_all(top_); }

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < list_.Items()->Count(); ++i) names.push_back(list_.Items()->Strings(i));
    return names;
  }
  // The number of items from the root down to the current directory.
  int Depth(const std::string& path) {
    // The root itself counts as one, so /tmp/x gives 3. A trailing separator yields an empty part,
    // which is not counted.
    int depth = 1;
    for (const auto& part : fs::path(path).relative_path()) depth += part.empty() ? 0 : 1;
    return depth;
  }
  // Gives the screen point at half the item's height, 60 pixels in from its left edge, because ui_
  // clicks in screen coordinates.
  TPoint ItemPoint(int index) {
    const TRect r = list_.ItemRect(index);
    return list_.ClientToScreen({r.Left + 60, (r.Top + r.Bottom) / 2});
  }
  int IndexOf(const char* name) { return list_.Items()->IndexOf(name); }
  std::string Path(const char* relative) { return (fs::path(top_) / relative).string(); }

  std::string top_;
  // Members are initialised in the order declared, so root_ must stay ahead of list_, which is
  // created inside it.
  TTestRoot& root_ = MakeRoot(Bounds(0, 0, 400, 420));
  TDirectoryListBox& list_ = Make<TDirectoryListBox>(root_, Bounds(10, 10, 250, 400));
  int changes_ = 0;
};

TEST_F(DirectoryTest, TheListShowsThePathDownToTheDirectoryThenTheDirectoriesInIt) {
  const int depth = Depth(top_);
  std::vector<std::string> want{"/"};
  for (const auto& part : fs::path(top_).relative_path()) want.push_back(part.string());
  // Gamma comes last, so the order ignores case; by byte values the capital letter would put it
  // first.
  for (const char* child : {"alpha", "beta", "Gamma"}) want.push_back(child);  // no files, no hidden ones
  EXPECT_EQ(Names(), want);
  EXPECT_EQ(list_.ItemIndex(), depth - 1);
  EXPECT_EQ(list_.GetItemPath(0), "/");
  EXPECT_EQ(list_.GetItemPath(depth - 1), top_);
  // For a path /tmp/x the depth is 3: items 0 to 2 are the path, 3 is alpha, 4 is beta and 5 is
  // Gamma. Index 6, depth + 3, is therefore one past the end and throws.
  EXPECT_EQ(list_.GetItemPath(depth + 1), Path("beta"));
  EXPECT_THROW(list_.GetItemPath(depth + 3), EListError);
}

// Right-to-left, the tree grows from the right: the levels step leftwards and each name stands
// left of its folder.
TEST_F(DirectoryTest, EachLevelIsIndentedAndTheWayDownHasOpenFolders) {
  const int depth = Depth(top_);
  for (TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
    SCOPED_TRACE(mode);
    list_.SetBiDiMode(mode);
    ui_.RunUntilIdle();
    const bool mirrored = mode == bdRightToLeft;
    // The screen point (dx, dy) from the top-left corner of the item's folder.
    auto at = [&](int index, int dx, int dy) {
      const TRect r = list_.ItemRect(index);
      const int indent = 2 + (index < depth ? index : depth) * 8;
      return list_.ClientToScreen({(mirrored ? r.Right - indent - 16 : r.Left + indent) + dx, r.Top + dy});
    };
    auto pixel = [&](int index, int dx, int dy) {
      const TPoint p = at(index, dx, dy);
      return ScreenPixel(p.X, p.Y);
    };
    for (int index : {0, depth - 1, depth, depth + 2}) {
      SCOPED_TRACE(index);
      EXPECT_EQ(pixel(index, 5, 9), clYellow);  // the folder, at its level
      if (index > 0) {
        EXPECT_EQ(pixel(index, mirrored ? 16 + 3 : -3, 9), clWhite);  // not at the level above
      }
      // An open folder's front reaches over the right edge of the body.
      EXPECT_EQ(pixel(index, 14, 8), index < depth ? clYellow : clBlack);
    }
    // The root's name: after its folder, or before it right-to-left.
    const TRect root = list_.ItemRect(0);
    const TPoint folder = at(0, 0, 0);
    const TPoint rowLeft = list_.ClientToScreen({root.Left, root.Top});
    const TRect before{rowLeft.X, rowLeft.Y, folder.X, rowLeft.Y + root.Height()};
    EXPECT_EQ(InkBox(display_->CaptureScreen(before), ColorToRGB(clWindow)).IsEmpty(), !mirrored);
  }
}

TEST_F(DirectoryTest, ADoubleClickEntersADirectoryAndReportsTheChange) {
  ui_.DoubleClick(ItemPoint(IndexOf("beta")));
  EXPECT_EQ(list_.Directory(), Path("beta"));
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(Names().back(), "inner");
  EXPECT_EQ(list_.ItemIndex(), Depth(Path("beta")) - 1);  // the second press picked nothing new
  // Item 0 is the root of the path, so a double click also leads upwards.
  ui_.DoubleClick(ItemPoint(0));
  EXPECT_EQ(list_.Directory(), "/");
  EXPECT_EQ(changes_, 2);
}

TEST_F(DirectoryTest, EnterOpensTheSelectedDirectory) {
  list_.SetFocus();
  // Moving the selection is not yet a change of directory; that takes Enter.
  ui_.PressKey(VK_DOWN);  // the first directory inside
  EXPECT_EQ(changes_, 0);
  ui_.PressKey(VK_RETURN);
  EXPECT_EQ(list_.Directory(), Path("alpha"));
  EXPECT_EQ(changes_, 1);
}

TEST_F(DirectoryTest, APathThatIsNoDirectoryIsAnErrorAndChangesNothing) {
  // A missing path, an ordinary file and an empty path are refused before the current directory is
  // touched.
  for (const std::string& bad : {Path("missing"), Path("file.txt"), std::string()}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(list_.SetDirectory(bad), EInOutError);
    EXPECT_EQ(list_.Directory(), top_);
  }
  // The dots are resolved and the trailing separator dropped. This is the one change counted, so
  // the three refused calls reported none.
  list_.SetDirectory(Path("beta/inner/../../alpha/"));
  EXPECT_EQ(list_.Directory(), Path("alpha"));
  EXPECT_EQ(changes_, 1);
}

struct MountCase {
  const char* name;
  const char* table;
  std::vector<std::string> points;
};

TEST(MountTable, OnlyRealFileSystemsBecomeDrivesTheRootFirst) {
  // A line holds device, mount point, type and options. The root stays whatever its type, as with
  // overlay, while shm on tmpfs is left out. The text \040 stands for a blank, and \07 has too few
  // octal digits and stays as it is. In the last case one line has a single field and another a
  // relative path, so both drop out, whereas three fields are enough for /ok\07.
  const std::vector<MountCase> cases = {
      {"pseudo file systems are left out",
       "proc /proc proc rw 0 0\nsysfs /sys sysfs rw 0 0\ntmpfs /run tmpfs rw 0 0\n/dev/vda / ext4 rw 0 0\n", {"/"}},
      {"the root first, then by path",
       "/dev/sdb1 /mnt/usb vfat rw 0 0\n/dev/sda1 / ext4 rw 0 0\n/dev/sda2 /home ext4 rw 0 0\n",
       {"/", "/home", "/mnt/usb"}},
      {"network shares count", "server:/export /net/share nfs4 rw 0 0\n", {"/net/share"}},
      {"the root on any file system", "overlay / overlay rw 0 0\nshm /dev/shm tmpfs rw 0 0\n", {"/"}},
      {"escaped blanks, trailing separators and repeats",
       "/dev/sdc1 /media/my\\040disk ext4 rw 0 0\n/dev/sdc1 /media/my\\040disk/ ext4 rw 0 0\n", {"/media/my disk"}},
      {"short and odd lines", "\nbroken\n/dev/x relative ext4 rw 0 0\n/dev/y /ok\\07 ext4\n", {"/ok\\07"}},
  };
  for (const MountCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MountPointsOf(c.table), c.points);
  }
  // The longest mount point that contains the path wins, compared by whole path parts: /home/user2
  // does not contain /home/user/x, and /home does not contain /homework.
  EXPECT_EQ(MountPointOf("/home/user/x", {"/", "/home", "/home/user2"}), "/home");
  EXPECT_EQ(MountPointOf("/homework", {"/", "/home"}), "/");
}

class DriveTest : public DirectoryTest {
protected:
  // The table goes into the temporary directory as a plain file, which the list does not show. The
  // steps depend on order: the table must be read before SetDrive can find a drive in it, and the
  // counter is reset last so that linking the two controls leaves no trace in it.
  DriveTest() {
    const std::string table = Path("mounts");
    std::ofstream(table) << "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 " << Path("alpha") << " ext4 rw 0 0\n"
                         << "/dev/sdc1 " << Path("beta") << " ext4 rw 0 0\nproc /proc proc rw 0 0\n";
    drives_.SetMountTable(table);
    drives_.SetDrive("/");
    drives_.SetDirList(&list_);
    changes_ = 0;
    ui_.RunUntilIdle();
  }
  TDriveComboBox& drives_ = Make<TDriveComboBox>(root_, Bounds(270, 10, 120, 21));
};

TEST_F(DriveTest, TheDirectoryListFollowsTheDriveChosenInTheBox) {
  // The proc line is no drive, which leaves the root, alpha and beta.
  ASSERT_EQ(drives_.Items()->Count(), 3);
  EXPECT_EQ(drives_.Items()->Strings(0), "/");
  EXPECT_EQ(list_.Directory(), top_);  // already on the box's drive

  drives_.SetFocus();
  ui_.PressKey(VK_END);  // the last drive
  EXPECT_EQ(drives_.Drive(), Path("beta"));
  EXPECT_EQ(list_.Directory(), Path("beta"));
  EXPECT_EQ(list_.Drive(), Path("beta"));
  EXPECT_EQ(changes_, 1);

  // Within the drive the list goes where it likes; the same drive again leaves it there, another
  // one takes it to its top.
  list_.SetDirectory(Path("beta/inner"));
  // The box is on beta already, so choosing it again must not pull the list back up from inner.
  drives_.SetDrive(Path("beta"));
  EXPECT_EQ(list_.Directory(), Path("beta/inner"));
  // F4 drops the list down, which has to be open before its first item can be clicked.
  ui_.PressKey(VK_F4);
  const TRect first = drives_.List().ItemRect(0);
  ui_.Click(drives_.List().ClientToScreen({first.Left + 5, first.Top + 3}));
  EXPECT_EQ(list_.Directory(), "/");
  // Both failures must leave the box as it was, with its three drives.
  EXPECT_THROW(drives_.SetDrive("/nowhere"), EInOutError);
  EXPECT_THROW(drives_.SetMountTable(Path("no-such-table")), EInOutError);
  EXPECT_EQ(drives_.Items()->Count(), 3);
}

TEST_F(DriveTest, AListThatGoesAwayIsForgotten) {
  // The reference list_ is dead from here on, so the rest of the test uses the box alone.
  delete &list_;
  EXPECT_EQ(drives_.DirList(), nullptr);
  drives_.SetFocus();
  ui_.PressKey(VK_END);
  EXPECT_EQ(drives_.Drive(), Path("beta"));
}

TEST_F(DirectoryTest, AFormFileLinksTheDriveBoxAndKeepsNoListedDirectories) {
  RegisterControlClasses();
  RegisterFileCtrlClasses();
  RegisterClasses({&TTestRoot::StaticClass()});
  // Drives names Dirs before the text has declared it, so the link can be made only once Dirs has
  // been read.
  std::unique_ptr<TComponent> form = ReadComponent(
      "object Root: TTestRoot\n"
      "  object Drives: TDriveComboBox\n"
      "    DirList = Dirs\n"
      "    TabOrder = 1\n"
      "  end\n"
      "  object Dirs: TDirectoryListBox\n"
      "    TabOrder = 0\n"
      "  end\n"
      "end\n");
  auto* drives = dynamic_cast<TDriveComboBox*>(form->FindComponent("Drives"));
  ASSERT_NE(drives, nullptr);
  EXPECT_EQ(drives->DirList(), form->FindComponent("Dirs"));
  const std::string text = WriteComponent(*form);
  EXPECT_NE(text.find("DirList = Dirs"), std::string::npos) << text;
  // The items come from the directories of the machine at hand, so they have no place in the form
  // text.
  EXPECT_EQ(text.find("Items"), std::string::npos) << text;
  EXPECT_EQ(text.find("ItemIndex"), std::string::npos) << text;
}

// The box starts with the root whatever the table holds: a chroot's table has no line for it.
TEST_F(DirectoryTest, TheDriveBoxStartsWithTheRootWhateverTheTableHolds) {
  TDriveComboBox& drives = Make<TDriveComboBox>(root_, Bounds(270, 10, 120, 21));
  ASSERT_GT(drives.Items()->Count(), 0);
  EXPECT_EQ(drives.Items()->Strings(0), "/") << "the machine's own table";

  const std::string table = Path("chroot-mounts");
  std::ofstream(table) << "proc /proc proc rw 0 0\n/dev/sdb1 " << Path("alpha") << " ext4 rw 0 0\n";
  drives.SetMountTable(table);
  ASSERT_EQ(drives.Items()->Count(), 2);
  EXPECT_EQ(drives.Items()->Strings(0), "/");
  EXPECT_EQ(drives.Items()->Strings(1), Path("alpha"));
}

}  // namespace
