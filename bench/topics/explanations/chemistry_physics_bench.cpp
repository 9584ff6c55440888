#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace {

using topics::explanations::Tphyf2;

/// A page of the fourteen-topic window at the size of the main window at first: 1024 x 768.
struct OpenPage {
  explicit OpenPage(int page) : preselection(base::seitenwahl, page), window(driver.open<Tphyf2>()) {}

  support::Override<int> preselection;
  ui::Driver driver;
  Tphyf2& window;
};

/// The chemistry diagram of one quantity drawn afresh; its table is filled when the quantity is chosen.
void chemistryDiagram(benchmark::State& state) {
  OpenPage open(6);
  open.driver.select("Chemische Größe", static_cast<int>(state.range(0)));
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(chemistryDiagram)
    ->Name("chemistry diagrams repaint/quantity")
    ->DenseRange(0, 18, 3)
    ->Unit(benchmark::kMillisecond);

/// Choosing a quantity: its table of up to 109 elements and the new chart.
void chemistryTable(benchmark::State& state) {
  OpenPage open(6);
  int q = 0;
  for (auto _ : state) {
    open.driver.select("Chemische Größe", q);
    q = (q + 1) % 19;
    open.driver.finish();
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(chemistryTable)->Name("chemistry diagrams choose a quantity")->Unit(benchmark::kMillisecond);

/// One of the four physics diagrams drawn afresh; 3 to 5 are the three electron views of iron.
void physicsDiagram(benchmark::State& state) {
  OpenPage open(8);
  const int diagram = static_cast<int>(state.range(0));
  open.driver.select("Diagramm", std::min(diagram, 3));
  if (diagram == 4) open.driver.click("Orbitalbelegung");
  if (diagram == 5) open.driver.click("Pauli-Regel");
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(physicsDiagram)->Name("physics diagrams repaint/diagram")->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

/// "Berechnung" of the radiation law: the intensity table of the first temperature and the new picture.
void radiationTable(benchmark::State& state) {
  OpenPage open(8);
  open.driver.select("Diagramm", 2);
  for (auto _ : state) {
    open.driver.click("Berechnung");
    open.driver.finish();
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(radiationTable)->Name("physics diagrams radiation table")->Unit(benchmark::kMillisecond);

/// Both structural formulas drawn afresh: the first two names as the page opens, and the two longest lines (a sugar
/// with four side groups and a ring with two triple bonds).
void structuralFormulas(benchmark::State& state) {
  OpenPage open(9);
  if (state.range(0) == 1) {
    open.driver.set("Obere Verbindung", "D-(+)-Allose");
    open.driver.set("Untere Verbindung", "Capillin");
  }
  for (auto _ : state) {
    open.window.repaintPage();
    benchmark::DoNotOptimize(open.driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(structuralFormulas)
    ->Name("structural formulas repaint/pair")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
