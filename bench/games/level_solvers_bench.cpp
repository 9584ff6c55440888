#include <benchmark/benchmark.h>

#include "base/resources.h"
#include "games/digger/digger.h"
#include "games/sokoban/sokoban.h"
#include "games/vexed/vexed.h"

namespace {

/// The breadth-first Sokoban solver on the last listed level, the one that needs the most pushes.
void solveSokobanLevel(benchmark::State& state) {
  const platform::Lines list = base::textlisteladen("soko1");
  const games::Sokoban level = games::readSokobanLevel(list, games::sokobanLevelCount(list));
  for (auto _ : state) benchmark::DoNotOptimize(games::solveSokoban(level));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveSokobanLevel)->Name("sokoban, hardest listed level solved")->Unit(benchmark::kMillisecond);

/// Making the thirty Sokoban levels, as the build does.
void makeSokobanLevels(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(games::makeSokobanLists(30, 4711));
  state.counters["limit_ms"] = 10000;
}
BENCHMARK(makeSokobanLevels)->Name("sokoban, 30 levels made")->Unit(benchmark::kMillisecond)->Iterations(1);

/// The breadth-first Vexed solver on the last listed level, the one with the longest solution.
void solveVexedLevel(benchmark::State& state) {
  const platform::Lines list = base::textlisteladen("vexed");
  const games::Vexed level = games::readVexedLevel(list, games::vexedLevelCount(list)).board;
  for (auto _ : state) benchmark::DoNotOptimize(games::solveVexed(level));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveVexedLevel)->Name("vexed, hardest listed level solved")->Unit(benchmark::kMillisecond);

/// Making the thirty Vexed levels, as the build does.
void makeVexedLevels(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(games::makeVexedList(30, 1234));
  state.counters["limit_ms"] = 10000;
}
BENCHMARK(makeVexedLevels)->Name("vexed, 30 levels made")->Unit(benchmark::kMillisecond)->Iterations(1);

/// The Digger planner on every listed level.
void planDiggerRuns(benchmark::State& state) {
  const platform::Lines list = base::textlisteladen("digger");
  for (auto _ : state) {
    for (int number = 1; number <= games::kDiggerLevels; ++number) {
      benchmark::DoNotOptimize(games::planDiggerRun(games::readDiggerLevel(list, number)));
    }
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(planDiggerRuns)->Name("digger, runs to the exit of all 27 levels planned")->Unit(benchmark::kMillisecond);

}  // namespace
