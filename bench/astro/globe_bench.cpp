// A frame of the turning globe, and of the turning map, must be ready for the next one of the screen.

#include <benchmark/benchmark.h>

#include "astro/earth/world_map.h"
#include "platform/ui/bitmap.h"

namespace {

void turningEarth(benchmark::State& state, astro::Projection projection) {
  ui::Bitmap picture(1024, 768);
  picture.canvas().smooth = true;
  astro::WorldMap map{.projection = projection};
  for ([[maybe_unused]] auto iteration : state) {
    map.turn = std::fmod(map.turn + 37, 360);
    astro::drawWorldMap(picture.canvas(), map, {});
    benchmark::DoNotOptimize(picture.pixel(512, 384));
  }
  state.counters["limit_ms"] = 16;
}

BENCHMARK_CAPTURE(turningEarth, globe, astro::Projection::Orthographic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(turningEarth, mercator, astro::Projection::Mercator)->Unit(benchmark::kMillisecond);

}  // namespace
