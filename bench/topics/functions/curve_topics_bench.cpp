#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/functions/curve_topics/topics_window.h"

namespace {

using topics::functions::Tphy1;

/// The curves and topics window on one page, at 1024 x 768.
struct OpenTopic {
  explicit OpenTopic(int page) : preselection(base::seitenwahl, page), window(driver.open<Tphy1>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  Tphy1& window;
};

/// The page's picture drawn afresh, as after a change of zoom or grid, and the whole window rendered.
void repaintTopic(benchmark::State& state) {
  OpenTopic open(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintTopic)
    ->Name("curve topics repaint/page")
    ->DenseRange(0, 8)
    ->DenseRange(10, 11)
    ->Unit(benchmark::kMillisecond);

/// A button that computes: the lotto tip against all draws, its frequency chart, the affine analysis, one step of
/// each animation.
void clickButton(benchmark::State& state, int page, const char* button) {
  OpenTopic open(page);
  for (auto _ : state) {
    open.driver.click(button);
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK_CAPTURE(clickButton, lottoTip, 3, "Auswertung")
    ->Name("curve topics/lotto tip")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(clickButton, lottoChart, 3, "Statistik")
    ->Name("curve topics/lotto frequency chart")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(clickButton, rotation, 7, "Drehung ausführen")
    ->Name("curve topics/body rotation")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(clickButton, affine, 10, "Darstellung")
    ->Name("curve topics/affine analysis")
    ->Unit(benchmark::kMillisecond);

/// One tick of the animation of a page, which moves a value and redraws.
void animationStep(benchmark::State& state) {
  OpenTopic open(static_cast<int>(state.range(0)));
  open.driver.click("Animation");
  for (auto _ : state) {
    open.driver.tick();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 20;
}
BENCHMARK(animationStep)
    ->Name("curve topics animation step/page")
    ->ArgsProduct({{1, 2, 4, 5, 7, 11}})
    ->Unit(benchmark::kMillisecond);

/// All partial sums of the square wave up to 200, which the page draws one after the other while it pumps messages.
void partialSums(benchmark::State& state) {
  OpenTopic open(8);
  open.driver.set("Endparameter P", "200");
  for (auto _ : state) {
    open.driver.click("alle Näherungen zeichnen");
    open.driver.click("alle Näherungen zeichnen");
  }
}
BENCHMARK(partialSums)->Name("curve topics/all partial sums to 200")->Unit(benchmark::kMillisecond);

}  // namespace
