#include "search/steps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "search/across_a_step.h"

// Steps: the place where a step function changes the sign of f, at the shortest number of the interval where it does,
// and the simplest places of an interval, where a typed term has its roots, gaps and jumps.
namespace search::detail {

/// The doubles of i with the fewest binary or decimal digits, 0 first.
std::vector<double> simplestPlaces(const Interval& run) {
  const double mid = middle(run.lo, run.hi);
  std::vector<double> candidates{0};
  int exponent = 0;
  const double mantissa = std::frexp(mid, &exponent);
  for (int bits = 0; bits <= 53; ++bits)
    candidates.push_back(std::ldexp(std::round(std::ldexp(mantissa, bits)), exponent - bits));
  for (int digits = -20; digits <= 17; ++digits) {
    const double scale = std::pow(10.0, digits);
    candidates.push_back(std::round(mid * scale) / scale);
  }
  std::vector<double> places;
  for (const double x : candidates) {
    if (x >= run.lo && x <= run.hi && std::find(places.begin(), places.end(), x) == places.end()) places.push_back(x);
  }
  return places;
}

std::optional<double> valueBeyondTheBall(Enclosures& in, double x, double beyond) {
  const terms::TermValue v = in.reading().evaluate(x);
  if (!v.usable()) return std::nullopt;
  const Enclosure here = in.enclose(0, x, x);
  const Enclosure step = in.enclose(0, std::min(x, beyond), std::max(x, beyond));
  if (here.defined != Defined::Everywhere || step.defined == Defined::Nowhere) return std::nullopt;
  const double apart = v.value > here.upper ? v.value - here.upper : here.lower - v.value;
  const double size = std::max({std::abs(v.value), std::abs(here.lower), std::abs(here.upper)});
  if (!(apart > kRoundingOfAValue * size) || !(step.lower <= v.value && v.value <= step.upper)) return std::nullopt;
  // Below the least normal double the language loses the value itself, as x² beside the step of X^2*SGN(X) at 0:
  // that is no step moved onto x.
  if (size < std::numeric_limits<double>::min()) return std::nullopt;
  return v.value;
}

/// Whether a step function of f jumps at a place where f is 0: SGN(3*X-1) jumps at 1/3, which is no double, and
/// the language gives 0 at the double nearest to it, where 3·X rounds to 1; FRAC(3*X) falls there from 1 to 0, and
/// X-INT(X) at every whole number. Each such place is a root, its sides told by the doubles beside it.
bool Steps::zeroAtAStepIn(const std::vector<Bracket>& steps, ExactZeros& zeros) {
  bool any = false;
  for (const Bracket& step : steps) {
    for (const double x : {step.lo, step.hi}) {
      if (!zeroAtAStep(x)) continue;
      // A side told before, as the branch beyond a pole at the step, stays.
      auto& [left, right] = zeros[x];
      if (left == 0) left = in_.signBeyond(x, -kInfinity);
      if (right == 0) right = in_.signBeyond(x, kInfinity);
      any = true;
      break;
    }
  }
  return any;
}

/// The step of FRAC(5*X) at 1/5 lies just below the double 0.2, where 5·X rounds to 1 and the language gives 0: on
/// 0.2..0.3 it lies beyond the range, while the end where the language reads the step is a root. Where f is 0 on the
/// side within the range, the end belongs to a stretch of zeros instead.
bool Steps::zeroAtAStepBeyond(double end, double direction, ExactZeros& zeros) {
  const double beyond = std::nextafter(end, direction), within = std::nextafter(end, -direction);
  if (!std::isfinite(beyond) || zeros.count(end) != 0) return false;
  if (in_.enclose(0, std::min(end, beyond), std::max(end, beyond)).continuous) return false;
  const int inside = in_.signAt(0, within);
  if (inside == 0 || !zeroAtAStep(end)) return false;
  const int outside = in_.signAt(0, beyond);
  zeros[end] = direction < 0 ? std::pair{outside, inside} : std::pair{inside, outside};
  return true;
}

/// Whether f is 0 at x as the language reads it, or as its enclosure tells where the language's rounding does not
/// move the step onto x.
bool Steps::zeroAtAStep(double x) {
  const terms::TermValue v = in_.reading().evaluate(x);
  if (v.usable() && v.value == 0) return !valueLostAt(x);
  for (const double beyond : {std::nextafter(x, -kInfinity), std::nextafter(x, kInfinity)}) {
    if (valueBeyondTheBall(in_, x, beyond)) return false;
  }
  if (zeroWhereAStepTurnsAt(text_, x)) return true;
  const Enclosure e = in_.enclose(0, x, x);
  return e.defined == Defined::Everywhere && ((e.lower == 0 && e.upper == 0) || in_.exactlyZeroAt(0, x));
}

/// Whether the language's 0 at x is a value that its rounding lost: the ball of f at x keeps 0 out, and so do the
/// balls over x and each neighbouring double, so that no root lies there, at a step between them either. Where parts
/// that cancel widen the ball at x, f's branch at a zero of its signs there may tell its sign.
/// FRAC(EXP(X)) is e^x - 1 > 0 at 2,5·10^-323, where the language reads e^x as 1; SIN(X)*SGN(SIN(X))+EXP(0-1000) is
/// e^-1000 at 0, where the language reads EXP(0-1000) as 0; so is SGN(X)*X-EXP(0-1000), whose roots ±e^-1000 lie
/// between 0 and the doubles beside it, where its branches cross 0, each found there. SGN(3*X-1) keeps its 0 at the
/// double nearest 1/3, as the ball over it and the double above holds the 0 of the step at 1/3 between them. A step on
/// the neighbouring double itself has its root there, not at x: FRAC(2*X)+X^2/7-(X^2/7) is 2^-45 at the double above
/// 86, where the language loses it against x²/7, and 2·x - 172 > 0 on the reals between; so is
/// SGN(X-86)*(X-86)+X^2/7-(X^2/7). With -EXP(0-40), the root 86 + e^-40/2 lies nearer to 86, and on a range from the
/// double above it, outside.
bool Steps::valueLostAt(double x) {
  const auto keepsZeroOut = [&](double lo, double hi) {
    const Enclosure e = in_.encloseToItsRest(lo, hi, kSharperVanishingPrecision);
    return e.defined == Defined::Everywhere && e.excludesZero();
  };
  if (!keepsZeroOut(x, x) && signAtAZeroOfItsSigns(text_, x) == 0) return false;
  for (const double beyond : {std::nextafter(x, -kInfinity), std::nextafter(x, kInfinity)}) {
    if (!std::isfinite(beyond) || keepsZeroOut(std::min(x, beyond), std::max(x, beyond))) continue;
    // Beyond an end of the range only x itself counts, whose ball keeps 0 out: where the language reads the step
    // there on the side it lies, its 0 is a rounding of the rest.
    if (!in_.withinTheRange(beyond) && readOnItsSideOfAWholeStep(text_, x, beyond)) continue;
    // A step between the two, where f keeps 0 out on both sides and at its place: the language's 0 of
    // (0.03*(FRAC(7*X)-1)^3)+SIN(X)-(SIN(X)) at the double below 10/7 is -0,03·(1 - FRAC(7·x))³ lost against sin x.
    if (atASignTurn(text_, std::min(x, beyond), std::max(x, beyond)) == AtASignTurn::NoRoot) continue;
    if (keepsZeroOutBesideAZeroOfItsSigns(text_, x, beyond)) continue;
    // A step at x itself, whose branch on the side of `beyond` keeps its sign up to x: FRAC(2*X+0.5)+8*EXP(0-272)
    // plus SIN(X)-SIN(X) is 8·e^-272 at the step -0,25, where the language loses it against sin x.
    if (besideAStepAt(text_, beyond, x) == BesideAStep::Clear) continue;
    // A root nearer to the step than to x, beyond an end of the range, is none of the range.
    const BesideAStep beside = besideAStepAt(text_, x, beyond);
    if (beside == BesideAStep::Clear) continue;
    if (beside == BesideAStep::RootNearTheStep) {
      if (in_.withinTheRange(beyond)) return false;
      continue;
    }
    // The roots that the branches count between x and its neighbour are found there.
    if (!rootsByTheBranchesBetween(text_, std::min(x, beyond), std::max(x, beyond))) return false;
  }
  return true;
}

/// f over i at a precision that grows with the doubles' fineness there, where i lies so near 0 that a ball of the
/// default precision about a constant is wider than what the term moves by over i: the ball of 2^X over
/// [2^-80, 2^-79] holds values below 1, where INT(2^X) would step. None farther out.
std::optional<Enclosure> Steps::besideZero(const Interval& i) {
  constexpr double kNearZero = 0x1p-32;
  constexpr long kMostBits = 1200;
  const double size = std::max(std::abs(i.lo), std::abs(i.hi));
  if (!(size < kNearZero) || size == 0) return std::nullopt;
  const long bits = std::min(kMostBits, kPrecision + static_cast<long>(std::ceil(-std::log2(size))));
  return in_.enclose(0, i.lo, i.hi, bits);
}

/// The neighbouring doubles about each place in i where a step function of f may jump, found by halving where the
/// enclosure says that one may: a finest interval holds a few of them at most.
Steps::Found Steps::stepsIn(const Interval& i) {
  std::vector<Bracket> steps;
  std::vector<Interval> pending{i};
  while (!pending.empty() && steps.size() < kMostSteps) {
    const Interval next = pending.back();
    pending.pop_back();
    if (in_.enclose(0, next.lo, next.hi).continuous) continue;
    if (const std::optional<Enclosure> fine = besideZero(next); fine && fine->continuous) continue;
    const double mid = middle(next.lo, next.hi);
    if (mid <= next.lo || mid >= next.hi) {
      steps.push_back({next.lo, next.hi});
      continue;
    }
    // The right half first, so that the steps come out ascending.
    pending.push_back({mid, next.hi});
    pending.push_back({next.lo, mid});
  }
  return {steps, pending.empty()};
}

std::optional<double> Steps::simplestZero(const Interval& i) {
  for (const double x : simplestPlaces(i)) {
    const Enclosure e = in_.enclose(0, x, x);
    if (e.defined != Defined::Everywhere || e.excludesZero()) continue;
    // or as near 0 as a part that cancels leaves it, as SGN(X-0.5)+SIN(X)-SIN(X) at 0.5
    if ((e.lower == 0 && e.upper == 0) || in_.exactlyZeroAt(0, x)) return x;
  }
  return std::nullopt;
}

/// The double where a step that changes the sign of f in a finest interval takes place, as 0 and 1 for
/// INT(X)-X+0.5, where the middle of the interval would show -1,1·10^-19 and 0,99999999999997: a short number where
/// the sign changes towards one of its neighbours, or else the upper of the two neighbouring doubles found by
/// halving. The step lies between the two doubles of its bracket, where the language's sign changes.
Steps::Jump Steps::jumpIn(const Interval& i, int signLo) {
  // Enough to reach the neighbouring doubles from a range of ±1000 down to a step at 10^-300.
  constexpr int kMostHalvings = 2200;
  const auto jumpAt = [&](double x) -> std::optional<Jump> {
    const int here = in_.signAt(0, x);
    const double below = std::nextafter(x, -kInfinity), above = std::nextafter(x, kInfinity);
    if (here == -signLo && below >= i.lo && in_.signAt(0, below) == signLo) return Jump{x, {below, x}};
    if (here == signLo && above <= i.hi && in_.signAt(0, above) == -signLo) return Jump{x, {x, above}};
    return std::nullopt;
  };
  for (const double x : simplestPlaces(i)) {
    if (const std::optional<Jump> jump = jumpAt(x)) return *jump;
  }
  double u = i.lo, v = i.hi;
  for (int step = 0; step < kMostHalvings; ++step) {
    const double m = middle(u, v);
    if (m <= u || m >= v) return {v, {u, v}};
    const int s = in_.signAt(0, m);
    if (s == 0) break;
    (s == signLo ? u : v) = m;
  }
  return {middle(u, v), {u, v}};
}

/// Where a typed term has a removable gap, it has it at a short number: among the doubles of the run with the
/// fewest binary or decimal digits, one where f has no value.
std::optional<double> Steps::simplestUndefinedPlace(const Interval& run) {
  for (const double x : simplestPlaces(run)) {
    if (in_.enclose(0, x, x).defined == Defined::Nowhere) return x;
  }
  return std::nullopt;
}

bool Steps::clearWhateverAWholeStepReads(const Interval& i) const {
  return search::clearWhateverAWholeStepReads(text_, i.lo, i.hi);
}

}  // namespace search::detail
