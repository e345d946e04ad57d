#include <gtest/gtest.h>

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

TEST_F(TourTest, XvfbShowsTheSamePictureAsTheHeadlessScreen) {
  XvfbServer& server = XvfbServer::Shared();
  REQUIRE_XVFB(server);
  const Bitmap headless = TourPicture("KELLIB_BACKEND=headless", folder_ / "headless");
  const Bitmap x11 = TourPicture("KELLIB_BACKEND=x11 DISPLAY=" + server.Display(), folder_ / "x11");
  ASSERT_EQ(x11.Width(), headless.Width());
  ASSERT_EQ(x11.Height(), headless.Height());
  int differing = 0;
  for (int y = 0; y < x11.Height(); ++y)
    for (int x = 0; x < x11.Width(); ++x) differing += x11.Pixel(x, y) != headless.Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

}  // namespace
