// The region macro interpreter beside building and combining the same regions directly: the
// "ratio" counter is the cost of translating the text over the cost of the region work alone.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/PairedTiming.h"
#include "ombrix/macro/RegionMacro.h"
#include "ombrix/macro/tests/FakeMacroHost.h"

namespace {

// One line of the macro: a shape, an operator, or a block bracket.
struct Step {
  std::string line;
  CombineMode mode = RGN_OR;
  TRect box;
  std::vector<TPoint> points;

  explicit Step(std::string text, CombineMode m = RGN_OR, TRect b = {}, std::vector<TPoint> p = {})
      : line(std::move(text)), mode(m), box(b), points(std::move(p)) {}
};

// 200 lines of rectangles, ellipses, rounded rectangles and polygons across an 800 x 600 window,
// with an operator every few lines and a block every 25.
std::vector<Step> MixedMacro() {
  std::vector<Step> steps;
  const CombineMode modes[] = {RGN_OR, RGN_XOR, RGN_OR, RGN_DIFF};
  const char modeLetters[] = {'O', 'X', 'O', 'D'};
  for (int i = 0; steps.size() < 200; ++i) {
    if (i % 25 == 5) steps.emplace_back("{");
    if (i % 25 == 17) steps.emplace_back("}");
    if (i % 7 == 3) steps.emplace_back(std::string(1, modeLetters[i % 4]), modes[i % 4]);
    const int x = (i * 37) % 700, y = (i * 53) % 500, w = 40 + (i * 11) % 90, h = 30 + (i * 17) % 80;
    const std::string box = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + w) + "," +
                            std::to_string(y + h);
    const TRect rect{x, y, x + w, y + h};
    switch (i % 4) {
      case 0: steps.emplace_back("R" + box, RGN_OR, rect); break;
      case 1: steps.emplace_back("E" + box, RGN_OR, rect); break;
      case 2: steps.emplace_back("U" + box + ",20,16", RGN_OR, rect); break;
      default: {
        Step polygon{"L", RGN_OR, rect, {{x, y}, {x + w, y + h / 3}, {x + w / 2, y + h}, {x, y + h / 2}}};
        for (const TPoint& p : polygon.points)
          polygon.line += std::to_string(p.X) + "," + std::to_string(p.Y) + (&p == &polygon.points.back() ? "" : ",");
        steps.push_back(std::move(polygon));
      }
    }
  }
  while (steps.back().line == "{") steps.pop_back();
  return steps;
}

std::string MacroText(const std::vector<Step>& steps) {
  std::string text;
  for (const Step& s : steps) text += (text.empty() ? "" : "\r\n") + s.line;
  return text;
}

// The same regions built and joined by hand, level by level as the macro nests them.
std::optional<Region> BuildDirectly(const std::vector<Step>& steps) {
  struct Level {
    std::optional<Region> accumulated;
    CombineMode mode = RGN_OR;
  };
  std::vector<Level> levels(1);
  auto join = [&](std::optional<Region> item) {
    if (!item) return;
    Level& level = levels.back();
    if (!level.accumulated) level.accumulated = std::move(item);
    else level.accumulated->CombineWith(*item, level.mode);
  };
  for (const Step& s : steps) {
    const char c = s.line[0];
    if (c == '{') {
      levels.emplace_back();
    } else if (c == '}') {
      std::optional<Region> block = std::move(levels.back().accumulated);
      levels.pop_back();
      join(std::move(block));
    } else if (c == 'O' || c == 'X' || c == 'D') {
      levels.back().mode = s.mode;
    } else {
      switch (c) {
        case 'R': join(Region::Rect(s.box)); break;
        case 'E': join(Region::Ellipse(s.box)); break;
        case 'U': join(Region::RoundRect(s.box, 20, 16)); break;
        default: join(Region::Polygon(s.points, ALTERNATE)); break;
      }
    }
  }
  return std::move(levels.front().accumulated);
}

}  // namespace

static void BM_RegionMacroMixed200Lines(benchmark::State& state) {
  const std::vector<Step> steps = MixedMacro();
  const std::string macro = MacroText(steps);
  FakeMacroHost host(SizeableForm());
  if (CreateRegion(host, macro, "FormRegion1") != BuildDirectly(steps)) {
    state.SkipWithError("the macro and the direct build differ");
    return;
  }
  auto translate = [&] { benchmark::DoNotOptimize(CreateRegion(host, macro, "FormRegion1")); };
  for (auto _ : state) translate();
  const Paired t = TimePaired(translate, [&] { benchmark::DoNotOptimize(BuildDirectly(steps)); });
  state.counters["direct_ns"] = t.reference;
  state.counters["ratio"] = t.ours / t.reference;
}
BENCHMARK(BM_RegionMacroMixed200Lines);
