#include <benchmark/benchmark.h>

#include "base/plot_list.h"
#include "platform/ui/bitmap.h"
#include "plot/commands.h"
#include "plot/mapping.h"

namespace {

void repaintFiveFunctions(benchmark::State& state) {
  base::zeichenlisteleeren();
  for (const char* term : {" ", "3*SIN(2*X)", "X^3/8-X", "TAN(X)", "EXP(X/2)*COS(3*X)", "SQRT(16-X^2)"}) {
    base::zeichenlistefunktion(term);
  }
  ui::Bitmap picture(1024, 768);
  picture.canvas().smooth = true;
  plot::zeichenbereichsetzen(picture.width(), picture.height(), 6, -6, 6, -6);
  for (auto _ : state) {
    picture.canvas().clear();
    plot::komplett(picture.canvas());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintFiveFunctions)->Name("repaint five functions")->Unit(benchmark::kMillisecond);

}  // namespace
