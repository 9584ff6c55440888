#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

/// What f does across the place, between two doubles, where a sign or another step of it turns.
enum class AcrossAStep : std::uint8_t {
  Continuous,   ///< f is proven continuous on the whole interval: a change of sign there is a root
  Jump,         ///< the values of f on the two sides are proven apart at the place, and from its value there
  ThroughZero,  ///< the values on the two sides are apart, and f is 0 at the place itself: a root
  Undecided,
};

/// Whether f jumps between `lo` and `hi`, where its enclosure is not continuous. Where the steps that turn there are
/// signs (SGN, HEAVISIDE) of one argument u, f is on each side its branch with the sign read as −1 or +1, and at a
/// zero of u the branch with 0 (1/2): the three are one at every zero of u where they are one once u is written as 0,
/// as sin²x·sgn(sin x), whose branches ±sin²x and 0 all become 0² there, is continuous at π, which lies between two
/// doubles. Branches that keep apart at the place, from that reading or from their series on the two sides, jump:
/// SGN(SIN(X))+1/2, and SIN(X)+(SGN(SIN(X))+1/2)*EXP(0-100) by 2·e^-100. Where f is 0 at the place itself, as
/// SGN(SIN(X)) at π, where the language's sign of 0 is 0, it passes 0 there.
AcrossAStep acrossAStep(std::string_view f, double lo, double hi);

/// Whether f is proven continuous on [lo, hi] as `acrossAStep` proves it and 0 at a place there where the argument of
/// its signs passes 0: with 0 for the argument and for the signs, f is 0 wherever it has a value, as the |sin x| of
/// SIN(X)*SGN(SIN(X)), which touches 0 at π between two doubles.
bool zeroWhereASignTurns(std::string_view f, double lo, double hi);

/// Whether f is 0 on both sides of the place between `lo` and `hi` where the argument of its signs passes 0, and at
/// the place itself, as ABS(SIN(X))-SIN(X)*SGN(SIN(X)) at π, where its branches are ±sin x ∓ sin x and 0.
bool zeroWhereASignTurnsAndBeside(std::string_view f, double lo, double hi);

/// Whether f has no root from the double `from` up to the place between `lo` and `hi` beside it where the argument u
/// of its signs passes 0 once, nor at it or beyond it up to the other double: f without the language's rounding
/// keeps `sign` over the doubles from `from` to the nearer of the two, the branch of that side keeps it over both, and
/// the other branch and f with 0 for u keep 0 out there. 3*SGN(3*X-1)+1 is -2 up to 1/3, though the language reads 1
/// at the double nearest it, where it rounds 3·X to 1; 1 at 1/3 and 4 beyond.
bool keepsItsSignUpToTheStep(std::string_view f, double from, double lo, double hi, int sign);

/// Whether f has no root over the doubles from the nearer of `lo` and `hi` to the double `end` beyond them, beside
/// the place between the two where the argument u of an INT or FRAC passes a whole number k: u keeps between k and
/// the next whole number on that side there, so that f is its branch with INT(u) as that whole part and FRAC(u) as u
/// less it, and that branch keeps 0 out there, by its ball or by its slope and its signs at both ends. FRAC(X*X) is
/// x² - 3 from √3 on, where the language's x², rounded to the doubles beside 3, puts its values far beyond the ball.
bool clearBeyondAWholeStep(std::string_view f, double lo, double hi, double end);

/// Whether the argument u of the one INT or FRAC of f that passes a whole number k strictly between the neighbouring
/// doubles `at` and `beyond` is read by the language at `at` on the side of k where it lies: the language's value of
/// f there is then that step's value on that side, and a 0 of it no root of the step but a rounding elsewhere, as
/// FRAC(3*X)+X^2/7-(X^2/7) at the double above 238/3, where 3·X reads 238 + 2^-45, lost against x²/7.
bool readOnItsSideOfAWholeStep(std::string_view f, double at, double beyond);

/// Whether no step of f turns in [lo, hi] but at the double `place`, one of its ends: the argument of each INT and
/// FRAC keeps between two whole numbers there or reaches the whole number k at `place` alone, where it and its
/// derivatives up to some order are k and 0 and that order's keeps 0 out over the whole of it, and f with each read as
/// its branch there is continuous: COS(X) of FRAC(COS(X)) is 1 at 0 alone, its second derivative -cos x keeping 0 out,
/// though every ball over a part from 0 to 10^-5 reaches 1.
bool noStepTurnsButAt(std::string_view f, double lo, double hi, double place);

