#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace terms {

class Term;

/// Where a term has usable values (of status valid or step) on an interval.
enum class Defined : std::uint8_t {
  Everywhere,
  Nowhere,
  Partly,  ///< somewhere, or it cannot be told
};

/// What ball arithmetic proves of a term over an interval of X: every value it takes there, where it is defined,
/// lies between `lower` and `upper`.
struct Enclosure {
  double lower = -std::numeric_limits<double>::infinity();
  double upper = std::numeric_limits<double>::infinity();
  Defined defined = Defined::Partly;
  /// No step function of the term jumps inside the interval: INT, SGN, FRAC, "%", TIME and the like keep one piece.
  bool continuous = false;
  /// Where the term is not provably defined, that is only because its value may pass the language's limit (or, in
  /// the mode `Pure`, its enclosure is unbounded): a tighter enclosure of the value may prove it defined.
  bool limitOnly = false;
  /// The term calls a function that has no enclosure: the bounds say nothing.
  bool unsupported = false;
  /// Some value of the language may be clamped at its limit of 10^10 (status 4): it has a value there, though none
  /// that is usable.
  bool mayBeClamped = false;
  /// Where every value of the language is usable or clamped, as those of (LN(X))^100/X right of 3,52: all of them, the
  /// clamped ones too, lie between these. Infinite where some value may be refused, or where the term has none.
  double clampedLower = -std::numeric_limits<double>::infinity();
  double clampedUpper = std::numeric_limits<double>::infinity();
  /// Every value v has log2 |v| ≥ this, also far beyond the doubles; −∞ where 0 may be among them.
  double leastMagnitudeLog2 = -std::numeric_limits<double>::infinity();
  /// Every value v has log2 |v| ≤ this, also far beyond the doubles; +∞ where the values may grow beyond every bound.
  double mostMagnitudeLog2 = std::numeric_limits<double>::infinity();
  /// The bounds as multiples of 2^scale, which tell values beyond the doubles, or below them, apart: every value lies
  /// between scaledLower·2^scale and scaledUpper·2^scale. Within the doubles `scale` is 0 and they are the bounds
  /// themselves.
  double scaledLower = -std::numeric_limits<double>::infinity();
  double scaledUpper = std::numeric_limits<double>::infinity();
  std::int64_t scale = 0;

  bool excludesZero() const { return lower > 0 || upper < 0; }
  bool bounded() const { return std::isfinite(lower) && std::isfinite(upper); }
  /// Bounded, if need be beyond the doubles.
  bool finite() const { return mostMagnitudeLog2 < std::numeric_limits<double>::infinity(); }
  /// Defined and continuous on the whole interval, with finite bounds.
  bool regular() const { return defined == Defined::Everywhere && continuous && bounded(); }
};

/// A term evaluated over whole intervals in ball arithmetic, by the rules of the term language: its domains, its
/// statuses, its limit of 10^10 and its power limits. The mode `Pure` drops every limit on magnitudes and computes
/// with exponents far beyond a double's, as mathematics does; domains stay. The mode `Exact` is `Pure` for a reader of
/// magnitudes far out. Every mode reads PI, É and PHI as the constants π, e and φ themselves, not the doubles nearest
/// to them, as the rules of limits and the exact forms do.
///
/// A ball over a wide interval may hold 0 where the term keeps its sign, as e^(-10^6·x²) on [-6, 6] does: where the
/// signs of its parts prove it (EXP is positive, an odd power keeps the sign, …), the bound that holds 0 becomes the
/// least double of that sign. The mode `Exact` keeps the bounds of the ball, for a reader of magnitudes far out.
///
///     const TermEnclosure f(Term("X^2-2"));
///     if (f.over(1, 2).excludesZero()) ...  // no root in [1, 2]
///
/// Parameters and slots are read from `termspeicher` when it is made.
/// A number m·10^power with 1 ≤ |m| < 10, for a value far beyond the doubles.
struct DecimalPower {
  double mantissa = 0;
  std::int64_t power = 0;
};
/// mantissa·2^exponent in decimal, the power of ten exact however large; 0 stays 0.
DecimalPower decimalPower(double mantissa, std::int64_t exponent);

