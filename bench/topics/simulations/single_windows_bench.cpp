#include <benchmark/benchmark.h>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/simulations/check_digits/check_digits_window.h"
#include "topics/simulations/doppler/doppler_window.h"
#include "topics/simulations/landscapes/landscape_window.h"
#include "topics/simulations/lyapunov/lyapunov_map.h"
#include "topics/simulations/lyapunov/lyapunov_window.h"
#include "topics/simulations/ripples/ripple_window.h"

namespace {

/// The three spectra drawn afresh at 1024 x 768 for two speeds in turn, with wavelengths or frequencies, and the
/// window rendered.
void repaintDoppler(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::TDoppler>();
  if (state.range(0) == 1) driver.click("Frequenz zeigen");
  int turn = 0;
  for (auto _ : state) {
    driver.set("Geschwindigkeit", ++turn % 2 == 0 ? 50000 : 299700);
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintDoppler)->Name("doppler repaint/frequencies")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

/// The four check digits and the listing of the identity card window.
void checkDigits(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::Tfpersonal>();
  for (auto _ : state) driver.click("Ausweisnummer berechnen");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(checkDigits)->Name("identity card/check digits")->Unit(benchmark::kMillisecond);

/// One step of the water and its picture at 1024 x 768, as every tick of the timer makes them, with drops falling.
void rippleStep(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::TFRipple>();
  if (state.range(0) == 1) driver.click("Spalt");
  int turn = 0;
  for (auto _ : state) {
    if (++turn % 20 == 0) driver.mouse("Wasser", {300 + turn % 200, 300});
    driver.tick();
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(rippleStep)->Name("ripples step and repaint/slit")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

/// The landscape drawn afresh at 1024 x 768, as grid, faces or shaded, and the window rendered.
void repaintLandscape(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::TFLand>();
  driver.select("Zeichenmodus", static_cast<int>(state.range(0)));
  int turn = 0;
  for (auto _ : state) {
    driver.set("Iterationstiefe", ++turn % 2 == 0 ? 7 : 8);
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintLandscape)->Name("landscapes repaint/mode")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

/// "Neu erzeugen": a new landscape, and its picture.
void newLandscape(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::TFLand>();
  driver.select("Zeichenmodus", 2);
  for (auto _ : state) {
    driver.click("Neu erzeugen");
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(newLandscape)->Name("landscapes/new landscape")->Unit(benchmark::kMillisecond);

/// The first preset computed at 128 x 96; it shows its time and the time still to go while it runs.
void lyapunovMap(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::TFLyapunov>();
  driver.tick();
  for (auto _ : state) {
    driver.click("Zurücksetzen");
    driver.click("Start");
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(lyapunovMap)->Name("lyapunov/map 128 x 96")->Unit(benchmark::kMillisecond);

/// The same map without the window: the exponents alone.
void lyapunovExponents(benchmark::State& state) {
  for (auto _ : state) {
    topics::simulations::LyapunovMap map(128, 96, {3.46, 4.0}, {2.52, 3.65}, "bbbbbbaaaaaa");
    map.kartenberechnen([](int, int) { return true; });
    benchmark::DoNotOptimize(map.lambda(5, 5));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(lyapunovExponents)->Name("lyapunov/exponents 128 x 96")->Unit(benchmark::kMillisecond);

/// A new colouring of the computed exponents, and the window rendered.
void lyapunovColours(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::TFLyapunov>();
  driver.tick();
  driver.select("Seiten", 1);
  int turn = 0;
  for (auto _ : state) {
    driver.select("Farbauswahl: Chaos", ++turn % 5);
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(lyapunovColours)->Name("lyapunov repaint/colouring")->Unit(benchmark::kMillisecond);

}  // namespace
