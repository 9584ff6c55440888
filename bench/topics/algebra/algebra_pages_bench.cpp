#include <benchmark/benchmark.h>

#include <string>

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
    ->DenseRange(0, 11)
    ->Arg(13)
    ->Arg(14)
    ->Arg(15)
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
    ->ArgsProduct({{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 19}})
    ->Unit(benchmark::kMillisecond);

/// A task of the standard-tasks page drawn afresh: its worked solution or its written arithmetic.
void repaintTask(benchmark::State& state) {
  const support::Override<int> task(base::unterwahl, static_cast<int>(state.range(0)));
  OpenPage open(12);
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintTask)->Name("algebra repaint/standard task")->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

/// The slowest buttons of the school pages: a period of 479216 digits, counted up to 20000, with its continued and
/// positional fractions; a decimal of 2000 digits as a continued fraction; the linear equation; a row addition.
void pressButton(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const support::Override<int> task(base::unterwahl, which == 2 ? 0 : 4);
  OpenPage open(which < 2 ? 11 : 12);
  const char* button = "";
  if (which == 0) {
    open.driver.set("Nenner", "960391");
    button = "Berechnung";
  } else if (which == 1) {
    open.driver.set("Dezimalzahl", "0," + std::string(2000, '7'));
    button = "Bruch umwandeln";
  } else if (which == 2) {
    button = "Gleichung lösen";
  } else {
    // Row 1 := row 1 - row 2, again and again: the numbers grow only slowly.
    for (const auto& [field, value] : {std::pair{"Faktor", "-1"}, {"QuellZeile", "2"}, {"ZiZ", "1"}}) {
      open.driver.set(field, value);
    }
    button = "Zeilenaddition";
  }
  for (auto _ : state) open.driver.click(button);
  state.counters["limit_ms"] = 100;
}
BENCHMARK(pressButton)->Name("algebra button/school pages")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