class TermEnclosure {
 public:
  /// `Decimal` is `Exact` with each number of the term read as the decimal typed for it, the shortest that gives its
  /// double, as 2.2 for 2.2000000000000002: where two values agree to every digit, the decimals typed decide.
  enum class Mode : std::uint8_t { Language, Pure, Exact, Decimal };

  explicit TermEnclosure(const Term& term, Mode mode = Mode::Language);
  TermEnclosure(TermEnclosure&&) noexcept;
  TermEnclosure& operator=(TermEnclosure&&) noexcept;
  ~TermEnclosure();

  /// The enclosure for X in [from, to], computed with `precision` bits.
  Enclosure over(double from, double to, long precision = 64) const;
  Enclosure at(double x, long precision = 64) const { return over(x, x, precision); }
  /// The same with the ball of every part of the term narrowed to its mean-value form at the middle of [from, to],
  /// from its Taylor series: three evaluations for one, which may prove the parts of a long term within the
  /// language's limits where their balls cannot.
  Enclosure centredOver(double from, double to, long precision = 64) const;
  /// The same with the Taylor form of the given order of every part: the parts of a term that cancel to far less
  /// than the width of [from, to] keep within the language's limits where their mean-value forms do not.
  Enclosure taylorOver(double from, double to, int order, long precision = 64) const;
  /// The enclosure at X = mantissa·2^exponent, however large the exponent, or for X from there plus `from` to there
  /// plus `to`.
  Enclosure atScaled(double mantissa, std::int64_t exponent, long precision, double from = 0, double to = 0) const;
  /// Between two doubles where the derivative has opposite signs: the enclosure of the term at the place where the
  /// derivative changes its sign, found by halving at `precision` bits until its sign is no longer known, so at a
  /// place between the doubles where the term may touch 0.
  Enclosure atTurnBetween(double lo, double hi, long precision) const;
  /// The enclosure at that place, and over the two places between which the halving ends, at `sharper` bits and cut
  /// down to the Taylor form at their middle: the latter holds 0 wherever the term reaches 0 there, and keeps 0 out of
  /// a minimum e^-392 above 0 that parts cancelling at `precision` bits hide, as in (3*X-19)^2+E+SIN(X)-SIN(X).
  struct Turn {
    Enclosure at, over;
    /// How far apart the two places are, rounded up: the place where the term turns lies within this of `at`'s.
    double width = 0;
    /// An upper bound on log2 of that width, which goes on below the doubles: at 2048 bits the places lie 2^-2048
    /// apart beside 1/3, where `width` is the least double.
    double widthLog2 = std::numeric_limits<double>::infinity();
  };
  Turn turnBetween(double lo, double hi, long precision, long sharper) const;
  /// The sign of the term at one place less the term at another, each a double (lo = hi) or a single turn between
  /// two doubles, halved as `turnBetween` halves it, at up to 2048 bits, with the values subtracted as balls at
  /// `precision` bits: the maxima 1 ± e^-800·x of SIN(X)^2±EXP(0-800)*X at π/2 and 3π/2, which the doubles of their
  /// values and of the places about them cannot tell apart. Nothing where the balls do not tell.
  std::optional<int> valuesCompared(std::pair<double, double> first, std::pair<double, double> second,
                                    long precision) const;
  /// The same, with the place where the halving ends written beyond the doubles: for each number k of decimals from
  /// 0 to `decimals`, the two ends of its last bracket times 10^k, rounded to whole numbers, in decimal. Where they
  /// agree, the turn is proven to k decimals: far out, where the doubles lie 0,125 apart, SIN(X)^2 has its maximum 1
  /// at 999999999999999,4611, while the double nearest it is 999999999999999,5, where the value is 0,9985. With
  /// `order` 2 the halving follows the signs of the second derivative, to the place where the slope turns.
  struct TurnPlace {
    Turn turn;
    std::vector<std::pair<std::string, std::string>> rounded;
    Enclosure slope{};  ///< the first derivative over the last bracket, at `sharper` bits
    /// Where the tangent at the turn meets X = 0, the term less its slope times X over the last bracket, rounded as
    /// `rounded` is; empty where the term is not smooth there.
    std::vector<std::pair<std::string, std::string>> intercept{};
    Enclosure interceptBounds{};  ///< the same as bounds, which tell a tiny intercept from 0
  };
  TurnPlace turnPlaceBetween(double lo, double hi, int decimals, long precision, long sharper, int order = 1) const;
  /// The slopes at the `count` roots between lo and hi, ascending, each over a piece that halving at `precision`
  /// bits leaves about it, where the derivatives prove that many simple roots there: that of order `count` keeps its
  /// sign, and each lower one has its signs alternate between the roots of the one above. The roots 1 ± e^-140 of
  /// (X-1)^2-EXP(0-280) have the slopes ∓2·e^-140, which no double beside 1 tells. None where that is not proven.
  std::optional<std::vector<Enclosure>> slopesAtRootsBetween(double lo, double hi, int count, long precision) const;
  /// A root of the derivative of some order that `rootsApartBetween` tells from the others between the same doubles.
  struct RootApart {
    /// How often it counts: odd where the derivative changes its sign. More than once only on lo or hi.
    int multiplicity = 1;
    std::optional<double> atDouble{};  ///< the double it lies on, where the derivative is exactly 0 there
    /// The ends of the piece about it, each rounded towards the other, so that each compares with any double as the
    /// end itself does: the piece lies before the double d where `to` < d.
    double from = 0, to = 0;
    /// The ends of the piece about it times 10^k, rounded to whole numbers, in decimal, for k from 0 to `decimals`.
    std::vector<std::pair<std::string, std::string>> rounded{};
    Enclosure value{}, slope{};  ///< the term and its first derivative over the piece
    Enclosure beyond{};          ///< the derivative of the order above over the piece, whose sign tells the turn
    /// Where the tangent there meets X = 0, rounded as `rounded` is, and its bounds; empty where the term is not
    /// smooth there.
    std::vector<std::pair<std::string, std::string>> intercept{};
    Enclosure interceptBounds{};
  };
  /// The `count` roots of the derivative of order `order` between lo and hi, ascending, as `slopesAtRootsBetween`
  /// proves them, where a root may also lie on lo or hi: the derivative of (X-4.67)*(X-4.670000000000001)^2 vanishes
  /// at the second double and at a third of the way from the first, where the maximum is 4·u³/27 for their distance
  /// u, and the second derivative at two thirds. None where that is not proven.
  std::optional<std::vector<RootApart>> rootsApartBetween(double lo, double hi, int count, int order, int decimals,
                                                          long precision) const;
  /// The turns of the derivative of order `order` over the reals between lo and hi, where steps of the term (ABS, a
  /// sign) turn there, each told from the others by halving at `precision` bits and more: a piece keeps one sign by
  /// its Taylor series where no step turns on it, and else by each mix of its branches, every step read on one side
  /// of its own turn. ABS(ABS(X-1/3)-EXP(0-100)) has minima at 1/3 ± e^-100 and a maximum at 1/3, all between the
  /// doubles about 1/3. Each turn as `rootsApartBetween` gives it, with its value over its piece; `beyond` holds the
  /// sign with which the derivative turns, as at a corner the derivative above has none.
  struct TurnsAcross {
    int kinks = 0;  ///< the steps that turn between lo and hi, read on the side of their turn; 0 where none does
    std::optional<std::vector<RootApart>> turns{};  ///< none where the halving does not prove them all
  };
  TurnsAcross turnsAcross(double lo, double hi, int order, int decimals, long precision) const;
  /// The same halving over the reals between lo and hi, where the term may be smooth all over: a piece keeps one sign,
  /// or its derivative of the order above keeps one and its ends tell whether it turns. The turns of a sine so fast
  /// that its argument moves 7 from one double to the next, where no derivative keeps its sign over the doubles, as
  /// `rootsApartBetween` needs. `kinks` is 0.
  TurnsAcross turnsBetween(double lo, double hi, int order, int decimals, long precision) const;
  /// What the term shows beside the place where its values end.
  struct BesideBorder {
    /// The enclosures over pieces that reach from places on the side of the values, each 2^-depth of the distance
    /// of the doubles from the place where the values end, across that place to the first place found without a
    /// value: one for each depth, in the order given, each bounding the term at every place of its piece where it has
    /// a value; none where the halving cannot tell at some place whether the term has a value there.
    std::vector<Enclosure> pieces;
    /// Whether the values end at the double without a value itself, as those of X*LN(X) at 0: the term has values
    /// at every place between the doubles.
    bool endAtTheDouble = false;
    /// Whether they end at the double with a value itself, as those of X^X at -1, or of ARCCOS(3*X-1) at the doubles
    /// left of 0 where the language rounds 3·x - 1 to -1: the term has none at any place found between the doubles,
    /// and the pieces reach across that double.
    bool endAtTheValue = false;
  };
  /// Between two neighbouring doubles where the term has a value at `defined` and none at `beyond`: the place where
  /// the values end, found by halving at `precision` bits, and the values beside it.
  BesideBorder besideBorder(double defined, double beyond, std::span<const int> depths, long precision) const;
  /// Whether the term has one root, and one only, between the neighbouring doubles `away` and `border`, where it has
  /// the sign `signAway` at `away`, the other at `border` and no value just beyond `border`, its slope having no bound
  /// there: over pieces that close in on `border`, each 2^-`step` as far from it as the last, down to 2^-`deepest` of
  /// the doubles' distance, the term is continuous and its slope keeps one sign, until the ball over what is left up
  /// to `border` keeps the sign there at every place where the term has a value. SQRT(1-X)-EXP(0-40) has its root
  /// at 1 - e^-80, between 1 - 2^-53 and 1.
  bool oneRootUpToTheBorder(double away, double border, int signAway, int step, int deepest, long precision) const;
  /// The enclosures of the derivative of the given order, 0 for the term without the language's limits, from its
  /// Taylor series over each of `parts` equal pieces of [from, to], whose ends need not be doubles: the ball over two
  /// neighbouring doubles next to a pole, as wide as their distance from it, holds 0 for the third derivative of
  /// X^3/(X^2-1) beside 1, where those over their parts keep it out.
  std::vector<Enclosure> derivativeOverParts(double from, double to, int parts, int order, long precision) const;
  /// A root of the derivative of some order between two doubles that `rootsBetween` proves: how often it counts, and
  /// the neighbouring doubles about it, or the one double it lies on.
  struct RootBetween {
    int multiplicity = 1;
    double lo = 0, hi = 0;
  };
  struct RootsBetween {
    std::vector<RootBetween> roots;  ///< in order
    bool proven = false;             ///< the roots are all there are between lo and hi
    int evaluations = 0;             ///< Taylor series computed, at `precision` bits
  };
  /// The roots of the derivative of the order `order`, 0 for the term without the language's limits, between the
  /// doubles lo and hi, each with its multiplicity, counted by the signs of its derivatives up to the first that keeps
  /// 0 out over [lo, hi], at the places between where the next one vanishes: two double roots where
  /// ((X-1/3)^2-EXP(0-280))^2 has them, 1/3 ± e^-140, which no value or derivative at a double tells from one root of
  /// order 4. A place where a derivative holds 0 at `precision` bits, narrowed to 2^-(precision/4) of [lo, hi], counts
  /// as a root of it. Not proven where a sign at lo or hi is not told, or no derivative keeps 0 out.
  RootsBetween rootsBetween(double lo, double hi, int order, long precision) const;
  /// The simple roots of the term without the language's limits between the doubles lo and hi, counted over the reals
  /// between them: [lo, hi] is halved at `precision` bits until each piece keeps 0 out or its slope does, which then
  /// holds one root where its ends have opposite signs, and is halved on until that root lies between two neighbouring
  /// doubles or on one. SIN((X-1)*67108864*67108864*4) turns 16 times between two neighbouring doubles beside 1, and
  /// crosses 0 five times there. A 0 exactly at lo or hi is no root of the count. Not proven where a piece is not
  /// continuous, a sign at a place is not told, or `mostPieces` halvings do not decide every piece, as beside a root
  /// that touches 0.
  RootsBetween simpleRootsBetween(double lo, double hi, int mostPieces, long precision) const;
  /// The term on each side of a place between two neighbouring doubles, with the signs `signLo` and `signHi` there,
  /// where a part of it may have no bound, as TAN(X) between the doubles about π/2: the place is found by halving at
  /// `precision` bits down to 2^-`depth` of the distance of the doubles, as far as the sign at the middle tells it, or,
  /// where the signs agree, the balls over the halves, one of which keeps that sign; each side is enclosed over whole
  /// pieces that close in on it, each half as far from it as the last, from the double to the place.
  struct BesidePlace {
    /// From the double inwards; the last piece ends where the halving ended, at most 2^-`depth` of the distance of
    /// the doubles from the place.
    std::vector<Enclosure> left, right;
    /// Whether the halving reached that depth: where it ended before, the place is not told apart from what lies
    /// beside it, as a root between the same two doubles.
    bool reached = false;
  };
  BesidePlace besidePlaceBetween(double lo, double hi, int signLo, int signHi, int depth, long precision) const;
  /// The enclosure at X = floor(mantissa·2^exponent) + offset, a whole number however large.
  Enclosure atWhole(double mantissa, std::int64_t exponent, long offset, long precision) const;

