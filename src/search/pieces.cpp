#include "search/across_a_step.h"
#include "search/enclosed_search.h"

// Deciding the pieces of the range: each interval is split until the enclosures of f or of one of its derivatives
// exclude 0 over the whole of it, so that f has no root there or one at most, found by its signs at the ends; an
// interval too narrow to split is decided by its ends.
namespace search::detail {
namespace {

/// Pieces nearer to 0 than this whose ball holds a step are read at the precision that the doubles there need.
constexpr double kNearZeroForSteps = 0x1p-16;

/// Whether p waits behind q: widest first, or nearest to the focus first.
bool wider(const Interval& p, const Interval& q, double) { return widthOf(p.lo, p.hi) < widthOf(q.lo, q.hi); }

bool fartherFrom(const Interval& p, const Interval& q, double focus) {
  const auto distance = [&](const Interval& i) { return std::max({i.lo - focus, focus - i.hi, 0.0}); };
  const double dp = distance(p), dq = distance(q);
  return dp != dq ? dp > dq : wider(p, q, focus);
}

}  // namespace

/// The two halves of i, to be examined in turn.
void split(const Interval& i, Queue& queue) {
  const double mid = middle(i.lo, i.hi);
  queue.push_back({i.lo, mid});
  queue.push_back({mid, i.hi});
}

/// Splits intervals until every piece is decided, the budget is spent or the search is stopped: the widest first
/// while half the budget lasts, so that every part of the range is looked at, then those nearest 0 (or the end of
/// the range nearer to it), so that what the budget cannot decide lies far out in one or two stretches, as for the
/// hundreds of thousands of roots of TAN(X)-X on ±10^6, and not spread in pieces over the range.
void EnclosedSearch::subdivide(const Interval& range) {
  Queue queue{range};
  Urgency urgency = wider;
  const double focus = std::clamp(0.0, a_, b_);
  const auto before = [&](const Interval& p, const Interval& q) { return urgency(p, q, focus); };
  while (!queue.empty()) {
    if (in_.stopped()) return;
    if (urgency == wider && in_.budgetSpent() >= 0.5) {
      urgency = fartherFrom;
      std::make_heap(queue.begin(), queue.end(), before);
    }
    std::pop_heap(queue.begin(), queue.end(), before);
    const Interval next = queue.back();
    queue.pop_back();
    if (in_.budgetSpent() >= 1) {
      unexamined_.push_back({next.lo, next.hi});
      continue;
    }
    const std::size_t waiting = queue.size();
    if (!withinBudget([&] { examine(next, queue); })) {
      queue.resize(waiting);
      if (!in_.stopped()) unexamined_.push_back({next.lo, next.hi});
      continue;
    }
    for (std::size_t k = waiting; k < queue.size(); ++k) std::push_heap(queue.begin(), queue.begin() + k + 1, before);
  }
}

void EnclosedSearch::examine(const Interval& i, Queue& queue) {
  Enclosure f = in_.enclose(0, i.lo, i.hi);
  if (f.unsupported) {
    unsupported_ = true;
    return undecided_.push_back({i.lo, i.hi});
  }
  if (f.defined == Defined::Nowhere) return in_.decided(i);
  // Beside 0 a ball at the usual precision may hold a step that a sharper one keeps out: that of 2^X over
  // [-2^-63, -2^-64] holds 1, where FRAC(2^X) steps at 0; X^3+1 leaves 1 by the cube of x, which needs three times
  // the bits.
  if (!f.continuous && std::max(std::abs(i.lo), std::abs(i.hi)) < kNearZeroForSteps) {
    for (const long times : {1, 3}) {
      const Enclosure sharp = in_.enclose(0, i.lo, i.hi, times * precisionNear(i));
      if (!sharp.continuous) continue;
      f = sharp;
      break;
    }
  }
  // Beside 0 the pieces get far narrower than the rounding of the term's parts at the usual precision: beside the pole
  // of TAN(1.11*X-1.5707963267948954) at -1.06·10^-15 the argument's ball holds the pole over each of them, where the
  // language has no values.
  if (f.defined == Defined::Partly && widthOf(i.lo, i.hi) < kBelowTheRounding && precisionNear(i) > kPrecision &&
      in_.enclose(0, i.lo, i.hi, precisionNear(i)).defined == Defined::Nowhere) {
    return in_.decided(i);
  }
  if (atTheLimit(f)) f = in_.withinTheLimits(i, f);
  Taylor taylor{i};
  if (!(f.regular() && f.excludesZero())) f = in_.tightened(0, taylor, f);
  if (f.defined == Defined::Everywhere) anyDefined_ = true;
  // Where f is 0 as typed at both ends, it keeps 0 out, and its slopes keep their signs, only by the rounding of its
  // typed numbers, as ARCTAN(X)+ARCTAN(1/X)-PI/2 by that of PI, which the language reads as 0 at every double, and
  // (ABS(X-9.538)+ABS(X-16.523)-6.985)*(X-3.449)+SIN(X)-SIN(X) between 9.538 and 16.523: that decides nothing.
  bool zeroAsTypedAtTheEnds = false;
  if (f.regular() && !vanishing_ && zeroStretches_.nearZeroAsTyped(i, f)) {
    if (zeroStretches_.zeroAsTypedIn(i, queue)) return;
    zeroAsTypedAtTheEnds = zeroStretches_.zeroOnlyAsTyped(i.lo) && zeroStretches_.zeroOnlyAsTyped(i.hi);
  }
  const bool keepsZeroOut = f.excludesZero() && !zeroAsTypedAtTheEnds;
  if (f.defined == Defined::Everywhere && (vanishing_ || keepsZeroOut)) return in_.decided(i);
  // f is 0 on the whole interval, as INT(X) on [0, 1): no single roots there.
  if (f.defined == Defined::Everywhere && f.lower == 0 && f.upper == 0) {
    zeros_.push_back({i.lo, i.hi});
    return in_.decided(i);
  }
  if (f.regular() && !zeroAsTypedAtTheEnds && isolated(taylor)) return in_.decided(i);
  if (f.regular() && !zeroAsTypedAtTheEnds && in_.keepsZeroOutByItsTaylorForm(taylor, f)) return in_.decided(i);
  // About a root of high order, as the order 9 of SIN(X)-X+X^3/6-X^5/120+X^7/5040 at 0, the parts of the term and of
  // its first derivatives cancel far beyond what balls over intervals keep: a higher derivative decides at once.
  if (f.regular() && !zeroAsTypedAtTheEnds && widthOf(i.lo, i.hi) <= kZeroStretchShare * widthOf(a_, b_) &&
      isolatedByHigherDerivatives(i, kHigherOrders, kPrecision)) {
    return in_.decided(i);
  }
  // f is 0 on the whole interval but for the rounding of parts that cancel, as |x-1| - (x-1) right of 1, also where
  // only the ball of its value passes the language's limits, as that of COSH(X)^2-SINH(X)^2-1 beyond 12, which
  // would otherwise be proven in thousands of pieces.
  const bool limitedOnlyByTheBall =
      onlyItsValuePassesTheLimit(f) && widthOf(i.lo, i.hi) >= kLimitedStretchShare * widthOf(a_, b_);
  if ((f.regular() || limitedOnlyByTheBall) && zeroStretches_.vanishesOn(i)) {
    zeros_.push_back({i.lo, i.hi});
    return in_.decided(i);
  }
  if (f.defined == Defined::Partly && !vanishing_ && refusedByTheLimitsOnly(i, f, queue)) return;
  const double width = widthOf(i.lo, i.hi) * 2;
  if (width <= in_.finestAt(i.lo, i.hi)) return finest(i, f);
  const double cluster = in_.clusterAt(i.lo, i.hi);
  // Only intervals where f is defined throughout, or where cancellations blur it, count: those about a pole or a
  // border of the domain are split as the place needs, and a stretch with many of them, as TAN(X)-X far out, holds
  // many places, not one.
  if (crowding_ && width <= cluster && (f.defined == Defined::Everywhere || cancels(i)) &&
      ++crowds_[{std::ilogb(cluster), std::floor(middle(i.lo, i.hi) / cluster)}] > kCrowd) {
    in_.decided(i);
    return clustered_.push_back({i.lo, i.hi});
  }
  split(i, queue);
}

/// Whether f without the language's limits is bounded on i, but its enclosure holds 0: where the language may have
/// no values, that is for cancellations, as beside a removable gap, and not for the huge values beside a pole.
bool EnclosedSearch::cancels(const Interval& i) {
  const Enclosure e = in_.pure(i.lo, i.hi);
  return e.finite() && !e.excludesZero();
}

/// Where the language may refuse values on i only since a part of the term passes its limits, as a product with a
/// factor beyond 10^10, and its values where it has any keep one sign, while f without the limits is regular there,
/// i holds no root, pole, jump or gap: only the borders where the language stops having values are looked for. The
/// enclosures of the parts over the whole of i prove that it has values throughout or none (`Enclosures::sizesOver`);
/// where they cannot, i is split as everywhere else, and a finest interval is halved down to the doubles, so that
/// 2*EXP(30*X^2) on [-1, 1] has values between ±0.8628 alone, and X^(1/X) at 1/8 and from 0.12832 on, where 1/x^x
/// passes e^16.
bool EnclosedSearch::refusedByTheLimitsOnly(const Interval& i, const Enclosure& f, Queue& queue) {
  if (!(f.excludesZero() && f.bounded() && f.continuous) || !in_.pure(i.lo, i.hi).regular()) return false;
  const Defined lo = in_.definedAt(i.lo).defined, hi = in_.definedAt(i.hi).defined;
  if (lo == Defined::Partly || hi == Defined::Partly) return false;
  if (lo != hi) {
    towardsTheBorder(i, lo == Defined::Everywhere, queue);
    return true;
  }
  const Defined sizes = in_.sizesOver(i.lo, i.hi);
  if (sizes == Defined::Partly && widthOf(i.lo, i.hi) * 2 > in_.finestAt(i.lo, i.hi)) return false;
  in_.decided(i);
  if (sizes == Defined::Partly) {
    sizesDownToTheDoubles(i);
  } else if (sizes == Defined::Everywhere) {
    anyDefined_ = true;
  }
  return true;
}

/// i has a value at one end and none at the other: the border between them is found by halving down to the doubles,
/// and each side of it is decided where its enclosure proves it with values throughout or without. Where it does not,
/// the side is halved towards the border, each half beside it decided so or split as everywhere else, as it may hold
/// further borders, down to the finest width, from where the halves are proven down to the doubles.
void EnclosedSearch::towardsTheBorder(const Interval& i, bool definedLo, Queue& queue) {
  anyDefined_ = true;
  const DomainEnd end = borders_.domainEndIn(i, definedLo);
  const double withValuesLo = definedLo ? i.lo : end.defined, withValuesHi = definedLo ? end.defined : i.hi;
  const double withoutLo = definedLo ? end.beyond : i.lo, withoutHi = definedLo ? i.hi : end.beyond;
  sideOfABorder({withValuesLo, withValuesHi}, definedLo, queue);
  sideOfABorder({withoutLo, withoutHi}, !definedLo, queue);
  borders_.border(i, end, false);
}

/// The side of a border that ends at it at its upper end, or with `borderAbove` false at its lower end.
void EnclosedSearch::sideOfABorder(Interval side, bool borderAbove, Queue& queue) {
  if (!(side.lo < side.hi)) return;
  while (in_.enclose(0, side.lo, side.hi).defined == Defined::Partly) {
    if (widthOf(side.lo, side.hi) * 2 <= in_.finestAt(side.lo, side.hi)) {
      in_.decided(side);
      return sizesDownToTheDoubles(side);
    }
    const double mid = middle(side.lo, side.hi);
    const Interval far = borderAbove ? Interval{side.lo, mid} : Interval{mid, side.hi};
    if (in_.enclose(0, far.lo, far.hi).defined == Defined::Partly) {
      queue.push_back(far);
    } else {
      in_.decided(far);
    }
    side = borderAbove ? Interval{mid, side.hi} : Interval{side.lo, mid};
  }
  in_.decided(side);
}

/// A finest interval where only the language's limits may refuse values, halved until the enclosures prove each piece
/// with values throughout or without, or two neighbouring doubles remain (`sizesBetweenNeighbours`); what the
/// halvings cannot reach is named.
void EnclosedSearch::sizesDownToTheDoubles(const Interval& i) {
  const double half = middle(i.lo, i.hi);
  if (half <= i.lo || half >= i.hi) return sizesBetweenNeighbours(i, i);
  std::size_t left = kWithoutValuesBudget;
  std::vector<Interval> pieces{{half, i.hi}, {i.lo, half}};
  while (!pieces.empty()) {
    const Interval p = pieces.back();
    pieces.pop_back();
    const Defined sizes = in_.sizesOver(p.lo, p.hi);
    if (sizes == Defined::Everywhere) anyDefined_ = true;
    if (sizes != Defined::Partly) continue;
    const double mid = middle(p.lo, p.hi);
    if (mid <= p.lo || mid >= p.hi) {
      sizesBetweenNeighbours(i, p);
    } else if (left == 0) {
      undecided_.push_back({p.lo, p.hi});
    } else {
      --left;
      pieces.push_back({mid, p.hi});
      pieces.push_back({p.lo, mid});
    }
  }
}

/// Two neighbouring doubles p of i whose enclosure leaves open whether f has values between them: a ball over them
/// reaches a little beyond both, and where the values end at a double itself, as those of 1-0.0000000001*X^2 at 10^5,
/// where X^2 reaches 10^10, it holds values outside p. The language reads f at the doubles alone, and where both
/// prove the same, they decide; where one has a value and the other none, a border lies between them.
void EnclosedSearch::sizesBetweenNeighbours(const Interval& i, const Interval& p) {
  const Defined lo = in_.definedAt(p.lo).defined, hi = in_.definedAt(p.hi).defined;
  if (lo == Defined::Everywhere || hi == Defined::Everywhere) anyDefined_ = true;
  if (lo == Defined::Partly || hi == Defined::Partly) return undecided_.push_back({p.lo, p.hi});
  if (lo == hi) return;
  const bool definedLo = lo == Defined::Everywhere;
  borders_.border(i, {.defined = definedLo ? p.lo : p.hi, .beyond = definedLo ? p.hi : p.lo}, false);
}

/// Decides a regular interval by the first derivative that excludes 0 there, if one does.
bool EnclosedSearch::isolated(Taylor& t) {
  for (std::size_t k = 1; k < kOrders; ++k) {
    Enclosure d = in_.derivativeOver(t, k);
    if (!(d.regular() && d.excludesZero())) d = in_.tightened(k, t, d);
    if (!d.regular()) return false;
    if (d.excludesZero()) return isolate(t.i, k);
  }
  return false;
}

/// Decides a regular interval about a root of high order, as that of COS(X)^20 at π/2, by the first of the higher
/// derivatives up to `highest` that excludes 0 there.
bool EnclosedSearch::isolatedByHigherDerivatives(const Interval& i, std::size_t highest, long precision) {
  const std::vector<Enclosure> d = in_.derivatives(i.lo, i.hi, highest, precision);
  for (std::size_t k = kOrders; k <= highest; ++k) {
    if (!d[k].regular()) return false;
    if (d[k].excludesZero()) return isolate(i, k);
  }
  return false;
}

/// f^(k) keeps its sign on i: the roots of f^(k-1), then of f^(k-2) between them, down to those of f. Between the
/// roots of f' found so, f is strictly monotone, and its roots there are simple. Where a sign at the end of a piece
/// cannot be told, a root may hide beside it: the interval is not decided, and nothing found in it counts.
bool EnclosedSearch::isolate(const Interval& i, std::size_t k) {
  const std::size_t foundBefore = found_.size(), undecidedBefore = undecided_.size();
  std::vector<Bracket> marks, ofDerivatives, ofTheSlope;
  bool told = true;
  for (std::size_t j = k; j-- > 0 && told;) {
    std::vector<Bracket> found;
    std::vector<int> signs;
    const auto piece = [&](double u, double v) {
      if (!(u < v)) return;
      const int su = in_.signAt(j, u), sv = in_.signAt(j, v);
      if ((su == 0 && !in_.exactlyZeroAt(j, u)) || (sv == 0 && !in_.exactlyZeroAt(j, v))) told = false;
      if (su * sv >= 0) return;
      found.push_back(roots_.refined(j, u, v, su));
      signs.push_back(su);
    };
    double start = i.lo;
    for (const Bracket& m : marks) {
      piece(start, m.lo);
      start = std::max(start, m.hi);
    }
    piece(start, i.hi);
    for (std::size_t n = 0; n < found.size(); ++n) {
      if (j > 0) {
        ofDerivatives.push_back(found[n]);
        if (j == 1) ofTheSlope.push_back(found[n]);
      } else {
        roots_.addSimpleRoot(found[n], signs[n]);
      }
    }
    marks.insert(marks.end(), found.begin(), found.end());
    std::sort(marks.begin(), marks.end(), [](const Bracket& p, const Bracket& q) { return p.lo < q.lo; });
  }
  if (told) {
    // Where a derivative vanishes, f may touch 0.
    for (const Bracket& m : ofDerivatives) {
      if (roots_.addExactZerosAbout(m)) continue;
      const bool ofSlope = std::any_of(ofTheSlope.begin(), ofTheSlope.end(),
                                       [&](const Bracket& s) { return s.lo == m.lo && s.hi == m.hi; });
      if (ofSlope && roots_.addTouchingAsTyped(m, i)) continue;
      // Where f is 0 at a double of the bracket, the roots there are those at the doubles and those the count finds
      // between them, not one that touches 0: f' of
      // (X-6.75)*(X-6.750000000000002)*(X-6.750000000000003)*(X-6.7500000000000036) has three roots between its four
      // simple ones. Where f has no series there, as at the corner of (X-a)*ABS(X-a), its derivatives tell the root.
      const bool atADouble = m.lo < m.hi && (in_.signAt(0, m.lo) == 0 || in_.signAt(0, m.hi) == 0);
      if (atADouble && roots_.addCountedIn({m.lo, m.hi})) continue;
      // Where the count proves nothing, the derivatives bound how often f vanishes in the bracket, but the 0 at its
      // double leaves the parity untold, and a root of that order between the doubles would be a guess: f may be the
      // simple root at the double, and of one sign beyond it up to where its slope turns. The bracket is named, but
      // for a corner, whose derivatives tell the root.
      if (atADouble && in_.derivatives(m.lo, m.hi, 1, kSharpPrecision)[1].continuous) {
        undecided_.push_back({m.lo, m.hi});
        continue;
      }
      if (roots_.holdsZero(0, m) && roots_.reachesZeroIn(m)) roots_.addRoot(m);
    }
    for (const double end : {i.lo, i.hi}) {
      if (in_.signAt(0, end) == 0 && in_.exactlyZeroAt(0, end)) roots_.addRoot({end, end});
    }
  }
  if (told) return true;
  found_.resize(foundBefore);
  undecided_.resize(undecidedBefore);
  return false;
}

/// An interval too narrow to split: its ends decide.
void EnclosedSearch::finest(const Interval& i, const Enclosure& f) {
  // 0 is judged as an end: a term may have a value there alone, as X^(1/3), which the language refuses beside it,
  // and towards a pole at 0, as that of 1/X, a piece that ends there is cut in pieces of a fixed ratio.
  if (i.lo < 0 && 0 < i.hi) {
    finest({i.lo, 0}, in_.enclose(0, i.lo, 0));
    return finest({0, i.hi}, in_.enclose(0, 0, i.hi));
  }
  in_.decided(i);
  const Enclosure lo = in_.definedAt(i.lo), hi = in_.definedAt(i.hi);
  const bool definedLo = lo.defined == Defined::Everywhere, definedHi = hi.defined == Defined::Everywhere;
  if (definedLo || definedHi) anyDefined_ = true;
  if (definedLo && definedHi) {
    if (f.regular() && zeroStretches_.zeroStretchBeginsIn(i)) return;
    if (f.regular()) return regularButUndecided(i);
    roots_.noteExactZero(i, lo, hi);
    return trouble(i, f, endValue(i.lo, lo), endValue(i.hi, hi));
  }
  if (definedLo || definedHi) return borders_.border(i, definedLo);
  // Undefined at both ends: inside a stretch without values, whose borders judge it, unless f might have values
  // between the ends.
  std::size_t left = kWithoutValuesBudget;
  const bool towardsZero = (i.lo == 0) != (i.hi == 0) && poles_.withoutValuesTowardsZero(i);
  if (!towardsZero && !poles_.undefinedThroughout(i, kHalvingsToTheDoubles, left) && !onlyValueDecided(i)) {
    undecided_.push_back({i.lo, i.hi});
  }
}

/// The value of f at an end of a finest interval, for its sign: where the ball there holds a step, as that of
/// FRAC(2^X) at -5·10^-20, where the usual precision does not keep 2^x below 1, the sign that a higher one proves.
double EnclosedSearch::endValue(double x, const Enclosure& at) {
  if (at.continuous || (at.lower == 0 && at.upper == 0)) return valueOf(at);
  const int sign = in_.signAt(0, x);
  return sign != 0 ? sign : valueOf(at);
}

/// Whether f has a value at one place of i alone, which is then a root where it is 0 and nothing else: X^X left of
/// 0 has values at the whole numbers only, and X^X = 1/4 at -2.
bool EnclosedSearch::onlyValueDecided(const Interval& i) {
  for (const double x : simplestPlaces(i)) {
    if (!(i.lo < x && x < i.hi)) continue;
    const Enclosure at = in_.enclose(0, x, x, kSharpPrecision);
    if (at.defined != Defined::Everywhere) continue;
    const double below = std::nextafter(x, -kInfinity), above = std::nextafter(x, kInfinity);
    const bool alone = in_.enclose(0, i.lo, below).defined == Defined::Nowhere &&
                       in_.enclose(0, above, i.hi).defined == Defined::Nowhere;
    if (!alone || !(at.excludesZero() || (at.lower == 0 && at.upper == 0))) return false;
    valuesAlone_.push_back(x);
    // A root with values on neither side: it changes no sign. Any other value there is an edge of the domain on
    // both sides, as where the place is an end of the finest intervals.
    if (!vanishing_) {
      found_.push_back({.x = x, .kind = at.excludesZero() ? Place::Edge : Place::Root, .signChange = false});
    }
    return true;
  }
  return languageValueAloneDecided(i);
}

/// Whether the language reads a value at one of the two neighbouring doubles about the one place of i where the balls
/// have values, which is then a root where it is 0 and an edge of the domain on both sides otherwise: the balls give
/// SQRT(0-(X-1/3)^2) its value at 1/3 alone, no double, and the language 0 at the double nearest it.
bool EnclosedSearch::languageValueAloneDecided(const Interval& i) {
  constexpr int kMostHalvings = 80;
  Interval run = i;
  for (int halving = 0; halving < kMostHalvings; ++halving) {
    const double mid = middle(run.lo, run.hi);
    if (mid <= run.lo || mid >= run.hi) break;
    const bool lower = in_.enclose(0, run.lo, mid).defined != Defined::Nowhere;
    const bool upper = in_.enclose(0, mid, run.hi).defined != Defined::Nowhere;
    if (lower == upper) return false;
    run = lower ? Interval{run.lo, mid} : Interval{mid, run.hi};
  }
  if (std::nextafter(run.lo, kInfinity) != run.hi) return false;
  for (const double x : {run.lo, run.hi}) {
    const terms::TermValue v = in_.reading().evaluate(x);
    if (!v.usable()) continue;
    anyDefined_ = true;
    if (!vanishing_) {
      found_.push_back({.x = x,
                        .kind = valueAloneKind(run.lo, run.hi, v.value),
                        .signChange = false,
                        .bracket = std::pair{run.lo, run.hi}});
    }
    return true;
  }
  return false;
}

/// Whether the language reads a value at an end of the range where the balls have one only between that end and the
/// double beyond it: SQRT(0-(X-1/3)^2) on 0..0.3333333333333333 has its one value at 1/3, just beyond the end, and
/// the language reads 0 at the end, the double nearest 1/3. That end is then a root, or an edge where the value is
/// not 0.
void EnclosedSearch::languageValueAloneAtAnEnd(double end, double direction) {
  const double beyond = std::nextafter(end, direction);
  if (!std::isfinite(beyond) || std::ranges::any_of(found_, [&](const RangeFinding& p) { return p.x == end; })) return;
  if (in_.enclose(0, end, end, kSharpPrecision).defined != Defined::Nowhere) return;
  const terms::TermValue v = in_.reading().evaluate(end);
  if (!v.usable() || in_.enclose(0, std::min(end, beyond), std::max(end, beyond)).defined == Defined::Nowhere) return;
  anyDefined_ = true;
  if (vanishing_) return;
  found_.push_back({.x = end,
                    .kind = valueAloneKind(std::min(end, beyond), std::max(end, beyond), v.value),
                    .signChange = false,
                    .bracket = std::pair{std::min(end, beyond), std::max(end, beyond)}});
}

/// What the one place between the neighbouring doubles lo and hi where the balls have values is, where the language
/// reads `read` at one of them: a root where that is 0, unless the balls over the two keep 0 out of every value
/// between them, as the e^-100 of SQRT(0-(X-1/3)^2)+EXP(0-100)+X^2/7-(X^2/7) at 1/3, which the language loses
/// against x²/7; an edge of the domain on both sides otherwise.
Place EnclosedSearch::valueAloneKind(double lo, double hi, double read) {
  if (read != 0) return Place::Edge;
  for (const long precision : {kPrecision, kSharpPrecision, kSharperVanishingPrecision}) {
    const Enclosure e = in_.enclose(0, lo, hi, precision);
    if (e.defined != Defined::Nowhere && e.excludesZero()) return Place::Edge;
  }
  return Place::Root;
}

/// f is regular on i, but no derivative decides it at the usual precision: the higher one may, as beside a root of
/// high order, where X - 554933.8424 needs more than 64 bits; else a sign change is a root, an exact zero is one.
void EnclosedSearch::regularButUndecided(const Interval& i, int halvings) {
  if (vanishing_) return;
  Taylor sharp{i, kSharpPrecision};
  const Enclosure f = in_.enclose(0, i.lo, i.hi, kSharpPrecision);
  if (f.defined == Defined::Everywhere && f.excludesZero()) return;
  if (f.regular() && (isolated(sharp) || isolatedByHigherDerivatives(i))) return;
  const int lo = in_.signAt(0, i.lo), hi = in_.signAt(0, i.hi);
  // A finest interval is hundreds of doubles wide, 57 units at 10^15, where SIN(X) crosses 0 three times between
  // 10^15 and 10^15+10 and SIN(X)^2 touches 0 three times: its halves are decided down to a few doubles, so that one
  // change of sign counts for one root, and one place where f touches 0 for all, only where nothing finer tells more.
  // Beside 0, where the doubles crowd, an interval whose ends keep one sign goes to the stages that judge the
  // neighbourhood of a removable gap there.
  const double mid = middle(i.lo, i.hi);
  const bool farOut = std::min(std::abs(i.lo), std::abs(i.hi)) >= 1 && (i.lo > 0 || i.hi < 0);
  const bool halve = (lo * hi < 0 || halvings > 0 || farOut) && halvings < kHalvingsOfARegularPiece &&
                     widthOf(i.lo, i.hi) > kDoublesOfARegularPiece * spacingAt(std::max(-i.lo, i.hi)) && i.lo < mid &&
                     mid < i.hi;
  if (halve) {
    regularButUndecided({i.lo, mid}, halvings + 1);
    return regularButUndecided({mid, i.hi}, halvings + 1);
  }
  const std::size_t foundBefore = found_.size(), undecidedBefore = undecided_.size();
  if (!endsDecide(i, lo, hi)) restOfThePiece(i, foundBefore, undecidedBefore);
}

/// What the ends of a regular piece that no derivative decides tell of its roots, down to a few doubles; true where
/// that is proven for the whole piece, false where it tells only of the places where it found a root.
bool EnclosedSearch::endsDecide(const Interval& i, int lo, int hi) {
  // Signs that turn inside more often than the ends show leave the piece named, but for a corner on a double where f
  // has the other sign: its branches prove a root on either side.
  const std::size_t foundBefore = found_.size(), undecidedBefore = undecided_.size();
  // What no stage decides is counted over the reals of the whole piece, which then stands for what they named.
  const auto counted = [&] {
    found_.resize(foundBefore);
    undecided_.resize(undecidedBefore);
    restStretch(i, false);
    return true;
  };
  if (changesMoreThanItsEnds(i, lo, hi)) {
    if (lo * hi < 0 || !roots_.crossedAtACornerIn(i)) counted();
    return true;
  }
  if (lo * hi < 0) return roots_.addRoot(roots_.refined(0, i.lo, i.hi, lo)) ? false : counted();
  if (lo == 0 || hi == 0) {
    // f is 0 at an end, which tells nothing of the doubles beyond it: the roots are counted between the ends, and
    // only where that proves nothing does the end's root stand for itself.
    if (roots_.addCountedIn(i) || zeroOfItsPartAlone(i)) return true;
    const double x = lo == 0 ? i.lo : i.hi;
    if (in_.exactlyZeroAt(0, x) && roots_.addRoot({x, x})) return false;
  } else if (std::optional<Bracket> turn; borders_.touchedWithin(i, &turn)) {
    return false;  // f keeps its sign at the ends: a root inside touches 0, and counts an even number of times
  } else if (turn && roots_.keepsItsSignBeside(i, *turn)) {
    return true;
  } else if (roots_.crossedAtACornerIn(i)) {
    return true;  // or has the other sign at a corner on a double, with a root on either side of it
  }
  // Where f is ABS(g) or a square, the search of g tells where it touches 0, as 7 ± e^-100 for
  // ABS(ABS(X-7)-EXP(0-100)), between 7 and its neighbours, where f is positive at all three.
  if (roots_.addRootsOfItsPartIn(i)) return true;
  return counted();
}

/// What the ends of a regular piece decided holds its roots only where they are all: beside the roots found and the
/// places named there, the rest of the piece is proven free of roots, by the ball of f over it or by the count over
/// the reals between its doubles, which then adds the roots it finds; what neither proves is named. A change of sign
/// between two doubles tells nothing of those beside them, where f of one sign at both may cross 0 twice, and a root
/// at an end nothing of the doubles beyond it: SIN((X-0.5)*67108864*134217728*1.075) is 0 at 0,5 and crosses 0
/// between its second and third doubles above it.
void EnclosedSearch::restOfThePiece(const Interval& i, std::size_t foundBefore, std::size_t undecidedBefore) {
  std::vector<Interval> covered;
  for (std::size_t k = foundBefore; k < found_.size(); ++k) {
    const RangeFinding& p = found_[k];
    covered.push_back(p.bracket ? Interval{p.bracket->first, p.bracket->second} : Interval{p.x, p.x});
  }
  for (std::size_t k = undecidedBefore; k < undecided_.size(); ++k) {
    covered.push_back({undecided_[k].from, undecided_[k].to});
  }
  for (const auto& [x, sides] : roots_.exactZeros()) {
    if (i.lo <= x && x <= i.hi) covered.push_back({x, x});
  }
  std::sort(covered.begin(), covered.end(), [](const Interval& p, const Interval& q) { return p.lo < q.lo; });
  double from = i.lo;
  for (const Interval& c : covered) {
    if (from < std::min(c.lo, i.hi)) restStretch({from, std::min(c.lo, i.hi)}, true);
    from = std::max(from, c.hi);
  }
  if (from < i.hi) restStretch({from, i.hi}, true);
}

/// A stretch of doubles beside what the ends of a regular piece decided: free of roots, or with the roots counted
/// between its doubles, or named. `besideARoot`: the stretch may begin or end at a root already found, at a double
/// where f is 0 or a corner turns, which the stretch then leaves out.
void EnclosedSearch::restStretch(const Interval& s, bool besideARoot) {
  const Enclosure f = in_.enclose(0, s.lo, s.hi, kSharpPrecision);
  if (f.defined == Defined::Everywhere && f.excludesZero()) return;
  if (withoutFurtherRoots(s)) return;
  // A corner or step at an end where f is 0, as that of (X-a)*ABS(X-a) at a: the branch of f on the side of the
  // stretch tells its roots there. Where no branch tells them, the reals up to the neighbouring double are taken as
  // the root's own, as the ends of the piece decided them, and only the doubles beyond them are proven.
  if (besideARoot && in_.exactlyZeroAt(0, s.lo)) {
    const double next = std::nextafter(s.lo, kInfinity);
    if (clearBesideACornerAt(text_, s.lo, s.hi)) return;
    if (clearBesideACornerAt(text_, s.lo, next) || !in_.enclose(1, s.lo, next, kSharpPrecision).regular())
      return next < s.hi ? restStretch({next, s.hi}, true) : void();
  }
  if (besideARoot && in_.exactlyZeroAt(0, s.hi)) {
    const double before = std::nextafter(s.hi, -kInfinity);
    if (clearBesideACornerAt(text_, s.hi, s.lo)) return;
    if (clearBesideACornerAt(text_, s.hi, before) || !in_.enclose(1, before, s.hi, kSharpPrecision).regular())
      return s.lo < before ? restStretch({s.lo, before}, false) : void();
  }
  const TermEnclosure::RootsBetween counted = in_.simpleRootsBetween(s.lo, s.hi);
  if (!counted.proven) return undecided_.push_back({s.lo, s.hi});
  for (std::size_t k = 0; k < counted.roots.size();) {
    const TermEnclosure::RootBetween& first = counted.roots[k];
    std::size_t n = k + 1;
    while (n < counted.roots.size() && counted.roots[n].lo == first.lo && counted.roots[n].hi == first.hi) ++n;
    const int count = static_cast<int>(n - k);
    // Simple roots alternate the sign: the sign at the double above them tells that below them.
    const int signAbove = in_.signAt(0, first.lo < first.hi ? first.hi : std::nextafter(first.hi, kInfinity));
    const int signLeft = signAbove * (count % 2 == 0 ? 1 : -1);
    roots_.addSimpleRootsBetween({first.lo, first.hi}, count, signLeft);
    k = n;
  }
}

/// Whether f has no roots in s but those at its ends where it is exactly 0: the first derivative that keeps 0 out
/// over s bounds how often f vanishes there, counted with their orders, and the roots at the ends reach that bound,
/// as the root of order 5 of SIN(X)-X+X^3/6 at 0 does for f^(5) on the doubles beside it.
bool EnclosedSearch::withoutFurtherRoots(const Interval& s) {
  // The order of a root at x, as the search takes it everywhere: that of the first derivative that keeps 0 out there.
  const auto orderAt = [&](double x) -> std::size_t {
    if (!in_.exactlyZeroAt(0, x)) return 0;
    const std::vector<Enclosure> at = in_.derivatives(x, x, kHigherOrders, kSharpPrecision);
    for (std::size_t k = 1; k < at.size(); ++k) {
      if (at[k].regular() && at[k].excludesZero()) return k;
    }
    return std::size_t{0};
  };
  const std::vector<Enclosure> d = in_.derivatives(s.lo, s.hi, kHigherOrders, kSharpPrecision);
  for (std::size_t k = 1; k < d.size(); ++k) {
    if (!d[k].regular()) return false;
    if (!d[k].excludesZero()) continue;
    // At most k roots in s, with their orders; with one sign change at most where k is 1.
    if (k == 1) {
      const int lo = in_.signAt(0, s.lo), hi = in_.signAt(0, s.hi);
      if ((lo == 0 && !in_.exactlyZeroAt(0, s.lo)) || (hi == 0 && !in_.exactlyZeroAt(0, s.hi))) return false;
      return lo * hi >= 0;
    }
    return orderAt(s.lo) + orderAt(s.hi) >= k;
  }
  return false;
}

/// Whether the signs at the doubles inside a regular piece that no ball decides change more often than those at its
/// ends show: one root for a change, or a touching one for none, would stand for several. Beside the border of a
/// logarithm the roots of COS(LN(96218.3255*X-57.1245)/X) come closer than the doubles, and its sign turns at nearly
/// every one of them.
bool EnclosedSearch::changesMoreThanItsEnds(const Interval& i, int lo, int hi) {
  if (lo == 0 || hi == 0) return false;
  int changes = 0, last = lo, read = 0;
  for (double x = std::nextafter(i.lo, i.hi); x < i.hi; x = std::nextafter(x, i.hi)) {
    if (++read > kDoublesReadInARegularPiece) return false;
    const int sign = in_.signAt(0, x);
    if (sign == 0) continue;
    changes += sign != last;
    last = sign;
  }
  changes += hi != last;
  return changes > (lo != hi ? 1 : 0);
}

/// Whether f is SQRT(g), and the search of g over i finds one root alone, at a double x where f is 0 too: f has no
/// other root in i. SQRT(ABS(X)) is 0 at 0 alone, where its slope has no bound and no series tells the root.
bool EnclosedSearch::zeroOfItsPartAlone(const Interval& i) {
  const std::optional<std::string> part = rootPartOf(text_);
  if (!part) return false;
  in_.spend(kCentredCost);
  const RangeSearch inner = searchRange(*part, i.lo, i.hi);
  if (!inner.complete || !inner.undecided.empty() || inner.vanishes || !inner.zeroStretches.empty() ||
      inner.found.size() != 1)
    return false;
  const RangeFinding& root = inner.found[0];
  const double x = root.x;
  if (root.kind != Place::Root) return false;
  // Between two doubles, as 1/3 of SQRT(ABS(X-1/3)), where f has values at both: f touches 0 there.
  if (root.bracket && root.bracket->first < root.bracket->second && root.roots == 1) {
    if (in_.signAt(0, root.bracket->first) <= 0 || in_.signAt(0, root.bracket->second) <= 0) return false;
    found_.push_back({.x = x, .kind = Place::Root, .signChange = false, .multiplicity = 2, .bracket = root.bracket});
    return true;
  }
  if (root.bracket.value_or(std::pair{x, x}) != std::pair{x, x} || !in_.exactlyZeroAt(0, x)) return false;
  auto& [left, right] = roots_.exactZeros()[x];
  if (left == 0) left = in_.signBeyond(x, -kInfinity);
  if (right == 0) right = in_.signBeyond(x, kInfinity);
  return true;
}

/// Splits a run as everywhere else, but forms no cluster there: a run that is judged as a cluster may have to be split
/// after all.
void EnclosedSearch::splitWithoutClusters(const Interval& run) {
  const bool wasCrowding = crowding_;
  crowding_ = false;
  subdivide(run);
  crowding_ = wasCrowding;
}

}  // namespace search::detail
