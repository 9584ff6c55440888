#include <benchmark/benchmark.h>

#include <algorithm>

#include "shell/automation.h"
#include "support/calculation.h"

namespace {

constexpr int kLastCalculator = 603;

void workedExample(benchmark::State& state) {
  static const std::vector<shell::CalculatorPage> pages = shell::calculatorPages();
  const auto page = std::ranges::find(pages, state.range(0), &shell::CalculatorPage::number);
  if (page == pages.end()) return state.SkipWithError("no page");
  for (auto _ : state) benchmark::DoNotOptimize(support::calculate(page->number, page->example));
  state.counters["limit_ms"] = 1000;
}
BENCHMARK(workedExample)->Name("calculator example")->DenseRange(1, kLastCalculator)->Iterations(1);

}  // namespace