  /// The enclosure of the derivative of the given order, from 1 on, over [from, to], from the term's Taylor series
  /// without the language's limits. It is defined everywhere only where every step of the term is smooth there.
  Enclosure derivativeOver(double from, double to, int order, long precision = 64) const;
  /// The term without the language's limits and its derivatives up to the order `highest` over [from, to], all from
  /// one Taylor series, for the cost of the highest alone: element k is the k-th derivative.
  std::vector<Enclosure> derivativesOver(double from, double to, int highest, long precision = 64) const;
  /// The same, each also enclosed by its Taylor polynomial at the middle of [from, to] with a remainder over the
  /// whole of it, and narrowed to that where it is narrower: the balls of a term whose parts cancel lose much over a
  /// wide interval, its Taylor form only a power of the width. Element 0 is the term without the language's limits.
  std::vector<Enclosure> centredDerivativesOver(double from, double to, int highest, long precision = 64) const;

  /// What the branches of the term tell at a place where it has a corner or a step: where the arguments of its ABS,
  /// SGN, HEAVISIDE and INT (and the tooth of SZ) reach the value at which these turn, each passing it once, the term
  /// on each side of that place is the branch that reads every such step as on that side, as |x| is -x left of 0.
  struct Kink {
    int kinks = 0;  ///< the steps that turn there
    /// The values or the slopes of the two branches are proven different: f has no slope there.
    bool apart = false;
    /// The values of the two branches are proven different: f jumps there.
    bool valuesApart = false;
    /// At a single place: the branches are proven to share the term's value and their slope, as those of X*ABS(X) at
    /// 0, which are exactly 0, or those of X*ABS(X)+X/3, which no step changes to first order.
    bool alike = false;
    /// The term is proven continuous there: no sign or INT turns, or at a single place the branches share its value.
    bool continuous = false;
    Enclosure slope;  ///< of the branch on the left
  };
  /// The kink over [from, to], where each of its branches is proven to be the term itself on its side: at a single
  /// place (from = to) where each such argument holds its turning value exactly; over an interval where each step
  /// takes the branch at the end of the interval on that side too, so that the place lies within. None where another
  /// step is not smooth there, as SQRT at 0, or none turns.
  std::optional<Kink> kinkWithin(double from, double to, long precision = 64) const;

