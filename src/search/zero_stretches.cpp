#include "search/zero_stretches.h"

#include "search/enclosed_search.h"
#include "terms/rational_form.h"
#include "terms/term.h"

// Stretches where f is 0 throughout: proven by the Taylor polynomials of f, or of f with its numbers as typed, over
// whole intervals, and their ends at the last double up to which f is 0.
namespace search::detail {
namespace {

bool withinTheRoundingOfTyped(const Enclosure& e) {
  return e.bounded() && std::max(-e.lower, e.upper) <= kTypedRounding;
}

/// Whether the ball keeps 0 out, also where its bounds lie below the least double and round to 0 there: e^-1100,
/// the value of EXP(0-EXP(X)) at 7, is no 0.
bool keepsZeroOut(const Enclosure& e) { return e.excludesZero() || e.leastMagnitudeLog2 > -kInfinity; }

}  // namespace

/// Whether f lies within the rounding of its typed decimals of 0 on i, or at its middle where its ball is wide: the
/// slope of (ABS(X-0.1)+ABS(X-0.7)-0.6)*(X-5) is -2.8·10^-17 between 0.1 and 0.7 as the language reads it, which
/// proves it monotone there, though as typed it is 0.
bool ZeroStretches::nearZeroAsTyped(const Interval& i, const Enclosure& f) {
  if (f.lower == 0 && f.upper == 0) return false;
  if (f.excludesZero() && withinTheRoundingOfTyped(f)) return true;
  const double m = middle(i.lo, i.hi);
  const Enclosure atMiddle = in_.enclose(0, m, m);
  return atMiddle.defined == Defined::Everywhere && withinTheRoundingOfTyped(atMiddle);
}

/// Whether i was decided or split as a stretch where f is 0 as typed, or one where such a stretch begins, which is
/// found where the interval can no longer be split.
bool ZeroStretches::zeroAsTypedIn(const Interval& i, Queue& queue) {
  // A range of a few doubles has no pieces narrower than its share: its ends decide, as for X-1.0000000000000002
  // from 1 to 1.0000000000000004.
  const bool splittable = widthOf(i.lo, i.hi) * 2 > in_.finestAt(i.lo, i.hi);
  if (splittable && widthOf(i.lo, i.hi) > kZeroStretchShare * widthOf(a_, b_)) {
    split(i, queue);
    return true;
  }
  const bool lo = zeroOnlyAsTyped(i.lo), hi = zeroOnlyAsTyped(i.hi);
  if (lo && hi && vanishesOn(i)) {
    written_.zeros.push_back({i.lo, i.hi});
    in_.decided(i);
    return true;
  }
  if (lo == hi) return false;
  if (splittable) {
    split(i, queue);
    return true;
  }
  if (!zeroStretchBeginsIn(i)) return false;
  in_.decided(i);
  return true;
}

/// Whether f is 0 at x as typed, but not as the language reads it: at 64 bits its numbers as typed tell first, and
/// cheaply, where it is not.
bool ZeroStretches::zeroOnlyAsTyped(double x) {
  const Enclosure e = in_.enclose(0, x, x);
  if (e.defined != Defined::Everywhere || !withinTheRoundingOfTyped(e)) return false;
  if (in_.typedOver(x, x).excludesZero()) return false;
  const Enclosure sharp = in_.enclose(0, x, x, kVanishingPrecision);
  return !holdsOnlyZero(sharp, x) && zeroAsTypedAt(sharp, x);
}

/// Whether f is 0 at x, at high precision: its ball holds 0 and nothing beyond 2^-400, as where parts cancel, or,
/// where the language reads a value within the rounding of the doubles of its numbers, f with its numbers read as
/// the decimals typed is.
bool ZeroStretches::zeroAt(double x) {
  const Enclosure e = in_.enclose(0, x, x, kVanishingPrecision);
  return holdsOnlyZero(e, x) || zeroAsTypedAt(e, x);
}

/// Whether the language reads f near 0 at x, with the enclosure `language`, only since its typed decimals are no
/// doubles: as typed, it is 0 there.
bool ZeroStretches::zeroAsTypedAt(const Enclosure& language, double x) {
  if (language.defined != Defined::Everywhere || !withinTheRoundingOfTyped(language)) return false;
  return holdsOnlyZero(in_.pointAt(x, kVanishingPrecision, true), x, true);
}

/// Whether the ball of f at x, at the vanishing precision, holds 0 and nothing beyond 2^-400, and still holds 0 at
/// four times that precision: parts that cancel exactly do so at every precision, while values far below 2^-400
/// whose parts differ by less than the ball, as the slope between two narrow dips 10^-200 beside 0, show a sign.
bool ZeroStretches::holdsOnlyZero(const Enclosure& e, double x, bool asTyped) {
  if (e.defined != Defined::Everywhere || keepsZeroOut(e) || std::max(-e.lower, e.upper) > kVanishingBound) {
    return false;
  }
  if (e.lower == 0 && e.upper == 0) return true;
  const Enclosure sharper = in_.pointAt(x, kSharperVanishingPrecision, asTyped);
  return sharper.defined == Defined::Everywhere && !keepsZeroOut(sharper);
}

/// Whether f is 0 at x at the deepest precision, as the language reads it or with its numbers as typed. Values below
/// every ball of the sharper precision that parts leave where they cancel, as 1-TANH(TAN(X))^2, which is about
/// e^-1800 at 1.5697, show a sign only here; the places of a stretch are asked here once it is proven otherwise.
bool ZeroStretches::zeroAtDepth(double x) {
  for (const bool asTyped : {false, true}) {
    const Enclosure e = in_.pointAt(x, kDeepVanishingPrecision, asTyped);
    if (e.defined == Defined::Everywhere && !keepsZeroOut(e)) return true;
  }
  return false;
}

/// Whether f is 0 throughout i, proven by its Taylor polynomials (`zeroThroughout`), after its values at high
/// precision at the ends and the middle: |x-1| - (x-1) right of 1, whose balls over an interval hold its width twice.
/// At the middle the usual precision tells first, and cheaply, where it is not; once proven, the deepest precision
/// there tells values that cancel below the others' balls (`zeroAtDepth`).
bool ZeroStretches::vanishesOn(const Interval& i) {
  // In a range narrower than a few finest pieces, as INT(X) from 0.9999999999999 to 1, a share of it is no piece.
  const double widest = std::max(kZeroStretchShare * widthOf(a_, b_), 2 * in_.finestAt(i.lo, i.hi));
  if (!(i.lo < i.hi) || widthOf(i.lo, i.hi) > widest) return false;
  const double m = middle(i.lo, i.hi);
  const Enclosure atMiddle = in_.enclose(0, m, m);
  if (atMiddle.defined != Defined::Everywhere) return false;
  if (atMiddle.excludesZero() && !withinTheRoundingOfTyped(atMiddle)) return false;
  if (!zeroAt(i.lo) || !zeroAt(i.hi) || !zeroAt(m)) return false;
  // Its numbers as typed may make f 0 where a coefficient as the language reads it keeps 0 out, as 0.1 does in
  // X*0.1-X/10, but no series converges faster for them.
  const Proof language = zeroThroughout(i, false);
  const bool zero = language != Proof::NotZero
                        ? language == Proof::Zero
                        : withinTheRoundingOfTyped(atMiddle) && zeroThroughout(i, true) == Proof::Zero;
  return zero && zeroAtDepth(i.lo) && zeroAtDepth(m) && zeroAtDepth(i.hi);
}

/// Whether f is 0 on the whole of i as far as the vanishing precision can tell (`zeroByTaylor`). A corner where f
/// stops being 0, as that of ABS(X-2) at 2, makes no series smooth over an interval that ends there: f must be 0 at
/// that end, and the rest is proven in pieces that come ever nearer to it (`zeroTowards`).
ZeroStretches::Proof ZeroStretches::zeroThroughout(const Interval& i, bool asTyped) {
  const Proof whole = zeroByTaylor(i, asTyped);
  if (whole != Proof::NotSmooth) return whole;
  const double m = middle(i.lo, i.hi);
  if (!zeroAt(i.lo) || !zeroAt(i.hi)) return Proof::NotZero;
  const Proof low = zeroTowards(i.lo, m, asTyped);
  return low == Proof::Zero ? zeroTowards(i.hi, m, asTyped) : low;
}

/// Whether f is 0 between `end`, where it is 0, and `from`, proven in pieces that each cover a share of the distance
/// left to `end`: a ball over such a piece keeps on its side of `end` where the share is small enough, since the balls
/// of functions over wide intervals grow by a share of their width (that of SIN over [10^-12, 10^-6] by 2^-9 of it).
/// The share shrinks where a piece is not smooth or its Taylor polynomial does not settle, as those of
/// SQRT(X^2)-ABS(X), whose series converge only as far as 0, and grows again after each piece proven; the double next
/// to `end` ends it. Beside `end` the vanishing precision may not tell the places apart, as x + 0.01 for x below
/// 10^-156: there the pieces are asked at the sharper one.
ZeroStretches::Proof ZeroStretches::zeroTowards(double end, double from, bool asTyped) {
  const double beside = std::nextafter(end, from);
  double far = from;
  long precision = kVanishingPrecision;
  int shareLog2 = 0;  // each piece covers 1 - 2^-kZeroLadderLog2 of the distance left, or 2^-shareLog2 of it
  while (far != beside) {
    const double share = shareLog2 == 0 ? 1 - std::ldexp(1.0, -kZeroLadderLog2) : std::ldexp(1.0, -shareLog2);
    double near = end + (far - end) * (1 - share);
    if ((far > end) == (near <= beside) || near == far) near = beside;
    const Proof proof = zeroByTaylor({std::min(near, far), std::max(near, far)}, asTyped, precision);
    if (proof == Proof::Zero) {
      far = near;
      shareLog2 = std::max(0, shareLog2 - 1);
    } else if (proof != Proof::NotZero && shareLog2 < kZeroLadderLog2) {
      ++shareLog2;
    } else if (proof != Proof::NotZero && precision == kVanishingPrecision) {
      precision = kSharperVanishingPrecision;
      shareLog2 = 0;
    } else if (proof == Proof::NotSmooth) {
      return zeroAcross(std::min(end, far), std::max(end, far), asTyped, precision);
    } else {
      return proof;
    }
  }
  return zeroAt(beside) ? Proof::Zero : Proof::NotZero;
}

/// Whether f is 0 between lo and hi, where it is 0, proven over the halves of the interval, and the halves of those
/// that are not smooth or do not settle, down to neighbouring doubles: a corner inside, where the pieces towards an
/// end stop being smooth beside it, as that of (0.3>X)-ABS(X-0.3)/2-(X+0.3)/2 at 0.3, lies between two of them.
/// A step there is none: where it lies between two doubles, as that of ABS(SGN(X-1/3))-1 at 1/3, the language may
/// give another value at the double beside it than its balls, here -1.
ZeroStretches::Proof ZeroStretches::zeroAcross(double lo, double hi, bool asTyped, long precision) {
  const double m = middle(lo, hi);
  if (m == lo || m == hi) return in_.enclose(0, lo, hi).continuous ? Proof::Zero : Proof::NotSmooth;
  if (!zeroAt(m)) return Proof::NotZero;
  for (const Interval half : {Interval{lo, m}, Interval{m, hi}}) {
    Proof proof = zeroByTaylor(half, asTyped, precision);
    if (proof == Proof::NotSmooth || proof == Proof::Unsettled)
      proof = zeroAcross(half.lo, half.hi, asTyped, precision);
    if (proof != Proof::Zero) return proof;
  }
  return Proof::Zero;
}

/// Whether f is 0 on the whole of i as far as `precision` can tell: its Taylor polynomial at the middle, whose
/// coefficients all hold 0, and the remainder from the series over all of i stay within 2^-400 of 0. Parts that
/// cancel exactly leave only their rounding in each coefficient, and the remainder falls with the power of the width;
/// a value that is not 0 somewhere in i shows in a coefficient that keeps 0 out. The polynomial may end at any order
/// up to the highest, with the remainder of that order: beside a place where the series stop converging, as 0 for
/// SQRT(X^2)-ABS(X), a low order bounds f where the highest does not, and far below 2^-400 f itself does. The highest
/// order is the lower of two where i is so narrow that it keeps the remainder far within that bound; elsewhere the
/// lower one is asked first, and cheaply, and the higher only where the lower bounds f by less than 1: beyond that
/// the series converge too slowly for the higher to keep within 2^-400, as over a piece near the gap of the second
/// derivative of (X^2-1)/(X-1). `asTyped`: f with its numbers read as the decimals typed.
ZeroStretches::Proof ZeroStretches::zeroByTaylor(const Interval& i, bool asTyped, long precision) {
  const double m = middle(i.lo, i.hi);
  const double radius = std::nextafter(std::max(i.hi - m, m - i.lo), kInfinity);
  const TaylorBound low = zeroByTaylorOfOrder(i, kNarrowProofOrder, asTyped, precision);
  if (std::ilogb(radius) < kNarrowLog2 || low.proof != Proof::Unsettled || !(low.bound <= kDivergingBound)) {
    return low.proof;
  }
  return zeroByTaylorOfOrder(i, kZeroProofOrder, asTyped, precision).proof;
}

ZeroStretches::TaylorBound ZeroStretches::zeroByTaylorOfOrder(const Interval& i, std::size_t order, bool asTyped,
                                                              long precision) {
  const double m = middle(i.lo, i.hi);
  const double radius = std::nextafter(std::max(i.hi - m, m - i.lo), kInfinity);
  const std::size_t cost = order == kZeroProofOrder ? kZeroProofCost : 2;
  in_.spend(cost * static_cast<std::size_t>(precision / kVanishingPrecision));
  const std::vector<Enclosure> atMiddle = zeroProofSeries(m, m, order, asTyped, precision);
  const std::vector<Enclosure> over = zeroProofSeries(i.lo, i.hi, order, asTyped, precision);
  if (over[order].defined != Defined::Everywhere) return {Proof::NotSmooth};
  double polynomial = 0, power = 1;  // the bound of the polynomial up to the order k - 1, and radius^k / k!
  double bound = kInfinity;
  for (std::size_t k = 0; k <= order; ++k) {
    if (k > 0) power *= radius / static_cast<double>(k);
    const Enclosure& c = atMiddle[k];
    if (k < order && c.defined != Defined::Everywhere) return {Proof::NotSmooth};
    if (k < order && (!c.bounded() || keepsZeroOut(c))) return {Proof::NotZero};
    // The polynomial of order k - 1 with the remainder of order k, over the whole of i.
    if (over[k].defined == Defined::Everywhere && over[k].bounded()) {
      bound = std::min(bound, polynomial + std::max(-over[k].lower, over[k].upper) * power);
    }
    if (k < order) polynomial += std::max(-c.lower, c.upper) * power;
  }
  return {bound * (1 + 0x1p-40) <= kVanishingBound ? Proof::Zero : Proof::Unsettled, bound};
}

/// f and its derivatives up to `order` over [lo, hi] at `precision`, from the series that the search takes for f.
std::vector<Enclosure> ZeroStretches::zeroProofSeries(double lo, double hi, std::size_t order, bool asTyped,
                                                      long precision) {
  if (!asTyped) return in_.seriesOver(lo, hi, order, precision);
  return in_.typedSeriesOver(lo, hi, order, precision);
}

/// Whether a stretch where f is 0 begins or ends inside a finest interval, at one end of which f is 0 and at the
/// other not: the place where it begins is found down to two neighbouring doubles, the piece beyond it is decided as
/// everywhere else, and the rest of the interval joins the stretch. The end of the stretch is no single root.
bool ZeroStretches::zeroStretchBeginsIn(const Interval& i) {
  const bool zeroLo = zeroAt(i.lo);
  if (zeroLo == zeroAt(i.hi)) return false;
  const double zero = lastZeroBetween(zeroLo ? i.lo : i.hi, zeroLo ? i.hi : i.lo);
  const double other = std::nextafter(zero, zeroLo ? i.hi : i.lo);
  const Interval stretch = zeroLo ? Interval{i.lo, zero} : Interval{zero, i.hi};
  const Interval beyond = zeroLo ? Interval{other, i.hi} : Interval{i.lo, other};
  // The stretch may end at the end of the interval itself, where f was found 0, as at a corner of
  // ABS(X-3.173)+ABS(X-19.76)-16.587 where the interval begins at the double below 19.76: where f is 0 beyond that
  // end too, the rest decides. (A root alone, as that of 10^-9·SIN(X) at 0, is none.)
  if (stretch.lo == stretch.hi) {
    const double reach = in_.finestAt(zero, zero);
    const Interval next =
        zeroLo ? Interval{std::max(a_, zero - reach), zero} : Interval{zero, std::min(b_, zero + reach)};
    if (!vanishesOn(next) || !borders_.withoutUndecidedRoots(beyond)) return false;
    written_.zeros.push_back({stretch.lo, stretch.hi});
    return true;
  }
  if (!vanishesOn(stretch)) return false;
  if (!borders_.withoutUndecidedRoots(beyond)) written_.undecided.push_back({beyond.lo, beyond.hi});
  written_.zeros.push_back({stretch.lo, stretch.hi});
  return true;
}

/// Whether f is 0 wherever it has a value on the range by an exact reading: its numbers as typed make it the rational
/// function 0, as X*(0.1+0.2)-0.3*X or the second derivative of (X^2-1)/(X-1), or read so with its other parts as
/// unknowns, as the slope of SIN(X)*X/(X*SIN(X)) (`terms::vanishesFormally`). Values at places only refute it: a
/// narrow bump on a stretch of zeros slips between them. Any other term that vanishes is proven 0 piece by piece as
/// it is searched, and vanishes where one stretch of zeros covers the range.
bool ZeroStretches::vanishesOnTheRange() {
  if (!zeroAtRandomPlaces()) return false;
  const terms::Term term(text_);
  const auto r = terms::rationalForm(term);
  return (r && r->numerator.empty()) || terms::vanishesFormally(term);
}

/// Whether f is 0 at random places of the range and at one in each of many equal pieces of it, as far as the
/// vanishing precision tells: where it is not, it does not vanish on the range.
bool ZeroStretches::zeroAtRandomPlaces() {
  const auto zeroAt = [&](double x) {
    const Enclosure e = in_.enclose(0, x, x, kVanishingPrecision);
    if (e.defined != Defined::Everywhere) return 0;
    return holdsOnlyZero(e, x) || zeroAsTypedAt(e, x) ? 1 : -1;
  };
  if (!holdsAtRandomPlaces(a_, b_, 0x9e3779b97f4a7c15, kVanishingPlaces, zeroAt)) return false;
  // Random places alone miss a stretch where f is not 0, as |x²-10^-4| - (x²-10^-4) between ±0.01.
  return spread_.holdAt({a_, b_}, static_cast<int>(kSpreadPlaces / kZeroStretchShare), zeroAt);
}

/// The ends of the stretches where f is 0, moved out to the last doubles where it is 0: the intervals that prove them
/// end within a finest width of the place where f stops being 0, as INT(X) at 1.
void ZeroStretches::widenToTheirDoubles(std::vector<Stretch>& stretches) {
  for (Stretch& z : stretches) {
    z.from = lastZeroTowards(z.from, std::max(a_, z.from - 2 * in_.finestAt(z.from, z.from)));
    z.to = lastZeroTowards(z.to, std::min(b_, z.to + 2 * in_.finestAt(z.to, z.to)));
  }
}

/// Beside a stretch where f is 0 as its decimals are typed, their doubles may leave a root, or a piece that the
/// language cannot decide: the corner of ABS(X-3.457)+ABS(X-16.249)-12.792 at 3.457 lies between two doubles, and
/// as the language reads it f is -8.9·10^-16 on the stretch and has a root at the double below. Such a place is none
/// where f keeps within the rounding of the typed decimals of 0 from it to the stretch, and keeps 0 out as typed.
void ZeroStretches::dropBesideStretches(RangeSearch& result) {
  const auto besideAStretch = [&](double from, double to) {
    return std::any_of(result.zeroStretches.begin(), result.zeroStretches.end(), [&](const Stretch& z) {
      if (from < z.from && to <= z.to) return onlyTheRoundingOfTyped(from, std::nextafter(z.from, -kInfinity));
      if (to > z.to && from >= z.from) return onlyTheRoundingOfTyped(std::nextafter(z.to, kInfinity), to);
      return false;
    });
  };
  std::erase_if(result.undecided, [&](const Stretch& u) { return besideAStretch(u.from, u.to); });
  std::erase_if(result.found, [&](const RangeFinding& f) { return f.kind == Place::Root && besideAStretch(f.x, f.x); });
}

/// Whether f keeps within the rounding of its typed decimals of 0 on [lo, hi], as the language reads it, and keeps
/// 0 out as typed.
bool ZeroStretches::onlyTheRoundingOfTyped(double lo, double hi) {
  if (!(lo <= hi)) return false;
  const Enclosure language = in_.enclose(0, lo, hi);
  if (language.defined != Defined::Everywhere || !withinTheRoundingOfTyped(language)) return false;
  const Enclosure typed = in_.typedRestOver(lo, hi, kSharpPrecision);
  return typed.defined == Defined::Everywhere && typed.excludesZero();
}

/// Of the doubles from `zero`, where f is 0, towards `far`, the last where f is 0 before it is not, found by halving;
/// where f is 0 at `far` too, that end of the range, or else `zero` itself.
double ZeroStretches::lastZeroTowards(double zero, double far) {
  if (far == zero) return zero;
  if (!zeroAt(far)) return lastZeroBetween(zero, far);
  if (far != a_ && far != b_) return zero;
  // f is 0 at the end of the range too, but may not be between: far out, where two finest widths span 114 units at
  // 10^15, INT(SIN(X)) is 0 at 10^15 and from 10^15+4.2 on, and -1 between.
  return zeroFrom(zero, far) ? far : lastZeroBetween(zero, far);
}

/// Of the doubles from `zero`, where f is 0, to `other`, where it is not, the last up to which f is 0 throughout,
/// found by halving. A place beyond where f is 0 alone does not join: as the language reads
/// 74.97*(ABS(X+0.345)-X+(-19.388+19.043)), it rises through 0 at the 22nd double left of -0.345, where the stretch
/// of zeros as typed ends.
double ZeroStretches::lastZeroBetween(double zero, double other) {
  while (true) {
    const double mid = middle(std::min(zero, other), std::max(zero, other));
    if (mid == zero || mid == other) return beforeARoundedStep(zero, other);
    (zeroFrom(zero, mid) ? zero : other) = mid;
  }
}

/// The last double up to `zero`, where the ball of f is 0, that the language reads as 0 too: where a step lies between
/// `zero` and its neighbour `other`, the language's rounding may give the doubles before it the value beyond, as
/// INT(3*X) is 1 at the double nearest 1/3, where 3·X rounds to 1.
double ZeroStretches::beforeARoundedStep(double zero, double other) {
  if (in_.enclose(0, std::min(zero, other), std::max(zero, other)).continuous) return zero;
  const double away = zero < other ? -kInfinity : kInfinity;
  for (int k = 0; k < kMostRoundedDoubles; ++k) {
    const std::optional<double> v = valueBeyondTheBall(in_, zero, other);
    if (!v || *v == 0) break;
    zero = std::nextafter(zero, away);
  }
  return zero;
}

/// Whether f is 0 at x and, between x and `zero`, where it is 0, at every place it is tried.
bool ZeroStretches::zeroFrom(double zero, double x) {
  if (!zeroAt(x)) return false;
  return std::nextafter(x, zero) == zero || vanishesOn({std::min(zero, x), std::max(zero, x)});
}

}  // namespace search::detail
