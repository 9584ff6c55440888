#include <benchmark/benchmark.h>

#include "platform/ui/bitmap.h"
#include "topics/triangle/workbench/triangle_picture.h"

namespace {

using topics::triangle::ObjectList;
using topics::triangle::Point;

/// One picture of 1024 × 768 with every object ticked, as each mouse move of a drag makes it; with or without the
/// result list.
void everyObject(benchmark::State& state) {
  ObjectList objects = ObjectList::standard();
  for (int i = 0; i < objects.count(); ++i) objects.setChecked(i, true);
  ui::Bitmap picture(1024, 768);
  int step = 0;
  for (auto _ : state) {
    const std::array<Point, 3> vertices = {Point{400 + step % 50, 190}, Point{320, 520}, Point{760, 500}};
    topics::triangle::TrianglePaint paint(picture.canvas(), objects, vertices, Point{512, 384}, {}, state.range(0));
    benchmark::DoNotOptimize(topics::triangle::drawTrianglePicture(paint));
    ++step;
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(everyObject)->Name("triangle/drag with every object")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(everyObject)->Name("triangle/drag with every object, listed")->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
