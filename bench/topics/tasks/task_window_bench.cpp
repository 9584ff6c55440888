#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/tasks/catalogue/task_window.h"

namespace {

using topics::tasks::TFnumer;

/// The task catalogue on one task, at the size of the main window at first: 1024 x 768, after its example has run.
struct OpenTask {
  explicit OpenTask(int task) : preselection(base::seitenwahl, task), window(driver.open<TFnumer>()) { driver.tick(1); }

  support::Override<int> preselection;
  ui::Driver driver;
  TFnumer& window;
};

/// Every task of the catalogue, by its number.
const std::vector<std::vector<std::int64_t>> kTasks = {benchmark::CreateDenseRange(0, 39, 1)};

/// The whole window rendered with the example's results, as after it was uncovered or resized.
void repaintTask(benchmark::State& state) {
  OpenTask open(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(open.driver.screenshot());
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintTask)->Name("task catalogue repaint/task")->ArgsProduct(kTasks)->Unit(benchmark::kMillisecond);

/// "Berechnung" on the example that the task opens with.
void calculateTask(benchmark::State& state) {
  OpenTask open(static_cast<int>(state.range(0)));
  for (auto _ : state) open.driver.click("Berechnung");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(calculateTask)->Name("task catalogue calculation/task")->ArgsProduct(kTasks)->Unit(benchmark::kMillisecond);

}  // namespace
