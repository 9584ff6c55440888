#include <benchmark/benchmark.h>

#include <numbers>

#include "base/plot_list.h"
#include "platform/ui/bitmap.h"
#include "terms/term_state.h"
#include "topics/functions/curves/conic.h"
#include "topics/functions/curves/contour.h"
#include "topics/functions/curves/curve_table.h"
#include "topics/functions/curves/curves_window.h"
#include "topics/functions/curves/function_tables.h"
#include "topics/functions/curves/kepler.h"
#include "topics/functions/curves/level_picture.h"
#include "topics/functions/curves/line_family.h"
#include "topics/functions/curves/quadric.h"
#include "topics/functions/parametric/parametric_surface.h"

namespace {

using namespace topics::functions;

void addCurve(std::string_view tag) {
  base::zeichenlistetext(tag);
  base::zeichenlistetext(" ");
  for (const double value : {-std::numbers::pi, std::numbers::pi, 0.01}) base::zeichenlistezahl(value);
  base::zeichenlisteganzzahl(0);
  base::zeichenlisteganzzahl(10);
}

void repaint(benchmark::State& state, const std::function<void()>& fill) {
  ui::Bitmap picture(1024, 768);
  picture.canvas().smooth = true;
  for (auto _ : state) {
    fill();
    picture.canvas().clear();
    drawCurvePreview(picture.canvas(), 6);
  }
  state.counters["limit_ms"] = 16;
}

/// The preview of the curve page: the astroid.
void curvePreview(benchmark::State& state) {
  terms::termspeicher.terme[6] = "3*COS(K)^3";
  terms::termspeicher.terme[7] = "3*SIN(K)^3";
  repaint(state, [] {
    base::zeichenlisteleeren();
    base::zeichenlistefunktion(" ");
    addCurve("#K");
  });
}
BENCHMARK(curvePreview)->Name("curves/curve preview")->Unit(benchmark::kMillisecond);

/// The preview of the conic page, which analyses at every repaint: a turned hyperbola with its foci.
void conicPreview(benchmark::State& state) {
  repaint(state, [] {
    const ConicAnalysis conic = analyseConic({1, 3, -1, 0, 0, -2});
    terms::termspeicher.terme[6] = conic.x;
    terms::termspeicher.terme[7] = conic.y;
    base::zeichenlisteleeren();
    base::zeichenlistefunktion(" ");
    base::zeichenlistetext("#k");
    base::zeichenlistetext(" ");
    for (const double value : {-std::numbers::pi, std::numbers::pi, 0.01}) base::zeichenlistezahl(value);
    base::zeichenlisteganzzahl(0);
    base::zeichenlisteganzzahl(10);
    base::zeichenlisteganzzahl(static_cast<int>(conic.type));
    base::zeichenlistezahl(conic.theta);
    base::zeichenlistetext(conic.name);
  });
}
BENCHMARK(conicPreview)->Name("curves/conic preview")->Unit(benchmark::kMillisecond);

void keplerPicture(benchmark::State& state) {
  repaint(state, [] {
    base::zeichenlisteleeren();
    base::zeichenlistefunktion(" ");
    base::zeichenlistefunktion(keplerTerm(2, 1, "TAN"));
  });
}
BENCHMARK(keplerPicture)->Name("curves/kepler picture")->Unit(benchmark::kMillisecond);

/// The family of lines with its hidden-line test, computed for the picture's size.
void lineFamily(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lineFamilyPicture({}, {720, 700}));
  state.counters["limit_ms"] = 16;
}
BENCHMARK(lineFamily)->Name("curves/line family picture")->Unit(benchmark::kMillisecond);

/// The parametric surface at its finest grid, 60 × 60 cells.
void parametricSurface(benchmark::State& state) {
  ParametricSurface s;
  s.formulas = {*compileFormula("(3+COS(V))*COS(U)"), *compileFormula("(3+COS(V))*SIN(U)"), *compileFormula("SIN(V)")};
  s.uCount = s.vCount = 60;
  s.uFrom = s.vFrom = -std::numbers::pi;
  s.uTo = s.vTo = std::numbers::pi;
  s.angleX = 60;
  s.angleZ = 20;
  s.scale = 80;
  s.coloring = Coloring::Z;
  ui::Bitmap picture(700, 700);
  for (auto _ : state) drawParametricSurface(picture.canvas(), s, 0);
  state.counters["limit_ms"] = 16;
}
BENCHMARK(parametricSurface)->Name("parametric/torus of 60 x 60 cells")->Unit(benchmark::kMillisecond);

/// "Berechnung" of the value-table pages and the Kepler page with their start values.
void tables(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(curveValueTable({.x = "3*COS(K)^3", .y = "3*SIN(K)^3"}, 1, 2, 0.2));
    benchmark::DoNotOptimize(realFunctionTable("(X^2-Y^2)/4", {-1, 0, 1, 2, std::numbers::pi}, -5, 5, 0.05));
    benchmark::DoNotOptimize(complexFunctionTable("SIN(Z)/10", {-1, 0, 1, 2, std::numbers::pi / 2}, -3, 3, 0.02));
    benchmark::DoNotOptimize(quadricHeights({1, 1, -1, 0, -1}, {-1, 0, 1, 2, std::numbers::pi / 2}, -5, 5, 0.05));
    benchmark::DoNotOptimize(keplerSolutions(keplerTerm(2, -1, "SIN"), 20));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(tables)->Name("curves/five tables and the Kepler search")->Unit(benchmark::kMillisecond);

/// A whole level picture of 700 × 700 pixels; the page shows it growing every 10 or 6 rows.
void levelPicture(benchmark::State& state) {
  std::string equation;
  RealView view = RealView::Function;
  const ColorAt real = realLevelPicture("SIN(X)+SIN(Y)", view, 35, equation);
  const ColorAt complex = complexLevelPicture("Z*SIN(Z+COS(Z)/5)", ComplexView::RealPart, 35, false, 0);
  const ColorAt& colorAt = state.range(0) == 0 ? real : complex;
  ui::Bitmap picture(700, 700);
  for (auto _ : state) {
    for (int i = 0; i < 700; ++i) {
      for (int j = 0; j < 700; ++j) picture.setPixel(j, i, colorAt(-3 + 6.0 * j / 700, -3 + 6.0 * i / 700));
    }
  }
  state.counters["progress_every_rows"] = state.range(0) == 0 ? 10 : 6;
}
BENCHMARK(levelPicture)
    ->Name("curves/level picture (progress shown), real and complex")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

/// The contour lines of the start example, three levels over 720 × 650 pixels; the page shows them growing.
void contourLines(benchmark::State& state) {
  for (auto _ : state) {
    for (const double level : {0.0, 0.5, 1.0}) {
      ContourScan scan("SIN(X)*SIN(Y)", level, {-6, 6, -5.4, 5.4, 720, 650});
      while (!scan.done()) benchmark::DoNotOptimize(scan.nextRow());
    }
  }
  state.counters["progress_every_ms"] = 500;
}
BENCHMARK(contourLines)->Name("curves/contour lines (progress shown)")->Unit(benchmark::kMillisecond);

}  // namespace