/// Whether f has no root in [lo, hi], where the argument u of an INT or FRAC holds one whole number k in its ball
/// there, strictly within k - 1 and k + 1, and no other step turns: f keeps 0 out there with INT(u) as k - 1 and
/// FRAC(u) as u less the whole part below k, with INT(u) as k and FRAC(u) as u less the one above, and at u = k, so
/// that it keeps it wherever u lies. FRAC(SIN(X))-0.5 about π/2, where sin x reaches 1 between two doubles and the
/// balls beside it hold 1 over some million doubles, is 0,5 below 1 and -0,5 at it.
bool clearWhateverAWholeStepReads(std::string_view f, double lo, double hi);

/// Whether f keeps 0 out between the double `at`, where the argument u of its signs is 0, and its neighbour `beyond`,
/// up to `at` itself: u keeps one sign there, and the branch of that side keeps 0 out over both doubles. The ball of
/// SIN(X)*SGN(SIN(X))+EXP(0-1000) over 0 and -5·10^-324 holds 0, as it takes the sign of sin x for any in [-1; 1];
/// its branch -SIN(X)*(0-1)+EXP(0-1000) there is e^-1000 and more.
bool keepsZeroOutBesideAZeroOfItsSigns(std::string_view f, double at, double beyond);

/// What f does on the reals between the neighbouring doubles `at` and `beyond`, up to `at` itself, where a step of f
/// lies at `beyond`: the argument of its signs is exactly 0 there, or that of an INT or FRAC exactly a whole number k,
/// and keeps on one side of it at `at`, being monotone over both, so that f there is one branch, monotone too. The
/// language reads FRAC(2*X)+X^2/7-(X^2/7) as 0 at the double above 86, where FRAC(2·x) = 2^-45 is lost against x²/7,
/// and SGN(X-86)*(X-86)+X^2/7-(X^2/7) likewise; the step's root is 86 itself.
enum class BesideAStep : std::uint8_t {
  Clear,            ///< the branch has the sign of `at` there, and at the step's place 0 or that sign
  RootNearTheStep,  ///< the branch passes 0 once there, between the step and the middle of the two doubles
  Undecided,
};
BesideAStep besideAStepAt(std::string_view f, double at, double beyond);

/// The sign of f at the double `at`, where the argument u of its signs and ABS is exactly 0: f there is its branch
/// with each sign at its value for 0, whose ball keeps 0 out at a precision that parts cancelling about it need, as
/// X^2/7-(X^2/7) beside -8·e^-1426. 0 where that is not proven.
int signAtAZeroOfItsSigns(std::string_view f, double at);

/// How many roots f has strictly between the neighbouring doubles `lo` and `hi`, where the argument u of its signs and
/// ABS is 0 at one of them or passes 0 once between them, as its branches prove: on each side of the zero of u that
/// lies between the doubles, f is the branch of that side, and has one root there where the branch is monotone over
/// both doubles and has one sign at the double and the other at the zero, with 0 for u, none where it has the same
/// sign at both. ABS(X)-EXP(0-1000) is -e^-1000 at 0 and 5·10^-324 less that at the doubles beside it, with one root
/// between 0 and each of them; ABS(X-1/3)-EXP(0-1500) has two between the doubles about 1/3, where its corner lies
/// e^-1500 below 0, far below what halvings at 2048 bits tell. None where that is not proven, or f at a zero of u
/// between the doubles holds 0.
std::optional<int> rootsByTheBranchesBetween(std::string_view f, double lo, double hi);

/// Whether f has no root on the reals from the double `at` out to `far`, `at` left out, where the argument u of its
/// signs and ABS is exactly 0 at `at` and monotone up to `far`: f there is the branch of that side of the zero of u,
/// and that branch keeps its sign, or vanishes at `at` as often as its derivatives allow. (X-1)*ABS(X-1) is -(x-1)^2
/// below 1, whose second derivative keeps 0 out.
bool clearBesideACornerAt(std::string_view f, double at, double far);

/// The part g of f where f is ABS(g) or (g)^2, whose roots are those of f, each touching 0 there: a root of order m
/// of g is one of order 2·m of its square. A factor that is a number other than 0 changes no root, nor does a summand
/// h added and taken away again, as the windows that meet two curves write (ABS(g))+h-(h), wherever h has a value.
/// None for any other form.
struct EvenPart {
  std::string part;
  bool square = false;
  std::string cancelled{};  ///< the sum of the summands that f adds and takes away again
};
std::optional<EvenPart> evenPartOf(std::string_view f);

