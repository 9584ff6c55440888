#include <benchmark/benchmark.h>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/science/lattices/lattice_window.h"
#include "topics/science/periodic/periodic_window.h"

namespace {

using topics::science::TcForm11;
using topics::science::TForm28;

/// The periodic table coloured by one property, drawn afresh at the size it has in a window of 1024 x 768.
void periodicTable(benchmark::State& state) {
  ui::Driver driver;
  TForm28& window = driver.open<TForm28>();
  driver.resize({1024, 768});
  driver.select("Eigenschaften", static_cast<int>(state.range(0)));
  ui::Bitmap picture(788, 410);
  for (auto _ : state) window.paintTable(picture.canvas());
  state.counters["limit_ms"] = 16;
}
BENCHMARK(periodicTable)->Name("periodic table repaint/property")->DenseRange(0, 19)->Unit(benchmark::kMillisecond);

/// A click on an element: its data lines, its isotopes and their pie.
void elementInformation(benchmark::State& state) {
  ui::Driver driver;
  TForm28& window = driver.open<TForm28>();
  driver.resize({1024, 768});
  for (auto _ : state) {
    window.showElement(50);  // tin, with ten isotopes
    driver.finish();
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(elementInformation)->Name("periodic table element click")->Unit(benchmark::kMillisecond);

/// One lattice or molecule drawn afresh in a window of 1024 x 768: all fourteen lattices, then molecules.
void structure(benchmark::State& state) {
  ui::Driver driver;
  TcForm11& window = driver.open<TcForm11>();
  driver.resize({1024, 768});
  const int choice = static_cast<int>(state.range(0));
  if (choice >= 100) driver.click("Chemische Moleküle");
  driver.select("Struktur", choice % 100);
  ui::Bitmap picture(814, 733);
  for (auto _ : state) window.zeichnen(picture.canvas());
  state.counters["limit_ms"] = 16;
}
BENCHMARK(structure)
    ->Name("lattice viewer repaint/structure")
    ->DenseRange(0, 13)
    ->Arg(100 + 27)  // two molecules of the sorted list: octane and benzene
    ->Arg(100 + 2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
