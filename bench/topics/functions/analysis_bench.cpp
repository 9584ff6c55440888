#include <benchmark/benchmark.h>

#include "base/plot_list.h"
#include "platform/ui/bitmap.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/quadrature.h"
#include "topics/functions/analysis/root_finding.h"

namespace {

using topics::functions::IterationInput;

/// The picture of the root-finding and quadrature pages, with the area over the interval.
void repaintIterationPicture(benchmark::State& state) {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistetext("#V");
  base::zeichenlistetext("SIN(X)");
  base::zeichenlistetext("0");
  base::zeichenlistezahl(0);
  base::zeichenlistezahl(3.141592653589793);
  base::zeichenlistefunktion("SIN(X)");
  ui::Bitmap picture(1024, 768);
  picture.canvas().smooth = true;
  for (auto _ : state) {
    picture.canvas().clear();
    topics::functions::drawPlotPreview(picture.canvas(), 6, 8);
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintIterationPicture)->Name("analysis/iteration picture")->Unit(benchmark::kMillisecond);

/// "Berechnung" of the root-finding page runs three methods; this runs all nineteen.
void nineteenRootFinders(benchmark::State& state) {
  const IterationInput input{.term = "X^3-2*X-5", .a = 2, .b = 3, .decimals = 8};
  for (auto _ : state) {
    for (int method = 0; method < topics::functions::kRootFinders; ++method) {
      benchmark::DoNotOptimize(topics::functions::findRoot(method, input));
    }
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(nineteenRootFinders)->Name("analysis/nineteen root finders")->Unit(benchmark::kMillisecond);

/// The slowest three rules of the quadrature page: five Gauss points on up to 5000 strips, twice extrapolated trapezoid
/// sums and Monte Carlo, on an integrand whose passes never agree early.
void slowestQuadratureRules(benchmark::State& state) {
  const IterationInput input{.term = "SQRT(X)*EXP(-X)", .a = 0, .b = 10, .decimals = 8};
  for (auto _ : state) {
    for (int rule : {17, 22, 12}) benchmark::DoNotOptimize(topics::functions::integrate(rule, input));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(slowestQuadratureRules)->Name("analysis/three slowest quadrature rules")->Unit(benchmark::kMillisecond);

}  // namespace
