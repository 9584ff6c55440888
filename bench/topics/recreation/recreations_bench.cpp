#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/recreation/recreations/escher_tiles.h"
#include "topics/recreation/recreations/recreations_window.h"
#include "topics/recreation/recreations/voronoi.h"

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
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 17}})
    ->Unit(benchmark::kMillisecond);

/// The group table of S3 to S6, filled by Enter; the larger ones show their progress.
void groupTable(benchmark::State& state) {
  OpenPage open(1);
  open.driver.select("Permutationsgruppen", static_cast<int>(state.range(0)));
  for (auto _ : state) open.driver.key("Enter");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(groupTable)->Name("recreations/group table of S_n")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

/// Enter, which runs the page's main action on its example.
void calculatePage(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  for (auto _ : state) open.driver.key("Enter");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(calculatePage)
    ->Name("recreations calculation/page")
    ->ArgsProduct({{1, 6, 10, 17}})
    ->Unit(benchmark::kMillisecond);

/// The widest Hasse diagram below one million, drawn at 1024 x 768.
void widestHasseDiagram(benchmark::State& state) {
  OpenPage open(10);
  open.driver.click("Hasse-Diagramm");
  open.driver.set("Zahl", "900900");
  for (auto _ : state) {
    open.driver.key("Enter");
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(widestHasseDiagram)->Name("recreations/Hasse diagram of 900900")->Unit(benchmark::kMillisecond);

/// The regions of many centres, as each mouse move of a drag recomputes them.
void voronoiOfManyCentres(benchmark::State& state) {
  std::vector<ui::Vec2> sites;
  for (int i = 0; i < state.range(0); ++i) sites.emplace_back((i * 7919) % 800, (i * 104729) % 600);
  for (auto _ : state) {
    benchmark::DoNotOptimize(topics::recreation::voronoiDiagram(sites, {-16000, -12000, 16800, 12600}));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(voronoiOfManyCentres)->Name("recreations/Voronoi diagram")->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// The most copies: the tiling at the smallest scale on a large picture, drawn as at each mouse move of a drag.
void escherTilingAtSmallestScale(benchmark::State& state) {
  OpenPage open(7);
  open.driver.resize({1680, 980});
  open.driver.set("Heesch-Typ", std::string(topics::recreation::heeschType(static_cast<int>(state.range(0))).entry));
  open.driver.set("Darstellungsgröße", "0.6");
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(escherTilingAtSmallestScale)
    ->Name("recreations/Escher tiling at scale 0.6, 1680 x 980, type")
    ->Arg(4)
    ->Arg(17)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// The illusions that cost the most to draw: pictures made pixel by pixel, and many small shapes.
void illusionRepaint(benchmark::State& state) {
  static const char* const kNames[] = {"Schachbrett-Schatten", "Ouchi-Täuschung", "Fraser-Spirale",
                                       "Funkelndes Gitter"};
  OpenPage open(8);
  open.driver.set("Täuschung", kNames[state.range(0)]);
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.SetLabel(kNames[state.range(0)]);
  state.counters["limit_ms"] = 16;
}
BENCHMARK(illusionRepaint)->Name("recreations/illusion repaint")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
