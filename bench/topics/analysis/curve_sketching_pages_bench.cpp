#include <benchmark/benchmark.h>

#include <string>

#include "base/globals.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/curve_sketching_window.h"

namespace {

using topics::analysis::TFAnalysis;

/// The curve-sketching window on one page, at the size of the main window at first: 1024 x 768.
struct OpenPage {
  explicit OpenPage(int page) : preselection(base::seitenwahl, page), window(driver.open<TFAnalysis>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  TFAnalysis& window;
};

/// The whole window rendered, as after it was uncovered or resized.
void repaintPage(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(open.driver.screenshot());
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintPage)
    ->Name("curve sketching repaint/page")
    ->ArgsProduct({{0, 1, 2, 4}})
    ->Unit(benchmark::kMillisecond);

/// The button that computes what the page shows, on its example: the evaluation of functions 1 to 3, the value table,
/// the curve discussion and the tangents. The window takes the function that the last window left in the term store,
/// so the store starts empty, as for a user who opens the page first.
void calculatePage(benchmark::State& state, int page, const std::string& button) {
  const support::Override<std::string> fresh(terms::termspeicher.terme[1], "");
  OpenPage open(page);
  for (auto _ : state) open.driver.click(button);
  state.counters["limit_ms"] = 100;
}
BENCHMARK_CAPTURE(calculatePage, evaluation, 0, std::string("Berechnung"))
    ->Name("curve sketching calculation/evaluation")
    ->Unit(benchmark::kMillisecond);

/// The evaluation of the function that the curve discussion leaves behind, X^3/(X^2-1), whose derivatives have poles.
void evaluationAfterDiscussion(benchmark::State& state) {
  const support::Override<std::string> discussed(terms::termspeicher.terme[1], "X^3/(X^2-1)");
  OpenPage open(0);
  for (auto _ : state) open.driver.click("Berechnung");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(evaluationAfterDiscussion)
    ->Name("curve sketching calculation/evaluation after a discussion")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculatePage, table, 1, std::string("Berechnung"))
    ->Name("curve sketching calculation/value table")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculatePage, discussion, 2, std::string("Funktionsdiskussion"))
    ->Name("curve sketching calculation/discussion")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculatePage, tangents, 4, std::string("Berechnung"))
    ->Name("curve sketching calculation/tangents")
    ->Unit(benchmark::kMillisecond);

}  // namespace