/// The factors of a product f that may vanish over [lo, hi], joined again, where its other factors are proven free
/// of roots there (f may add and take away a summand that has values all over it): each has values all over it, smooth
/// up to `order`, and its ball keeps 0 out. The roots of f there are those of the rest, with the same orders, and where
/// the rest keeps a sign, f keeps one: (FRAC(3*X)-1)^2 of (FRAC(3*X)-1)^2*EXP(X), with the sign 1 of EXP(X). None where
/// no factor is such, or none is left.
struct ProductRest {
  std::string rest;
  int sign = 1;                     ///< the sign of the factors left out
  std::vector<std::size_t> kept{};  ///< which factors, from 0, the rest is made of
  std::size_t of = 0;               ///< of how many
};
std::optional<ProductRest> restOfAProductOver(std::string_view f, double lo, double hi, int order = 1);

/// The factors of the product f that `kept` names, joined as `restOfAProductOver` joins them, where f has as many
/// factors as the product that it was read from.
std::optional<std::string> factorsAt(std::string_view f, const ProductRest& from, double lo, double hi);

/// The part g of f where f is SQRT(g), whose roots are those of g: none for any other form.
std::optional<std::string> rootPartOf(std::string_view f);

/// Whether a step of f, SGN, HEAVISIDE, INT or FRAC, is proven to turn strictly between the doubles `lo` and `hi`:
/// its argument passes 0 or a whole number there, at no double, as X*X passes 2 between the doubles about √2. With
/// `apartFrom`, only a step whose place is not the shortest decimal of that double either: 10*X passes 1 at 0,1, the
/// decimal of the double above 1/10, while 1,414213562373095, the shorter decimal beside √2, is no place of a step.
bool aStepTurnsBetween(std::string_view f, double lo, double hi, std::optional<double> apartFrom = std::nullopt);

/// What f is at the place between `lo` and `hi` where the argument of its signs passes 0 once, where f keeps away from
/// 0 on both sides of it, over the reals up to the place: SGN(SIN(X))^2 is 1 on both sides of π and 0 at π, which
/// lies between two doubles, a root alone; SIN(X)*SGN(SIN(X))+EXP(0-1000) keeps e^-1000 from 0 there, and has none.
/// `Elsewhere` where no sign of f is proven to turn between the two doubles, as where the argument is 0 at one of them.
enum class AtASignTurn : std::uint8_t { NoRoot, Root, Undecided, Elsewhere };
AtASignTurn atASignTurn(std::string_view f, double lo, double hi);

/// Whether f is 0 at a step that turns between the doubles beside `at`, at a place that no ball at `at` tells apart
/// from it, as `atASignTurn` reads f over those two doubles: SGN(SIN(PI*X)), SGN(SIN(PI*X)^2) and FRAC(TAN(PI*X/4))
/// are 0 at 1, where sin(π·x) is 0 and tan(π·x/4) is 1 with π itself, whose balls at 1 hold 0 and 1 at any
/// precision, while the language reads the double of π and gives 1, 1 and 0,9999999999999999. The root lies on the
/// reals between the two doubles, x one of the doubles about it.
bool zeroWhereAStepTurnsAt(std::string_view f, double at);

/// Where the argument of the signs of f passes 0 once between `lo` and `hi`, and the value of f at the place lies
/// below the limits of its branches on both sides or above both: a minimum or maximum that only the place itself
/// takes, as 0 of SGN(SIN(X))^2 at π between the 1 on both sides, with the bounds of that value. None where neither
/// is proven.
struct ValueAlone {
  bool maximum = false;
  double lower = 0, upper = 0;
};
std::optional<ValueAlone> valueAloneWhereASignTurns(std::string_view f, double lo, double hi);

/// The sign of f at the place strictly between the doubles `lo` and `hi` where one of its steps turns: SGN or
/// HEAVISIDE of an argument that passes 0 once there, read with 0 for it, or INT or FRAC of one that passes a whole
/// number k, read as k and 0. LN(2-SGN(SIN(X))) is ln 2 at π, where the language reads 0 at the double below and ln 3
/// at the one above. 1 or -1, 0 where f is 0 there; none where no step is proven to turn there, f has no value at
/// the place or its sign is not proven.
std::optional<int> signWhereAStepTurns(std::string_view f, double lo, double hi);

