#include "search/borders.h"

#include "search/across_a_step.h"
#include "search/enclosed_search.h"
#include "terms/limit_calculus.h"
#include "terms/rational_form.h"

// Borders of the domain and removable gaps: where f has values on one side only, the border is a root, a pole or an
// edge as the values towards it show; a single place without a value between bounded values is a gap where the limits
// from both sides agree.
namespace search::detail {
namespace {

/// Whether the pole p lies at the border b, within a few doubles of the place where f stops having values.
bool poleAtBorder(const Interval& p, const Border& b) {
  const double reach = 4 * spacingAt(b.beyond);
  return p.hi >= std::min(b.x, b.beyond) - reach && p.lo <= std::max(b.x, b.beyond) + reach;
}

/// The two doubles beside a place where f has no value, as the language reads it: a gap or pole there lies between
/// them, as that of 1/(X-1.005) at 1.005, beside the double 1.00499999999999989 where the language has none.
Bracket besideTheDouble(double x) { return {std::nextafter(x, -kInfinity), std::nextafter(x, kInfinity)}; }

/// The two places as a bracket, the lower first.
std::pair<double, double> between(double x, double y) { return {std::min(x, y), std::max(x, y)}; }

/// Halves between a place where f has a value and one where it has none until the two are neighbouring doubles.
template <typename HasValue>
void halveToTheDoubles(double& defined, double& undefined, const HasValue& hasValue) {
  while (true) {
    const double mid = middle(std::min(defined, undefined), std::max(defined, undefined));
    if (mid == defined || mid == undefined) return;
    (hasValue(mid) ? defined : undefined) = mid;
  }
}

}  // namespace

/// A place without a value where f keeps one sign on each side: a removable gap, unless the limits from both sides
/// are two numbers that differ, as those of ABS(X)/X at 0, which jumps there.
void Borders::addHole(double hole) { addHole(hole, besideTheDouble(hole)); }

void Borders::addHole(double hole, const Bracket& around) {
  if (vanishing_) return addGap(hole, around);
  if (rootsOfItsPartAbout(around)) return;
  if (!keepsItsSignsBesideALogarithmsEnd(hole, around)) {
    besideALogarithmsEnd_.push_back({around.lo, around.hi});
    return written_.undecided.push_back({around.lo, around.hi});
  }
  addHole(hole, limitTowards(hole, -1), limitTowards(hole, 1), around);
}

/// Where f is SQRT(g) and g passes 0 between the doubles about a place without a value, f is 0 there, at the ends of
/// the stretch without values: SQRT(ABS(X)-EXP(0-800)) has none between ±e^-800, which lie between 0 and the doubles
/// beside it, and is 0 at both. The search of g over the doubles tells them.
bool Borders::rootsOfItsPartAbout(const Bracket& around) {
  const std::optional<std::string> part = rootPartOf(text_);
  if (!part) return false;
  in_.spend(kCentredCost);
  const RangeSearch inner = searchRange(*part, around.lo, around.hi);
  if (!inner.complete || !inner.undecided.empty() || inner.vanishes || !inner.zeroStretches.empty() ||
      inner.found.empty() ||
      !std::ranges::all_of(inner.found, [](const RangeFinding& r) { return r.kind == Place::Root; }))
    return false;
  for (RangeFinding root : inner.found) {
    root.signChange = false;
    roots_.addCountedByItsPart(root);
  }
  return true;
}

/// Whether f keeps its sign on the reals between the hole and the doubles beside it wherever the argument of a
/// logarithm falls to 0 at the hole, as f read through it proves: 1-2/(1+(LN(ABS(X))+800)^2) passes 0 at ±e^-799
/// and ±e^-801, between 0 and the least doubles, where its limits from both sides are 1.
bool Borders::keepsItsSignsBesideALogarithmsEnd(double hole, const Bracket& around) {
  for (const double side : {around.lo, around.hi}) {
    // Beside a step at the hole, f up to the double beside it is the branch of that side: LN(FRAC(X)) is LN((X-0))
    // left of 1, whose logarithm has no end there.
    const double direction = side < hole ? -kInfinity : kInfinity;
    const std::optional<std::string> branch = side != hole && std::nextafter(hole, direction) == side
                                                  ? branchBesideAStepAt(text_, hole, side < hole ? -1 : 1)
                                                  : std::nullopt;
    const std::optional<terms::Term> ofTheBranch = branch ? std::optional(terms::Term(*branch)) : std::nullopt;
    const terms::Term& reading = ofTheBranch ? *ofTheBranch : in_.reading();
    const std::vector<terms::Term::PolarPart> logarithms = reading.logarithmicParts();
    const int sign = in_.pureSignAt(side);
    for (const terms::Term::PolarPart& logarithm : logarithms) {
      in_.spend(1);
      const Enclosure atTheHole =
          TermEnclosure(logarithm.argument, TermEnclosure::Mode::Pure).at(hole, kPointPrecision);
      if (side == hole || !atTheHole.regular() || atTheHole.upper > 0) continue;
      int spent = 0;
      const bool kept = sign != 0 && terms::signAsTheLogarithmFalls(reading, logarithm, side, hole, spent) == sign;
      in_.spend(static_cast<std::size_t>(spent));
      if (!kept) return false;
    }
  }
  return true;
}

void Borders::addGap(double hole, const Bracket& around) {
  written_.gaps.push_back(hole);
  written_.gapBrackets[hole] = {around.lo, around.hi};
}

void Borders::addHole(double hole, const Limit& left, const Limit& right, const Bracket& around) {
  // Values that grow beyond every bound towards the place from a side, as those of LN(ABS(X)) at 0, too slowly for
  // the growth over a thousand doubles to tell, make it a pole.
  const auto sign = [](const Limit& l) {
    return l.kind == Limit::Kind::PlusInfinity ? 1 : l.kind == Limit::Kind::MinusInfinity ? -1 : 0;
  };
  if (sign(left) != 0 || sign(right) != 0) {
    const bool change = sign(left) * sign(right) < 0;
    if (!in_.poleAloneIn(around.lo, around.hi)) written_.undecided.push_back({around.lo, around.hi});
    return written_.found.push_back({.x = hole,
                                     .kind = Place::Pole,
                                     .signChange = change,
                                     .rising = change && sign(left) < 0,
                                     .bracket = std::pair{around.lo, around.hi}});
  }
  const bool values = left.kind == Limit::Kind::Value && right.kind == Limit::Kind::Value;
  // Limits that nothing decides leave a gap only where f is a quotient of analytic parts about the place, as the
  // second derivative of (1-COS(X))/X^2 is at 0, which the stages of the poles tell from a pole; otherwise the place
  // may be a jump and is named, as for (X/X)*(1+EXP(0-40)*HEAVISIDE(X)) at 0. Limits proven not to exist, as those of
  // SIN(1/X)+2, leave a gap without a limit.
  const auto untold = [](const Limit& l) { return l.kind == Limit::Kind::Undecided; };
  if (untold(left) || untold(right)) {
    if (const std::optional<std::pair<int, int>> signs = jumpEnclosedAt(text_, hole))
      return addJump(hole, around, *signs);
  }
  if ((untold(left) || untold(right)) && !in_.removableAt(hole))
    return written_.undecided.push_back({around.lo, around.hi});
  const double size = std::max({1.0, std::abs(left.value), std::abs(right.value)});
  // Limits that differ by less than the rounding of the rules may leave, as 1 ± 1,57·10^-12 of X+1+10^-12·ARCTAN(1/X)
  // at 0, prove neither a jump nor a gap, unless their enclosures are apart: the place is named.
  if (values && left.value != right.value && std::abs(left.value - right.value) <= kLimitAgreement * size) {
    if (const std::optional<std::pair<int, int>> signs = jumpEnclosedAt(text_, hole))
      return addJump(hole, around, *signs);
    return written_.undecided.push_back({around.lo, around.hi});
  }
  if (values && left.value == right.value && !likeLimitsAgreeAt(hole)) return addHoleBetweenLikeLimits(hole, around);
  if (values && left.value != right.value) {
    const bool change = signOf(left.value) * signOf(right.value) < 0;
    jumpingHoles_.push_back(hole);
    return written_.found.push_back({.x = hole,
                                     .kind = Place::Jump,
                                     .signChange = change,
                                     .rising = change && left.value < 0,
                                     .bracket = std::pair{around.lo, around.hi}});
  }
  addGap(hole, around);
}

/// A place without a value whose limits from both sides the doubles write alike, where neither the rules nor the
/// series of a quotient prove them one: the limits may still differ by less than a double's step, as 1 ± e^-40 do for
/// (X/X)*(1+EXP(0-40)*SGN(X)) at 0. The limit of the difference of the two sides, where the rules prove it apart
/// from 0, tells a jump; otherwise the place is named, since no removable gap is proven.
void Borders::addHoleBetweenLikeLimits(double hole, const Bracket& around) {
  if (const std::optional<std::pair<int, int>> signs = jumpEnclosedAt(text_, hole))
    return addJump(hole, around, *signs);
  if (!provenJumpAt(text_, hole)) return written_.undecided.push_back({around.lo, around.hi});
  addJump(hole, around, {0, 0});
}

/// A jump proven from limits that the doubles do not tell apart, with the signs of the limits left and right where
/// they are known: -e^-40 and e^-40 of (X/X)*(1+EXP(0-40)*SGN(X))-1 make it a change of sign.
void Borders::addJump(double hole, const Bracket& around, std::pair<int, int> signs) {
  const bool change = signs.first * signs.second < 0;
  jumpingHoles_.push_back(hole);
  written_.found.push_back({.x = hole,
                            .kind = Place::Jump,
                            .signChange = change,
                            .rising = change && signs.first < 0,
                            .bracket = std::pair{around.lo, around.hi}});
}

/// Whether the sign change of f over i is that across a place where f has no value, which is then added as the
/// limits from both sides tell: a removable gap where both are 0, as (X-1)^2/(X-1) at 1, whose values beside it are
/// those of X-1, so that f is 0 nowhere; a jump where they have opposite signs, as ABS(X-1)/(X-1) at 1. Where both
/// have one sign, the sign changes elsewhere in i.
bool Borders::settledAcrossAHole(const Interval& i) {
  const std::optional<double> hole = undefinedPlaceIn(i);
  if (!hole) return false;
  const Limit left = limitTowards(*hole, -1), right = limitTowards(*hole, 1);
  const bool values = left.kind == Limit::Kind::Value && right.kind == Limit::Kind::Value;
  if (!values || signOf(left.value) * signOf(right.value) > 0) return false;
  addHole(*hole, left, right, besideTheDouble(*hole));
  return true;
}

/// Whether the run holds a hole alone, a removable gap, a jump or a pole, beside which f has no roots: the enclosures
/// prove each side free of roots outward from the hole. Where they do not, a crowd of roots may hide there, as those of
/// COS(1/X) at 0, which no place chosen beside the hole tells from a gap; the hole is added only where the rules of
/// limits tell what f does on both sides of it, as x·sin(1/x) tends to 0, and what the enclosures leave is named.
bool Borders::holeBeside(const Interval& run, double hole) { return holeBeside(run, hole, besideTheDouble(hole)); }

bool Borders::holeBeside(const Interval& run, double hole, const Bracket& around) {
  const double below = in_.withoutRootsTowards(run.lo, hole), above = in_.withoutRootsTowards(run.hi, hole);
  if (below == run.lo && above == run.hi) {
    addHole(hole, around);
    return true;
  }
  const Limit left = limitTowards(hole, -1), right = limitTowards(hole, 1);
  const auto told = [](const Limit& l) {
    return l.kind == Limit::Kind::Value || l.kind == Limit::Kind::PlusInfinity || l.kind == Limit::Kind::MinusInfinity;
  };
  if (!told(left) || !told(right)) return false;
  if (run.lo < below) written_.undecided.push_back({run.lo, below});
  if (above < run.hi) written_.undecided.push_back({above, run.hi});
  addHole(hole, left, right, around);
  return true;
}

/// Whether the place without a value in i that `undefinedPlaceIn` found is one of a stretch, where f has no value at a
/// double beside it either: X^(1/3)-0.1 is -0.1 at 0 and has no value from there up to 1.4·10^-21, below which the
/// language refuses the cube root's values. Such a stretch is no gap; its two borders are found and judged as all
/// others.
bool Borders::stretchWithoutValuesAt(const Interval& i, double place) {
  const auto without = [&](double x) {
    return x >= i.lo && x <= i.hi && in_.definedAt(x).defined != Defined::Everywhere;
  };
  if (!without(std::nextafter(place, -kInfinity)) && !without(std::nextafter(place, kInfinity))) return false;
  border({i.lo, place}, true);
  border({place, i.hi}, false);
  return true;
}

/// Whether f is 0 at an end of a finest interval and has no value right beside it: X^(1/3) is 0 at 0, and the
/// language refuses its values below e^-16, up to 1.4·10^-21. That end is a root with values on one side only, and
/// the stretch without values ends at a border, found from the other end.
bool Borders::zeroBesideStretchWithoutValues(const Interval& i) {
  for (const bool atLo : {true, false}) {
    const double end = atLo ? i.lo : i.hi, inside = std::nextafter(end, atLo ? i.hi : i.lo);
    if (!in_.exactlyZeroAt(0, end) || in_.definedAt(inside).defined == Defined::Everywhere) continue;
    if (roots_.addRoot({end, end})) written_.found.back().signChange = written_.found.back().rising = false;
    border(i, !atLo, false);
    return true;
  }
  return false;
}

/// Whether f, of one sign at the ends of i, touches 0 inside, at a double where it is 0 or between two where it
/// comes within 2^-400 of it; the root is added then. `apart` is told the two neighbouring doubles where f turns and
/// is proven not to touch 0: at a corner between them, its branches with 0 for the argument that turns there may tell
/// what no turn found at the highest precision tells, as e^-2000 for ABS(X-1/3)+EXP(0-2000) at 1/3, and the two roots
/// of ABS(X-1/3)-EXP(0-2000) there.
bool Borders::touchedWithin(const Interval& i, std::optional<Bracket>* apart) {
  const Interval least = roots_.leastIn(i);
  std::optional<Bracket> root;
  if (const std::optional<double> zero = roots_.exactZeroIn(least)) {
    root = Bracket{*zero, *zero};
  } else {
    root = roots_.touchingIn(least, apart);
  }
  if (root && root->lo < root->hi && atASignTurn(text_, root->lo, root->hi) == AtASignTurn::NoRoot) {
    if (apart != nullptr) *apart = root;
    return false;
  }
  // Where the corner lies beyond 0, the branches cross it on either side, however near to the corner.
  if (root && root->lo < root->hi && rootsByTheBranchesBetween(text_, root->lo, root->hi) == 2) {
    roots_.addTwoAboutACorner(*root);
    return true;
  }
  // Where f is ABS(g) or a square, the roots of g there touch 0 each, and the turn halved towards one tells nothing.
  if (root && roots_.addTouchingRootsOfItsPart(*root)) return true;
  return root && roots_.addRoot(*root, 2);
}

/// Whether the sign change of f over i lies between the two doubles of `place`, one of which ends the domain of f, as
/// 1 does for ARCSIN(X)-PI/2+EXP(0-40), whose slope has no bound there: the rest of i keeps 0 out, and between the
/// doubles f is continuous and monotone up to where it keeps the sign it has at the border, its one root lying
/// before that. The root is added with the double at the border and the bracket of both.
bool Borders::rootBesideABorder(const Interval& i, const Bracket& place, int signLo) {
  const auto endsAt = [&](double x, double outward) {
    return in_.hasPureValueAt(x) && !in_.hasPureValueAt(std::nextafter(x, outward));
  };
  const bool atHi = endsAt(place.hi, kInfinity);
  if (!atHi && !endsAt(place.lo, -kInfinity)) return false;
  const auto keepsZeroOut = [&](double lo, double hi) {
    const Enclosure e = in_.enclose(0, lo, hi, kSharpPrecision);
    return e.defined == Defined::Everywhere && e.bounded() && e.excludesZero();
  };
  if (!keepsZeroOut(i.lo, place.lo) || !keepsZeroOut(place.hi, i.hi)) return false;
  const double border = atHi ? place.hi : place.lo, away = atHi ? place.lo : place.hi;
  if (!in_.pureOneRootUpToTheBorder(away, border, atHi ? signLo : -signLo)) return false;
  written_.found.push_back({.x = border,
                            .kind = Place::Root,
                            .signChange = true,
                            .rising = signLo < 0,
                            .bracket = std::pair{place.lo, place.hi}});
  return true;
}

/// A removable gap at one double, as that of (e^x - 1)/x at 0, hides among the doubles that crowd towards 0, and the
/// cancellation beside it makes the enclosures see a pole there, a root one double away, a sliver they cannot decide
/// or nothing at all. Where the language has no value at 0, or at the simplest double beside a gap found, and the
/// limits from both sides are one finite number, the gap is at that double, and what was found within a hair of it
/// belongs to it: all but a root where f is exactly 0, and the slivers left undecided, which go with it only as far
/// as enclosures prove them free of roots.
void Borders::placeGapsAtTheirDoubles() {
  std::vector<double> candidates;
  if (a_ < 0 && b_ > 0) candidates.push_back(0);
  for (const double g : written_.gaps) {
    const double hair = kGapHair * std::max(1.0, std::abs(g));
    if (const std::optional<double> x = steps_.simplestUndefinedPlace({std::max(a_, g - hair), std::min(b_, g + hair)}))
      candidates.push_back(*x);
  }
  // A place where only the language's limit refuses the value, as -10^17 for 1/(X-10^-17) at 0, is no gap: the pole
  // beside it is.
  for (const double c : candidates) {
    if (in_.enclose(0, c, c).defined == Defined::Nowhere && !in_.hasPureValueAt(c) && valuesOnBothSides(c) &&
        limitsAgreeAt(c)) {
      settleGapAt(c);
    }
  }
  // A gap at an end of the range is one as inside it: the values beyond the end, which the range leaves out, are those
  // of f all the same. (1-COS(X))/X^2 on 0..1 has its gap at 0 and tends to 1/2 there.
  for (const bool atA : {true, false}) {
    const double end = atA ? a_ : b_;
    const double inward = std::nextafter(end, atA ? b_ : a_),
                 outward = std::nextafter(end, atA ? -kInfinity : kInfinity);
    const bool valuesInside = anyDefined_ && hasValuesAtSamples(text_, atA ? inward : a_, atA ? b_ : inward);
    if (in_.enclose(0, end, end).defined == Defined::Nowhere && !in_.hasPureValueAt(end) &&
        in_.hasPureValueAt(outward) && valuesInside && limitsAgreeAt(end)) {
      settleGapAt(end);
    }
  }
}

/// Whether the language reads values of f on both sides of x in the range: a term that it refuses everywhere, as
/// X-10^(-13), whose power lies below its limit, has no gap at 0, though its limits agree there.
bool Borders::valuesOnBothSides(double x) const {
  return anyDefined_ && hasValuesAtSamples(text_, a_, std::nextafter(x, -kInfinity)) &&
         hasValuesAtSamples(text_, std::nextafter(x, kInfinity), b_);
}

/// Whether f tends to one finite number from both sides of x. Limits that the doubles write alike may still differ
/// by less than a double's step, as those of (X/X)*(1+EXP(0-40)*SGN(X)) at 0, which jumps by 2e^-40.
bool Borders::limitsAgreeAt(double x) {
  const Limit left = limitTowards(x, -1), right = limitTowards(x, 1);
  return left.kind == Limit::Kind::Value && left == right && likeLimitsAgreeAt(x);
}

/// Whether limits of f from both sides of x that the doubles write alike are one: where the rules give both exactly,
/// or f is a quotient of parts with Taylor series about x, which has a pole or a removable gap there.
bool Borders::likeLimitsAgreeAt(double x) { return limitsExactlyAgreeAt(text_, x) || in_.removableAt(x).has_value(); }

/// The limit of f at x from the side of `side` (±1), each computed once: a gap's limits tell whether it is one,
/// and then whether it is settled, and one limit of a long text, as the third derivative of SIN(X)/X at 0, takes
/// some 20 ms.
Limit Borders::limitTowards(double x, double side) {
  const std::pair key{std::bit_cast<std::uint64_t>(x), side > 0};
  if (const auto known = limits_.find(key); known != limits_.end()) return known->second;
  Limit limit = limitAt(text_, x, side);
  // Beside a step at x, f is the branch of that side, whose limit the rules tell where they cannot read the step:
  // LN(FRAC(X)) falls to -∞ right of 1, as LN((X-1)) does, and rises to 0 left of it, as LN((X-0)).
  if (limit.kind == Limit::Kind::Undecided) {
    if (const std::optional<std::string> branch = branchBesideAStepAt(text_, x, side > 0 ? 1 : -1))
      limit = limitAt(*branch, x, side);
  }
  return limits_.emplace(key, limit).first->second;
}

void Borders::settleGapAt(double c) {
  const double hair = kGapHair * std::max(1.0, std::abs(c));
  const auto within = [&](double x) { return std::abs(x - c) <= hair; };
  // Decided before anything is dropped, since an enclosure may end the search.
  std::vector<RangeFinding> kept;
  for (const RangeFinding& f : written_.found) {
    const BesideAGap beside = within(f.x) ? besideTheGap(f, besideTheDouble(c)) : BesideAGap::Apart;
    if (beside == BesideAGap::Apart) kept.push_back(f);
    if (beside == BesideAGap::Untold) {
      const auto [lo, hi] = f.bracket.value_or(std::pair{f.x, f.x});
      written_.undecided.push_back({lo, hi});
    }
  }
  written_.found = std::move(kept);
  std::erase_if(written_.gaps, [&](double g) { return within(g); });
  // What stays undecided beside the gap goes with it only where `dropBesideGaps` proves it free of roots: two roots
  // of (X/X)*(X-0.00000000000000000022)*(X-0.00000000000000000023) lie in the slivers beside 0.
  addGap(c, besideTheDouble(c));
}

/// What a place found within a hair of a removable gap is: the gap itself, which the cancelling of its parts beside
/// it made the enclosures see as a root or a pole at the doubles about it; or a place apart from it, as the root e^-36
/// of (X/X)*(X-EXP(0-36)) beside 0, between two doubles on one side of the gap, clear of those about it, where f has
/// values of opposite signs, or a pole or a jump, which their stages prove from bounds that cancelling only widens;
/// or a root where f only touches 0, whose ball there may hold 0 only for the cancelling: named. A root where f is
/// exactly 0 at its double is one.
Borders::BesideAGap Borders::besideTheGap(const RangeFinding& f, const Bracket& gap) {
  if (f.kind == Place::Root) {
    const Enclosure at = in_.enclose(0, f.x, f.x);
    if (at.defined == Defined::Everywhere && at.lower == 0 && at.upper == 0) return BesideAGap::Apart;
  }
  const auto [lo, hi] = f.bracket.value_or(std::pair{f.x, f.x});
  if (hi >= gap.lo && lo <= gap.hi) return BesideAGap::Gap;
  if (f.kind != Place::Root) return BesideAGap::Apart;
  const bool change = f.signChange && lo < hi && in_.signAt(0, lo) * in_.signAt(0, hi) < 0;
  return change ? BesideAGap::Apart : BesideAGap::Untold;
}

/// Beside a removable gap, or a place without a value where f jumps, the enclosures cancel badly, and slivers may
/// stay undecided there. A sliver that reaches the place belongs to it where the enclosures prove each of its sides
/// free of roots outward from the place; otherwise it stays named. Two roots a few dozen doubles beside the gap of
/// ((X-1)/(X-1))*(X-1.00000000000002)*(X-1.000000000000021) at 1 leave f with one sign at both ends of the sliver.
void Borders::dropBesideGaps() {
  std::vector<Stretch> kept;
  std::vector<double> holes = written_.gaps;
  holes.insert(holes.end(), jumpingHoles_.begin(), jumpingHoles_.end());
  // The pieces beside a hole add roots and undecided brackets to what is written as they go: the slivers are read
  // from a copy of their own.
  const std::vector<Stretch> slivers = written_.undecided;
  for (const Stretch& u : slivers) {
    const double reach = 64 * in_.finestAt(u.from, u.to);
    const auto gap =
        std::find_if(holes.begin(), holes.end(), [&](double g) { return g >= u.from - reach && g <= u.to + reach; });
    bool proven = false;
    std::vector<Stretch> named{u};
    if (gap != holes.end()) {
      withinBudget([&] { proven = withoutRootsBeside(u, *gap); });
      if (!proven) withinBudget([&] { named = undecidedBeside(u, *gap); });
    }
    if (!proven) kept.insert(kept.end(), named.begin(), named.end());
  }
  // The reals between a hole and the doubles beside it where a logarithm ends there stay named: no enclosure between
  // the doubles tells them.
  for (const Stretch& u : besideALogarithmsEnd_) {
    const auto same = [&](const Stretch& k) { return k.from == u.from && k.to == u.to; };
    if (std::ranges::none_of(kept, same)) kept.push_back(u);
  }
  written_.undecided = kept;
}

/// What stays undecided of a sliver beside a hole, where its roots are decided in pieces that close in on the hole
/// from each far end, as `Enclosures::withoutRootsTowards` closes in, each keeping 0 out or its roots isolated, halved
/// where a ball over the whole piece cannot tell: the root e^-60 of (X/X)*(X-EXP(0-60)) lies between 0 and the finest
/// width beside it. A piece that nothing decides is named alone.
std::vector<Stretch> Borders::undecidedBeside(const Stretch& u, double hole) {
  std::vector<Stretch> named;
  for (const double end : {u.from, u.to}) {
    if (end == hole || (end == u.from) != (end < hole)) continue;
    // From the double beside the hole, or the end of the sliver nearer to it where the whole sliver lies on one side.
    const double touching = std::nextafter(hole, end);
    const double other = end == u.from ? u.to : u.from;
    const double near =
        (other - hole) * (end - hole) > 0 && std::abs(other - hole) > std::abs(touching - hole) ? other : touching;
    std::vector<std::pair<double, double>> parts{{near, end}};
    std::size_t halves = kMostHalvesBesideABorder, pieces = kMostPiecesBesideAHole;
    while (!parts.empty()) {
      const auto [near, far] = parts.back();
      parts.pop_back();
      const double lo = std::min(near, far), hi = std::max(near, far);
      const double nearer = std::abs(near - hole), farther = std::abs(far - hole);
      if (in_.withoutRootOver(lo, hi, true, kSharpPrecision)) continue;
      // A root found where f does not change its sign may be the cancelling beside the hole, or two roots at
      // neighbouring doubles, as those of (X-1.000000000000002)*(X-1.0000000000000022): the piece is cut further.
      const std::size_t before = written_.found.size();
      const bool isolated = withoutUndecidedRootsInHalves({lo, hi}, halves);
      const bool simple =
          std::all_of(written_.found.begin() + static_cast<std::ptrdiff_t>(before), written_.found.end(),
                      [](const RangeFinding& f) { return f.kind == Place::Root && f.signChange; });
      if (isolated && simple) continue;
      written_.found.resize(before);
      const double cut = farther > 2 * nearer ? hole + std::copysign(std::sqrt(nearer) * std::sqrt(farther), end - hole)
                                              : middle(near, far);
      if (cut == near || cut == far || pieces == 0) {
        // A piece beside the hole is named with it, as the crowd of the roots of X*SIN(1/X) that ends there.
        const bool beside = near == touching;
        named.push_back({beside ? std::min(lo, hole) : lo, beside ? std::max(hi, hole) : hi});
        continue;
      }
      --pieces;
      parts.push_back({cut, far});
      parts.push_back({near, cut});
    }
  }
  return named;
}

/// Whether the enclosures prove f without roots from the hole out to the far end of the sliver on each side of it.
bool Borders::withoutRootsBeside(const Stretch& u, double hole) {
  const auto provenTo = [&](double end) { return end == hole || in_.withoutRootsTowards(end, hole) == end; };
  return (u.from >= hole || provenTo(u.from)) && (u.to <= hole || provenTo(u.to));
}

/// A double in i where f has no value, if it has one.
std::optional<double> Borders::undefinedPlaceIn(const Interval& i) { return placeWithoutValueIn(i).place; }

/// A double in i where f has no value, if it has one, and whether every double of i was told apart: the halves that
/// the balls leave open are searched, the left first. Beside 1 the language clamps both parts of 1/(X-1)-1/(X-1) at
/// 10^10, and a ball over either half of a piece about 1 leaves open whether f has values there, though only 1 has
/// none.
Borders::WithoutValue Borders::placeWithoutValueIn(const Interval& i) {
  if (in_.enclose(0, i.lo, i.hi).defined == Defined::Everywhere) return {};
  if (const std::optional<WithoutValue> read = doubleByDouble(i)) return *read;
  std::size_t left = kWithoutValuesBudget;
  return placeWithoutValueIn(i, left);
}

/// Where f has values throughout i as mathematics reads it, the language lacks one only at a double where it refuses
/// it: the doubles of a narrow interval are then read one by one, as the halving reads them at its end, but without
/// the balls over each half and each pair, which pass the language's limits down to the doubles beside the multiples
/// of π in the second derivative of SIN(X)*X/(X*SIN(X)). Nothing where i holds more doubles, or where f may lack a
/// value between them.
std::optional<Borders::WithoutValue> Borders::doubleByDouble(const Interval& i) {
  constexpr std::size_t kMostDoubles = 1024;
  std::vector<double> doubles;
  for (double x = i.lo; x <= i.hi; x = std::nextafter(x, kInfinity)) {
    if (doubles.size() == kMostDoubles) return std::nullopt;
    doubles.push_back(x);
  }
  if (!in_.pureValuesThroughout(i.lo, i.hi)) return std::nullopt;
  WithoutValue read;
  for (const double x : doubles) {
    if (in_.enclose(0, x, x).defined == Defined::Nowhere) return WithoutValue{.place = x};
    if (in_.definedAt(x).defined != Defined::Everywhere) read.told = false;
  }
  return read;
}

Borders::WithoutValue Borders::placeWithoutValueIn(const Interval& i, std::size_t& left) {
  if (in_.enclose(0, i.lo, i.hi).defined == Defined::Everywhere) return {};
  const double mid = middle(i.lo, i.hi);
  if (mid <= i.lo || mid >= i.hi) {
    for (const double x : {i.lo, i.hi}) {
      if (in_.enclose(0, x, x).defined == Defined::Nowhere) return {.place = x};
    }
    // The language may have values at both doubles, as 1/(3*X-1)-1/(3*X-1) at those beside 1/3, where f has none.
    const bool both =
        in_.definedAt(i.lo).defined == Defined::Everywhere && in_.definedAt(i.hi).defined == Defined::Everywhere;
    if (both && in_.pureValuesThroughout(i.lo, i.hi)) return {};
    if (both && vanishing_) {
      if (const std::optional<Bracket> between = provenWithoutValueBetween(i.lo, i.hi)) return {.between = between};
    }
    return {.told = false};
  }
  if (left == 0) return {.told = false};
  --left;
  const WithoutValue lower = placeWithoutValueIn({i.lo, mid}, left);
  if (lower.place || lower.between) return lower;
  const WithoutValue upper = placeWithoutValueIn({mid, i.hi}, left);
  if (upper.place || upper.between) return upper;
  return {.told = lower.told && upper.told};
}

/// The two neighbouring doubles where f, 0 wherever it has a value, has none at the simplest fraction between them,
/// read exactly with its numbers as typed: 1/(3*X-1)-1/(3*X-1) at 1/3. Only a quotient of polynomials is read so.
std::optional<Bracket> Borders::provenWithoutValueBetween(double lo, double hi) const {
  constexpr std::int64_t kLargestDenominator = 1000000;
  const auto place = terms::simplestBetween(lo, hi);
  if (!place || place->second > kLargestDenominator) return std::nullopt;
  if (!terms::withoutValueAtFraction(text_, place->first, place->second)) return std::nullopt;
  return Bracket{lo, hi};
}

/// Where f stops or starts having values: found down to two neighbouring doubles. The piece of i where f has values
/// is judged too, unless the caller knows that it holds no root.
void Borders::border(Interval i, bool definedLo, bool judgePiece) { border(i, domainEndIn(i, definedLo), judgePiece); }

/// The two neighbouring doubles of i where f stops or starts having values, found by halving from its ends: where f
/// has values at one end of i and none at the other, there is one such place at least.
DomainEnd Borders::domainEndIn(const Interval& i, bool definedLo) {
  double defined = definedLo ? i.lo : i.hi, undefined = definedLo ? i.hi : i.lo;
  halveToTheDoubles(defined, undefined, [&](double x) { return in_.definedAt(x).defined == Defined::Everywhere; });
  return {.defined = defined, .beyond = undefined};
}

void Borders::border(const Interval& i, const DomainEnd& end, bool judgePiece) {
  const double defined = end.defined, undefined = end.beyond;
  const bool definedLo = defined < undefined;
  const double lo = std::min(defined, undefined), hi = std::max(defined, undefined);
  const Enclosure between = in_.enclose(0, lo, hi, kSharpPrecision);
  const bool crowded = judgePiece && !judgeBesideBorder(defined, undefined, definedLo ? i.lo : i.hi);
  const Enclosure at = in_.enclose(0, defined, defined);
  // A ball over both doubles says nothing where the other has no value, as for X^(1/3) at 0, where it is 0.
  const bool zeroAt = at.defined == Defined::Everywhere && at.lower == 0 && at.upper == 0;
  // A ball that holds places without a value may hold 0, or have no bound, only for them.
  const bool holdsZero = between.bounded() && !between.excludesZero();
  const bool mayTouch = !zeroAt && (holdsZero || !between.bounded()) && !keepsZeroOutBetween(lo, hi, defined);
  const AtTheBorder towards = mayTouch ? touchesZeroTowards(defined, undefined, holdsZero) : AtTheBorder::Away;
  ends_.push_back({.x = defined,
                   .beyond = undefined,
                   .definedLeft = definedLo,
                   .touchesZero = zeroAt || towards == AtTheBorder::Zero || towards == AtTheBorder::Crosses,
                   .crosses = !zeroAt && towards == AtTheBorder::Crosses,
                   .untold = !zeroAt && towards == AtTheBorder::Untold,
                   .unbounded = !in_.pure(lo, hi, kSharpPrecision).finite(),
                   .value = valueOf(at),
                   .crowded = crowded});
}

/// Whether f keeps 0 out between two neighbouring doubles about a border, as its value at the one where it has a value
/// and the bound of its slope over both tell, where f without the language's limits is smooth there: left of -2,
/// where the language gives up on ψ from -2.00001 on, ψ is 10^5 and its slope 10^10, and the ball over the two doubles
/// holds 0 only for the place without a value.
bool Borders::keepsZeroOutBetween(double lo, double hi, double defined) {
  const Enclosure at = in_.pure(defined, defined, kSharpPrecision);
  if (!(at.defined == Defined::Everywhere && at.bounded() && at.excludesZero())) return false;
  const std::vector<Enclosure> d = in_.derivatives(lo, hi, 1, kSharpPrecision);
  if (d.size() < 2 || d[1].defined != Defined::Everywhere || !d[1].bounded()) return false;
  // Twice the reach of the slope over the width, for the rounding of the product.
  const double reach = 2 * std::max(std::abs(d[1].lower), std::abs(d[1].upper)) * (hi - lo);
  return at.lower > reach || at.upper < -reach;
}

/// Whether f tends to 0 towards a border: at a border of its domain by the pieces between the doubles; where only
/// the language's limits refuse the values, as 10^10 for X^2 in 1-0.0000000001*X^2 at 10^5, f goes on beyond it,
/// and the ball over the two doubles tells.
AtTheBorder Borders::touchesZeroTowards(double defined, double beyond, bool holdsZero) {
  if (in_.hasPureValueAt(beyond)) {
    // f without the language's limits keeps 0 out over both doubles: the language's ball holds 0 only for what it
    // joins beyond its limit, as 10^10 beside Bi's 1,9·10^37 at 25,77, where the rounded radius of their union reaches
    // below 0.
    const Enclosure pure = in_.pure(std::min(defined, beyond), std::max(defined, beyond), kSharpPrecision);
    if (pure.defined == Defined::Everywhere && pure.bounded() && pure.excludesZero()) return AtTheBorder::Away;
    // A ball that holds 0 only for a step at the border itself, as FRAC's at 10^10, where the language's values of
    // FRAC end: the branch before it keeps its sign up to the step.
    if (holdsZero && besideAStepAt(text_, defined, beyond) == BesideAStep::Clear) return AtTheBorder::Away;
    return holdsZero ? AtTheBorder::Zero : AtTheBorder::Away;
  }
  return towardsTheBorder(defined, beyond);
}

/// What f does towards the place between the doubles `defined` and `beyond` where its values end, as its enclosures
/// over pieces from places 2^-64, 2^-96, … of the doubles' distance from it across it tell, which bound f at every
/// place where it has a value there. A piece whose ball keeps 0 out keeps f away from 0 up to the place, as
/// 1 + SQRT(u) there. f reaches 0 at the place where the balls hold 0 and their largest |f| falls by a bit or more
/// from each piece to the next, as the same power of their width, as SQRT(12.5*X-0.0215) does towards 0.0215/12.5,
/// which is no double. Values that tend to a limit other than 0, as ARCTAN(LN(u)) to -π/2, whose balls across the place
/// hold every value of the arc tangent, or that fall as no power does, as u·LN(u) and 1/LN(u), which have no value at
/// u = 0 and whose balls there have no bound, are not told by the pieces: the place is named.
AtTheBorder Borders::towardsTheBorder(double defined, double beyond) {
  const AtTheBorder told = fallTowardsTheBorder(defined, beyond);
  return told == AtTheBorder::Zero && awayAtTheBorder(defined, beyond) ? AtTheBorder::Away : told;
}

/// Whether f keeps away from 0 over a piece across the border so narrow, and at so many bits, that the rounding of the
/// radius of its ball lies below the values of f there, as it does not over the pieces that tell the fall: those of
/// SQRT(X-1/3)+EXP(0-400) fall as √u does, but stay above e^-400.
bool Borders::awayAtTheBorder(double defined, double beyond) {
  constexpr std::array kDeepestBorderDepth = {1900};
  in_.spend(kBorderWalkCost);
  const TermEnclosure::BesideBorder walk =
      in_.pureBesideBorder(defined, beyond, kDeepestBorderDepth, kSharperVanishingPrecision);
  return walk.pieces.size() == 1 && keepsTheSignOf(walk.pieces[0], in_.pureSignAt(defined));
}

/// Whether the values of f over a piece at a border keep 0 out with the sign `side` that f has at the double beside
/// it. With the other sign, f changes its sign between the piece and the double: SQRT(X-1/3)-EXP(0-40) has its root
/// 1/3 + e^-80 there.
bool Borders::keepsTheSignOf(const Enclosure& piece, int side) {
  return piece.defined != Defined::Nowhere && piece.bounded() && piece.excludesZero() &&
         (piece.lower > 0 ? 1 : -1) == side;
}

AtTheBorder Borders::fallTowardsTheBorder(double defined, double beyond) {
  in_.spend(kBorderWalkCost);
  const TermEnclosure::BesideBorder walk = in_.pureBesideBorder(defined, beyond, kBorderDepths, kPointPrecision);
  // Values that end at a double without one, as those of X*LN(X) or SI(X) at 0, never reach their border. Those that
  // end at the double with one, as those of X^X at -1, have no other value between the doubles: where that one keeps 0
  // out, f reaches no 0 there; where it may be 0, as that of SQRT(X+1)*(X-2)+SIN(X)-SIN(X) at -1, the pieces across
  // it tell.
  // Where a logarithm ends there, f may still pass 0 between the doubles, as 1-2/(1+(LN(X)+800)^2) does at e^-799
  // and e^-801: f read through it tells (`towardsALogarithmsEnd`).
  if (walk.endAtTheDouble) {
    const std::vector<terms::Term::PolarPart> logarithms = in_.reading().logarithmicParts();
    const bool ends = std::ranges::any_of(logarithms, [&](const auto& l) { return endsBetween(l, defined, beyond); });
    return ends ? AtTheBorder::Untold : AtTheBorder::Away;
  }
  const Enclosure at = in_.enclose(0, defined, defined);
  if (walk.endAtTheValue && at.defined == Defined::Everywhere && at.excludesZero()) return AtTheBorder::Away;
  const std::vector<Enclosure>& pieces = walk.pieces;
  if (pieces.size() != kBorderDepths.size()) return AtTheBorder::Untold;
  // Pieces without any value, as beside the doubles left of 0 where the balls of ARCCOS(3*X-1) at 256 bits round
  // 3·x - 1 to -1, leave the values at the double alone, and its value decides.
  if (std::ranges::all_of(pieces, [](const Enclosure& e) { return e.defined == Defined::Nowhere; }))
    return AtTheBorder::Away;
  const auto away = [](const Enclosure& e) { return e.defined != Defined::Nowhere && e.bounded() && e.excludesZero(); };
  if (const auto first = std::ranges::find_if(pieces, away); first != pieces.end())
    return keepsTheSignOf(*first, in_.pureSignAt(defined)) ? AtTheBorder::Away : AtTheBorder::Crosses;
  if (!std::ranges::all_of(pieces, [](const Enclosure& e) { return e.defined != Defined::Nowhere && e.bounded(); }))
    return AtTheBorder::Untold;
  // The largest |f| over each piece: within the doubles to the last bit, beyond them by the exponent.
  const auto most = [](const Enclosure& e) {
    const double m = std::max(std::abs(e.lower), std::abs(e.upper));
    return m >= std::numeric_limits<double>::min() ? std::log2(m) : e.mostMagnitudeLog2;
  };
  std::vector<double> falls;
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    falls.push_back(most(pieces[k - 1]) - most(pieces[k]));
    if (!(falls.back() >= kFallTowardsABorderLog2)) return AtTheBorder::Untold;
  }
  const bool sharp = std::ranges::all_of(pieces, [](const Enclosure& e) {
    return std::max(std::abs(e.lower), std::abs(e.upper)) >= std::numeric_limits<double>::min();
  });
  const auto [least, largest] = std::ranges::minmax(falls);
  return !sharp || largest - least <= kSpreadOfAPowersFallLog2 ? AtTheBorder::Zero : AtTheBorder::Untold;
}

