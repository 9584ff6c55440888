#include <benchmark/benchmark.h>

#include "base/resources.h"
#include "puzzles/gridpuzzles/akari.h"
#include "puzzles/gridpuzzles/hakyuu.h"
#include "puzzles/gridpuzzles/nurikabe.h"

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

void generateNurikabe(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::generateNurikabe(10, random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateNurikabe)
    ->Name("puzzles/nurikabe 10 x 10, generate with proof of one solution")
    ->Unit(benchmark::kMillisecond);

// Every listed 10 x 10 task, each proved to have one solution.
void solveListedNurikabe(benchmark::State& state) {
  const puzzles::TaskList tasks(base::textlisteladen("nuri"));
  std::vector<puzzles::Grid> numbers;
  for (int number = 1; number <= tasks.count(10); ++number) {
    puzzles::Grid grid = puzzles::readNurikabe(tasks.task(10, number), 10).solution;
    for (int c = 1; c <= 10; ++c) {
      for (int r = 1; r <= 10; ++r) grid.at(c, r) = grid.at(c, r) == puzzles::NurikabeGame::kBlue ? 0 : grid.at(c, r);
    }
    numbers.push_back(grid);
  }
  for (auto _ : state) {
    for (const auto& grid : numbers) benchmark::DoNotOptimize(puzzles::countNurikabe(grid, 10));
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveListedNurikabe)
    ->Name("puzzles/nurikabe 10 x 10, solve every listed task")
    ->Unit(benchmark::kMillisecond);

void generateAkari(benchmark::State& state) {
  platform::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::generateAkari(14, random));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateAkari)
    ->Name("puzzles/akari 14 x 14, generate with proof of one solution")
    ->Unit(benchmark::kMillisecond);

void solveListedAkari(benchmark::State& state) {
  const puzzles::TaskList tasks(base::textlisteladen("akari"));
  std::vector<puzzles::Grid> layouts;
  for (int number = 1; number <= tasks.count(14); ++number)
    layouts.push_back(puzzles::readAkari(tasks.task(14, number), 14).layout);
  for (auto _ : state) {
    for (const auto& layout : layouts) benchmark::DoNotOptimize(puzzles::countAkari(layout, 14));
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveListedAkari)->Name("puzzles/akari 14 x 14, solve every listed task")->Unit(benchmark::kMillisecond);

}  // namespace
