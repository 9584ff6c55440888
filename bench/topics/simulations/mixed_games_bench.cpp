#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "base/page_window.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/arithmomachia.h"
#include "topics/simulations/mixed_topics/klicks.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace {

using topics::simulations::Arithmomachia;
using topics::simulations::Tpformx11;

/// 100 games of the computer against a player who takes 1 to 3 matches at random, from 10 to 100 matches as "Zufall"
/// lays them out, the player beginning; the counter is the computer's wins.
void matchesAgainstRandom(benchmark::State& state) {
  const auto variant = static_cast<Arithmomachia::Variant>(state.range(0));
  const Arithmomachia::Below below = [](int n) { return platform::randomBelow(n); };
  int wins = 0;
  for (auto _ : state) {
    wins = 0;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      platform::seedRandom(seed);
      Arithmomachia game;
      game.start(10 + platform::randomBelow(91), variant, false, below);
      while (!game.over()) game.take(1 + platform::randomBelow(3), below);
      wins += game.message().find("Du hast verloren") != std::string::npos;
    }
    benchmark::DoNotOptimize(wins);
  }
  state.counters["computer_wins_of_100"] = wins;
}
BENCHMARK(matchesAgainstRandom)
    ->Name("mixed games/matches against a random player, 0 gewinnt 1 verliert")
    ->DenseRange(0, 1);

/// The end test of Klicks after a click: every stone's group on the widest board of eight colours.
void klicksEndTest(benchmark::State& state) {
  topics::simulations::Klicks game;
  platform::seedRandom(1);
  game.deal(17, 8, [](int n) { return platform::randomBelow(n); });
  for (auto _ : state) benchmark::DoNotOptimize(game.hasMove());
  state.counters["limit_ms"] = 16;
}
BENCHMARK(klicksEndTest)->Name("mixed games/Klicks end test on 17 x 10")->Unit(benchmark::kMicrosecond);

/// The game's picture drawn afresh and the whole window rendered, at 1024 x 768.
void repaintGame(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  if (!base::findPage(Tpformx11::kProgram, page)) return state.SkipWithError("no such page");
  const support::Override<int> preselection(base::seitenwahl, page);
  ui::Driver driver;
  Tpformx11& window = driver.open<Tpformx11>();
  for (auto _ : state) {
    window.repaintPage();
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintGame)
    ->Name("mixed games repaint/page")
    ->Arg(Tpformx11::kKlicks)
    ->Arg(Tpformx11::kArithmomachia)
    ->Arg(Tpformx11::kLightsOut)
    ->Arg(Tpformx11::kFifteen)
    ->Unit(benchmark::kMillisecond);

}  // namespace