/// Roots may crowd towards a border of the domain, as those of SIN(LN(X-1)) towards 1, more of them than the ends of
/// the finest interval beside it can tell. The piece where f has values is decided as everywhere else, in cuts of
/// 2^-4 towards the border, since a ball beside 0 holds values on both sides of it; what cannot be decided is named,
/// from the border on. Returns whether every place of the piece was decided.
bool Borders::judgeBesideBorder(double border, double beyond, double far) {
  if (vanishing_ || far == border) return true;
  // The border itself is judged with the stretch without values; the piece begins at the double beside it.
  const double first = std::nextafter(border, far);
  if (withoutUndecidedRoots({std::min(first, far), std::max(first, far)})) return true;
  // Where only the language's limits end the values, as beside a pole, f goes on beyond the border, and no roots
  // crowd towards it: a cut that its ball cannot decide is halved.
  std::size_t halves = kMostHalvesBesideABorder;
  const auto decided = [&](const Interval& piece) {
    return withoutUndecidedRoots(piece) || (in_.hasPureValueAt(beyond) && withoutUndecidedRootsInHalves(piece, halves));
  };
  for (int cut = 0; cut < kMostCutsBesideABorder; ++cut) {
    const double next = first + std::ldexp(far - first, -kPoleCutLog2);
    const bool last = next == first || next == far;
    const double from = last ? first : next;
    if (!decided({std::min(from, far), std::max(from, far)})) break;
    if (last) return true;
    far = next;
  }
  written_.undecided.push_back({std::min(border, far), std::max(border, far)});
  return false;
}

