#include <benchmark/benchmark.h>

#include "base/resources.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/analysis/integrals/integrals_window.h"
#include "topics/analysis/integrals/integration.h"
#include "topics/analysis/integrals/revolution_sketch.h"
#include "topics/analysis/solids/solids_window.h"

namespace {

using namespace topics::analysis;

/// "Flächenberechnung": 25000 steps of f, g and their derivatives, and the three-point rule.
void integrationReport(benchmark::State& state) {
  const platform::Lines labels = base::textlisteladen("integration");
  for (auto _ : state) {
    benchmark::DoNotOptimize(integralauswertung("SIN(X)*EXP(-X/5)+2", "X/10", 0, 10, labels));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(integrationReport)->Name("integrals/report")->Unit(benchmark::kMillisecond);

/// "Stammfunktionen" searches the intersection points of a wave and a line, eleven of them.
void intersectionSearch(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(intersectionPoints("SIN(5*X)", "X/5", -5, 5));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(intersectionSearch)->Name("integrals/intersection points")->Unit(benchmark::kMillisecond);

/// The sketch of a hollow solid, as the sketch page draws it at 1024 × 768.
void sketchOfAHollowSolid(benchmark::State& state) {
  ui::Bitmap picture(1024, 600);
  for (auto _ : state) {
    picture.canvas().clear();
    drawRevolutionSketch(
        picture.canvas(),
        {.radii = radiusTerms(SketchSolid::Complete, "4-X^2/2", "1"), .a = -2, .b = 2, .innerSurface = true});
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(sketchOfAHollowSolid)->Name("integrals/sketch")->Unit(benchmark::kMillisecond);

/// "Körper zeichnen" on the sketch page of the window at 1024 × 768: the bounds read, the terms sampled, the picture
/// drawn and shown.
void repaintSketchPage(benchmark::State& state) {
  ui::Driver driver;
  driver.open<TFintegra>();
  driver.resize({1024, 768});
  driver.click("Rotationskörper");
  for (auto _ : state) driver.click("Körper zeichnen");
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintSketchPage)->Name("integrals/repaint the sketch page")->Unit(benchmark::kMillisecond);

/// The integration page of the window drawn whole at 1024 × 768, its lists and labels filled.
void repaintIntegrationPage(benchmark::State& state) {
  ui::Driver driver;
  driver.open<TFintegra>();
  driver.resize({1024, 768});
  for (auto _ : state) benchmark::DoNotOptimize(driver.screenshot());
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintIntegrationPage)->Name("integrals/repaint the integration page")->Unit(benchmark::kMillisecond);

/// Turning the shaded solid with the mouse at 1024 × 768: one step of a drag, 32 × 32 smooth faces and two caps.
void turnTheSolid(benchmark::State& state) {
  ui::Driver driver;
  driver.open<Troform>();
  driver.resize({1024, 768});
  driver.set("Beispiele", "Kugel");
  int x = 200;
  for (auto _ : state) {
    driver.drag("Körper", {x, 300}, {x + 2, 302});
    x = x > 400 ? 200 : x + 2;
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(turnTheSolid)->Name("solids/turn with the mouse")->Unit(benchmark::kMillisecond);

}  // namespace
