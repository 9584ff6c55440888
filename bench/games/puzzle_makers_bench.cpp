#include <benchmark/benchmark.h>

#include "games/domino/domino.h"
#include "games/logicgrid/logic_puzzle.h"

namespace {

/// A domino puzzle of the largest board, 10 x 9 with 45 stones: tiling at random and dealing the stones.
void makeDominoPuzzle(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(games::DominoPuzzle::make(static_cast<int>(state.range(0)), random));
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(makeDominoPuzzle)->Name("domino puzzle, made/width")->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

/// A logic-grid puzzle: clues added at random until one matching is left, then every clue left out that is not needed.
void makeLogicPuzzle(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(games::makeLogicPuzzle(random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(makeLogicPuzzle)->Name("logic-grid puzzle, made")->Unit(benchmark::kMillisecond);

/// Proving that the listed puzzle with the most clues has one matching.
void solveLogicPuzzle(benchmark::State& state) {
  std::vector<games::LogicClue> hardest;
  for (int number = 1; number <= 14; ++number) {
    platform::Random random(static_cast<std::uint64_t>(2700 + number));
    auto made = games::makeLogicPuzzle(random);
    if (made.clues.size() > hardest.size()) hardest = made.clues;
  }
  for (auto _ : state) benchmark::DoNotOptimize(games::countLogicMatchings(hardest));
  state.counters["clues"] = static_cast<double>(hardest.size());
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveLogicPuzzle)
    ->Name("logic-grid puzzle, listed one with most clues proved")
    ->Unit(benchmark::kMillisecond);

}  // namespace
