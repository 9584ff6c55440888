#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/simulations/nine_topics/elections.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"
#include "topics/simulations/nine_topics/stoichiometry.h"

namespace {

using topics::simulations::TFphy;

/// Opens the window of nine topics at a page, at 1024 x 768.
TFphy& openPage(ui::Driver& driver, int page) {
  base::seitenwahl = page;
  TFphy& window = driver.open<TFphy>();
  base::seitenwahl = -1;
  return window;
}

/// The board of the sliding-block puzzle drawn afresh for two start positions in turn, and the window rendered.
void repaintLoyd(benchmark::State& state) {
  ui::Driver driver;
  openPage(driver, TFphy::kLoydPuzzle);
  int turn = 0;
  for (auto _ : state) {
    driver.click(++turn % 2 == 0 ? "Flemings Puzzle" : "Super Century");
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintLoyd)->Name("sliding blocks repaint")->Unit(benchmark::kMillisecond);

/// The 144 tiles of the turtle drawn afresh, with and without the possible pairs shown, and the window rendered.
void repaintMahjongg(benchmark::State& state) {
  ui::Driver driver;
  openPage(driver, TFphy::kMahjongg);
  int turn = 0;
  for (auto _ : state) {
    driver.set("Paare anzeigen", ++turn % 2);
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintMahjongg)->Name("mahjongg repaint")->Unit(benchmark::kMillisecond);

/// The seats of the Bundestag election of 2021 by all four methods, the grid and the chart, with and without
/// non-voters, and the window rendered.
void computeElection(benchmark::State& state) {
  ui::Driver driver;
  openPage(driver, TFphy::kElections);
  driver.set("Wahl", "Bundestag D 2021 (Zweitstimmen, auf Tausend gerundet)");
  int turn = 0;
  for (auto _ : state) {
    driver.set("Nichtwähler einrechnen", ++turn % 2);
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(computeElection)->Name("election seats and repaint")->Unit(benchmark::kMillisecond);

/// d'Hondt, Hare-Niemeyer and Hagenbach-Bischoff for 13 parties and the largest number of seats the page takes.
void manySeats(benchmark::State& state) {
  const topics::simulations::ElectionInput input{
      .votes = {9000, 8100, 7300, 6500, 5900, 5300, 4800, 4300, 3900, 3500, 3100, 2800, 2500}, .seats = 100000};
  for (auto _ : state) benchmark::DoNotOptimize(topics::simulations::allocateSeats(input));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(manySeats)->Name("election 100000 seats")->Unit(benchmark::kMillisecond);

/// The reaction of the page's start, balanced, with its masses and the equation drawn.
void balanceOnPage(benchmark::State& state) {
  ui::Driver driver;
  openPage(driver, TFphy::kStoichiometry);
  for (auto _ : state) {
    driver.click("Berechnung");
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(balanceOnPage)->Name("stoichiometry balance and repaint")->Unit(benchmark::kMillisecond);

/// The longest search: eight formulas that cannot balance, through all coefficients up to 13. The page shows its
/// progress and can be stopped.
void fruitlessSearch(benchmark::State& state) {
  const topics::simulations::Formulas formulas = {"H2O", "H2O", "H2O", "H2O", "H2O2", "H2O2", "H2O2", "H2O2"};
  for (auto _ : state) benchmark::DoNotOptimize(topics::simulations::balanceReaction(formulas));
}
BENCHMARK(fruitlessSearch)->Name("stoichiometry fruitless search of 8 rows")->Unit(benchmark::kMillisecond);

}  // namespace
