#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/coding/coding_window.h"
#include "topics/collections/coding/solids.h"

namespace {

using topics::collections::Tfnform;

/// The window of ciphers and sciences on one page, at the size of the main window: 1024 x 768.
struct OpenPage {
  explicit OpenPage(int page) : preselection(base::seitenwahl, page), window(driver.open<Tfnform>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  Tfnform& window;
};

/// The page drawn afresh and the whole window rendered, on its start state.
void repaintPage(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  if (!base::findPage(Tfnform::kProgram, page)) return state.SkipWithError("no such page");
  OpenPage open(page);
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintPage)
    ->Name("coding repaint/page")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(8)
    ->Arg(9)
    ->Arg(10)
    ->Arg(12)
    ->Arg(13)
    ->Arg(14)
    ->Arg(15)
    ->Arg(17)
    ->Unit(benchmark::kMillisecond);

/// The heaviest picture of the butterfly effect: two paths of 10000 Euler steps each, drawn again from the start.
void butterflyLastFrame(benchmark::State& state) {
  OpenPage open(14);
  open.driver.set("Geschwindigkeit", 10);
  while (open.driver.hasRunningTimer()) open.driver.tick(100);
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(butterflyLastFrame)->Name("coding repaint/butterfly at 10000 steps")->Unit(benchmark::kMillisecond);

/// One step of an animation: the planet loop's date, the Doppler fronts, the butterfly's next group.
void animationStep(benchmark::State& state) {
  OpenPage open(static_cast<int>(state.range(0)));
  if (state.range(0) == 3) open.driver.click("Simulation");
  for (auto _ : state) {
    open.driver.tick();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(animationStep)->Name("coding animation step/page")->Arg(3)->Arg(13)->Arg(14)->Unit(benchmark::kMillisecond);

/// "Berechnen" on the random numbers page: 50000 draws of a distribution, listed and plotted.
void drawSample(benchmark::State& state) {
  OpenPage open(17);
  open.driver.select("Zufallszahlen", static_cast<int>(state.range(0)));
  open.driver.set("Anzahl", 50000);
  open.driver.click("Zahlen anzeigen");
  for (auto _ : state) {
    open.driver.click("Berechnen");
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(drawSample)
    ->Name("coding random numbers/50000 of distribution")
    ->DenseRange(0, 11)
    ->Unit(benchmark::kMillisecond);

/// "Berechnung" of the solids calculator where it has to search: a frustum of a square pyramid and one of a cone from
/// V, O and M, a square pyramid from V and the face height, a cylinder from V and O.
void solidCalculation(benchmark::State& state) {
  struct Case {
    int number;
    std::array<double, topics::collections::SolidValues::kSlots> entries;
  };
  const Case cases[] = {{15, {0, 0, 0, 5.364333, 19.104827, 13.054827}},
                        {20, {0, 0, 0, 13.957049, 35.978318, 18.888053}},
                        {5, {0, 0, 4, 0, 0, 0, 3.162278}},
                        {18, {0, 0, 11.149512, 27.771679}}};
  const Case& c = cases[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(topics::collections::calculateSolid(c.number, 3, c.entries, 13));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(solidCalculation)->Name("coding solids/calculation")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

/// "Bild projizieren": the picture stretched to 960 x 960 and projected onto the sphere, then drawn.
void projectPicture(benchmark::State& state) {
  OpenPage open(10);
  for (auto _ : state) {
    open.driver.click("Bild projizieren");
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(projectPicture)->Name("coding kaleidoscope/projection")->Unit(benchmark::kMillisecond);

/// Encrypting a text of 20000 characters: the Hebrew method, Pollux, Augustus and Bacon.
void encodeLongText(benchmark::State& state) {
  const int method = static_cast<int>(state.range(0));
  OpenPage open(method == 0 ? 5 : method == 1 ? 6 : 7);
  std::string text;
  while (text.size() < 20000) text += "Ein langer Text mit Umlauten: äöü und Ziffern 0123456789. ";
  open.driver.set(method == 0 ? "Unverschlüsselter Text" : "Originaltext", text);
  if (method == 3) open.driver.click("Bacon-Chiffre");
  for (auto _ : state) {
    open.driver.click(method == 0 ? "Text kodieren" : "Verschlüsseln");
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(encodeLongText)->Name("coding ciphers/20000 characters")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