/// Whether every root of f in i is found: where f is defined, it excludes 0 there, or its roots are isolated.
bool Borders::withoutUndecidedRoots(const Interval& i) {
  Enclosure f = in_.enclose(0, i.lo, i.hi);
  if (f.defined == Defined::Nowhere) return true;
  if (i.lo == i.hi && f.defined == Defined::Everywhere && f.lower == 0 && f.upper == 0)
    return roots_.addRoot({i.lo, i.hi});
  Taylor taylor{i};
  if (!(f.regular() && f.excludesZero())) f = in_.tightened(0, taylor, f);
  if (f.defined == Defined::Everywhere && f.excludesZero()) return true;
  if (f.regular() && isolated_(taylor)) return true;
  const Enclosure sharp = in_.enclose(0, i.lo, i.hi, kSharpPrecision);
  return sharp.defined == Defined::Everywhere && sharp.excludesZero();
}

/// Whether every root of f in i is found, where i is halved down to neighbouring doubles as long as `left` lasts: a
/// ball over the whole of a piece beside a pole may hold 0 for its slope, where those over its halves do not. The root
/// of TAN(X)+110687937 at -170696.866036465 lies 9·10^-9 beside its pole, some 300 doubles from the border where the
/// language gives up, and the slope over the finest interval holds values from -2·10^19 to 4·10^19.
bool Borders::withoutUndecidedRootsInHalves(const Interval& i, std::size_t& left) {
  if (withoutUndecidedRoots(i)) return true;
  const double mid = middle(i.lo, i.hi);
  if (mid <= i.lo || mid >= i.hi) return rootBetweenNeighbours(i);
  if (left == 0) return false;
  --left;
  return withoutUndecidedRootsInHalves({i.lo, mid}, left) && withoutUndecidedRootsInHalves({mid, i.hi}, left);
}

