#include <gtest/gtest.h>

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

class TourOnX : public TourTest, public testing::WithParamInterface<XDesktop> {};

// Under a window manager the window shows a moment after the program showed it: the pictures
// wait for it. With the menu open the caption stays active there as on the headless screen.
TEST_P(TourOnX, ShowsTheSamePicturesAsTheHeadlessScreen) {
  std::string display;
  REQUIRE_X_DESKTOP(GetParam(), display);
  RunTour("KELLIB_BACKEND=headless", folder_ / "headless");
  RunTour("KELLIB_BACKEND=x11 DISPLAY=" + display, folder_ / "x11");
  for (const char* name : {"keldem32-main.png", "keldem32-menu.png"}) {
    SCOPED_TRACE(name);
    const Bitmap headless = LoadImageFile(folder_ / "headless" / name);
    const Bitmap x11 = LoadImageFile(folder_ / "x11" / name);
    ASSERT_EQ(x11.Width(), headless.Width());
    ASSERT_EQ(x11.Height(), headless.Height());
    int differing = 0;
    for (int y = 0; y < x11.Height(); ++y)
      for (int x = 0; x < x11.Width(); ++x) differing += x11.Pixel(x, y) != headless.Pixel(x, y);
    EXPECT_EQ(differing, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(X11, TourOnX, testing::Values(XDesktop::Bare, XDesktop::WindowManager), XDesktopName);

// A wrong command line writes nothing: no folder named after an option, the usage and 64.
TEST_F(TourTest, UnknownOptionsAndExtraFoldersAreRefusedWithTheUsage) {
  for (const char* arguments : {"--calc", "-x", "one two"}) {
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

}  // namespace
