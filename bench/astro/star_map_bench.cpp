// A frame of each moving sky map must be ready before its timer asks for the next.

#include <benchmark/benchmark.h>

#include "astro/sky/panorama.h"
#include "astro/sky/planisphere.h"
#include "astro/sky/sphere_map.h"
#include "platform/ui/bitmap.h"

namespace {

template <class Map>
void animate(benchmark::State& state, Map map, int limitMs, void (*step)(Map&)) {
  ui::Bitmap picture(1024, 768);
  picture.canvas().smooth = true;
  map.draw(picture.canvas());
  for ([[maybe_unused]] auto iteration : state) {
    step(map);
    benchmark::DoNotOptimize(map.draw(picture.canvas()));
  }
  state.counters["limit_ms"] = limitMs;
}

void starMap(benchmark::State& state, double zoom) {
  const astro::SphereMap map{.zoom = zoom,
                             .jd = astro::kJ2000,
                             .constellationNames = 2,
                             .figures = true,
                             .ecliptic = true,
                             .bodies = astro::bodiesUpTo(astro::kCeres)};
  animate<astro::SphereMap>(state, map, 16, [](auto& moving) { moving.center.longitude += 37; });
}

void currentSky(benchmark::State& state) {
  const astro::Panorama view{.place = {"Berlin", {52.52, 13.4}, 1}, .figures = true};
  animate<astro::Panorama>(state, view, 25, [](auto& moving) { moving.clockTime += 0.1; });
}

void rotatingStarMap(benchmark::State& state) {
  animate<astro::Planisphere>(state, {}, 50, [](auto& moving) { moving.clockTime += 0.1; });
}

BENCHMARK_CAPTURE(starMap, opening, 1.25)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(starMap, hemisphere, 0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(currentSky)->Unit(benchmark::kMillisecond);
BENCHMARK(rotatingStarMap)->Unit(benchmark::kMillisecond);

}  // namespace
