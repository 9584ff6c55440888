#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/explanations/explanation/explanation_window.h"

namespace {

using topics::explanations::TForm24;

/// The explanation window on one page, at 1024 x 768.
struct OpenPage {
  explicit OpenPage(int page) : preselection(base::seitenwahl, page), window(driver.open<TForm24>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  TForm24& window;
};

/// A change of size by one pixel, so that the page lays itself out and its pictures are painted afresh.
void repaintPage(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  const ui::Size size = open.window.size();
  int step = 0;
  for (auto _ : state) {
    open.driver.resize({size.width, size.height - (++step & 1)});
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintPage)->Name("explanation repaint/page")->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

/// Enter: the main action of the sundial (3), spherical triangle (9) and orbit (10) pages.
void calculatePage(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  for (auto _ : state) open.driver.key("Enter");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(calculatePage)->Name("explanation calculation/page")->Arg(3)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);

/// The cylinder of the wheel cipher turned by a letter and painted afresh at its size.
void turnCylinder(benchmark::State& state) {
  OpenPage open(TForm24::kWheelCipher);
  for (auto _ : state) {
    open.driver.click("Walze vorwärts");
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(turnCylinder)->Name("explanation repaint/turned cylinder")->Unit(benchmark::kMillisecond);

}  // namespace
