#include <benchmark/benchmark.h>

#include "numbers/word/prime_sieve.h"
#include "platform/ui/bitmap.h"
#include "topics/analysis/chaos/escape_time.h"
#include "topics/analysis/chaos/ifs.h"
#include "topics/analysis/chaos/iterated_systems.h"
#include "topics/analysis/chaos/number_pictures.h"
#include "topics/analysis/chaos/orbit_pictures.h"
#include "topics/analysis/chaos/palettes.h"
#include "topics/analysis/chaos/random_pictures.h"

namespace {

using namespace topics::analysis;

const RowProgress kNoStop = [](const RowsDone&) { return true; };

/// The opening Mandelbrot picture at 1024 × 768, on one core and on all.
void openingMandelbrot(benchmark::State& state) {
  IndexField field(1024, 768);
  const EscapeSettings settings{.limit = 50, .paletteStep = 1};
  for (auto _ : state) mandelbrotIndices(View{}, settings, field, kNoStop, static_cast<int>(state.range(0)));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(openingMandelbrot)->Name("chaos/opening Mandelbrot, threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

/// A deep view of the seahorse valley with 1000 steps, where every pixel does real work.
void deepMandelbrot(benchmark::State& state) {
  IndexField field(1024, 768);
  const EscapeSettings settings{.limit = 1000, .paletteStep = 1};
  const View view{-0.76, -0.74, 0.09, 0.11};
  for (auto _ : state) mandelbrotIndices(view, settings, field, kNoStop, static_cast<int>(state.range(0)));
}
BENCHMARK(deepMandelbrot)->Name("chaos/seahorse valley, threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

/// A repaint of the picture from its indices, as a palette change and every step of the colour rotation do it.
void recolour(benchmark::State& state) {
  IndexField field(1024, 768);
  mandelbrotIndices(View{}, {.limit = 50}, field, kNoStop);
  Palette palette;
  for (int i = 0; i < 256; ++i) palette[i] = ui::Color(i, 255 - i, i / 2);
  ui::Bitmap picture(1024, 768);
  int offset = 0;
  for (auto _ : state) paintRotated(picture, field, palette, ++offset % 256, true);
  state.counters["limit_ms"] = 16;
}
BENCHMARK(recolour)->Name("chaos/colour rotation step")->Unit(benchmark::kMillisecond);

Palette somePalette() {
  Palette palette;
  for (int i = 0; i < 256; ++i) palette[i] = ui::Color(i, 255 - i, i / 2);
  return palette;
}

/// The fern of the IFS editor with its 200000 points, at 1024 × 768.
void ifsFern(benchmark::State& state) {
  const IfsTable fern = IfsTable::fromRows({{"1", "0", "0", "0", "0,16", "0", "0"},
                                            {"86", "0,85", "0,04", "-0,04", "0,85", "0", "1,6"},
                                            {"93", "0,2", "-0,26", "0,23", "0,22", "0", "1,6"},
                                            {"100", "-0,15", "0,28", "0,26", "0,24", "0", "0,44"}});
  ui::Bitmap picture(1024, 768);
  for (auto _ : state) drawIfs(picture, {-5.5, 5.5, -0.5, 10.5}, fern, {.points = 200000}, {});
}
BENCHMARK(ifsFern)->Name("chaos/IFS fern, 200000 points")->Unit(benchmark::kMillisecond);

/// The Lorenz attractor as the list opens it (30000 Euler steps) and a map of 100000 points.
void iteratedSystems(benchmark::State& state) {
  ui::Bitmap picture(1024, 768);
  const Palette palette = somePalette();
  const IteratedSystem lorenz{.position = 4, .a = 10, .b = 28, .c = 8.0 / 3, .steps = 30000};
  const IteratedSystem henon{.position = 11, .a = 1.4, .b = 0.3, .steps = 100000};
  const IteratedSystem& system = state.range(0) == 0 ? lorenz : henon;
  const View view = state.range(0) == 0 ? View{-24, 24, 0, 52} : View{-1.5, 1.5, -0.45, 0.45};
  for (auto _ : state) drawIteratedSystem(picture, view, system, palette, {});
}
BENCHMARK(iteratedSystems)
    ->Name("chaos/Lorenz flow 30000 steps, Henon map 100000 points")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

/// The simulations that compute every pixel, at 1024 × 768.
void simulations(benchmark::State& state) {
  ui::Bitmap picture(1024, 768);
  IndexField field(1024, 768);
  const Palette palette = somePalette();
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0: drawRiemannSphere(picture, {.alpha = -60, .beta = 30}, palette, {}); break;
      case 1: drawPredatorPrey(picture, {.predictor = 0.25, .corrector = 0.25}, palette, {}); break;
      case 2: plasmaHeights(field, 0.6); break;
      case 3: bitPatternIndices(field, 256, BitMode::Xor); break;
      case 4: drawStandardMap(picture, 0.971635, 300, palette, {}); break;
      case 5: drawCellularAutomaton(picture, {.rule = 90}, palette); break;
      case 6: drawBinomialTriangle(picture, {.modulus = 5}, palette, {}); break;
      case 7: drawChaosGame(picture, {.steps = 300000}, palette, {}); break;
    }
  }
}
BENCHMARK(simulations)
    ->Name("chaos/simulation: sphere, prey, plasma, bits, standard map, automaton, Pascal, chaos game")
    ->DenseRange(0, 7)
    ->Unit(benchmark::kMillisecond);

/// The walk through all primes up to 2³¹ − 1 at 1024 × 768, as "Primzahlen modulo m als Weg" opens with it. The
/// primes it sieves are counted once against π(2³¹) = 105097565.
void primeWalk(benchmark::State& state) {
  std::int64_t primes = 0;
  for (numbers::PrimeSieve sieve(2, kPrimeWalkLast); sieve.next() != 0;) ++primes;
  if (primes != 105'097'565) state.SkipWithError("the sieve does not find the 105097565 primes below 2^31");
  ui::Bitmap picture(1024, 768);
  for (auto _ : state) drawPrimeWalk(picture, 5, {});
  state.counters["primes"] = static_cast<double>(primes);
}
BENCHMARK(primeWalk)->Name("chaos/prime walk to 2^31")->Unit(benchmark::kMillisecond);

}  // namespace
