#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/algebra/workbench/algebra_window.h"

namespace {

using topics::algebra::TFalgebra;

/// The algebra window on one page, at the size of the main window at first: 1024 x 768.
struct OpenPage {
  explicit OpenPage(int page) : preselection(base::seitenwahl, page), window(driver.open<TFalgebra>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  TFalgebra& window;
};

/// The page drawn afresh, as after a change of zoom or grid, and the whole window rendered. The optimisation page
/// solves again on a repaint, as its zoom does.
void repaintPage(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  if (!base::findPage(TFalgebra::kProgram, page)) return state.SkipWithError("no such page");
  OpenPage open(page);
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintPage)
    ->Name("algebra repaint/page")
    ->DenseRange(0, 10)
    ->Arg(14)
    ->Arg(16)
    ->Arg(17)
    ->Arg(18)
    ->Arg(19)
    ->Unit(benchmark::kMillisecond);

/// Enter, which runs the page's calculation on its example.
void calculatePage(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  for (auto _ : state) open.driver.key("Enter");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(calculatePage)
    ->Name("algebra calculation/page")
    ->ArgsProduct({{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 14, 16, 19}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