/// Whether f, continuous between two neighbouring doubles and with values between them, changes its sign there: a
/// root, which is added.
bool Borders::rootBetweenNeighbours(const Interval& i) {
  const Enclosure between = in_.enclose(0, i.lo, i.hi, kSharpPrecision);
  if (between.defined != Defined::Everywhere || !between.continuous) return false;
  const int lo = in_.signAt(0, i.lo), hi = in_.signAt(0, i.hi);
  if (lo * hi < 0) return roots_.addRoot(roots_.refined(0, i.lo, i.hi, lo));
  return false;
}

/// Each stretch without values between two borders: a pole, a removable gap, or two ends of the domain.
void Borders::judgeBorders() {
  // At a place with a value alone, as X^X at -2, the border with the values on its right comes first: the two are
  // the ends of the stretches without values on either side, and no stretch lies between them.
  std::sort(ends_.begin(), ends_.end(),
            [](const Border& p, const Border& q) { return p.x != q.x ? p.x < q.x : !p.definedLeft && q.definedLeft; });
  for (std::size_t k = 0; k < ends_.size(); ++k) {
    const Border& b = ends_[k];
    const bool paired = b.definedLeft && k + 1 < ends_.size() && !ends_[k + 1].definedLeft;
    if (!paired) {
      if (!withinBudget([&] {
            if (!poleBeyondTheLimits(b)) addEdge(b);
          }))
        written_.undecided.push_back({std::min(b.x, b.beyond), std::max(b.x, b.beyond)});
      continue;
    }
    const Border& after = ends_[k + 1];
    ++k;
    if (!withinBudget([&] { judgeStretchWithoutValues(b, after); })) written_.undecided.push_back({b.x, after.x});
  }
}

/// A border that is only where the language's limits refuse the values, as 10^10 for 1/SQRT(X) at 10^-20 or e^16
/// for the power X^(-1/3): f without them goes on to the border of its domain, which is a pole where it grows beyond
/// every bound towards it. The values beyond the border are searched up to the end of the range.
bool Borders::poleBeyondTheLimits(const Border& b) {
  if (vanishing_ || !in_.hasPureValueAt(b.beyond)) return false;
  std::vector<Interval> poles;
  const std::optional<Interval> rest =
      poles_.polesIn(b.definedLeft ? Interval{b.x, b_} : Interval{a_, b.x}, poles, sizeLog2(in_.pure(b.x, b.x)));
  if (rest) written_.undecided.push_back({rest->lo, rest->hi});
  for (const Interval& p : poles) written_.found.push_back(poleIn(p, false, false));
  return !poles.empty();
}

/// The stretch between a border where f stops having values and the next, where it starts again.
void Borders::judgeStretchWithoutValues(const Border& b, const Border& after) {
  if (poleBesideAZeroAtAStep(b, after)) return;
  const bool large = std::abs(b.value) >= kHuge || std::abs(after.value) >= kHuge;
  const bool change = signOf(b.value) * signOf(after.value) < 0;
  if (!large && after.x - b.x <= 4 * in_.finestAt(b.x, after.x)) {
    const double hole = middle(b.beyond, after.beyond), reach = kReachBesideAHole * in_.finestAt(b.x, after.x);
    const Bracket around{b.x, after.x};
    // Tan, cot, sec and csc count as quotients: where the cosine falls through 0 between the borders, as that of
    // TAN(X)+472805390 beside 157938,858, whose values the language refuses for |tan x| above 10^10 within three
    // doubles of the pole, the pole lies there however little the values at the borders grow.
    if (!growsTowards(b, after) && !in_.quotientPoleWithin(b.x, after.x)) {
      // Where only the language's limits refuse the values, as those of the cube root below 1.4·10^-21 for
      // X^(1/3)-0.1, whose value -0.1 at 0 stands alone, the stretch is no gap: its ends are borders of the values.
      if (!vanishing_ && in_.hasPureValueAt(b.beyond) && in_.hasPureValueAt(after.beyond)) {
        addEdge(b);
        return addEdge(after);
      }
      // Where f crowds its roots towards the place, as SIN(1/X^2) at 0, the borders alone do not tell.
      if (vanishing_) return addHole(hole, around);
      if (!holeBeside({hole - reach, hole + reach}, hole, around))
        written_.undecided.push_back({hole - reach, hole + reach});
      return;
    }
    // A root may lie between the doubles beside the pole, as that of EXP(0-20)*GAMMA(X-1000000000)-1 3.4·10^-10
    // before 999999997.
    if (!in_.poleAloneIn(b.x, after.x)) written_.undecided.push_back({b.x, after.x});
    return written_.found.push_back({.x = hole,
                                     .kind = Place::Pole,
                                     .signChange = change,
                                     .rising = change && b.value < 0,
                                     .bracket = between(b.x, after.x)});
  }
  std::vector<Interval> poles;
  // Values beyond the language's limit on both sides show a pole already; a bounded bump has none. A factor may
  // pass the limit alone, as TAN beside its pole in (X+2.8528)*TAN(3.8*X-0.1444), where the product stays far
  // below it: f without the limits then has no bound over the stretch.
  std::optional<Interval> rest;
  if (large || !in_.pure(b.x, after.x).bounded())
    rest = poles_.polesIn({b.x, after.x}, poles, in_.leastSizeLog2At(b.x, after.x));
  if (rest) written_.undecided.push_back({rest->lo, rest->hi});
  if (poles.empty() && !rest && in_.quotientPoleWithin(b.x, after.x)) poles.push_back({b.x, after.x});
  if (poles.empty()) {
    addEdge(b);
    return addEdge(after);
  }
  for (const Interval& p : poles) written_.found.push_back(poleIn(p, change, change && b.value < 0));
  // A border of the domain without a pole is judged on its own, as that of SQRT((12.5*X-0.0215)/(X+2)) at 0.00172
  // beside the pole at -2; one where only the language's limits refuse the values belongs to the pole.
  for (const Border* end : {&b, &after}) {
    const bool ofTheDomain = !in_.hasPureValueAt(end->beyond);
    if (ofTheDomain && std::ranges::none_of(poles, [&](const Interval& p) { return poleAtBorder(p, *end); })) {
      addEdge(*end);
    }
  }
}

