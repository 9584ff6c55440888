#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/functions/analysis/analysis_window.h"
#include "topics/functions/analysis/sequences.h"

namespace {

using topics::functions::TForm13;

/// The function-analysis window on one page, at the size of the main window at first: 1024 x 768.
struct OpenPage {
  explicit OpenPage(int page) : preselection(base::seitenwahl, page), window(driver.open<TForm13>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  TForm13& window;
};

/// The page's picture drawn afresh, as after a change of zoom or grid, and the whole window rendered.
void repaintPage(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  if (!base::findPage(TForm13::kProgram, page)) return state.SkipWithError("no such page");
  OpenPage open(page);
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintPage)
    ->Name("analysis repaint/page")
    ->DenseRange(0, 9)
    ->DenseRange(11, 19)
    ->Unit(benchmark::kMillisecond);

/// Enter, which runs the page's calculation on its example. That of the piecewise functions opens the plot window
/// instead, and the discontinuities compute as they draw.
void calculatePage(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  for (auto _ : state) open.driver.key("Enter");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(calculatePage)
    ->Name("analysis calculation/page")
    ->ArgsProduct({{0, 1, 2, 3, 6, 7, 18, 19}})
    ->Unit(benchmark::kMillisecond);

/// The limit of a recursive sequence runs it to the index 100001: Heron's method for √2.
void recursiveLimit(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(topics::functions::sequenceLimit("(A(K-1)+2/A(K-1))/2", {.a1 = 1}));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(recursiveLimit)->Name("analysis/limit of a recursive sequence")->Unit(benchmark::kMillisecond);

}  // namespace
