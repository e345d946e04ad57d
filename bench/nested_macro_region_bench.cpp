// Macro regions that place one another: M(k) places M(k-1) ten times, down to M1, and the form
// places the deepest. Kept regions make each level once, so the cost grows with the depth;
// regions that keep nothing are made for every placement, ten times more per level, until the
// work limit of the outermost translation stops them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ombrix/macro/MacroExternalRegion.h"
#include "ombrix/runtime/OXCoordinator.h"
#include "ombrix/runtime/Ombrix.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/user/Desktop.h"
#include "platform/vcl/forms/Forms.h"

namespace {

struct FanOutForm {
  FanOutForm(int depth, bool keep) {
    form->SetBounds(40, 30, 640, 480);
    for (int k = 1; k <= depth; ++k) {
      auto* level = new TMacrosExtRgn(form.get());
      level->SetName("M" + std::to_string(k));
      level->SetOwnRegion(keep);
      std::string macro = "E0,0,6,6";
      if (k > 1) {
        macro.clear();
        for (int i = 0; i < 10; ++i)
          macro += (i ? "\r\nTLT" : "TLT") + std::to_string(7 * i) + ",0,M" + std::to_string(k - 1);
      }
      level->SetRegion(macro);
      levels.push_back(level);
    }
    placing = "R0,0,W,H\r\nX\r\nTLT0,0,M" + std::to_string(depth);
  }
  // The form's macro translated afresh: every kept region dropped first.
  std::optional<Region> Translate() {
    levels.front()->RgnChanged();
    return GetCoordinator(form.get())->CreateRegion(placing, "FormRegion1");
  }
  Desktop desktop{std::make_unique<HeadlessBackend>()};
  std::unique_ptr<TForm> form{TCustomForm::CreateNew<TForm>(nullptr)};
  std::vector<TMacrosExtRgn*> levels;
  std::string placing;
};

void BM_NestedMacroRegionsKept(benchmark::State& state) {
  FanOutForm fanOut(static_cast<int>(state.range(0)), true);
  if (!fanOut.Translate()) {
    state.SkipWithError("no region");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(fanOut.Translate());
  state.counters["translations"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_NestedMacroRegionsKept)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

void BM_NestedMacroRegionsMadeForEachPlacement(benchmark::State& state) {
  FanOutForm fanOut(static_cast<int>(state.range(0)), false);
  double translations = 0;
  for (int k = 0; k < state.range(0); ++k) translations = translations * 10 + 1;
  for (auto _ : state) benchmark::DoNotOptimize(fanOut.Translate());
  state.counters["translations_asked"] = translations;
}
// Depth 9 asks for 10^8 translations: the limit of the outermost one ends it.
BENCHMARK(BM_NestedMacroRegionsMadeForEachPlacement)->DenseRange(1, 6)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace
