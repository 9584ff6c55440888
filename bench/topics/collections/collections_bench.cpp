#include <benchmark/benchmark.h>

#include <array>

#include "platform/ui/bitmap.h"
#include "topics/collections/mixed/quipu.h"

namespace {

/// The knot cords with seven summands of five places, at the size of their picture in a window of 1024 x 768.
void quipuPicture(benchmark::State& state) {
  const std::array<std::int64_t, 7> summands = {99999, 88888, 77777, 66666, 55555, 44444, 33333};
  ui::Bitmap picture(724, 733);
  for (auto _ : state) {
    picture.canvas().clear();
    topics::collections::drawQuipu(picture.canvas(), 724, 733, summands);
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(quipuPicture)->Name("quipu repaint")->Unit(benchmark::kMillisecond);

}  // namespace
