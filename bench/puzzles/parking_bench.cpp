#include <benchmark/benchmark.h>

#include "base/resources.h"
#include "puzzles/parking/parking_case.h"
#include "puzzles/parking/parking_generator.h"
#include "puzzles/parking/parking_solver.h"

namespace {

// A case of the hardest level, from a new seed each time.
void generateExpertParkingCase(benchmark::State& state) {
  const puzzles::ParkingLevel& hardest = puzzles::parkingLevels().back();
  std::uint64_t seed = 1;
  for (auto _ : state) {
    platform::Random random(seed++);
    benchmark::DoNotOptimize(puzzles::generateParkingTask(random, hardest.least, hardest.most));
  }
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(generateExpertParkingCase)
    ->Name("puzzles/parking, generate a case of the hardest level")
    ->Unit(benchmark::kMillisecond);

// The listed case whose search takes the longest.
void solveHardestParkingCase(benchmark::State& state) {
  const std::vector<puzzles::ParkingCase> cases = puzzles::loadCases(base::textlisteladen("parken"));
  std::size_t hardest = 0;
  int most = 0;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const int positions = puzzles::solveParking(cases[k]).positions;
    if (positions > most) most = positions, hardest = k;
  }
  for (auto _ : state) benchmark::DoNotOptimize(puzzles::solveParking(cases[hardest]));
  state.counters["positions"] = most;
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(solveHardestParkingCase)
    ->Name("puzzles/parking, solve the listed case with the most positions")
    ->Unit(benchmark::kMillisecond);

}  // namespace
