#include "search/poles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

#include "search/across_a_step.h"
#include "search/enclosed_search.h"
#include "terms/limit_calculus.h"

namespace search::detail {
namespace {

bool beyondTheLimit(const Enclosure& e) { return sizeLog2(e) > std::log2(terms::kTooLarge); }

/// Where an interval holds 0 inside, 0; where it ends at 0 and is more than a few doubles wide, the place 2^-4 of
/// its width away from 0.
std::optional<double> cutNearZero(const Interval& i) {
  if (i.lo < 0 && i.hi > 0) return 0.0;
  if ((i.lo != 0 && i.hi != 0) || i.lo == i.hi) return std::nullopt;
  const double cut = std::ldexp(i.hi - i.lo, -kPoleCutLog2) * (i.lo == 0 ? 1 : -1);
  if (!(i.lo < cut && cut < i.hi) || std::abs(cut) < 4 * std::numeric_limits<double>::denorm_min()) {
    return std::nullopt;
  }
  return cut;
}

/// Where a piece that ends at 0 is cut: 2^-16 of the way from its other end, a ratio that a ball keeps apart from 0,
/// while halving would take a thousand steps down to the doubles beside 0.
std::optional<double> cutTowardsZero(const Interval& i) {
  constexpr double kCutRatio = 0x1p-16;
  const double far = i.lo == 0 ? i.hi : i.hi == 0 ? i.lo : 0;
  const double cut = far * kCutRatio;
  if (far == 0 || std::abs(cut) < 4 * std::numeric_limits<double>::denorm_min()) return std::nullopt;
  return cut;
}

}  // namespace

/// Whether f has no value in i, or only the huge ones beside a pole, found down to the spacing of the doubles with
/// at most `left` enclosures: where cancellations leave every enclosure open, it cannot be told.
bool Poles::undefinedThroughout(const Interval& i, int halvings, std::size_t& left) {
  if (left == 0) return false;
  --left;
  if (in_.enclose(0, i.lo, i.hi).defined == Defined::Nowhere) return true;
  // Values beyond the language's limit all over, as beside the pole of EXP(X)/X^100 at 0, where the language reads
  // the power as 0, are none: no halving is needed to tell.
  if (i.lo != i.hi && precisionNear(i) > kPrecision && beyondTheLimit(in_.pure(i.lo, i.hi, precisionNear(i))))
    return true;
  // A ball cannot tell an end at 0 from the places beside it: a piece away from 0 is cut off, and the rest narrows
  // towards 0 as fast.
  if (const std::optional<double> cut = cutNearZero(i)) {
    if (*cut == 0) {
      return undefinedThroughout({i.lo, 0}, halvings, left) && undefinedThroughout({0, i.hi}, halvings, left);
    }
    const bool atLo = i.lo == 0;
    const Interval near = atLo ? Interval{i.lo, *cut} : Interval{*cut, i.hi};
    const Interval far = atLo ? Interval{*cut, i.hi} : Interval{i.lo, *cut};
    return undefinedThroughout(far, halvings - 1, left) && undefinedThroughout(near, halvings, left);
  }
  const double mid = middle(i.lo, i.hi);
  if (halvings == 0 || mid <= i.lo || mid >= i.hi) {
    // Without values even beyond the language's limits, or only with values beyond them, as beside a pole; or
    // two neighbouring doubles without values, between which the language reads none.
    const Enclosure beyond = in_.pure(i.lo, i.hi);
    if (beyond.defined == Defined::Nowhere || beyondTheLimit(beyond)) return true;
    const bool neighbours = mid <= i.lo || mid >= i.hi;
    // A double a few units of the argument's rounding from a pole, as 2.9233616546221781 beside that of
    // TAN(3.8*X-0.1132) at 7π/2, needs more bits to tell that its value is beyond the limit.
    // The balls take the typed numbers as reals, the language its doubles: SQRT(0-(X-1/3)^2) has a value only at
    // 1/3 for the balls, and the language reads 0 at the double nearest it, where X-1/3 is 0.
    const auto noValueAt = [&](double x) {
      if (in_.reading().evaluate(x).usable()) return false;
      const long usual = precisionNear({x, x});
      const Defined there = in_.enclose(0, x, x, usual).defined;
      if (there != Defined::Partly) return there == Defined::Nowhere;
      return in_.enclose(0, x, x, std::max(usual, kSharpPrecision)).defined == Defined::Nowhere;
    };
    if (neighbours && noValueAt(i.lo) && noValueAt(i.hi)) {
      return true;
    }
    std::vector<Interval> poles;
    polesWithin(i, poles, std::log2(terms::kTooLarge), left);
    return !poles.empty();
  }
  return undefinedThroughout({i.lo, mid}, halvings - 1, left) && undefinedThroughout({mid, i.hi}, halvings - 1, left);
}

/// Whether f has no values, or only values beyond the language's limit, on i, which ends at 0, down to the least
/// double. A ball over a piece whose ends differ much, as [c, 16c], cannot hold the least value of a power such as
/// x^100 beside 0: its radius has 30 bits. The pieces, from the far end towards 0, are made as narrow as the term
/// needs, each judged at the precision of its place.
bool Poles::withoutValuesTowardsZero(const Interval& i) {
  const bool atLo = i.lo == 0;
  double far = atLo ? i.hi : i.lo, ratio = 16;
  for (std::size_t left = kLadderBudget; std::abs(far) > kLeastDoublesBesideZero * kLeastDouble; --left) {
    if (left == 0) return false;
    const double near = far / ratio;
    if (near == far) break;  // among the doubles beside 0
    const Interval piece = atLo ? Interval{near, far} : Interval{far, near};
    const Enclosure e = in_.pure(piece.lo, piece.hi, precisionNear(piece));
    if (e.defined == Defined::Nowhere || beyondTheLimit(e)) {
      far = near;
      continue;
    }
    if (ratio < kNarrowestLadderRatio) return false;
    ratio = std::sqrt(ratio);
  }
  // The few doubles left beside 0, and 0 itself.
  for (double x = far; x != 0; x = std::nextafter(x, 0.0)) {
    if (in_.enclose(0, x, x, kMostPrecisionNearZero).defined != Defined::Nowhere) return false;
  }
  return in_.enclose(0, 0, 0).defined == Defined::Nowhere;
}

/// The places in i where f without the language's limits grows beyond every bound: its enclosures there have no
/// bound, even beyond the doubles, down to the spacing of the doubles, and its values beside them reach
/// 2^`referenceLog2`, the size of those at the ends of the stretch, and grow towards the place; beside a removable
/// gap they do not.
std::optional<Interval> Poles::polesIn(const Interval& i, std::vector<Interval>& poles, double referenceLog2) {
  std::size_t left = kPoleBudget;
  unsearched_.reset();
  polesWithin(i, poles, referenceLog2, left);
  return std::exchange(unsearched_, std::nullopt);
}

void Poles::polesWithin(const Interval& i, std::vector<Interval>& poles, double referenceLog2, std::size_t& left) {
  // 1/(SIN(100*X)*(X-1/3)^20) has 22 poles where the language has no values about 1/3: the rest is named, and so is
  // what the budget leaves.
  if (left == 0 || poles.size() >= kMostPolesInAStretch) return leaveUnsearched(i);
  --left;
  // Beside 0 the doubles crowd far closer than the rounding of the term's parts at the usual precision, as that of
  // the argument of TAN(1.03*X-1.5707963267) about its pole at -6.8·10^-11: there a ball over each piece beside the
  // pole would hold it, and the halving would never leave it.
  const long precision = precisionNear(i);
  if (boundedOrWithoutValues(i, precision)) return;
  const double mid = middle(i.lo, i.hi);
  const double least = 4 * spacingAt(std::max(std::abs(i.lo), std::abs(i.hi)));
  if (widthOf(i.lo, i.hi) * 2 <= least || mid <= i.lo || mid >= i.hi) return poleBeside(i, poles, referenceLog2);
  // A pole at a double, as that of 1/X at 0, lies at an end where f has no value: the rest of the interval has a
  // bound then, and a thousand halvings down to the place become a hundred cuts.
  for (const bool atLo : {true, false}) {
    const double end = atLo ? i.lo : i.hi;
    if (in_.pure(end, end).defined != Defined::Nowhere) continue;
    const double cut = std::max(least, std::ldexp(widthOf(i.lo, i.hi), -kPoleCutLog2));
    const Interval near = atLo ? Interval{i.lo, i.lo + cut} : Interval{i.hi - cut, i.hi};
    const Interval rest = atLo ? Interval{near.hi, i.hi} : Interval{i.lo, near.lo};
    const bool settledElsewhere = boundedOrWithoutValues(rest, kPrecision);
    if (!(rest.lo < rest.hi)) continue;
    if (!settledElsewhere) {
      // Values that leave even the exponents of the balls before the end, as e^(1/|x|) beyond x = -10^-36, tell
      // nothing of the place: the rules of limits at it do. Those of 1/(1+EXP(1/X)) and EXP(1/X)/(1+EXP(1/X)), which
      // tend to 0 and 1 right of 0, lose their bound too.
      const double farEnd = atLo ? i.hi : i.lo;
      if (beyondEveryBound(atLo ? rest.lo : rest.hi) && in_.pure(farEnd, farEnd).finite() &&
          unboundedByTheRules(end, atLo ? 1 : -1) == true) {
        nameWhatMayLieBeside(end);
        return poles.push_back({end, end});
      }
      // The balls of the rest may be unbounded only since they are wide, as those of X^100 over [-0.4, -0.2]: the
      // end is followed first, in cuts, and the rest is split after it, so that the pole of EXP(X)/X^100 at 0 is
      // not left to the budget.
      if (in_.pure(farEnd, farEnd).finite() && in_.pure(near.lo, near.hi).defined != Defined::Nowhere) {
        if (cut <= least) {
          poleBeside(near, poles, referenceLog2);
        } else {
          polesWithin(near, poles, referenceLog2, left);
        }
        return polesWithin(rest, poles, referenceLog2, left);
      }
      continue;
    }
    if (cut <= least) return poleBeside(near, poles, referenceLog2);
    return polesWithin(near, poles, referenceLog2, left);
  }
  // A pole at 0 inside, as where a range does not have 0 in its middle, is found at once; towards 0, where f has a
  // value, the pieces narrow as fast as the places do, as beside the border of X^(1/3) at 0.
  const double split = i.lo < 0 && i.hi > 0 ? 0 : cutTowardsZero(i).value_or(mid);
  polesWithin({i.lo, split}, poles, referenceLog2, left);
  polesWithin({split, i.hi}, poles, referenceLog2, left);
}

/// Leaves i to the caller to name, with what the budget left.
void Poles::leaveUnsearched(const Interval& i) {
  unsearched_ = unsearched_ ? Interval{std::min(unsearched_->lo, i.lo), std::max(unsearched_->hi, i.hi)} : i;
}

/// A pole at the double x, where f has no value: the reals between x and the doubles
/// beside it are left to name where what lies there is not proven to be the pole alone.
void Poles::nameWhatMayLieBeside(double x) {
  if (!in_.aloneBetweenTheDoublesBeside(x))
    leaveUnsearched({std::nextafter(x, -kInfinity), std::nextafter(x, kInfinity)});
}

/// The same for a pole within a few doubles, at each of them without a value; where f has a value at each, the
/// reals between them are left to name where a root may lie there beside the pole.
void Poles::nameWhatMayLieBesideThePoleIn(const Interval& pole) {
  constexpr int kMostDoubles = 8;
  bool valued = true;
  int doubles = 0;
  for (double x = pole.lo; x <= pole.hi && doubles < kMostDoubles; x = std::nextafter(x, kInfinity), ++doubles) {
    if (in_.pure(x, x).defined != Defined::Nowhere) continue;
    valued = false;
    nameWhatMayLieBeside(x);
  }
  if (valued && !in_.withoutRootBesideAPoleIn(pole.lo, pole.hi)) leaveUnsearched(pole);
}

/// Whether the poles of the neighbouring pairs of doubles p and q, about the double they share, are two: f has a
/// value there, and its balls over each pair, at the sharper precision too, have no bound.
bool Poles::twoPolesAbout(const Interval& p, const Interval& q) {
  if (!(p.lo < p.hi && q.lo < q.hi) || !in_.pure(q.lo, q.lo).finite()) return false;
  // A monotone denominator vanishes once: the balls of tan x beside its pole, as those of TAN(X)+115 at 2·10^8, may
  // lose their bound over both pairs, though cos x falls through 0 only once between them.
  if (in_.quotientWithOnePoleAtMostOver(p.lo, q.hi)) return false;
  return !boundedOrWithoutValues(p, kSharpPrecision) && !boundedOrWithoutValues(q, kSharpPrecision);
}

/// Whether f without the language's limits is bounded over i or has no value there, by its balls or, where a ball is
/// too wide, by its Taylor series over i, which keep the orders of magnitude of a power apart: the ball of x^-100
/// over [h, 2h] beside 0 spans more of them than a ball can hold without 0.
bool Poles::boundedOrWithoutValues(const Interval& i, long precision) {
  if (in_.boundedOrWithoutValues(i.lo, i.hi, precision)) return true;
  in_.spend();
  const Enclosure series = in_.seriesOver(i.lo, i.hi, 0, precision)[0];
  return series.defined == Defined::Everywhere && series.continuous && series.finite();
}

/// Whether f without the language's limits is defined at x with a value too large for any ball.
bool Poles::beyondEveryBound(double x) {
  const Enclosure e = in_.pure(x, x);
  return e.defined != Defined::Nowhere && !e.finite();
}

/// Whether |f| without the language's limits grows beyond every bound as x nears the double `place` from the side
/// `side` (±1), as the rules of limits prove it for f at place + side/t, t → ∞: e^(1/x) right of 0, Γ at 0 and -1.
/// False where they prove a value, a swing or no values there, as for 1/(1+EXP(1/X)) and EXP(0-EXP(0-1/X)) at 0;
/// nothing where they cannot tell, as for ψ.
std::optional<bool> Poles::unboundedByTheRules(double place, double side) {
  const std::optional<terms::RuledLimit> r = terms::limitByRules(in_.reading().approaching(place, side), 1);
  if (!r) return std::nullopt;
  return r->kind == terms::RuledLimit::Kind::PlusInfinity || r->kind == terms::RuledLimit::Kind::MinusInfinity;
}

/// A few doubles where f has no bound. At a double without a value, as 1/SQRT(X) at 0, the rules of limits prove a
/// pole where they can. Elsewhere, as between the doubles about π/2 for TAN(X), or where the rules cannot tell, a pole
/// where the least values over whole pieces beside one end rise towards it, reach 2^`referenceLog2` and exceed those
/// a thousand widths farther out sixteenfold, or, where the other end has no value, as at a border of the domain, by
/// more than rounding over three steps of a thousandfold distance. Towards the removable gap of EXP(0-1/X^2) at 0
/// they fall.
void Poles::poleBeside(const Interval& i, std::vector<Interval>& poles, double referenceLog2) {
  const bool borderLo = in_.pure(i.lo, i.lo).defined == Defined::Nowhere;
  const bool borderHi = in_.pure(i.hi, i.hi).defined == Defined::Nowhere;
  const auto add = [&](const Interval& pole) {
    nameWhatMayLieBesideThePoleIn(pole);
    // Both halves beside a pole on their common end hold it, unless f has a value there and is unbounded on both:
    // then each holds a pole, and roots may lie between them, as that of 1/(X-1/3)+1/(X-1/3-0.0000000000000001)
    // midway between its poles, which lie on either side of the double above 1/3.
    if (!poles.empty() && poles.back().hi >= pole.lo) {
      if (poles.back().hi == pole.lo && twoPolesAbout(poles.back(), pole)) leaveUnsearched({poles.back().lo, pole.hi});
      return void(poles.back().hi = std::max(poles.back().hi, pole.hi));
    }
    poles.push_back(pole);
  };
  const std::optional<bool> ruledLo = borderLo ? unboundedByTheRules(i.lo, 1) : std::nullopt;
  const std::optional<bool> ruledHi = borderHi ? unboundedByTheRules(i.hi, -1) : std::nullopt;
  if (ruledLo == true) add({i.lo, i.lo});
  if (ruledHi == true) add({i.hi, i.hi});
  if (ruledLo == true || ruledHi == true) return;
  const bool growingLo = growsTowardsEnd(i.lo, -(i.hi - i.lo), referenceLog2, borderHi);
  const bool growingHi = growsTowardsEnd(i.hi, i.hi - i.lo, referenceLog2, borderLo);
  if (!growingLo && !growingHi) return;
  // Values that grow towards a double without value have their pole there, unless the rules deny it: then it lies
  // at a double inside, as that of SQRT((2383.6381*X-13634.1459)/(X-0.561)) beside the end of its values.
  Interval pole = i;
  if (growingHi && borderLo && !ruledLo) pole = Interval{lastWithoutValue(i, true), lastWithoutValue(i, true)};
  if (growingLo && borderHi && !ruledHi) pole = Interval{lastWithoutValue(i, false), lastWithoutValue(i, false)};
  if (growingLo && !borderLo && !borderHi) pole = reachingThePoleBeyond(pole, true);
  if (growingHi && !borderLo && !borderHi) pole = reachingThePoleBeyond(pole, false);
  add(pole);
}

/// Values that grow towards one end of `pole` from outside have their pole beyond that end, in `pole` or beyond its
/// other end, between it and the double beyond: that of TAN(X)+46360 lies 7·10^-10 after -285821353.49534416, where
/// the pieces left of it grow towards their right end and the balls of those that end there lose their bound by the
/// rounding of X. Where f is a quotient whose denominator is proven to vanish there and not in `pole`, as the cosine
/// is, `pole` reaches that double.
Interval Poles::reachingThePoleBeyond(const Interval& pole, bool hi) {
  const double end = hi ? pole.hi : pole.lo, beyond = std::nextafter(end, hi ? kInfinity : -kInfinity);
  if (!(pole.lo < pole.hi) || in_.quotientPoleWithin(pole.lo, pole.hi)) return pole;
  const Interval gap = hi ? Interval{end, beyond} : Interval{beyond, end};
  if (!in_.quotientPoleWithin(gap.lo, gap.hi)) return pole;
  return hi ? Interval{pole.lo, beyond} : Interval{beyond, pole.hi};
}

double Poles::lastWithoutValue(const Interval& i, bool fromLo) {
  constexpr int kMostDoubles = 8;  // a finest interval holds a few doubles
  double x = fromLo ? i.lo : i.hi;
  for (int k = 0; k < kMostDoubles; ++k) {
    const double next = std::nextafter(x, fromLo ? i.hi : i.lo);
    if (!(i.lo < next && next < i.hi) || in_.pure(next, next).defined != Defined::Nowhere) break;
    x = next;
  }
  return x;
}

/// The least and the largest |f| over a piece, as log2, and its sign there: where f without the language's limits
/// keeps 0 out all over it, steps and all, as INT(TAN(X)), by its ball or, where that is too wide, as that of x^-100
/// over [h, 2h] beside 0, by its Taylor series, each at the bits that keep the parts apart there and more: beside 0
/// the doubles lie far closer than the rounding of an argument of size 1, as for TAN(X-1.57081), whose pole at
/// 1.37·10^-5 lies within the ball of X-1.57081 at 64 bits from each double beside it. Where neither keeps 0 out, the
/// series over parts of the piece may: those beside a pole of a derivative whose parts cancel.
std::optional<Poles::Piece> Poles::pieceOver(double a, double b) {
  const Interval piece{std::min(a, b), std::max(a, b)};
  // The least and the largest value of a piece, by one enclosure or the hull of several.
  const auto of = [](const Enclosure& e) -> std::optional<Piece> {
    if (!(e.defined == Defined::Everywhere && e.finite() && e.excludesZero())) return std::nullopt;
    // Within the normal doubles the bounds tell the sizes to every bit, beyond or below them the exponents of the
    // ball: a bound below 2^-1022 has lost its bits, and one rounded to the least double tells 2^-1074 for e^-800.
    const auto normal = [](double bound) {
      return std::abs(bound) >= std::numeric_limits<double>::min() && std::isfinite(bound);
    };
    const bool within = normal(e.lower) && normal(e.upper);
    const double least = within ? std::log2(std::min(std::abs(e.lower), std::abs(e.upper))) : e.leastMagnitudeLog2;
    const double most = within ? std::log2(std::max(std::abs(e.lower), std::abs(e.upper))) : e.mostMagnitudeLog2;
    return Piece{least, most, e.lower > 0 ? 1 : -1};
  };
  bool seriesBounded = false;
  for (const long precision : {precisionNear(piece), kSharpPrecision, kMostPrecisionNearZero}) {
    const Enclosure ball = in_.pure(piece.lo, piece.hi, precision);
    if (ball.defined == Defined::Nowhere) return std::nullopt;
    if (const std::optional<Piece> byBall = of(ball)) return byBall;
    in_.spend();
    const Enclosure series = in_.seriesOver(piece.lo, piece.hi, 0, precision)[0];
    if (const std::optional<Piece> bySeries = of(series)) return bySeries;
    seriesBounded = series.defined == Defined::Everywhere && series.finite();
  }
  // A series without a bound, as that of e^(1/x) beyond 10^-36 from 0, has none over the parts either.
  if (!seriesBounded) return std::nullopt;
  std::optional<Piece> p;
  const auto take = [&](const Enclosure& e) {
    const std::optional<Piece> part = of(e);
    if (!part || (p && p->sign != part->sign)) return false;
    p = p ? Piece{std::min(p->least, part->least), std::max(p->most, part->most), part->sign} : part;
    return true;
  };
  for (const int parts : {16, 256}) {
    p.reset();
    const std::vector<Enclosure> all = in_.seriesOverParts(piece.lo, piece.hi, parts, kSharpPrecision);
    if (!all.empty() && std::ranges::all_of(all, take)) return p;
  }
  return std::nullopt;
}

/// Whether |f| rises towards the double `end` over whole pieces beside it, on the side of `width`: the two doubles
/// next to `end` and the pieces beyond them, each twice as far out as the last, must each keep 0 out with one sign,
/// and their least values must not fall towards `end` by more than a bit. The values next to `end` must reach
/// 2^`referenceLog2`, and their least be sixteen times the largest over the piece 1024·`width` out, or, beside a border
/// of the domain, the least values must grow by more than rounding over each of three thousandfold distances: a place
/// farther out without a value shows no growth, as X^X left of 0.
bool Poles::growsTowardsEnd(double end, double width, double referenceLog2, bool border) {
  constexpr int kSteps = 3;
  constexpr double kStep = 1024;
  const double outward = std::copysign(1.0, width);
  double from = std::nextafter(end, outward * kInfinity) - end;
  const std::optional<Piece> next = pieceOver(end, end + from);
  if (!next || next->most < referenceLog2) return false;
  double stepLeast = next->least, lastLeast = next->least, reach = std::abs(width);
  for (int step = 0; step < kSteps; ++step) {
    reach *= kStep;
    Piece farthest = *next;
    for (; std::abs(from) < reach; from *= 2) {
      if (!std::isfinite(end + 2 * from)) return false;
      const std::optional<Piece> p = pieceOver(end + from, end + 2 * from);
      if (!p || p->sign != next->sign || p->least > lastLeast + 1) return false;
      lastLeast = std::min(lastLeast, p->least);
      farthest = *p;
    }
    const double growth = stepLeast - farthest.most;
    if (step == 0 && growth >= kGrowthAtPoleLog2) return true;
    if (!border || !(growth > kGrowthAtBorderLog2)) return false;
    stepLeast = farthest.least;
  }
  return true;
}

// The pieces of the splitting whose enclosure has no bound or where f has no value somewhere.

/// f has values at both ends of a finest interval but not provably between them: a pole between two doubles, a
/// jump of a step function, a removable gap or a crossing of 0.
void EnclosedSearch::trouble(const Interval& i, const Enclosure& f, double lo, double hi) {
  // Where f is 0 wherever it has a value, the language's values beside a place without one are its rounding, as
  // those of (X-1/3)/(3*X-1)-1/3 beside 1/3: their signs tell nothing, and what is left is whether f has values.
  if (!vanishing_ && in_.keepsSignBesideTheHole(i.lo, i.hi)) return;
  const bool change = !vanishing_ && signOf(lo) * signOf(hi) < 0;
  if (!f.continuous && !vanishing_ && zeroAndPoleAtAStepIn(i)) return;
  if (!vanishing_ && zeroOfItsPartAlone(i)) return;
  // The end nearer to a pole may lie within a few doubles of it; the other shows the growth.
  std::vector<Interval> poles;
  const std::optional<Interval> rest = poles_.polesIn(i, poles, in_.leastSizeLog2At(i.lo, i.hi));
  if (rest) undecided_.push_back({rest->lo, rest->hi});
  for (const Interval& p : poles) {
    found_.push_back(poleIn(p, change, change && lo < 0));
  }
  if (!poles.empty()) return besidePoles(i, poles);
  if (rest) return;
  if (!f.continuous && !vanishing_) {
    const Steps::Found steps = steps_.stepsIn(i);
    if (f.defined == Defined::Everywhere) besideSteps(i, steps);
    // Far out a finest interval may hold several steps, as those of SGN(SIN(X)) 3.14 apart at 10^15 in one 57 units
    // wide: each is told by the doubles beside it.
    if (f.defined == Defined::Everywhere && steps.all && steps.steps.size() > 1) {
      for (const Bracket& step : steps.steps) jumpAt(step);
      return;
    }
    if (f.defined == Defined::Everywhere && steps.all && steps.steps.size() == 1 && zeroAcross(steps.steps[0])) return;
    if (steps_.zeroAtAStepIn(steps.steps, roots_.exactZeros())) {
      // The zero at the step tells nothing of the values beside it, which may grow beyond every bound as slowly as a
      // logarithm, as those of LN(1+FRAC(X)) right of -1, where 1+FRAC(X) falls to 0: where the ball over the
      // interval has no bound, the branches beside the step must keep 0 out, or the reals beside it are named.
      if (!f.finite() && !clearBesideZerosAtSteps(steps.steps)) undecided_.push_back({i.lo, i.hi});
      return;
    }
    if (!change && f.defined == Defined::Everywhere && steps.all && steps.steps.size() == 1 &&
        touchAtAStep(steps.steps[0]))
      return;
  }
  if (change && !f.continuous) {
    if (vanishing_) return;
    // Cot, sec and csc read as steps where their denominator holds 0, as COT(X) about π, whose value at a place
    // where the sine is 0 the language takes as 0; a quotient of continuous parts is continuous all the same.
    if (in_.quotientContinuousOver(i.lo, i.hi)) return crossing(i, signOf(lo));
    // A step function that takes the value 0 on its way, as SGN(X) at 0, has a root there.
    // Its derivatives tell nothing at the step; the signs on either side tell the root.
    if (const std::optional<double> zero = steps_.simplestZero(i)) {
      found_.push_back({.x = *zero, .kind = Place::Root, .signChange = true, .rising = lo < 0});
      return;
    }
    changeAtAStep(steps_.jumpIn(i, signOf(lo)), signOf(lo));
  } else if (change) {
    if (borders_.settledAcrossAHole(i)) return;
    crossing(i, signOf(lo));
  } else if (const Borders::WithoutValue without = borders_.placeWithoutValueIn(i); without.place) {
    const double gap = *without.place;
    if (!in_.exactlyZeroAt(0, i.lo) && !in_.exactlyZeroAt(0, i.hi) && borders_.stretchWithoutValuesAt(i, gap)) return;
    // Where f crowds its roots towards the place, as SIN(1/X^2) at 0, the ends of one interval do not tell.
    if (vanishing_) return borders_.addHole(gap);
    if (!borders_.holeBeside(i, gap) && !borders_.zeroBesideStretchWithoutValues(i)) undecided_.push_back({i.lo, i.hi});
  } else if (without.between) {
    // f is 0 wherever it has a value, and has none between two neighbouring doubles: a gap there.
    borders_.addHole(middle(without.between->lo, without.between->hi), *without.between);
  } else if (vanishing_ && !without.told) {
    // f is 0 wherever it has a value, but whether it has one at each double here was not told.
    undecided_.push_back({i.lo, i.hi});
  } else if (f.continuous && !vanishing_ && !borders_.touchedWithin(i)) {
    // Defined at every double, as SQRT((X-1)^4), whose ball about 1 holds numbers below 0 for the root to take:
    // where its bounded values may hold 0, a root may hide. (X^X, whose ball beside 0 says nothing, is 1 there.)
    // A ball that holds 0 only for the places beyond a border of the language's values that its rounded ends take in,
    // as beside those left of -1 where the language gives up on ψ, is decided by the value and the slope.
    const Enclosure sharp = in_.enclose(0, i.lo, i.hi, kSharpPrecision);
    if (sharp.bounded() && !sharp.excludesZero() && !borders_.keepsZeroOutBetween(i.lo, i.hi, i.lo)) {
      undecided_.push_back({i.lo, i.hi});
    } else if (!sharp.bounded() && unboundedInside(i) && !keepsSignAcrossAnUnboundedPart(i)) {
      undecided_.push_back({i.lo, i.hi});
    }
  }
}

/// A step between two neighbouring doubles: a root where f is 0 there as the language reads it, a jump where the
/// sign changes across it, else nothing of its own.
void EnclosedSearch::jumpAt(const Bracket& step) {
  if (steps_.zeroAtAStepIn({step}, roots_.exactZeros())) return;
  const int before = in_.signAt(0, step.lo), after = in_.signAt(0, step.hi);
  if (before * after > 0) touchAtAStep(step);
  if (before * after >= 0) return;
  changeAtAStep(steps_.jumpIn({step.lo, step.hi}, before), before);
}

/// f keeps its sign across a step between two doubles, but its ball there holds 0: a touching root where f is proven
/// continuous and 0 at the place, as SIN(X)*SGN(SIN(X)) at π; a root alone where f is proven away from 0 on both
/// sides and 0 at the place, as SGN(SIN(X))^2; nothing where it is proven away from 0 there too, as
/// SIN(X)*SGN(SIN(X))+EXP(0-1000); else named.
bool EnclosedSearch::touchAtAStep(const Bracket& step) {
  if (in_.enclose(0, step.lo, step.hi).excludesZero()) return false;
  const auto root = [&] {
    // f keeps its sign across: the root counts an even number of times.
    found_.push_back({.x = step.hi,
                      .kind = Place::Root,
                      .signChange = false,
                      .multiplicity = 2,
                      .bracket = std::pair{step.lo, step.hi}});
    return true;
  };
  if (zeroWhereASignTurns(text_, step.lo, step.hi)) return root();
  // A double where f is 0 tells the step itself; a change of sign across a corner is the root its branches count.
  const int before = in_.signAt(0, step.lo), after = in_.signAt(0, step.hi);
  if (before * after < 0 && rootBesideALostZero(step, before)) return true;
  if (before * after <= 0) return false;
  // Where the branches cross 0 on either side of the place, as SGN(X-1/3)*(X-1/3)-EXP(0-1500) at 1/3 ± e^-1500.
  if (rootsByTheBranchesBetween(text_, step.lo, step.hi) == 2) {
    roots_.addTwoAboutACorner(step);
    return true;
  }
  if (rootBesideAWholeStep(step)) return true;
  const AtASignTurn at = atASignTurn(text_, step.lo, step.hi);
  // Where f is 0 wherever it has a value, the stretches of zeros tell it.
  if (at == AtASignTurn::Elsewhere || (at == AtASignTurn::Undecided && vanishing_)) return false;
  if (at == AtASignTurn::Undecided) undecided_.push_back({step.lo, step.hi});
  return at != AtASignTurn::Root || root();
}

/// The one root that the branches count between the doubles of a step, where the argument of the signs of f is 0 at
/// one of them and f changes its sign from one to the other, though the language reads 0 at that one: the piece of the
/// range that ends at the corner -7,5 of SGN(X+7.5)*(X+7.5)-EXP(0-100)+SIN(X)-SIN(X) holds the root -7,5 - e^-100,
/// where the language reads -e^-100 + sin x as sin x. With the root on the corner's other side it is one place of two
/// roots, as where the corner lies inside a piece.
bool EnclosedSearch::rootBesideALostZero(const Bracket& step, int signLo) {
  const bool cornerAtHi = signAtAZeroOfItsSigns(text_, step.hi) != 0;
  if (!cornerAtHi && signAtAZeroOfItsSigns(text_, step.lo) == 0) return false;
  if (rootsByTheBranchesBetween(text_, step.lo, step.hi) != 1) return false;
  addRootBeside(step, cornerAtHi ? step.lo : step.hi, signLo < 0);
  return true;
}

/// A root between the neighbouring doubles of b, listed at x. With a root between the double beyond one of them and
/// that one, found in the piece there, it makes one place of two roots about that double, as where a corner lies inside
/// a piece: 0.16*(SGN(X+8)*(X+8)-5*EXP(0-913)) on -10..10 has its roots -8 ± 5·e^-913 in two pieces.
void EnclosedSearch::addRootBeside(const Bracket& b, double x, bool rising) {
  const auto other = std::ranges::find_if(found_, [&](const RangeFinding& f) {
    return f.kind == Place::Root && f.roots == 1 && f.bracket &&
           (f.bracket->first == b.hi || f.bracket->second == b.lo);
  });
  if (other == found_.end()) {
    found_.push_back(
        {.x = x, .kind = Place::Root, .signChange = true, .rising = rising, .bracket = std::pair{b.lo, b.hi}});
    return;
  }
  const double corner = other->bracket->first == b.hi ? b.hi : b.lo;
  const std::pair both{std::min(b.lo, other->bracket->first), std::max(b.hi, other->bracket->second)};
  found_.erase(other);
  found_.push_back({.x = corner,
                    .kind = Place::Root,
                    .signChange = false,
                    .rising = in_.signAt(0, both.first) < 0,
                    .multiplicity = 2,
                    .roots = 2,
                    .orders = {1, 1},
                    .bracket = both});
}

/// A whole step on one of two neighbouring doubles where f keeps its sign, with a branch that passes 0 on the reals
/// between them and comes back across the step: FRAC(X)-1+EXP(0-40) is -4,4·10^-16 below 3 and -1 at 3, but its
/// branch x - 3 + e^-40 has its root e^-40 below 3, where the jump back at 3 follows. Both are listed.
bool EnclosedSearch::rootBesideAWholeStep(const Bracket& step) {
  for (const auto& [at, beyond] : {std::pair{step.lo, step.hi}, std::pair{step.hi, step.lo}}) {
    if (besideAStepAt(text_, at, beyond) != BesideAStep::RootNearTheStep) continue;
    const int sign = in_.signAt(0, at);
    if (sign == 0 || in_.signAt(0, beyond) != sign) return false;
    // Before the step the branch goes from the sign at `at` to the other, and the step takes it back.
    const bool stepAbove = at < beyond;
    const RangeFinding root{.x = at,
                            .kind = Place::Root,
                            .signChange = true,
                            .rising = stepAbove ? sign < 0 : sign > 0,
                            .bracket = std::pair{step.lo, step.hi}};
    const RangeFinding jump{.x = beyond,
                            .kind = Place::Jump,
                            .signChange = true,
                            .rising = stepAbove ? sign > 0 : sign < 0,
                            .bracket = std::pair{step.lo, step.hi}};
    found_.push_back(stepAbove ? root : jump);
    found_.push_back(stepAbove ? jump : root);
    return true;
  }
  return false;
}

/// f is 0 at both doubles about a sign that turns between them, and proven 0 on both sides of the place and at it, as
/// ABS(SIN(X))-SIN(X)*SGN(SIN(X)) at π: the stretch of zeros goes on across it.
bool EnclosedSearch::zeroAcross(const Bracket& step) {
  const auto zeroAt = [&](double x) {
    const terms::TermValue v = in_.reading().evaluate(x);
    return v.usable() && v.value == 0;
  };
  if (!zeroAt(step.lo) || !zeroAt(step.hi)) return false;
  if (!zeroWhereASignTurnsAndBeside(text_, step.lo, step.hi)) return false;
  zeros_.push_back({step.lo, step.hi});
  return true;
}

/// Whether f is 0 at each of the steps and keeps 0 out over the reals between each and the doubles beside it, as
/// the branches of its sides prove: ln(1 + x) right of -1 for LN(1+FRAC(X)) lies below 0, falling to -∞.
bool EnclosedSearch::clearBesideZerosAtSteps(const std::vector<Bracket>& steps) const {
  return std::ranges::all_of(steps, [&](const Bracket& step) {
    const AtAStep at = atAStep(text_, step.lo, step.hi);
    if (at.found != AtAStep::Found::Place || at.lower != 0 || at.upper != 0) return false;
    for (std::size_t side = 0; side < at.sides.size(); ++side) {
      // At a double, only the side towards the other double of the bracket lies within it.
      const bool within = at.lo < at.hi || at.lo == (side == 0 ? step.hi : step.lo);
      const AgainstASide values = at.sides[side].values;
      if (within && values != AgainstASide::Above && values != AgainstASide::Below && values != AgainstASide::Empty)
        return false;
    }
    return true;
  });
}

/// A finest interval that holds one step, at a double x where the language gives f the value 0, where f on each side
/// is its branch, which keeps one sign from x out to the end of the interval, and on one side at least falls or rises
/// beyond every bound towards x: x is a root, and a pole from that side. FRAC(X)/(1+FRAC(X)) is 0 at -2, (x+2)/(x+3) <
/// 0 left of it, and (x+1)/(x+2) falls to -∞ right of it; LN(1+FRAC(X)) is 0 at -1, and ln(1 + x) falls to -∞ right of
/// it.
bool EnclosedSearch::zeroAndPoleAtAStepIn(const Interval& i) {
  const Steps::Found steps = steps_.stepsIn(i);
  ExactZeros zeros;
  if (!steps.all || steps.steps.empty() || !steps_.zeroAtAStepIn(steps.steps, zeros) || zeros.size() != 1) return false;
  auto [x, sides] = *zeros.begin();
  // The step may be read from the doubles on both sides of x.
  if (!std::ranges::all_of(steps.steps, [x = x](const Bracket& b) { return b.lo <= x && x <= b.hi; })) return false;
  std::vector<RangeFinding> poles;
  for (const int side : {-1, 1}) {
    const double end = side < 0 ? i.lo : i.hi;
    if (end == x) continue;
    const std::optional<int> sign = signBesideAStepUpTo(text_, x, end);
    if (!sign) return false;
    (side < 0 ? sides.first : sides.second) = *sign;
    const Limit::Kind towards = limitAt(*branchBesideAStepAt(text_, x, side), x, side).kind;
    if (towards != Limit::Kind::PlusInfinity && towards != Limit::Kind::MinusInfinity) continue;
    const double beside = std::nextafter(x, side * kInfinity);
    poles.push_back({.x = x,
                     .kind = Place::Pole,
                     .signChange = false,
                     .bracket = std::pair{std::min(x, beside), std::max(x, beside)}});
  }
  if (poles.empty()) return false;
  auto& known = roots_.exactZeros()[x];
  if (known.first == 0) known.first = sides.first;
  if (known.second == 0) known.second = sides.second;
  found_.insert(found_.end(), poles.begin(), poles.end());
  return true;
}

/// The sign of f changes across a step between two doubles: a root where f is proven continuous across, as
/// SIN(X)^2*SGN(SIN(X)) at π, or 0 at the place, as SGN(SIN(X)); a jump where its two sides are proven apart and its
/// value there is not 0; else named.
void EnclosedSearch::changeAtAStep(const Steps::Jump& jump, int signLo) {
  const Bracket b = jump.between;
  // A change of sign that no step makes is a root, as that of 0.02*(SGN(2*X)*(2*X)-5*EXP(0-63)) at -1,1·10^-27,
  // beside the step at 0, where f keeps its sign.
  if (b.lo < b.hi && std::nextafter(b.lo, kInfinity) == b.hi && in_.enclose(0, b.lo, b.hi, kSharpPrecision).regular()) {
    roots_.addRoot(b);
    return;
  }
  if (rootBesideAStepAt(b, signLo)) return;
  const AcrossAStep across = acrossAStep(text_, b.lo, b.hi);
  // Cot, sec and csc read as steps where their denominator's ball holds 0, as COT(X) between the doubles about π in
  // TANH(COT(X)): the rules of limits beside their pole tell a root or a jump there.
  if (across == AcrossAStep::Undecided) return acrossAPolarPartAtAStep(b, signLo);
  found_.push_back({.x = jump.x,
                    .kind = across == AcrossAStep::Jump ? Place::Jump : Place::Root,
                    .signChange = true,
                    .rising = signLo < 0,
                    .bracket = std::pair{b.lo, b.hi}});
}

/// A change of sign between two neighbouring doubles, one of them a whole step's place, that the branch on the other's
/// side makes before the step: FRAC(X)-EXP(0-40) is -e^-40 at 3 and x - 3 - e^-40 above it, with its root e^-40 above
/// 3, below the next double.
bool EnclosedSearch::rootBesideAStepAt(const Bracket& b, int signLo) {
  if (!(b.lo < b.hi && std::nextafter(b.lo, kInfinity) == b.hi)) return false;
  for (const auto& [at, beyond] : {std::pair{b.hi, b.lo}, std::pair{b.lo, b.hi}}) {
    if (besideAStepAt(text_, at, beyond) != BesideAStep::RootNearTheStep) continue;
    // at the other double, which leaves the step's place to a jump there
    addRootBeside(b, at, signLo < 0);
    return true;
  }
  return false;
}

/// The sign change of `changeAtAStep` where no branches decide it, decided as across a pole of a part, or named.
void EnclosedSearch::acrossAPolarPartAtAStep(const Bracket& b, int signLo) {
  const Across across = acrossAPolarPart(b, signLo);
  const auto languageValueAt = [&](double x) { return in_.reading().evaluate(x).usable(); };
  if (across == Across::Undecided || (across == Across::Root && !(languageValueAt(b.lo) && languageValueAt(b.hi))))
    return undecided_.push_back({b.lo, b.hi});
  found_.push_back({.x = b.hi,
                    .kind = across == Across::Root ? Place::Root : Place::Jump,
                    .signChange = true,
                    .rising = signLo < 0,
                    .bracket = std::pair{b.lo, b.hi}});
}

/// f has values at both ends of a finest interval and changes sign over it. Where its reading without the
/// language's limits has a bounded series over the interval, or it is a quotient of such parts whose denominator keeps
/// 0 out, f is continuous there and crosses 0: a root. Where a part of it has no bound inside, as TAN(X) at π/2,
/// the place lies between two doubles, and what f does there is
/// told by the rules of limits of f as a function of that part (`acrossAPolarPart`): 1/TAN(X) is 0 at π/2, TANH(TAN(X))
/// jumps there. The values over pieces that close in on the place prove neither, since the reals between the last
/// piece and the place are not enclosed: those of 1/TAN(X)+EXP(0-69)*TANH(TAN(X)) fall towards e^-69, not 0. What
/// the rules do not decide is named.
void EnclosedSearch::crossing(const Interval& i, int signLo) {
  const auto root = [&] { roots_.addRoot(roots_.refined(0, i.lo, i.hi, signLo)); };
  // The signs at the ends come from the middles of their balls; the root's own checks judge those that no sign at
  // high precision proves.
  const int pureLo = in_.pureSignAt(i.lo), pureHi = in_.pureSignAt(i.hi);
  const bool proven = pureLo == signLo && pureHi == -signLo;
  // Signs at high precision that agree at both ends show no change at all, only balls wide from parts that cancel, as
  // the two tangents of ABS(TAN(X*X)-(TAN(X*X)+0.001))-0.005 beside their pole at √(π/2), which is -0.004 wherever it
  // has a value: what lies between is not told.
  if (pureLo != 0 && pureLo == pureHi) return undecided_.push_back({i.lo, i.hi});
  if (!proven || in_.seriesOver(i.lo, i.hi, 0, kPrecision, true)[0].regular()) return root();
  // A quotient whose denominator keeps 0 out, as 1/COT(X) about π, where cot has its pole between two doubles, is
  // continuous there: its sign change is a root.
  if (in_.quotientContinuousOver(i.lo, i.hi)) return root();
  const std::optional<Bracket> place = pureChangeIn(i, signLo);
  const Across across = place ? acrossAPolarPart(*place, signLo) : Across::Undecided;
  // Values that tend to 0 towards a place where the language has no value, as those of (X-1/3)^2/(X-1/3) towards the
  // double nearest 1/3, where it reads 0/0, end in a gap there, not in a root.
  const auto languageValueAt = [&](double x) { return in_.reading().evaluate(x).usable(); };
  if (across == Across::Root && !(languageValueAt(place->lo) && languageValueAt(place->hi))) {
    undecided_.push_back({place->lo, place->hi});
  } else if (across == Across::Root) {
    root();
  } else if (across == Across::Jump) {
    found_.push_back({.x = place->hi,
                      .kind = Place::Jump,
                      .signChange = true,
                      .rising = signLo < 0,
                      .bracket = std::pair{place->lo, place->hi}});
  } else if (place && poleOfAQuotientAt(*place)) {
    // The sign turns across a pole whose growth the values at the doubles before it hide, as that of TAN(X)+46360,
    // 7·10^-10 after the first double of i at -2.86·10^8: what lies beside it in i is decided as beside any pole.
    found_.push_back(poleIn({place->lo, place->hi}, true, signLo < 0));
    besidePoles(i, {{place->lo, place->hi}});
  } else if (!place || !borders_.rootBesideABorder(i, *place, signLo)) {
    undecided_.push_back({i.lo, i.hi});
  }
}

/// Whether f is a quotient with a pole between the doubles of `place` and nothing else there, as the signs of its
/// numerator and denominator prove.
bool EnclosedSearch::poleOfAQuotientAt(const Bracket& place) {
  return in_.quotientPoleWithin(place.lo, place.hi) && in_.withoutRootBesideAPoleIn(place.lo, place.hi);
}

/// Root or jump between the two neighbouring doubles of `place`, where f changes its sign from `signLo` and a part
/// TAN(u) of it may have a pole (`Term::polarParts`). Where u rises or falls over the doubles, as its derivative
/// proves, by less than π, and the part's signs at the doubles are those beside a pole (+ before − where u rises),
/// u passes exactly one pole of the part between them: the part tends to +∞ on the one side and to
/// −∞ on the other, each with its sign at the double, and f to the limits that `terms::limitsBesidePole` gives. Both
/// exactly 0: a root, f being 0 there as far as it has a value; both away from 0 with the signs of their sides: a
/// jump. Values over pieces that close in on the place would prove neither: those of
/// 1/TAN(X)+EXP(0-69)*TANH(TAN(X)) fall towards e^-69 on the left, not towards 0.
EnclosedSearch::Across EnclosedSearch::acrossAPolarPart(const Bracket& place, int signLo) {
  const auto signOf = [](const Enclosure& e) {
    return e.defined == Defined::Everywhere && e.bounded() && e.excludesZero() ? (e.lower > 0 ? 1 : -1) : 0;
  };
  for (const terms::Term::PolarPart& polar : in_.reading().polarParts()) {
    const TermEnclosure argument(polar.argument, TermEnclosure::Mode::Pure),
        part(polar.part, TermEnclosure::Mode::Pure);
    const Enclosure u = argument.over(place.lo, place.hi, kPointPrecision);
    const int slope = signOf(argument.derivativeOver(place.lo, place.hi, 1, kPointPrecision));
    in_.spend(4);
    if (!u.regular() || !(u.upper - u.lower < std::numbers::pi) || slope == 0) continue;
    // tan rises between its poles: where u rises its sign turns from + to − only across a pole, where u falls the
    // other way; cot falls, and turns from − to + there. The signs of sec and csc turn only across their poles, and u
    // passes one of them at most.
    const int before = signOf(part.at(place.lo, kPointPrecision)), after = signOf(part.at(place.hi, kPointPrecision));
    const int turn = polar.rising * slope;
    if (before == 0 || after != -before || (turn != 0 && before != turn)) continue;
    const std::optional<terms::BesidePole> limits =
        terms::limitsBesidePole(in_.reading(), polar.part, place.lo, place.hi, before, after);
    if (!limits) continue;
    const auto exactlyZero = [](const terms::SideLimit& s) {
      return s.kind == terms::RuledLimit::Kind::Value && s.lower == 0 && s.upper == 0;
    };
    const auto sign = [](const terms::SideLimit& s) {
      return s.kind != terms::RuledLimit::Kind::Value ? 0 : s.lower > 0 ? 1 : s.upper < 0 ? -1 : 0;
    };
    const bool root = exactlyZero(limits->left) && exactlyZero(limits->right);
    if (!root && !(sign(limits->left) == signLo && sign(limits->right) == -signLo)) continue;
    if (keepsItsSignsBeside(polar, place, before, after, signLo)) return root ? Across::Root : Across::Jump;
  }
  return Across::Undecided;
}

/// Whether f keeps the sign `signLo` between the double place.lo and the pole of the part, and the other one between
/// the pole and place.hi: the limits tell what f does at the place alone, and f may pass 0 on the reals between a
/// double and it, as ARCTAN(TAN(X))-2/(1+(TAN(X)/10^8/10^8-5)^2) does twice for tan x about 5·10^16, left of π/2. f
/// is read as a function of the part over its values from the double out to ±∞ (`terms::signAsThePartGrows`).
bool EnclosedSearch::keepsItsSignsBeside(const terms::Term::PolarPart& polar, const Bracket& place, int before,
                                         int after, int signLo) {
  const auto sideKeeps = [&](double at, int towards, int sign) {
    int spent = 0;
    const bool kept =
        terms::signAsThePartGrows(in_.reading(), polar.part, place.lo, place.hi, at, towards, spent) == sign;
    in_.spend(static_cast<std::size_t>(spent));
    return kept;
  };
  return sideKeeps(place.lo, before, signLo) && sideKeeps(place.hi, after, -signLo);
}

/// The two neighbouring doubles of i where the reading without the language's limits changes sign from `signLo`,
/// if every place halved on the way has a sign there.
std::optional<Bracket> EnclosedSearch::pureChangeIn(const Interval& i, int signLo) {
  Bracket b{i.lo, i.hi};
  while (true) {
    const double mid = middle(b.lo, b.hi);
    if (mid <= b.lo || mid >= b.hi) return b;
    const int s = in_.pureSignAt(mid);
    if (s == 0) return std::nullopt;
    (s == signLo ? b.lo : b.hi) = mid;
  }
}

/// f without the language's limits over the pieces on each side of the place between the doubles of `b`, as
/// `TermEnclosure::besidePlaceBetween` finds them, at the point precision or, where the sign at the middle is lost
/// before the depth, as beside the pole of TAN(5.8364*X-304696.5997), whose argument is 3·10^5, at more bits.
TermEnclosure::BesidePlace EnclosedSearch::besidePlace(const Bracket& b, int signLo, int signHi) {
  TermEnclosure::BesidePlace beside;
  for (const long precision : {kPointPrecision, kLimitPrecision}) {
    beside = in_.pureBesidePlace(b.lo, b.hi, signLo, signHi, kBesidePlaceDepth, precision);
    in_.spend(beside.left.size() + beside.right.size());
    if (beside.reached) break;
  }
  return beside;
}

/// Whether the balls of f over the halves of i keep no bound about a place inside i, where no pole was proven: a
/// pole may hide there, and the roots beside it, as those of TAN(X)-10^9 at 10^9, 10^-9 before the pole and between
/// the same two doubles, where the values at the doubles hide its growth. Balls without a bound only at an end of i
/// where f has a value, as those of X^X beside 0, where x·ln x is 0 times a ball without a bound, hide nothing; nor do
/// halves whose balls keep 0 out; a quotient whose denominator vanishes there does, as EXP(0-400)/SIN(X)^2+1 has its
/// pole just below the double above π.
bool EnclosedSearch::unboundedInside(const Interval& i) {
  Interval piece = i;
  while (true) {
    const double mid = middle(piece.lo, piece.hi);
    if (mid <= piece.lo || mid >= piece.hi) {
      return (piece.lo != i.lo && piece.hi != i.hi) || in_.quotientPoleWithin(piece.lo, piece.hi);
    }
    const Enclosure lo = in_.enclose(0, piece.lo, mid, kSharpPrecision),
                    hi = in_.enclose(0, mid, piece.hi, kSharpPrecision);
    if (!lo.bounded() && !hi.bounded()) return true;
    if (lo.bounded() && hi.bounded()) return !lo.excludesZero() || !hi.excludesZero();
    const Enclosure& bounded = lo.bounded() ? lo : hi;
    if (!bounded.excludesZero()) return true;
    piece = lo.bounded() ? Interval{mid, piece.hi} : Interval{piece.lo, mid};
  }
}

/// Whether f keeps one sign all over i, where a part of it has no bound at a place inside, as TAN(X) at π/2 in
/// EXP(0-TAN(X)^2), which only tends to 0 there: by the reading without the language's limits over the halves of i
/// that keep that sign, and over whole pieces on each side up to the place between the two doubles that hold it,
/// whose values must not grow towards it. Those of LN(ABS(TAN(X))) do, as slowly as a logarithm: a pole that no growth
/// over the doubles beside it proves, which is named. A quotient whose numerator keeps 0 out over the two doubles and
/// whose denominator changes its sign between them has a pole there, which is listed, whatever growth its values at
/// the doubles show.
bool EnclosedSearch::keepsSignAcrossAnUnboundedPart(const Interval& i) {
  // The language may read values below the doubles as 0 at the ends, as those of EXP(0-TAN(X)^2) beside π/2.
  const int sign = in_.pureSignAt(i.lo);
  if (sign == 0 || in_.pureSignAt(i.hi) != sign) return false;
  const auto keeps = [&](const Enclosure& e) {
    return e.defined == Defined::Everywhere && e.bounded() && e.excludesZero() && (e.lower > 0 ? 1 : -1) == sign;
  };
  Interval piece = i;
  while (true) {
    const double mid = middle(piece.lo, piece.hi);
    if (mid <= piece.lo || mid >= piece.hi) break;
    const bool lo = keeps(in_.pure(piece.lo, mid, kSharpPrecision)),
               hi = keeps(in_.pure(mid, piece.hi, kSharpPrecision));
    if (lo && hi) return true;
    if (!lo && !hi) return false;
    piece = lo ? Interval{mid, piece.hi} : Interval{piece.lo, mid};
  }
  // The pieces below close in on the place, but leave the reals between the last of them and the place out: only an
  // enclosure over the whole two doubles proves that no root lies there, as that of EXP(0-400)/SIN(X)+1 e^-400 beyond
  // π, whose values at the doubles, about 1, show no growth. Where it also proves a pole, it is listed.
  if (!in_.withoutRootBesideAPoleIn(piece.lo, piece.hi)) return false;
  if (in_.quotientPoleWithin(piece.lo, piece.hi)) {
    found_.push_back(poleIn(piece, false, false));
    return true;
  }
  const TermEnclosure::BesidePlace beside = besidePlace({piece.lo, piece.hi}, sign, sign);
  const auto settles = [&](const std::vector<Enclosure>& side) {
    return !side.empty() && std::ranges::all_of(side, keeps) &&
           side.back().mostMagnitudeLog2 <= side.front().mostMagnitudeLog2;
  };
  return beside.reached && settles(beside.left) && settles(beside.right);
}

/// The pieces of a finest interval between its ends and the poles in it, where f may still cross 0: the roots of
/// TAN(X)-10^9 lie 10^-9 before its poles, within the finest width of them from |x| = 10^5 on.
void EnclosedSearch::besidePoles(const Interval& i, const std::vector<Interval>& poles) {
  double from = i.lo;
  for (const Interval& p : poles) {
    besideAPole({from, p.lo});
    from = std::max(from, p.hi);
  }
  besideAPole({from, i.hi});
}

/// A piece beside a pole, decided as everywhere else and halved down to the doubles; the halves that hold the pole
/// have no bound, and their ends have one sign.
void EnclosedSearch::besideAPole(const Interval& i) {
  if (!(i.lo < i.hi)) return;
  Enclosure f = in_.enclose(0, i.lo, i.hi);
  if (f.defined == Defined::Nowhere) return;
  Taylor taylor{i};
  if (!(f.regular() && f.excludesZero())) f = in_.tightened(0, taylor, f);
  if (f.defined == Defined::Everywhere && f.excludesZero()) return;
  if (f.regular() && isolated(taylor)) return;
  const double mid = middle(i.lo, i.hi);
  if (mid > i.lo && mid < i.hi) {
    besideAPole({i.lo, mid});
    return besideAPole({mid, i.hi});
  }
  // Two doubles about the pole itself, between which f grows beyond every bound, are left to it.
  if (f.regular()) regularButUndecided(i);
}

}  // namespace search::detail
