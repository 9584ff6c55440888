#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace {

using topics::explanations::Tphyf2;

/// The fourteen-topic window on one page, at 1024 x 768.
struct OpenPage {
  explicit OpenPage(int page) : preselection(base::seitenwahl, page), window(driver.open<Tphyf2>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  Tphyf2& window;
};

/// The whole window rendered from the kept pixels of its picture: what the figures below contain besides the page's
/// own drawing.
void renderWindow(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(open.driver.screenshot());
}
BENCHMARK(renderWindow)
    ->Name("fourteen topics window only/page")
    ->ArgsProduct({{1, 5, 13}})
    ->Unit(benchmark::kMillisecond);

/// The page's picture drawn afresh and the whole window rendered.
void repaintPage(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  if (!base::findPage(Tphyf2::kProgram, page)) return state.SkipWithError("no such page");
  OpenPage open(page);
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintPage)->Name("fourteen topics repaint/page")->DenseRange(0, 13)->Unit(benchmark::kMillisecond);

/// What a button computes, with the picture drawn again: Enter on the roots, construction, sine, calculating-machine
/// and Newton pages; "Darstellung" of the moving averages; a new drill; a new list of the pouring puzzle.
void buttonOnPage(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  OpenPage open(page);
  for (auto _ : state) {
    switch (page) {
      case 5: open.driver.click("Darstellung"); break;
      case 7:
        open.driver.click("Test abbrechen");
        open.driver.click("OK");
        open.driver.click("Test starten");
        break;
      case 12: open.driver.set("Zielvolumen", state.iterations() % 2 ? 4 : 2); break;
      default: open.driver.key("Enter");
    }
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(buttonOnPage)
    ->Name("fourteen topics button/page")
    ->ArgsProduct({{1, 2, 3, 5, 7, 10, 11, 12}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
