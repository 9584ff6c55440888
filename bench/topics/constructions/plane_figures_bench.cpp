#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "base/page_window.h"
#include "platform/format.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/constructions/plane_figures/figure_page.h"
#include "topics/constructions/plane_figures/figures_window.h"

namespace {

using topics::constructions::TForm16;

/// The plane figures window on one topic and figure, at the size of the main window at first: 1024 x 768.
struct OpenTopic {
  OpenTopic(int page, int figure)
      : preselection(base::seitenwahl, page), item(base::unterwahl, figure), window(driver.open<TForm16>()) {}

  support::Override<int> preselection;
  support::Override<int> item;
  ui::Driver driver;
  TForm16& window;
};

/// Topic and figure of each case: the ten figures of "Flächen", then the other topics.
constexpr int kCases[][2] = {{0, 0}, {0, 1},  {0, 2},  {0, 3},  {0, 4},  {0, 5},  {0, 6},  {0, 7},  {0, 8},
                             {0, 9}, {1, -1}, {2, -1}, {3, -1}, {5, -1}, {6, -1}, {7, -1}, {8, -1}, {9, -1}};

/// The picture drawn afresh, as after a change of zoom or grid, and the whole window rendered.
void repaintTopic(benchmark::State& state) {
  const auto [page, figure] = kCases[state.range(0)];
  OpenTopic open(page, figure);
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.SetLabel(fmt::format("topic {} figure {}", page, figure));
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintTopic)->Name("plane figures repaint/case")->DenseRange(0, 17)->Unit(benchmark::kMillisecond);

/// The picture alone, drawn on a bitmap of the paint box's size: grids, axes, the figure and its results.
void drawPicture(benchmark::State& state) {
  const auto [page, figure] = kCases[state.range(0)];
  OpenTopic open(page, figure);
  auto& topic = dynamic_cast<topics::constructions::FigurePage&>(open.window.page());
  const topics::constructions::Sheet sheet = topic.sheet();
  ui::Bitmap bitmap(sheet.width, sheet.height);
  for (auto _ : state) topic.draw(bitmap.canvas());
  state.SetLabel(fmt::format("topic {} figure {}", page, figure));
  state.counters["limit_ms"] = 16;
}
BENCHMARK(drawPicture)->Name("plane figures picture/case")->DenseRange(0, 17)->Unit(benchmark::kMillisecond);

/// "Berechnung" by Enter: solve, list and draw.
void calculateTopic(benchmark::State& state) {
  const auto [page, figure] = kCases[state.range(0)];
  OpenTopic open(page, figure);
  for (auto _ : state) open.driver.key("Enter");
  state.SetLabel(fmt::format("topic {} figure {}", page, figure));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(calculateTopic)->Name("plane figures calculation/case")->DenseRange(0, 17)->Unit(benchmark::kMillisecond);

}  // namespace