/// A stretch without values that begins at a double where a step turns and the language gives f the value 0, beyond
/// which its branch keeps one sign and grows past every bound towards that double, as FRAC(X)/(1+FRAC(X)) right of
/// -2, where (x+1)/(x+2) falls to -∞: a pole from that side, the 0 a root. The branch is bounded from the double beside
/// the step up to the other border, so that no other pole lies there.
bool Borders::poleBesideAZeroAtAStep(const Border& b, const Border& after) {
  for (const bool first : {true, false}) {
    const Border& at = first ? b : after;
    const double x = at.x, other = first ? after.x : b.x;
    const terms::TermValue v = in_.reading().evaluate(x);
    if (!v.usable() || v.value != 0) continue;
    const int side = other > x ? 1 : -1;
    const std::optional<int> sign = signBesideAStepUpTo(text_, x, other);
    const std::optional<std::string> branch = branchBesideAStepAt(text_, x, other);
    if (!sign || !branch) continue;
    const double beside = std::nextafter(x, side * kInfinity);
    const TermEnclosure of(terms::Term(*branch), TermEnclosure::Mode::Pure);
    in_.spend(2);
    if (!of.over(std::min(beside, other), std::max(beside, other), kSharpPrecision).finite()) continue;
    const Limit::Kind towards = limitAt(*branch, x, side).kind;
    if (towards != Limit::Kind::PlusInfinity && towards != Limit::Kind::MinusInfinity) continue;
    auto& zero = roots_.exactZeros()[x];
    (side < 0 ? zero.first : zero.second) = *sign;
    if ((side < 0 ? zero.second : zero.first) == 0)
      (side < 0 ? zero.second : zero.first) = in_.signBeyond(x, -side * kInfinity);
    written_.found.push_back({.x = x,
                              .kind = Place::Pole,
                              .signChange = false,
                              .bracket = std::pair{std::min(x, beside), std::max(x, beside)}});
    return true;
  }
  return false;
}

