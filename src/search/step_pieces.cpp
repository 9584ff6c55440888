#include "search/across_a_step.h"
#include "search/enclosed_search.h"

// The pieces of a finest interval between its steps: f is continuous on each, and each is decided as everywhere else,
// so that a stretch of zeros goes on up to the step, and a root beside the step is found.
namespace search::detail {
namespace {

/// The double beside x towards `towards`.
double towardsOf(double x, double towards) { return std::nextafter(x, towards); }

/// Where a piece beside a step is cut: at its middle, or where it reaches from far out to the double beside 0, 2^-16 of
/// the way from its far end, a ratio whose ball keeps 0 out.
double cutOf(const Interval& p) {
  constexpr double kWideRatio = 0x1p32, kCutRatio = 0x1p-16;
  if (p.lo > 0 && p.hi > kWideRatio * p.lo) return p.hi * kCutRatio;
  if (p.hi < 0 && p.lo < kWideRatio * p.hi) return p.lo * kCutRatio;
  return middle(p.lo, p.hi);
}

}  // namespace

/// The steps of f in a finest interval where it has values at both ends, and the continuous pieces between them:
/// ABS(SGN(X-1/3))-1 is 0 up to the step at 1/3 on both sides, but -1 at the double nearest 1/3, where the language
/// reads SGN as 0. A piece ends before the doubles beside the step where the language's rounding gives them the value
/// of the other side, which they then take alone.
void EnclosedSearch::besideSteps(const Interval& i, const Steps::Found& steps) {
  if (!steps.all) {
    if (clearWhateverAWholeStepReads(text_, i.lo, i.hi)) return;
    return undecided_.push_back({i.lo, i.hi});
  }
  // The steps on either side of each piece, none at the ends of the interval.
  Bracket before{i.lo, i.lo};
  for (const Bracket& s : steps.steps) {
    stepPiece(before, before.hi, s.lo, s);
    before = s;
  }
  stepPiece(before, before.hi, i.hi, {i.hi, i.hi});
}

/// A piece where f is continuous between two doubles, each an end of the finest interval or beside a step: where the
/// language's rounding gives the doubles before a step the value beyond it, they are no part of the piece.
void EnclosedSearch::stepPiece(const Bracket& before, double from, double to, const Bracket& after) {
  // A double whose ball keeps 0 out with the sign of the language's value there tells the piece's sign however far
  // that value lies from the ball, as INT(2^X)-2^X beside 1, where it is a rounding of 2 less 2.
  const auto rounded = [&](double x, double beyond) {
    const std::optional<double> v = valueBeyondTheBall(in_, x, beyond);
    if (!v) return false;
    const Enclosure here = in_.enclose(0, x, x);
    return !(*v != 0 && here.regular() && here.excludesZero() && (here.lower > 0) == (*v > 0));
  };
  const double first = from, last = to;
  int k = 0;
  for (; before.lo < before.hi && k < kMostRoundedDoubles && from <= to && rounded(from, before.lo); ++k)
    from = towardsOf(from, kInfinity);
  for (; after.lo < after.hi && k < 2 * kMostRoundedDoubles && from <= to && rounded(to, after.hi); ++k)
    to = towardsOf(to, -kInfinity);
  if (!(from < to)) return;
  if (k >= kMostRoundedDoubles &&
      !(clearOverRoundedDoubles(first, from, before) && clearOverRoundedDoubles(last, to, after)))
    return undecided_.push_back({from, to});
  signAcrossRoundedDoubles(first, from, before);
  signAcrossRoundedDoubles(last, to, after);
  // A ball over a piece that ends at the double beside 0 holds 0 and the step there: the piece is halved, and the
  // halves towards 0 narrow as fast as the places do.
  std::vector<Interval> pending{{from, to}};
  for (std::size_t left = kMostStepPieces; !pending.empty();) {
    const Interval p = pending.back();
    pending.pop_back();
    if (decidedBesideAStep(p)) continue;
    const double mid = cutOf(p);
    if (left == 0 || mid <= p.lo || mid >= p.hi) {
      // Where f is ABS(g) or a square, it touches 0 where g crosses it, between two doubles whose balls hold the
      // corner: the search of g tells the roots of ABS(SGN(3*X+11)*(3*X+11)-EXP(0-30)) at -11/3 ± e^-30/3.
      if (!roots_.addRootsOfItsPartIn(p)) undecided_.push_back({p.lo, p.hi});
      continue;
    }
    --left;
    pending.push_back({mid, p.hi});
    pending.push_back({p.lo, mid});
  }
}

/// The doubles between `rounded` and `kept` that the language's rounding gives a value of the step beside them are
/// left out of the piece that ends at `kept`; where the language's sign there is the other one than the piece's
/// at that end, f changes its sign somewhere between that end and the step, or across the step, and the reals
/// there are not enclosed: the place is named with the step. TAN(FRAC(5*X))-TAN(PI) has a root 2,4·10^-17 before
/// the step at -0,8, between the double nearest -0,8, where 5·X rounds to -4 and the language reads 1,2·10^-16, and
/// the step itself.
void EnclosedSearch::signAcrossRoundedDoubles(double rounded, double kept, const Bracket& step) {
  if (rounded == kept) return;
  const int sign = in_.signAt(0, kept);
  if (sign == 0 || keepsItsSignUpToTheStep(text_, kept, step.lo, step.hi, sign)) return;
  // Or keeps it up to the step's double, while its branches count the roots beyond, up to the other: the language
  // reads 15.16*(SGN(3*X-4)*(3*X-4)-7*EXP(0-165)) below 0 at the double nearest 4/3, where it rounds 3·X to 4, and
  // the roots 4/3 ± 7·e^-165/3 lie between that double and the next.
  const double near = kept < step.lo ? step.lo : step.hi;
  if (in_.signAt(0, near) == sign && rootsByTheBranchesBetween(text_, step.lo, step.hi) &&
      borders_.withoutUndecidedRoots({std::min(kept, near), std::max(kept, near)}))
    return;
  // Or a whole step turns there, whose branch on this side keeps 0 out up to it: FRAC(X^3)-0.5 is 0,5 below ∛3, also
  // at the double below it, where the language reads x³ as 3 and so -0,5.
  if (step.lo < step.hi && clearBeyondAWholeStep(text_, step.lo, step.hi, kept)) return;
  const double towards = rounded < kept ? -kInfinity : kInfinity;
  for (double x = towardsOf(kept, towards);; x = towardsOf(x, towards)) {
    const terms::TermValue v = in_.reading().evaluate(x);
    if (v.usable() && v.value * sign < 0) {
      undecided_.push_back({std::min(kept, step.lo), std::max(kept, step.hi)});
      return;
    }
    if (x == rounded) return;
  }
}

/// Whether the doubles between the step and `kept`, which the language's rounding reads beyond the ball of f, more
/// than the walk over them takes, hold no root: the argument of an INT or FRAC that passes a whole number at the step
/// keeps between two whole numbers up to `kept`, and f there keeps 0 out, as FRAC(X*X) from √3 on, where the language
/// reads x² as the doubles beside 3 and so x² - 3 far beyond its ball.
bool EnclosedSearch::clearOverRoundedDoubles(double rounded, double kept, const Bracket& step) const {
  return rounded == kept || (step.lo < step.hi && clearBeyondAWholeStep(text_, step.lo, step.hi, kept));
}

/// Whether a piece between steps holds no root that is not found, or is a stretch of zeros, which is added.
bool EnclosedSearch::decidedBesideAStep(const Interval& p) {
  Enclosure f = in_.enclose(0, p.lo, p.hi);
  if (const std::optional<Enclosure> fine = f.continuous ? std::nullopt : steps_.besideZero(p)) f = *fine;
  if (f.defined != Defined::Everywhere || !f.continuous) return false;
  if (f.excludesZero()) return true;
  // Beside 0 the ball of a whole part at the usual precision is wider than what f moves by there: |x + 1 - 1| of
  // ABS(X-INT(X)-1) left of 0 holds 0 over any piece at 64 bits.
  if (const std::optional<Enclosure> fine = steps_.besideZero(p);
      fine && fine->defined == Defined::Everywhere && fine->continuous && fine->excludesZero())
    return true;
  if ((f.lower == 0 && f.upper == 0) || zeroStretches_.vanishesOn(p)) {
    zeros_.push_back({p.lo, p.hi});
    return true;
  }
  return borders_.withoutUndecidedRoots(p);
}

/// A double where the language's rounding puts a step's value 0 beside a stretch of zeros on the other side, as
/// INT(3*X)-1 at the double nearest 1/3, where 3·X rounds to 1, belongs to that stretch: its ball, which holds 1/3
/// itself, reads -1 there.
void EnclosedSearch::joinZerosAtSteps(std::vector<Stretch>& stretches) {
  for (const auto& [x, sides] : roots_.exactZeros()) {
    if (std::ranges::any_of(stretches, [x = x](const Stretch& z) { return z.from <= x && x <= z.to; })) continue;
    for (Stretch& z : stretches) {
      if (sides.second == 0 && z.from == towardsOf(x, kInfinity)) z.from = x;
      if (sides.first == 0 && z.to == towardsOf(x, -kInfinity)) z.to = x;
    }
  }
}

}  // namespace search::detail
