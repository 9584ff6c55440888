#include <benchmark/benchmark.h>

#include "fractal/compressor.h"
#include "platform/random.h"

namespace {

/// Noise has no exact copies, so the search visits every domain.
void search(benchmark::State& state) {
  constexpr int kSide = 120;
  const auto size = static_cast<int>(state.range(0));
  fractal::TMonochromeImage noise(ui::Size{kSide, kSide});
  fractal::forEachPoint(noise.size(), [&](ui::Point at) { noise.PixelAt(at) = platform::randomBelow(256); });
  for (auto _ : state) benchmark::DoNotOptimize(fractal::TFractalCompressor(noise, size).Compress());
  const std::int64_t domainsAcross = kSide / 2 - size + 1;
  state.SetItemsProcessed(state.iterations() * kSide * kSide * domainsAcross * domainsAcross * fractal::kSymmetryCount);
}
BENCHMARK(search)->Name("fractal search, pixel comparisons at block size")->Arg(3)->Arg(4)->Arg(6);

}  // namespace
