// A shaped form resized: every WM_SIZE translates the form region's macro again against the new
// size and gives the window the new region. Timed per message, for a few shapes of macro, and
// for a real resize (which also moves the frame and repaints).
#include <benchmark/benchmark.h>

#include <memory>

#include "ombrix/runtime/RegionParts.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/vcl/forms/Forms.h"

namespace {

const char* const kMacros[] = {
    // the whole window with rounded corners
    "U0,0,W,H,40,40",
    // rounded with a hole and a caption bar cut out of the top
    "U0,0,W,H,60,60\r\nD\r\nEW/3,H/3,W*2/3,H*2/3\r\nD\r\nRX+40,Y,R-40,C",
    // a star of two polygons over an ellipse, in a block
    "E0,0,W,H\r\nX\r\n{\r\nLW/2,0,W*3/5,H*2/5,W,H/2,W*3/5,H*3/5,W/2,H,W*2/5,H*3/5,0,H/2,W*2/5,H*2/5\r\nO\r\n"
    "WW/4,H/4,W*3/4,H/4,W*3/4,H*3/4,W/4,H*3/4\r\n}",
};

struct ShapedForm {
  explicit ShapedForm(const char* macro) {
    form->SetBorderStyle(bsSizeable);
    form->SetBounds(40, 30, 640, 480);
    form->Show();
    region->SetRegion(macro);
  }
  Desktop desktop{std::make_unique<HeadlessBackend>()};
  std::unique_ptr<TForm> form{TCustomForm::CreateNew<TForm>(nullptr)};
  TFormRegion* region = new TFormRegion(form.get());
};

void BM_FormRegionRebuildOnWmSize(benchmark::State& state) {
  ShapedForm shaped(kMacros[state.range(0)]);
  HWND window = shaped.form->Handle();
  for (auto _ : state) SendMessage(window, WM_SIZE, 0, MAKELPARAM(632, 453));
  state.counters["rects"] = static_cast<double>(shaped.region->BuiltRegion()->Rects().size());
}
BENCHMARK(BM_FormRegionRebuildOnWmSize)->DenseRange(0, 2);

void BM_FormRegionResize(benchmark::State& state) {
  ShapedForm shaped(kMacros[state.range(0)]);
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    shaped.form->SetBounds(40, 30, wide ? 700 : 640, wide ? 520 : 480);
  }
}
BENCHMARK(BM_FormRegionResize)->DenseRange(0, 2);

}  // namespace
