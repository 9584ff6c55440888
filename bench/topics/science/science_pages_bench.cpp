#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/science/science_topics/fractal_pictures.h"
#include "topics/science/science_topics/science_window.h"

namespace {

using topics::science::TpForm10;

/// The science topics window on one page, at 1024 x 768.
struct OpenPage {
  explicit OpenPage(int page) : preselection(base::seitenwahl, page), window(driver.open<TpForm10>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  TpForm10& window;
};

/// The whole window rendered from the kept pixels of its pictures.
void repaintPage(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(open.driver.screenshot());
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintPage)
    ->Name("science repaint/page")
    ->ArgsProduct({{0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}})
    ->Unit(benchmark::kMillisecond);

/// A resize by one pixel, so that every picture of the page is drawn afresh from its data, and the window rendered.
void redrawPage(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  int height = 768;
  for (auto _ : state) {
    height = height == 768 ? 767 : 768;
    open.driver.resize({1024, height});
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(redrawPage)
    ->Name("science redraw/page")
    ->ArgsProduct({{0, 2, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}})
    ->Unit(benchmark::kMillisecond);

/// Enter: the six Julia sets drawn afresh (page 0), the six sections of the Mandelbrot set computed (page 1).
void calculatePage(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  for (auto _ : state) open.driver.key("Enter");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(calculatePage)
    ->Name("science calculation/page")
    ->ArgsProduct({{0, 1, 3, 10, 15, 17}})
    ->Unit(benchmark::kMillisecond);

/// One Julia picture of the page at 1024 x 768, as a drag or a step of the animation draws it.
void juliaPicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(topics::science::juliaField({-0.75, 0.22}, 4, {331, 243}));
  state.counters["limit_ms"] = 16;
}
BENCHMARK(juliaPicture)->Name("science/one Julia picture")->Unit(benchmark::kMillisecond);

}  // namespace
