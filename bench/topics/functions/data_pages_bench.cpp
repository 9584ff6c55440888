#include <benchmark/benchmark.h>

#include "base/plot_list.h"
#include "platform/ui/bitmap.h"
#include "topics/functions/analysis/analysis_page.h"
#include "topics/functions/analysis/interpolation.h"
#include "topics/functions/analysis/measurement_series.h"
#include "topics/functions/analysis/taylor.h"

namespace {

using topics::functions::DataPoint;

const std::vector<DataPoint> kTenPoints{{-4, 1}, {-3, -1}, {-2, 0}, {-1, 2}, {0, 1},
                                        {1, -2}, {2, 0},   {3, 1},  {4, 2},  {5, -1}};

/// The picture of the interpolation page: the polynomial of degree 9 through ten points.
void repaintInterpolationPicture(benchmark::State& state) {
  const auto result = topics::functions::interpolate({.points = kTenPoints});
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(result.interpolation);
  ui::Bitmap picture(1024, 768);
  picture.canvas().smooth = true;
  for (auto _ : state) {
    picture.canvas().clear();
    topics::functions::drawPlotPreview(picture.canvas(), 6, 8);
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintInterpolationPicture)->Name("analysis/interpolation picture")->Unit(benchmark::kMillisecond);

/// "Berechnung" with ten points: Lagrange, the regression of degree 9 and its table.
void interpolateTenPoints(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(topics::functions::interpolate({.points = kTenPoints, .degree = 9}));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(interpolateTenPoints)->Name("analysis/interpolation of ten points")->Unit(benchmark::kMillisecond);

/// "Berechnung" of the power-series page: up to twenty symbolic derivatives.
void taylorPolynomials(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(topics::functions::taylorPolynomials("SIN(X)*EXP(X)", 1.5707963267948966));
    benchmark::DoNotOptimize(topics::functions::taylorPolynomials("EXP(X)", 0));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(taylorPolynomials)->Name("analysis/taylor polynomials")->Unit(benchmark::kMillisecond);

/// "Vergleich zur Funktion" with the most rows it allows.
void longestComparison(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        topics::functions::compareWithFunction("SIN(X)", "1*X-1/6*X^3+1/120*X^5", 0, 9.999, 0.001));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(longestComparison)->Name("analysis/taylor comparison of 10000 rows")->Unit(benchmark::kMillisecond);

std::vector<topics::functions::MeasuredPair> fullSeries() {
  std::vector<topics::functions::MeasuredPair> pairs;
  for (int i = 1; i <= 51; ++i) pairs.push_back({i * 1.0, 3.0 * i + (i % 3 - 1) * 0.1});
  return pairs;
}

/// The small picture of the measured series: 51 points with their factors.
void repaintSeriesPicture(benchmark::State& state) {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistetext("#x");
  base::zeichenlistetext(" ");
  base::zeichenlistezahl(100);
  base::zeichenlistezahl(10);
  base::zeichenlistetext("...");
  for (const auto& p : fullSeries()) {
    base::zeichenlistezahl(p.x);
    base::zeichenlistezahl(p.y);
  }
  base::zeichenlistetext("...");
  ui::Bitmap picture(1024, 768);
  picture.canvas().smooth = true;
  for (auto _ : state) {
    picture.canvas().clear();
    topics::functions::drawPlotPreview(picture.canvas(), 6, 8);
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintSeriesPicture)->Name("analysis/measured series picture")->Unit(benchmark::kMillisecond);

/// "Berechnung" of a full series of 51 pairs: ten relations, each evaluated for every pair.
void analyseFullSeries(benchmark::State& state) {
  const auto pairs = fullSeries();
  for (auto _ : state) benchmark::DoNotOptimize(topics::functions::analyseSeries(pairs, "Y/LN(X)"));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(analyseFullSeries)->Name("analysis/relations of 51 measured pairs")->Unit(benchmark::kMillisecond);

}  // namespace
