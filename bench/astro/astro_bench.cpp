#include <benchmark/benchmark.h>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/rise_set.h"

namespace {

void sunriseAndSunsetForAYear(benchmark::State& state) {
  const astro::TDateTime newYear = astro::CalendarToDateTime(2024, 1, 1);
  for (auto _ : state) {
    for (int day = 0; day < 366; ++day) {
      benchmark::DoNotOptimize(astro::SunRise(newYear + day, 52.52, -13.4));
      benchmark::DoNotOptimize(astro::SunSet(newYear + day, 52.52, -13.4));
    }
  }
  state.counters["limit_ms"] = 500;
}
BENCHMARK(sunriseAndSunsetForAYear)->Name("astro/sunrise and sunset for a year")->Unit(benchmark::kMillisecond);

}  // namespace
