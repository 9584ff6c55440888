#include <benchmark/benchmark.h>

#include <algorithm>

#include "games/game2048/game2048.h"

namespace {

using games::Board2048;

/// Games of 2048 on a board of the given size, played by the look-ahead of the window's "Simulation" (until the end is
/// reported, or 10,000 pushes) and, for comparison, by random pushes: games won, the mean final sum of the tiles, the
/// largest tile reached in all games and the time of a game. A game of the look-ahead takes about a second, so ten of
/// them show its time and its strength; a random one takes microseconds.
void game2048Players(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const bool lookahead = state.range(1) != 0;
  const int games = static_cast<int>(state.range(2));
  int won = 0, largest = 0;
  double meanScore = 0;
  for (auto _ : state) {
    platform::Random random(1);
    won = largest = 0;
    meanScore = 0;
    for (int game = 0; game < games; ++game) {
      Board2048 board = Board2048::start(size, random);
      for (int push = 0; push < 10'000 && !board.won() && !board.lost(); ++push) {
        board.push(lookahead ? games::suggestedPush(board, false, random) : games::kPushes[random.below(4)]);
        board.spawn(random, false);
      }
      won += board.won();
      meanScore += static_cast<double>(board.score()) / games;
      for (int cell = 0; cell < size * size; ++cell) largest = std::max(largest, board.at(cell % size, cell / size));
    }
  }
  state.counters["won"] = won;
  state.counters["mean score"] = meanScore;
  state.counters["largest tile"] = 1 << largest;
  state.counters["s a game"] =
      benchmark::Counter(games, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(game2048Players)
    ->Name("2048")
    ->ArgNames({"size", "lookahead", "games"})
    ->Args({4, 1, 10})
    ->Args({4, 0, 100})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
