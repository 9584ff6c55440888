#include <benchmark/benchmark.h>

#include <cmath>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "plot/mapping.h"
#include "topics/functions/analysis/analysis_window.h"
#include "topics/functions/analysis/cubic_spline.h"
#include "topics/functions/analysis/curve_fit.h"
#include "topics/functions/analysis/function_determination.h"

namespace {

using namespace topics::functions;

/// The function-analysis window on one page, at 1024 × 768.
void openPage(ui::Driver& driver, int page) {
  const int saved = std::exchange(base::seitenwahl, page);
  driver.open<TForm13>();
  base::seitenwahl = saved;
  driver.resize({1024, 768});
}

/// Dragging point A of the cubic through three points: each of the moves of a drag determines the function and
/// repaints the picture.
void dragAPoint(benchmark::State& state) {
  ui::Driver driver;
  openPage(driver, 15);
  ui::Point at = toPoint(plot::toScreen({1, 2}));
  int step = 2;
  for (auto _ : state) {
    driver.drag("Funktionsgraph", at, {at.x, at.y + step});
    at.y += step;
    if (at.y > 600 || at.y < 100) step = -step;
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(dragAPoint)->Name("analysis/drag a point and repaint")->Unit(benchmark::kMillisecond);

/// "Funktion zeichnen": the picture of the cubic through three points, repainted whole.
void repaintThePicture(benchmark::State& state) {
  ui::Driver driver;
  openPage(driver, 15);
  for (auto _ : state) driver.click("Funktion zeichnen");
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintThePicture)->Name("analysis/repaint the function through points")->Unit(benchmark::kMillisecond);

/// One step of the simulation, which comes every 20 ms.
void simulationStep(benchmark::State& state) {
  ui::Driver driver;
  openPage(driver, 15);
  driver.set("Schritt", 20);
  driver.click("Simulation");
  for (auto _ : state) driver.tick();
  state.counters["limit_ms"] = 16;
}
BENCHMARK(simulationStep)->Name("analysis/simulation step")->Unit(benchmark::kMillisecond);

/// "Berechnung" on the curve fit and the spline page, with the list shown again.
void calculateOnPage(benchmark::State& state) {
  ui::Driver driver;
  openPage(driver, static_cast<int>(state.range(0)));
  for (auto _ : state) driver.click("Berechnung");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(calculateOnPage)->Name("analysis/Berechnung of curve fit")->Arg(14)->Unit(benchmark::kMillisecond);
BENCHMARK(calculateOnPage)->Name("analysis/Berechnung of 25 splines points")->Arg(16)->Unit(benchmark::kMillisecond);

/// All twelve curve types on a full table of 35 pairs.
void twelveFits(benchmark::State& state) {
  std::vector<ui::Vec2> points;
  for (int i = 1; i <= 35; ++i) points.push_back({0.3 * i, 2 * std::exp(0.1 * i) + 0.05 * std::sin(i)});
  for (auto _ : state) {
    for (int type = 1; type <= 12; ++type) {
      benchmark::DoNotOptimize(fitCurve(type, points, givenParameter(type, type == 9 ? 2 : 0, points)));
    }
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(twelveFits)->Name("analysis/twelve curve fits of 35 pairs")->Unit(benchmark::kMillisecond);

/// The three splines through 25 points with their table, and all 33 function types through three points.
void splinesAndTypes(benchmark::State& state) {
  std::vector<ui::Vec2> nodes;
  for (int i = 0; i < 25; ++i) nodes.push_back({-6 + 0.5 * i, std::sin(-6 + 0.5 * i)});
  const std::array<ui::Vec2, 3> points = {{{1, 2}, {-2, 3}, {3, 1}}};
  for (auto _ : state) {
    std::array<CubicSpline, 3> splines;
    for (std::size_t k = 0; k < 3; ++k) splines[k] = cubicSpline(nodes, kSplineKinds[k].end);
    benchmark::DoNotOptimize(splineTable(splines));
    for (int type = 0; type < kFunctionTypes; ++type) benchmark::DoNotOptimize(determineFunction(type, points));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(splinesAndTypes)->Name("analysis/three splines and 33 function types")->Unit(benchmark::kMillisecond);

}  // namespace
