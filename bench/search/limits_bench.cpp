#include <benchmark/benchmark.h>

#include <string>

#include "search/limits.h"

namespace {

void limit(benchmark::State& state, const std::string& term, double sign) {
  for (auto _ : state) benchmark::DoNotOptimize(search::limitAtInfinity(term, sign));
}

void sequence(benchmark::State& state, const std::string& term) {
  for (auto _ : state) benchmark::DoNotOptimize(search::limitAtInfinity(term, 1, {.whole = true}));
}

// Exact, from the degrees.
BENCHMARK_CAPTURE(limit, rational, std::string("(2*X^3+1)/(X^3-X)"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, rationalCancelling, std::string("((X+1)^3-X^3)/X^2"), 1)->Unit(benchmark::kMillisecond);
// By the rules of limits over the term: approaches and growth of every speed, indeterminate forms by growth orders.
BENCHMARK_CAPTURE(limit, logarithmOverPower, std::string("LN(X)/X^0.01"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, euler, std::string("(1+1/X)^X"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, slowApproach, std::string("1+1/LN(X)^0.25"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, slowestApproach, std::string("2-1/LN(LN(X))"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, dampedOscillation, std::string("SIN(X)/X"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, rootDifference, std::string("SQRT(X^2+X)-X"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, cubeRootDifference, std::string("(X^3+X^2)^(1/3)-X"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, logarithmDifference, std::string("X*(LN(X+1)-LN(X))"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, slowGrowth, std::string("LN(LN(X))"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, growthContest, std::string("EXP(X)/X^100"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, powerTower, std::string("X^X"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, steepGrowth, std::string("EXP(X^2)"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, doubleExponential, std::string("EXP(EXP(X))"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, logarithmOfSteep, std::string("LN(EXP(X^2))"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, quotientBeyondDoubles, std::string("(EXP(X^2)+1)/EXP(X^2)"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, differenceBeyondDoubles, std::string("LN(EXP(X)+X)-X"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, oscillatingGrowth, std::string("X*(2+SIN(X))"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, oscillation, std::string("X*SIN(X)"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, noValues, std::string("LN(X)"), -1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, stirling, std::string("EXP(X)*GAMMA(X+1)/X^(X+0.5)"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, cancellingPi, std::string("X*(PI/2-ARCCOS(1/X))"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, cancellingHalves, std::string("COSH(X)^2-SINH(X)^2"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, cancelledSummand, std::string("(SIN(EXP(X))+1/X)-SIN(EXP(X))"), 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, cancelledFactor, std::string("SIN(X)*X/(X*SIN(X))"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, belowTheDoubles, std::string("EXP(-1000)*(1+1/X)"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, beyondTheScales, std::string("EXP(EXP(50))+1/X"), 1)->Unit(benchmark::kMillisecond);
// Whose logarithm has more digits than a double, or lies beyond the doubles itself: read in several readings.
BENCHMARK_CAPTURE(limit, logarithmOf44Digits, std::string("EXP(EXP(100))+1/X"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, logarithmOf435Digits, std::string("EXP(EXP(1000))+1/X"), 1)->Unit(benchmark::kMillisecond);
// Long terms: products of 150 nested roots, and exponentials nested eleven deep, which the rules give up on.
std::string nestedRoots() {
  std::string t = "X";
  for (int i = 0; i < 150; ++i) t = "SQRT(1+" + t + ")*X";
  return t;
}
std::string nestedExponentials() {
  std::string t = "X";
  for (int i = 0; i < 11; ++i) t = "EXP(" + t + ")/(" + t + ")";
  return t;
}
BENCHMARK_CAPTURE(limit, nestedRoots, nestedRoots(), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, nestedExponentials, nestedExponentials(), 1)->Unit(benchmark::kMillisecond);
// Left by the rules to the enclosures far out: functions without a rule, recurring poles, values beyond the doubles.
BENCHMARK_CAPTURE(limit, digammaDifference, std::string("DIGAMMA(X)-LN(X)"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, beyondTheDoubles, std::string("EXP(1000)+1/X"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, recurringPoles, std::string("1/(X*SIN(X))"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, periodicStep, std::string("X-INT(X)"), 1)->Unit(benchmark::kMillisecond);
// A step that repeats unseen by the places of each doubling, and a step that vanishes beside it.
BENCHMARK_CAPTURE(limit, longPeriodStep, std::string("INT(X/32+0.5)-INT(X/32)"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, vanishingStep, std::string("1+(INT(X/32+0.5)-INT(X/32))/X"), 1)->Unit(benchmark::kMillisecond);
// Limits at a place, from one side: where cancellation hides the values beside it, and where the rules cannot decide.
void place(benchmark::State& state, const std::string& term, double x) {
  for (auto _ : state) benchmark::DoNotOptimize(search::limitAt(term, x, 1));
}
BENCHMARK_CAPTURE(place, cancelling, std::string("(EXP(X)-1-X)/X^2"), 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(place, gammaQuotient, std::string("GAMMA(X)/GAMMA(X)"), -3)->Unit(benchmark::kMillisecond);
// Sequences at whole places.
BENCHMARK_CAPTURE(sequence, alternating, std::string("(-1)^X/X"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sequence, euler, std::string("(1+1/X)^X"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sequence, longPeriodSign, std::string("(-1)^INT(X/4)"))->Unit(benchmark::kMillisecond);
// Steps that repeat with an odd period of 2^20 + 1, which only their period proves without a limit, alone and beside
// a part that grows.
BENCHMARK_CAPTURE(sequence, oddPeriodStep, std::string("INT(X/1048577+0.5)-INT(X/1048577)"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limit, oddPeriodTimesGrowth, std::string("X*(INT(X/1048577+0.5)-INT(X/1048577))"), 1)
    ->Unit(benchmark::kMillisecond);
// A fractional part that creeps on at whole places, and a recursion that the rules leave to the enclosures.
BENCHMARK_CAPTURE(sequence, creepingFraction, std::string("FRAC(LN(X))"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sequence, tangentKnownFromBelow, std::string("X*(1+TAN(X)^2)"))->Unit(benchmark::kMillisecond);

}  // namespace
