// What the canvas adds over drawing on its device context directly: the same small drawings
// (the size controls paint at) through both. Compare each Canvas benchmark with its DC twin.
#include <benchmark/benchmark.h>

#include "platform/gdi/DC.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/Canvas.h"

namespace {

// A 32x32 sprite whose lower-left colour (the transparent one) covers half of it.
TBitmap& Sprite() {
  // Built on the first call and shared by later ones: after SetSize the bitmap is no longer empty,
  // so the drawing is not repeated.
  static TBitmap sprite;
  if (sprite.Empty()) {
    sprite.SetSize(32, 32);
    sprite.Canvas()->Brush()->SetColor(clFuchsia);
    sprite.Canvas()->FillRect({0, 0, 32, 32});
    sprite.Canvas()->Brush()->SetColor(clNavy);
    // Painted after the full fuchsia fill, this covers rows 0 to 15. Rows 16 to 31 stay fuchsia,
    // and with them the lower-left pixel that sets the transparent colour.
    sprite.Canvas()->FillRect({0, 0, 32, 16});
    sprite.SetTransparent(true);
  }
  return sprite;
}

void BM_CanvasFillRect(benchmark::State& state) {
  TBitmap target;
  target.SetSize(200, 100);
  TCanvas& canvas = *target.Canvas();
  canvas.Brush()->SetColor(clBtnFace);
  // An 80x23 rectangle; the DC twin fills the same one.
  for (auto _ : state) canvas.FillRect({10, 10, 90, 33});
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CanvasFillRect);

void BM_DCFillRect(benchmark::State& state) {
  Bitmap target(200, 100);
  DC dc(target);
  // The system colour is turned into a plain RGB value once, outside the timed loop.
  const Brush brush(ColorToRGB(clBtnFace));
  for (auto _ : state) dc.FillRect({10, 10, 90, 33}, brush);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DCFillRect);

void BM_CanvasTextOut(benchmark::State& state) {
  TBitmap target;
  target.SetSize(200, 100);
  TCanvas& canvas = *target.Canvas();
  // A clear brush leaves the background behind the text alone, as TRANSPARENT does in the DC twin.
  canvas.Brush()->SetStyle(bsClear);
  for (auto _ : state) canvas.TextOut(10, 10, "Cancel");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CanvasTextOut);

void BM_DCTextOut(benchmark::State& state) {
  Bitmap target(200, 100);
  DC dc(target);
  TFont font;
  dc.SelectObject(font.Handle());
  dc.SetBkMode(TRANSPARENT);
  for (auto _ : state) dc.TextOut(10, 10, "Cancel");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DCTextOut);

void BM_CanvasDrawTransparent(benchmark::State& state) {
  TBitmap target;
  target.SetSize(200, 100);
  // Canvas() and Sprite() are called in each pass, so these lookups count as part of the canvas's
  // cost.
  for (auto _ : state) target.Canvas()->Draw(20, 20, &Sprite());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CanvasDrawTransparent);

void BM_DCTransparentBlt(benchmark::State& state) {
  Bitmap target(200, 100);
  DC dc(target);
  const Bitmap& sprite = Sprite().Image();
  // Source and target are both 32x32, so nothing is scaled. The transparent colour is named here,
  // where the canvas version takes it from the sprite.
  for (auto _ : state) dc.TransparentBlt(20, 20, 32, 32, sprite, 0, 0, 32, 32, clFuchsia);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DCTransparentBlt);

}  // namespace
