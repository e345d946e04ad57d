// Text throughput, each beside a baseline that does only the final work with pixman: the counter
// "ratio" is our time over the baseline's.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/PairedTiming.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/FontData.h"
#include "platform/gdi/RegionImpl.h"
#include "platform/gdi/TextPlacement.h"

namespace {
// Times drawing a line of text and turning a line's outline into a region. Before timing, each
// benchmark runs the text code once to get its result in pieces: glyph masks with their positions,
// or the region's rectangles. The baseline then only puts those pieces together with pixman, so
// the ratio shows what placing and outlining the text add.
const std::string kLine60 = "The quick brown fox jumps over the lazy dog, then naps again.";
const std::string kLine40 = "Shaped windows follow their text outline";

Font BenchFont(int height) {
  LogFont lf;
  // As in GDI, a negative height is the character height without internal leading, so -13 asks for
  // 13 pixels.
  lf.lfHeight = height;
  lf.lfFaceName = "Arial";
  return Font(lf);
}

}  // namespace

static void BM_DrawText60Chars(benchmark::State& state) {
  Bitmap bm(640, 32);
  DC dc(bm);
  const Font font = BenchFont(-13);
  dc.SelectObject(font);
  dc.SetBkMode(TRANSPARENT);

  // The baseline composites the same cached glyph masks at the same places.
  const TextPlacement placed = PlaceText(font.Data(), TA_LEFT | TA_TOP, {2, 2}, kLine60);
  // The image points into the storage of rows. Moving a Mask keeps that storage in place, so the
  // pointer holds while masks grows; a copied Mask would still point at the original's rows.
  struct Mask { pixman_image_t* image; std::vector<std::uint32_t> rows; int x, y, w, h; };
  std::vector<Mask> masks;
  for (std::size_t i = 0; i < placed.glyphs.size(); ++i) {
    const GlyphImage& g = font.Data().Image(placed.glyphs[i]);
    // Glyphs without pixels, such as a space, have nothing to composite.
    if (g.width == 0 || g.height == 0) continue;
    // Rounds the row up to the multiple of four bytes that pixman requires: a width of 9 gives 12.
    const int stride = (g.width + 3) & ~3;
    Mask m{nullptr, std::vector<std::uint32_t>(static_cast<std::size_t>(stride) * g.height / 4), 0, 0, g.width, g.height};
    // Coverage rows are packed at g.width bytes but the mask's are stride bytes apart, so they are
    // copied one by one.
    for (int y = 0; y < g.height; ++y)
      std::memcpy(reinterpret_cast<std::uint8_t*>(m.rows.data()) + y * stride, &g.coverage[static_cast<std::size_t>(y) * g.width],
                  static_cast<std::size_t>(g.width));
    m.image = pixman_image_create_bits(PIXMAN_a8, g.width, g.height, m.rows.data(), stride);
    // The cast drops the pen's fraction before the glyph's own offset is added.
    m.x = static_cast<int>(placed.pens[i].x) + g.left;
    m.y = static_cast<int>(placed.pens[i].y) + g.top;
    masks.push_back(std::move(m));
  }
  // Wraps the bitmap that the DC draws on, so both sides write to the same pixels.
  pixman_image_t* dest = pixman_image_create_bits(PIXMAN_x8r8g8b8, bm.Width(), bm.Height(),
                                                  reinterpret_cast<std::uint32_t*>(bm.Bits()), bm.Stride());
  pixman_color_t black{0, 0, 0, 0xFFFF};
  pixman_image_t* solid = pixman_image_create_solid_fill(&black);

  BesideReference(
      state,
      [&] {
        TRect rect{2, 2, 638, 30};
        benchmark::DoNotOptimize(dc.DrawText(kLine60, rect, DT_SINGLELINE | DT_NOPREFIX));
      },
      [&] {
        for (const Mask& m : masks)
          pixman_image_composite32(PIXMAN_OP_OVER, solid, m.image, dest, 0, 0, 0, 0, m.x, m.y, m.w, m.h);
        benchmark::DoNotOptimize(bm.Bits());
      });
  // The images go first, while the rows they point into still exist.
  for (Mask& m : masks) pixman_image_unref(m.image);
  pixman_image_unref(solid);
  pixman_image_unref(dest);
}
BENCHMARK(BM_DrawText60Chars);

static void BM_TextOutlineRegion40Chars(benchmark::State& state) {
  const Font font = BenchFont(-24);
  // A new Path for each call, so the outline is traced again in each pass.
  const auto outline = [&] {
    Path path;
    path.Text(font, TA_LEFT | TA_TOP, false, {0, 0}, kLine40);
    return *path.ToRegion();
  };
  // The baseline builds the same region from its rectangles.
  std::vector<pixman_box32_t> boxes;
  for (const TRect& r : outline().Rects()) boxes.push_back({r.Left, r.Top, r.Right, r.Bottom});
  state.counters["rectangles"] = static_cast<double>(boxes.size());
  BesideReference(
      state, [&] { benchmark::DoNotOptimize(outline().Box()); },
      [&] {
        pixman_region32_t region;
        pixman_region32_init_rects(&region, boxes.data(), static_cast<int>(boxes.size()));
        benchmark::DoNotOptimize(pixman_region32_extents(&region));
        pixman_region32_fini(&region);
      });
}
BENCHMARK(BM_TextOutlineRegion40Chars);
