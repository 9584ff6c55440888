#include <benchmark/benchmark.h>

#include "calculators/primes/counting.h"

namespace {

void countPrimes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(calculators::primzahlanzahl(10'000'000'000));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(countPrimes)->Name("count the primes up to 10^10")->Unit(benchmark::kMillisecond);

}  // namespace