  /// The sign of the term at every place from `near` to `far`, both beside `gap` on one side, where the term is a
  /// quotient, or a sum or product with one, whose denominator vanishes at `gap` to an order that its Taylor series
  /// there proves: the sign of t^(k-j) times the quotient of what remains of the series of numerator and denominator
  /// once t^k and t^j are taken out, with t = x - gap. 0 where that proves no sign.
  int signBesideAVanishingQuotient(double gap, double near, double far, long precision = 64) const;
  /// The sign of the slope of such a term at every place from `near` to `far`, from the series of numerator and
  /// denominator at `gap` and their derivatives, whose last coefficients are those over the side: -x/3 for SIN(X)/X
  /// beside 0. `near` lies within 2^20 of `far` in ratio of their distances from the gap. 0 where that proves no sign.
  int slopeSignBesideAVanishingQuotient(double gap, double near, double far, long precision = 64) const;
  /// The same from the gap itself, left out, to `far`, from one ball over the side: where it proves a sign, the term
  /// has no root and no other pole between the gap and `far`. Nothing where the term is no quotient whose denominator
  /// vanishes at the gap.
  std::optional<int> signUpToAVanishingQuotient(double gap, double far, long precision = 64) const;
  /// The values from the gap, left out, to `far`, where the term is such a quotient and its numerator vanishes at the
  /// gap at least to the order of the denominator: those of SIN(X)/X beside 0 lie between sin 1 and 1 up to 1.
  /// Unbounded where it is no such quotient. The language's limits are not read.
  Enclosure upToAVanishingQuotient(double gap, double far, long precision = 64) const;
  /// About x, where the term is a quotient of parts with Taylor series whose denominator does not vanish to every order
  /// at x, so that finite limits from both sides of x are one: whether its numerator is proven to vanish at least to
  /// the denominator's order, a removable gap. Nothing where it is no such quotient.
  std::optional<bool> removableAt(double x, long precision = 64) const;
  /// Where the term is a quotient, or a sum or product with one: whether its numerator keeps 0 out over [lo, hi] and
  /// its denominator is bounded there, so that the term has no root there, whatever poles it has. Nothing where it is
  /// no quotient.
  std::optional<bool> quotientWithoutRootsOver(double lo, double hi, long precision = 64) const;
  /// Whether the term is a quotient whose numerator keeps 0 out at the pole `at` but has a bounded ball over [lo, hi]
  /// that holds 0: a root may lie there. Tan, cot, sec and csc count as quotients of sines and cosines, Γ and ψ below
  /// 1/2 as those of their reflection. Nothing where the ball of the numerator at the pole holds 0 without being 0,
  /// which a higher precision may tell.
  std::optional<bool> quotientNumeratorMayVanishOver(double at, double lo, double hi, long precision = 64) const;
  /// Whether the term is a quotient with a pole between lo and hi: its numerator keeps 0 out over [lo, hi] and its
  /// denominator, or the base of a whole power it ends with, changes its sign from lo to hi. Nothing where it is no
  /// quotient.
  std::optional<bool> quotientPoleWithin(double lo, double hi, long precision = 64) const;
  /// Whether the term is a quotient whose denominator, or the base of a whole power it ends with, is monotone over
  /// [lo, hi], so that the term has one pole there at most. Nothing where it is no quotient.
  std::optional<bool> quotientWithOnePoleAtMostOver(double lo, double hi, long precision = 64) const;
  /// Whether the term is a quotient whose parts are continuous over [lo, hi] and whose denominator keeps 0 out there,
  /// as 1/COT(X) about π. Nothing where it is no quotient.
  std::optional<bool> quotientContinuousOver(double lo, double hi, long precision = 64) const;
  /// Whether the term keeps one sign wherever it has a value in [lo, hi]: by the signs its steps prove, as e^u, by its
  /// ball, or as a whole part plus a number that is not whole.
  bool keepsSignWhereDefinedOver(double lo, double hi, long precision = 64) const;

  /// Whether every function the term calls has an enclosure.
  bool supported() const;
  /// Whether every function the term calls has a Taylor series too, from which its derivatives are enclosed: AI and
  /// BI, the Jacobi functions and BETA have none.
  bool hasSeries() const;
  /// Whether a step may give the term a value back after a failure (SGN, INT, a slot, …), which is then no value of
  /// the term in mathematics.
  bool revives() const;

 private:
  struct Evaluator;
  std::unique_ptr<Evaluator> evaluator_;
};

}  // namespace terms
