#include <benchmark/benchmark.h>

#include <string>

#include "search/range_search.h"
#include "terms/derivative.h"

namespace {

/// The time of a search, and what it found: its roots, how many enclosures each cost, and whether it decided all.
void search(benchmark::State& state, const std::string& term, double from, double to,
            const search::RangeSearchOptions& options = {}) {
  search::RangeSearch found;
  for (auto _ : state) benchmark::DoNotOptimize(found = search::searchRange(term, from, to, options));
  const std::size_t roots = found.roots().size();
  state.counters["roots"] = static_cast<double>(roots);
  state.counters["enclosuresPerRoot"] = roots == 0 ? 0 : static_cast<double>(found.enclosures) / roots;
  state.counters["complete"] = found.complete;
  state.counters["enclosures"] = static_cast<double>(found.enclosures);
}

// A pupil's term on the usual range: its roots, pole and domain.
BENCHMARK_CAPTURE(search, typical, std::string("(X^2-4)/(X-1)+SIN(X)"), -10, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, cubic, std::string("X^3-3*X-1"), -10, 10)->Unit(benchmark::kMillisecond);
// The places that samples missed.
BENCHMARK_CAPTURE(search, rootBesidePole, std::string("1/(X-1.2345)+100"), -100, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, closeRoots, std::string("(X-25.0003)*(X-25.0013)"), -100, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, closeRootsFarOut, std::string("(X-1000)*(X-1000.04)"), -2000, 2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, twoThousandSolutions, std::string("COS(10*PI*X)-0.5"), -100, 100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, narrowDip, std::string("1-2*EXP(0-((X-1.2345)*1000)^2)"), -100, 100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, dipSlope, terms::ableitung("1-2*EXP(0-((X-1.2345)*1000)^2)"), -7, 7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, dipCurvature, terms::ableitung(terms::ableitung("1-2*EXP(0-((X-1.2345)*1000)^2)")), -7, 7)
    ->Unit(benchmark::kMillisecond);
// Thousands of roots and more: all within the budget, or the rest named.
BENCHMARK_CAPTURE(search, sixThousandRoots, std::string("SIN(100*X)"), -100, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, sixtyThousandRoots, std::string("SIN(100000*X)"), -1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, tangentFarOut, std::string("TAN(X)"), -1e6, 1e6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, wideRange, std::string("X^3-3*X-1"), -1e9, 1e9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, undecidable, std::string("SIN(X)"), -1e15, 1e15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, keplerFarOut, std::string("0+1*TAN(X)-X"), -1e6, 1e6)->Unit(benchmark::kMillisecond);
// Balls lose every bound about 0, where x^-102 and its cancellations defeat them: the search ends within its time.
BENCHMARK_CAPTURE(search, steepCurvature, terms::ableitung(terms::ableitung("2^X/X^100")), -10, 10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(search, borderBetweenDoubles, std::string("ARCTAN(LN(((12626.5228*X-0.0215)*X)))"), -10, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, valuesOnStretches, std::string("SQRT(SIN(3.7*X-0.3))-0.5"), -30, 30)
    ->Unit(benchmark::kMillisecond);
// 0 from 0.3 to 2 as typed, 5.6·10^-17 there as the doubles of the decimals make it; and 0 only where parts cancel.
BENCHMARK_CAPTURE(search, stretchAsTyped, std::string("ABS(X-0.3)+ABS(X-2)-1.7"), -5, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, stretchBesideRoot, std::string("(ABS(X-0.1)+ABS(X-0.7)-0.6)*(X-5)"), -10, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, stretchOfCancellingParts, std::string("ABS(X-1)-(X-1)"), -3, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, flatGap, std::string("EXP(0-1/X^2)"), -4, 4)->Unit(benchmark::kMillisecond);
// e^(1/|x|) grows beyond the exponents of the balls towards 0, a pole from the left only.
BENCHMARK_CAPTURE(search, oneSidedPole, std::string("EXP(0-1/X)"), -1, 1)->Unit(benchmark::kMillisecond);
// 64 roots of order 25, each told by the 25th derivative.
BENCHMARK_CAPTURE(search, highOrderRoots, std::string("(COS(X-554933.8424)^5)^5"), -100, 100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, minimumAboveZero, std::string("(X-1.2345)^2+0.000000000000001"), -100, 100)
    ->Unit(benchmark::kMillisecond);
// The derivatives of a rational function, as the discussion and the evaluation of a function search them: their
// texts grow with every order, and the poles of the third derivative are of order four.
BENCHMARK_CAPTURE(search, rationalSlope, terms::ableitung("X^3/(X^2-1)"), -10, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, rationalCurvature, terms::ableitung(terms::ableitung("X^3/(X^2-1)")), -10, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, rationalThirdDerivative, terms::ableitung(terms::ableitung(terms::ableitung("X^3/(X^2-1)"))),
                  -10, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, vanishingCurvature, terms::ableitung(terms::ableitung("(X^2-1)/(X-1)")), -3, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, curvatureWithGap, terms::ableitung(terms::ableitung("SIN(X)/X")), -7, 7)
    ->Unit(benchmark::kMillisecond);
// Curves f = t + SIN(X) and g = SIN(X), whose difference holds the sine twice: 10^-15 apart without meeting, and
// meeting twice 1.4·10^-8 apart.
BENCHMARK_CAPTURE(search, curvesThatStayApart, std::string("(0.37*(X-3.7221)^2+0.000000000000001)+SIN(X)-(SIN(X))"),
                  -10, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, closeMeetingPoints,
                  std::string("((X-2.225)*(X-2.2250000141687178)*(X-1.4215))+SIN(X)-(SIN(X))"), -10, 10)
    ->Unit(benchmark::kMillisecond);

/// The search of the derivative of the given order of a term, as the windows that discuss a function run it: with
/// the term it comes from, whose series encloses it.
void derivative(benchmark::State& state, const std::string& term, int order, double from, double to) {
  std::string text = term;
  for (int k = 0; k < order; ++k) text = terms::ableitung(text);
  search(state, text, from, to, {.derivativeOf = order > 0 ? term : std::string(), .derivativeOrder = order});
}

/// The same as the curve discussion runs it on its usual range: the derivatives also without the language's limits,
/// where they have no values with them.
void discussed(benchmark::State& state, const std::string& term, int order) {
  std::string text = term;
  for (int k = 0; k < order; ++k) text = terms::ableitung(text);
  search(state, text, -10, 10,
         {.withoutLimits = order > 0, .derivativeOf = order > 0 ? term : std::string(), .derivativeOrder = order});
}

// f, f', f'' and f''' of the terms pupils discuss, on the usual range.
#define DERIVATIVES(name, term)                                                                         \
  BENCHMARK_CAPTURE(derivative, name##0, std::string(term), 0, -10, 10)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(derivative, name##1, std::string(term), 1, -10, 10)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(derivative, name##2, std::string(term), 2, -10, 10)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(derivative, name##3, std::string(term), 3, -10, 10)->Unit(benchmark::kMillisecond)
DERIVATIVES(polynomial, "X^4-5*X^2+4");
DERIVATIVES(rational, "(X^2-4)/(X^2+1)");
DERIVATIVES(quotient, "X^3/(X^2-1)");
DERIVATIVES(sineTimesExp, "SIN(X)*EXP(0-X/4)");
DERIVATIVES(logTimesX, "X*LN(X^2+1)");
DERIVATIVES(sineOverX, "SIN(X)/X");
#undef DERIVATIVES
// The inflection points of e^x/x^100: its curvature is refused by the language beside ±1 and grows beyond every
// bound towards 0. While the balls of x^-100 over [h, 2h] held 0, f' took 0,58 s and f'' 6,9 s without deciding 0;
// with the power kept as e^(-100·ln x)·(1 + t/x)^-100, 0,17 s and 0,9 s, every place decided.
BENCHMARK_CAPTURE(derivative, steepExp1, std::string("EXP(X)/X^100"), 1, -10, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(derivative, steepExp2, std::string("EXP(X)/X^100"), 2, -10, 10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// Two narrow dips far apart: their tails lie far below the doubles, and their sum and its derivatives keep their
// signs there. While a sum of two exponentials became one ball, f' and f'' spent their budgets of 300 000 enclosures
// (4,1 s and 6,1 s) and named the tails undecided; with a scale for each, 3 ms and 9 ms.
BENCHMARK_CAPTURE(derivative, twoDips0, std::string("EXP(0-((X-3.3)*100)^2)+EXP(0-((X+3.3)*100)^2)"), 0, -10, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(derivative, twoDips1, std::string("EXP(0-((X-3.3)*100)^2)+EXP(0-((X+3.3)*100)^2)"), 1, -10, 10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(derivative, twoDips2, std::string("EXP(0-((X-3.3)*100)^2)+EXP(0-((X+3.3)*100)^2)"), 2, -10, 10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// sin x·x/(x·sin x) is 1 wherever it has a value: its gaps at the multiples of π lie between two doubles, and every
// derivative's text is 0 wherever it has one.
BENCHMARK_CAPTURE(discussed, cancelledFactor0, std::string("SIN(X)*X/(X*SIN(X))"), 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(discussed, cancelledFactor1, std::string("SIN(X)*X/(X*SIN(X))"), 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(discussed, cancelledFactor2, std::string("SIN(X)*X/(X*SIN(X))"), 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
