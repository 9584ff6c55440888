#include <benchmark/benchmark.h>

#include "base/resources.h"
#include "puzzles/gridpuzzles/hakyuu.h"

namespace {

void generateHakyuu(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::generateHakyuu(7, random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateHakyuu)
    ->Name("puzzles/hakyuu 7 x 7, generate with proof of one solution")
    ->Unit(benchmark::kMillisecond);

// The listed 7 x 7 task whose proof of one solution takes the longest.
void solveHardestHakyuu(benchmark::State& state) {
  const puzzles::TaskList tasks(base::textlisteladen("hakyuu"));
  std::vector<puzzles::HakyuuGame> games;
  for (int number = 1; number <= tasks.count(7); ++number)
    games.push_back(puzzles::readHakyuu(tasks.task(7, number), 7));
  for (auto _ : state) {
    for (const auto& game : games) benchmark::DoNotOptimize(puzzles::countHakyuu(game));
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveHardestHakyuu)->Name("puzzles/hakyuu 7 x 7, solve every listed task")->Unit(benchmark::kMicrosecond);

}  // namespace
