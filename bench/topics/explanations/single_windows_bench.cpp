#include <benchmark/benchmark.h>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/explanations/charts/chart_table.h"
#include "topics/explanations/charts/charts_window.h"
#include "topics/explanations/numerals/numerals_window.h"
#include "topics/explanations/timeline/timeline_window.h"

namespace {

using topics::explanations::kChartKinds;
using topics::explanations::TForm30;

/// The chart of the example table drawn afresh at 1024 x 768, one kind of chart a run, and the window rendered.
void repaintChart(benchmark::State& state) {
  ui::Driver driver;
  driver.open<TForm30>();
  driver.select("Diagrammtyp", static_cast<int>(state.range(0)));
  driver.click("Hilfslinien");
  for (auto _ : state) {
    driver.click("Darstellung");
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.SetLabel(std::string(kChartKinds.at(static_cast<size_t>(state.range(0))).caption));
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintChart)->Name("charts repaint/kind")->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// The time line drawn afresh at 1024 x 768 around a year, as each step of the animation does, and the window
/// rendered.
void repaintTimeline(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::explanations::Tfzeitst>();
  int year = static_cast<int>(state.range(0));
  for (auto _ : state) {
    driver.set("Jahr", ++year);
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintTimeline)
    ->Name("timeline repaint/year")
    ->Arg(-300)
    ->Arg(1700)
    ->Arg(1900)
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// Both pages of the numeral scripts drawn afresh at 1024 x 768 for a new number, as each step of the counting does,
/// and the window rendered.
void repaintNumerals(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::explanations::Tzahlz>();
  driver.resize({1024, 768});
  driver.set("Seite", static_cast<int>(state.range(0)));
  int n = 45000;
  for (auto _ : state) {
    driver.set("Zahl", ++n);
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.SetLabel(state.range(0) == 0 ? "Zahlzeichen 1" : "Zahlzeichen 2");
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintNumerals)->Name("numerals repaint/page")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
