#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backend/tests/XvfbServer.h"
#include "platform/gdi/ImageFile.h"
#include "platform/user/SystemMetrics.h"

namespace {

namespace fs = std::filesystem;

// The tour run as a program of its own on the screen the environment picks; answers the picture
// of the main window it wrote.
Bitmap TourPicture(const std::string& environment, const fs::path& folder) {
  fs::create_directories(folder);
  const std::string command = environment + " '" KELDEM_TOUR "' '" + folder.string() + "' > /dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return LoadImageFile(folder / "keldem32-main.png");
}

class TourTest : public testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("keldem-tour-test-" + std::to_string(getpid()));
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
  for (const char* name : {"confirm", "warning", "info", "stop", "directory", "password", "login", "imageview"}) {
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

TEST_F(TourTest, XvfbShowsTheSamePicturesAsTheHeadlessScreen) {
  XvfbServer& server = XvfbServer::Shared();
  REQUIRE_XVFB(server);
  const Bitmap headless = TourPicture("KELLIB_BACKEND=headless", folder_ / "headless");
  const Bitmap x11 = TourPicture("KELLIB_BACKEND=x11 DISPLAY=" + server.Display(), folder_ / "x11");
  EXPECT_EQ(Differing(x11, headless), 0);
  int pictures = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / "headless")) {
    SCOPED_TRACE(entry.path().filename().string());
    ++pictures;
    EXPECT_EQ(Differing(LoadImageFile(folder_ / "x11" / entry.path().filename()), LoadImageFile(entry.path())), 0);
  }
  // The main window, the three pages of the labels window, the five other category windows, the
  // About box, the eight dialogs of the main window, and each of the eight dialog windows twice.
  EXPECT_EQ(pictures, 34);
}

}  // namespace
