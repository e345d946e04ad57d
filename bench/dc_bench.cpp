// Device context throughput on a full-HD surface, each beside pixman doing the same final work
// on the same pixels.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>

#include "bench/PairedTiming.h"
#include "platform/gdi/DC.h"

namespace {

// Sets up bitmaps and times fills and copies on them through a DC. Except in the XOR benchmark,
// pixman images are wrapped around the bitmaps' own pixels, so both sides work on the same memory,
// and BesideReference times them by turns. The images do not own those pixels and are released
// before the bitmaps go out of scope. ClobberMemory after the drawing makes the compiler treat the
// writes as needed. Items processed are pixels.
constexpr int kWidth = 1920, kHeight = 1080;

void BM_FillRectFullHD(benchmark::State& state) {
  const TPixelFormat format = state.range(0) == 32 ? pf32bit : pf24bit;
  Bitmap bitmap(kWidth, kHeight, format);
  DC dc(bitmap);
  const Brush brush(clBtnFace);
  // The pixman format has to follow the bitmap's, or the two sides would write different layouts.
  // The stride is given in bytes and pixman requires a multiple of four.
  pixman_image_t* image = pixman_image_create_bits(
      format == pf32bit ? PIXMAN_x8r8g8b8 : PIXMAN_r8g8b8, kWidth, kHeight,
      reinterpret_cast<std::uint32_t*>(bitmap.Bits()), bitmap.Stride());
  // pixman colours have 16 bits a channel, so the byte 0xD4 becomes 0xD4D4. This is 212, 208, 200
  // and opaque.
  const pixman_color_t face{0xD4D4, 0xD0D0, 0xC8C8, 0xFFFF};
  const pixman_box32_t all{0, 0, kWidth, kHeight};
  BesideReference(
      state,
      [&] {
        dc.FillRect({0, 0, kWidth, kHeight}, brush);
        benchmark::ClobberMemory();
      },
      [&] {
        pixman_image_fill_boxes(PIXMAN_OP_SRC, image, &face, 1, &all);
        benchmark::ClobberMemory();
      });
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  pixman_image_unref(image);
}
BENCHMARK(BM_FillRectFullHD)->Arg(32)->Arg(24)->Unit(benchmark::kMicrosecond);

// Many small fills, as controls paint their faces: the cost of each call beyond the pixels.
void BM_FillRectSmall(benchmark::State& state) {
  constexpr int kSide = 16, kCount = 256;
  Bitmap bitmap(kWidth, kHeight);
  DC dc(bitmap);
  const Brush brush(clBtnFace);
  pixman_image_t* image = pixman_image_create_bits(
      PIXMAN_x8r8g8b8, kWidth, kHeight, reinterpret_cast<std::uint32_t*>(bitmap.Bits()),
      bitmap.Stride());
  const pixman_color_t face{0xD4D4, 0xD0D0, 0xC8C8, 0xFFFF};
  BesideReference(
      state,
      [&] {
        // The squares move by 7 and 3 pixels and so overlap. The last starts at 255 * 7 = 1785,
        // 255 * 3 = 765 and ends at 1801, 781. The remainders would keep squares inside the bitmap
        // for larger counts too.
        for (int i = 0; i < kCount; ++i)
          dc.FillRect(Bounds(i * 7 % 1900, i * 3 % 1060, kSide, kSide), brush);
        benchmark::ClobberMemory();
      },
      [&] {
        // One pixman call per square, though it could take all boxes at once, so that both sides
        // pay the cost of a call 256 times. The box holds edges where Bounds takes a size.
        for (int i = 0; i < kCount; ++i) {
          const pixman_box32_t box{i * 7 % 1900, i * 3 % 1060, i * 7 % 1900 + kSide,
                                   i * 3 % 1060 + kSide};
          pixman_image_fill_boxes(PIXMAN_OP_SRC, image, &face, 1, &box);
        }
        benchmark::ClobberMemory();
      });
  // Overlapping pixels count each time they are filled: 256 squares of 256 pixels make 65536 a
  // pass.
  state.SetItemsProcessed(state.iterations() * kCount * kSide * kSide);
  pixman_image_unref(image);
}
BENCHMARK(BM_FillRectSmall)->Unit(benchmark::kMicrosecond);

void BM_BitBltCopyFullHD(benchmark::State& state) {
  Bitmap source(kWidth, kHeight), dest(kWidth, kHeight);
  source.Fill(RGB(10, 20, 30));
  DC dc(dest);
  pixman_image_t* from = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, kWidth, kHeight, reinterpret_cast<std::uint32_t*>(source.Bits()),
      source.Stride());
  pixman_image_t* to = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, kWidth, kHeight, reinterpret_cast<std::uint32_t*>(dest.Bits()),
      dest.Stride());
  BesideReference(
      state,
      [&] {
        dc.BitBlt(0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
      },
      [&] {
        // With equal formats, no mask and the SRC operator, pixman has a plain copy to do as well.
        pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, kWidth,
                                 kHeight);
        benchmark::ClobberMemory();
      });
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  pixman_image_unref(from);
  pixman_image_unref(to);
}
BENCHMARK(BM_BitBltCopyFullHD)->Unit(benchmark::kMicrosecond);

// The pixel-by-pixel raster operation path, for scale against the straight copy.
void BM_BitBltXorFullHD(benchmark::State& state) {
  Bitmap source(kWidth, kHeight), dest(kWidth, kHeight);
  DC dc(dest);
  for (auto _ : state) {
    // SRCINVERT stores target XOR source, so unlike a copy it must also read the target.
    dc.BitBlt(0, 0, kWidth, kHeight, source, 0, 0, SRCINVERT);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_BitBltXorFullHD)->Unit(benchmark::kMillisecond);

}  // namespace
