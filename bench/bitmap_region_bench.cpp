// A picture turned into a region beside pixman building the region of the same rectangles in
// one call: the "ratio" counter is the cost of scanning the pixels and gathering the runs in
// batches, over the cost of the region work alone.
#include <benchmark/benchmark.h>

#include <pixman.h>

#include <vector>

#include "bench/PairedTiming.h"
#include "ombrix/macro/BitmapRegion.h"

namespace {

constexpr COLORREF kTransparent = 0x008080;  // olive

// 1024 x 1024 pixels in runs of 1 to 7 pixels that shift from row to row, so that no two rows
// are alike: about 130 000 runs.
Bitmap ManyRuns() {
  Bitmap picture(1024, 1024);
  picture.Fill(kTransparent);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if ((x / (1 + y % 7) + y) % 2 == 0) picture.SetPixel(x, y, 0x204060);
  return picture;
}

// The runs of every row, as the picture region is made of them.
std::vector<pixman_box32_t> Runs(const Bitmap& picture) {
  std::vector<pixman_box32_t> boxes;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width();) {
      if (picture.Pixel(x, y) == kTransparent) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < picture.Width() && picture.Pixel(x, y) != kTransparent) ++x;
      boxes.push_back({start, y, x, y + 1});
    }
  return boxes;
}

}  // namespace

static void BM_BitmapToRgnManyRuns(benchmark::State& state) {
  const Bitmap picture = ManyRuns();
  const std::vector<pixman_box32_t> boxes = Runs(picture);
  state.counters["runs"] = static_cast<double>(boxes.size());
  BesideReference(
      state, [&] { benchmark::DoNotOptimize(BitmapToRgn(picture, kTransparent, false)); },
      [&] {
        pixman_region32_t region;
        pixman_region32_init_rects(&region, boxes.data(), static_cast<int>(boxes.size()));
        benchmark::DoNotOptimize(pixman_region32_n_rects(&region));
        pixman_region32_fini(&region);
      });
}
BENCHMARK(BM_BitmapToRgnManyRuns)->Unit(benchmark::kMillisecond);
