// The quadratic sieve against `factor` of PARI/GP. Both figures are processor time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "numbers/factoring/driver.h"

namespace numbers {
namespace {

void factorHere(benchmark::State& state, const mp_int& n) {
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    benchmark::DoNotOptimize(FactorizeDriver(n));
    state.SetIterationTime(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
}

void factorInPari(benchmark::State& state, const mp_int& n) {
  const std::string command = "echo 'factor(" + n.toString() + "); print(gettime())' | gp -q -f -s 256M";
  for (auto _ : state) {
    double milliseconds = 0;
    std::FILE* const output = popen(command.c_str(), "r");
    const bool answered = output != nullptr && std::fscanf(output, "%lf", &milliseconds) == 1;
    if (output != nullptr) pclose(output);
    if (!answered) return state.SkipWithError("gp (package pari-gp) did not answer");
    state.SetIterationTime(milliseconds / 1000);
  }
}

void compareOn(const char* p, const char* q) {
  const mp_int n = mp_int(p) * mp_int(q);
  const std::string name = "quadratic sieve, " + std::to_string(n.toString().size()) + " digits";
  for (auto* figure : {benchmark::RegisterBenchmark(name.c_str(), factorHere, n),
                       benchmark::RegisterBenchmark((name + "/reference").c_str(), factorInPari, n)}) {
    figure->UseManualTime()->Unit(benchmark::kMillisecond);
  }
}

// The factors are the first primes after the leading digits of pi and of 2e.
const bool registered = [] {
  compareOn("3141592653589793238462773", "5436563656918090470720731");
  compareOn("314159265358979323846264338521", "543656365691809047072057494387");
  return true;
}();

}  // namespace
}  // namespace numbers
