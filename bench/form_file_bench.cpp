// Form file throughput: a form of many small components, as a large dialog's design is.
#include <benchmark/benchmark.h>

#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/core/tests/FormTestClasses.h"

namespace {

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

void BM_FormFileRead(benchmark::State& state) {
  const std::string text = DesignOf(static_cast<int>(state.range(0)));
  // The component read is destroyed within the pass, so freeing it is timed too.
  for (auto _ : state) benchmark::DoNotOptimize(ReadComponent(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_FormFileRead)->Arg(10)->Arg(200);

void BM_FormFileWrite(benchmark::State& state) {
  std::unique_ptr<TComponent> form = ReadComponent(DesignOf(static_cast<int>(state.range(0))));
  // The length is known only after a write. The form does not change between passes, so the last
  // length serves for all of them.
  std::size_t size = 0;
  for (auto _ : state) {
    std::string text = WriteComponent(*form);
    size = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_FormFileWrite)->Arg(10)->Arg(200);

}  // namespace
