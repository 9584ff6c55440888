#include <benchmark/benchmark.h>

#include "games/domino/domino.h"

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

}  // namespace
