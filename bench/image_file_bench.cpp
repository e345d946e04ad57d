// Image file throughput on a full-screen picture, in bytes of pixels per second. Reading an
// uncompressed 32-bit BMP is set beside copying the same bytes, the least such a read can cost.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/gdi/ImageFile.h"

namespace {

// 1920x1080 with smooth areas and edges, like a screen of windows.
Bitmap ScreenPicture(TPixelFormat format) {
  Bitmap b(1920, 1080, format);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      b.SetPixel(x, y,
                 (x / 240 + y / 135) % 3 == 0 ? RGB(212, 208, 200) : RGB(x % 256, y % 256, 128));
  return b;
}

void Processed(benchmark::State& state, const Bitmap& b) {
  state.SetBytesProcessed(state.iterations() * b.Stride() * b.Height());
}

void BM_CopyPixels(benchmark::State& state) {
  Bitmap b = ScreenPicture(pf32bit);
  std::vector<std::uint8_t> copy(static_cast<std::size_t>(b.Stride()) * b.Height());
  for (auto _ : state) {
    std::memcpy(copy.data(), b.Bits(), copy.size());
    benchmark::DoNotOptimize(copy.data());
  }
  Processed(state, b);
}
BENCHMARK(BM_CopyPixels);

void BM_ReadBmp(benchmark::State& state) {
  Bitmap b = ScreenPicture(state.range(0) == 32 ? pf32bit : pf24bit);
  std::vector<std::uint8_t> file = WriteBmp(b);
  for (auto _ : state) benchmark::DoNotOptimize(ReadBmp(file));
  Processed(state, b);
}
BENCHMARK(BM_ReadBmp)->Arg(24)->Arg(32);

void BM_WriteBmp(benchmark::State& state) {
  Bitmap b = ScreenPicture(pf32bit);
  for (auto _ : state) benchmark::DoNotOptimize(WriteBmp(b));
  Processed(state, b);
}
BENCHMARK(BM_WriteBmp);

void BM_ReadPng(benchmark::State& state) {
  Bitmap b = ScreenPicture(pf24bit);
  std::vector<std::uint8_t> file = WritePng(b);
  for (auto _ : state) benchmark::DoNotOptimize(ReadPng(file));
  Processed(state, b);
}
BENCHMARK(BM_ReadPng)->Unit(benchmark::kMillisecond);

void BM_WritePng(benchmark::State& state) {
  Bitmap b = ScreenPicture(pf24bit);
  for (auto _ : state) benchmark::DoNotOptimize(WritePng(b));
  Processed(state, b);
}
BENCHMARK(BM_WritePng)->Unit(benchmark::kMillisecond);

}  // namespace
