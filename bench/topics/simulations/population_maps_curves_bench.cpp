#include <benchmark/benchmark.h>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/simulations/four_colours/four_colour_window.h"
#include "topics/simulations/piano/piano_window.h"
#include "topics/simulations/population/population_window.h"
#include "topics/simulations/space_curves/space_curve_window.h"

namespace {

/// One step of each simulation on the 72 × 72 field and the window rendered at 1024 x 768, as a run makes them.
void populationStep(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::TForm14>();
  const char* simulations[] = {"Game of Life", "Donnelly-Simulation", "Wa-Tor"};
  driver.menu(simulations[state.range(0)]);
  for (auto _ : state) {
    driver.click("Einzelschritt");
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(populationStep)
    ->Name("population step and repaint/simulation")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

/// The four buttons of the four-colour window on an example map: regions, borders, greedy and minimal colouring.
void fourColours(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::Tfvierfarbe>();
  driver.select("Beispiele", static_cast<int>(state.range(1)));
  const char* buttons[] = {"Gebiete ermitteln", "Grenzen ermitteln", "Färbung suchen", "Minimalfärbung"};
  for (int b = 0; b < state.range(0); ++b) driver.click(buttons[b]);
  for (auto _ : state) {
    driver.click(buttons[state.range(0)]);
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(fourColours)
    ->Name("four colours/button/map")
    ->ArgsProduct({{0, 1, 2, 3}, {3, 5, 8}})
    ->Unit(benchmark::kMillisecond);

/// The curves drawn afresh at 1024 x 768, as each step of the rotation does: four or 513 Bézier curves, or the
/// Lissajous figure in its cube.
void spaceCurves(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::Tf11bezier>();
  if (state.range(0) == 1) {
    driver.click("Endpunkte alle");
    driver.click("Steuerpunkte alle");
  }
  if (state.range(0) == 2) driver.click("Lissajous-Figuren");
  driver.click("Rotation");
  for (auto _ : state) {
    driver.tick();
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(spaceCurves)->Name("space curves turn and repaint/kind")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

/// A key pressed: its sound made and played, the key and its note lit and let go, and the window rendered.
void pianoKey(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::TFMus>();
  for (auto _ : state) {
    driver.mouse("Klaviatur", {512, 110});
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(pianoKey)->Name("piano/key")->Unit(benchmark::kMillisecond);

}  // namespace
