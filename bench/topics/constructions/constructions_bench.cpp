#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/constructions/ruler_compass/construction.h"
#include "topics/constructions/ruler_compass/construction_window.h"

namespace {

using namespace topics::constructions;

/// The window on its first example at 1024 x 768, with grid and axes: "Grundeinstellung" has the construction
/// evaluated and drawn anew, and the whole window is rendered.
void repaint(benchmark::State& state) {
  ui::Driver driver;
  driver.open<Tikonstru>();
  driver.resize({1024, 768});
  driver.click("Gitter");
  driver.click("Koordinatenachsen");
  for (auto _ : state) {
    driver.click("Grundeinstellung");
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaint)->Name("constructions/repaint of the ruler-and-compass window")->Unit(benchmark::kMillisecond);

/// A long construction: 500 steps of points, circles and their intersections, evaluated once.
void evaluationOfALongConstruction(benchmark::State& state) {
  std::vector<std::string> lines;
  for (int i = 0; lines.size() < 500; ++i) {
    const std::string n = std::to_string(i);
    lines.push_back("Punkt A" + n + "\t" + std::to_string(i % 7) + "|0\t0");
    lines.push_back("Punkt B" + n + "\t" + std::to_string(i % 7 + 3) + "|1\t0");
    lines.push_back("Kreis k" + n + "\tA" + n + "|B" + n + "\t5");
    lines.push_back("Kreis m" + n + "\tB" + n + "|A" + n + "\t5");
    lines.push_back("Kreis-Kreis-Punkte S" + n + "\tk" + n + "|m" + n + "\t<");
  }
  Evaluation previous = evaluate(lines);
  for (auto _ : state) {
    previous = evaluate(lines, {}, &previous);
    benchmark::DoNotOptimize(previous.points.data());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(evaluationOfALongConstruction)->Name("constructions/evaluation of 500 steps")->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// The snap function on the first example at 1024 x 768: the mouse goes on and off a circle, so that every move
/// names the object under it, repaints with it drawn wider, and draws the identification picture anew.
void hover(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::constructions::Tikonstru>();
  driver.resize({1024, 768});
  driver.set("Fangfunktion", "1");
  const ui::Size size = driver.info("Konstruktion").size;
  const ui::Vec2 top = topics::constructions::ConstructionView{}.toPixel({-1.6, 2.2}, size);
  bool on = false;
  for (auto _ : state) {
    on = !on;
    driver.mouseMove("Konstruktion", {static_cast<int>(top.x), static_cast<int>(top.y) + (on ? 0 : 40)});
    benchmark::DoNotOptimize(driver.text("Objekt"));
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(hover)->Name("constructions/naming the object under the mouse")->Unit(benchmark::kMillisecond);

}  // namespace
