#include <benchmark/benchmark.h>

#include "platform/ui/bitmap.h"
#include "plot/commands.h"
#include "plot/mapping.h"
#include "topics/analysis/curve_sketching/curve_discussion.h"
#include "topics/analysis/curve_sketching/function_evaluation.h"
#include "topics/analysis/curve_sketching/plot_commands.h"
#include "topics/analysis/curve_sketching/tangents.h"
#include "topics/analysis/curve_sketching/value_table.h"

namespace {

using namespace topics::analysis;

/// "Funktionsdiskussion" on the page's example and on a function with sixty zeros and extrema.
void discussion(benchmark::State& state, const std::string& f) {
  const DiscussionRequest request{.f = f, .derivatives = derivativesOf({.term = f})};
  for (auto _ : state) benchmark::DoNotOptimize(discussCurve(request));
  state.counters["limit_ms"] = 100;
}
BENCHMARK_CAPTURE(discussion, example, std::string("X^3/(X^2-1)"))
    ->Name("curve sketching/discussion of the example")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(discussion, wave, std::string("SIN(3*X)*EXP(-X^2/50)"))
    ->Name("curve sketching/discussion of a damped wave")
    ->Unit(benchmark::kMillisecond);

/// "Funktionsdiskussion" over the wide intervals that the fields take: two zeros 0.004 apart at 100, a cubic on
/// ±10^9, and a sine on ±10^15, whose zeros are listed as far as the search's budget reaches and the rest named.
void wideDiscussion(benchmark::State& state, const std::string& f, double from, double to) {
  const DiscussionRequest request{.f = f, .derivatives = derivativesOf({.term = f}), .from = from, .to = to};
  for (auto _ : state) benchmark::DoNotOptimize(discussCurve(request));
}
BENCHMARK_CAPTURE(wideDiscussion, closeZeros, std::string("(X-100)*(X-100.004)"), 90, 110)
    ->Name("curve sketching/discussion of close zeros on 90..110")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wideDiscussion, cubic, std::string("X^3-3*X-1"), -1e9, 1e9)
    ->Name("curve sketching/discussion of a cubic on ±10^9")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wideDiscussion, sine, std::string("SIN(X)"), -1e15, 1e15)
    ->Name("curve sketching/discussion of a sine on ±10^15")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// "Berechnung" of the evaluation panel with three functions, their derivatives and intersections.
void evaluation(benchmark::State& state) {
  const EvaluationRequest request{.functions = {"X^3-3*X", "2*SIN(X)", "EXP(-X^2)"}};
  for (auto _ : state) benchmark::DoNotOptimize(evaluateFunctions(request));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(evaluation)->Name("curve sketching/evaluation of three functions")->Unit(benchmark::kMillisecond);

/// "Berechnung" of the tangents page: all tangents from a point to a wave.
void tangentsFromAPoint(benchmark::State& state) {
  const TangentRequest request{.f = "SIN(X)",
                               .derivatives = derivativesOf({.term = "SIN(X)"}),
                               .mode = TangentMode::TangentsFromPoint,
                               .u = 0,
                               .v = 3};
  for (auto _ : state) benchmark::DoNotOptimize(tangentsAndNormals(request));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(tangentsFromAPoint)->Name("curve sketching/tangents from a point")->Unit(benchmark::kMillisecond);

/// The longest value table that the page makes.
void longestValueTable(benchmark::State& state) {
  const ValueTableRequest request{.term = "X^3-3*X", .from = -5, .to = 5, .step = 10.0 / (kMaximumRows - 2)};
  for (auto _ : state) benchmark::DoNotOptimize(valueTable(request));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(longestValueTable)->Name("curve sketching/value table of 20000 rows")->Unit(benchmark::kMillisecond);

/// The picture that "Funktion darstellen" of the discussion shows: f, f', f'' and the points of all three lists.
void discussionPicture(benchmark::State& state) {
  const std::string f = "X^3/(X^2-1)";
  const Derivatives d = derivativesOf({.term = f});
  const CurveDiscussion result = discussCurve({.f = f, .derivatives = d});
  PlotChoices choices;
  choices.allPoints = true;
  choices.zeros = true;
  DiscussedPlot plot{.f = f, .first = d.first, .second = d.second};
  plot.results.lines = {result.zeros, result.extrema, result.turnings};
  plotDiscussed(plot, choices, {});
  ui::Bitmap picture(1024, 768);
  picture.canvas().smooth = true;
  for (auto _ : state) {
    picture.canvas().clear();
    plot::zeichenbereichsetzen(picture.width(), picture.height(), 5, -5, 7, -7);
    plot::komplett(picture.canvas());
    plot::zeichenbereichzurueck();
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(discussionPicture)->Name("curve sketching/picture of a discussion")->Unit(benchmark::kMillisecond);

}  // namespace
