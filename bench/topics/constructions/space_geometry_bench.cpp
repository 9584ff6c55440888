#include <benchmark/benchmark.h>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/constructions/space/space_window.h"

namespace {

using namespace topics::constructions;

/// The space geometry window at 1024 x 768 on an example, everything ticked: one turn of the view by a degree paints
/// the picture anew, and the whole window is rendered.
void repaint(benchmark::State& state) {
  ui::Driver driver;
  driver.open<TForm21>();
  driver.set("Beispiele", static_cast<int>(state.range(0)));
  driver.click("Alles wählen");
  int angle = 0;
  for (auto _ : state) {
    driver.set("z-Drehwinkel in °", angle = (angle + 1) % 360);
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaint)->Name("space geometry/repaint of the first example")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(repaint)->Name("space geometry/repaint of nine points on a sphere")->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
