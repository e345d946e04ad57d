#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backend/tests/XDesktops.h"
#include "platform/gdi/ImageFile.h"
#include "platform/user/SystemMetrics.h"

namespace {

namespace fs = std::filesystem;

// The tour run as a program of its own on the screen the environment picks, writing its pictures
// into the folder.
void RunTour(const std::string& environment, const fs::path& folder) {
  fs::create_directories(folder);
  const std::string command = environment + " '" KELDEM_TOUR "' '" + folder.string() + "' > /dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// The picture of the main window the tour wrote.
Bitmap TourPicture(const std::string& environment, const fs::path& folder) {
  RunTour(environment, folder);
  return LoadImageFile(folder / "keldem32-main.png");
}

struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

// A command run by the shell in `folder`; `timeout` ends it should it never stop.
Outcome RunIn(const fs::path& folder, const std::string& command) {
  const std::string line = "cd '" + folder.string() + "' && timeout 60 " + command + " 2>&1";
  Outcome run;
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class TourTest : public testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("keldem-tour-test-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(TourTest, HeadlessPictureShowsTheWholeMainWindow) {
  const Bitmap shot = TourPicture("KELLIB_BACKEND=headless", folder_ / "headless");
  // The client area of the design inside a single fixed frame, a caption and a menu bar.
  const int frame = GetSystemMetrics(SM_CXDLGFRAME);
  EXPECT_EQ(shot.Width(), 548 + 2 * frame);
  EXPECT_EQ(shot.Height(), 393 + 2 * frame + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(shot.Pixel(frame + 2, frame + 2), static_cast<COLORREF>(ColorToRGB(clActiveCaption)));
  EXPECT_EQ(shot.Pixel(shot.Width() - frame - 2, shot.Height() - frame - 2),
            static_cast<COLORREF>(ColorToRGB(clBtnFace)));
}

// The pixels in which two pictures differ; every one when their sizes differ.
int Differing(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return std::max(a.Width() * a.Height(), 1);
  int differing = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) differing += a.Pixel(x, y) != b.Pixel(x, y);
  return differing;
}

int Distance(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
         std::abs(GetBValue(a) - GetBValue(b));
}

TEST_F(TourTest, EveryDialogWindowHasItsPictureAndItsSheetOfLanguages) {
  const Bitmap main = TourPicture("KELLIB_BACKEND=headless", folder_ / "headless");
  for (const char* name : {"confirm", "warning", "info", "stop", "directory", "password", "login", "imageview", "calc"}) {
    SCOPED_TRACE(name);
    const Bitmap english = LoadImageFile(folder_ / "headless" / (std::string("dialog-") + name + ".png"));
    const Bitmap sheet = LoadImageFile(folder_ / "headless" / (std::string("dialog-") + name + "-languages.png"));
    // Sixteen windows, four in a row: each at least as large as the English one.
    EXPECT_GE(sheet.Width(), 4 * english.Width());
    EXPECT_GE(sheet.Height(), 4 * english.Height());
    // The window is the active one when its picture is taken: its caption starts in the active
    // colour, not the inactive one.
    const int frame = GetSystemMetrics(SM_CXDLGFRAME);
    const COLORREF caption = english.Pixel(frame + 2, frame + 2);
    EXPECT_LT(Distance(caption, ColorToRGB(clActiveCaption)), Distance(caption, ColorToRGB(clInactiveCaption)));
  }
}

class TourOnX : public TourTest, public testing::WithParamInterface<XDesktop> {};

// Under a window manager a window shows a moment after the program showed it: the pictures wait
// for it. With the menu open the caption stays active there as on the headless screen.
TEST_P(TourOnX, ShowsTheSamePicturesAsTheHeadlessScreen) {
  std::string display;
  REQUIRE_X_DESKTOP(GetParam(), display);
  RunTour("KELLIB_BACKEND=headless", folder_ / "headless");
  RunTour("KELLIB_BACKEND=x11 DISPLAY=" + display, folder_ / "x11");
  int pictures = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / "headless")) {
    SCOPED_TRACE(entry.path().filename().string());
    ++pictures;
    EXPECT_EQ(Differing(LoadImageFile(folder_ / "x11" / entry.path().filename()), LoadImageFile(entry.path())), 0);
  }
  // The main window alone and with its menu open, the three pages of the labels window, the five
  // other category windows, the About box, the ten dialogs of the main window, and each of the
  // nine dialog windows twice.
  EXPECT_EQ(pictures, 39);
}

INSTANTIATE_TEST_SUITE_P(X11, TourOnX, testing::Values(XDesktop::Bare, XDesktop::WindowManager), XDesktopName);
// A wrong command line writes nothing: no folder named after an option, the usage and 64.
TEST_F(TourTest, UnknownOptionsAndExtraFoldersAreRefusedWithTheUsage) {
  for (const char* arguments : {"--calc", "-x", "one two", "--decimal-separator ,", "pictures --decimal-separator ,"}) {
    SCOPED_TRACE(arguments);
    const Outcome run = RunIn(folder_, "env KELLIB_BACKEND=headless '" KELDEM_TOUR "' " + std::string(arguments));
    EXPECT_EQ(run.exitCode, 64);
    EXPECT_NE(run.output.find("usage: keldem-tour [FOLDER]"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_empty(folder_)) << "the tour wrote something";
  }
  const Outcome help = RunIn(folder_, "'" KELDEM_TOUR "' --help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("usage: keldem-tour [FOLDER]"), std::string::npos) << help.output;

  // After "--" a name that looks like an option is the folder.
  const Outcome named = RunIn(folder_, "env KELLIB_BACKEND=headless '" KELDEM_TOUR "' -- --calc");
  EXPECT_EQ(named.exitCode, 0) << named.output;
  EXPECT_TRUE(fs::exists(folder_ / "--calc" / "keldem32-main.png"));
}

// KelDem32 waits for a person: on the invisible screen nobody could ever close it.
TEST_F(TourTest, KelDem32WithoutADisplaySaysSoAndFails) {
  const Outcome run = RunIn(folder_, "env -u DISPLAY -u KELLIB_BACKEND '" KELDEM32 "'");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("KelDem32: There is no display"), std::string::npos) << run.output;
}

// The display after each key, as the tour prints it with --calc; the locale's separator is the
// full stop unless the command line sets another.
TEST_F(TourTest, TheCalculatorPrintsItsDisplayAfterEachKey) {
  struct Case {
    const char* arguments;
    const char* output;
  };
  const Case cases[] = {
      {"--calc '2+3*4='", "2\n2\n3\n5\n4\n20\n"},
      {"--calc '12\\b3\\n'", "1\n12\n1\n13\n13\n"},
      {"--calc '1/3=*3='", "1\n1\n3\n 3.333333E-0001\n0.3333333\n3\n0.9999999\n"},
      {"--calc '1/3=' --decimal-separator ,", "1\n1\n3\n 3,333333E-0001\n"},
      {"--decimal-separator , --calc '2,5*2='", "2\n2,\n2,5\n2,5\n2\n5\n"},
      {"--calc '5/0=7'", "5\n5\n0\nError\nError\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = RunIn(folder_, "env LC_ALL=C '" KELDEM_TOUR "' " + std::string(c.arguments));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, c.output);
  }
  for (const char* arguments : {"--calc 1 --decimal-separator ''", "--calc 1 --decimal-separator 5",
                                "--calc 1 --decimal-separator ',,'", "--calc 1 folder"}) {
    SCOPED_TRACE(arguments);
    const Outcome run = RunIn(folder_, "'" KELDEM_TOUR "' " + std::string(arguments));
    EXPECT_EQ(run.exitCode, 64);
    EXPECT_NE(run.output.find("usage: keldem-tour [FOLDER]"), std::string::npos) << run.output;
  }
  EXPECT_TRUE(fs::is_empty(folder_)) << "the calculator run wrote something";
}

}  // namespace
