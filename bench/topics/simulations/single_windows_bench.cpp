#include <benchmark/benchmark.h>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/simulations/check_digits/check_digits_window.h"
#include "topics/simulations/doppler/doppler_window.h"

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

}  // namespace