/// Whether the values beside a narrow stretch without values exceed those a thousand doubles further out: a pole
/// too weak to pass the language's limit, as Γ at -25, and not a removable gap.
bool Borders::growsTowards(const Border& left, const Border& right) {
  return growthTowards(left) >= kGrowthAtPoleLog2 || growthTowards(right) >= kGrowthAtPoleLog2;
}

/// How much larger f without the language's limits is at a border than a thousand doubles farther from the stretch
/// without values, as log2 of their ratio: about 10·k beside a pole of order k, below 0 where f falls towards it.
double Borders::growthTowards(const Border& b, double from) {
  const double step = 1024 * std::max(spacingAt(b.x), from);
  const double near = b.definedLeft ? b.x - from : b.x + from, farther = b.definedLeft ? b.x - step : b.x + step;
  // Where f has no value farther out, as X^X beside -5, where it has one only at whole numbers, it shows no growth.
  if (in_.pure(farther, farther).defined == Defined::Nowhere) return -kInfinity;
  return in_.sizeNear(near) - in_.sizeFartherOut(farther);
}

/// Whether the values grow towards a border over three steps of a thousandfold distance each, as those of LN(X) at
/// 0 do and those of TAN(LN(X)), which swing ever faster, need not.
bool Borders::growsSteadilyTowards(const Border& b) {
  double from = 0;
  for (int step = 0; step < 3; ++step) {
    if (!(growthTowards(b, from) > kGrowthAtBorderLog2)) return false;
    from = 1024 * std::max(spacingAt(b.x), from);
  }
  return true;
}

/// Whether a border ends the range at a pole that the values at the doubles do not show, where a root may lie before
/// it: f has no bound there, no value at the double beyond the border but one at the double past that, and nothing
/// proves that the pole alone lies between. EXP(0-40)/(X-1)+1 on 0..1 passes 0 at 1 - e^-40, between the last double
/// with a value and the pole at 1; GAMMA(X)+5 on -21..-20 at 8·10^-20 left of -20.
bool Borders::mayHideARootBeforeAPole(const Border& b) {
  if (!b.unbounded || b.untold || vanishing_) return false;
  const double past = std::nextafter(b.beyond, b.beyond > b.x ? kInfinity : -kInfinity);
  return std::isfinite(past) && in_.hasPureValueAt(past) && !in_.aloneOnTheSideUpTo(b.beyond, b.x);
}

/// A border where f has no bound even beyond the doubles is a pole only where its values grow towards it, as those
/// of LN(X) at 0, by more than rounding; those of EXP(0-1/X^2), which fall towards 0, have a limit there.
void Borders::addEdge(const Border& b) {
  if (b.unbounded && !vanishing_ && growsSteadilyTowards(b)) {
    return written_.found.push_back(
        {.x = b.beyond, .kind = Place::Pole, .signChange = false, .bracket = between(b.x, b.beyond)});
  }
  if (b.crowded) return;
  if (mayHideARootBeforeAPole(b))
    return written_.undecided.push_back({std::min(b.x, b.beyond), std::max(b.x, b.beyond)});
  // Where the pieces beside the border do not tell whether f reaches 0 there, f read through a logarithm that ends
  // there tells it over the reals between the double and the border, as the limit and the sign at the double do not:
  // 1-2/(1+(LN(X)+800)^2) passes 0 at e^-799 and e^-801, below the least double. Without one, the rules of limits may
  // prove that f keeps its sign; else the border is named.
  if (b.untold && !vanishing_) {
    const std::optional<AtTheBorder> told = towardsALogarithmsEnd(b);
    if (told ? *told == AtTheBorder::Untold : !keepsItsSignTowards(b))
      return written_.undecided.push_back({std::min(b.x, b.beyond), std::max(b.x, b.beyond)});
    if (told == AtTheBorder::Zero) {
      return written_.found.push_back(
          {.x = b.x, .kind = Place::Root, .signChange = false, .bracket = between(b.x, b.beyond)});
    }
  }
  if (b.touchesZero && !vanishing_ && !keepsItsSignTowards(b)) {
    if (roots_.addRoot({b.x, b.x})) {
      RangeFinding& root = written_.found.back();
      root.signChange = root.rising = false;  // values on one side only
      // Where f crosses 0 before the place where its values end, its root lies between that place and the double, and
      // so does the other sign, which the inequality page must not leave out: SQRT(X-1/3)-EXP(0-40) at 1/3 + e^-80.
      if (b.crosses) root.bracket = between(b.x, b.beyond);
    }
    return;
  }
  rootBeyondTheLimits(b);
  written_.found.push_back({.x = b.x, .kind = Place::Edge, .signChange = false, .bracket = between(b.x, b.beyond)});
}

