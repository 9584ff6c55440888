#include <benchmark/benchmark.h>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/triangle/affine_maps/affine_window.h"
#include "topics/triangle/affine_maps/motions.h"
#include "topics/triangle/plane_geometry/plane_geometry_window.h"
#include "topics/triangle/plane_geometry/plane_listing.h"

namespace {

using namespace topics::triangle;

/// The window on its first example at the size of the main window, 1024 x 768: "Darstellung" paints the picture
/// anew, and the whole window is rendered.
template <typename Window>
void repaint(benchmark::State& state) {
  ui::Driver driver;
  driver.open<Window>();
  for (auto _ : state) {
    driver.click("Darstellung");
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaint<TForm21a>)->Name("coordinate windows/repaint of the plane objects")->Unit(benchmark::kMillisecond);
BENCHMARK(repaint<TForm21b>)->Name("coordinate windows/repaint of the polygon maps")->Unit(benchmark::kMillisecond);

/// "Berechnung" with the most objects the list holds: a point, line or circle each, so that all pairs are related.
void listingOfAFullList(benchmark::State& state) {
  PlaneObjects objects;
  for (std::size_t i = 0; objects.size() < kMostObjects; ++i) {
    const double x = static_cast<double>(i % 17) - 8, y = static_cast<double>(i % 13) - 6;
    objects.push_back({.kind = 0, .values = {x, y}});
    objects.push_back({.kind = 1, .values = {x, y, y, x + 1}});
    objects.push_back({.kind = 7, .values = {y, x, 1 + static_cast<double>(i % 5)}});
  }
  objects.resize(kMostObjects);
  renumber(objects);
  for (auto _ : state) benchmark::DoNotOptimize(objektliste(objects));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(listingOfAFullList)->Name("coordinate windows/listing of 200 objects")->Unit(benchmark::kMillisecond);

/// "Berechnung" of ten vertices through the most motions the list holds.
void listingOfAllMotions(benchmark::State& state) {
  std::vector<Vec2> vertices;
  for (int i = 0; i < kMostVertices; ++i) vertices.push_back({static_cast<double>(i), static_cast<double>(i * i % 7)});
  Motions motions;
  for (std::size_t i = 0; i < kMostMotions; ++i) {
    motions.push_back({.kind = static_cast<int>(i % 9), .parameters = std::vector<double>(5, 0.5)});
    motions.back().parameters.resize(kMotionKinds[i % 9].parameterCount);
  }
  renumber(motions);
  const std::vector<bool> active(motions.size(), true);
  for (auto _ : state) benchmark::DoNotOptimize(bewegungsliste(vertices, motions, active));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(listingOfAllMotions)->Name("coordinate windows/listing of 100 motions")->Unit(benchmark::kMillisecond);

}  // namespace
