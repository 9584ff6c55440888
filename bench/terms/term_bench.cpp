#include <benchmark/benchmark.h>

#include <cmath>

#include "terms/term.h"

namespace {

constexpr std::string_view kText = "SIN(X)*X^2+3*X-1";

double compiledFormula(double x) { return std::sin(x) * x * x + 3 * x - 1; }

/// Samples a function the way a plot does.
template <class Function>
void sample(benchmark::State& state, Function function) {
  double x = -5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(function(x));
    x = x < 5 ? x + 0.01 : -5;
  }
}

void byText(benchmark::State& state) {
  sample(state, [](double x) { return terms::termwert(kText, x); });
}

void reference(benchmark::State& state) { sample(state, compiledFormula); }

BENCHMARK(byText)->Name("termwert");
BENCHMARK(reference)->Name("termwert/reference");

}  // namespace