/// The slope of f at the place between `lo` and `hi` where the argument of its signs and ABS passes 0 once, where f
/// is continuous there and the slopes of its branches on the two sides are one once the argument is written as 0:
/// those of SIN(X)*ABS(SIN(X)) at π, ±2·sin x·cos x, are both 0 there, as those of X^2*SGN(X)+X/3 at 0 are 1/3. A
/// corner where they are proven apart there, as ±(2·sin x·cos x + cos x) of SIN(X)*ABS(SIN(X))+ABS(SIN(X)). None
/// where neither is proven.
struct SlopeAtASignTurn {
  bool smooth = false;
  double lower = 0, upper = 0;
};
std::optional<SlopeAtASignTurn> slopeWhereASignTurns(std::string_view f, double lo, double hi);

/// Where the value of f at the place of a step lies against its values over the reals on one side of it, out to the
/// double beside it: above them all, below them all, the same as all of them (a level step), or undecided; `Empty`
/// where f has no value there, as SQRT(FRAC(X)) left of 0.
enum class AgainstASide : std::uint8_t { Above, Below, Level, Empty, Undecided };

/// One side of the place of a step, read as the branch that f is there: f with the step's whole part or sign as it is
/// on that side, over the reals from the place out to the double `beside`.
struct StepSide {
  AgainstASide values = AgainstASide::Undecided;
  double beside = 0;
  /// Where the branch is monotone there and its limit at the place is not the value at the place: it comes ever
  /// nearer to that limit without reaching it, from below where `upper`. `value` is the branch at `beside` and
  /// `error` the half width of its ball.
  bool approaches = false, upper = false;
  double value = 0, error = 0;
};

/// The place between or at the neighbouring doubles `lo` and `hi` where the one argument u of the steps of f that
/// turn there passes a whole number (INT, FRAC) or 0 (SGN, HEAVISIDE), with f's value there and its two sides.
/// LN(1+FRAC(X)) is 0 at -1, where its branch on the left, ln(x + 2), rises to 0 and the one on the right, ln(1 + x),
/// falls to -∞ as x comes near -1; FRAC(X*X) is 0 at √2, which lies at no double, and its branches beside it, x² - 1
/// and x² - 2, lie above 0.
struct AtAStep {
  enum class Found : std::uint8_t {
    Place,    ///< the place, its value and its sides are read
    NoStep,   ///< u is proven to pass no whole number (0) there: the enclosure only could not tell
    NoValue,  ///< f has no value at the place
    Unread,   ///< several steps turn there, or one that is not read by branches, or u is not monotone there
  };
  Found found = Found::Unread;
  double lo = 0, hi = 0;        ///< the place: a double where the two are one, else strictly between them
  double lower = 0, upper = 0;  ///< the value of f at the place
  /// The double that stands for the place: the place itself, or the double beside it where the language gives f the
  /// value of the place, as FRAC(7*X) 0 at the double nearest 1/7, where it rounds 7·x to 1. None where no double
  /// has that value, as for FRAC(X*X) at √2.
  std::optional<double> readAt{};
  std::array<StepSide, 2> sides{};  ///< the left side and the right one
};
AtAStep atAStep(std::string_view f, double lo, double hi);

/// The sign of f over the reals from the double `at`, where the argument u of its one step that turns there is exactly
/// its whole number or 0, out to the neighbouring double `beside`, the place itself left out: that of its branch on
/// that side. FRAC(SQRT(X))-0.5 is √x - 5.5 < 0 from 25 to the double above it, where every ball over the two holds the
/// step at 25. None where u does not reach its number at `at` or the branch's sign is not proven.
std::optional<int> signBesideAStepAt(std::string_view f, double at, double beside);

/// f on the reals between the double x and the double `far`, where the one argument u of the steps of f that turn
/// there is exactly a whole number at x (INT, FRAC) or 0 (SGN, HEAVISIDE), monotone up to `far` and short of the next
/// whole number: the text of f with those steps as they are on that side. LN(FRAC(X)) is LN((X-0)) left of 1 and
/// LN((X-1)) right of it. None where no step, or several, turn there. With `side` (-1 or 1), up to the double beside x.
std::optional<std::string> branchBesideAStepAt(std::string_view f, double x, double far);
std::optional<std::string> branchBesideAStepAt(std::string_view f, double x, int side);

/// The sign that f keeps over the reals between the double x, where a step turns, and the double `far`, as the branch
/// of that side proves it: where it has values there, beside a vanishing denominator at x, or being monotone there,
/// with a sign at `far` and 0 or that sign at x. LN((X-0)) rises to 0 at 1, below 0 left of it; (X+1)/(X+2) falls to
/// -∞ right of -2. None where that is not proven.
std::optional<int> signBesideAStepUpTo(std::string_view f, double x, double far);

}  // namespace search
