#include <benchmark/benchmark.h>

#include "base/surface_chart.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/functions/surface/surface_window.h"

namespace {

using topics::functions::SamplingArea;
using topics::functions::SurfaceMode;

/// Turning the surface with the mouse: one move of the held mouse, the angle fields it sets and the repaint of the
/// 35 × 35 faces at 1024 × 768, with the box and the scales on.
void turnTheSurface(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::functions::Tfplot3d>();
  driver.resize({1024, 768});
  driver.set("Koordinaten zeigen", "1");
  driver.set("Koordinatenachsen", "1");
  int x = 300;
  driver.mouseDown("Fläche", {x, 300});
  for (auto _ : state) {
    x = x > 600 ? 300 : x + 2;
    driver.mouseMove("Fläche", {x, 300 + x % 7});
  }
  driver.mouseUp("Fläche", {x, 300});
  state.counters["limit_ms"] = 16;
}
BENCHMARK(turnTheSurface)->Name("surface/turn with the mouse")->Unit(benchmark::kMillisecond);

/// The chart alone: one repaint of the 35 × 35 lit faces with mesh, box and scales, filling 1024 × 768.
void repaintTheChart(benchmark::State& state) {
  ui::Driver driver;
  ui::Form& form = driver.open<ui::Form>("", ui::Size{1024, 768});
  base::SurfaceChart chart(form, ui::dockClient());
  driver.resize({1024, 768});
  const std::vector<double> heights =
      topics::functions::sampleSurface("3*SIN(X)*COS(Y)", SurfaceMode::Real, {-3.996, 3.996, -4, 4, -4, 4});
  chart.resize(36, 36);
  for (int i = 1; i <= 36; ++i) {
    for (int j = 1; j <= 36; ++j) chart.setCell(i, j, heights[(i - 1) * 36 + (j - 1)]);
  }
  chart.change([](base::SurfaceChartSetting& s) {
    s.box = true;
    s.axes = true;
  });
  ui::Bitmap picture(chart.paintBox().width(), chart.paintBox().height());
  for (auto _ : state) chart.draw(picture.canvas());
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintTheChart)->Name("surface/repaint of the chart")->Unit(benchmark::kMillisecond);

/// "Zeichnen": the 36 × 36 samples of a real and of a complex term.
void sampleTerms(benchmark::State& state) {
  const SamplingArea area{-3.996, 3.996, -4, 4, -4, 4};
  for (auto _ : state) {
    benchmark::DoNotOptimize(topics::functions::sampleSurface("3*SIN(X)*COS(Y)", SurfaceMode::Real, area));
    benchmark::DoNotOptimize(topics::functions::sampleSurface("GAMMA(Z)/10", SurfaceMode::Modulus, area));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(sampleTerms)->Name("surface/sample a real and a complex term")->Unit(benchmark::kMillisecond);

}  // namespace
