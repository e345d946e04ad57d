// Screenshots of the virtual screen and of single windows as PNG files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/backend/HeadlessBackend.h"
#include "platform/gdi/ImageFile.h"

namespace {
class HeadlessScreenshot : public ::testing::Test {
protected:
  // The process id in the folder name keeps test programs that run at the same time from
  // overwriting or deleting each other's files.
  HeadlessScreenshot()
      : dir(std::filesystem::path(::testing::TempDir()) /
            ("screenshots-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir);
  }
  ~HeadlessScreenshot() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  HeadlessBackend screen;
};

TEST_F(HeadlessScreenshot, ScreenAndCoveredWindowAreWrittenOpaque) {
  screen.SetScreenSize({64, 48});
  Bitmap red(20, 20), blue(20, 20);
  red.Fill(RGB(255, 0, 0));
  blue.Fill(RGB(0, 0, 255));
  // Three different channel values in one corner reveal swapped colour channels as well as a
  // flipped or shifted image.
  blue.SetPixel(0, 0, RGB(1, 2, 3));
  BackendWindowId below = screen.CreateTopLevel({10, 10, 30, 30});
  BackendWindowId above = screen.CreateTopLevel({15, 15, 35, 35});
  for (auto [id, fb] : {std::pair{below, &blue}, std::pair{above, &red}}) {
    screen.Show(id, true);
    screen.Present(id, *fb, Region::Rect(0, 0, 20, 20));
  }

  screen.ScreenshotPNG(dir / "screen.png");
  Bitmap shot = LoadImageFile(dir / "screen.png");
  ASSERT_EQ(shot.Width(), 64);
  ASSERT_EQ(shot.Height(), 48);
  EXPECT_EQ(shot.PixelFormat(), pf24bit) << "no alpha channel that would make it clear";
  EXPECT_EQ(shot.Pixel(0, 0), ColorToRGB(clBackground));
  EXPECT_EQ(shot.Pixel(10, 10), RGB(1, 2, 3));
  // The windows overlap from 15 to 29, so (20, 20) shows the upper, red one, while (10, 10) is the
  // lower window's marked corner.
  EXPECT_EQ(shot.Pixel(20, 20), RGB(255, 0, 0));

  screen.WindowScreenshotPNG(below, dir / "below.png");
  Bitmap window = LoadImageFile(dir / "below.png");
  ASSERT_EQ(window.Width(), 20);
  EXPECT_EQ(window.Pixel(0, 0), RGB(1, 2, 3));
  // Window pixel (10, 10) is the same spot as screen pixel (20, 20), which was red above. The
  // window shot must come from the window's own picture, not be cut from the screen.
  EXPECT_EQ(window.Pixel(10, 10), RGB(0, 0, 255)) << "the covered part is there too";
}

TEST_F(HeadlessScreenshot, FailuresRaise) {
  BackendWindowId unpresented = screen.CreateTopLevel({0, 0, 10, 10});
  // The window exists but has never been presented, so there is no picture to write.
  EXPECT_THROW(screen.WindowScreenshotPNG(unpresented, dir / "w.png"), EBackendError);
  // Missing folders are not created on the way; the write fails instead.
  EXPECT_THROW(screen.ScreenshotPNG(dir / "no-such-folder" / "s.png"), EWriteError);
}
}  // namespace
