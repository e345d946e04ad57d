// Form file costs over the number of components, beside the cost of parsing the same text: a form
// of N panels, each holding a button, as a large dialog's design is. Reading, writing and
// destroying should all grow in step with the text. The memory a parsed tree holds is measured
// per value and per character of text, for designs and the densest lists real files have.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "platform/core/FormParser.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/core/tests/FormTestClasses.h"

namespace {

using Clock = std::chrono::steady_clock;

// Makes a form's text in memory, then times parsing it or writing it out again. DesignOf registers
// the test classes and builds the form, so it runs before ReadComponent in both benchmarks. Its
// argument is the number of panels: 10 panels with a button each make 21 components with the form.
// The form is passed to them as owner, so nothing deletes them here, while each button's parent is
// its panel, which nests the design.
std::string DesignOf(int panels) {
  RegisterFormTestClasses();
  TTestForm form(nullptr);
  form.SetName("Form");
  for (int i = 0; i < panels; ++i) {
    auto* panel = new TTestPanel(&form);
    panel->SetName("Panel" + std::to_string(i));
    panel->SetParent(&form);
    panel->SetLeft(i * 8);
    panel->SetCaption("Panel number " + std::to_string(i));
    panel->Lines()->SetText("one\ntwo\nthree");
    auto* button = new TTestButton(&form);
    button->SetName("Button" + std::to_string(i));
    button->SetParent(panel);
    button->SetKind(tbkOk);
  }
  return WriteComponent(form);
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The fastest of a few parses of text, in seconds.
double ParseSeconds(const std::string& text) {
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(ParseFormFile(text));
    best = std::min(best, Seconds(Clock::now() - t0));
  }
  return best;
}

void BM_FormFileParse(benchmark::State& state) {
  const std::string text = DesignOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ParseFormFile(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FormFileParse)->RangeMultiplier(2)->Range(625, 5000)->Complexity()->Unit(benchmark::kMillisecond);

// Parsing and building the components, without destroying them; per_parse is the time of a
// read over the time of a parse of the same text.
void BM_FormFileRead(benchmark::State& state) {
  const std::string text = DesignOf(static_cast<int>(state.range(0)));
  double total = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    std::unique_ptr<TComponent> form = ReadComponent(text);
    const double elapsed = Seconds(Clock::now() - t0);
    state.SetIterationTime(elapsed);
    total += elapsed;
  }
  state.SetComplexityN(state.range(0));
  state.counters["per_parse"] = total / static_cast<double>(state.iterations()) / ParseSeconds(text);
}
BENCHMARK(BM_FormFileRead)->RangeMultiplier(2)->Range(625, 5000)->Complexity()->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FormFileDestroy(benchmark::State& state) {
  const std::string text = DesignOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::unique_ptr<TComponent> form = ReadComponent(text);
    const auto t0 = Clock::now();
    form.reset();
    state.SetIterationTime(Seconds(Clock::now() - t0));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FormFileDestroy)->RangeMultiplier(2)->Range(625, 5000)->Complexity()->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FormFileWrite(benchmark::State& state) {
  std::unique_ptr<TComponent> form = ReadComponent(DesignOf(static_cast<int>(state.range(0))));
  std::size_t size = 0;
  for (auto _ : state) {
    std::string text = WriteComponent(*form);
    size = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_FormFileWrite)->RangeMultiplier(2)->Range(625, 5000)->Complexity()->Unit(benchmark::kMillisecond);

// A list of 100,000 values, one a line as the printer writes them.
std::string ListOf(const char* value) {
  std::string text = "object Form: TTestForm\n  Lines.Strings = (\n";
  for (int i = 0; i < 100000; ++i) text += std::string("    ") + value + "\n";
  return text + "  )\nend\n";
}

// The heap the parsed tree holds, per value and per character of its text.
void FormFileMemory(benchmark::State& state, const std::string& text, double values) {
  double held = 0;
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    TFormObject tree = ParseFormFile(text);
    held = static_cast<double>(mallinfo2().uordblks - before);
    benchmark::DoNotOptimize(tree);
  }
  state.counters["bytes_per_value"] = held / values;
  state.counters["bytes_per_char"] = held / static_cast<double>(text.size());
}
BENCHMARK_CAPTURE(FormFileMemory, EmptyStrings, ListOf("''"), 100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormFileMemory, ShortStrings, ListOf("'a'"), 100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormFileMemory, LongStrings, ListOf("'a line of a memo'"), 100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormFileMemory, Numbers, ListOf("1"), 100000)->Unit(benchmark::kMillisecond);
// A design: 5000 panels of 11 nodes each (2 objects, 9 values), per node.
BENCHMARK_CAPTURE(FormFileMemory, Design, DesignOf(5000), 5000 * 11)->Unit(benchmark::kMillisecond);

}  // namespace