/// A border that is only where the language refuses values too small, as e^-16 for the power (12.5*X-0.0215)^0.5
/// right of 0.00172: f without its limits goes on to the border of its domain, which is a root where its values fall
/// to 0 there, as at 0.00172, which is no double, or at 1 for (X-1)^0.5. The values between must keep their sign, as
/// the balls over pieces of the stretch prove, finer towards the border; where they do not, it is named. The border of
/// the language's values stays an edge beside the root: X^(1/3) > 0 holds from e^-48 on, where the language has values
/// again.
void Borders::rootBeyondTheLimits(const Border& b) {
  if (vanishing_ || !in_.hasPureValueAt(b.beyond)) return;
  const std::optional<DomainEnd> end = pureBorderBeyond(b);
  if (!end) return;
  const double defined = end->defined, beyond = end->beyond;
  const Enclosure at = in_.pure(defined, defined, kSharpPrecision);
  const Enclosure between = in_.pure(std::min(defined, beyond), std::max(defined, beyond), kSharpPrecision);
  const bool zero = at.defined == Defined::Everywhere && at.lower == 0 && at.upper == 0;
  const bool mayTouch = !between.bounded() || !between.excludesZero();
  const AtTheBorder towards = zero       ? AtTheBorder::Zero
                              : mayTouch ? towardsTheBorder(defined, beyond)
                                         : AtTheBorder::Away;
  if (towards == AtTheBorder::Away) return;
  const Stretch place{std::min(defined, beyond), std::max(defined, beyond)};
  if (towards == AtTheBorder::Untold) return written_.undecided.push_back(place);
  // Another root between the border of the domain and the language's values may hide where no sign is proven.
  const double first = zero ? std::nextafter(defined, b.beyond) : defined;
  if (signKeptBetween(first, b.beyond, beyond) == 0) {
    return written_.undecided.push_back({std::min(defined, b.beyond), std::max(defined, b.beyond)});
  }
  const bool listed = std::ranges::any_of(
      written_.found, [&](const RangeFinding& f) { return f.kind == Place::Root && f.x == defined; });
  if (listed) return;
  // Where f is not 0 at the double, the root lies between it and the one beyond, which has no value.
  const std::optional<std::pair<double, double>> bracket =
      zero ? std::nullopt : std::optional{std::pair{place.from, place.to}};
  written_.found.push_back({.x = defined, .kind = Place::Root, .signChange = false, .bracket = bracket});
}

/// The sign that f without the language's limits keeps from `near` to `far`, the doubles between a border of its
/// domain just beyond `near`, at `border`, and a border of the language's values: proven by the balls over pieces,
/// each cut at the geometric middle of its distances from the border while it spans more than a binade of them, as
/// those of a root of the domain shrink towards it; 0 where they prove none, or two.
int Borders::signKeptBetween(double near, double far, double border) {
  std::size_t left = kMostPiecesBeyondTheLimits;
  int kept = 0;
  const auto keep = [&kept](const Enclosure& piece) {
    if (!(piece.defined == Defined::Everywhere && piece.bounded() && piece.excludesZero())) return false;
    const int sign = piece.lower > 0 ? 1 : -1;
    if (kept != 0 && sign != kept) return false;
    kept = sign;
    return true;
  };
  std::vector<std::pair<double, double>> parts{{near, far}};
  while (!parts.empty()) {
    const auto [from, to] = parts.back();
    parts.pop_back();
    const double lo = std::min(from, to), hi = std::max(from, to);
    if (keep(in_.pure(lo, hi, kSharpPrecision))) continue;
    const double nearer = std::abs(from - border), farther = std::abs(to - border);
    const double cut = farther > 2 * nearer
                           ? border + std::copysign(std::sqrt(nearer) * std::sqrt(farther), to - border)
                           : middle(lo, hi);
    // Between two neighbouring doubles the values of a root of the domain may still grow by more than the balls
    // allow, as √u from u to 2.5·u: equal parts of the two, whose ends are no doubles, tell.
    if (cut <= lo || cut >= hi) {
      if (!std::ranges::all_of(in_.seriesOverParts(lo, hi, kPartsBetweenNeighbours, kSharpPrecision), keep)) return 0;
      continue;
    }
    if (left == 0) return 0;
    --left;
    parts.push_back({cut, to});
    parts.push_back({from, cut});
  }
  return kept;
}

/// The last double where f without the language's limits has a value, beyond a border of the language's values, and
/// its neighbour without one: found in steps that double out to the first place without a value, then by halving.
std::optional<DomainEnd> Borders::pureBorderBeyond(const Border& b) {
  const double end = b.definedLeft ? b_ : a_;
  double defined = b.beyond, undefined = defined;
  for (double step = spacingAt(defined);; step *= 2) {
    const double out = b.definedLeft ? std::min(defined + step, end) : std::max(defined - step, end);
    if (!in_.hasPureValueAt(out)) {
      undefined = out;
      break;
    }
    if (out == end) return std::nullopt;
    defined = out;
  }
  halveToTheDoubles(defined, undefined, [&](double x) { return in_.hasPureValueAt(x); });
  return DomainEnd{defined, undefined};
}

/// What f does between the double `b.x` and the place between it and `b.beyond` where the argument u of a part LN(u)
/// falls to 0, where f reads X only through u: u is continuous and monotone over the two doubles, as its slope proves,
/// above 0 at the one and not at the other, and the rules of limits read f as a function of ln u as that falls beyond
/// every bound (`terms::limitAsTheLogarithmFalls`). f has no value at the place itself. A limit, or a side from which
/// f comes near a limit 0, with the sign of f at the double leaves f away from 0 there; the other sign proves a root
/// between the two, as for (3*X-1)*LN(3*X-1)+EXP(0-100), whose root u = 3.6·10^-46 lies 1.2·10^-46 beyond 1/3.
/// ARCTAN(LN(3*X-1)) tends to −π/2 and (3*X-1)*LN(3*X-1) to 0 from below; neither has a root there, as f read through
/// t over the whole stretch from ln u at the double to −∞ proves (`terms::signAsTheLogarithmFalls`): the limit alone
/// would leave out the two roots of 1-2/(1+(LN(3*X-1)+100)^2) at u = e^-99 and e^-101. Where the stretch keeps no one
/// sign but the limit has the other, the root is listed and the place named, since more may lie there. Nothing where
/// no logarithm ends between the two doubles.
std::optional<AtTheBorder> Borders::towardsALogarithmsEnd(const Border& b) {
  const int side = in_.pureSignAt(b.x);
  if (side == 0) return AtTheBorder::Untold;
  const double lo = std::min(b.x, b.beyond), hi = std::max(b.x, b.beyond);
  bool read = false;
  for (const terms::Term::PolarPart& logarithm : in_.reading().logarithmicParts()) {
    if (!endsBetween(logarithm, b.x, b.beyond)) continue;
    read = true;
    int spent = 0;
    const int kept = terms::signAsTheLogarithmFalls(in_.reading(), logarithm, b.x, b.beyond, spent);
    in_.spend(static_cast<std::size_t>(spent));
    if (kept == side) return AtTheBorder::Away;
    const std::optional<terms::BorderLimit> limit = terms::limitAsTheLogarithmFalls(in_.reading(), logarithm);
    if (!limit || limit->limit.kind != terms::RuledLimit::Kind::Value) continue;
    const int sign = limit->limit.lower > 0 ? 1 : limit->limit.upper < 0 ? -1 : limit->approach;
    if (sign != -side) continue;
    // The limit proves a root between the double and the place, the pieces did not prove it alone: more may lie
    // there.
    written_.undecided.push_back({lo, hi});
    return AtTheBorder::Zero;
  }
  if (read) return AtTheBorder::Untold;
  return std::nullopt;
}

/// Whether the argument u of the part LN(u) falls to 0 between the doubles `x` and `beyond`: u is continuous and
/// monotone over them, as its slope proves, above 0 at `x` and not at `beyond`.
bool Borders::endsBetween(const terms::Term::PolarPart& logarithm, double x, double beyond) {
  const TermEnclosure argument(logarithm.argument, TermEnclosure::Mode::Pure);
  in_.spend(3);
  const Enclosure slope = argument.derivativeOver(std::min(x, beyond), std::max(x, beyond), 1, kPointPrecision);
  const Enclosure at = argument.at(x, kPointPrecision), after = argument.at(beyond, kPointPrecision);
  return slope.regular() && slope.excludesZero() && at.regular() && at.lower > 0 && after.regular() &&
         !(after.upper > 0);
}

/// Whether f tends towards the border to a limit of the sign it has at the border's last double, as ARCTAN(LN(X))
/// to -π/2 at 0: the ball over both doubles holds 0 only since LN has no bound over it, and no root lies between.
bool Borders::keepsItsSignTowards(const Border& b) {
  if (b.value == 0) return false;
  const Limit limit = limitTowards(b.beyond, b.definedLeft ? -1 : 1);
  switch (limit.kind) {
    case Limit::Kind::Value: return signOf(limit.value) == signOf(b.value);
    case Limit::Kind::PlusInfinity: return b.value > 0;
    case Limit::Kind::MinusInfinity: return b.value < 0;
    default: return false;
  }
}

}  // namespace search::detail
