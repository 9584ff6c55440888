#include <benchmark/benchmark.h>

#include "base/plot_list.h"
#include "platform/ui/bitmap.h"
#include "plot/mapping.h"
#include "topics/algebra/workbench/algebra_page.h"
#include "topics/algebra/workbench/diophantine.h"
#include "topics/algebra/workbench/equation.h"
#include "topics/algebra/workbench/linear_program.h"
#include "topics/algebra/workbench/linear_system.h"
#include "topics/algebra/workbench/matrix.h"
#include "topics/algebra/workbench/nonlinear_system.h"
#include "topics/algebra/workbench/ode_system.h"
#include "topics/algebra/workbench/polynomial_equation.h"
#include "topics/algebra/workbench/sets.h"

namespace {

using topics::algebra::IntegerRows;
using topics::algebra::SystemRows;

/// The largest system of the page: ten equations, with the ten elimination steps shown.
void tenByTenSystem(benchmark::State& state) {
  SystemRows rows;
  for (int i = 0; i < 10; ++i) {
    std::vector<double>& row = rows.emplace_back(11, 0.0);
    for (int j = 0; j < 10; ++j) row[j] = 1.0 / (i + j + 1) + (i == j ? 1 : 0);
    row[10] = i + 1;
  }
  for (auto _ : state) benchmark::DoNotOptimize(topics::algebra::solveLinearSystem(rows, 10));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(tenByTenSystem)->Name("algebra/linear system 10 x 10")->Unit(benchmark::kMillisecond);

/// A singular system of ten equations: the general solution with one parameter and its 21 special solutions.
void singularSystem(benchmark::State& state) {
  SystemRows rows;
  for (int i = 0; i < 10; ++i) {
    std::vector<double>& row = rows.emplace_back(11, 0.0);
    for (int j = 0; j < 10; ++j) row[j] = i < 9 ? (i == j ? 2 : (j == i + 1 ? -1 : 0)) : row[j];
    row[10] = 1;
  }
  rows[9] = rows[8];
  for (auto _ : state) benchmark::DoNotOptimize(topics::algebra::solveLinearSystem(rows, 10));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(singularSystem)->Name("algebra/singular system 10 x 10")->Unit(benchmark::kMillisecond);

/// Nine integer equations in ten variables, whose search for two solutions runs over many parameters.
void diophantineTenVariables(benchmark::State& state) {
  IntegerRows rows;
  for (int i = 0; i < 9; ++i) {
    std::vector<std::int64_t>& row = rows.emplace_back(11, 0);
    row[i] = 2 + i % 3;
    row[i + 1] = -1 - i % 2;
    row[9] = 1;
    for (int j = 0; j < 10; ++j) row[10] += row[j] * (j + 1);
  }
  for (auto _ : state) benchmark::DoNotOptimize(topics::algebra::solveDiophantineSystem(rows));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(diophantineTenVariables)->Name("algebra/diophantine 10 variables")->Unit(benchmark::kMillisecond);

/// The worst case of the search: no two whole solutions for |t| up to 10000, so all 20001 attempts run.
void diophantineFruitlessSearch(benchmark::State& state) {
  // 2x + 2y + 4z = 7 and x + y = 0: the last equation is solvable, but z = 7/4 is never whole.
  const IntegerRows rows = {{2, 2, 4, 7}, {1, 1, 0, 0}};
  for (auto _ : state) benchmark::DoNotOptimize(topics::algebra::solveDiophantineSystem(rows));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(diophantineFruitlessSearch)->Name("algebra/diophantine fruitless search")->Unit(benchmark::kMillisecond);

/// "Eigenwert berechnen" on the largest matrix: the eigenvalues of an 11 x 11 matrix with complex ones among them,
/// and an eigenvector for each.
void eigenvaluesOfOrderEleven(benchmark::State& state) {
  topics::algebra::Matrix a = topics::algebra::zeroMatrix(11);
  for (int r = 0; r < 11; ++r) {
    for (int c = 0; c < 11; ++c) a[r][c] = ((r * 7 + c * 3) % 11) - 5 + (r == c ? 2 : 0);
  }
  for (auto _ : state) benchmark::DoNotOptimize(topics::algebra::eigenReport(a));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(eigenvaluesOfOrderEleven)->Name("algebra/eigenvalues 11 x 11")->Unit(benchmark::kMillisecond);

/// "Berechnung" of the nonlinear page on its first example: 200 starts of Broyden's method.
void nonlinearSearch(benchmark::State& state) {
  const std::vector<std::string> equations = {"X*SQRT(ABS(X))-Y*SQRT(ABS(Y))-X", "X^4+Y^4-12*X*Y"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(topics::algebra::solveNonlinearSystem(equations, [](double) { return true; }));
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(nonlinearSearch)->Name("algebra/nonlinear system, 200 starts")->Unit(benchmark::kMillisecond);

/// The picture of the nonlinear page at 1024 x 768: axes, then both terms at every second pixel of every second row.
void signRegions(benchmark::State& state) {
  ui::Bitmap picture(724, 508);
  for (auto _ : state) {
    picture.canvas().clear();
    base::zeichenlisteleeren();
    base::zeichenlistefunktion(" ");
    topics::algebra::drawPagePicture(picture.canvas());
    plot::zeichenbereichsetzen(724, 508, 6, -6, 8, -8);
    topics::algebra::drawSignRegions(picture.canvas(), "X*SQRT(ABS(X))-Y*SQRT(ABS(Y))-X", "X^4+Y^4-12*X*Y",
                                     state.range(0) != 0, [] { return true; });
    plot::zeichenbereichzurueck();
  }
  state.counters["limit_ms"] = 100;
}
BENCHMARK(signRegions)->Name("algebra/sign regions")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// The preview of the equation pages at 1024 x 768.
void equationPreview(benchmark::State& state) {
  ui::Bitmap picture(724, 570);
  picture.canvas().smooth = true;
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion("(X^3-3*X)-(1)");
  for (auto _ : state) {
    picture.canvas().clear();
    topics::algebra::drawPagePicture(picture.canvas());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(equationPreview)->Name("algebra/equation preview")->Unit(benchmark::kMillisecond);

/// "Gleichung lösen": 1001 values and the refinement of each change of sign.
void equationScan(benchmark::State& state) {
  const topics::algebra::EquationInput input{.left = "COS(X)", .right = "X/40", .from = -100, .to = 100};
  for (auto _ : state) benchmark::DoNotOptimize(topics::algebra::equationRoots(input));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(equationScan)->Name("algebra/equation scan")->Unit(benchmark::kMillisecond);

/// "Gleichung lösen" on the hard cases: a root beside a pole, two roots a thousandth apart, 2000 solutions on the
/// default range, and the cubic on ±10^9.
void hardEquation(benchmark::State& state, const topics::algebra::EquationInput& input) {
  for (auto _ : state) benchmark::DoNotOptimize(topics::algebra::equationRoots(input));
}
BENCHMARK_CAPTURE(hardEquation, pole, topics::algebra::EquationInput{.left = "1/(X-1.2345)+100", .right = "0"})
    ->Name("algebra/equation beside a pole")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hardEquation, close, topics::algebra::EquationInput{.left = "(X-25.0003)*(X-25.0013)", .right = "0"})
    ->Name("algebra/equation with close roots")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hardEquation, wave, topics::algebra::EquationInput{.left = "COS(10*PI*X)", .right = "0.5"})
    ->Name("algebra/equation with 2000 solutions")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hardEquation, wide,
                  topics::algebra::EquationInput{.left = "X^3-3*X", .right = "1", .from = -1e9, .to = 1e9})
    ->Name("algebra/cubic on a range of 2e9")
    ->Unit(benchmark::kMillisecond);

/// "Berechnung" of the polynomial page on a sixth degree without real roots.
void sixthDegree(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(topics::algebra::polynomialRoots({1, 0, 0, 0, 0, 0, 1}));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(sixthDegree)->Name("algebra/polynomial of degree 6")->Unit(benchmark::kMillisecond);

/// "Berechnung" of the differential-equation page on its example: 11 rows, each integrated from the start.
void odeExample(benchmark::State& state) {
  const topics::algebra::OdeInput input{
      .equations = {"-0.04*Y1", "0.04*Y1-0.03*Y2", "0.03*Y2"}, .start = {1, 2, 1}, .from = 1, .to = 5, .rows = 10};
  for (auto _ : state) benchmark::DoNotOptimize(topics::algebra::solveOdeSystem(input, [] { return true; }));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(odeExample)->Name("algebra/differential equations, example")->Unit(benchmark::kMillisecond);

/// "Berechnung" of the optimisation page with three variables and eight constraints.
void linearProgram(benchmark::State& state) {
  topics::algebra::LinearProgram p{.objective = {3, 2, 4}, .variables = 3, .maximise = true};
  for (const char* row : {"X+Y+2Z<4", "2X+Z<5", "2X+2Y+Z<7", "X<3", "Y<3", "Z<2", "X+Y>1", "Y+Z>1"}) {
    p.constraints.push_back(topics::algebra::parseConstraint(row));
  }
  for (auto _ : state) benchmark::DoNotOptimize(topics::algebra::solveLinearProgram(p));
  state.counters["limit_ms"] = 100;
}
BENCHMARK(linearProgram)->Name("algebra/simplex, 8 constraints")->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// One Venn diagram of the sets page at the size it has at 1024 x 768.
void vennDiagram(benchmark::State& state) {
  ui::Bitmap picture(512, 560);
  for (auto _ : state) {
    topics::algebra::drawVennDiagram(picture, 0, picture.size(), "~A*(B#C)", {});
    benchmark::DoNotOptimize(picture.pixel(10, 10));
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(vennDiagram)->Name("algebra/venn diagram")->Unit(benchmark::kMillisecond);

}  // namespace
