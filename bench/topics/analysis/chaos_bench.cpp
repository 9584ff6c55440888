#include <benchmark/benchmark.h>

#include "platform/ui/bitmap.h"
#include "topics/analysis/chaos/escape_time.h"
#include "topics/analysis/chaos/palettes.h"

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

}  // namespace
