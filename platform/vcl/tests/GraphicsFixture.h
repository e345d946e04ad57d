#pragma once
// Helpers for the graphics tests: a folder of their own for files, small pictures whose pixels
// say where they came from, and an icon file built field by field.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/tests/IconFixture.h"
#include "platform/vcl/graphics/GraphicsObjects.h"
#include "platform/vcl/graphics/Picture.h"

// A folder removed with everything in it when the test ends; tests run in parallel processes,
// so its name carries the test's name and the process.
class TempFolder {
public:
  TempFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::path(testing::TempDir()) /
            (std::string("vcl_") + test->test_suite_name() + "_" + test->name() + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
  std::filesystem::path path_;
};

// Counts the OnChange notifications of a font, pen or brush.
struct ChangeCounter {
  int count = 0;
  void Changed(TObject*) { ++count; }
  void Watch(TGraphicsObject& object) { object.SetOnChange(TNotifyEvent(this, &ChangeCounter::Changed)); }
};

// What a graphic or a picture reported, as "<sender's class> changed" and
// "<sender's class> <stage> <percent>".
struct GraphicsLog {
  std::vector<std::string> events;
  void Changed(TObject* sender) { events.push_back(sender->ClassName() + " changed"); }
  void Progress(TObject* sender, TProgressStage stage, std::uint8_t percent, bool, const TRect&, const std::string&) {
    events.push_back(sender->ClassName() + " " + GetEnumName(stage) + " " + std::to_string(percent));
  }
  template <class Notifier>
  void Watch(Notifier& notifier) {
    notifier.SetOnChange(TNotifyEvent(this, &GraphicsLog::Changed));
    notifier.SetOnProgress(TProgressEvent(this, &GraphicsLog::Progress));
  }
};

// Every pixel different: red from x, green from y, blue from both.
inline Bitmap Gradient(int width, int height, TPixelFormat format = pf24bit) {
  Bitmap bm(width, height, format);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bm.SetPixel(x, y, RGB(x * 17 % 256, y * 29 % 256, (x + y) * 7 % 256));
  return bm;
}

inline Bitmap Filled(int width, int height, COLORREF color, TPixelFormat format = pf24bit) {
  Bitmap bm(width, height, format);
  bm.Fill(color);
  return bm;
}

// A 4x4 icon: the left two columns see-through (black colour, white mask), the right two red.
inline std::vector<std::uint8_t> SeeThroughIconFile() {
  DibSpec colour;
  colour.width = 4;
  for (int row = 0; row < 4; ++row)
    for (int x = 0; x < 4; ++x) {
      const bool opaque = x >= 2;
      colour.rows.insert(colour.rows.end(), {0, 0, static_cast<std::uint8_t>(opaque ? 255 : 0)});
    }
  std::vector<std::uint8_t> mask;
  for (int row = 0; row < 4; ++row) mask.insert(mask.end(), {0xC0, 0, 0, 0});
  return IconFileBytes({{4, 4, IconDib(colour, 4, mask), 1, 24}});
}
