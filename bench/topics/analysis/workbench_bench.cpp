#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "base/globals.h"
#include "numbers/mp/number_theory.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/analysis/workbench/factorisation.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace {

using topics::analysis::Tfphase;

/// The workbench on one page, at the size of the main window at first: 1024 x 768.
struct OpenPage {
  explicit OpenPage(int page) : preselection(base::seitenwahl, page), window(driver.open<Tfphase>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  Tfphase& window;
};

/// The whole window rendered, as after it was uncovered or resized.
void repaintPage(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(open.driver.screenshot());
  state.counters["limit_ms"] = 16;
}
/// The page's pictures drawn anew, as after a change of size: the window narrows by turns by a few pixels.
void redrawPage(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  int step = 0;
  for (auto _ : state) {
    open.driver.resize({1024 - 4 * (++step % 2), 768});
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(redrawPage)
    ->Name("workbench redraw/page")
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(repaintPage)
    ->Name("workbench repaint/page")
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}})
    ->Unit(benchmark::kMillisecond);

/// The button that computes what the page shows, on its example.
void calculatePage(benchmark::State& state, int page, const std::string& button) {
  OpenPage open(page);
  for (auto _ : state) open.driver.click(button);
  state.counters["limit_ms"] = 100;
}
BENCHMARK_CAPTURE(calculatePage, ode, 1, std::string("Berechnung"))
    ->Name("workbench calculation/three ODE methods, 100 steps")
    ->Unit(benchmark::kMillisecond);

/// The complete fold of the dodecahedron's net at the step angle of 20 degrees: twenty pictures.
void foldNet(benchmark::State& state) {
  OpenPage open(7);
  open.driver.set("Polyeder", "Dodekaeder");
  open.driver.set("Faltwinkel", "20");
  for (auto _ : state) open.driver.click("vollständig falten");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(foldNet)->Name("workbench calculation/complete fold of the dodecahedron")->Unit(benchmark::kMillisecond);

/// The example of the factorisation page, 2^67 - 1, from its field to the end of the protocol.
void factorisePage(benchmark::State& state) {
  OpenPage open(5);
  for (auto _ : state) {
    open.driver.click("Löschen");
    open.driver.click("Start");
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(factorisePage)->Name("workbench calculation/factorisation of 2^67-1")->Unit(benchmark::kMillisecond);

/// The slowest number diagrams at their largest start values, from the button to the picture.
void numberDiagram(benchmark::State& state, const std::string& type, const std::string& start) {
  OpenPage open(0);
  open.driver.click(type);
  open.driver.set("Startwert", start);
  for (auto _ : state) {
    open.driver.click("Berechnung");
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK_CAPTURE(numberDiagram, goldbach, std::string("Goldbach-Zerlegungen"), std::string("50000"))
    ->Name("workbench calculation/Goldbach decompositions from 100000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(numberDiagram, nth, std::string("n.te Primzahl"), std::string("1000000"))
    ->Name("workbench calculation/primes from the millionth")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(numberDiagram, twins, std::string("Primzahlzwillinge"), std::string("1000000"))
    ->Name("workbench calculation/twin primes from 5e8")
    ->Unit(benchmark::kMillisecond);

/// One spin of a Fourier coefficient: the curve is drawn anew.
void sweepStep(benchmark::State& state) {
  OpenPage open(2);
  open.driver.click("Simulation");
  for (auto _ : state) {
    open.driver.tick();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(sweepStep)->Name("workbench calculation/Fourier sweep step")->Unit(benchmark::kMillisecond);

/// One degree of the turning phasors, drawn anew.
void turnStep(benchmark::State& state) {
  OpenPage open(9);
  open.driver.click("Simulation");
  for (auto _ : state) {
    open.driver.tick();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(turnStep)->Name("workbench calculation/phasor turn step")->Unit(benchmark::kMillisecond);

/// Trial division by the 78,498 primes below a million of a number of 100 digits with no small factor, the part of a
/// factorisation that does not show its progress.
void trialDivision(benchmark::State& state) {
  const auto primeFrom = [](numbers::mp_int p) {
    while (!numbers::mp_is_pprime(p)) p += 2;
    return p;
  };
  const numbers::mp_int n = primeFrom(numbers::power(10, 49) + 1) * primeFrom(numbers::power(10, 50) + 1);
  for (auto _ : state) {
    bool asked = false;
    // The search is stopped at its first question, right after trial division and the primality test.
    benchmark::DoNotOptimize(topics::analysis::factorise(n, {.sieveAtOnce = false},
                                                         {.keepGoing = [&] { return std::exchange(asked, true); }}));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(trialDivision)->Name("workbench calculation/trial division of 100 digits")->Unit(benchmark::kMillisecond);

}  // namespace
