#include <benchmark/benchmark.h>

#include <string>

#include "search/step_extrema.h"

namespace {

void steps(benchmark::State& state, const std::string& term, double a, double b) {
  for (auto _ : state) benchmark::DoNotOptimize(search::stepExtrema(term, a, b));
}

// A smooth term: one enclosure over the whole range says that nothing jumps.
BENCHMARK_CAPTURE(steps, smooth, std::string("X*SIN(X+1)"), -6, 6)->Unit(benchmark::kMillisecond);
// The saw tooth: 13 jumps on the graph analyser's range, each found by halving.
BENCHMARK_CAPTURE(steps, sawTooth, std::string("INT(X)-X+0.5"), -6, 6)->Unit(benchmark::kMillisecond);
// Jumps at tenths, where the language rounds 10·x onto a whole number.
BENCHMARK_CAPTURE(steps, tenths, std::string("INT(10*X)-10*X+0.5"), -6, 6)->Unit(benchmark::kMillisecond);
// Two million jumps: the search ends at its budget and names what it left.
BENCHMARK_CAPTURE(steps, beyondTheBudget, std::string("INT(X)-X+0.5"), -1e6, 1e6)->Unit(benchmark::kMillisecond);

}  // namespace
