#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace {

using topics::recreation::Taform1;

/// The recreations window on one topic, at the size of the main window at first: 1024 x 768.
struct OpenPage {
  explicit OpenPage(int page) : preselection(base::seitenwahl, page), window(driver.open<Taform1>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  Taform1& window;
};

/// The topic's picture drawn afresh and the whole window rendered.
void repaintPage(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  if (!base::findPage(Taform1::kProgram, page)) return state.SkipWithError("no such page");
  OpenPage open(page);
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintPage)
    ->Name("recreations repaint/page")
    ->ArgsProduct({{1, 6, 10, 14, 17}})
    ->Unit(benchmark::kMillisecond);

/// The group table of S3 to S6, filled by Enter; the larger ones show their progress.
void groupTable(benchmark::State& state) {
  OpenPage open(1);
  open.driver.select("Permutationsgruppen", static_cast<int>(state.range(0)));
  for (auto _ : state) open.driver.key("Enter");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(groupTable)->Name("recreations/group table of S_n")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
