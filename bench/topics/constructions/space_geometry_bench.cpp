#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/constructions/polyhedra/polyhedra_window.h"
#include "topics/constructions/space/space_listing.h"
#include "topics/constructions/space/space_window.h"

namespace {

using namespace topics::constructions;

/// The space geometry window at 1024 x 768 on an example, everything ticked: one turn of the view by a degree paints
/// the picture anew, and the whole window is rendered.
void repaint(benchmark::State& state) {
  ui::Driver driver;
  driver.open<TForm21>();
  driver.set("Beispiele", static_cast<int>(state.range(0)));
  driver.click("Alles wählen");
  int angle = 0;
  for (auto _ : state) {
    driver.set("z-Drehwinkel in °", angle = (angle + 1) % 360);
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaint)->Name("space geometry/repaint of the first example")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(repaint)->Name("space geometry/repaint of nine points on a sphere")->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// "Berechnung" for a store of `n` objects of every kind: each object's block and the relations of every pair.
void listing(benchmark::State& state) {
  std::vector<SpaceObject> objects;
  for (int k = 0; k < state.range(0); ++k) {
    const double s = 0.1 * k;
    const int kind = k % kSpaceKindCount;
    std::vector<double> values;
    for (int v = 0; v < kObjectKinds[static_cast<std::size_t>(kind)].values; ++v) values.push_back(s + v * v % 7 - 3);
    objects.push_back({.kind = kind, .number = k / kSpaceKindCount + 1, .values = values});
  }
  const PyramidLabels labels{std::vector<std::string>(39, "Bezeichnung")};
  std::size_t lines = 0;
  for (auto _ : state) lines = spaceListing(objects, labels).size();
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["limit_ms"] = 100;
}
BENCHMARK(listing)->Name("space geometry/calculation of 50 objects")->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(listing)->Name("space geometry/calculation of 400 objects")->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// The polyhedra window at 1024 x 768: one step of the rotation turns the solid and paints the picture anew.
void solidRepaint(benchmark::State& state) {
  ui::Driver driver;
  driver.open<TFpoly>();
  driver.resize({1024, 768});
  driver.set("Polyederart", static_cast<int>(state.range(0)));
  const auto items = driver.items("Körper");
  const std::string name = state.range(0) == 2 ? "Großes Rhombenikosidodekaeder" : "Abgeschrägtes Dodekaeder";
  driver.select("Körper", static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin()));
  driver.click("Rotation");
  for (auto _ : state) {
    driver.tick();
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(solidRepaint)
    ->Name("polyhedra/turn of the great rhombicosidodecahedron")
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(solidRepaint)
    ->Name("polyhedra/turn of the snub dodecahedron's star body")
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);

/// "Darstellung": the chosen solid is read from the lists, truncated or stellated and drawn.
void solidBuild(benchmark::State& state) {
  ui::Driver driver;
  driver.open<TFpoly>();
  driver.resize({1024, 768});
  driver.set("Polyederart", 4);
  const auto items = driver.items("Körper");
  driver.select("Körper",
                static_cast<int>(std::find(items.begin(), items.end(), std::string("Großes Rhombenkuboktaeder")) -
                                 items.begin()));
  for (auto _ : state) driver.click("Darstellung");
  state.counters["limit_ms"] = 100;
}
BENCHMARK(solidBuild)->Name("polyhedra/truncation of the great rhombicuboctahedron")->Unit(benchmark::kMillisecond);

}  // namespace
