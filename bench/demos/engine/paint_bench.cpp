// Every demonstration must paint its first picture within a frame.

#include <benchmark/benchmark.h>

#include "platform/ui/bitmap.h"
#include "support/demo.h"

namespace {

void paintDemonstration(benchmark::State& state) {
  const int number = static_cast<int>(state.range(0));
  if (!demos::findProgram(number)) return state.SkipWithError("no demonstration has this number");
  support::Demo demo(number);
  ui::Bitmap::logTexts(false);
  for ([[maybe_unused]] auto iteration : state) demo.repaint();
  state.SetLabel(demo.scene().title);
  state.counters["limit_ms"] = 16;
}

BENCHMARK(paintDemonstration)->DenseRange(0, demos::kProgramCount - 1)->MinTime(0.05)->Unit(benchmark::kMillisecond);

}  // namespace
