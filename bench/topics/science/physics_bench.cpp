#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/science/physics/physics_window.h"

namespace {

using topics::science::Tphy2;

struct OpenPhysicsPage {
  explicit OpenPhysicsPage(int page) : preselection(base::seitenwahl, page), window(driver.open<Tphy2>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  Tphy2& window;
};

/// A change of size by one pixel, so that the page lays itself out and its pictures are painted afresh.
void repaintPhysicsPage(benchmark::State& state) {
  OpenPhysicsPage open(static_cast<int>(state.range(0)));
  const ui::Size size = open.window.size();
  int step = 0;
  for (auto _ : state) {
    open.driver.resize({size.width, size.height - (++step & 1)});
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintPhysicsPage)->Name("physics repaint/page")->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

/// Enter: the oscillation (2), the interference picture (4) and the free fall (7) computed afresh.
void calculatePhysicsPage(benchmark::State& state) {
  OpenPhysicsPage open(static_cast<int>(state.range(0)));
  for (auto _ : state) open.driver.key("Enter");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(calculatePhysicsPage)
    ->Name("physics calculation/page")
    ->Arg(2)
    ->Arg(4)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond);

}  // namespace
