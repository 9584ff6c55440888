#include "terms/enclosure.h"

#if __has_include(<flint/arb_hypgeom.h>)
#include <flint/arb.h>
#include <flint/arb_hypgeom.h>
#include <flint/arb_poly.h>
#else
#include <arb.h>
#include <arb_hypgeom.h>
#include <arb_poly.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <deque>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "terms/arb_ball.h"
#include "terms/program.h"
#include "terms/special_functions.h"

namespace terms {
namespace {

using std::numbers::pi;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// A real number that Arb owns.
class Real {
 public:
  Real() { arf_init(x_); }
  Real(const Real&) = delete;
  Real& operator=(const Real&) = delete;
  ~Real() { arf_clear(x_); }
  operator arf_ptr() { return x_; }
  operator arf_srcptr() const { return x_; }

 private:
  arf_t x_;
};

/// A bound as a double, rounded outwards; one too small for the doubles keeps its sign.
double boundOf(const Real& bound, arf_rnd_t rounding) {
  const double v = arf_get_d(bound, rounding);
  if (v == 0 && !arf_is_zero(bound)) return std::copysign(std::numeric_limits<double>::denorm_min(), arf_sgn(bound));
  return v;
}

double lowerOf(const Ball& a) {
  if (!arb_is_finite(a)) return -kInfinity;
  Real bound;
  arb_get_lbound_arf(bound, a, 64);
  return boundOf(bound, ARF_RND_FLOOR);
}

double upperOf(const Ball& a) {
  if (!arb_is_finite(a)) return kInfinity;
  Real bound;
  arb_get_ubound_arf(bound, a, 64);
  return boundOf(bound, ARF_RND_CEIL);
}

/// The least and the largest magnitude in a ball, rounded outwards.
double leastMagnitude(const Ball& a) {
  if (!arb_is_finite(a)) return 0;
  Real bound;
  arb_get_abs_lbound_arf(bound, a, 64);
  return arf_get_d(bound, ARF_RND_FLOOR);
}

/// A lower bound on log2 of the magnitudes in a ball, which goes on where the doubles end; −∞ where 0 may be among
/// them.
double leastMagnitudeLog2(const Ball& a) {
  if (!arb_is_finite(a) || arb_contains_zero(a)) return -kInfinity;
  Real bound;
  arb_get_abs_lbound_arf(bound, a, 64);
  if (arf_is_zero(bound)) return -kInfinity;
  return fmpz_get_d(ARF_EXPREF(static_cast<arf_ptr>(bound))) - 1;  // bound = m·2^e with 1/2 ≤ m < 1
}

/// An upper bound on log2 of the magnitudes in a ball, which goes on where the doubles end; +∞ where it is unbounded.
double mostMagnitudeLog2(const Ball& a) {
  if (!arb_is_finite(a)) return kInfinity;
  Real bound;
  arb_get_abs_ubound_arf(bound, a, 64);
  if (arf_is_zero(bound)) return -kInfinity;
  return fmpz_get_d(ARF_EXPREF(static_cast<arf_ptr>(bound)));  // bound = m·2^e with 1/2 ≤ m < 1
}

/// Beyond 2^this the doubles end, and the bounds are written as multiples of a power of two.
constexpr std::int64_t kLargestUnscaled = 1000;
/// Scales up to 2^62 are written; beyond them the bounds say nothing.
constexpr std::int64_t kLargestScale = std::int64_t{1} << 62;

/// The scaled bounds of `Enclosure`: the ball's own where its magnitudes are doubles, or its ends over the power of
/// two of its largest magnitude, where that is beyond the doubles or, for a ball without 0, below them.
void setScaledBounds(Enclosure& e, const Ball& a) {
  e.scaledLower = e.lower;
  e.scaledUpper = e.upper;
  e.scale = 0;
  if (!arb_is_finite(a)) return;
  Real bound;
  arb_get_abs_ubound_arf(bound, a, 64);
  if (arf_is_zero(bound)) return;
  const fmpz* exponent = ARF_EXPREF(static_cast<arf_ptr>(bound));
  // Far below the scales the doubles, all but 0, say as much.
  const bool tiny = fmpz_cmp_si(exponent, -kLargestUnscaled) < 0 && fmpz_cmp_si(exponent, -kLargestScale) >= 0 &&
                    !arb_contains_zero(a);
  if (fmpz_cmp_si(exponent, kLargestUnscaled) <= 0 && !tiny) return;
  if (fmpz_cmp_si(exponent, kLargestScale) > 0) {
    e.scaledLower = -kInfinity;
    e.scaledUpper = kInfinity;
    return;
  }
  e.scale = fmpz_get_si(exponent);
  Ball scaled;
  arb_mul_2exp_si(scaled, a, -e.scale);
  e.scaledLower = lowerOf(scaled);
  e.scaledUpper = upperOf(scaled);
}

/// What a ball proves of a value that is defined over all of it.
Enclosure enclosureOfBall(const Ball& a) {
  Enclosure e;
  if (!arb_is_finite(a)) return e;
  e.defined = Defined::Everywhere;
  e.continuous = true;
  e.lower = lowerOf(a);
  e.upper = upperOf(a);
  e.leastMagnitudeLog2 = leastMagnitudeLog2(a);
  e.mostMagnitudeLog2 = mostMagnitudeLog2(a);
  setScaledBounds(e, a);
  return e;
}

double largestMagnitude(const Ball& a) {
  if (!arb_is_finite(a)) return kInfinity;
  Real bound;
  arb_get_abs_ubound_arf(bound, a, 64);
  return arf_get_d(bound, ARF_RND_CEIL);
}

/// Whether a condition holds for every value of a ball, for none, or it cannot be told.
enum class Tri : std::uint8_t { Never, Maybe, Always };

Tri tri(bool always, bool never) { return always ? Tri::Always : never ? Tri::Never : Tri::Maybe; }
Tri anyOf(Tri a, Tri b) {
  if (a == Tri::Always || b == Tri::Always) return Tri::Always;
  return a == Tri::Never && b == Tri::Never ? Tri::Never : Tri::Maybe;
}
Tri allOf(Tri a, Tri b) {
  if (a == Tri::Never || b == Tri::Never) return Tri::Never;
  return a == Tri::Always && b == Tri::Always ? Tri::Always : Tri::Maybe;
}
Tri notOf(Tri a) { return a == Tri::Always ? Tri::Never : a == Tri::Never ? Tri::Always : Tri::Maybe; }

Tri positive(const Ball& a) { return tri(arb_is_positive(a), arb_is_nonpositive(a)); }
Tri negative(const Ball& a) { return tri(arb_is_negative(a), arb_is_nonnegative(a)); }
Tri zero(const Ball& a) { return tri(arb_is_zero(a), !arb_contains_zero(a)); }
/// The ends of a ball, or the least and the largest of its magnitudes, compared with a double exactly, at the
/// precision of the ball: a ball 1 - 2^-200 lies below 1, though its bounds as doubles round to 1. Each is the sign of
/// the bound less the double; a ball that is not finite has ends at ±∞ and magnitudes from 0 to ∞.
using BoundOf = void (*)(arf_t, const arb_t, slong);
int compared(const Ball& a, BoundOf bound, double with) {
  Real end, other;
  bound(end, a, std::max<slong>(arb_bits(a), 64) + 64);
  arf_set_d(other, with);
  return arf_cmp(end, other);
}
/// The same, for speed, from two doubles `below` and `above` that hold the end between them: only where `with` lies
/// between them too is the end compared exactly. (A bound rounded to 64 bits and then to a double lies within two
/// doubles of the end.)
int comparedFast(const Ball& a, BoundOf bound, double below, double above, double with) {
  if (below > with) return 1;
  if (above < with) return -1;
  return compared(a, bound, with);
}
int lowerEnd(const Ball& a, double with) {
  if (!arb_is_finite(a)) return -1;
  const double l = lowerOf(a);
  return comparedFast(a, arb_get_lbound_arf, l, std::nextafter(std::nextafter(l, kInfinity), kInfinity), with);
}
int upperEnd(const Ball& a, double with) {
  if (!arb_is_finite(a)) return 1;
  const double u = upperOf(a);
  return comparedFast(a, arb_get_ubound_arf, std::nextafter(std::nextafter(u, -kInfinity), -kInfinity), u, with);
}
int leastSize(const Ball& a, double with) {
  if (!arb_is_finite(a)) return (0 > with) - (0 < with);
  const double l = leastMagnitude(a);
  return comparedFast(a, arb_get_abs_lbound_arf, l, std::nextafter(std::nextafter(l, kInfinity), kInfinity), with);
}
int largestSize(const Ball& a, double with) {
  if (!arb_is_finite(a)) return 1;
  const double u = largestMagnitude(a);
  return comparedFast(a, arb_get_abs_ubound_arf, std::nextafter(std::nextafter(u, -kInfinity), -kInfinity), u, with);
}

Tri above(const Ball& a, double bound) { return tri(lowerEnd(a, bound) > 0, upperEnd(a, bound) <= 0); }
Tri below(const Ball& a, double bound) { return tri(upperEnd(a, bound) < 0, lowerEnd(a, bound) >= 0); }
/// Whether every magnitude in a finite ball lies below a positive bound, as its midpoint and radius tell without a
/// conversion: most parts of a term lie far below the language's limit of 10^10.
bool wellBelow(const Ball& a, double bound) {
  if (!arb_is_finite(a) || !(bound > 0) || !std::isfinite(bound)) return false;
  mag_t size;
  mag_init(size);
  arb_get_mag(size, a);
  const bool below = mag_cmp_2exp_si(size, std::ilogb(bound)) < 0;  // |a| < 2^ilogb(bound) <= bound
  mag_clear(size);
  return below;
}

Tri magnitudeAbove(const Ball& a, double bound) {
  if (wellBelow(a, bound)) return Tri::Never;
  return tri(leastSize(a, bound) > 0, largestSize(a, bound) <= 0);
}
Tri magnitudeAtLeast(const Ball& a, double bound) {
  if (wellBelow(a, bound)) return Tri::Never;
  return tri(leastSize(a, bound) >= 0, largestSize(a, bound) < 0);
}
Tri magnitudeBelow(const Ball& a, double bound) { return notOf(magnitudeAtLeast(a, bound)); }

/// Whether |a| lies outside [1/limit, limit], as a power of the language must not.
Tri outsideLimits(const Ball& a, double limit) {
  return tri(leastSize(a, limit) > 0 || largestSize(a, 1 / limit) < 0,
             largestSize(a, limit) <= 0 && leastSize(a, 1 / limit) >= 0);
}

/// The statuses an evaluation may have reached: the set of pairs of the current status and the failure that
/// `StatusTracker` keeps, so that a later report acts on each as the language's own tracker would.
class Statuses {
 public:
  void report(TermStatus status, Tri when = Tri::Always) {
    if (when == Tri::Never) return;
    const std::uint16_t reported = mapped(status);
    pairs_ = when == Tri::Always ? reported : pairs_ | reported;
  }

  /// `yes` where `when` holds, else `no`.
  void reportEither(Tri when, TermStatus yes, TermStatus no) {
    if (when == Tri::Always) return report(yes);
    if (when == Tri::Never) return report(no);
    pairs_ = mapped(yes) | mapped(no);
  }

  /// Each of the statuses in `possible`, a set of bits 1 << status.
  void reportAny(std::uint8_t possible) {
    std::uint16_t result = 0;
    for (int s = 0; s < 5; ++s) {
      if (possible & (1 << s)) result |= mapped(static_cast<TermStatus>(s));
    }
    pairs_ = result;
  }

  /// The language's power gives up on a value that is out of domain or clamped.
  void failWhereClampedOrOutOfDomain() {
    std::uint16_t result = 0;
    for (int i = 0; i < kPairs; ++i) {
      if (!(pairs_ & (1 << i))) continue;
      const int current = i / 3;
      result |= current == kOutOfDomain || current == kClamped ? after(i, kOutOfDomain) : 1 << i;
    }
    pairs_ = result;
  }

  /// The possible current statuses, as bits 1 << status.
  std::uint8_t currents() const {
    std::uint8_t result = 0;
    for (int i = 0; i < kPairs; ++i) {
      if (pairs_ & (1 << i)) result |= 1 << (i / 3);
    }
    return result;
  }

 private:
  static constexpr int kPairs = 15;  // five current statuses times three failures: none, malformed, out of domain

  static std::uint16_t after(int pair, TermStatus status) {
    int current = pair / 3, failure = pair % 3;
    if (status == kMalformed || status == kOutOfDomain) failure = status;
    const bool claimsValidity = status == kValid || status == kStep;
    current = claimsValidity && failure != kValid ? failure : status;
    return static_cast<std::uint16_t>(1 << (current * 3 + failure));
  }

  std::uint16_t mapped(TermStatus status) const {
    std::uint16_t result = 0;
    for (int i = 0; i < kPairs; ++i) {
      if (pairs_ & (1 << i)) result |= after(i, status);
    }
    return result;
  }

  std::uint16_t pairs_ = 1;  // valid, without failure
};

constexpr std::uint8_t kUsable = 1 << kValid | 1 << kStep;

class BallEvaluator;

/// What one evaluation carries along besides its stack.
struct Context {
  slong precision = 64;
  bool pure = false;
  /// Every other number is the decimal typed for it.
  bool decimalConstants = false;
  Statuses status;
  bool continuous = true;
  bool unsupported = false;
  Ball p, q, r;
  const BallEvaluator* evaluator = nullptr;
  /// A later step may report a valid status after one that is not usable, and so bring its value back.
  bool revivable = true;
  unsigned runningSlots = 0;
  int depth = 0;

  double limit() const { return pure ? kInfinity : kTooLarge; }
};

void setConstant(Ball& a, double value) { arb_set_d(a, value); }

/// A number of the term. PI, É and PHI come as the doubles nearest to them, and far out, as in x·(arctan x − π/2),
/// that difference decides a limit: the mode `Exact` takes the constants themselves.
/// The shortest decimal that gives `value`, m·10^e: whole numbers and those it writes with few digits are exact.
void setDecimal(Ball& a, double value, slong precision) {
  std::array<char, 32> shortest{};
  const std::string text(shortest.data(), std::to_chars(shortest.begin(), shortest.end(), value).ptr);  // 2.2, 1e-300
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, e);
  const std::size_t point = digits.find('.');
  long exponent = e == std::string::npos ? 0 : std::stol(text.substr(e + 1));
  if (point != std::string::npos) {
    exponent -= static_cast<long>(digits.size() - point - 1);
    digits.erase(point, 1);
  }
  fmpz_t m;
  fmpz_init(m);
  fmpz_set_str(m, digits.c_str(), 10);
  Ball power;
  arb_ui_pow_ui(power, 10, static_cast<ulong>(std::abs(exponent)), precision);
  arb_set_fmpz(a, m);
  fmpz_clear(m);
  if (exponent >= 0) return arb_mul(a, a, power, precision);
  arb_div(a, a, power, precision);
}

/// A number of the term in the reading `decimal` (as `Context` names it), for its values and its series alike. PI, É
/// and PHI are π, e and φ themselves in every reading, as the rules of limits and the exact forms take them: read as
/// their doubles, (ARCSIN(X)-PI/2)/SQRT(1-X) would rise beyond every bound within 10^-32 of 1, where it comes near
/// -√2, and a series could not prove ARCTAN(X)+ARCTAN(1/X)-PI/2 0 where its values are.
void setNumber(Ball& a, double value, bool decimal, slong precision) {
  if (value == std::numbers::pi) return arb_const_pi(a, precision);
  if (value == std::numbers::e) return arb_const_e(a, precision);
  if (value == std::numbers::phi) {
    arb_sqrt_ui(a, 5, precision);
    arb_add_ui(a, a, 1, precision);
    return arb_mul_2exp_si(a, a, -1);
  }
  if (decimal) return setDecimal(a, value, precision);
  arb_set_d(a, value);
}

void setNumber(Ball& a, double value, const Context& c) { setNumber(a, value, c.decimalConstants, c.precision); }

/// The ball cut down to [lo, hi]; a ball that lies outside becomes the nearer end.
void restrictTo(Ball& a, double lo, double hi, slong precision) {
  Real l, h, bound;
  if (arb_is_finite(a)) {
    arb_get_lbound_arf(l, a, precision);
    arb_get_ubound_arf(h, a, precision);
  } else {
    arf_neg_inf(l);
    arf_pos_inf(h);
  }
  arf_set_d(bound, lo);
  arf_max(l, l, bound);
  arf_set_d(bound, hi);
  arf_min(h, h, bound);
  if (arf_cmp(l, h) > 0) {
    if (arf_cmp_d(l, hi) > 0) {
      arf_set(l, h);  // the ball lies above the range
    } else {
      arf_set(h, l);
    }
  }
  if (!arf_is_finite(l) || !arf_is_finite(h)) return arb_indeterminate(a);
  arb_set_interval_arf(a, l, h, precision);
}

/// Reports `status` where `when` holds. Where it always does the value is `value`; where it may, `value` joins it.
/// Returns whether the value is settled.
bool replaceWhere(Ball& a, Context& c, Tri when, TermStatus status, double value) {
  c.status.report(status, when);
  if (when == Tri::Always) setConstant(a, value);
  return when == Tri::Always;
}

/// Where `when` may hold, the language's replacement `value` joins the ball. A replacement that comes with a status
/// that is not usable matters only where a later step may report a valid status again (SGN, INT, a slot, …).
void joinWhere(Ball& a, Context& c, Tri when, double value, bool unusable = false) {
  if (when != Tri::Maybe || (unusable && !c.revivable)) return;
  Ball v(value);
  arb_union(a, a, v, c.precision);
}

/// Outside the domain where `outside` holds; the ball is cut down to [lo, hi] where it only may. Returns whether the
/// value still has to be computed.
bool withinDomain(Ball& a, Context& c, Tri outside, double lo, double hi) {
  if (replaceWhere(a, c, outside, kOutOfDomain, 0)) return false;
  if (outside == Tri::Maybe) restrictTo(a, lo, hi, c.precision);
  return true;
}

/// A value of a step function that may take more than one piece of it inside the ball.
void stepBetween(Ball& a, Context& c, double lo, double hi) {
  Real l, h;
  arf_set_d(l, lo);
  arf_set_d(h, hi);
  arb_set_interval_arf(a, l, h, c.precision);
  c.continuous = false;
}

template <typename F>
void monotone(Ball& a, Context& c, F f) {
  if (!arb_is_finite(a)) return arb_indeterminate(a);
  Ball lo, hi;
  arb_get_lbound_arf(arb_midref(static_cast<arb_ptr>(lo)), a, c.precision);
  arb_get_ubound_arf(arb_midref(static_cast<arb_ptr>(hi)), a, c.precision);
  f(lo);
  f(hi);
  arb_union(a, lo, hi, c.precision);
}

/// Whether Arb's bounds of a function of the ball may be loose: it widens the value by a bound of the derivative over
/// the whole ball, which where the ball is wide against its midpoint (or wider than 1/16) may exceed the value itself,
/// as near a pole of TAN, or for EXP of a wide ball whose values span many orders of magnitude.
bool wide(const Ball& a) {
  if (!arb_is_finite(a) || arb_is_exact(a)) return false;
  return mag_cmp_2exp_si(arb_radref(static_cast<arb_srcptr>(a)), -4) > 0 || arb_rel_accuracy_bits(a) < 8;
}

/// The ends of a finite ball, as two exact balls.
void endsOf(const Ball& a, Ball& lo, Ball& hi, slong precision) {
  arb_get_lbound_arf(arb_midref(static_cast<arb_ptr>(lo)), a, precision);
  arb_get_ubound_arf(arb_midref(static_cast<arb_ptr>(hi)), a, precision);
}

/// f(a) for an increasing f, from its values at the ends of a wide ball.
template <void (*f)(arb_t, const arb_t, slong)>
void increasing(Ball& a, slong precision) {
  if (!wide(a)) return f(a, a, precision);
  Ball lo, hi;
  endsOf(a, lo, hi, precision);
  f(lo, lo, precision);
  f(hi, hi, precision);
  arb_union(a, lo, hi, precision);
}

/// a·b, and a/b where b excludes 0, from the products or quotients of their ends where one of them is wide.
void productOf(Ball& a, const Ball& b, slong precision, bool quotient = false) {
  const auto apply = quotient ? arb_div : arb_mul;
  if ((!wide(a) && !wide(b)) || !arb_is_finite(a) || !arb_is_finite(b) || (quotient && arb_contains_zero(b))) {
    return apply(a, a, b, precision);
  }
  const bool bPositive = arb_is_positive(b), bNegative = arb_is_negative(b);
  if (!bPositive && !bNegative && !quotient && !arb_contains_zero(a)) {
    Ball swapped = b;
    productOf(swapped, a, precision);
    return void(arb_set(a, swapped));
  }
  Ball lo, hi, blo, bhi;
  endsOf(a, lo, hi, precision);
  endsOf(b, blo, bhi, precision);
  if (!bPositive && !bNegative) {
    Ball ends[4];
    apply(ends[0], lo, blo, precision);
    apply(ends[1], lo, bhi, precision);
    apply(ends[2], hi, blo, precision);
    apply(ends[3], hi, bhi, precision);
    arb_union(a, ends[0], ends[1], precision);
    arb_union(a, a, ends[2], precision);
    return arb_union(a, a, ends[3], precision);
  }
  // Where b keeps its sign, x·y and x/y are monotone in x for each y, rising where b is positive: the least value
  // lies at one end of a, the largest at the other. With an end e of a, e·y is least at the lower end of y where
  // e ≥ 0, e/y at the upper.
  const auto endOfB = [&](const Ball& e, bool least) -> const Ball& {
    const bool up = arf_sgn(arb_midref(static_cast<arb_srcptr>(e))) >= 0;
    return (quotient ? up != least : up == least) ? blo : bhi;
  };
  const Ball& leastA = bPositive ? lo : hi;
  const Ball& largestA = bPositive ? hi : lo;
  Ball least, largest;
  apply(least, leastA, endOfB(leastA, true), precision);
  apply(largest, largestA, endOfB(largestA, false), precision);
  arb_union(a, least, largest, precision);
}

/// a^n for a whole n >= 1, from the ends of a wide ball that keeps its sign: x^n is monotone on each side of 0.
void wholePowerOf(Ball& a, ulong n, slong precision) {
  if (!wide(a) || arb_contains_zero(a)) return n == 2 ? arb_sqr(a, a, precision) : arb_pow_ui(a, a, n, precision);
  Ball lo, hi;
  endsOf(a, lo, hi, precision);
  arb_pow_ui(lo, lo, n, precision);
  arb_pow_ui(hi, hi, n, precision);
  arb_union(a, lo, hi, precision);
}

void exponentialOf(Ball& a, slong precision) { increasing<arb_exp>(a, precision); }

/// |a|, from 0 where the ball holds 0: Arb's own keeps the radius about |midpoint|, below 0.
void absoluteOf(Ball& a, slong precision) {
  if (!arb_is_finite(a) || !arb_contains_zero(a) || arb_is_zero(a)) return arb_abs(a, a);
  Ball lo, hi, zero;
  endsOf(a, lo, hi, precision);
  arb_abs(lo, lo);
  arb_max(hi, lo, hi, precision);
  arb_union(a, zero, hi, precision);
}

// Functions of the language over balls. Each mirrors its keyword in keywords.cpp.

void square(Ball& a, Context& c) {
  if (!c.pure && replaceWhere(a, c, magnitudeAtLeast(a, kTooLarge), kClamped, kTooLarge)) return;
  const Tri large = c.pure ? Tri::Never : magnitudeAtLeast(a, kTooLarge);
  wholePowerOf(a, 2, c.precision);
  joinWhere(a, c, large, kTooLarge, true);
}

void squareRoot(Ball& a, Context& c) {
  if (withinDomain(a, c, negative(a), 0, kInfinity)) arb_sqrtpos(a, a, c.precision);
}

void fourthRoot(Ball& a, Context& c) {
  if (!withinDomain(a, c, negative(a), 0, kInfinity)) return;
  arb_sqrtpos(a, a, c.precision);
  arb_sqrtpos(a, a, c.precision);
}

/// The odd root |a|^(1/k) with the sign of a, monotone through 0.
void oddRoot(Ball& a, Context& c, double exponent) {
  monotone(a, c, [&](Ball& v) {
    const bool negated = arf_sgn(arb_midref(static_cast<arb_ptr>(v))) < 0;
    arb_abs(v, v);
    if (arb_is_zero(v)) return;
    if (exponent == 1.0 / 3) {
      arb_root_ui(v, v, 3, c.precision);
    } else {
      Ball e(exponent);
      arb_pow(v, v, e, c.precision);
    }
    if (negated) arb_neg(v, v);
  });
}

/// The logarithm to a whole base, or the natural one for base 0.
void logarithmToBase(Ball& a, Context& c, unsigned long base) {
  if (!withinDomain(a, c, tri(arb_is_nonpositive(a), arb_is_positive(a)), 0, kInfinity)) return;
  if (base == 0) return increasing<arb_log>(a, c.precision);
  Ball logOfBase;
  arb_log_ui(logOfBase, base, c.precision);
  increasing<arb_log>(a, c.precision);
  arb_div(a, a, logOfBase, c.precision);
}

/// The arc functions on [-1, 1].
/// arcsin or arccos of a ball within [-1, 1]. Arb leaves a ball that reaches ±1, where the slope has no bound, without
/// a bound too: the arcs are monotone, and their values at the ends bound them, so that they keep their bound at a
/// border of the domain.
void arcWithin(Ball& a, slong precision, void (*f)(arb_t, const arb_t, slong)) {
  const Ball one(1), minusOne(-1);
  Ball magnitude;
  arb_abs(magnitude, a);
  if (arb_is_exact(a) || arb_lt(magnitude, one)) return f(a, a, precision);
  Ball lo, hi;
  endsOf(a, lo, hi, precision);
  if (arb_lt(lo, minusOne)) arb_set(lo, minusOne);
  if (arb_gt(hi, one)) arb_set(hi, one);
  f(lo, lo, precision);
  f(hi, hi, precision);
  arb_union(a, lo, hi, precision);
}

void boundedArc(Ball& a, Context& c, void (*f)(arb_t, const arb_t, slong)) {
  if (withinDomain(a, c, magnitudeAbove(a, 1), -1, 1)) arcWithin(a, c.precision, f);
}

void reciprocalOf(Ball& a, Context& c, TermStatus atZero) {
  const Tri isZero = zero(a);
  if (replaceWhere(a, c, isZero, atZero, atZero == kMalformed ? kTooLarge : 0)) return;
  arb_inv(a, a, c.precision);
}

/// atanh, which is odd. Arb bounds a ball of negative numbers far more loosely than its mirror image, or not at all
/// ([-0.999, -0.998] and [-0.9, -0.5] get no bound, [0.998, 0.999] and [0.5, 0.9] sharp ones): a ball below 0 is taken
/// from its mirror image.
void mirroredAreaTangent(arb_t y, const arb_t x, slong precision) {
  if (!arb_is_negative(x)) return arb_atanh(y, x, precision);
  arb_neg(y, x);
  arb_atanh(y, y, precision);
  arb_neg(y, y);
}

/// atanh within its domain, increasing: a ball about 0, which Arb may leave without a bound too, from its ends.
void areaTangent(Ball& a, Context& c) {
  if (!withinDomain(a, c, magnitudeAtLeast(a, 1), -1, 1)) return;
  if (!arb_contains_zero(a) || arb_is_exact(a)) return increasing<mirroredAreaTangent>(a, c.precision);
  Ball lo, hi;
  endsOf(a, lo, hi, c.precision);
  mirroredAreaTangent(lo, lo, c.precision);
  mirroredAreaTangent(hi, hi, c.precision);
  arb_union(a, lo, hi, c.precision);
}

/// cos/sin, and 0 where the sine is 0.
void cotangentOf(Ball& a, Context& c) {
  Ball s, co;
  arb_sin_cos(s, co, a, c.precision);
  if (arb_is_zero(s)) return arb_zero(a);
  if (arb_contains_zero(s)) {
    c.continuous = false;
    return arb_indeterminate(a);
  }
  arb_div(a, co, s, c.precision);
}

void toRadians(Ball& a, Context& c) {
  Ball degree(pi / 180);
  arb_mul(a, a, degree, c.precision);
}

void floorOf(Ball& a, Context& c) {
  arb_floor(a, a, c.precision);
  if (!arb_is_exact(a)) c.continuous = false;
}

void signOf(Ball& a, Context& c) {
  if (!arb_is_zero(a) && arb_contains_zero(a)) return stepBetween(a, c, -1, 1);
  arb_sgn(a, a);
}

/// e^a, which passes the largest double exactly where a passes its logarithm: that the argument tells, while the ball
/// of e^a over a wide interval, as e^7000 to e^7100, holds values near 0 too.
void exponential(Ball& a, Context& c) {
  constexpr double kLogOfLargest = 709.782712893384;  // just below ln(2^1024)
  if (!c.pure && above(a, kLogOfLargest + 1e-9) == Tri::Always) {
    arb_one(a);
    return arb_mul_2exp_si(a, a, 1025);  // beyond the doubles: the language's overflow takes it
  }
  exponentialOf(a, c.precision);
}

void hyperbolicCosine(Ball& a, Context& c) {
  if (!c.pure && replaceWhere(a, c, magnitudeAtLeast(a, 50), kOutOfDomain, 0)) return;
  arb_cosh(a, a, c.precision);
}

/// Where Γ has a pole in the ball: at 0 and the negative whole numbers.
Tri poleOfGamma(const Ball& a, slong precision) {
  if (arb_is_positive(a)) return Tri::Never;
  if (arb_is_exact(a) && arb_is_int(a)) return Tri::Always;
  Ball part(a);
  restrictTo(part, -kInfinity, 0, precision);
  return arb_contains_int(part) ? Tri::Maybe : Tri::Never;
}

/// Where `gammaValue` gives up: at the poles, and above 43 in the language.
Tri gammaClamped(const Ball& a, const Context& c) {
  const Tri pole = poleOfGamma(a, c.precision);
  return c.pure ? pole : anyOf(pole, above(a, 43));
}

void gamma(Ball& a, Context& c) {
  const Tri clamped = gammaClamped(a, c);
  if (replaceWhere(a, c, clamped, kClamped, 0)) return;
  arb_gamma(a, a, c.precision);
  joinWhere(a, c, clamped, 0, true);
}

/// B(a, P) = Γ(a)Γ(P)/Γ(a+P), which the language gives up on where one of them does, or Γ(a+P) is too small for a
/// double.
void beta(Ball& a, Context& c) {
  Ball sum;
  arb_add(sum, a, c.p, c.precision);
  Tri clamped = anyOf(anyOf(gammaClamped(a, c), gammaClamped(c.p, c)), gammaClamped(sum, c));
  if (replaceWhere(a, c, clamped, kClamped, 0)) return;
  arb_gamma(sum, sum, c.precision);
  if (!c.pure) {
    const double least = std::numeric_limits<double>::denorm_min();
    const Tri underflow = tri(largestMagnitude(sum) < least / 2, leastMagnitude(sum) >= least);
    if (replaceWhere(a, c, underflow, kClamped, 0)) return;
    clamped = anyOf(clamped, underflow);
  }
  Ball second;
  arb_gamma(a, a, c.precision);
  arb_gamma(second, c.p, c.precision);
  arb_mul(a, a, second, c.precision);
  arb_div(a, a, sum, c.precision);
  joinWhere(a, c, clamped, 0, true);
}

/// ln Γ on (-4.5, 20.5] where Γ is positive; `special` reports valid elsewhere. Without the language's limits on
/// magnitudes it goes on to the right, where Γ grows beyond the doubles.
void logGamma(Ball& a, Context& c) {
  if (c.pure && arb_is_positive(a) && lowerOf(a) > 20.5) {
    c.status.report(kValid);
    return arb_lgamma(a, a, c.precision);
  }
  const double end = c.pure ? kInfinity : 20.5;
  Tri outside = anyOf(tri(upperOf(a) <= -4.5 || lowerOf(a) > end, lowerOf(a) > -4.5 && upperOf(a) <= end),
                      poleOfGamma(a, c.precision));
  Ball g;
  if (outside != Tri::Always) {
    arb_gamma(g, a, c.precision);
    outside = anyOf(outside, tri(arb_is_nonpositive(g), arb_is_positive(g)));
  }
  c.status.reportEither(outside, kClamped, kValid);
  if (outside == Tri::Always) return arb_zero(a);
  restrictTo(g, 0, kInfinity, c.precision);
  arb_log(a, g, c.precision);
  joinWhere(a, c, outside, 0, true);
}

/// ψ, which the language gives up on just left of 0 and of each negative whole number.
void digamma(Ball& a, Context& c) {
  Tri clamped = Tri::Never;
  if (!arb_is_positive(a)) {
    const double lo = lowerOf(a), hi = upperOf(a);
    const double from = -std::min(hi, 0.0), to = -lo;  // -x, for the part x <= 0
    const double whole = std::floor(from);
    if (hi > 0 && lo <= 0) {
      clamped = Tri::Maybe;
    } else if (std::floor(to) != whole || !std::isfinite(to)) {
      clamped = Tri::Maybe;
    } else {
      clamped = tri(to - whole < 1e-5, from - whole >= 1e-5);
    }
  }
  c.status.reportEither(clamped, kClamped, kValid);
  if (clamped == Tri::Always) return arb_zero(a);
  // ψ rises on each stretch between its poles, 0 and the negative whole numbers, so that there the values at the ends
  // of a ball bound it, where Arb's ψ of a ball left of 0 gives up.
  const double lo = lowerOf(a), hi = upperOf(a);
  if (!arb_is_exact(a) && (lo > 0 || (hi < 0 && std::floor(hi) < lo))) {
    monotone(a, c, [&](Ball& v) { arb_digamma(v, v, c.precision); });
  } else {
    arb_digamma(a, a, c.precision);
  }
  joinWhere(a, c, clamped, 0, true);
}

/// Si, Ci and Ei on (0, end), and outside the domain elsewhere.
void integralFunction(Ball& a, Context& c, double end, void (*f)(arb_t, const arb_t, slong)) {
  const Tri inside = allOf(positive(a), below(a, end));
  if (withinDomain(a, c, notOf(inside), 0, end)) f(a, a, c.precision);
}

void boundedBy(Ball& a, double bound, slong precision);

/// J0 and J1 keep within 1, and so do their slopes, as J_n' = (J_{n-1} - J_{n+1})/2: over a wide ball they lie within
/// its radius of the value at its middle. Arb's own bound over [21.2, 21.22] is ±262653.
void bessel(Ball& a, Context& c, int order) {
  c.status.report(kValid);
  Ball nu(order);
  if (arb_is_exact(a) || !arb_is_finite(a)) return arb_hypgeom_bessel_j(a, nu, a, c.precision);
  Ball atMiddle, unit;
  arb_get_mid_arb(atMiddle, a);
  arb_hypgeom_bessel_j(atMiddle, nu, atMiddle, c.precision);
  arb_add_error_mag(atMiddle, arb_radref(static_cast<arb_srcptr>(a)));
  arb_hypgeom_bessel_j(a, nu, a, c.precision);
  boundedBy(unit, 1, c.precision);
  if (!arb_is_finite(a)) arb_set(a, atMiddle);
  arb_intersection(a, a, atMiddle, c.precision);
  arb_intersection(a, a, unit, c.precision);
}

/// Ai and Bi; the language cuts Bi off at 10^10, where its argument passes 25,77, which the mode `Pure` does not.
void airy(Ball& a, Context& c, bool second) {
  const Tri far = c.pure ? Tri::Never : above(a, 25.77),
            farLeft = tri(upperOf(a) <= -kTooLarge, lowerOf(a) > -kTooLarge);
  if (far == Tri::Always) return setConstant(a, second ? kTooLarge : 0);
  if (farLeft == Tri::Always) return setConstant(a, 0);
  Ball ai, bi;
  arb_hypgeom_airy(second ? nullptr : static_cast<arb_ptr>(ai), nullptr, second ? static_cast<arb_ptr>(bi) : nullptr,
                   nullptr, a, c.precision);
  arb_set(a, second ? bi : ai);
  if (far == Tri::Maybe || farLeft == Tri::Maybe) {
    joinWhere(a, c, far, second ? kTooLarge : 0);
    joinWhere(a, c, farLeft, 0);
    c.continuous = false;
  }
}

void normalDensity(Ball& a, Context& c) {
  const Tri far = c.pure ? Tri::Never : magnitudeAbove(a, 50);
  if (replaceWhere(a, c, far, kClamped, 0)) return;
  arb_sqr(a, a, c.precision);
  arb_mul_2exp_si(a, a, -1);
  arb_neg(a, a);
  exponentialOf(a, c.precision);
  Ball root(2.506628274631);
  arb_div(a, a, root, c.precision);
  joinWhere(a, c, far, 0, true);
}

/// exp(-a²/2), which reports its value as valid.
void gaussBell(Ball& a, Context& c) {
  c.status.report(kValid);
  arb_sqr(a, a, c.precision);
  arb_mul_2exp_si(a, a, -1);
  arb_neg(a, a);
  exponentialOf(a, c.precision);
}

/// Bagby's approximation of the normal distribution, the language's own formula. It is continuous at 0, where the
/// root vanishes, though the sign jumps there.
void normalDistribution(Ball& a, Context& c) {
  const slong prec = c.precision;
  Ball a2, cap(kTooLarge), term, sum, factor;
  arb_sqr(a2, a, prec);
  arb_min(a2, a2, cap, prec);
  const auto addExponential = [&](double weight, double rate) {
    Ball w(weight), k(rate);
    arb_mul(term, a2, k, prec);
    arb_neg(term, term);
    arb_exp(term, term, prec);
    arb_mul(term, term, w, prec);
    arb_add(sum, sum, term, prec);
  };
  addExponential(7, 0.5);
  addExponential(16, 2 - std::numbers::sqrt2);
  Ball quarterPi(pi), seven(7);
  arb_mul(factor, a2, quarterPi, prec);
  arb_mul_2exp_si(factor, factor, -2);
  arb_add(factor, factor, seven, prec);
  arb_neg(term, a2);
  arb_exp(term, term, prec);
  arb_mul(term, term, factor, prec);
  arb_add(sum, sum, term, prec);
  Ball thirty(30), one(1);
  arb_div(sum, sum, thirty, prec);
  arb_sub(sum, one, sum, prec);
  arb_sqrtpos(sum, sum, prec);
  const bool wasContinuous = c.continuous;
  signOf(a, c);
  c.continuous = wasContinuous;
  arb_mul(a, a, sum, prec);
  arb_mul_2exp_si(a, a, -1);
  Ball half(0.5);
  arb_add(a, a, half, prec);
}

void heaviside(Ball& a, Context& c) {
  c.status.report(kStep);
  signOf(a, c);
  Ball one(1);
  arb_add(a, a, one, c.precision);
  arb_mul_2exp_si(a, a, -1);
}

void wholePart(Ball& a, Context& c) {
  c.status.report(kStep);
  floorOf(a, c);
}

void signum(Ball& a, Context& c) {
  c.status.report(kValid);
  signOf(a, c);
}

/// trunc(a), exactly where a holds no whole number but 0; false where it holds one, beside which FRAC jumps.
bool truncated(Ball& whole, const Ball& a, slong precision) {
  if (arb_is_nonnegative(a)) {
    arb_floor(whole, a, precision);
  } else if (arb_is_nonpositive(a)) {
    arb_neg(whole, a);
    arb_floor(whole, whole, precision);
    arb_neg(whole, whole);
  } else if (lowerOf(a) > -1 && upperOf(a) < 1) {
    arb_zero(whole);
  } else {
    return false;
  }
  return arb_is_exact(whole);
}

/// a - trunc(a), which jumps at every whole number but 0.
void fraction(Ball& a, Context& c) {
  if (!c.pure && replaceWhere(a, c, magnitudeAtLeast(a, kTooLarge), kOutOfDomain, 0)) return;
  Ball whole;
  if (!truncated(whole, a, c.precision)) {
    const bool aboutZero = !arb_is_nonnegative(a) && !arb_is_nonpositive(a);
    return aboutZero ? stepBetween(a, c, -1, 1)
                     : stepBetween(a, c, arb_is_nonnegative(a) ? 0 : -1, arb_is_nonpositive(a) ? 0 : 1);
  }
  arb_sub(a, a, whole, c.precision);
}

/// Hours brought into [0, 24]: a - 24·floor(a/24) up to 0, a - 24·(ceil(a/24) - 1) beyond.
void timeOfDay(Ball& a, Context& c) {
  Ball days, day(24);
  arb_div(days, a, day, c.precision);
  const bool right = arb_is_positive(a);
  if (!right && !arb_is_nonpositive(a)) return stepBetween(a, c, 0, 24);
  if (right) {
    arb_ceil(days, days, c.precision);
    arb_sub_ui(days, days, 1, c.precision);
  } else {
    arb_floor(days, days, c.precision);
  }
  if (!arb_is_exact(days)) return stepBetween(a, c, 0, 24);
  arb_submul(a, days, day, c.precision);
}

/// The tooth of the saw that holds a: the whole number k where a - 2πk lies in [-π, π), 2π as the double.
void toothOf(Ball& turns, const Ball& a, slong precision) {
  const Ball period(2 * pi), half(0.5);
  arb_div(turns, a, period, precision);
  arb_add(turns, turns, half, precision);
  arb_floor(turns, turns, precision);
}

/// a - 2πk, with the product exact.
void fromTooth(Ball& a, const Ball& turns, slong precision) {
  const Ball period(2 * pi);
  Ball start;
  arb_mul(start, turns, period, ARF_PREC_EXACT);
  arb_sub(a, a, start, precision);
}

/// The saw tooth over a ball that reaches from one tooth into the next, across the corner between them, where it
/// rises to π and falls again: its least value lies at an end, unless a root of the saw lies within it too.
bool acrossOneCorner(Ball& a, slong precision) {
  Real lo, hi;
  arb_get_lbound_arf(lo, a, precision);
  arb_get_ubound_arf(hi, a, precision);
  Ball left, right, leftTurns, rightTurns;
  arb_set_arf(left, lo);
  arb_set_arf(right, hi);
  toothOf(leftTurns, left, precision);
  toothOf(rightTurns, right, precision);
  Ball next;
  arb_add_ui(next, leftTurns, 1, precision);
  if (!arb_is_exact(leftTurns) || !arb_is_exact(rightTurns) || !arb_eq(next, rightTurns)) return false;
  fromTooth(left, leftTurns, precision);
  fromTooth(right, rightTurns, precision);
  arb_neg(right, right);
  if (!arb_is_nonnegative(left) || !arb_is_nonnegative(right)) return false;
  Real least, l, r;
  arb_get_lbound_arf(l, left, precision);
  arb_get_lbound_arf(r, right, precision);
  arf_min(least, l, r);
  Real top;
  arf_set_d(top, pi);  // half the period as the double, which no remainder passes
  arb_set_interval_arf(a, least, top, precision);
  return true;
}

/// |remainder(a, 2π)|, a continuous saw tooth.
void sawTooth(Ball& a, Context& c) {
  Ball turns;
  toothOf(turns, a, c.precision);
  if (!arb_is_exact(turns)) {
    if (acrossOneCorner(a, c.precision)) return;
    Real l, h;
    arf_set_d(l, 0);
    arf_set_d(h, pi);
    return arb_set_interval_arf(a, l, h, c.precision);
  }
  fromTooth(a, turns, c.precision);
  arb_abs(a, a);
}

void fifthRoot(Ball& a, Context& c) { oddRoot(a, c, 0.2); }

/// The angle of inclination in [0, π): the arc tangent plus π for negative slopes.
void inclination(Ball& a, Context& c) {
  const bool left = arb_is_negative(a);
  if (!left && !arb_is_nonnegative(a)) return stepBetween(a, c, -pi / 2, pi);
  arb_atan(a, a, c.precision);
  if (left) {
    Ball half(pi);
    arb_add(a, a, half, c.precision);
  }
}

/// The arc sine with negative arguments moved into the second quadrant; it jumps at -1 and at 0.
void obtuseArcSine(Ball& a, Context& c) {
  if (!withinDomain(a, c, magnitudeAbove(a, 1), -1, 1)) return;
  Ball quarter(pi / 2);
  if (arb_is_nonnegative(a)) return arcWithin(a, c.precision, arb_asin);
  if (lowerOf(a) > -1 && arb_is_negative(a)) {
    arb_asin(a, a, c.precision);
    return arb_sub(a, quarter, a, c.precision);
  }
  // Left of 0 the values lie between π/2, which the language gives at -1, and π.
  if (arb_is_negative(a)) return stepBetween(a, c, pi / 2, pi);
  stepBetween(a, c, 0, pi);
}

/// π/2 - arctan a up to a = -1e-10, arctan(1/a) = -π/2 - arctan a below: a jump there. Where |a| > 1 it is arctan(1/a)
/// on both sides, which keeps its digits however large a is.
void arcCotangent(Ball& a, Context& c) {
  const Tri left = below(a, -1e-10);
  if (left == Tri::Maybe) return stepBetween(a, c, -pi / 2, pi);
  if (magnitudeAbove(a, 1) == Tri::Always) {
    arb_inv(a, a, c.precision);
    return arb_atan(a, a, c.precision);
  }
  arb_atan(a, a, c.precision);
  Ball quarter;
  arb_const_pi(quarter, c.precision);
  arb_mul_2exp_si(quarter, quarter, -1);
  if (left == Tri::Always) arb_neg(quarter, quarter);
  arb_sub(a, quarter, a, c.precision);
}

/// arccos(1/a) and arcsin(1/a) for |a| >= 1.
void reciprocalArc(Ball& a, Context& c, bool cosine) {
  const Tri inside = magnitudeBelow(a, 1);
  if (replaceWhere(a, c, inside, kOutOfDomain, 0)) return;
  if (inside == Tri::Maybe) return stepBetween(a, c, cosine ? 0 : -pi / 2, cosine ? pi : pi / 2);
  arb_inv(a, a, c.precision);
  (cosine ? arb_acos : arb_asin)(a, a, c.precision);
}

void hyperbolicCotangent(Ball& a, Context& c) {
  const Tri isZero = zero(a);
  if (replaceWhere(a, c, isZero, kMalformed, kTooLarge)) return;
  arb_tanh(a, a, c.precision);
  arb_inv(a, a, c.precision);
}

/// LOG: the logarithm to the base P.
void logarithmToBaseP(Ball& a, Context& c) {
  const Tri valid = allOf(allOf(positive(a), positive(c.p)), tri(!arb_contains_si(c.p, 1), arb_is_one(c.p) != 0));
  if (!withinDomain(a, c, notOf(valid), 0, kInfinity)) return;
  Ball base(c.p);
  restrictTo(base, 0, kInfinity, c.precision);
  arb_log(base, base, c.precision);
  arb_log(a, a, c.precision);
  arb_div(a, a, base, c.precision);
}

/// WP: the P-th root, exp(ln a / P), whose exponent stays below 50 in the language.
void rootOfOrderP(Ball& a, Context& c) {
  const Tri refused = anyOf(tri(arb_is_nonpositive(a), arb_is_positive(a)), zero(c.p));
  if (!withinDomain(a, c, refused, 0, kInfinity)) return;
  arb_log(a, a, c.precision);
  arb_div(a, a, c.p, c.precision);
  if (!c.pure && replaceWhere(a, c, magnitudeAtLeast(a, 50), kOutOfDomain, 0)) return;
  arb_exp(a, a, c.precision);
}

/// EXPP: P^a, whose exponent a·ln P stays below 50 in the language.
void powerOfP(Ball& a, Context& c) {
  if (replaceWhere(a, c, notOf(positive(c.p)), kOutOfDomain, 0)) return;
  Ball logOfBase;
  arb_log(logOfBase, c.p, c.precision);
  arb_mul(a, a, logOfBase, c.precision);
  if (!c.pure && replaceWhere(a, c, tri(lowerOf(a) >= 50, upperOf(a) < 50), kOutOfDomain, 0)) return;
  arb_exp(a, a, c.precision);
}

/// Jacobi's sn, cn and dn for the complementary parameter 1 - Q², by the language's own Gauss transformation: its
/// constants come from Q alone and are computed as the language computes them.
struct Jacobi {
  Ball sn, cn, dn;
};

void jacobi(const Ball& u, double mc, Jacobi& out, slong prec) {
  if (mc == 0) {
    arb_tanh(out.sn, u, prec);
    arb_sech(out.cn, u, prec);
    arb_set(out.dn, out.cn);
    return;
  }
  if (mc < 0) {
    const double modulus = std::sqrt(1 - mc);
    Ball scaled, m(modulus);
    arb_mul(scaled, u, m, prec);
    Jacobi inner;
    jacobi(scaled, -mc / (1 - mc), inner, prec);
    arb_div(out.sn, inner.sn, m, prec);
    arb_set(out.cn, inner.dn);
    arb_set(out.dn, inner.cn);
    return;
  }
  const double complement = std::sqrt(mc);
  const double modulus = (1 - complement) / (1 + complement);
  if (!(std::abs(modulus) > 1e-15)) {
    arb_sin_cos(out.sn, out.cn, u, prec);
    arb_one(out.dn);
    return;
  }
  const double scale = 2 / (1 + complement);
  Ball reduced, s(scale), k(modulus), one(1), shift, denominator;
  arb_div(reduced, u, s, prec);
  Jacobi inner;
  jacobi(reduced, complement * scale * scale, inner, prec);
  arb_sqr(shift, inner.sn, prec);
  arb_mul(shift, shift, k, prec);
  arb_add(denominator, one, shift, prec);
  arb_mul(out.sn, inner.sn, s, prec);
  arb_div(out.sn, out.sn, denominator, prec);
  arb_mul(out.cn, inner.cn, inner.dn, prec);
  arb_div(out.cn, out.cn, denominator, prec);
  arb_sub(out.dn, one, shift, prec);
  arb_div(out.dn, out.dn, denominator, prec);
}

template <Ball Jacobi::*member>
void elliptic(Ball& a, Context& c) {
  Jacobi values;
  jacobi(a, 1 - termspeicher.Q * termspeicher.Q, values, c.precision);
  arb_set(a, values.*member);
}

/// Euler's φ of a rounded to a whole number from 1 to 10000, malformed elsewhere.
void totient(Ball& a, Context& c) {
  const double lo = std::nearbyint(lowerOf(a)), hi = std::nearbyint(upperOf(a));
  const Tri outside = tri(hi < 1 || lo > 10'000 || std::isnan(lo - hi), lo >= 1 && hi <= 10'000);
  if (replaceWhere(a, c, outside, kMalformed, 0)) return;
  if (lo == hi) return setConstant(a, totientValue(lo).value);
  stepBetween(a, c, 1, std::min(hi, 10'000.0));
}

/// A bounded function of an argument that may be unbounded: every value lies between its bounds.
void boundedBy(Ball& a, double bound, slong precision) {
  Real lo, hi;
  arf_set_d(lo, -bound);
  arf_set_d(hi, bound);
  arb_set_interval_arf(a, lo, hi, precision);
}

void sine(Ball& a, Context& c) {
  if (!arb_is_finite(a)) return boundedBy(a, 1, c.precision);
  arb_sin(a, a, c.precision);
}
void cosine(Ball& a, Context& c) {
  if (!arb_is_finite(a)) return boundedBy(a, 1, c.precision);
  arb_cos(a, a, c.precision);
}
/// tan a, increasing between its poles: from the ends where the ball holds none.
void tangent(Ball& a, Context& c) {
  Ball co;
  arb_cos(co, a, c.precision);
  if (arb_contains_zero(co)) return arb_tan(a, a, c.precision);
  if (arb_is_exact(a)) return arb_tan(a, a, c.precision);
  Ball lo, hi;
  endsOf(a, lo, hi, c.precision);
  arb_tan(lo, lo, c.precision);
  arb_tan(hi, hi, c.precision);
  arb_union(a, lo, hi, c.precision);
}
void refusedReciprocal(Ball& a, Context& c) { reciprocalOf(a, c, kOutOfDomain); }
void slot(Ball& a, Context& c, int number);

using Apply = void (*)(Ball&, Context&);

template <Apply first, Apply second>
void inTurn(Ball& a, Context& c) {
  first(a, c);
  second(a, c);
}

struct BallKeyword {
  std::string_view name;
  Apply apply;
};

/// The keywords that have an enclosure. MCARLO has none: its values are random.
const BallKeyword kBallKeywords[] = {
    {"SQR", square},
    {"SQRT", squareRoot},
    {"EXP", exponential},
    {"LN", [](Ball& a, Context& c) { logarithmToBase(a, c, 0); }},
    {"ABS", [](Ball& a, Context& c) { absoluteOf(a, c.precision); }},
    {"SI", [](Ball& a, Context& c) { integralFunction(a, c, 50, arb_hypgeom_si); }},
    {"SIN", sine},
    {"COS", cosine},
    {"TAN", tangent},
    {"ARCCOS", [](Ball& a, Context& c) { boundedArc(a, c, arb_acos); }},
    {"LG", [](Ball& a, Context& c) { logarithmToBase(a, c, 10); }},
    {"ARCTAN",
     [](Ball& a, Context& c) {
       if (!arb_is_finite(a)) return boundedBy(a, 2, c.precision);  // beyond π/2
       increasing<arb_atan>(a, c.precision);
     }},
    {"SINH", [](Ball& a, Context& c) { increasing<arb_sinh>(a, c.precision); }},
    {"COSH", hyperbolicCosine},
    {"TANH",
     [](Ball& a, Context& c) {
       if (!arb_is_finite(a)) return boundedBy(a, 1, c.precision);
       increasing<arb_tanh>(a, c.precision);
     }},
    {"INT", wholePart},
    {"SGN", signum},
    {"F1", [](Ball& a, Context& c) { slot(a, c, 1); }},
    {"F2", [](Ball& a, Context& c) { slot(a, c, 2); }},
    {"F3", [](Ball& a, Context& c) { slot(a, c, 3); }},
    {"F4", [](Ball& a, Context& c) { slot(a, c, 4); }},
    {"F5", [](Ball& a, Context& c) { slot(a, c, 5); }},
    {"COT", cotangentOf},
    {"LD", [](Ball& a, Context& c) { logarithmToBase(a, c, 2); }},
    {"ARCSIN", [](Ball& a, Context& c) { boundedArc(a, c, arb_asin); }},
    {"ARSINH", [](Ball& a, Context& c) { increasing<arb_asinh>(a, c.precision); }},
    {"ARCOSH",
     [](Ball& a, Context& c) {
       if (withinDomain(a, c, below(a, 1), 1, kInfinity)) arb_acosh(a, a, c.precision);
     }},
    {"ARTANH", areaTangent},
    {"SEC", inTurn<cosine, refusedReciprocal>},
    {"GAMMA", gamma},
    {"GAUSS", normalDensity},
    {"CI", [](Ball& a, Context& c) { integralFunction(a, c, 50, arb_hypgeom_ci); }},
    {"EI", [](Ball& a, Context& c) { integralFunction(a, c, 40, arb_hypgeom_ei); }},
    {"BETA", beta},
    {"BESSJ0", [](Ball& a, Context& c) { bessel(a, c, 0); }},
    {"BESSJ1", [](Ball& a, Context& c) { bessel(a, c, 1); }},
    {"WURZEL", squareRoot},
    {"WURZEL3", [](Ball& a, Context& c) { oddRoot(a, c, 1.0 / 3); }},
    {"EHOCH", exponential},
    {"WURZEL4", fourthRoot},
    {"W3", [](Ball& a, Context& c) { oddRoot(a, c, 1.0 / 3); }},
    {"W4", fourthRoot},
    {"LOG", logarithmToBaseP},
    {"CSC", inTurn<sine, refusedReciprocal>},
    {"WP", rootOfOrderP},
    {"VORZEICHEN", signum},
    {"FRAC", fraction},
    {"EXPP", powerOfP},
    {"GAMMALN", logGamma},
    {"HEAVISIDE", heaviside},
    {"SINW", inTurn<toRadians, sine>},
    {"COSW", inTurn<toRadians, cosine>},
    {"TANW", inTurn<toRadians, tangent>},
    {"COTW", inTurn<toRadians, cotangentOf>},
    {"ARCTANW", inclination},
    {"ARCSINW", obtuseArcSine},
    {"GSUMME", normalDistribution},
    {"SN", elliptic<&Jacobi::sn>},
    {"CN", elliptic<&Jacobi::cn>},
    {"DN", elliptic<&Jacobi::dn>},
    {"EULERPHI", totient},
    {"AI", [](Ball& a, Context& c) { airy(a, c, false); }},
    {"BI", [](Ball& a, Context& c) { airy(a, c, true); }},
    {"ARCCOT", arcCotangent},
    {"ARCSEC", [](Ball& a, Context& c) { reciprocalArc(a, c, true); }},
    {"DIGAMMA", digamma},
    {"TIME", timeOfDay},
    {"ARCCSC", [](Ball& a, Context& c) { reciprocalArc(a, c, false); }},
    {"COTH", hyperbolicCotangent},
    {"SZ", sawTooth},
    {"W5", fifthRoot},
    {"GAUSSPHI", gaussBell},
};

/// The enclosure of each keyword by its number in the language; nothing for one without.
const std::array<Apply, kKeywordCount>& ballKeywords() {
  static const std::array<Apply, kKeywordCount> table = [] {
    std::array<Apply, kKeywordCount> result{};
    for (std::uint8_t k = 0; k < kKeywordCount; ++k) {
      for (const BallKeyword& b : kBallKeywords) {
        if (b.name == keywordName(k)) result[k] = b.apply;
      }
    }
    return result;
  }();
  return table;
}

void callBallKeyword(std::uint8_t keyword, Ball& a, Context& c) {
  const Apply apply = ballKeywords()[keyword];
  if (apply == nullptr) {
    c.unsupported = true;
    return arb_indeterminate(a);
  }
  apply(a, c);
  // A value that overflows the doubles is cut off at the limit, as `callKeyword` does.
  if (c.pure) return;
  const Tri overflows = magnitudeAbove(a, std::numeric_limits<double>::max());
  c.status.report(kClamped, overflows);
  if (overflows == Tri::Always) setConstant(a, arb_is_negative(a) ? -kTooLarge : kTooLarge);
}

/// Whether a ball is one double, which it then gives.
std::optional<double> exactDouble(const Ball& a) {
  if (!arb_is_exact(a)) return std::nullopt;
  const arf_struct* mid = arb_midref(static_cast<arb_srcptr>(a));
  const double down = arf_get_d(mid, ARF_RND_DOWN), up = arf_get_d(mid, ARF_RND_UP);
  if (down != up || !std::isfinite(down)) return std::nullopt;
  return down;
}

bool isWhole(double v) { return v == std::trunc(v); }

/// a^e for an exponent e of a double, by the language's `power`.
void powerByDouble(Ball& a, double e, double limit, Context& c) {
  if (e == 2 || e == 3 || e == 4) return wholePowerOf(a, static_cast<ulong>(e), c.precision);
  if (e == 1) return;
  if (e == 0) return arb_one(a);
  constexpr double kMaxWholeExponent = 2147483647;
  const bool wholeExponent = isWhole(e) && std::abs(e) < kMaxWholeExponent;
  if (wholeExponent && e > 0) {
    const auto n = static_cast<ulong>(e);
    if (c.pure) return wholePowerOf(a, n, c.precision);
    Ball even = a;
    wholePowerOf(even, 2 * (n / 2), c.precision);
    wholePowerOf(a, n, c.precision);
    const Tri clamped = anyOf(above(even, kTooLarge), above(a, kTooLarge));
    if (!replaceWhere(a, c, clamped, kClamped, kTooLarge)) joinWhere(a, c, clamped, kTooLarge, true);
    return;
  }
  const Tri isZero = zero(a), isNegative = negative(a);
  if (e < 0 && replaceWhere(a, c, isZero, kOutOfDomain, 0)) return;
  if (!wholeExponent && !withinDomain(a, c, isNegative, 0, kInfinity)) return;
  if (wholeExponent) {
    wholePowerOf(a, static_cast<ulong>(-e), c.precision);
    arb_inv(a, a, c.precision);
  } else if (arb_is_positive(a)) {
    Ball exponent(e);
    arb_pow(a, a, exponent, c.precision);
  } else {
    // From 0 on, which the language takes as 0 for a positive exponent. The ball was cut to the domain, and an end
    // that its rounding leaves below 0 is 0 too: X^0.5 over a ball about 0 is [0, √hi], where it was left without
    // a bound. For a negative exponent the values beside 0 have none.
    monotone(a, c, [&](Ball& v) {
      if (e > 0 && arb_is_nonpositive(v)) return arb_zero(v);
      if (arb_is_zero(v)) return;
      Ball exponent(e);
      arb_pow(v, v, exponent, c.precision);
    });
  }
  if (c.pure || (isZero == Tri::Always && e > 0)) return;
  Tri outside = outsideLimits(a, isNegative == Tri::Always ? kRootLimit : limit);
  if (isNegative == Tri::Maybe && outsideLimits(a, kRootLimit) != outside) outside = Tri::Maybe;
  if (isZero != Tri::Never && e > 0 && outside == Tri::Always) outside = Tri::Maybe;
  replaceWhere(a, c, outside, kOutOfDomain, 0);
}

/// ±|a|^b, the ball around 0 that holds a^n for every whole n in b.
void signedPower(Ball& a, const Ball& b, slong precision) {
  arb_abs(a, a);
  arb_pow(a, a, b, precision);
  Real most;
  arb_get_abs_ubound_arf(most, a, precision);
  arb_zero(a);
  arb_add_error_arf(a, most);
}

/// a^b for an exponent that varies: exp(b·ln a) where a > 0, and only whole exponents of a negative base.
void powerByBall(Ball& a, const Ball& b, double limit, Context& c) {
  // 0 to a positive power is 0, however near to 0 the power lies, as the language reads X^(1/3) at 0.
  if (arb_is_zero(a) && arb_is_positive(b)) return;
  if (!arb_is_positive(a)) {
    // The language refuses a negative base a power that is not whole, and 0 a negative one: X^(-1/3) has no value at
    // 0 or left of it.
    const bool negativeExponent = arb_is_negative(b);
    const Tri refused =
        tri((arb_is_negative(a) || (arb_is_nonpositive(a) && negativeExponent)) && !arb_contains_int(b), false);
    c.status.report(kOutOfDomain, refused == Tri::Always ? Tri::Always : Tri::Maybe);
    if (refused == Tri::Always) return arb_zero(a);
    // Without the language's limits a negative base has the values ±|a|^n at the whole exponents n of the ball, as
    // (-1)^X has ±1 at the whole places of a stretch, which a sequence is read from.
    if (c.pure && arb_is_negative(a) && arb_is_finite(b)) return signedPower(a, b, c.precision);
    // A base about 0 has values left of 0 only at whole exponents: where the exponent's ball holds none and is
    // positive, they are those of [0, hi]^b, from 0 on, as for (12.5*X-0.0215)^(1/3) across its border.
    if (c.pure && arb_is_positive(b) && !arb_contains_int(b) && arb_is_finite(a) && arb_is_finite(b)) {
      Ball lo, hi;
      endsOf(a, lo, hi, c.precision);
      if (!arb_is_positive(hi)) return arb_zero(a);
      arb_pow(hi, hi, b, c.precision);
      arb_zero(lo);
      return arb_union(a, lo, hi, c.precision);
    }
    return arb_indeterminate(a);
  }
  arb_pow(a, a, b, c.precision);
  if (c.pure) return;
  Tri outside = outsideLimits(a, limit);
  // Whole exponents from 0 on take another way in the language, without these limits but with the clamp at 10^10;
  // a negative one is held to them like any other, as 2^(0-100) is refused.
  if (arb_contains_int(b) && !arb_is_negative(b) && outside == Tri::Always) outside = Tri::Maybe;
  c.status.report(kOutOfDomain, outside);
  if (arb_contains_int(b)) c.status.report(kClamped, above(a, kTooLarge) == Tri::Never ? Tri::Never : Tri::Maybe);
}

/// a^n for a whole exponent beyond 2^31, which only mathematics takes: the sign by the parity of n.
void wholePowerBeyondTheLanguage(Ball& a, const Ball& n, Context& c) {
  if (replaceWhere(a, c, zero(a), arb_is_positive(n) ? kValid : kOutOfDomain, 0)) return;
  if (arb_contains_zero(a)) {
    c.status.report(kOutOfDomain, Tri::Maybe);
    return arb_indeterminate(a);
  }
  Ball half;
  arb_mul_2exp_si(half, n, -1);
  const bool negated = arb_is_negative(a) && !arb_is_int(half);
  arb_abs(a, a);
  arb_pow(a, a, n, c.precision);
  if (negated) arb_neg(a, a);
}

void power(Ball& a, const Ball& b, double limit, Context& c) {
  c.status.failWhereClampedOrOutOfDomain();
  constexpr double kLanguagesWholeExponents = 2147483647;
  if (c.pure && arb_is_exact(b) && arb_is_int(b) && !(magnitudeBelow(b, kLanguagesWholeExponents) == Tri::Always)) {
    return wholePowerBeyondTheLanguage(a, b, c);
  }
  if (const std::optional<double> e = exactDouble(b)) return powerByDouble(a, *e, limit, c);
  powerByBall(a, b, limit, c);
}

/// The remainder of the rounded values, with the sign of the dividend.
void remainderOf(Ball& a, const Ball& b, Context& c) {
  const double blo = std::nearbyint(lowerOf(b)), bhi = std::nearbyint(upperOf(b));
  if (replaceWhere(a, c, tri(blo == 0 && bhi == 0, blo > 0 || bhi < 0), kOutOfDomain, 0)) return;
  if (!c.pure && replaceWhere(a, c, magnitudeAtLeast(a, 0x1p63), kOutOfDomain, 0)) return;
  if (arb_is_exact(a) && arb_is_exact(b)) {
    fmpz_t n, d, q, r;
    fmpz_init(n), fmpz_init(d), fmpz_init(q), fmpz_init(r);
    arf_get_fmpz(n, arb_midref(static_cast<arb_srcptr>(a)), ARF_RND_NEAR);
    arf_get_fmpz(d, arb_midref(static_cast<arb_srcptr>(b)), ARF_RND_NEAR);
    if (!fmpz_is_zero(d)) {
      fmpz_tdiv_qr(q, r, n, d);
      arb_set_fmpz(a, r);
    }
    fmpz_clear(n), fmpz_clear(d), fmpz_clear(q), fmpz_clear(r);
    if (blo != bhi) c.status.report(kOutOfDomain, Tri::Maybe);
    return;
  }
  const double alo = std::nearbyint(lowerOf(a)), ahi = std::nearbyint(upperOf(a));
  if (blo != bhi) c.status.report(kOutOfDomain, tri(false, blo > 0 || bhi < 0));
  if (alo == ahi && blo == bhi && std::isfinite(alo)) return setConstant(a, std::fmod(alo, blo));
  const double largest = std::max(std::abs(blo), std::abs(bhi)) - 1;
  stepBetween(a, c, alo >= 0 ? 0 : -largest, ahi <= 0 ? 0 : largest);
}

/// An operator whose operands are single doubles, by the language's own arithmetic; only those have an enclosure.
void exactly(Term::Instruction::Code code, Ball& a, const Ball& b, Context& c) {
  const std::optional<double> x = exactDouble(a), y = exactDouble(b);
  if (!x || !y) {
    c.unsupported = true;
    return arb_indeterminate(a);
  }
  StatusTracker tracker(c.pure ? kWideLimit : kTooLarge);
  const double value = combine(code, *x, *y, tracker);
  if (tracker.current() != kValid) c.status.report(tracker.current());
  setConstant(a, value);
}

void combineBalls(Code code, Ball& a, const Ball& b, Context& c) {
  const slong prec = c.precision;
  switch (code) {
    case Code::kAdd: return arb_add(a, a, b, prec);
    case Code::kSubtract: return arb_sub(a, a, b, prec);
    case Code::kMultiply: {
      if (!c.pure) {
        const Tri large = anyOf(magnitudeAtLeast(a, kTooLarge), magnitudeAtLeast(b, kTooLarge));
        if (replaceWhere(a, c, large, kOutOfDomain, 0)) return;
      }
      return productOf(a, b, prec);
    }
    case Code::kDivide:
      if (replaceWhere(a, c, zero(b), kOutOfDomain, 0)) return;
      return productOf(a, b, prec, true);
    case Code::kPower: return power(a, b, kPowerLimit, c);
    case Code::kRoot: {
      if (replaceWhere(a, c, zero(b), kOutOfDomain, 0)) return;
      if (const std::optional<double> e = exactDouble(b)) return power(a, Ball(1 / *e), kRootLimit, c);
      Ball inverse;
      arb_inv(inverse, b, prec);
      return power(a, inverse, kRootLimit, c);
    }
    case Code::kRemainder: return remainderOf(a, b, c);
    case Code::kArithmeticMean: arb_add(a, a, b, prec); return arb_mul_2exp_si(a, a, -1);
    case Code::kGeometricMean: arb_mul(a, a, b, prec); return squareRoot(a, c);
    case Code::kMinimum: return arb_min(a, a, b, prec);
    case Code::kMaximum: return arb_max(a, a, b, prec);
    case Code::kSetP: c.p = b; return;
    default: return exactly(code, a, b, c);
  }
}

/// The least and the largest value of e^L over a ball L, which may lie orders of magnitude apart.
struct ScaleRange {
  Ball least, most;
};

ScaleRange scaleRange(const Ball& logScale, slong precision) {
  ScaleRange range;
  arb_get_lbound_arf(arb_midref(static_cast<arb_ptr>(range.least)), logScale, precision);
  arb_get_ubound_arf(arb_midref(static_cast<arb_ptr>(range.most)), logScale, precision);
  arb_exp(range.least, range.least, precision);
  arb_exp(range.most, range.most, precision);
  return range;
}

/// Adds the least value of e^L·v over the balls L and v to `lower`, and the largest to `upper`: an end of v below 0
/// takes the largest e^L, one above it the least, so that the sign of v survives however far apart the ends of e^L
/// lie.
void addScaledBounds(Ball& lower, Ball& upper, const ScaleRange& e, const Ball& v, slong precision) {
  Ball low, high;
  arb_get_lbound_arf(arb_midref(static_cast<arb_ptr>(low)), v, precision);
  arb_get_ubound_arf(arb_midref(static_cast<arb_ptr>(high)), v, precision);
  arb_addmul(lower, arb_is_nonnegative(low) ? e.least : e.most, low, precision);
  arb_addmul(upper, arb_is_nonnegative(high) ? e.most : e.least, high, precision);
}

/// e^L·v over the balls L and v, as the ball from the least to the largest of its values: the product of two wide
/// balls would hold 0 where both keep their signs, as e^(2·ln x) and 2/x do for x in [0.1, 0.2].
Ball scaledValue(const ScaleRange& e, const Ball& v, slong precision) {
  Ball result;
  if (!arb_is_finite(v) || !arb_is_finite(e.least) || !arb_is_finite(e.most)) {
    arb_indeterminate(result);
    return result;
  }
  Ball lower, upper;
  addScaledBounds(lower, upper, e, v, precision);
  Real l, u;
  arb_get_lbound_arf(l, lower, precision);
  arb_get_ubound_arf(u, upper, precision);
  arb_set_interval_arf(result, l, u, precision);
  return result;
}

/// A polynomial of balls that Arb owns.
class Poly {
 public:
  Poly() { arb_poly_init(p_); }
  explicit Poly(const arb_poly_struct* p) : Poly() { arb_poly_set(p_, p); }
  Poly(const Poly& other) : Poly(other.p_) {}
  Poly(Poly&& other) noexcept : Poly() { arb_poly_swap(p_, other.p_); }
  Poly& operator=(const Poly& other) {
    arb_poly_set(p_, other.p_);
    return *this;
  }
  Poly& operator=(Poly&& other) noexcept {
    arb_poly_swap(p_, other.p_);
    return *this;
  }
  ~Poly() { arb_poly_clear(p_); }
  operator arb_poly_struct*() { return p_; }
  operator const arb_poly_struct*() const { return p_; }

 private:
  arb_poly_t p_;
};

/// A truncated Taylor series f(x + t) = c0 + c1·t + c2·t² + … over a ball of x, which Arb owns: a plain part h(t)
/// and parts scaled by e^L, h(t) + Σ e^(L_i)·s_i(t). A scale keeps the sign of terms such as x·e^(-10^6·x²) or x^-100
/// over a wide interval, whose values span more orders of magnitude than the midpoint of a ball can tell from 0, and
/// a sum of such terms keeps one scale for each, so that two narrow dips far apart are told from 0 beside each other.
/// Sums, products and quotients keep them; every other step takes the series as one plain part (`plain`).
class Series {
 public:
  struct Part {
    Ball logScale;
    Poly s;
    /// 1/s where a power gave it without a division, which would cancel over a wide ball: the coefficients of
    /// (1 + t/x)^-n are (-1/x)^k times binomial coefficients, while 1/(1 + t/x)^n takes differences of them.
    std::optional<Poly> inverse{};
  };

  /// The plain part.
  operator arb_poly_struct*() { return plain_; }
  operator const arb_poly_struct*() const { return plain_; }

  slong length() const {
    slong longest = arb_poly_length(plain_);
    for (const Part& part : parts_) longest = std::max(longest, arb_poly_length(part.s));
    return longest;
  }
  bool scaled() const { return !parts_.empty(); }
  bool hasPlainPart() const { return arb_poly_length(plain_) > 0; }
  const std::vector<Part>& parts() const { return parts_; }

  /// e^logScale·s, with no plain part, and 1/s where it is known.
  void setScaled(const Ball& logScale, const arb_poly_struct* s, const arb_poly_struct* inverse = nullptr) {
    arb_poly_zero(plain_);
    parts_.assign(1, Part{logScale, Poly(s)});
    if (inverse != nullptr) parts_.back().inverse = Poly(inverse);
  }

  /// Adds or subtracts e^logScale·s, in the part of that scale where there is one.
  void addScaled(const Ball& logScale, const arb_poly_struct* s, bool subtract, slong precision) {
    // A part that is 0, as the product of a plain part 0 with a scaled one, keeps no scale of its own: a divisor of
    // one scale is divided by part by part.
    if (arb_poly_length(s) == 0) return;
    const auto same = std::ranges::find_if(parts_, [&](const Part& p) { return arb_equal(p.logScale, logScale); });
    if (same != parts_.end()) {
      (subtract ? arb_poly_sub : arb_poly_add)(same->s, same->s, s, precision);
      same->inverse.reset();
      return;
    }
    parts_.push_back(Part{logScale, Poly(s)});
    if (subtract) arb_poly_neg(parts_.back().s, parts_.back().s);
    if (parts_.size() > kMostParts) plainSmallestPart(precision);
  }

  /// Every part times the plain series `factor`.
  void multiplyBy(const arb_poly_struct* factor, slong length, slong precision) {
    arb_poly_mullow(plain_, plain_, factor, length, precision);
    for (Part& part : parts_) {
      arb_poly_mullow(part.s, part.s, factor, length, precision);
      part.inverse.reset();
    }
  }

  /// Every part divided by the plain series `divisor`.
  void divideBy(const arb_poly_struct* divisor, slong length, slong precision) {
    arb_poly_div_series(plain_, plain_, divisor, length, precision);
    for (Part& part : parts_) {
      arb_poly_div_series(part.s, part.s, divisor, length, precision);
      part.inverse.reset();
    }
  }

  /// Every part times a number.
  void scale(const Ball& factor, slong precision) {
    arb_poly_scalar_mul(plain_, plain_, factor, precision);
    for (Part& part : parts_) {
      arb_poly_scalar_mul(part.s, part.s, factor, precision);
      if (part.inverse) arb_poly_scalar_div(*part.inverse, *part.inverse, factor, precision);
    }
  }

  /// The coefficient of t^k as one ball.
  Ball coefficient(slong k, slong precision) const {
    Ball v, s;
    arb_poly_get_coeff_arb(v, plain_, k);
    for (const Part& part : parts_) {
      arb_poly_get_coeff_arb(s, part.s, k);
      if (!arb_is_zero(s)) arb_add(v, v, scaledValue(scaleRange(part.logScale, precision), s, precision), precision);
    }
    return v;
  }

  /// The constant term, the value at x.
  Ball value(slong precision = 64) const { return coefficient(0, precision); }

  /// Moves the scaled parts into the plain one.
  void plain(slong precision) {
    while (!parts_.empty()) plainPart(parts_.size() - 1, precision);
  }

  void negate() {
    arb_poly_neg(plain_, plain_);
    for (Part& part : parts_) {
      arb_poly_neg(part.s, part.s);
      if (part.inverse) arb_poly_neg(*part.inverse, *part.inverse);
    }
  }

 private:
  /// Beyond so many scales the smallest joins the plain part, as a product of sums would multiply them.
  static constexpr std::size_t kMostParts = 6;

  void plainPart(std::size_t i, slong precision) {
    const ScaleRange e = scaleRange(parts_[i].logScale, precision);
    Ball v;
    for (slong k = 0; k < arb_poly_length(parts_[i].s); ++k) {
      arb_poly_get_coeff_arb(v, parts_[i].s, k);
      arb_poly_set_coeff_arb(parts_[i].s, k, scaledValue(e, v, precision));
    }
    arb_poly_add(plain_, plain_, parts_[i].s, precision);
    parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(i));
  }

  void plainSmallestPart(slong precision) {
    std::size_t smallest = 0;
    for (std::size_t i = 1; i < parts_.size(); ++i) {
      if (arb_lt(parts_[i].logScale, parts_[smallest].logScale)) smallest = i;
    }
    plainPart(smallest, precision);
  }

  Poly plain_;
  std::vector<Part> parts_;
};

/// a ± b, each scale of b joining the part of a of the same scale.
void addSeries(Series& a, const Series& b, bool subtract, slong precision) {
  (subtract ? arb_poly_sub : arb_poly_add)(a, a, b, precision);
  for (const Series::Part& part : b.parts()) a.addScaled(part.logScale, part.s, subtract, precision);
}

/// a·b, part by part: e^L·s times e^M·r is e^(L+M)·s·r.
void multiplySeries(Series& a, const Series& b, slong length, slong precision) {
  if (!b.scaled()) return a.multiplyBy(b, length, precision);
  if (!a.scaled()) {
    Series product = b;
    product.multiplyBy(a, length, precision);
    a = std::move(product);
    return;
  }
  Series product;
  arb_poly_mullow(product, a, b, length, precision);
  Poly s;
  Ball logScale;
  for (const Series::Part& p : a.parts()) {
    arb_poly_mullow(s, p.s, b, length, precision);
    product.addScaled(p.logScale, s, false, precision);
    for (const Series::Part& q : b.parts()) {
      arb_poly_mullow(s, p.s, q.s, length, precision);
      arb_add(logScale, p.logScale, q.logScale, precision);
      product.addScaled(logScale, s, false, precision);
    }
  }
  for (const Series::Part& q : b.parts()) {
    arb_poly_mullow(s, a, q.s, length, precision);
    product.addScaled(q.logScale, s, false, precision);
  }
  a = std::move(product);
}

/// What a series evaluation carries along: it only says something where every step is smooth on the ball.
struct SeriesContext {
  slong precision = 64;
  slong length = 2;
  bool smooth = true;
  Series p;
  /// -1 or +1 to read the branch on that side of the place where the argument of an ABS, a sign or an INT reaches
  /// the value at which it turns or jumps: the argument must be monotone on the ball, and, at a single place, hold that
  /// value exactly. 0 reads every step as it is.
  int side = 0;
  bool singlePlace = false;
  /// Where not null, the branch that each ABS (the sign it applies), sign and INT (its value) takes, in the order met.
  std::vector<double>* branches = nullptr;
  /// The steps read on the side of their turn.
  int kinks = 0;
  /// Where not -1, X is held still and the ABS read on the side of its turn as number `probe` is the variable of the
  /// series, 0 at the place, the others 0 too: the series then tells how the term changes with that kink alone.
  int probe = -1;
  /// A sign or INT was read on the side of its turn.
  bool jumps = false;
  /// Where not null, the side of X against the turn of each step read on the side of its turn, in the order met, in
  /// place of `side`: a mix of branches, as where the steps of a ball turn at different places in it.
  const std::vector<int>* sides = nullptr;
  /// Where not null, how the argument of each step read on the side of its turn moves there, in that order: 1 where
  /// it rises, -1 where it falls.
  std::vector<int>* slopes = nullptr;
  /// The instruction of the term being read, and where not null, that of each step read on the side of its turn, in
  /// that order; kNoStep for a step within a function F1 to F5.
  static constexpr std::size_t kNoStep = std::numeric_limits<std::size_t>::max();
  std::size_t step = kNoStep;
  std::vector<std::size_t>* kinkSteps = nullptr;
};

/// A step read on the side of its turn.
void countKink(SeriesContext& c) {
  ++c.kinks;
  if (c.kinkSteps != nullptr) c.kinkSteps->push_back(c.step);
}

void constantSeries(Series& s, const Ball& v) {
  s = Series();
  arb_poly_set_coeff_arb(s, 0, v);
}

void constantSeries(Series& s, double v) { constantSeries(s, Ball(v)); }

/// The series of a step function on a ball where it keeps one value, or nothing smooth.
void stepSeries(Series& s, SeriesContext& c, Ball value) {
  if (!arb_is_exact(value)) c.smooth = false;
  constantSeries(s, value);
}

void scaleSeries(Series& s, double factor, SeriesContext& c) { s.scale(Ball(factor), c.precision); }

void shiftSeries(Series& s, double constant, SeriesContext& c) {
  Series k;
  constantSeries(k, constant);
  arb_poly_add(s, s, k, c.precision);
}

/// Marks the series unsmooth unless `condition` holds on the whole ball.
bool require(SeriesContext& c, bool condition) {
  if (!condition) c.smooth = false;
  return condition;
}

/// a^n for a whole n as e^(n·ln|a(0)|)·(±1)·(a/a(0))^n: the scale carries the orders of magnitude that a^n spans over
/// a wide ball, and the series (1 + (a - a(0))/a(0))^n starts at 1 exactly, so that x^-100 keeps its sign over [h, 2h].
void scaledPowerSeries(Series& a, double n, SeriesContext& c) {
  const Ball base = a.value(c.precision);
  Poly ratio, inverse;
  arb_poly_scalar_div(ratio, a, base, c.precision);
  arb_poly_set_coeff_si(ratio, 0, 1);
  arb_poly_inv_series(inverse, ratio, c.length, c.precision);
  const auto power = static_cast<ulong>(std::abs(n));
  arb_poly_pow_ui_trunc_binexp(ratio, ratio, power, c.length, c.precision);
  arb_poly_pow_ui_trunc_binexp(inverse, inverse, power, c.length, c.precision);
  if (n < 0) std::swap(ratio, inverse);
  if (arb_is_negative(base) && std::fmod(n, 2) != 0) {
    arb_poly_neg(ratio, ratio);
    arb_poly_neg(inverse, inverse);
  }
  Ball logScale;
  arb_abs(logScale, base);
  arb_log(logScale, logScale, c.precision);
  arb_mul(logScale, logScale, Ball(n), c.precision);
  a.setScaled(logScale, ratio, inverse);
}

/// The scaled form of a^n multiplies a wide scale with coefficients that are wide too, so that the higher ones, which
/// hold the lower powers of a(0), hold 0 where they are far from it: the fifth coefficient of (x + 1.5)^2·(x + …)³ over
/// six doubles beside -1.5 is the constant 1. Each coefficient from the first on whose scaled series holds 0 is taken
/// from the products of the series with itself instead, where those keep 0 out; 1/s is then no longer known.
void takeTheCoefficientsOfTheProducts(Series& a, const arb_poly_struct* products, slong precision) {
  Series::Part part = a.parts().front();
  Poly plain;
  Ball scaled, product;
  bool taken = false;
  for (slong k = 1; k < arb_poly_length(products); ++k) {
    arb_poly_get_coeff_arb(scaled, part.s, k);
    arb_poly_get_coeff_arb(product, products, k);
    if (!arb_contains_zero(scaled) || arb_contains_zero(product)) continue;
    arb_poly_set_coeff_arb(plain, k, product);
    arb_poly_set_coeff_si(part.s, k, 0);
    taken = true;
  }
  if (!taken) return;
  a.setScaled(part.logScale, part.s);
  arb_poly_add(a, a, plain, precision);
}

/// (e^L·s)^n for a whole n as e^(n·L)·s^n, s^n as any power of a plain series: the square of x^100 beside 0, as in
/// the denominator of the slope of EXP(X)/X^100, keeps the orders of magnitude apart that its ball cannot.
void powerOfScaledSeries(Series& a, const Series& b, double n, SeriesContext& c);

void powerSeries(Series& a, const Series& b, SeriesContext& c) {
  const Ball base = a.value(), exponent = b.value();
  const std::optional<double> e = b.length() == 1 ? exactDouble(exponent) : std::nullopt;
  if (e && *e == std::trunc(*e) && std::abs(*e) < 1e6) {
    if (*e == 0) return constantSeries(a, 1);
    if (a.parts().size() == 1 && !a.hasPlainPart() && *e != 0) return powerOfScaledSeries(a, b, *e, c);
    const auto n = static_cast<ulong>(std::abs(*e));
    Poly power;
    arb_poly_pow_ui_trunc_binexp(power, a, n, c.length, c.precision);
    // A power that spans more orders of magnitude over the ball than its ball can hold without 0.
    Ball value;
    arb_poly_get_coeff_arb(value, power, 0);
    if (!arb_contains_zero(base) && arb_contains_zero(value)) {
      scaledPowerSeries(a, *e, c);
      if (*e > 0) takeTheCoefficientsOfTheProducts(a, power, c.precision);
      return;
    }
    arb_poly_swap(a, power);
    if (*e < 0 && require(c, !arb_contains_zero(base))) arb_poly_inv_series(a, a, c.length, c.precision);
    return;
  }
  if (!require(c, arb_is_positive(base))) return;
  if (e) return arb_poly_pow_arb_series(a, a, exponent, c.length, c.precision);
  arb_poly_pow_series(a, a, b, c.length, c.precision);
}

void powerOfScaledSeries(Series& a, const Series& b, double n, SeriesContext& c) {
  const Series::Part part = a.parts().front();
  Series power;
  arb_poly_set(power, part.s);
  powerSeries(power, b, c);
  Ball logScale;
  arb_mul(logScale, part.logScale, Ball(n), c.precision);
  Series result;
  if (power.hasPlainPart()) result.addScaled(logScale, power, false, c.precision);
  Ball joined;
  for (const Series::Part& p : power.parts()) {
    arb_add(joined, logScale, p.logScale, c.precision);
    result.addScaled(joined, p.s, false, c.precision);
  }
  a = std::move(result);
}

// Taylor series of the language's functions, for the derivatives of terms that have no symbolic one. They say
// something only where the function is smooth on the whole ball; step functions count on a piece where they are
// constant.

using SeriesApply = void (*)(Series&, SeriesContext&);

void seriesOfSine(Series& a, SeriesContext& c, bool cosine) {
  Series sine, cos;
  arb_poly_sin_cos_series(sine, cos, a, c.length, c.precision);
  a = cosine ? cos : sine;
}

/// tanh a and coth a where |a| ≥ 1 as ±(1 ∓ 2w/(1 ± w)) with w = e^(-2|a|): the quotient of sinh and cosh takes the
/// difference of two numbers near e^(2|a|)/4 for each coefficient, as cosh² - sinh² = 1 for the slope 1/cosh² a,
/// which holds 0 at every precision from |a| = 2840 on. False where |a| may be below 1.
bool seriesHyperbolicFarOut(Series& a, SeriesContext& c, bool cotangent) {
  const Ball start = a.value(c.precision);
  Ball one(1);
  const bool positive = arb_ge(start, one) != 0;
  arb_neg(one, one);
  if (!positive && arb_le(start, one) == 0) return false;
  Series w = a, divisor;
  arb_poly_scalar_mul_2exp_si(w, w, 1);
  if (positive) arb_poly_neg(w, w);
  arb_poly_exp_series(w, w, c.length, c.precision);
  divisor = w;
  if (cotangent) arb_poly_neg(divisor, divisor);
  arb_poly_add_si(divisor, divisor, 1, c.precision);
  arb_poly_div_series(w, w, divisor, c.length, c.precision);
  arb_poly_scalar_mul_2exp_si(w, w, 1);
  if (!cotangent) arb_poly_neg(w, w);
  arb_poly_add_si(w, w, 1, c.precision);
  if (!positive) arb_poly_neg(w, w);
  a = w;
  return true;
}

/// num(a)/den(a) for the pair (sin, cos) or (sinh, cosh), where the denominator keeps away from 0.
void seriesQuotient(Series& a, SeriesContext& c, bool hyperbolic, bool cosineOverSine) {
  if (hyperbolic && seriesHyperbolicFarOut(a, c, cosineOverSine)) return;
  Series sine, cos;
  if (hyperbolic) {
    arb_poly_sinh_cosh_series(sine, cos, a, c.length, c.precision);
  } else {
    arb_poly_sin_cos_series(sine, cos, a, c.length, c.precision);
  }
  const Series& denominator = cosineOverSine ? sine : cos;
  if (!require(c, !arb_contains_zero(denominator.value()))) return;
  arb_poly_div_series(a, cosineOverSine ? cos : sine, denominator, c.length, c.precision);
}

void seriesReciprocal(Series& a, SeriesContext& c) {
  if (require(c, !arb_contains_zero(a.value()))) arb_poly_inv_series(a, a, c.length, c.precision);
}

void seriesSine(Series& a, SeriesContext& c) { seriesOfSine(a, c, false); }
void seriesCosine(Series& a, SeriesContext& c) { seriesOfSine(a, c, true); }
void seriesTangent(Series& a, SeriesContext& c) { seriesQuotient(a, c, false, false); }
void seriesCotangent(Series& a, SeriesContext& c) { seriesQuotient(a, c, false, true); }
void seriesToRadians(Series& a, SeriesContext& c) { scaleSeries(a, pi / 180, c); }

template <void (*first)(Series&, SeriesContext&), void (*second)(Series&, SeriesContext&)>
void seriesInTurn(Series& a, SeriesContext& c) {
  first(a, c);
  second(a, c);
}

void seriesLogarithm(Series& a, SeriesContext& c, double base) {
  if (!require(c, arb_is_positive(a.value()))) return;
  arb_poly_log_series(a, a, c.length, c.precision);
  if (base == 0) return;
  Ball l;
  arb_log_ui(l, static_cast<ulong>(base), c.precision);
  arb_inv(l, l, c.precision);
  arb_poly_scalar_mul(a, a, l, c.precision);
}

/// e^a as e^a(0)·e^(a - a(0)): the scale keeps its sign where a(0) spans a wide interval far below 0.
void seriesExponential(Series& a, SeriesContext& c) {
  Ball start;
  arb_poly_get_coeff_arb(start, a, 0);
  Series rest = a;
  arb_poly_set_coeff_si(rest, 0, 0);
  arb_poly_exp_series(rest, rest, c.length, c.precision);
  a.setScaled(start, rest);
}

void seriesSquareRoot(Series& a, SeriesContext& c) {
  if (require(c, arb_is_positive(a.value()))) arb_poly_sqrt_series(a, a, c.length, c.precision);
}

/// sign(a)·|a|^e, smooth away from 0.
void seriesOddRoot(Series& a, SeriesContext& c, double e) {
  const Ball v = a.value();
  if (!require(c, !arb_contains_zero(v))) return;
  const bool negative = arb_is_negative(v);
  if (negative) arb_poly_neg(a, a);
  arb_poly_pow_arb_series(a, a, Ball(e), c.length, c.precision);
  if (negative) arb_poly_neg(a, a);
}

void seriesGaussBell(Series& a, SeriesContext& c, double divisor) {
  arb_poly_mullow(a, a, a, c.length, c.precision);
  arb_poly_scalar_mul_2exp_si(a, a, -1);
  arb_poly_neg(a, a);
  seriesExponential(a, c);
  if (divisor != 1) scaleSeries(a, 1 / divisor, c);
}

/// a - k on a ball where k, computed from the value, is one number.
void seriesMinusConstant(Series& a, SeriesContext& c, const Ball& k) {
  if (!require(c, arb_is_exact(k))) return;
  Series constant;
  constantSeries(constant, k);
  arb_poly_sub(a, a, constant, c.precision);
}

/// The sign of the slope of a on the ball where it holds `turn`, so that a passes it once there, and at a single
/// place holds it exactly: on the side c.side of that place a lies on this side of `turn`. 0 where that is not so.
int sideOfTurn(const Series& a, const SeriesContext& c, const Ball& turn) {
  const Ball value = a.value(c.precision);
  if (c.singlePlace && !(arb_is_exact(value) && arb_equal(value, turn))) return 0;
  // Probing, X is held still: the kinks are those of the branch read before.
  if (c.probe >= 0) return c.side;
  Ball slope;
  arb_poly_get_coeff_arb(slope, a, 1);
  if (arb_contains_zero(slope)) return 0;
  const int rising = arb_is_positive(slope) ? 1 : -1;
  if (c.slopes != nullptr) c.slopes->push_back(rising);
  if (c.sides == nullptr) return c.side * rising;
  const auto k = static_cast<std::size_t>(c.kinks);
  return k < c.sides->size() ? (*c.sides)[k] * rising : 0;
}

/// The one whole number in the ball of a, where it holds exactly one.
std::optional<double> onlyWholeIn(const Series& a, const SeriesContext& c) {
  const Ball value = a.value(c.precision);
  if (!arb_is_finite(value)) return std::nullopt;
  Real lo, hi;
  arb_get_lbound_arf(lo, value, c.precision);
  arb_get_ubound_arf(hi, value, c.precision);
  arf_ceil(lo, lo);
  arf_floor(hi, hi);
  if (!arf_equal(lo, hi) || arf_cmpabs_2exp_si(lo, 52) > 0) return std::nullopt;
  return arf_get_d(lo, ARF_RND_NEAR);
}

/// A sign, the step of Heaviside or INT on the side c.side of the place where its argument turns: the value it takes
/// there. False where the argument does not turn on the ball.
bool sidedStep(Series& a, SeriesContext& c, void (*ball)(Ball&, Context&)) {
  const bool floor = ball == floorOf;
  const std::optional<double> whole = floor ? onlyWholeIn(a, c) : std::optional<double>(0);
  if (!whole || (!floor && !arb_contains_zero(a.value(c.precision)))) return false;
  const int side = sideOfTurn(a, c, Ball(*whole));
  if (!require(c, side != 0)) return true;
  const double value = floor ? (side > 0 ? *whole : *whole - 1) : ball == heaviside ? (side > 0 ? 1 : 0) : side;
  countKink(c);
  c.jumps = true;
  c.branches->push_back(value);
  constantSeries(a, value);
  return true;
}

/// A step function of the value, through its ball version: constant where it keeps one value.
void seriesOfStep(Series& a, SeriesContext& c, void (*ball)(Ball&, Context&)) {
  if (c.side != 0 && c.branches != nullptr && sidedStep(a, c, ball)) return;
  Context scratch;
  scratch.precision = c.precision;
  Ball v = a.value();
  ball(v, scratch);
  if (!require(c, scratch.continuous)) return;
  stepSeries(a, c, v);
  if (c.branches != nullptr && c.smooth)
    c.branches->push_back(arf_get_d(arb_midref(static_cast<arb_srcptr>(v)), ARF_RND_NEAR));
}

/// |a|, smooth where a keeps 0 out; on the side of the place where a passes 0, the branch ±a there.
void seriesAbsolute(Series& a, SeriesContext& c) {
  int sign = 0;
  if (!arb_contains_zero(a.value())) {
    sign = arb_is_negative(a.value()) ? -1 : 1;
  } else if (c.side != 0 && c.branches != nullptr) {
    sign = sideOfTurn(a, c, Ball(0));
    if (sign != 0 && c.probe >= 0) {
      Series kink;
      arb_poly_set_coeff_si(kink, 1, c.kinks == c.probe ? 1 : 0);
      a = std::move(kink);
      countKink(c);
      return c.branches->push_back(sign);
    }
    if (sign != 0) countKink(c);
  }
  if (!require(c, sign != 0)) return;
  if (sign < 0) arb_poly_neg(a, a);
  if (c.branches != nullptr) c.branches->push_back(sign);
}

void seriesArcTangentPlus(Series& a, SeriesContext& c, double constant, bool negated) {
  arb_poly_atan_series(a, a, c.length, c.precision);
  if (negated) arb_poly_neg(a, a);
  shiftSeries(a, constant, c);
}

void seriesGamma(Series& a, SeriesContext& c) {
  if (!require(c, poleOfGamma(a.value(), c.precision) == Tri::Never)) return;
  arb_poly_gamma_series(a, a, c.length, c.precision);
}

/// J_nu(v) for a whole nu: within the radius of v of its value at the middle, as every J_n has slopes within 1, where
/// Arb's own bound over v is wider, as it is about the roots.
void besselOfWhole(Ball& j, const Ball& nu, const Ball& v, slong precision) {
  arb_hypgeom_bessel_j(j, nu, v, precision);
  if (arb_is_exact(v)) return;
  Ball atMiddle;
  arb_get_mid_arb(atMiddle, v);
  arb_hypgeom_bessel_j(atMiddle, nu, atMiddle, precision);
  arb_add_error_mag(atMiddle, arb_radref(static_cast<arb_srcptr>(v)));
  if (!arb_is_finite(j)) return arb_set(j, atMiddle);
  arb_intersection(j, j, atMiddle, precision);
}

/// J_m(a) from its derivatives at the value v of a, d^k J_m = 2^-k Σ (-1)^j C(k, j) J_(m-k+2j), composed with a - v.
void seriesBessel(Series& a, SeriesContext& c, int m) {
  const Ball v = a.value();
  Series outer, inner = a;
  Ball derivative, term, nu, binomial, factorial;
  for (slong k = 0; k < c.length; ++k) {
    arb_zero(derivative);
    for (slong j = 0; j <= k; ++j) {
      arb_set_si(nu, m - k + 2 * j);
      besselOfWhole(term, nu, v, c.precision);
      arb_bin_uiui(binomial, static_cast<ulong>(k), static_cast<ulong>(j), c.precision);
      arb_mul(term, term, binomial, c.precision);
      if (j % 2 == 1) arb_neg(term, term);
      arb_add(derivative, derivative, term, c.precision);
    }
    arb_fac_ui(factorial, static_cast<ulong>(k), c.precision);
    arb_div(derivative, derivative, factorial, c.precision);
    arb_mul_2exp_si(derivative, derivative, -k);
    arb_poly_set_coeff_arb(outer, k, derivative);
  }
  arb_poly_set_coeff_si(inner, 0, 0);
  arb_poly_compose_series(a, outer, inner, c.length, c.precision);
}

const std::pair<std::string_view, SeriesApply> kSeriesKeywords[] = {
    {"BESSJ0", [](Series& a, SeriesContext& c) { seriesBessel(a, c, 0); }},
    {"BESSJ1", [](Series& a, SeriesContext& c) { seriesBessel(a, c, 1); }},
    {"SQR", [](Series& a, SeriesContext& c) { arb_poly_mullow(a, a, a, c.length, c.precision); }},
    {"SQRT", seriesSquareRoot},
    {"WURZEL", seriesSquareRoot},
    {"WURZEL4", seriesInTurn<seriesSquareRoot, seriesSquareRoot>},
    {"W4", seriesInTurn<seriesSquareRoot, seriesSquareRoot>},
    {"WURZEL3", [](Series& a, SeriesContext& c) { seriesOddRoot(a, c, 1.0 / 3); }},
    {"W3", [](Series& a, SeriesContext& c) { seriesOddRoot(a, c, 1.0 / 3); }},
    {"W5", [](Series& a, SeriesContext& c) { seriesOddRoot(a, c, 0.2); }},
    {"EXP", seriesExponential},
    {"EHOCH", seriesExponential},
    {"LN", [](Series& a, SeriesContext& c) { seriesLogarithm(a, c, 0); }},
    {"LG", [](Series& a, SeriesContext& c) { seriesLogarithm(a, c, 10); }},
    {"LD", [](Series& a, SeriesContext& c) { seriesLogarithm(a, c, 2); }},
    {"LOG",
     [](Series& a, SeriesContext& c) {
       Series base = c.p;
       seriesLogarithm(base, c, 0);
       seriesLogarithm(a, c, 0);
       if (require(c, !arb_contains_zero(base.value()))) arb_poly_div_series(a, a, base, c.length, c.precision);
     }},
    {"ABS", seriesAbsolute},
    {"SIN", seriesSine},
    {"COS", seriesCosine},
    {"TAN", seriesTangent},
    {"COT", seriesCotangent},
    {"SEC", seriesInTurn<seriesCosine, seriesReciprocal>},
    {"CSC", seriesInTurn<seriesSine, seriesReciprocal>},
    {"SINW", seriesInTurn<seriesToRadians, seriesSine>},
    {"COSW", seriesInTurn<seriesToRadians, seriesCosine>},
    {"TANW", seriesInTurn<seriesToRadians, seriesTangent>},
    {"COTW", seriesInTurn<seriesToRadians, seriesCotangent>},
    {"ARCTAN", [](Series& a, SeriesContext& c) { seriesArcTangentPlus(a, c, 0, false); }},
    {"ARCCOT",
     [](Series& a, SeriesContext& c) {
       const Tri left = below(a.value(), -1e-10);
       if (require(c, left != Tri::Maybe)) seriesArcTangentPlus(a, c, left == Tri::Always ? -pi / 2 : pi / 2, true);
     }},
    {"ARCTANW",
     [](Series& a, SeriesContext& c) {
       if (require(c, !arb_contains_zero(a.value()))) {
         seriesArcTangentPlus(a, c, arb_is_negative(a.value()) ? pi : 0, false);
       }
     }},
    {"ARCSIN",
     [](Series& a, SeriesContext& c) {
       if (require(c, magnitudeBelow(a.value(), 1) == Tri::Always)) {
         arb_poly_asin_series(a, a, c.length, c.precision);
       }
     }},
    {"ARCCOS",
     [](Series& a, SeriesContext& c) {
       if (require(c, magnitudeBelow(a.value(), 1) == Tri::Always)) {
         arb_poly_acos_series(a, a, c.length, c.precision);
       }
     }},
    {"ARCSINW",
     [](Series& a, SeriesContext& c) {
       const Ball v = a.value();
       if (!require(c, magnitudeBelow(v, 1) == Tri::Always && !arb_contains_zero(v))) return;
       const bool negative = arb_is_negative(v);
       arb_poly_asin_series(a, a, c.length, c.precision);
       if (negative) {
         arb_poly_neg(a, a);
         shiftSeries(a, pi / 2, c);
       }
     }},
    {"ARCSEC",
     [](Series& a, SeriesContext& c) {
       if (!require(c, magnitudeAbove(a.value(), 1) == Tri::Always)) return;
       seriesReciprocal(a, c);
       arb_poly_acos_series(a, a, c.length, c.precision);
     }},
    {"ARCCSC",
     [](Series& a, SeriesContext& c) {
       if (!require(c, magnitudeAbove(a.value(), 1) == Tri::Always)) return;
       seriesReciprocal(a, c);
       arb_poly_asin_series(a, a, c.length, c.precision);
     }},
    {"SINH", [](Series& a, SeriesContext& c) { arb_poly_sinh_series(a, a, c.length, c.precision); }},
    {"COSH", [](Series& a, SeriesContext& c) { arb_poly_cosh_series(a, a, c.length, c.precision); }},
    {"TANH", [](Series& a, SeriesContext& c) { seriesQuotient(a, c, true, false); }},
    {"COTH", [](Series& a, SeriesContext& c) { seriesQuotient(a, c, true, true); }},
    {"ARSINH",
     [](Series& a, SeriesContext& c) {
       Series root;
       arb_poly_mullow(root, a, a, c.length, c.precision);
       shiftSeries(root, 1, c);
       seriesSquareRoot(root, c);
       arb_poly_add(a, a, root, c.precision);
       seriesLogarithm(a, c, 0);
     }},
    {"ARCOSH",
     [](Series& a, SeriesContext& c) {
       if (!require(c, arb_gt(a.value(), Ball(1)))) return;
       Series root;
       arb_poly_mullow(root, a, a, c.length, c.precision);
       shiftSeries(root, -1, c);
       seriesSquareRoot(root, c);
       arb_poly_add(a, a, root, c.precision);
       seriesLogarithm(a, c, 0);
     }},
    {"ARTANH",
     [](Series& a, SeriesContext& c) {
       if (!require(c, magnitudeBelow(a.value(), 1) == Tri::Always)) return;
       Series up = a, down = a;
       shiftSeries(up, 1, c);
       arb_poly_neg(down, down);
       shiftSeries(down, 1, c);
       seriesLogarithm(up, c, 0);
       seriesLogarithm(down, c, 0);
       arb_poly_sub(a, up, down, c.precision);
       arb_poly_scalar_mul_2exp_si(a, a, -1);
     }},
    {"INT", [](Series& a, SeriesContext& c) { seriesOfStep(a, c, floorOf); }},
    {"SGN", [](Series& a, SeriesContext& c) { seriesOfStep(a, c, signOf); }},
    {"VORZEICHEN", [](Series& a, SeriesContext& c) { seriesOfStep(a, c, signOf); }},
    {"HEAVISIDE", [](Series& a, SeriesContext& c) { seriesOfStep(a, c, heaviside); }},
    {"SZ",
     [](Series& a, SeriesContext& c) {
       // Within one tooth the saw is |a - 2πk|, smooth wherever that keeps 0 out.
       Ball turns;
       toothOf(turns, a.value(), c.precision);
       if (!require(c, arb_is_exact(turns))) return;
       Ball start;
       arb_mul(start, turns, Ball(2 * pi), ARF_PREC_EXACT);
       seriesMinusConstant(a, c, start);
       seriesAbsolute(a, c);
     }},
    {"FRAC",
     [](Series& a, SeriesContext& c) {
       Context scratch;
       scratch.precision = c.precision;
       Ball rest = a.value(), whole;
       fraction(rest, scratch);
       if (!require(c, scratch.continuous)) return;
       // The whole part itself: the value less its fraction would hold the rounding of both over an interval.
       if (!require(c, truncated(whole, a.value(), c.precision))) return;
       seriesMinusConstant(a, c, whole);
     }},
    {"TIME",
     [](Series& a, SeriesContext& c) {
       Context scratch;
       scratch.precision = c.precision;
       Ball v = a.value(), rest = v;
       timeOfDay(rest, scratch);
       if (!require(c, scratch.continuous)) return;
       arb_sub(v, v, rest, c.precision);
       seriesMinusConstant(a, c, v);
     }},
    {"GAMMA", seriesGamma},
    {"GAMMALN",
     [](Series& a, SeriesContext& c) {
       seriesGamma(a, c);
       seriesLogarithm(a, c, 0);
     }},
    {"DIGAMMA",
     [](Series& a, SeriesContext& c) {
       if (require(c, poleOfGamma(a.value(), c.precision) == Tri::Never)) {
         arb_poly_digamma_series(a, a, c.length, c.precision);
       }
     }},
    {"GAUSS", [](Series& a, SeriesContext& c) { seriesGaussBell(a, c, 2.506628274631); }},
    {"GAUSSPHI", [](Series& a, SeriesContext& c) { seriesGaussBell(a, c, 1); }},
    {"SI",
     [](Series& a, SeriesContext& c) {
       if (require(c, arb_is_positive(a.value()))) arb_hypgeom_si_series(a, a, c.length, c.precision);
     }},
    {"CI",
     [](Series& a, SeriesContext& c) {
       if (require(c, arb_is_positive(a.value()))) arb_hypgeom_ci_series(a, a, c.length, c.precision);
     }},
    {"EI",
     [](Series& a, SeriesContext& c) {
       if (require(c, arb_is_positive(a.value()))) arb_hypgeom_ei_series(a, a, c.length, c.precision);
     }},
};

const std::array<SeriesApply, kKeywordCount>& seriesKeywords() {
  static const std::array<SeriesApply, kKeywordCount> table = [] {
    std::array<SeriesApply, kKeywordCount> result{};
    for (std::uint8_t k = 0; k < kKeywordCount; ++k) {
      for (const auto& [name, apply] : kSeriesKeywords) {
        if (name == keywordName(k)) result[k] = apply;
      }
    }
    return result;
  }();
  return table;
}

/// a/b; a quotient by e^L·s alone is e^(-L)·(a/s), part by part.
void divideSeries(Series& a, const Series& b, SeriesContext& c) {
  const slong prec = c.precision;
  if (b.parts().size() == 1 && !b.hasPlainPart()) {
    const Series::Part& by = b.parts().front();
    Ball start;
    arb_poly_get_coeff_arb(start, by.s, 0);
    if (!require(c, !arb_contains_zero(start))) return;
    Series quotient;
    Poly s;
    Ball logScale;
    arb_neg(logScale, by.logScale);
    const auto divided = [&](const arb_poly_struct* p) {
      if (by.inverse) return arb_poly_mullow(s, p, *by.inverse, c.length, prec);
      arb_poly_div_series(s, p, by.s, c.length, prec);
    };
    if (a.hasPlainPart()) {
      divided(a);
      quotient.addScaled(logScale, s, false, prec);
    }
    for (const Series::Part& part : a.parts()) {
      divided(part.s);
      arb_sub(logScale, part.logScale, by.logScale, prec);
      quotient.addScaled(logScale, s, false, prec);
    }
    a = std::move(quotient);
    return;
  }
  Series divisor = b;
  divisor.plain(prec);
  if (!require(c, !arb_contains_zero(divisor.value()))) return;
  a.divideBy(divisor, c.length, prec);
}

/// An operator of plain series.
void combinePlainSeries(Code code, Series& a, const Series& b, SeriesContext& c) {
  const slong prec = c.precision;
  switch (code) {
    case Code::kPower: return powerSeries(a, b, c);
    case Code::kRoot: {
      Series exponent = b;
      seriesReciprocal(exponent, c);
      if (const std::optional<double> e = b.length() == 1 ? exactDouble(b.value()) : std::nullopt) {
        constantSeries(exponent, 1 / *e);
      }
      return powerSeries(a, exponent, c);
    }
    case Code::kArithmeticMean: arb_poly_add(a, a, b, prec); return arb_poly_scalar_mul_2exp_si(a, a, -1);
    case Code::kGeometricMean: arb_poly_mullow(a, a, b, c.length, prec); return seriesSquareRoot(a, c);
    case Code::kMinimum:
    case Code::kMaximum: {
      const bool aBelow = arb_lt(a.value(), b.value()), bBelow = arb_lt(b.value(), a.value());
      if (!require(c, aBelow || bBelow)) return;
      if (aBelow != (code == Code::kMinimum)) a = b;
      return;
    }
    case Code::kSetP: c.p = b; return;
    default: {
      // The remainder and the binomial coefficient are constant where their operands are single numbers.
      if (!require(c, a.length() <= 1 && b.length() <= 1)) return;
      Context scratch;
      scratch.precision = prec;
      Ball x = a.value();
      combineBalls(code, x, b.value(), scratch);
      if (require(c, !scratch.unsupported)) constantSeries(a, x);
    }
  }
}

void combineSeries(Code code, Series& a, const Series& b, SeriesContext& c) {
  switch (code) {
    case Code::kAdd: return addSeries(a, b, false, c.precision);
    case Code::kSubtract: return addSeries(a, b, true, c.precision);
    case Code::kMultiply: return multiplySeries(a, b, c.length, c.precision);
    case Code::kDivide: return divideSeries(a, b, c);
    default: {
      // A whole power of one scaled part keeps its scale.
      if (code == Code::kPower && a.parts().size() == 1 && !a.hasPlainPart() && b.length() == 1) {
        const std::optional<double> e = exactDouble(b.value());
        if (e && isWhole(*e) && std::abs(*e) < 1e6) return powerSeries(a, b, c);
      }
      Series plainB = b;
      plainB.plain(c.precision);
      a.plain(c.precision);
      return combinePlainSeries(code, a, plainB, c);
    }
  }
}

/// The statuses that the end of an evaluation gives, as bits 1 << status: a value beyond the limit is clamped.
std::uint8_t finalStatuses(const Context& c, const Ball& value) {
  const Tri tooLarge = !arb_is_finite(value) ? Tri::Maybe : c.pure ? Tri::Never : magnitudeAbove(value, kTooLarge);
  std::uint8_t result = 0;
  const std::uint8_t currents = c.status.currents();
  for (int s = 0; s < 5; ++s) {
    if (!(currents & (1 << s))) continue;
    const bool failed = s == kMalformed || s == kOutOfDomain;
    if (tooLarge != Tri::Always) result |= 1 << s;
    if (tooLarge != Tri::Never) result |= 1 << (failed ? s : kClamped);
  }
  return result;
}

/// k!·c_k of a series, as the sum of the bounds of its parts: each scaled part keeps its sign however small it is,
/// and a sum of parts of one sign keeps that sign.
Enclosure coefficientEnclosure(const Series& s, const std::vector<ScaleRange>& scales, slong k, const Ball& factorial,
                               slong precision) {
  Enclosure e;
  e.defined = Defined::Everywhere;
  Ball v, lower, upper;
  arb_poly_get_coeff_arb(v, s, k);
  bool finite = arb_is_finite(v) != 0;
  arb_mul(v, v, factorial, precision);
  arb_get_lbound_arf(arb_midref(static_cast<arb_ptr>(lower)), v, precision);
  arb_get_ubound_arf(arb_midref(static_cast<arb_ptr>(upper)), v, precision);
  for (std::size_t i = 0; i < s.parts().size() && finite; ++i) {
    arb_poly_get_coeff_arb(v, s.parts()[i].s, k);
    if (arb_is_zero(v)) continue;
    finite = arb_is_finite(v) && arb_is_finite(scales[i].least) && arb_is_finite(scales[i].most);
    arb_mul(v, v, factorial, precision);
    addScaledBounds(lower, upper, scales[i], v, precision);
  }
  if (!finite) {
    e.defined = Defined::Partly;
    return e;
  }
  e.lower = lowerOf(lower);
  e.upper = upperOf(upper);
  e.leastMagnitudeLog2 = arb_is_positive(lower)   ? leastMagnitudeLog2(lower)
                         : arb_is_negative(upper) ? leastMagnitudeLog2(upper)
                                                  : -kInfinity;
  e.mostMagnitudeLog2 = std::max(mostMagnitudeLog2(lower), mostMagnitudeLog2(upper));
  // Below the doubles the bounds read as the least double; the scaled ones still tell the value, as e^-1000 of the
  // slope of EXP(0-1000)*SIN(X) at 0.
  Ball hull;
  arb_union(hull, lower, upper, precision);
  setScaledBounds(e, hull);
  return e;
}

// A ball is a midpoint and a radius of 30 bits: the values of a positive function over a wide interval, from
// e^(-10^6) to 1 or (10^-12)^25 to (10^-11)^25, are more orders of magnitude apart than it can hold without holding 0.
// Alongside each ball the evaluation keeps the sign that its operands prove, as that of an odd power of a negative
// number or of EXP, so that the term is proven to keep its sign where the ball has lost it. Where the language may
// give a value back after a failure (SGN, INT, a slot, …), what it gives back decides, and no sign is kept.

/// The sign every value of a ball has: 1, -1, or 0 where it may hold 0.
int signOfBall(const Ball& a) { return arb_is_positive(a) ? 1 : arb_is_negative(a) ? -1 : 0; }

/// What the form of a step proves of the sign of its values, wherever it has one: `strict` is 1 or -1 where they lie
/// above or below 0, `weak` 1 or -1 where they lie at or above 0, or at or below it, as those of x² do; 0 where
/// nothing is proven. A strict sign is a weak one too.
struct FormSign {
  int strict = 0;
  int weak = 0;
};

FormSign strictly(int sign) { return {sign, sign}; }
FormSign weakly(int sign) { return {0, sign}; }
FormSign negated(FormSign a) { return {-a.strict, -a.weak}; }

/// The sign that a ball shows itself.
FormSign signsOfBall(const Ball& a) {
  const int strict = signOfBall(a);
  if (strict != 0) return strictly(strict);
  return weakly(arb_is_nonnegative(a) ? 1 : arb_is_nonpositive(a) ? -1 : 0);
}

/// Cuts off the part of a ball on the wrong side of 0 for the sign `weak` that the form of its step proves: the ball of
/// sin² x about π reaches below 0, its values do not.
void clipToSign(Ball& a, int weak, slong precision) {
  if (weak == 0 || !arb_is_finite(a)) return;
  Real lower, upper;
  arb_get_lbound_arf(lower, a, precision);
  arb_get_ubound_arf(upper, a, precision);
  if (weak > 0 && arf_sgn(upper) >= 0) arf_zero(lower);
  if (weak < 0 && arf_sgn(lower) <= 0) arf_zero(upper);
  arb_set_interval_arf(a, lower, upper, precision);
}

/// e^u for a part u that is never above 0 lies in (0, 1], also where the ball of u has no bound, as that of
/// -(tan x - 5)² about π/2: the ball of e^u becomes [0, 1] there, and whether it did is told.
bool exponentialOfNoPositive(std::uint8_t keyword, Ball& a) {
  static const std::optional<std::uint8_t> exp = findKeyword("EXP"), ehoch = findKeyword("EHOCH");
  if (arb_is_finite(a) || (keyword != exp && keyword != ehoch)) return false;
  arb_zero_pm_one(a);
  arb_mul_2exp_si(a, a, -1);
  Ball half(0.5);
  arb_add(a, a, half, 53);
  return true;
}

/// The sign of a keyword's values from the sign of its argument: EXP is positive, ARCTAN keeps the sign, √ of a
/// positive number is positive, and never below 0.
FormSign keywordSign(std::string_view name, FormSign argument) {
  for (const std::string_view positive : {"EXP", "EHOCH", "COSH", "GAUSS", "GAUSSPHI", "EXPP"}) {
    if (name == positive) return strictly(1);
  }
  for (const std::string_view ofNonZero : {"SQR", "ABS"}) {
    if (name == ofNonZero) return {argument.strict != 0 ? 1 : 0, 1};
  }
  for (const std::string_view evenRoot : {"SQRT", "WURZEL", "W4", "WURZEL4"}) {
    if (name == evenRoot) return {argument.strict > 0 ? 1 : 0, 1};
  }
  for (const std::string_view ofPositive : {"WP", "GAMMA"}) {
    if (name == ofPositive) return strictly(argument.strict > 0 ? 1 : 0);
  }
  for (const std::string_view keeping : {"SINH", "ARSINH", "ARCTAN", "TANH", "ARTANH", "W3", "WURZEL3", "W5"}) {
    if (name == keeping) return argument;
  }
  return {};
}

/// The sign of a^e for the exponent e from the sign of a: an even whole power is never below 0, and positive where a
/// is not 0 or e is negative, as 0^e has no value then; an odd one keeps the sign, any other power is never below 0,
/// and any power of a positive number is positive.
FormSign powerSign(FormSign base, const Ball& exponent, bool root) {
  std::optional<double> e = exactDouble(exponent);
  if (e && root) e = 1 / *e;
  if (e && *e == 0) return strictly(1);
  if (e && isWhole(*e) && std::abs(*e) < 0x1p53) {
    if (std::fmod(*e, 2) == 0) return {base.strict != 0 || *e < 0 ? 1 : 0, 1};
    return *e < 0 ? strictly(base.weak) : base;
  }
  // The language refuses a power that is not whole to a base below 0, and one below 0 to the base 0.
  if (e) return {*e < 0 || base.strict > 0 ? 1 : 0, 1};
  return base.strict > 0 ? strictly(1) : weakly(base.weak > 0 ? 1 : 0);
}

/// The sign of a + b: a sign of one part that the other never works against.
FormSign sumSign(FormSign a, FormSign b) {
  const int strict = a.strict != 0 && b.weak == a.strict   ? a.strict
                     : b.strict != 0 && a.weak == b.strict ? b.strict
                                                           : 0;
  return {strict, strict != 0 ? strict : a.weak == b.weak ? a.weak : 0};
}

/// The sign of the result of an operator from the signs of its operands; `a` and `b` are balls of them before the
/// operator, of which one may be 0 itself, as in 0-X^2. A quotient whose divisor is never below 0 has the dividend's
/// sign wherever it has a value, as c/q² has for c > 0 however near 0 the ball of q² reaches: q is not 0 there.
FormSign operatorSign(Code code, FormSign a, FormSign b, const Ball& first, const Ball& second) {
  if (code == Code::kAdd && arb_is_zero(first)) return b;
  if ((code == Code::kAdd || code == Code::kSubtract) && arb_is_zero(second)) return a;
  if (code == Code::kSubtract && arb_is_zero(first)) return negated(b);
  switch (code) {
    case Code::kAdd:
    case Code::kArithmeticMean: return sumSign(a, b);
    case Code::kSubtract: return sumSign(a, negated(b));
    case Code::kMinimum:
    case Code::kMaximum: return {a.strict == b.strict ? a.strict : 0, a.weak == b.weak ? a.weak : 0};
    case Code::kMultiply: return {a.strict * b.strict, a.weak * b.weak};
    case Code::kDivide: return {a.strict * b.weak, a.weak * b.weak};
    case Code::kGeometricMean: return {a.strict * b.strict > 0 ? 1 : 0, 1};
    case Code::kPower: return powerSign(a, second, false);
    case Code::kRoot: return powerSign(a, second, true);
    default: return {};
  }
}

/// A value also kept as an exact number and what it lacks of it, v = anchor + rest, where the rest lies far below the
/// rounding of the ball: tanh u is 1 - 2/(e^(2u)+1), whose ball at 8192 bits is 1 ± 2^-8192 from u = 2840 on, so
/// that 1-TANH(X) and 1-TANH(X)^2, 2·e^-10000 and 4·e^-10000 at 5000, held 0 at every precision. The rest, computed
/// from e^(2u) directly, is what a difference with the number keeps: 1 - tanh u is 2/(e^(2u)+1), 1 - tanh² u the
/// rest of the square, and LN of 1 + rest the logarithm of 1 + rest, as of LN(1+TANH(0-X)).
struct NearConstant {
  bool known = false;
  Ball anchor;  ///< an exact number
  Ball rest;
};

/// An anchor's bits at most: the exact sums and products of the numbers of a term stay far below them. Each is
/// computed with so many bits, and one that they do not hold exactly is none.
constexpr slong kMostAnchorBits = 4096;

bool exactAnchor(const Ball& a) { return arb_is_exact(a) && arb_is_finite(a) && arb_bits(a) <= kMostAnchorBits; }

/// The anchor and the rest of an operand: its own where it has them; an exact number is its own anchor.
void splitOf(const Ball& value, const NearConstant& near, Ball& anchor, Ball& rest) {
  if (near.known) {
    anchor = near.anchor;
    rest = near.rest;
  } else if (exactAnchor(value)) {
    anchor = value;
    arb_zero(rest);
  } else {
    arb_zero(anchor);
    rest = value;
  }
}

/// 2/(e^(2|u|)+1), or 2/(e^(2|u|)-1) for the cotangent: what tanh u and coth u lack of ±1.
void hyperbolicRest(Ball& a, bool cotangent, slong precision) {
  arb_abs(a, a);
  arb_mul_2exp_si(a, a, 1);
  if (cotangent) {
    arb_expm1(a, a, precision);
  } else {
    arb_exp(a, a, precision);
    arb_add_ui(a, a, 1, precision);
  }
  arb_ui_div(a, 2, a, precision);
}

/// tanh u as ±1 ∓ 2/(e^(2|u|)+1), coth u as ±1 ± 2/(e^(2|u|)-1), for a ball of u that keeps 0 out; over a wide ball
/// from its ends, where the rest falls by orders of magnitude.
void nearHyperbolic(const Ball& u, bool cotangent, NearConstant& out, slong precision) {
  out.known = false;
  if (!arb_is_finite(u) || arb_contains_zero(u)) return;
  const int sign = arb_is_positive(u) ? 1 : -1;
  if (arb_is_exact(u)) {
    out.rest = u;
    hyperbolicRest(out.rest, cotangent, precision);
  } else {
    Ball lo, hi;
    endsOf(u, lo, hi, precision);
    hyperbolicRest(lo, cotangent, precision);
    hyperbolicRest(hi, cotangent, precision);
    arb_union(out.rest, lo, hi, precision);
  }
  if (!arb_is_finite(out.rest)) return;
  if ((sign > 0) != cotangent) arb_neg(out.rest, out.rest);
  arb_set_si(out.anchor, sign);
  out.known = true;
}

/// (anchor + rest)^n for a whole n: anchor^n, exact, and anchor^n·(e^(n·ln(1 + rest/anchor)) - 1).
bool nearPower(const Ball& anchor, const Ball& rest, const Ball& exponent, NearConstant& out, slong precision) {
  const std::optional<double> e = exactDouble(exponent);
  constexpr double kMostExponent = 64;
  if (!e || !isWhole(*e) || *e == 0 || std::abs(*e) > kMostExponent || arb_is_zero(anchor)) return false;
  const auto n = static_cast<ulong>(std::abs(*e));
  arb_pow_ui(out.anchor, anchor, n, kMostAnchorBits);
  if (*e < 0) arb_inv(out.anchor, out.anchor, kMostAnchorBits);
  if (!exactAnchor(out.anchor)) return false;
  Ball ratio, base;
  arb_div(ratio, rest, anchor, precision);
  arb_add_ui(base, ratio, 1, precision);
  if (!arb_is_positive(base)) return false;
  arb_log1p(ratio, ratio, precision);
  arb_mul_si(ratio, ratio, static_cast<slong>(*e), precision);
  arb_expm1(ratio, ratio, precision);
  arb_mul(out.rest, ratio, out.anchor, precision);
  return true;
}

/// The anchor and rest of the result of an operator, where an operand has them; none where it is not read so.
void nearCombined(Code code, const Ball& a, const NearConstant& nearA, const Ball& b, const NearConstant& nearB,
                  NearConstant& out, slong precision) {
  out.known = false;
  Ball anchorA, restA, anchorB, restB;
  splitOf(a, nearA, anchorA, restA);
  splitOf(b, nearB, anchorB, restB);
  switch (code) {
    case Code::kAdd:
    case Code::kSubtract: {
      const bool add = code == Code::kAdd;
      (add ? arb_add : arb_sub)(out.anchor, anchorA, anchorB, kMostAnchorBits);
      if (!exactAnchor(out.anchor)) return;
      (add ? arb_add : arb_sub)(out.rest, restA, restB, precision);
      break;
    }
    case Code::kMultiply:
      // a·b = aA·aB + (aA·rB + aB·rA + rA·rB)
      arb_mul(out.anchor, anchorA, anchorB, kMostAnchorBits);
      if (!exactAnchor(out.anchor)) return;
      arb_mul(out.rest, anchorA, restB, precision);
      arb_addmul(out.rest, anchorB, restA, precision);
      arb_addmul(out.rest, restA, restB, precision);
      break;
    case Code::kDivide: {
      // a/b = q + (rA - q·rB)/b with q = aA/aB, where q is exact
      Ball divisor;
      arb_add(divisor, anchorB, restB, precision);
      if (arb_is_zero(anchorB) || arb_contains_zero(divisor)) return;
      arb_div(out.anchor, anchorA, anchorB, kMostAnchorBits);
      if (!exactAnchor(out.anchor)) return;
      arb_mul(out.rest, out.anchor, restB, precision);
      arb_sub(out.rest, restA, out.rest, precision);
      arb_div(out.rest, out.rest, divisor, precision);
      break;
    }
    case Code::kPower:
      if (nearB.known || !nearPower(anchorA, restA, b, out, precision)) return;
      break;
    default: return;
  }
  out.known = arb_is_finite(out.rest) != 0;
}

/// Narrows a value to anchor + rest, where the two meet; the reading ends where they do not, or where the anchor is
/// 0 and the value is the rest itself.
void narrowedByNear(Ball& value, NearConstant& near, slong precision) {
  if (!near.known) return;
  Ball sum;
  arb_add(sum, near.anchor, near.rest, precision);
  // Where the language's limits may have clamped or refused the value, it stays as it is.
  constexpr double kWithinTheLimits = 33;  // log2 of 10^10 is 33.2
  if (!arb_is_finite(value) || !arb_is_finite(sum) || mostMagnitudeLog2(sum) >= kWithinTheLimits ||
      !arb_overlaps(sum, value)) {
    near.known = false;
    return;
  }
  arb_intersection(value, value, sum, precision);
  if (arb_is_zero(near.anchor)) near.known = false;
}

void swapNear(NearConstant& a, NearConstant& b) {
  std::swap(a.known, b.known);
  arb_swap(a.anchor, b.anchor);
  arb_swap(a.rest, b.rest);
}

void negateNear(NearConstant& near) {
  if (!near.known) return;
  arb_neg(near.anchor, near.anchor);
  arb_neg(near.rest, near.rest);
}

/// |v| for v = anchor + rest, where v keeps the sign of the anchor.
void absoluteNear(const Ball& value, NearConstant& near) {
  if (!near.known) return;
  if (arb_is_negative(near.anchor) && arb_is_negative(value)) return negateNear(near);
  if (!(arb_is_positive(near.anchor) && arb_is_positive(value))) near.known = false;
}

/// A keyword applied to a value: TANH and COTH give their anchors ±1 and their rests, SQR squares the anchor and the
/// rest, and LN of 1 + rest is the logarithm of 1 + rest itself, as LN(1+EXP(0-X)) far out.
void callNear(std::uint8_t keyword, Ball& a, NearConstant& near, Context& c) {
  const std::string_view name = keywordName(keyword);
  const bool hyperbolic = name == "TANH" || name == "COTH", square = name == "SQR" && near.known,
             logarithm = name == "LN" && near.known && arb_is_one(near.anchor);
  if (!hyperbolic && !square && !logarithm) {
    callBallKeyword(keyword, a, c);
    near.known = false;
    return;
  }
  const Ball argument(a);
  callBallKeyword(keyword, a, c);
  if (hyperbolic) {
    nearHyperbolic(argument, name == "COTH", near, c.precision);
  } else if (square) {
    const Ball anchor(near.anchor), rest(near.rest);
    near.known = nearPower(anchor, rest, Ball(2), near, c.precision);
  } else {
    arb_log1p(near.rest, near.rest, c.precision);
    arb_zero(near.anchor);
  }
  narrowedByNear(a, near, c.precision);
}

/// The program of a term and of the slots it may call, run over balls.
/// The terms of the Taylor polynomial at the middle of an interval before its remainder, in `centredDerivatives`.
constexpr int kTaylorTerms = 4;

class BallEvaluator {
  using Steps = std::vector<Term::Instruction>;

 public:
  BallEvaluator(std::vector<Term::Instruction> program, bool pure, bool exact, bool decimalConstants)
      : program_(std::move(program)), pure_(pure), exact_(exact), decimalConstants_(decimalConstants) {
    for (int k = 1; k <= 5; ++k) slots_[k] = compile(termspeicher.terme[k]);
    const auto unsupported = [](const std::vector<Term::Instruction>& steps) {
      return std::ranges::any_of(steps, [](const Term::Instruction& s) {
        return s.code == Code::kCall && ballKeywords()[s.keyword] == nullptr;
      });
    };
    supported_ = !unsupported(program_) && std::ranges::none_of(slots_, unsupported);
    // A slot's series is that of its own term.
    const auto withoutSeries = [](const std::vector<Term::Instruction>& steps) {
      return std::ranges::any_of(steps, [](const Term::Instruction& s) {
        if (s.code != Code::kCall) return false;
        const std::string_view name = keywordName(s.keyword);
        const bool slot = name.size() == 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '5';
        return !slot && seriesKeywords()[s.keyword] == nullptr;
      });
    };
    withSeries_ = supported_ && !withoutSeries(program_) && std::ranges::none_of(slots_, withoutSeries);
    // SGN, INT, HEAVISIDE, the Bessel functions, ln Γ, ψ and exp(-x²/2) report a valid status; a slot reports its
    // own.
    const auto reviving = [](const std::vector<Term::Instruction>& steps) {
      return std::ranges::any_of(steps, [](const Term::Instruction& s) {
        if (s.code != Code::kCall) return false;
        const std::string_view name = keywordName(s.keyword);
        for (const std::string_view k : {"SGN", "VORZEICHEN", "INT", "HEAVISIDE", "BESSJ0", "BESSJ1", "GAMMALN",
                                         "DIGAMMA", "GAUSSPHI", "F1", "F2", "F3", "F4", "F5"}) {
          if (name == k) return true;
        }
        return false;
      });
    };
    // A call of a slot counts itself, whatever the slot holds: the slots that the term does not call play no part.
    revivable_ = reviving(program_);
  }

  bool supported() const { return supported_; }
  bool withSeries() const { return withSeries_; }
  bool revivable() const { return revivable_; }

  /// With `steps`, the ball of each step of the term (not of its slots) is cut down to the ball of that step there,
  /// where the two meet: element k holds every value of step k at the places where the steps before it keep within
  /// the language's limits.
  void prepare(Context& c, slong precision) const {
    c.precision = precision;
    c.pure = pure_;
    c.decimalConstants = decimalConstants_;
    arb_set_d(c.p, termspeicher.P);
    arb_set_d(c.q, termspeicher.Q);
    arb_set_d(c.r, termspeicher.R);
    c.evaluator = this;
    c.revivable = revivable_;
  }

  /// The ball of the term's value at x, where it has a usable one.
  bool valueAt(const Ball& x, slong precision, Ball& value) const {
    Context c;
    prepare(c, precision);
    run(program_, x, c, value, nullptr);
    const std::uint8_t ended = finalStatuses(c, value);
    return !c.unsupported && supported_ && (ended & ~kUsable) == 0 && arb_is_finite(value);
  }

  Enclosure enclose(const Ball& x, slong precision, const std::vector<Ball>* steps = nullptr) const {
    Context c;
    prepare(c, precision);
    Ball value;
    const FormSign sign = run(program_, x, c, value, steps);
    Enclosure e;
    e.unsupported = c.unsupported || !supported_;
    if (e.unsupported) return e;
    const std::uint8_t ended = finalStatuses(c, value);
    const bool finite = arb_is_finite(value) != 0;
    e.defined = (ended & ~kUsable) == 0 && finite ? Defined::Everywhere
                : (ended & kUsable) == 0          ? Defined::Nowhere
                                                  : Defined::Partly;
    e.continuous = c.continuous;
    e.limitOnly = (c.status.currents() & ~kUsable) == 0;
    e.mayBeClamped = (ended & 1 << kClamped) != 0;
    if (finite && (ended & ~(kUsable | 1 << kClamped)) == 0) {
      e.clampedLower = lowerOf(value);
      e.clampedUpper = upperOf(value);
    }
    if (e.defined != Defined::Nowhere) {
      e.lower = lowerOf(value);
      e.upper = upperOf(value);
      e.leastMagnitudeLog2 = leastMagnitudeLog2(value);
      e.mostMagnitudeLog2 = mostMagnitudeLog2(value);
      setScaledBounds(e, value);
      // A sign proven where the ball lost it: the bound that holds 0 moves to the smallest number of that sign, as
      // `boundOf` writes a bound too small for the doubles. The mode `Exact`, for values far out, keeps the bounds of
      // the ball: its reader asks for magnitudes, which a sharper ball tells, and not for signs.
      constexpr double kLeast = std::numeric_limits<double>::denorm_min();
      if (exact_) return e;
      if (sign.strict > 0 && e.lower <= 0) {
        e.lower = kLeast;
        e.upper = std::max(e.upper, kLeast);
      }
      if (sign.strict < 0 && e.upper >= 0) {
        e.upper = -kLeast;
        e.lower = std::min(e.lower, -kLeast);
      }
      // The same for a ball that reaches beyond 0 only by the rounding of its radius, as that of sin² x about π.
      if (sign.weak > 0 && e.lower < 0) e.lower = 0, e.upper = std::max(e.upper, 0.0);
      if (sign.weak < 0 && e.upper > 0) e.upper = 0, e.lower = std::min(e.lower, 0.0);
    }
    return e;
  }

  /// The enclosure of the derivative of the given order over the ball, from the Taylor series of the term.
  /// The enclosures of the term without the language's limits and of its derivatives up to `highest` over the ball,
  /// from one Taylor series of the term: element k is the k-th derivative.
  std::vector<Enclosure> derivatives(const Ball& x, int highest, slong precision) const {
    Series value;
    const bool smooth = seriesAt(x, highest + 1, precision, value);
    return enclosuresOf(value, smooth, highest, precision);
  }

  /// The series of the branch of the term on the side `side` of the place in [from, to] where the arguments of its
  /// ABS, signs and INT turn, and the number of steps read so; none where that branch is not proven to be the term
  /// itself on that side: over an interval the steps must take it at its end on that side too.
  struct SideSeries {
    Series value;
    int kinks = 0;
    bool jumps = false;  ///< a sign or INT among them
  };
  std::optional<SideSeries> sideSeries(double from, double to, int side, slong precision) const {
    std::vector<double> chosen, atEnd;
    SeriesContext c;
    c.precision = precision;
    c.length = 2;
    c.side = side;
    c.singlePlace = from == to;
    c.branches = &chosen;
    SideSeries result;
    if (!seriesWith(interval(from, to, precision), c, result.value)) return std::nullopt;
    if (from != to) {
      SeriesContext end;
      end.precision = precision;
      end.branches = &atEnd;
      Series unused;
      if (!seriesWith(Ball(side < 0 ? from : to), end, unused) || atEnd != chosen) return std::nullopt;
    }
    result.kinks = c.kinks;
    result.jumps = c.jumps;
    return result;
  }

  std::optional<TermEnclosure::Kink> kink(double from, double to, slong precision) const {
    const std::optional<SideSeries> left = sideSeries(from, to, -1, precision),
                                    right = sideSeries(from, to, 1, precision);
    if (!left || !right || left->kinks == 0 || left->kinks != right->kinks) return std::nullopt;
    TermEnclosure::Kink k;
    k.kinks = left->kinks;
    k.slope = enclosuresOf(left->value, true, 1, precision)[1];
    // Each coefficient with the scaled parts of its series, as those of e^-30·|x|, whose plain part is 0.
    const Ball belowValue = left->value.coefficient(0, precision), aboveValue = right->value.coefficient(0, precision),
               below = left->value.coefficient(1, precision), above = right->value.coefficient(1, precision);
    k.valuesApart = !arb_overlaps(belowValue, aboveValue);
    k.apart = k.valuesApart || !arb_overlaps(below, above);
    // |a| does not jump where a passes 0.
    k.continuous = !left->jumps;
    if (from != to || k.apart) return k;
    // At the place itself, a sign or INT takes a value of its own, which the branches must share: |sgn x| - 1 is -1
    // at 0 and 0 on both sides.
    bool sameValue = !left->jumps;
    if (Ball at; left->jumps && valueAt(Ball(from), precision, at)) {
      if (!arb_overlaps(at, belowValue)) k.apart = true;
      sameValue = arb_is_exact(at) && arb_equal(at, belowValue) && arb_is_exact(aboveValue) &&
                  arb_equal(aboveValue, belowValue);
    }
    const bool sameSlope = (arb_is_exact(below) && arb_equal(below, above)) ||
                           (!left->jumps && kinksLeaveTheSlope(from, k.kinks, precision));
    k.continuous = !k.apart && sameValue;
    k.alike = k.continuous && sameSlope;
    return k;
  }

  /// At a place where the arguments of `kinks` ABS pass 0, each with a slope, and no sign or INT turns: whether the
  /// term changes with none of them to first order, so that its slope is the same on both sides, as that of
  /// X*ABS(X)+X/3 at 0, whose slopes 1/3 are balls that cannot be told equal.
  bool kinksLeaveTheSlope(double x, int kinks, slong precision) const {
    for (int k = 0; k < kinks; ++k) {
      std::vector<double> unused;
      SeriesContext c;
      c.precision = precision;
      c.side = -1;
      c.singlePlace = true;
      c.branches = &unused;
      c.probe = k;
      Series value;
      if (!seriesWith(Ball(x), c, value, false) || c.jumps) return false;
      if (!arb_is_zero(value.coefficient(1, precision))) return false;
    }
    return true;
  }

  /// The derivatives up to `highest` from a Taylor series.
  static std::vector<Enclosure> enclosuresOf(const Series& value, bool smooth, int highest, slong precision) {
    std::vector<Enclosure> result;
    std::vector<ScaleRange> scales;
    for (const Series::Part& part : value.parts()) scales.push_back(scaleRange(part.logScale, precision));
    Ball factorial(1);
    for (int k = 0; k <= highest; ++k) {
      if (k > 1) arb_mul_ui(factorial, factorial, static_cast<ulong>(k), precision);
      result.push_back(coefficientEnclosure(value, scales, k, factorial, precision));
      result.back().continuous = smooth;
      result.back().limitOnly = smooth;
      if (!smooth) result.back().defined = Defined::Partly;
    }
    return result;
  }

  /// The same, where the ball is wide, each derivative also by its Taylor form at the middle m of the ball: the
  /// polynomial of `kTaylorTerms` terms at m, whose coefficients are narrow balls, and a remainder from the series over
  /// the whole ball, which the width raises to the power of that order. A ball of a derivative over the whole ball
  /// loses whatever its parts lose, and they lose the more where they cancel: the third derivative of X^3/(X^2-1) is
  /// about -0.002 over [7.5, 7.58], and its series there holds ±0.07. Each keeps the narrower bounds of the two.
  std::vector<Enclosure> centredDerivatives(const Ball& x, int highest, slong precision) const {
    if (arb_is_exact(x) || !arb_is_finite(x)) return derivatives(x, highest, precision);
    Series over, atMiddle;
    const bool smooth = seriesAt(x, highest + kTaylorTerms + 1, precision, over);
    std::vector<Enclosure> result = enclosuresOf(over, smooth, highest, precision);
    Ball middle, offset;
    arb_get_mid_arb(middle, x);
    arb_sub(offset, x, middle, precision);
    if (!smooth || !seriesAt(middle, highest + kTaylorTerms, precision, atMiddle)) return result;
    for (int k = 0; k <= highest; ++k) {
      narrowTo(result[static_cast<std::size_t>(k)], taylorForm(atMiddle, over, k, offset, precision));
    }
    return result;
  }

  /// The sign of the term at every place gap + t with t between `near` and `far`, both on one side of the gap, where
  /// the term is a quotient whose denominator vanishes at the gap, as its Taylor series there tells; 0 where that
  /// proves no sign. By Taylor's theorem numerator and denominator are each t^k times the rest of their series at the
  /// gap, ended by a coefficient over the whole side, so that the quotient is t^(k-j) times the quotient of the two
  /// rests: the parts that cancel beside the gap cancel in the coefficients at the gap itself, as those of
  /// (COS(X)*X-SIN(X))/X^2 at 0 leave -t/3 over a whole side, which no ball of the term tells from 0 near 0. A sum or
  /// product with a quotient counts as the quotient it makes, as SIN(X)+(COS(X)*X-SIN(X))/X^2.
  int signBesideAVanishingQuotient(double gap, double near, double far, slong precision) const {
    Ball over = interval(std::min(gap, far), std::max(gap, far), precision);
    const Fraction whole = fractionOf(0, program_.size(), kFractionDepth, over, precision);
    if (!whole.denominator) return 0;
    const Ball at(gap);
    std::optional<Vanishing> n = vanishingAt(whole.numerator, at, over, precision);
    std::optional<Vanishing> d = vanishingAt(*whole.denominator, at, over, precision);
    if (!n || !d || d->order == 0) return 0;
    const bool left = far < gap;
    const slong power = n->order - d->order;
    int sign = 0;
    // Pieces of the side whose ends lie at most 2^20 apart in ratio, so that their balls keep 0 out; halved in ratio
    // where they prove no sign.
    std::vector<std::pair<double, double>> pieces{{std::abs(near - gap), std::abs(far - gap)}};
    int evaluated = 0;
    while (!pieces.empty()) {
      const auto [from, to] = pieces.back();
      pieces.pop_back();
      if (to > from * 0x1p20) {
        const double cut = std::max(from * 0x1p20, to * 0x1p-20);
        pieces.push_back({cut, to});
        pieces.push_back({from, cut});
        continue;
      }
      if (++evaluated > kMostPieces) return 0;
      const int here = signOver(*n, *d, from, to, left, precision);
      if (here != 0 && (sign == 0 || here == sign)) {
        sign = here;
        continue;
      }
      const double cut = std::sqrt(from) * std::sqrt(to);
      if (here != 0 || !(cut > from && cut < to) || to < from * 2) return 0;
      pieces.push_back({cut, to});
      pieces.push_back({from, cut});
    }
    return left && power % 2 != 0 ? -sign : sign;
  }

  /// The sign of the slope of the term at every place gap + t with t between `near` and `far`, both on one side of
  /// the gap, where the term is such a quotient n/d: n is t^k times the rest of its series, and n' is t^(k-1) times
  /// the series of (k + i)·n_(k+i) t^i, ended by its coefficient over the whole side times k + L, by Taylor's theorem
  /// for n'; so for d. The slope (n'd - nd')/d² is then t^(k-j-1) times a quotient of such rests: -t/3 for SIN(X)/X,
  /// whose slope no ball beside 0 tells from 0. 0 where that proves no sign.
  int slopeSignBesideAVanishingQuotient(double gap, double near, double far, slong precision) const {
    Ball over = interval(std::min(gap, far), std::max(gap, far), precision);
    const Fraction whole = fractionOf(0, program_.size(), kFractionDepth, over, precision);
    if (!whole.denominator) return 0;
    const Ball at(gap);
    const std::optional<Vanishing> n = vanishingAt(whole.numerator, at, over, precision);
    const std::optional<Vanishing> d = vanishingAt(*whole.denominator, at, over, precision);
    if (!n || !d || d->order == 0) return 0;
    const bool left = far < gap;
    const double from = std::abs(near - gap), to = std::abs(far - gap);
    if (!(from > 0) || to > from * 0x1p20) return 0;
    // Halved in ratio where a piece proves no sign: the powers of t over a piece are balls between those of its ends.
    int sign = 0, evaluated = 0;
    std::vector<std::pair<double, double>> pieces{{from, to}};
    while (!pieces.empty()) {
      const auto [lo, hi] = pieces.back();
      pieces.pop_back();
      if (++evaluated > kMostPieces) return 0;
      const int here = signOfBall(slopeRestOver(*n, *d, lo, hi, left, precision));
      if (here != 0 && (sign == 0 || here == sign)) {
        sign = here;
        continue;
      }
      const double cut = std::sqrt(lo) * std::sqrt(hi);
      if (here != 0 || !(cut > lo && cut < hi) || hi < lo * 2) return 0;
      pieces.push_back({cut, hi});
      pieces.push_back({lo, cut});
    }
    const slong power = n->order - d->order - 1;
    return left && power % 2 != 0 ? -sign : sign;
  }

  /// The sign of the term at every place gap + t with t from 0, the gap itself left out, to `far` - `gap`, from one
  /// ball over that whole side of the rests of the series of a quotient whose denominator vanishes at the gap: a
  /// second pole or a root there would be a root of one of the rests. 0 where the rests prove no sign, as those of
  /// 1/(X-1)+1/(X-1-EXP(0-100)) right of 1, which vanish 3.7·10^-44 beyond it; nothing where the term is no such
  /// quotient.
  std::optional<int> signUpToAVanishingQuotient(double gap, double far, slong precision) const {
    Ball over = interval(std::min(gap, far), std::max(gap, far), precision);
    const Fraction whole = fractionOf(0, program_.size(), kFractionDepth, over, precision);
    if (!whole.denominator) return std::nullopt;
    const Ball at(gap);
    const std::optional<Vanishing> d = vanishingAt(*whole.denominator, at, over, precision);
    if (!d || d->order == 0) return std::nullopt;
    const std::optional<Vanishing> n = vanishingAt(whole.numerator, at, over, precision);
    // Where a part's first coefficient that is not exactly 0 may still be 0, as where the parts of a long numerator
    // cancel at the gap, its order is not told, and with it nothing of the rest.
    const auto told = [](const Vanishing& v) { return !arb_contains_zero(v.coefficients.front()); };
    if (!n || !told(*n) || !told(*d)) return std::nullopt;
    const bool left = far < gap;
    const int sign = signOver(*n, *d, 0, std::abs(far - gap), left, precision);
    return left && (n->order - d->order) % 2 != 0 ? -sign : sign;
  }

  /// The values at gap + t with t from 0, the gap itself left out, to `far` - `gap`, where the term is a quotient whose
  /// denominator vanishes at the gap to no higher order than its numerator: t^(k-j) times the quotient of the rests of
  /// their series over that side, as 1 - t²/6 … for SIN(X)/X, whose balls beside 0 hold every value. Unbounded where
  /// the term is no such quotient.
  Enclosure upToAVanishingQuotient(double gap, double far, slong precision) const {
    Enclosure e;
    Ball over = interval(std::min(gap, far), std::max(gap, far), precision);
    const Fraction whole = fractionOf(0, program_.size(), kFractionDepth, over, precision);
    if (!whole.denominator) return e;
    const Ball at(gap);
    const std::optional<Vanishing> d = vanishingAt(*whole.denominator, at, over, precision);
    const std::optional<Vanishing> n = vanishingAt(whole.numerator, at, over, precision);
    const auto told = [](const Vanishing& v) { return !arb_contains_zero(v.coefficients.front()); };
    if (!d || !n || d->order == 0 || !told(*d) || n->order < d->order) return e;
    const bool left = far < gap;
    Ball values = restsOver(*n, *d, 0, std::abs(far - gap), left, precision), t, power;
    arb_sub(t, over, at, precision);
    arb_pow_ui(power, t, static_cast<ulong>(n->order - d->order), precision);
    arb_mul(values, values, power, precision);
    if (!arb_is_finite(values)) return e;
    e.lower = lowerOf(values);
    e.upper = upperOf(values);
    e.defined = Defined::Everywhere;
    e.continuous = true;
    return e;
  }

  /// About x, where the term is a quotient of parts with Taylor series over the doubles beside x whose denominator is
  /// proven not to vanish to every order at x: the quotient of two analytic parts has a pole or a removable gap there,
  /// and where it tends to a finite number from one side it tends to the same from the other. A removable gap is
  /// proven where the numerator vanishes at least to the denominator's order. Nothing where the term is no such
  /// quotient: no sign, INT or ABS may turn at x, nor a root or logarithm reach 0, since their parts have no series.
  std::optional<bool> removableAt(double x, slong precision) const {
    const Ball over = interval(std::nextafter(x, -kInfinity), std::nextafter(x, kInfinity), precision);
    const Fraction whole = fractionOf(0, program_.size(), kFractionDepth, over, precision);
    if (whole.denominator) {
      if (const std::optional<bool> r = removableQuotientAt(whole.numerator, *whole.denominator, x, over, precision))
        return r;
    }
    return powerRemovableAt(x, over, precision);
  }

  /// n/d about x, for parts n and d with Taylor series over `over`, d not vanishing to every order at x.
  std::optional<bool> removableQuotientAt(const Steps& n, const Steps& d, double x, const Ball& over,
                                          slong precision) const {
    Series numerator;
    if (!partSeriesAt(n, over, 1, precision, numerator)) return std::nullopt;
    const Ball at(x);
    const std::optional<Vanishing> below = vanishingAt(d, at, over, precision);
    if (!below || arb_contains_zero(below->coefficients.front())) return std::nullopt;
    const std::optional<Vanishing> above = vanishingAt(n, at, over, precision);
    return above && above->order >= below->order;
  }

  /// u^v about x, where u is analytic and positive about x and v a quotient of such parts: u^v is e^(v·ln u), whose
  /// exponent is a quotient that has a removable gap or a pole at x, and where it has a gap, so has u^v, as
  /// (1+X)^(1/X) at 0. Nothing where v·ln u has a pole there or is no such quotient.
  std::optional<bool> powerRemovableAt(double x, const Ball& over, slong precision) const {
    static const std::optional<std::uint8_t> logarithm = findKeyword("LN");
    if (!logarithm || program_.size() < 3 || program_.back().code != Code::kPower) return std::nullopt;
    const std::size_t end = program_.size() - 1, split = operandStart(end);
    if (split == 0) return std::nullopt;
    const Steps base(program_.begin(), program_.begin() + static_cast<std::ptrdiff_t>(split));
    Series u;
    if (!partSeriesAt(base, over, 1, precision, u) || !arb_is_positive(u.coefficient(0, precision)))
      return std::nullopt;
    const Fraction v = fractionOf(split, end, kFractionDepth, over, precision);
    if (!v.denominator) return std::nullopt;
    Steps exponent = base;
    exponent.push_back(Term::Instruction{Code::kCall, *logarithm});
    exponent.insert(exponent.end(), v.numerator.begin(), v.numerator.end());
    exponent.push_back(Term::Instruction{Code::kMultiply});
    const std::optional<bool> gap = removableQuotientAt(exponent, *v.denominator, x, over, precision);
    return gap.value_or(false) ? gap : std::nullopt;
  }

  /// Where the term is a quotient, or a sum or product with one, whether its numerator keeps 0 out over [lo, hi] and
  /// its denominator is bounded there: the term has no root there then, whatever poles the denominator gives it.
  /// Nothing where it is no quotient.
  std::optional<bool> quotientWithoutRootsOver(double lo, double hi, slong precision) const {
    const Ball over = interval(lo, hi, precision);
    const Fraction whole = fractionOf(0, program_.size(), kFractionDepth, over, precision);
    if (!whole.denominator) return std::nullopt;
    Series numerator, denominator;
    if (!partSeriesAt(whole.numerator, over, 1, precision, numerator) ||
        !partSeriesAt(*whole.denominator, over, 1, precision, denominator)) {
      return false;
    }
    return apartFromZero(whole.numerator, over, precision) && arb_is_finite(denominator.coefficient(0, precision));
  }

  /// Whether the part `steps` has a value all over the ball and keeps 0 out there, so that it lies apart from 0: by
  /// its ball, which the signs of its parts narrow, or, where it is smooth there, by the sign its form proves. A smooth
  /// part takes its least size over the ball, and that of sin² x + e^-400 about π, whose ball holds 0 below 470 bits,
  /// is e^-400.
  bool apartFromZero(const Steps& steps, const Ball& over, slong precision) const {
    Series series;
    const bool smooth = partSeriesAt(steps, over, 1, precision, series);
    if (smooth && !arb_contains_zero(series.coefficient(0, precision))) return true;
    Context c;
    prepare(c, precision);
    Ball value;
    const int sign = run(steps, over, c, value, nullptr).strict;
    const std::uint8_t ended = finalStatuses(c, value);
    if (c.unsupported || (ended & ~kUsable) != 0) return false;
    return (smooth && sign != 0) || (arb_is_finite(value) && !arb_contains_zero(value));
  }

  /// Whether the term keeps one sign wherever it has a value in [lo, hi], by the signs its steps prove from those of
  /// their operands, as e^(1/x) beside 0, or by its ball; or it is a whole part plus a number that is not whole, as
  /// INT(TAN(X))+0.5, and never 0; or its form keeps it from 0 (`withoutRootsByItsForm`).
  bool keepsSignWhereDefinedOver(double lo, double hi, slong precision) const {
    Context c;
    prepare(c, precision);
    Ball value;
    if (run(program_, interval(lo, hi, precision), c, value, nullptr).strict != 0) return true;
    if (arb_is_finite(value) && !arb_contains_zero(value)) return true;
    const std::size_t end = endBeforeZeroAdded();
    return wholePartPlusAFraction(end) || negativePower(end) ||
           withoutRootsByItsForm(0, end, interval(lo, hi, precision), precision, kFormDepth);
  }

  /// The end of the term's form without a 0 added or taken away at last, as the equation page writes (u)-(0) for the
  /// equation u = 0: its form is that of u.
  std::size_t endBeforeZeroAdded() const {
    const std::size_t size = program_.size();
    if (size < 3) return size;
    const Code code = program_.back().code;
    const Term::Instruction& operand = program_[size - 2];
    const bool zero = operand.code == Code::kNumber && operand.number == 0;
    return zero && (code == Code::kAdd || code == Code::kSubtract) ? size - 2 : size;
  }

  /// A power with a negative exponent, as x^-100 and x^(-1/3), is never 0.
  bool negativePower(std::size_t end) const {
    if (end < 3 || program_[end - 1].code != Code::kPower) return false;
    const std::size_t split = operandStart(end - 1);
    Context c;
    prepare(c, 64);
    Ball exponent;
    const Steps steps(program_.begin() + static_cast<std::ptrdiff_t>(split),
                      program_.begin() + static_cast<std::ptrdiff_t>(end - 1));
    if (std::any_of(steps.begin(), steps.end(), [](const Term::Instruction& i) { return i.code == Code::kX; }))
      return false;
    run(steps, Ball(0), c, exponent, nullptr);
    return arb_is_finite(exponent) && arb_is_negative(exponent);
  }

  /// Whether the steps from `begin` to `end` have no root over the ball `over` by their form, wherever they have a
  /// value: by their ball or the signs of their parts; as a product, a power or a negation of such parts; as a
  /// function that is 0 only where its argument is 0, as √u and sgn u, or 1, as ln u, of an argument that keeps that
  /// value out; or as a quotient whose numerator keeps 0 out and whose denominator is bounded, as that of
  /// (12.5x - 0.0215)/(x + 2) beside -2 under SQRT. So -(1 + tan² x)·sgn(5 - tan x), the slope of |5 - tan x|, has
  /// none beside π/2.
  bool withoutRootsByItsForm(std::size_t begin, std::size_t end, const Ball& over, slong precision, int depth) const {
    static const std::vector<std::optional<std::uint8_t>> zeroAtZero = [] {
      std::vector<std::optional<std::uint8_t>> k;
      for (const char* name : {"SQRT", "WURZEL", "W3", "WURZEL3", "W4", "WURZEL4", "ARCTAN", "SINH", "TANH", "ARSINH",
                               "ARTANH", "SQR", "ABS", "SGN"})
        k.push_back(findKeyword(name));
      return k;
    }();
    static const std::vector<std::optional<std::uint8_t>> zeroAtOne = {findKeyword("LN"), findKeyword("LG"),
                                                                       findKeyword("LD")};
    if (end <= begin) return false;
    const auto valueOf = [&](std::size_t to, Ball& value) {
      Context c;
      prepare(c, precision);
      return run(Steps(program_.begin() + static_cast<std::ptrdiff_t>(begin),
                       program_.begin() + static_cast<std::ptrdiff_t>(to)),
                 over, c, value, nullptr);
    };
    Ball value;
    if (valueOf(end, value).strict != 0 || (arb_is_finite(value) && !arb_contains_zero(value))) return true;
    if (depth == 0) return false;
    const auto without = [&](std::size_t from, std::size_t to) {
      return withoutRootsByItsForm(from, to, over, precision, depth - 1);
    };
    const Term::Instruction& last = program_[end - 1];
    const bool binary = last.code == Code::kMultiply || last.code == Code::kPower || last.code == Code::kSubtract;
    const std::size_t split = binary ? operandStart(end - 1) : 0;
    const auto in = [&](const auto& list) { return std::ranges::find(list, last.keyword) != list.end(); };
    const auto zero = [&](std::size_t at) { return program_[at].code == Code::kNumber && program_[at].number == 0; };
    if (last.code == Code::kNegate || last.code == Code::kAbsolute) return without(begin, end - 1);
    if (last.code == Code::kSubtract && split == begin + 1 && zero(begin)) return without(split, end - 1);
    if (last.code == Code::kMultiply) return split > begin && without(begin, split) && without(split, end - 1);
    // u^e for a number e > 0 is 0 only where u is.
    if (last.code == Code::kPower && split == end - 2 && split > begin && program_[split].code == Code::kNumber &&
        program_[split].number > 0) {
      return without(begin, split);
    }
    if (last.code == Code::kCall && in(zeroAtZero)) return without(begin, end - 1);
    if (last.code == Code::kCall && in(zeroAtOne)) {
      Ball argument;
      valueOf(end - 1, argument);
      arb_sub_ui(argument, argument, 1, precision);
      return arb_is_finite(argument) && !arb_contains_zero(argument);
    }
    const Fraction whole = fractionOf(begin, end, kFractionDepth, over, precision);
    if (!whole.denominator || !apartFromZero(whole.numerator, over, precision)) return false;
    Context c;
    prepare(c, precision);
    Ball denominator;
    run(*whole.denominator, over, c, denominator, nullptr);
    return arb_is_finite(denominator) != 0;
  }

  bool wholePartPlusAFraction(std::size_t formEnd) const {
    if (formEnd < 3) return false;
    const std::size_t last = formEnd - 1;
    const Code code = program_[last].code;
    if (code != Code::kAdd && code != Code::kSubtract) return false;
    static const std::optional<std::uint8_t> whole = findKeyword("INT");
    const std::size_t split = operandStart(last);
    const auto isWholePart = [&](std::size_t end) {
      return program_[end - 1].code == Code::kFloor ||
             (program_[end - 1].code == Code::kCall && program_[end - 1].keyword == whole);
    };
    const auto isFraction = [&](std::size_t begin, std::size_t end) {
      return end == begin + 1 && program_[begin].code == Code::kNumber &&
             program_[begin].number != std::floor(program_[begin].number) && std::isfinite(program_[begin].number);
    };
    return (isWholePart(split) && isFraction(split, last)) || (isFraction(0, split) && isWholePart(last));
  }

  /// Whether the term is a quotient whose numerator keeps 0 out at the pole `at`, but has a bounded ball over [lo, hi]
  /// that holds 0: a root may lie there, whatever the denominator does. A numerator that vanishes at the pole itself
  /// is told by the rests of the series there.
  std::optional<bool> quotientNumeratorMayVanishOver(double at, double lo, double hi, slong precision) const {
    const Ball over = interval(lo, hi, precision);
    const Fraction whole = fractionOf(0, program_.size(), kFractionDepth, over, precision);
    if (!whole.denominator) return false;
    Series numerator, atPole;
    if (!partSeriesAt(whole.numerator, over, 1, precision, numerator) ||
        !partSeriesAt(whole.numerator, Ball(at), 1, precision, atPole)) {
      return false;
    }
    const Ball n = numerator.coefficient(0, precision), p = atPole.coefficient(0, precision);
    if (!arb_is_finite(n)) return false;
    if (!arb_contains_zero(n)) return false;
    // A ball about 0 at the pole that is no exact 0 tells nothing yet: the numerator π + 5·sin(πx)·Γ(1-x) of
    // GAMMA(X)+5 at -20 is π ± 40 at 64 bits, where sin(-20π) is a ball about 0 and Γ(21) = 2,4·10^18.
    if (arb_contains_zero(p)) return arb_is_zero(p) ? std::optional(false) : std::nullopt;
    return true;
  }

  /// Whether the term is a quotient whose numerator and denominator are continuous over [lo, hi] and whose
  /// denominator keeps 0 out there, as 1/COT(X), sin x/cos x, about π: continuous then, whatever poles its parts have
  /// between lo and hi. Nothing where it is no quotient.
  std::optional<bool> quotientContinuousOver(double lo, double hi, slong precision) const {
    const Ball over = interval(lo, hi, precision);
    const Fraction whole = fractionOf(0, program_.size(), kFractionDepth, over, precision);
    if (!whole.denominator) return std::nullopt;
    Series numerator;
    if (!partSeriesAt(whole.numerator, over, 1, precision, numerator)) return false;
    return arb_is_finite(numerator.coefficient(0, precision)) &&
           keepsZeroOutOver(*whole.denominator, lo, hi, precision);
  }

  /// Whether the smooth part `steps` keeps 0 out over [lo, hi]: by its ball, or, where that holds 0, as a monotone
  /// part, by its values at lo and hi. The ball of cos x over a piece beside its root at |x| = 2·10^6, which begins
  /// one double after it, reaches beyond 0 by the rounding of x, though cos x falls there from -9·10^-10 on.
  bool keepsZeroOutOver(const Steps& steps, double lo, double hi, slong precision) const {
    Series over;
    if (!partSeriesAt(steps, interval(lo, hi, precision), 2, precision, over)) return false;
    const Ball value = over.coefficient(0, precision), slope = over.coefficient(1, precision);
    if (arb_is_finite(value) && !arb_contains_zero(value)) return true;
    if (!arb_is_finite(slope) || arb_contains_zero(slope)) return false;
    const auto signAt = [&](double x) {
      Series at;
      return partSeriesAt(steps, interval(x, x, precision), 1, precision, at) ? signOfBall(at.coefficient(0, precision))
                                                                              : 0;
    };
    const int atLo = signAt(lo);
    return atLo != 0 && signAt(hi) == atLo;
  }

  /// A whole power vanishes where its base does, as x^100 at 0, whose slope there is 0 too, and so does an absolute
  /// value: the base of the powers and absolute values that the steps end with.
  static Steps baseOfWholePowers(Steps base) {
    static const std::optional<std::uint8_t> absolute = findKeyword("ABS");
    const auto wholePower = [&] {
      if (base.size() <= 2 || base.back().code != Code::kPower) return false;
      const Term::Instruction& k = base[base.size() - 2];
      return k.code == Code::kNumber && k.number >= 1 && k.number == std::floor(k.number);
    };
    const auto absoluteValue = [&] {
      const Term::Instruction& last = base.back();
      return base.size() > 1 &&
             (last.code == Code::kAbsolute || (last.code == Code::kCall && absolute && last.keyword == *absolute));
    };
    while (wholePower() || absoluteValue()) base.resize(base.size() - (absoluteValue() ? 1 : 2));
    return base;
  }

  /// Whether the term is a quotient whose denominator, or the base of the whole powers it ends with, has a slope that
  /// keeps 0 out over [lo, hi]: it vanishes there once at most, and the term has one pole there at most. A whole
  /// power or an absolute value of such a quotient has its poles, as |5 - tan x|. Nothing where it is no quotient.
  std::optional<bool> quotientWithOnePoleAtMostOver(double lo, double hi, slong precision) const {
    const Ball over = interval(lo, hi, precision);
    const Fraction whole = fractionOf(0, baseOfWholePowers(program_).size(), kFractionDepth, over, precision);
    if (!whole.denominator) return std::nullopt;
    Series slope;
    if (!partSeriesAt(baseOfWholePowers(*whole.denominator), over, 2, precision, slope)) return false;
    const Ball d = slope.coefficient(1, precision);
    return arb_is_finite(d) && !arb_contains_zero(d);
  }

  /// Whether the term is a quotient with a pole between lo and hi: its numerator keeps 0 out over [lo, hi], and the
  /// base of the whole powers its denominator ends with is continuous there and has opposite signs at lo and hi, so
  /// that it vanishes between them. Nothing where the term is no quotient.
  std::optional<bool> quotientPoleWithin(double lo, double hi, slong precision) const {
    const Ball over = interval(lo, hi, precision);
    const Fraction whole = fractionOf(0, program_.size(), kFractionDepth, over, precision);
    if (!whole.denominator) return std::nullopt;
    const Steps base = baseOfWholePowers(*whole.denominator);
    Series across, atLo, atHi;
    if (!partSeriesAt(base, over, 1, precision, across) || !partSeriesAt(base, Ball(lo), 1, precision, atLo) ||
        !partSeriesAt(base, Ball(hi), 1, precision, atHi)) {
      return false;
    }
    const auto signOf = [&](const Series& s) { return signOfBall(s.coefficient(0, precision)); };
    return apartFromZero(whole.numerator, over, precision) && arb_is_finite(across.coefficient(0, precision)) &&
           signOf(atLo) * signOf(atHi) < 0;
  }

  /// The term less its slope times X over the ball, from its series, in c: where a tangent there meets X = 0. False
  /// where the term is not smooth there or the ball is not finite.
  bool interceptOver(const Ball& x, slong precision, Ball& c) const {
    Series value;
    if (!seriesAt(x, 2, precision, value)) return false;
    Ball product;
    arb_mul(product, value.coefficient(1, precision), x, precision);
    arb_sub(c, value.coefficient(0, precision), product, precision);
    return arb_is_finite(c) != 0;
  }

  /// The Taylor series of the term at x, of the given length, in `value`; false where a step is not smooth on x.
  bool seriesAt(const Ball& x, int length, slong precision, Series& value) const {
    SeriesContext c;
    c.precision = precision;
    c.length = length;
    return seriesWith(x, c, value);
  }

  /// Whether the instructions a and b of the term are the same step of the same argument, written twice, as the two
  /// SGN(X-1/3) of SGN(X-1/3)*(X-1/3)-SGN(X-1/3)*EXP(0-100): they turn at one place, on the same side of it.
  bool sameStep(std::size_t a, std::size_t b) const {
    if (a >= program_.size() || b >= program_.size()) return false;
    const std::optional<std::size_t> from = argumentStart(a), to = argumentStart(b);
    if (!from || !to || a - *from != b - *to) return false;
    const auto same = [&](std::size_t i, std::size_t j) {
      const Term::Instruction &p = program_[i], &q = program_[j];
      return p.code == q.code && p.keyword == q.keyword &&
             std::bit_cast<std::uint64_t>(p.number) == std::bit_cast<std::uint64_t>(q.number);
    };
    for (std::size_t k = 0; k <= a - *from; ++k) {
      if (!same(*from + k, *to + k)) return false;
    }
    return true;
  }

  /// The same with the context given; X is the variable of the series unless held still.
  bool seriesWith(const Ball& x, SeriesContext& c, Series& value, bool moving = true) const {
    constantSeries(c.p, termspeicher.P);
    Series variable;
    arb_poly_set_coeff_arb(variable, 0, x);
    if (moving) arb_poly_set_coeff_si(variable, 1, 1);
    runSeries(program_, variable, c, value, 0);
    return c.smooth;
  }

  /// f^(k) over m + offset: the sum of f^(k+j)(m)·t^j/j! for j below `kTaylorTerms`, and f^(k+kTaylorTerms) over the
  /// whole ball times t^kTaylorTerms/kTaylorTerms!, in Horner's form. The series hold f^(i)/i! as coefficients.
  static Ball taylorForm(const Series& atMiddle, const Series& over, int k, const Ball& offset, slong precision) {
    Ball sum, coefficient;
    for (int j = kTaylorTerms; j >= 0; --j) {
      coefficient = (j == kTaylorTerms ? over : atMiddle).coefficient(k + j, precision);
      // (k+j)!/j!, from f^(k+j)/(k+j)! to f^(k+j)/j!
      for (int i = j + 1; i <= k + j; ++i) arb_mul_ui(coefficient, coefficient, static_cast<ulong>(i), precision);
      arb_mul(sum, sum, offset, precision);
      arb_add(sum, sum, coefficient, precision);
    }
    return sum;
  }

  /// A part of the term that vanishes at the gap to the order of the coefficients of its series there that are
  /// exactly 0: those from that order on at the gap, and the next one over the whole side.
  struct Vanishing {
    slong order = 0;
    std::vector<Ball> coefficients;
  };
  /// Coefficients of a part's series at the gap that may vanish, and those taken beyond the first that does not.
  static constexpr slong kVanishingOrders = 12;
  static constexpr slong kRestTerms = 3;
  static constexpr int kFractionDepth = 4;
  /// How deep `withoutRootsByItsForm` reads a term: a product of four factors, negated, is five steps deep.
  static constexpr int kFormDepth = 8;
  static constexpr int kMostPieces = 256;

  /// The precisions at which a coefficient that holds 0 without being 0 must hold it still to count as 0: π/2 - π/2,
  /// the first coefficient of ARCCOS(X)-PI/2 at 0, is no exact ball.
  static constexpr slong kVanishingPrecisions[] = {2048, 8192};

  std::optional<Vanishing> vanishingAt(const Steps& steps, const Ball& at, const Ball& over, slong precision) const {
    Series atGap;
    if (!partSeriesAt(steps, at, kVanishingOrders + kRestTerms, precision, atGap)) return std::nullopt;
    Vanishing v;
    std::vector<Series> sharper;  // the series at those precisions, once one is asked
    const auto vanishes = [&](slong order) {
      const Ball c = atGap.coefficient(order, precision);
      if (arb_is_zero(c)) return true;
      if (!arb_contains_zero(c)) return false;
      if (sharper.empty()) {
        for (const slong bits : kVanishingPrecisions) {
          Series series;
          if (!partSeriesAt(steps, at, kVanishingOrders, bits, series)) return false;
          sharper.push_back(std::move(series));
        }
      }
      for (std::size_t k = 0; k < sharper.size(); ++k) {
        if (!arb_contains_zero(sharper[k].coefficient(order, kVanishingPrecisions[k]))) return false;
      }
      return true;
    };
    while (v.order < kVanishingOrders && vanishes(v.order)) ++v.order;
    if (v.order == kVanishingOrders) return std::nullopt;
    const slong last = v.order + kRestTerms;
    Series whole;
    if (!partSeriesAt(steps, over, static_cast<int>(last + 1), precision, whole)) return std::nullopt;
    for (slong i = v.order; i < last; ++i) v.coefficients.push_back(atGap.coefficient(i, precision));
    v.coefficients.push_back(whole.coefficient(last, precision));
    return v;
  }

  /// The sign of the rests of numerator and denominator divided, for t from `from` to `to` in magnitude, left of the
  /// gap or right of it. Each power of t is the ball between the powers of the two ends, which keeps the sign that a
  /// product of balls about a wide interval beside 0 would lose.
  static int signOver(const Vanishing& n, const Vanishing& d, double from, double to, bool left, slong precision) {
    return signOfBall(restsOver(n, d, from, to, left, precision));
  }

  /// The quotient of the rests of n and d for t from `from` to `to` in magnitude, on the left where `left`; a ball
  /// without bounds where that of d holds 0.
  static Ball restsOver(const Vanishing& n, const Vanishing& d, double from, double to, bool left, slong precision) {
    const std::size_t longest = std::max(n.coefficients.size(), d.coefficients.size());
    std::vector<Ball> powers(longest);
    const Ball near(left ? -from : from), far(left ? -to : to);
    Ball a, b;
    for (std::size_t m = 0; m < longest; ++m) {
      arb_pow_ui(a, near, m, precision);
      arb_pow_ui(b, far, m, precision);
      arb_union(powers[m], a, b, precision);
    }
    const auto sum = [&](const Vanishing& v) {
      Ball total, term;
      for (std::size_t m = 0; m < v.coefficients.size(); ++m) {
        arb_mul(term, v.coefficients[m], powers[m], precision);
        arb_add(total, total, term, precision);
      }
      return total;
    };
    const Ball numerator = sum(n), denominator = sum(d);
    Ball quotient;
    if (arb_contains_zero(denominator)) {
      arb_indeterminate(quotient);
      return quotient;
    }
    arb_div(quotient, numerator, denominator, precision);
    return quotient;
  }

  /// n'·d - n·d' over d², each as the rest of its series at the gap, for t from `from` to `to` in magnitude. The
  /// exact coefficients combine first, so that what cancels between n'·d and n·d' cancels exactly, as the 1 of both
  /// for SIN(X)/X; each last coefficient, over the whole side, stands for another place in the rest of n and in that
  /// of n', and enters as a ball of its own.
  static Ball slopeRestOver(const Vanishing& n, const Vanishing& d, double from, double to, bool left,
                            slong precision) {
    const std::size_t terms = n.coefficients.size();
    if (terms < 2 || d.coefficients.size() != terms) return Ball();
    const std::size_t last = terms - 1;
    std::vector<Ball> powers(2 * terms);
    const Ball near(left ? -from : from), far(left ? -to : to);
    Ball a, b;
    for (std::size_t m = 0; m < powers.size(); ++m) {
      arb_pow_ui(a, near, m, precision);
      arb_pow_ui(b, far, m, precision);
      arb_union(powers[m], a, b, precision);
    }
    // The exact parts E and E' (coefficients (k + i)·c_i) of each rest, and the remainders x = c_L·t^L and
    // y = (k + L)·c_L·t^L.
    const auto exact = [&](const Vanishing& v, bool derived) {
      Ball total, term;
      for (std::size_t m = 0; m < last; ++m) {
        arb_mul(term, v.coefficients[m], powers[m], precision);
        if (derived) arb_mul_si(term, term, v.order + static_cast<slong>(m), precision);
        arb_add(total, total, term, precision);
      }
      return total;
    };
    const auto remainder = [&](const Vanishing& v, bool derived) {
      Ball term;
      arb_mul(term, v.coefficients[last], powers[last], precision);
      if (derived) arb_mul_si(term, term, v.order + static_cast<slong>(last), precision);
      return term;
    };
    // E'_n·E_d - E_n·E'_d, coefficient by coefficient: c_i·e_j·((k + i) - (j' + j)).
    Ball numerator, term;
    for (std::size_t i = 0; i < last; ++i) {
      for (std::size_t j = 0; j < last; ++j) {
        const slong weight = (n.order + static_cast<slong>(i)) - (d.order + static_cast<slong>(j));
        if (weight == 0) continue;
        arb_mul(term, n.coefficients[i], d.coefficients[j], precision);
        arb_mul_si(term, term, weight, precision);
        arb_mul(term, term, powers[i + j], precision);
        arb_add(numerator, numerator, term, precision);
      }
    }
    // + E'_n·x_d + y_n·R_d - E_n·y_d - x_n·F_d
    Ball rd, fd;
    arb_add(rd, exact(d, false), remainder(d, false), precision);
    arb_add(fd, exact(d, true), remainder(d, true), precision);
    arb_addmul(numerator, exact(n, true), remainder(d, false), precision);
    arb_addmul(numerator, remainder(n, true), rd, precision);
    arb_submul(numerator, exact(n, false), remainder(d, true), precision);
    arb_submul(numerator, remainder(n, false), fd, precision);
    Ball square, quotient;
    arb_mul(square, rd, rd, precision);
    if (arb_contains_zero(square)) return Ball();  // 0, which proves no sign
    arb_div(quotient, numerator, square, precision);
    return quotient;
  }

  static Ball interval(double lo, double hi, slong precision) {
    Real l, h;
    arf_set_d(l, lo);
    arf_set_d(h, hi);
    Ball b;
    arb_set_interval_arf(b, l, h, precision);
    return b;
  }

  bool partSeriesAt(const Steps& steps, const Ball& x, int length, slong precision, Series& value) const {
    SeriesContext c;
    c.precision = precision;
    c.length = length;
    constantSeries(c.p, termspeicher.P);
    Series variable;
    arb_poly_set_coeff_arb(variable, 0, x);
    arb_poly_set_coeff_si(variable, 1, 1);
    runSeries(steps, variable, c, value, 0);
    return c.smooth;
  }

  /// The steps from `begin` to `end` as one quotient, where their last steps are sums, differences, products,
  /// negations and quotients of parts of which one at least is a quotient: a + n/d is (a·d + n)/d. Without a
  /// denominator the steps are their own numerator.
  struct Fraction {
    Steps numerator;
    std::optional<Steps> denominator{};
  };
  /// `over`: the ball of X where the quotient is read, which decides where Γ and ψ are read by their reflection.
  Fraction fractionOf(std::size_t begin, std::size_t end, int depth, const Ball& over, slong precision) const {
    const auto plain = [&] {
      return Fraction{Steps(program_.begin() + static_cast<std::ptrdiff_t>(begin),
                            program_.begin() + static_cast<std::ptrdiff_t>(end))};
    };
    if (depth == 0 || end <= begin) return plain();
    const Code code = program_[end - 1].code;
    if (code == Code::kNegate) {
      Fraction inner = fractionOf(begin, end - 1, depth - 1, over, precision);
      if (!inner.denominator) return plain();
      inner.numerator.push_back(program_[end - 1]);
      return inner;
    }
    if (code == Code::kCall) {
      const Steps argument(program_.begin() + static_cast<std::ptrdiff_t>(begin),
                           program_.begin() + static_cast<std::ptrdiff_t>(end) - 1);
      if (std::optional<Fraction> q = callAsQuotient(program_[end - 1].keyword, argument, over, precision)) return *q;
      return plain();
    }
    if (code == Code::kPower) {
      const std::size_t split = operandStart(end - 1);
      if (std::optional<Fraction> q = powerAsQuotient(begin, split, end, depth, over, precision)) return *q;
      return plain();
    }
    if (code != Code::kAdd && code != Code::kSubtract && code != Code::kMultiply && code != Code::kDivide)
      return plain();
    const std::size_t split = operandStart(end - 1);
    if (split <= begin) return plain();
    const Fraction a = fractionOf(begin, split, depth - 1, over, precision),
                   b = fractionOf(split, end - 1, depth - 1, over, precision);
    if (code != Code::kDivide && !a.denominator && !b.denominator) return plain();
    const auto times = [](Steps x, const std::optional<Steps>& y) {
      if (!y) return x;
      x.insert(x.end(), y->begin(), y->end());
      x.push_back(Term::Instruction{Code::kMultiply});
      return x;
    };
    const auto joined = [](Steps x, const Steps& y, Code c) {
      x.insert(x.end(), y.begin(), y.end());
      x.push_back(Term::Instruction{c});
      return x;
    };
    // Denominators multiply; each numerator takes the other's denominator.
    const auto denominators = [&](const std::optional<Steps>& x, const std::optional<Steps>& y) {
      return x ? std::optional<Steps>(times(*x, y)) : y;
    };
    switch (code) {
      case Code::kMultiply: return {times(a.numerator, b.numerator), denominators(a.denominator, b.denominator)};
      case Code::kDivide:
        return {times(a.numerator, b.denominator), denominators(a.denominator, std::optional<Steps>(b.numerator))};
      default:
        return {joined(times(a.numerator, b.denominator), times(b.numerator, a.denominator), code),
                denominators(a.denominator, b.denominator)};
    }
  }

  /// A function whose poles are those of a quotient of parts without poles there, as that quotient: tan u is
  /// sin u/cos u, cot u is cos u/sin u, sec u and csc u are 1/cos u and 1/sin u. Γ and ψ are read by their
  /// reflection where the argument lies below 1/2, where their poles are: Γ(u) = π/(sin(πu)·Γ(1-u)) and
  /// ψ(u) = ψ(1-u) - π·cot(πu), with π as 4·arctan 1, which a ball encloses as the real. Nothing for other functions,
  /// and for Γ and ψ where the argument may reach 1/2, where Γ(1-u) and ψ(1-u) have poles of their own.
  std::optional<Fraction> callAsQuotient(std::uint8_t keyword, const Steps& u, const Ball& over,
                                         slong precision) const {
    static const std::optional<std::uint8_t> tan = findKeyword("TAN"), cot = findKeyword("COT"),
                                             sec = findKeyword("SEC"), csc = findKeyword("CSC"),
                                             gamma = findKeyword("GAMMA"), digamma = findKeyword("DIGAMMA"),
                                             sin = findKeyword("SIN"), cos = findKeyword("COS"),
                                             arctan = findKeyword("ARCTAN");
    const auto call = [](const std::optional<std::uint8_t>& k) { return Term::Instruction{Code::kCall, *k}; };
    const auto number = [](double v) { return Term::Instruction{Code::kNumber, 0, v}; };
    const auto op = [](Code c) { return Term::Instruction{c}; };
    const auto of = [&](Steps x, std::initializer_list<Term::Instruction> then) {
      x.insert(x.end(), then);
      return x;
    };
    const Steps one{number(1)};
    if (keyword == tan) return Fraction{of(u, {call(sin)}), of(u, {call(cos)})};
    if (keyword == cot) return Fraction{of(u, {call(cos)}), of(u, {call(sin)})};
    if (keyword == sec) return Fraction{one, of(u, {call(cos)})};
    if (keyword == csc) return Fraction{one, of(u, {call(sin)})};
    if (keyword != gamma && keyword != digamma) return std::nullopt;
    Series argument;
    if (!partSeriesAt(u, over, 1, precision, argument)) return std::nullopt;
    Ball half;
    arb_set_d(half, 0.5);
    if (!arb_lt(argument.coefficient(0, precision), half)) return std::nullopt;
    const Steps pi{number(1), call(arctan), number(4), op(Code::kMultiply)};
    Steps piTimesU = pi;
    piTimesU.insert(piTimesU.end(), u.begin(), u.end());
    piTimesU.push_back(op(Code::kMultiply));
    Steps oneLessU = one;
    oneLessU.insert(oneLessU.end(), u.begin(), u.end());
    oneLessU.push_back(op(Code::kSubtract));
    const Steps sine = of(piTimesU, {call(sin)});
    if (keyword == gamma) {
      Steps denominator = sine;
      denominator.insert(denominator.end(), oneLessU.begin(), oneLessU.end());
      denominator.insert(denominator.end(), {call(gamma), op(Code::kMultiply)});
      return Fraction{pi, denominator};
    }
    // ψ(1-u)·sin(πu) - π·cos(πu), over sin(πu)
    Steps numerator = of(oneLessU, {call(digamma)});
    numerator.insert(numerator.end(), sine.begin(), sine.end());
    numerator.push_back(op(Code::kMultiply));
    numerator.insert(numerator.end(), pi.begin(), pi.end());
    numerator.insert(numerator.end(), piTimesU.begin(), piTimesU.end());
    numerator.insert(numerator.end(), {call(cos), op(Code::kMultiply), op(Code::kSubtract)});
    return Fraction{numerator, sine};
  }

  /// A quotient to a small whole power as the quotient of the powers: (n/d)^k is n^k/d^k, as TAN(X)^2.
  std::optional<Fraction> powerAsQuotient(std::size_t begin, std::size_t split, std::size_t end, int depth,
                                          const Ball& over, slong precision) const {
    constexpr double kMostPower = 16;
    if (split <= begin || split + 2 != end || program_[split].code != Code::kNumber) return std::nullopt;
    const double k = program_[split].number;
    if (!(k >= 1 && k <= kMostPower && k == std::floor(k))) return std::nullopt;
    Fraction base = fractionOf(begin, split, depth - 1, over, precision);
    if (!base.denominator) return std::nullopt;
    for (Steps* s : {&base.numerator, &*base.denominator}) s->insert(s->end(), {program_[split], program_[end - 1]});
    return base;
  }

  /// Where the operand that ends before step `end` of the program begins.
  std::size_t operandStart(std::size_t end) const {
    std::ptrdiff_t needed = 1;
    std::size_t start = end;
    while (needed > 0 && start > 0) {
      --start;
      switch (program_[start].code) {
        case Code::kNumber:
        case Code::kX:
        case Code::kP:
        case Code::kQ:
        case Code::kR:
        case Code::kUnreadable: --needed; break;
        case Code::kNegate:
        case Code::kAbsolute:
        case Code::kFloor:
        case Code::kCall: break;
        default: ++needed; break;
      }
    }
    return start;
  }

  /// The enclosure cut down to the bounds of a ball that holds its values too, where the two meet.
  static void narrowTo(Enclosure& e, const Ball& also) {
    if (!arb_is_finite(also)) return;
    const double lower = std::max(e.lower, lowerOf(also)), upper = std::min(e.upper, upperOf(also));
    if (lower > upper) return;
    e.lower = lower;
    e.upper = upper;
    e.leastMagnitudeLog2 = std::max(e.leastMagnitudeLog2, leastMagnitudeLog2(also));
    e.mostMagnitudeLog2 = std::min(e.mostMagnitudeLog2, mostMagnitudeLog2(also));
    if (e.scale == 0) {
      e.scaledLower = lower;
      e.scaledUpper = upper;
    }
  }

  /// The enclosure over a wide ball with the ball of every step of the term narrowed to its mean-value form
  /// v(m) + v'(x)·(x - m) at the middle m, from the Taylor series of the steps without the language's limits. The
  /// language refuses a value where a part passes its limits, and the balls of the parts of a long term lose the more
  /// the more often X recurs: this form tells that a part keeps below the limits without splitting x. Where a step
  /// may give a value back after a failure, the values of the steps are not all those of mathematics, and nothing is
  /// narrowed.
  Enclosure centredEnclose(const Ball& x, slong precision) const { return taylorEnclose(x, 1, precision); }

  /// The same with the Taylor form of the given order: the coefficients of t^j below it at m and that of t^order over
  /// x, with t = x - m. A part that cancels to far less than the width, as the sines of
  /// (EXP(X-30)-10^10+SIN(X))-SIN(X), keeps but its rounding at m and a remainder of the width to that power, where its
  /// mean-value form keeps the width times the slopes of both sines.
  Enclosure taylorEnclose(const Ball& x, int order, slong precision) const {
    if (revivable_ || arb_is_exact(x) || !arb_is_finite(x)) return enclose(x, precision);
    Ball middle, offset;
    arb_get_mid_arb(middle, x);
    arb_sub(offset, x, middle, precision);
    const std::vector<std::vector<Ball>> atMiddle = stepSeries(middle, order, precision);
    std::vector<Ball> values = stepCoefficients(x, order + 1, order, precision);
    for (std::size_t k = 0; k < values.size(); ++k) {
      for (int j = order; j-- > 0;) {
        arb_mul(values[k], values[k], offset, precision);
        arb_add(values[k], values[k], atMiddle[k][static_cast<std::size_t>(j)], precision);
      }
    }
    return enclose(x, precision, &values);
  }

  /// Runs a slot's term on the ball, with its own statuses, and reports how it ended, as `slotValue` does.
  void runSlot(Ball& a, Context& c, int number) const {
    const unsigned bit = 1u << number;
    if (c.runningSlots & bit) {
      c.status.report(kMalformed);
      return arb_zero(a);
    }
    const Statuses outer = c.status;
    c.status = Statuses();
    c.runningSlots |= bit;
    ++c.depth;
    const Ball argument(a);
    run(slots_[number], argument, c, a);
    --c.depth;
    c.runningSlots &= ~bit;
    const std::uint8_t ended = finalStatuses(c, a);
    c.status = outer;
    c.status.reportAny(ended);
  }

 private:
  /// Runs the steps on the ball of X into `result`, and returns the sign that every usable value of it is proven to
  /// have, 0 where none is.
  /// The coefficient of t^k in the Taylor series of each step of the term at x, of the given length, without the
  /// language's limits; an indeterminate ball for a step where the series is not smooth on x.
  std::vector<Ball> stepCoefficients(const Ball& x, int length, slong k, slong precision) const {
    std::vector<Ball> coefficients(program_.size());
    for (Ball& b : coefficients) arb_indeterminate(b);
    runStepSeries(x, length, precision,
                  [&](std::size_t step, const Series& s) { coefficients[step] = s.coefficient(k, precision); });
    return coefficients;
  }

  /// The coefficients of t^0 to t^(length-1) in the Taylor series of each step at x, as `stepCoefficients` gives one.
  std::vector<std::vector<Ball>> stepSeries(const Ball& x, int length, slong precision) const {
    std::vector<std::vector<Ball>> coefficients(program_.size(), std::vector<Ball>(static_cast<std::size_t>(length)));
    for (std::vector<Ball>& step : coefficients) {
      for (Ball& b : step) arb_indeterminate(b);
    }
    runStepSeries(x, length, precision, [&](std::size_t step, const Series& s) {
      for (slong j = 0; j < length; ++j) coefficients[step][static_cast<std::size_t>(j)] = s.coefficient(j, precision);
    });
    return coefficients;
  }

  /// Runs the Taylor series of the steps at x, of the given length, and hands each to `seen`.
  template <typename Seen>
  void runStepSeries(const Ball& x, int length, slong precision, const Seen& seen) const {
    SeriesContext c;
    c.precision = precision;
    c.length = length;
    constantSeries(c.p, termspeicher.P);
    Series variable, value;
    arb_poly_set_coeff_arb(variable, 0, x);
    arb_poly_set_coeff_si(variable, 1, 1);
    runSeries(program_, variable, c, value, 0, seen);
  }

  FormSign run(const std::vector<Term::Instruction>& steps, const Ball& x, Context& c, Ball& result,
               const std::vector<Ball>* narrowing = nullptr) const {
    if (stacks_.size() <= static_cast<std::size_t>(c.depth)) {
      stacks_.resize(c.depth + 1);
      signStacks_.resize(c.depth + 1);
      nearStacks_.resize(c.depth + 1);
    }
    std::vector<Ball>& stack = stacks_[c.depth];
    std::vector<FormSign>& signs = signStacks_[c.depth];
    std::vector<NearConstant>& nears = nearStacks_[c.depth];
    if (stack.size() < steps.size() + 1) {
      stack.resize(steps.size() + 1);
      signs.resize(steps.size() + 1);
      nears.resize(steps.size() + 1);
    }
    std::size_t size = 0;
    for (std::size_t index = 0; index < steps.size(); ++index) {
      const Term::Instruction& step = steps[index];
      FormSign rule;  // the sign that the step proves from the signs of its operands
      if (step.code < Code::kNegate) nears[size].known = false;
      switch (step.code) {
        case Code::kNumber: setNumber(stack[size++], step.number, c); break;
        case Code::kX: arb_set(stack[size++], x); break;
        case Code::kP: arb_set(stack[size++], c.p); break;
        case Code::kQ: arb_set(stack[size++], c.q); break;
        case Code::kR: arb_set(stack[size++], c.r); break;
        case Code::kUnreadable:
          c.status.report(kMalformed);
          arb_zero(stack[size++]);
          break;
        case Code::kNegate:
          arb_neg(stack[size - 1], stack[size - 1]);
          negateNear(nears[size - 1]);
          rule = negated(signs[size - 1]);
          break;
        case Code::kAbsolute:
          absoluteNear(stack[size - 1], nears[size - 1]);
          absoluteOf(stack[size - 1], c.precision);
          rule = {signs[size - 1].strict != 0 ? 1 : 0, 1};
          break;
        case Code::kFloor:
          floorOf(stack[size - 1], c);
          nears[size - 1].known = false;
          rule = weakly(signs[size - 1].weak);
          break;
        case Code::kCall: {
          const FormSign argument = signs[size - 1];
          callNear(step.keyword, stack[size - 1], nears[size - 1], c);
          rule = keywordSign(keywordName(step.keyword), argument);
          if (argument.weak < 0 && !c.revivable && exponentialOfNoPositive(step.keyword, stack[size - 1]))
            nears[size - 1].known = false;
          break;
        }
        default: {
          rule = operatorSign(step.code, signs[size - 2], signs[size - 1], stack[size - 2], stack[size - 1]);
          // The slot above the top takes the anchor and rest of the result.
          const bool near = nears[size - 2].known || nears[size - 1].known;
          if (near) {
            nearCombined(step.code, stack[size - 2], nears[size - 2], stack[size - 1], nears[size - 1], nears[size],
                         c.precision);
          }
          combineBalls(step.code, stack[size - 2], stack[size - 1], c);
          --size;
          nears[size - 1].known = false;
          if (near) {
            swapNear(nears[size - 1], nears[size + 1]);
            narrowedByNear(stack[size - 1], nears[size - 1], c.precision);
          }
          break;
        }
      }
      if (narrowing != nullptr && size > 0 && arb_is_finite((*narrowing)[index])) {
        arb_intersection(stack[size - 1], stack[size - 1], (*narrowing)[index], c.precision);
      }
      // A ball that keeps 0 out tells its sign itself; where a failure may be undone, the rules do not hold.
      const FormSign own = signsOfBall(stack[size - 1]);
      const int strict = own.strict != 0 || c.revivable ? own.strict : rule.strict;
      signs[size - 1] = {strict, strict != 0 ? strict : own.weak != 0 || c.revivable ? own.weak : rule.weak};
      if (own.weak == 0 && !c.revivable) clipToSign(stack[size - 1], signs[size - 1].weak, c.precision);
    }
    if (size == 0) {
      arb_zero(result);
      return {};
    }
    arb_set(result, stack[size - 1]);
    return signs[size - 1];
  }

  /// A number of the term in a series, read as for its values: in the mode `Decimal` the decimal typed for it, so
  /// that the derivatives of ABS(X-0.3)+ABS(X-2)-1.7 are those of 0 between 0.3 and 2, as its values are.
  Ball number(double value, const SeriesContext& c) const {
    Ball a(value);
    setNumber(a, value, decimalConstants_, c.precision);
    return a;
  }

  /// Runs the steps on the series of X into `result`; `seen` is told the series of each step that is smooth.
  using SeenStep = std::function<void(std::size_t step, const Series&)>;
  /// The first instruction of the argument of the instruction `end` of the term, which takes one value.
  std::optional<std::size_t> argumentStart(std::size_t end) const {
    const Code code = program_[end].code;
    if (code < Code::kNegate || code > Code::kCall) return std::nullopt;
    // Read backwards, each instruction gives one value and takes those it combines.
    std::ptrdiff_t needed = 1;
    for (std::size_t i = end; i-- > 0;) {
      const Code before = program_[i].code;
      needed += before <= Code::kUnreadable ? -1 : before <= Code::kCall ? 0 : 1;
      if (needed == 0) return i;
    }
    return std::nullopt;
  }

  void runSeries(const std::vector<Term::Instruction>& steps, const Series& x, SeriesContext& c, Series& result,
                 unsigned running, const SeenStep& seen = {}) const {
    std::vector<Series> stack;
    stack.reserve(steps.size() + 1);
    for (std::size_t index = 0; index < steps.size(); ++index) {
      if (!c.smooth) return;
      if (seen && index > 0 && !stack.empty()) seen(index - 1, stack.back());
      if (running == 0) c.step = index;
      const Term::Instruction& step = steps[index];
      switch (step.code) {
        case Code::kNumber: stack.emplace_back(), constantSeries(stack.back(), number(step.number, c)); break;
        case Code::kX: stack.push_back(x); break;
        case Code::kP: stack.push_back(c.p); break;
        case Code::kQ: stack.emplace_back(), constantSeries(stack.back(), termspeicher.Q); break;
        case Code::kR: stack.emplace_back(), constantSeries(stack.back(), termspeicher.R); break;
        case Code::kNegate: stack.back().negate(); break;
        case Code::kAbsolute:
          stack.back().plain(c.precision);
          seriesKeywords()[*findKeyword("ABS")](stack.back(), c);
          break;
        case Code::kFloor:
          stack.back().plain(c.precision);
          seriesOfStep(stack.back(), c, floorOf);
          break;
        case Code::kCall: callSeries(step.keyword, stack.back(), c, running); break;
        case Code::kUnreadable: c.smooth = false; return;
        default:
          if (stack.size() < 2) return void(c.smooth = false);
          combineSeries(step.code, stack[stack.size() - 2], stack.back(), c);
          stack.pop_back();
          break;
      }
    }
    if (stack.size() != 1) return void(c.smooth = false);
    if (seen && c.smooth) seen(steps.size() - 1, stack.back());
    result = stack.back();
  }

  void callSeries(std::uint8_t keyword, Series& a, SeriesContext& c, unsigned running) const {
    const std::string_view name = keywordName(keyword);
    if (name.size() == 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '5') {
      const int number = name[1] - '0';
      if (!require(c, !(running & (1u << number)))) return;
      const Series argument = a;
      const std::size_t step = c.step;
      c.step = SeriesContext::kNoStep;
      runSeries(slots_[number], argument, c, a, running | 1u << number);
      c.step = step;
      return;
    }
    const SeriesApply apply = seriesKeywords()[keyword];
    if (!require(c, apply != nullptr)) return;
    a.plain(c.precision);
    apply(a, c);
  }

  std::vector<Term::Instruction> program_;
  std::array<std::vector<Term::Instruction>, 6> slots_;
  bool pure_;
  bool exact_;  ///< the mode `Exact` or `Decimal`
  bool decimalConstants_;
  bool supported_ = true;
  bool withSeries_ = true;
  bool revivable_ = true;
  mutable std::deque<std::vector<Ball>> stacks_;          // one for each depth of slots; a deque keeps them in place
  mutable std::deque<std::vector<FormSign>> signStacks_;  // the proven sign of each ball on the stack
  mutable std::deque<std::vector<NearConstant>> nearStacks_;  // each ball as a number and its rest, where kept
};

void slot(Ball& a, Context& c, int number) { c.evaluator->runSlot(a, c, number); }

/// The halving of [lo, hi], where the slope of the term changes its sign, by the signs of the slope at the places
/// between, until its sign is no longer known there or the places need more than `precision` bits: the bracket that
/// it keeps holds the place where the term turns.
class TurnHalving {
 public:
  /// The turn of the derivative of order `order` - 1: where that of `order` changes its sign, the term turns for 1,
  /// and its slope for 2, at an inflection point.
  TurnHalving(const BallEvaluator& balls, double lo, double hi, slong precision, int order = 1)
      : TurnHalving(balls, Ball(lo), Ball(hi), precision, order) {}
  /// Between two exact places, which need not be doubles.
  TurnHalving(const BallEvaluator& balls, const Ball& lo, const Ball& hi, slong precision, int order)
      : balls_(balls), precision_(precision), order_(order), left_(lo), right_(hi) {
    // Where the slope is too small at lo for its sign to be told, as beside a root of order 10 of
    // (COS(X-447.5297)^2)^5+X^2/7-X^2/7 at 10^-17 from the double, the sign at hi tells it.
    const int toldLeft = slopeSignWith(left_, precision);
    atLeft_ = toldLeft != 0 ? toldLeft : -slopeSignWith(right_, precision);
  }

  void halve() {
    Ball mid;
    for (slong step = 0; step < precision_ && atLeft_ != 0; ++step) {
      if (leaping_) step += leap(precision_ - step - 1);
      arb_add(mid, left_, right_, precision_);
      arb_mul_2exp_si(mid, mid, -1);
      if (!arb_is_exact(mid) || arb_equal(mid, left_) || arb_equal(mid, right_)) break;
      const int s = slopeSign(mid);
      if (s == 0) break;
      (s == atLeft_ ? left_ : right_) = mid;
    }
  }

  const Ball& left() const { return left_; }
  const Ball& right() const { return right_; }
  /// The sign of the slope left of the turn; 0 where neither end tells it, and nothing was halved.
  int signAtLeft() const { return atLeft_; }

 private:
  /// Bits beyond those of a place with which its slope is asked first.
  static constexpr slong kMarginBits = 64;
  /// The least number of halvings that a leap stands for, before the halving goes on step by step.
  static constexpr slong kLeastLeap = 16;

  int slopeSignWith(const Ball& x, slong bits) const {
    const Enclosure d = balls_.derivatives(x, order_, bits)[static_cast<std::size_t>(order_)];
    if (d.defined != Defined::Everywhere || !d.excludesZero()) return 0;
    return d.lower > 0 ? 1 : -1;
  }

  /// A sign told at any precision is the sign. The places of the halving have a bit more at each step, and the slope
  /// at one is asked first with a margin beyond its bits, which tells it wherever the parts of the term do not
  /// cancel; once the margin leaves a sign open, as where parts cancel, every later place is asked at the precision.
  int slopeSign(const Ball& x) {
    const slong bits = arb_bits(x) + kMarginBits;
    if (withMargin_ && bits < precision_) {
      if (const int s = slopeSignWith(x, bits); s != 0) return s;
      withMargin_ = false;
    }
    return slopeSignWith(x, precision_);
  }

  /// Many halvings at once, at most `most`: Newton's step for a root of the slope g of any order,
  /// m - g·g'/(g'^2 - g·g''), points at the place where it turns, and the piece of the halving there, that many levels
  /// deeper, is taken where the slope has the signs of the bracket at its ends. That is the piece that the halving
  /// reaches step by step wherever it tells every sign on the way, at the cost of a few signs: about each fourfold root
  /// of SIN(3*(X-8154.098))^4 the halving goes to 2048 bits. Where no leap is proven, the halving goes on step by
  /// step. Returns the levels leapt.
  slong leap(slong most) {
    Ball mid, target;
    arb_add(mid, left_, right_, precision_);
    arb_mul_2exp_si(mid, mid, -1);
    if (!newtonTarget(mid, target)) return stopLeaping();
    for (slong levels = std::min(most, arb_bits(mid) + kMarginBits); levels >= kLeastLeap; levels /= 2) {
      Ball a, b;
      if (!pieceAbout(target, levels, a, b)) continue;
      if (slopeSign(a) != atLeft_ || slopeSign(b) != -atLeft_) continue;
      left_ = a;
      right_ = b;
      return levels;
    }
    return stopLeaping();
  }

  slong stopLeaping() {
    leaping_ = false;
    return 0;
  }

  /// Newton's step from m towards the root of the slope, where its ball is finite and its divisor keeps 0 out.
  bool newtonTarget(const Ball& m, Ball& target) const {
    const slong bits = std::min(precision_, 2 * arb_bits(m) + kMarginBits);
    Series value;
    if (!balls_.seriesAt(m, order_ + 3, bits, value)) return false;
    // f^(k)/k! for k = order, order + 1, order + 2, times k!: g, g' and g''
    Ball g = value.coefficient(order_, bits), g1 = value.coefficient(order_ + 1, bits),
         g2 = value.coefficient(order_ + 2, bits);
    arb_mul_ui(g, g, factorial(order_), bits);
    arb_mul_ui(g1, g1, factorial(order_ + 1), bits);
    arb_mul_ui(g2, g2, factorial(order_ + 2), bits);
    Ball numerator, divisor, product;
    arb_mul(numerator, g, g1, bits);
    arb_mul(divisor, g1, g1, bits);
    arb_mul(product, g, g2, bits);
    arb_sub(divisor, divisor, product, bits);
    if (!arb_is_finite(numerator) || !arb_is_finite(divisor) || arb_contains_zero(divisor)) return false;
    arb_div(target, numerator, divisor, bits);
    arb_sub(target, m, target, precision_);
    arb_get_mid_arb(target, target);
    return arb_is_finite(target) != 0;
  }

  /// The piece `levels` halvings below the bracket that holds the place, as two exact balls.
  bool pieceAbout(const Ball& place, slong levels, Ball& a, Ball& b) const {
    Ball width, share;
    arb_sub(width, right_, left_, precision_);
    if (!arb_is_exact(width)) return false;
    arb_sub(share, place, left_, levels + kMarginBits);
    arb_div(share, share, width, levels + kMarginBits);
    arb_mul_2exp_si(share, share, levels);
    if (!arb_is_finite(share)) return false;
    fmpz_t index, count;
    fmpz_init(index);
    fmpz_init(count);
    arf_get_fmpz(index, arb_midref(static_cast<arb_ptr>(share)), ARF_RND_FLOOR);
    fmpz_one(count);
    fmpz_mul_2exp(count, count, static_cast<ulong>(levels));
    const bool inside = fmpz_sgn(index) >= 0 && fmpz_cmp(index, count) < 0;
    arb_mul_2exp_si(width, width, -levels);
    arb_mul_fmpz(a, width, index, precision_);
    fmpz_clear(index);
    fmpz_clear(count);
    arb_add(a, left_, a, precision_);
    arb_add(b, a, width, precision_);
    return inside && arb_is_exact(a) && arb_is_exact(b);
  }

  static ulong factorial(int n) { return n <= 1 ? 1 : static_cast<ulong>(n) * factorial(n - 1); }

  const BallEvaluator& balls_;
  const slong precision_;
  const int order_;
  Ball left_, right_;
  int atLeft_ = 0;
  bool withMargin_ = true;
  bool leaping_ = true;
};

/// The roots of f^(offset) between two doubles, counted by Rolle's theorem from the first derivative f^(offset+m) that
/// keeps 0 out there: each derivative below it is strictly monotone between two neighbouring roots of the next, so it
/// has one root there where its signs at them differ, and none where it is 0 at one of them. Level by level, from
/// f^(offset+m-1) down to f^(offset), the roots of each are found between those of the next and narrowed until the
/// derivative below has a sign there. One where it still holds 0 when narrowed to 2^-(precision/4) of the interval is a
/// root of that derivative too, as it is wherever the term has a root of higher order; so a root of f counts once for
/// each level that it holds 0 at, and once for the level where it was found. ((X-1/3)^2-EXP(0-280))^2 has f'''' = 24
/// and f'' = -4·e^-280 at the root 1/3 of f''': f' has three roots between the doubles about 1/3, f is e^-560 at the
/// middle one and 0 at the others, which are two double roots. Where a sign that this needs cannot be told, at an end
/// that is not exactly 0 or at two neighbouring places that both hold 0, nothing is proven.
class RootCount {
 public:
  RootCount(const BallEvaluator& balls, double lo, double hi, int offset, slong precision)
      : balls_(balls), offset_(offset), precision_(precision), lo_(lo), hi_(hi) {
    arb_sub(floor_, hi_, lo_, precision);
    arb_mul_2exp_si(floor_, floor_, -precision / 4);
  }

  std::optional<std::vector<TermEnclosure::RootBetween>> count() {
    const std::optional<std::vector<Counted>> found = spots(false);
    if (!found) return std::nullopt;
    std::vector<TermEnclosure::RootBetween> roots;
    for (const Counted& z : *found) {
      roots.push_back({.multiplicity = z.multiplicity,
                       .lo = arf_get_d(arb_midref(static_cast<arb_srcptr>(z.lo)), ARF_RND_FLOOR),
                       .hi = arf_get_d(arb_midref(static_cast<arb_srcptr>(z.hi)), ARF_RND_CEIL)});
    }
    return roots;
  }

  /// A root as counted: the exact places about it, and how often it counts.
  struct Counted {
    Ball lo, hi;
    int multiplicity = 1;
  };
  /// The roots in order, each between the doubles beside it, or, `narrowest`, narrowed as far as the count narrows
  /// any: 2^-(precision/4) of the interval, where the term's value over it may keep 0 out that the doubles hold.
  std::optional<std::vector<Counted>> spots(bool narrowest) {
    const std::optional<int> m = firstOrderKeepingZeroOut();
    if (!m) return std::nullopt;
    std::vector<Spot> zeros;  // the roots of the derivative one above the level, in order
    for (int k = *m - 1; k >= 0; --k) {
      std::optional<std::vector<Spot>> next = rootsAtLevel(zeros, k);
      if (!next) return std::nullopt;
      zeros = std::move(*next);
    }
    std::vector<Counted> roots;
    for (Spot& z : zeros) {
      while ((narrowest || !betweenNeighbours(z)) && narrowed(z)) {
      }
      atADoubleWithin(z);
      roots.push_back({z.lo, z.hi, z.order + 1});
    }
    if (failed_) return std::nullopt;
    return roots;
  }

  int evaluations() const { return evaluations_; }

 private:
  /// The derivatives read for the first that keeps 0 out over the interval.
  static constexpr int kMostOrder = 64;
  /// Bits with which the signs at the ends and a Newton step are asked first, and beyond those of a spot's width.
  static constexpr slong kLeastBits = 256;
  static constexpr slong kMarginBits = 128;
  /// Evaluations, each of one Taylor series, after which the count gives up.
  static constexpr int kMostEvaluations = 6000;

  /// An end of the interval, and the Taylor coefficients below the order m there, where they were asked for.
  struct End {
    Ball at;
    std::vector<Ball> known{};
    bool sharp = false;  ///< at the precision of the count
  };

  /// A root of f^(offset+order) in [lo, hi], exact places: that derivative has the sign `signLeft` left of it.
  struct Spot {
    Ball lo, hi;
    int order = 0;
    int signLeft = 0;
    /// The Taylor coefficients over the spot as it is, from f^(offset) on, where they were asked for.
    std::vector<Ball> over{};
    bool sharp = false;  ///< at the precision of the count
  };

  /// The Taylor coefficients f^(offset+k)/(offset+k)! for k from `first`, `count` of them, at or over x; none where
  /// a step is not smooth there or a coefficient has no bound.
  std::optional<std::vector<Ball>> coefficients(const Ball& x, int first, int count, slong bits = 0) {
    if (++evaluations_ > kMostEvaluations) failed_ = true;
    if (failed_) return std::nullopt;
    if (bits == 0) bits = precision_;
    Series value;
    if (!balls_.seriesAt(x, offset_ + first + count, bits, value)) return std::nullopt;
    std::vector<Ball> result;
    for (int k = first; k < first + count; ++k) {
      result.push_back(value.coefficient(offset_ + k, bits));
      if (!arb_is_finite(result.back())) return std::nullopt;
    }
    return result;
  }

  /// Bits that tell the values of f across a spot of that width beside x apart, as its Newton steps and halvings
  /// need them: a few more than the width has below x, and never more than the precision of the count, at which
  /// every sign that decides a count is told.
  slong bitsFor(const Ball& x, const Ball& width) const {
    const slong size = arf_abs_bound_lt_2exp_si(arb_midref(static_cast<arb_srcptr>(x)));
    const slong fine = arf_abs_bound_lt_2exp_si(arb_midref(static_cast<arb_srcptr>(width)));
    return std::clamp<slong>(size - fine + kMarginBits, kLeastBits, precision_);
  }

  static int signOf(const Ball& b) { return arb_is_positive(b) ? 1 : arb_is_negative(b) ? -1 : 0; }

  std::optional<int> firstOrderKeepingZeroOut() {
    Ball whole;
    arb_union(whole, lo_, hi_, precision_);
    std::optional<std::vector<Ball>> c = coefficients(whole, 1, kMostOrder, kLeastBits);
    if (!c || std::ranges::none_of(*c, [](const Ball& b) { return signOf(b) != 0; }))
      c = coefficients(whole, 1, kMostOrder);
    if (!c) return std::nullopt;
    for (int k = 1; k <= kMostOrder; ++k) {
      if (signOf((*c)[static_cast<std::size_t>(k - 1)]) != 0) {
        top_ = k;
        return k;
      }
    }
    return std::nullopt;
  }

  /// The sign of f^(offset+k) at an end: 0 only where it is exactly 0 there, none where it cannot be told. One series
  /// at each end serves every level.
  std::optional<int> signAtEnd(int k, End& end) {
    if (end.known.empty()) {
      std::optional<std::vector<Ball>> c = coefficients(end.at, 0, top_, kLeastBits);
      if (!c) return std::nullopt;
      end.known = std::move(*c);
    }
    // Asked with fewer bits first, and with all of them where those leave the sign open.
    if (signOf(end.known[static_cast<std::size_t>(k)]) == 0 && !end.sharp) {
      std::optional<std::vector<Ball>> c = coefficients(end.at, 0, top_);
      if (!c) return std::nullopt;
      end.known = std::move(*c);
      end.sharp = true;
    }
    const Ball& c = end.known[static_cast<std::size_t>(k)];
    const int s = signOf(c);
    if (s == 0 && !arb_is_zero(c)) return std::nullopt;
    return s;
  }

  /// The sign of f^(offset+k) over the spot, narrowed as a root of its own derivative until it tells one; 0 where it
  /// still holds 0 at the finest width. The series over a spot that is not narrowed again serves the levels below.
  std::optional<int> signOver(Spot& z, int k) {
    // With the bits that the spot's width needs first, and with all of them before it counts as 0.
    const auto over = [&](bool sharp) {
      std::optional<std::vector<Ball>> c = centredOver(z, k, sharp);
      if (c) z.over = std::move(*c);
      z.sharp = sharp;
      return c.has_value();
    };
    while (true) {
      if (z.over.empty() && !over(false)) return std::nullopt;
      if (const int s = signOf(z.over[static_cast<std::size_t>(k)]); s != 0) return s;
      if (narrowed(z)) {
        z.over.clear();
        continue;
      }
      if (failed_) return std::nullopt;
      if (z.sharp) return 0;
      if (!over(true)) return std::nullopt;
      return signOf(z.over[static_cast<std::size_t>(k)]);
    }
  }

  /// The Taylor coefficients up to f^(offset+k) over the spot; `sharp`, at the precision of the count and each also by
  /// its mean-value form about the middle m, f^(j)(m) + f^(j+1)([lo, hi])·[-r, r], and cut to that: parts that
  /// cancel, as SIN(X)-SIN(X), leave the width of the spot in a ball over it, and only its square in that form.
  std::optional<std::vector<Ball>> centredOver(const Spot& z, int k, bool sharp) {
    Ball place, width, mid, half, radius;
    arb_union(place, z.lo, z.hi, precision_);
    arb_sub(width, z.hi, z.lo, precision_);
    const slong bits = sharp ? precision_ : bitsFor(place, width);
    std::optional<std::vector<Ball>> over = coefficients(place, 0, k + 2, bits);
    if (!over) return std::nullopt;
    // While the spot is narrowed, the ball over it serves; the form only once it is as narrow as it gets.
    if (!sharp) {
      over->pop_back();
      return over;
    }
    arb_add(mid, z.lo, z.hi, 2 * precision_);
    arb_mul_2exp_si(mid, mid, -1);
    if (!arb_is_exact(mid)) return over;
    // [-r, r], where r bounds the distance of either end from the middle
    arb_sub(half, z.hi, mid, precision_);
    arb_zero(radius);
    arb_add_error(radius, half);
    const std::optional<std::vector<Ball>> atMid = coefficients(mid, 0, k + 2, bits);
    if (!atMid) return over;
    for (int j = 0; j <= k; ++j) {
      const auto at = static_cast<std::size_t>(j);
      Ball form, cut;
      arb_mul_ui(form, (*over)[at + 1], static_cast<ulong>(offset_ + j + 1), bits);
      arb_mul(form, form, radius, bits);
      arb_add(form, form, (*atMid)[at], bits);
      if (arb_intersection(cut, form, (*over)[at], bits)) (*over)[at] = cut;
    }
    over->pop_back();
    return over;
  }

  /// The roots of f^(offset+k), from those of f^(offset+k+1): a root between two of them, or an end and one, where
  /// the signs there differ, and each of them where it holds 0 too.
  std::optional<std::vector<Spot>> rootsAtLevel(std::vector<Spot>& above, int k) {
    const std::optional<int> atLo = signAtEnd(k, atLo_), atHi = signAtEnd(k, atHi_);
    if (!atLo || !atHi) return std::nullopt;
    std::vector<Spot> roots;
    int before = *atLo;
    Ball end = lo_;
    const auto piece = [&](const Ball& to, int sign) {
      if (before == 0 && sign == 0) return false;
      if (before != 0 && sign != 0 && before != sign) roots.push_back({end, to, k, before});
      return true;
    };
    for (Spot& z : above) {
      const std::optional<int> s = signOver(z, k);
      if (!s || !piece(z.lo, *s)) return std::nullopt;
      if (*s == 0) roots.push_back(z);
      before = *s;
      end = z.hi;
    }
    if (!piece(hi_, *atHi)) return std::nullopt;
    return roots;
  }

  /// The spot narrowed to a double within it where f and its derivatives below the root's order are exactly 0: the
  /// root is that double. Halvings seldom meet it, and a spot about 2 holds 2 between the doubles beside it, as the
  /// roots 2, 2 + 2^-51 and 2 + 2^-50 of (X-2)*(X-2.0000000000000004)*(X-2.0000000000000009) lie each at its double.
  void atADoubleWithin(Spot& z) {
    constexpr int kMostDoubles = 2;  // a spot between neighbours holds no more
    if (arb_equal(z.lo, z.hi)) return;
    double d = arf_get_d(arb_midref(static_cast<arb_srcptr>(z.lo)), ARF_RND_CEIL);
    for (int k = 0; k < kMostDoubles && std::isfinite(d);
         ++k, d = std::nextafter(d, std::numeric_limits<double>::infinity())) {
      const Ball at(d);
      if (arb_gt(at, z.hi)) return;
      const std::optional<std::vector<Ball>> c = coefficients(at, 0, z.order + 1);
      if (c && std::ranges::all_of(*c, [](const Ball& b) { return arb_is_zero(b) != 0; })) {
        z.lo = at;
        z.hi = at;
        return;
      }
    }
  }

  /// Whether the doubles about the spot are neighbours, or one.
  static bool betweenNeighbours(const Spot& z) {
    const double below = arf_get_d(arb_midref(static_cast<arb_srcptr>(z.lo)), ARF_RND_FLOOR),
                 above = arf_get_d(arb_midref(static_cast<arb_srcptr>(z.hi)), ARF_RND_CEIL);
    return above <= std::nextafter(below, std::numeric_limits<double>::infinity());
  }

  /// One step that narrows the spot: an interval Newton step m - g(m)/g'([lo, hi]) for g = f^(offset+order), which
  /// holds the root where g' keeps 0 out, and a halving by the sign of g at the middle where that did not halve it.
  /// False where it cannot be narrowed: it is as narrow as the count needs, or the sign at the middle is not told.
  bool narrowed(Spot& z) {
    Ball width, mid;
    arb_sub(width, z.hi, z.lo, precision_);
    if (arb_le(width, floor_)) return false;
    // The ends have at most as many bits as the precision, and their middle one more: the bits of both ends together.
    arb_add(mid, z.lo, z.hi, 2 * precision_);
    arb_mul_2exp_si(mid, mid, -1);
    if (!arb_is_exact(mid) || arb_equal(mid, z.lo) || arb_equal(mid, z.hi)) return false;
    const slong bits = bitsFor(mid, width);
    const std::optional<std::vector<Ball>> atMid = coefficients(mid, z.order, 1, bits);
    if (!atMid) return false;
    const Ball& value = (*atMid)[0];
    if (arb_is_zero(value)) {
      z.lo = mid;
      z.hi = mid;
      return true;
    }
    if (newtonHalved(z, mid, value, width, bits)) return true;
    const int s = signOf(value);
    // The Newton step may have taken the middle out, where it did not halve what is left.
    if (!arb_lt(z.lo, mid) || !arb_lt(mid, z.hi)) return s != 0 && !failed_;
    if (s == 0) return !failed_ && narrowedBesideTheMiddle(z);
    (s == z.signLeft ? z.lo : z.hi) = mid;
    return true;
  }

  /// Where g is too near 0 at the middle of the spot to tell its sign, the root lies about the middle: the spot of
  /// the root of f' of (X-2)*(X-2.0000000000000004)^2 reaches from 2 to the root of f'' at 2 + 2/3·2^-51, narrowed
  /// to 2^-512 of it, and its middle lies as near to the root 2 + 1/3·2^-51. The spot is cut at three eighths or
  /// five eighths of its width instead, with all the bits of the count.
  bool narrowedBesideTheMiddle(Spot& z) {
    for (const ulong eighths : {3ul, 5ul}) {
      Ball at, part;
      arb_mul_ui(at, z.lo, 8 - eighths, 2 * precision_ + 4);
      arb_mul_ui(part, z.hi, eighths, 2 * precision_ + 4);
      arb_add(at, at, part, 2 * precision_ + 4);
      arb_mul_2exp_si(at, at, -3);
      if (!arb_is_exact(at) || !arb_lt(z.lo, at) || !arb_lt(at, z.hi)) continue;
      const std::optional<std::vector<Ball>> value = coefficients(at, z.order, 1);
      if (!value) return false;
      const int s = signOf((*value)[0]);
      if (s == 0) continue;
      (s == z.signLeft ? z.lo : z.hi) = at;
      return true;
    }
    return false;
  }

  bool newtonHalved(Spot& z, const Ball& mid, const Ball& value, const Ball& width, slong bits) {
    Ball over;
    arb_union(over, z.lo, z.hi, precision_);
    const std::optional<std::vector<Ball>> slope = coefficients(over, z.order + 1, 1, bits);
    if (!slope || signOf((*slope)[0]) == 0) return false;
    // g/g' = c_n/((n+1)·c_(n+1)) for the Taylor coefficients c of f and n = offset + order
    Ball step;
    arb_mul_ui(step, (*slope)[0], static_cast<ulong>(offset_ + z.order + 1), precision_);
    arb_div(step, value, step, precision_);
    arb_sub(step, mid, step, precision_);
    Real lower, upper;
    arb_get_lbound_arf(lower, step, precision_);
    arb_get_ubound_arf(upper, step, precision_);
    Ball lo, hi;
    arb_set_arf(lo, lower);
    arb_set_arf(hi, upper);
    if (arb_gt(lo, z.lo)) z.lo = lo;
    if (arb_lt(hi, z.hi)) z.hi = hi;
    if (!arb_le(z.lo, z.hi)) {
      // No root is left: the signs that found it were wrong, which they never are.
      failed_ = true;
      return false;
    }
    Ball now, half;
    arb_sub(now, z.hi, z.lo, precision_);
    arb_mul_2exp_si(half, width, -1);
    return arb_le(now, half) != 0;
  }

  const BallEvaluator& balls_;
  const int offset_;
  const slong precision_;
  const Ball lo_, hi_;
  Ball floor_;
  int top_ = 0;  ///< the order m of the derivative that keeps 0 out
  End atLo_{lo_}, atHi_{hi_};
  int evaluations_ = 0;
  bool failed_ = false;
};

}  // namespace

DecimalPower decimalPower(double mantissa, std::int64_t exponent) {
  if (mantissa == 0 || !std::isfinite(mantissa)) return {mantissa, 0};
  // log10 of the number with enough bits for every digit of its power of ten and sixty beyond them
  const slong precision = 128 + 64;
  Ball x(std::abs(mantissa)), logarithm, ten;
  arb_mul_2exp_si(x, x, exponent);
  arb_log(logarithm, x, precision);
  arb_log_ui(ten, 10, precision);
  arb_div(logarithm, logarithm, ten, precision);
  fmpz_t whole;
  fmpz_init(whole);
  arf_get_fmpz(whole, arb_midref(static_cast<arb_ptr>(logarithm)), ARF_RND_FLOOR);
  DecimalPower d{0, fmpz_get_si(whole)};
  arb_sub_fmpz(logarithm, logarithm, whole, precision);
  fmpz_clear(whole);
  arb_mul(logarithm, logarithm, ten, precision);
  arb_exp(logarithm, logarithm, precision);
  d.mantissa = arf_get_d(arb_midref(static_cast<arb_ptr>(logarithm)), ARF_RND_NEAR);
  // the floor of a midpoint just below a whole number
  if (d.mantissa >= 10) {
    d.mantissa /= 10;
    ++d.power;
  }
  if (d.mantissa < 1) {
    d.mantissa *= 10;
    --d.power;
  }
  d.mantissa = std::copysign(d.mantissa, mantissa);
  return d;
}

struct TermEnclosure::Evaluator {
  BallEvaluator balls;
};

TermEnclosure::TermEnclosure(const Term& term, Mode mode)
    : evaluator_(std::make_unique<Evaluator>(
          Evaluator{BallEvaluator(term.program_, mode != Mode::Language, mode == Mode::Exact || mode == Mode::Decimal,
                                  mode == Mode::Decimal)})) {}

TermEnclosure::TermEnclosure(TermEnclosure&&) noexcept = default;
TermEnclosure& TermEnclosure::operator=(TermEnclosure&&) noexcept = default;
TermEnclosure::~TermEnclosure() = default;

Enclosure TermEnclosure::over(double from, double to, long precision) const {
  Ball x;
  if (from == to) {
    arb_set_d(x, from);
  } else {
    Real lo, hi;
    arf_set_d(lo, std::min(from, to));
    arf_set_d(hi, std::max(from, to));
    arb_set_interval_arf(x, lo, hi, precision);
  }
  return evaluator_->balls.enclose(x, precision);
}

Enclosure TermEnclosure::centredOver(double from, double to, long precision) const {
  return taylorOver(from, to, 1, precision);
}

Enclosure TermEnclosure::taylorOver(double from, double to, int order, long precision) const {
  if (from == to) return over(from, to, precision);
  Ball x;
  Real lo, hi;
  arf_set_d(lo, std::min(from, to));
  arf_set_d(hi, std::max(from, to));
  arb_set_interval_arf(x, lo, hi, precision);
  return evaluator_->balls.taylorEnclose(x, order, precision);
}

Enclosure TermEnclosure::atScaled(double mantissa, std::int64_t exponent, long precision, double from,
                                  double to) const {
  Ball x(mantissa);
  arb_mul_2exp_si(x, x, exponent);
  if (from != 0 || to != 0) {
    Real lo, hi;
    arf_set_d(lo, std::min(from, to));
    arf_set_d(hi, std::max(from, to));
    Ball shift;
    arb_set_interval_arf(shift, lo, hi, precision);
    arb_add(x, x, shift, precision);
  }
  return evaluator_->balls.enclose(x, precision);
}

Enclosure TermEnclosure::atTurnBetween(double lo, double hi, long precision) const {
  return turnBetween(lo, hi, precision, 0).at;
}

namespace {

/// x·10^decimals rounded to the nearest whole number, in decimal.
std::string roundedDecimal(arf_srcptr x, int decimals) {
  fmpz_t power, whole;
  fmpz_init(power);
  fmpz_init(whole);
  fmpz_ui_pow_ui(power, 10, static_cast<ulong>(decimals));
  Real scaled, factor;
  arf_set_fmpz(factor, power);
  arf_mul(scaled, x, factor, ARF_PREC_EXACT, ARF_RND_DOWN);
  arf_get_fmpz(whole, scaled, ARF_RND_NEAR);
  char* digits = fmpz_get_str(nullptr, 10, whole);
  std::string text(digits);
  flint_free(digits);
  fmpz_clear(whole);
  fmpz_clear(power);
  return text;
}

/// Where a tangent meets X = 0, c, into a turn or a root: its bounds, and their decimals from none to `decimals`.
template <typename Place>
void writeInterceptOf(const Ball& c, slong precision, int decimals, Place& place) {
  Real low, high;
  arb_get_lbound_arf(low, c, precision);
  arb_get_ubound_arf(high, c, precision);
  for (int k = 0; k <= decimals; ++k) place.intercept.emplace_back(roundedDecimal(low, k), roundedDecimal(high, k));
  place.interceptBounds = {
      .lower = boundOf(low, ARF_RND_FLOOR), .upper = boundOf(high, ARF_RND_CEIL), .defined = Defined::Everywhere};
}

/// The same for the tangent over the bracket; nothing where the term is not smooth there.
template <typename Place>
void writeIntercept(const BallEvaluator& balls, const Ball& bracket, slong precision, int decimals, Place& place) {
  Ball c;
  if (balls.interceptOver(bracket, precision, c)) writeInterceptOf(c, precision, decimals, place);
}

}  // namespace

TermEnclosure::Turn TermEnclosure::turnBetween(double lo, double hi, long precision, long sharper) const {
  return turnPlaceBetween(lo, hi, -1, precision, sharper).turn;
}

std::optional<int> TermEnclosure::valuesCompared(std::pair<double, double> first, std::pair<double, double> second,
                                                 long precision) const {
  constexpr slong kMostHalvings = 2048;
  const BallEvaluator& balls = evaluator_->balls;
  std::array<Ball, 2> values;
  const std::array<std::pair<double, double>, 2> places{first, second};
  for (std::size_t k = 0; k < places.size(); ++k) {
    const auto [lo, hi] = places[k];
    Ball place(lo);
    if (lo < hi) {
      TurnHalving halving(balls, lo, hi, std::min<slong>(precision, kMostHalvings), 1);
      halving.halve();
      arb_union(place, halving.left(), halving.right(), precision);
    }
    if (!balls.valueAt(place, precision, values[k])) return std::nullopt;
  }
  Ball d;
  arb_sub(d, values[0], values[1], precision);
  if (arb_is_positive(d)) return 1;
  if (arb_is_negative(d)) return -1;
  if (arb_is_zero(d)) return 0;
  return std::nullopt;
}

TermEnclosure::TurnPlace TermEnclosure::turnPlaceBetween(double lo, double hi, int decimals, long precision,
                                                         long sharper, int order) const {
  const BallEvaluator& balls = evaluator_->balls;
  TurnHalving halving(balls, lo, hi, precision, order);
  halving.halve();
  const Ball &left = halving.left(), &right = halving.right();
  TurnPlace place;
  // The ends of the halving are exact places; the turn lies between them.
  for (int k = 0; k <= decimals; ++k) {
    place.rounded.emplace_back(roundedDecimal(arb_midref(static_cast<arb_srcptr>(left)), k),
                               roundedDecimal(arb_midref(static_cast<arb_srcptr>(right)), k));
  }
  const int atLeft = halving.signAtLeft();
  Ball mid;
  arb_add(mid, left, right, precision);
  arb_mul_2exp_si(mid, mid, -1);
  Ball bracket;
  arb_union(bracket, left, right, sharper > 0 ? sharper : precision);
  // Where neither sign is told, the turn may lie anywhere between the two: only the ball over both holds it.
  Turn& turn = place.turn;
  turn.at = balls.enclose(atLeft != 0 ? mid : bracket, precision);
  Ball width;
  arb_sub(width, right, left, precision);
  turn.width = upperOf(width);
  turn.widthLog2 = mostMagnitudeLog2(width);
  if (sharper <= 0) return place;
  // Over the whole of the last bracket, which holds the place where the term turns: its ball, cut down to its Taylor
  // form at the middle, computed with so many bits that parts which cancel leave no more than their rounding.
  turn.over = balls.enclose(bracket, sharper);
  const Enclosure centred = balls.centredDerivatives(bracket, 0, sharper)[0];
  Enclosure& e = turn.over;
  if (e.defined == Defined::Everywhere && centred.defined == Defined::Everywhere && centred.bounded() &&
      std::max(e.lower, centred.lower) <= std::min(e.upper, centred.upper)) {
    e.lower = std::max(e.lower, centred.lower);
    e.upper = std::min(e.upper, centred.upper);
  }
  // The search asks for the turn alone.
  if (decimals < 0) return place;
  // Where the halving stopped because the derivative is exactly 0 at the middle, as three quarters of the way between
  // the doubles of the roots of (X-12345.6)^3*(X-12345.600000000002), the turn lies there.
  if (const Enclosure d = balls.derivatives(mid, order, sharper)[static_cast<std::size_t>(order)];
      atLeft != 0 && arb_is_exact(mid) && d.defined == Defined::Everywhere && d.lower == 0 && d.upper == 0) {
    arb_set(bracket, mid);
    turn.over = balls.enclose(bracket, sharper);
    for (int k = 0; k <= decimals; ++k) {
      const std::string at = roundedDecimal(arb_midref(static_cast<arb_srcptr>(mid)), k);
      place.rounded[static_cast<std::size_t>(k)] = {at, at};
    }
  }
  place.slope = balls.centredDerivatives(bracket, 1, sharper)[1];
  writeIntercept(balls, bracket, sharper, decimals, place);
  return place;
}

namespace {

/// The pieces about the roots of the derivative of order `order` between lo and hi, ascending, as the derivatives
/// prove them all: from the first of higher order that keeps its sign over [lo, hi], each lower one is monotone
/// between the roots of the one above, with a root in each such piece where its ends have opposite signs, none where
/// they share one, and one on lo or hi where it is exactly 0 there. Each piece is the last bracket that halving at
/// `precision` bits leaves about a root, or the double it lies on. Only where they are `count`.
/// The bracket of a root, and how often it counts.
struct RootPiece {
  Ball left, right;
  int multiplicity = 1;
};

class RootPieces {
 public:
  using Pieces = std::vector<RootPiece>;

  RootPieces(const BallEvaluator& balls, double lo, double hi, int order, slong precision)
      : balls_(balls), from_(lo), to_(hi), order_(order), precision_(precision) {}

  std::optional<Pieces> find(int count) {
    if (count < 1) return std::nullopt;
    Ball whole;
    arb_union(whole, from_, to_, precision_);
    // A derivative of higher order than needed may be the first that keeps its sign, as the third of a quartic whose
    // second has one root between two of the first.
    constexpr int kOrdersBeyond = 3;
    for (int top = order_ + 1; top <= order_ + count + kOrdersBeyond; ++top) {
      top_ = top;
      if (signOf(whole, top) == 0) continue;
      const std::optional<Pieces> pieces = descend();
      if (pieces && static_cast<int>(pieces->size()) == count) return pieces;
    }
    return std::nullopt;
  }

  /// The least order of a derivative keeping its sign from which the pieces failed where the bracket of a root of the
  /// derivative above was too wide for a sign to be told, 0 where none did: more bits narrow it, as those about 1/3
  /// of (X-1/3)^2-EXP(0-1500), whose roots lie 2^-1082 from it.
  int unsharpFrom() const { return unsharpFrom_; }

 private:
  Enclosure derivative(const Ball& x, int k) const {
    return balls_.centredDerivatives(x, k, precision_ * std::max(1, top_ - k))[static_cast<std::size_t>(k)];
  }
  int signOf(const Ball& x, int k) const {
    const Enclosure e = derivative(x, k);
    return e.defined != Defined::Everywhere || !e.excludesZero() ? 0 : e.lower > 0 ? 1 : -1;
  }
  bool vanishesAt(const Ball& x, int k) const {
    const Enclosure e = derivative(x, k);
    return arb_is_exact(x) && e.defined == Defined::Everywhere && e.lower == 0 && e.upper == 0;
  }

  /// Whether the piece is the one place x.
  static bool onlyAt(const RootPiece& piece, const Ball& x) {
    return arb_equal(piece.left, x) && arb_equal(piece.right, x);
  }

  std::optional<Pieces> descend() {
    Pieces places;  // the brackets of the roots of the derivative of the order above
    for (int k = top_ - 1; k >= order_; --k) {
      // A root of the derivative above on lo or hi where this one is 0 too is a multiple root there, as the triple
      // root of f at the end of the bracket is a double one of f': the piece beside it ends on it.
      int multipleAtFrom = 0, multipleAtTo = 0;
      if (!places.empty() && onlyAt(places.front(), from_) && vanishesAt(from_, k)) {
        multipleAtFrom = places.front().multiplicity + 1;
        places.erase(places.begin());
      }
      if (!places.empty() && onlyAt(places.back(), to_) && vanishesAt(to_, k)) {
        multipleAtTo = places.back().multiplicity + 1;
        places.pop_back();
      }
      std::vector<Ball> ends{from_};
      for (const RootPiece& p : places) ends.insert(ends.end(), {p.left, p.right});
      ends.push_back(to_);
      Pieces found;
      for (std::size_t i = 0; i < ends.size(); i += 2) {
        const bool first = i == 0, last = i + 2 == ends.size();
        const int at = signOf(ends[i], k), next = signOf(ends[i + 1], k);
        // A root on the double that ends the piece is its only one where the other end keeps 0 out.
        const bool atFrom = first && next != 0 && vanishesAt(from_, k), atTo = last && at != 0 && vanishesAt(to_, k);
        if (!atFrom && !atTo && (at == 0 || next == 0)) {
          if ((i > 0 && at == 0) || (!last && next == 0)) unsharpAt();
          return std::nullopt;
        }
        if (i > 0) {
          // The bracket of a root of the derivative above lies on one side of 0 as a whole, as its ends do.
          Ball over;
          arb_union(over, ends[i - 1], ends[i], precision_);
          const int sign = signOf(over, k);
          if (sign == 0) unsharpAt();
          if (sign == 0 || sign != signOf(ends[i - 1], k)) return std::nullopt;
        }
        if (atFrom || atTo) {
          const int multiplicity = atFrom ? std::max(1, multipleAtFrom) : std::max(1, multipleAtTo);
          found.push_back({atFrom ? from_ : to_, atFrom ? from_ : to_, multiplicity});
        } else if (at != next) {
          // Each order halves with more bits than the one above, whose brackets may hold as many as it had.
          TurnHalving halving(balls_, ends[i], ends[i + 1], precision_ * (top_ - k), k);
          halving.halve();
          // The halving ends where the derivative is exactly 0 at the middle, as that of
          // (X-1.55)*(X-1.5500000000000003) halfway between the two doubles: the root is that place.
          Ball mid;
          arb_add(mid, halving.left(), halving.right(), precision_ * (top_ - k));
          arb_mul_2exp_si(mid, mid, -1);
          if (vanishesAt(mid, k)) {
            found.push_back({mid, mid});
          } else {
            found.push_back({halving.left(), halving.right()});
          }
        }
      }
      places = std::move(found);
    }
    return places;
  }

  const BallEvaluator& balls_;
  const Ball from_, to_;
  const int order_;
  const slong precision_;
  int top_ = 0;
  int unsharpFrom_ = 0;

  void unsharpAt() {
    if (unsharpFrom_ == 0) unsharpFrom_ = top_;
  }
};

/// Bits for the ball over a piece and what is enclosed over it, at least `least`: twice those of its ends, which
/// may have been halved with more bits than asked for, so that parts which cancel over it leave no more than its width.
slong bitsOverPiece(const Ball& left, const Ball& right, slong least) {
  return std::max(least, 2 * std::max(arb_bits(left), arb_bits(right)) + 64);
}

/// The bits with which the searches count the roots between two doubles, where the pieces do not tell them.
constexpr slong kCountBits = 2048;

/// The most bits of the halvings below the derivative that keeps its sign, where more bits are asked for.
constexpr slong kMostPieceBits = 8192;

/// The pieces about the roots, as `RootPieces` finds them at `precision` bits, and at twice and four times as many
/// where the brackets of the roots above were too wide for a sign; else as the count by Rolle's theorem finds them,
/// roots of higher order among them: (X-1/3)^5*(X-1/3-EXP(0-38))^4 has roots of f' of order 4, 1 and 3 between the
/// doubles about 1/3, which the pieces, each about a simple root, do not tell.
std::optional<std::vector<RootPiece>> piecesAboutRoots(const BallEvaluator& balls, double lo, double hi, int count,
                                                       int order, slong precision) {
  if (!(lo < hi)) return std::nullopt;
  RootPieces pieces(balls, lo, hi, order, precision);
  std::optional<std::vector<RootPiece>> found = pieces.find(count);
  if (found) return found;
  RootCount counting(balls, lo, hi, order, std::max(precision, kCountBits));
  if (const auto counted = counting.spots(true); counted && static_cast<int>(counted->size()) == count) {
    std::vector<RootPiece> result;
    for (const auto& [from, to, multiplicity] : *counted) result.push_back({from, to, multiplicity});
    return result;
  }
  int from = pieces.unsharpFrom();
  for (slong bits = 2 * precision; from != 0 && bits * (from - order) <= kMostPieceBits; bits *= 2) {
    RootPieces sharper(balls, lo, hi, order, bits);
    found = sharper.find(count);
    if (found) return found;
    from = sharper.unsharpFrom();
  }
  return std::nullopt;
}

/// The piece about a simple root of the derivative of order `order` narrowed by halving at twice as many bits and
/// more, as long as the derivative above holds 0 over it, or the term's value holds 0 without being 0 where the root
/// is not one of the term itself: the maximum 3,5353·10^-327 of (X-1/3)^3*((X-1/3)^2-EXP(0-300)) lies 0,77·e^-150
/// from 1/3, closer than a piece that tells the roots apart, and the slopes ∓2·e^-400 of (X-1/3)^2-EXP(0-800) at
/// 1/3 ± e^-400 need pieces that end before 1/3.
void narrowedForItsValue(const BallEvaluator& balls, Ball& left, Ball& right, int order, slong precision) {
  const auto settled = [](const Enclosure& e, bool orZero) {
    return e.defined != Defined::Everywhere || e.excludesZero() || (orZero && e.lower == 0 && e.upper == 0);
  };
  for (slong bits = 2 * precision; bits <= kMostPieceBits; bits *= 2) {
    const slong over = bitsOverPiece(left, right, bits);
    Ball piece;
    arb_union(piece, left, right, over);
    const std::vector<Enclosure> at = balls.centredDerivatives(piece, order + 1, over);
    if (settled(at[static_cast<std::size_t>(order + 1)], false) && (order == 0 || settled(at[0], true))) return;
    TurnHalving halving(balls, left, right, bits, order);
    if (halving.signAtLeft() == 0) return;
    halving.halve();
    left = halving.left();
    right = halving.right();
  }
}

}  // namespace

std::optional<std::vector<Enclosure>> TermEnclosure::slopesAtRootsBetween(double lo, double hi, int count,
                                                                          long precision) const {
  const BallEvaluator& balls = evaluator_->balls;
  const std::optional<std::vector<RootPiece>> places = piecesAboutRoots(balls, lo, hi, count, 0, precision);
  if (!places) return std::nullopt;
  std::vector<Enclosure> slopes;
  for (auto [left, right, multiplicity] : *places) {
    if (multiplicity == 1) narrowedForItsValue(balls, left, right, 0, precision);
    const slong bits = bitsOverPiece(left, right, precision * count);
    Ball bracket;
    arb_union(bracket, left, right, bits);
    slopes.push_back(balls.centredDerivatives(bracket, 1, bits)[1]);
  }
  return slopes;
}

std::optional<std::vector<TermEnclosure::RootApart>> TermEnclosure::rootsApartBetween(double lo, double hi, int count,
                                                                                      int order, int decimals,
                                                                                      long precision) const {
  const BallEvaluator& balls = evaluator_->balls;
  const std::optional<std::vector<RootPiece>> places = piecesAboutRoots(balls, lo, hi, count, order, precision);
  if (!places) return std::nullopt;
  std::vector<RootApart> roots;
  for (auto [left, right, multiplicity] : *places) {
    if (multiplicity == 1) narrowedForItsValue(balls, left, right, order, precision);
    const slong sharper = bitsOverPiece(left, right, precision * (count + 1));
    RootApart root{.multiplicity = multiplicity};
    // A piece of one place is the root itself, which may lie halfway between two doubles.
    if (const double d = arf_get_d(arb_midref(static_cast<arb_srcptr>(left)), ARF_RND_NEAR);
        arb_equal(left, right) && arb_equal(left, Ball(d))) {
      root.atDouble = d;
    }
    // Rounded inwards, the ends compare with every double as they do themselves.
    Real low, high;
    arb_get_lbound_arf(low, left, precision);
    arb_get_ubound_arf(high, right, precision);
    root.from = arf_get_d(low, ARF_RND_CEIL);
    root.to = arf_get_d(high, ARF_RND_FLOOR);
    for (int k = 0; k <= decimals; ++k) {
      root.rounded.emplace_back(roundedDecimal(arb_midref(static_cast<arb_srcptr>(left)), k),
                                roundedDecimal(arb_midref(static_cast<arb_srcptr>(right)), k));
    }
    Ball bracket;
    arb_union(bracket, left, right, sharper);
    // The derivative that tells the turn at a root of order m is the m-th above.
    const std::vector<Enclosure> values = balls.centredDerivatives(bracket, order + multiplicity, sharper);
    root.value = values[0];
    root.slope = values[1];
    root.beyond = values[static_cast<std::size_t>(order + multiplicity)];
    writeIntercept(balls, bracket, sharper, decimals, root);
    roots.push_back(std::move(root));
  }
  return roots;
}

namespace {

/// The turns of the derivative of some order over the reals between two places where the term has corners or signs
/// that turn there, found by halving: a piece is read by its Taylor series where no step turns on it, and else by its
/// branches, each step read on the side of its own turn. ABS(ABS(X-1/3)-EXP(0-100)) turns three times between the
/// doubles about 1/3, at 1/3 - e^-100, 1/3 and 1/3 + e^-100, where its slope is -1, 1, -1 and 1 by turns.
class KinkedTurns {
 public:
  /// What a piece tells of the sign of the derivative on it, wherever it has one.
  enum class Kind : std::uint8_t {
    Sign,  ///< one sign all over the piece, but at the places where a step turns
    Turn,  ///< one change of sign in the piece: from -1 to 1 where `sign` is 1
    Open,  ///< the piece does not tell
  };
  struct Reading {
    Kind kind = Kind::Open;
    int sign = 0;
  };
  struct Piece {
    Ball lo, hi;
    int depth = 0;
    Reading reading{};
  };

  KinkedTurns(const BallEvaluator& balls, int order, slong precision)
      : balls_(balls), order_(order), precision_(precision) {}

  /// The pieces of [lo, hi] in order, each with its sign or a turn, halved down to `deepest` halvings; none where a
  /// piece does not tell, or more pieces than the budget would be read.
  std::optional<std::vector<Piece>> pieces(double lo, double hi, int deepest) {
    std::vector<Piece> found, open{{Ball(lo), Ball(hi), 0}};
    while (!open.empty()) {
      Piece p = std::move(open.back());
      open.pop_back();
      if (++read_ > kBudget) return std::nullopt;
      p.reading = read(p.lo, p.hi, bitsAt(p.depth));
      if (p.reading.kind != Kind::Open) {
        found.push_back(std::move(p));
        continue;
      }
      if (p.depth >= deepest) return std::nullopt;
      Ball mid;
      if (!splitPlace(p.lo, p.hi, mid, bitsAt(p.depth + 1))) return std::nullopt;
      open.push_back({mid, p.hi, p.depth + 1});
      open.push_back({p.lo, mid, p.depth + 1});
    }
    return found;
  }

  /// The piece of a turn halved `halvings` times more, as long as its left half holds the turn or keeps the sign
  /// before it: the place of the turn to that many more bits. False where a half does not tell.
  bool narrow(Piece& turn, int halvings) {
    for (int k = 0; k < halvings; ++k) {
      Ball mid;
      const slong bits = bitsAt(turn.depth + 1);
      if (!middle(turn.lo, turn.hi, mid, bits)) return false;
      const Reading left = read(turn.lo, mid, bits);
      if (left.kind == Kind::Turn && left.sign == turn.reading.sign) {
        turn.hi = mid;
      } else if (left.kind == Kind::Sign && left.sign == -turn.reading.sign) {
        turn.lo = mid;
      } else {
        return false;
      }
      ++turn.depth;
    }
    return true;
  }

  /// How many steps turn on [lo, hi], each read on the side of its turn: 0 where none does or they are not read so.
  int kinksOn(double lo, double hi) const {
    Ball piece;
    arb_set_interval_arf(piece, arb_midref(static_cast<arb_srcptr>(Ball(lo))),
                         arb_midref(static_cast<arb_srcptr>(Ball(hi))), precision_);
    const std::vector<int> allLeft(kMostKinks, -1);
    std::vector<int> slopes;
    bool jumps = false;
    return branchSign(piece, precision_, allLeft, &slopes, jumps, false) ? static_cast<int>(slopes.size()) : 0;
  }

  /// The bits for pieces after `depth` halvings: their ends, and the values that tell them apart.
  slong bitsAt(int depth) const { return std::max(precision_, static_cast<slong>(depth) + kMarginBits); }

  /// The slope of the term over a piece where steps turn, and where its tangent meets X = 0, each the hull over every
  /// mix of their branches, each step read on one side of its turn. Where the term is differentiable there, as
  /// SGN(X-1/3)*(X-1/3)^2+EXP(0-100)*X is at 1/3, its slope at each place of the piece is that of a branch, since a
  /// slope has no jumps. None where a mix is not read.
  struct Tangent {
    Ball slope, intercept;
  };
  std::optional<Tangent> tangentOfBranches(const Ball& piece, slong bits) const {
    const std::vector<int> allLeft(kMostKinks, -1);
    std::vector<int> slopes;
    bool jumps = false;
    if (!branchSign(piece, bits, allLeft, &slopes, jumps, false)) return std::nullopt;
    const auto kinks = static_cast<int>(slopes.size());
    if (kinks == 0 || kinks > kMostKinks) return std::nullopt;
    std::optional<Tangent> hull;
    for (std::size_t mix = 0; mix < std::size_t{1} << kinks; ++mix) {
      std::vector<int> sides(static_cast<std::size_t>(kinks));
      for (int k = 0; k < kinks; ++k) sides[static_cast<std::size_t>(k)] = (mix >> k & 1) != 0 ? 1 : -1;
      const std::optional<Tangent> branch = tangentOfBranch(piece, bits, sides, slopes);
      if (!branch) return std::nullopt;
      if (!hull) {
        hull = branch;
        continue;
      }
      arb_union(hull->slope, hull->slope, branch->slope, bits);
      arb_union(hull->intercept, hull->intercept, branch->intercept, bits);
    }
    return hull;
  }

 private:
  /// The pieces read at most: about three turns, each halved through some thousand bits.
  static constexpr int kBudget = 60000;
  /// Bits beyond the halvings, for the ends of a piece and its values.
  static constexpr slong kMarginBits = 96;
  /// Steps turning on one piece that its branches are read for, all mixed: 2^4 readings.
  static constexpr int kMostKinks = 4;

  static bool middle(const Ball& lo, const Ball& hi, Ball& mid, slong bits) {
    arb_add(mid, lo, hi, bits);
    arb_mul_2exp_si(mid, mid, -1);
    return arb_is_exact(mid) && !arb_equal(mid, lo) && !arb_equal(mid, hi);
  }

  /// The middle of the piece, or a place a little beyond it where the derivative has no sign of its own at the
  /// middle, as where a corner lies on it: (|x + 7| - c)² has its corner on the double -7, the middle of its
  /// neighbours, and a piece that ends there tells no sign at its end.
  bool splitPlace(const Ball& lo, const Ball& hi, Ball& mid, slong bits) const {
    if (!middle(lo, hi, mid, bits)) return false;
    if (signAt(mid, bits) != 0) return true;
    // lo + (hi - lo)·17/32
    Ball width;
    arb_sub(width, hi, lo, bits + 8);
    arb_mul_si(width, width, 17, bits + 8);
    arb_mul_2exp_si(width, width, -5);
    arb_add(mid, lo, width, bits + 8);
    return arb_is_exact(mid) && !arb_equal(mid, lo) && !arb_equal(mid, hi);
  }

  static int signOf(const Enclosure& e) {
    if (!e.bounded() || !e.excludesZero()) return 0;
    return e.lower > 0 ? 1 : -1;
  }

  /// The sign of the derivative at an exact place, where no step turns there.
  int signAt(const Ball& x, slong bits) const {
    return signOf(balls_.derivatives(x, order_, bits)[static_cast<std::size_t>(order_)]);
  }

  Reading read(const Ball& lo, const Ball& hi, slong bits) const {
    Ball piece;
    arb_union(piece, lo, hi, bits);
    Series series;
    const bool smooth = balls_.seriesAt(piece, order_ + 2, bits, series);
    if (smooth) {
      const std::vector<Enclosure> d = BallEvaluator::enclosuresOf(series, true, order_ + 1, bits);
      if (const int s = signOf(d[static_cast<std::size_t>(order_)]); s != 0) return {Kind::Sign, s};
      // Monotone: one root at most, where the ends differ.
      if (signOf(d[static_cast<std::size_t>(order_ + 1)]) == 0) return {};
      return byTheEnds(lo, hi, bits, true);
    }
    const std::optional<std::vector<int>> signs = branchSigns(piece, bits);
    if (!signs) return {};
    if (std::ranges::all_of(*signs, [&](int s) { return s == signs->front(); })) return {Kind::Sign, signs->front()};
    // Where the branches of one sign are closed upwards, reading more steps on their right side, the sign changes
    // once at most as X crosses the piece, each step turning once: the ends tell whether it does.
    if (!closedUpwards(*signs, 1) && !closedUpwards(*signs, -1)) return {};
    return byTheEnds(lo, hi, bits, true);
  }

  /// The piece by the signs at its ends, where it changes its sign once at most.
  Reading byTheEnds(const Ball& lo, const Ball& hi, slong bits, bool onceAtMost) const {
    const int left = signAt(lo, bits), right = signAt(hi, bits);
    if (!onceAtMost || left == 0 || right == 0) return {};
    return left == right ? Reading{Kind::Sign, left} : Reading{Kind::Turn, right};
  }

  /// Whether the mixes of branches with sign `sign` stay so as more steps are read on their right side.
  static bool closedUpwards(const std::vector<int>& signs, int sign) {
    for (std::size_t mix = 0; mix < signs.size(); ++mix) {
      if (signs[mix] != sign) continue;
      for (std::size_t bit = 1; bit < signs.size(); bit <<= 1) {
        if (signs[mix | bit] != sign) return false;
      }
    }
    return true;
  }

  /// The sign of the derivative on each mix of the branches of the steps that turn on the piece: bit k of the mix reads
  /// step k on its right side. Each step's argument must move one way in every mix, so that it turns once on the
  /// piece; a sign or INT only where it is the only step that turns there, since the argument of another may jump
  /// with it. None where the steps are not read so or a branch does not keep one sign.
  std::optional<std::vector<int>> branchSigns(const Ball& piece, slong bits) const {
    const std::vector<int> allLeft(kMostKinks, -1);
    std::vector<int> slopes;
    std::vector<std::size_t> steps;
    bool jumps = false;
    const std::optional<int> first = branchSign(piece, bits, allLeft, &slopes, jumps, true, &steps);
    const auto kinks = static_cast<int>(slopes.size());
    if (!first || kinks == 0 || kinks > kMostKinks) return std::nullopt;
    if (jumps && kinks > 1) return oneStepWrittenOften(steps) ? signsOfOneStep(piece, bits, slopes) : std::nullopt;
    std::vector<int> signs(std::size_t{1} << kinks);
    for (std::size_t mix = 0; mix < signs.size(); ++mix) {
      std::vector<int> sides(static_cast<std::size_t>(kinks)), moved;
      for (int k = 0; k < kinks; ++k) sides[static_cast<std::size_t>(k)] = (mix >> k & 1) != 0 ? 1 : -1;
      const std::optional<int> s = branchSign(piece, bits, sides, &moved, jumps);
      if (!s || moved != slopes) return std::nullopt;
      signs[mix] = *s;
    }
    return signs;
  }

  /// Whether the steps that turn on a piece are all one step written several times: they turn together, and the
  /// branches that read some of them on one side and some on the other are none of the term.
  bool oneStepWrittenOften(const std::vector<std::size_t>& steps) const {
    return std::ranges::all_of(steps, [&](std::size_t s) { return balls_.sameStep(steps.front(), s); });
  }

  /// The signs of the derivative on the two branches of one step written several times, each read on one side.
  std::optional<std::vector<int>> signsOfOneStep(const Ball& piece, slong bits, const std::vector<int>& slopes) const {
    std::vector<int> signs;
    for (const int side : {-1, 1}) {
      std::vector<int> moved;
      bool jumps = false;
      const std::optional<int> s = branchSign(piece, bits, std::vector<int>(slopes.size(), side), &moved, jumps);
      if (!s || moved != slopes) return std::nullopt;
      signs.push_back(*s);
    }
    return signs;
  }

  /// The sign of the derivative on the mix `sides` of the branches, where that keeps one sign there (or any, without
  /// `needsASign`), with the directions of the arguments of the steps read so, and where `steps` is not null, their
  /// instructions.
  std::optional<int> branchSign(const Ball& piece, slong bits, const std::vector<int>& sides, std::vector<int>* slopes,
                                bool& jumps, bool needsASign = true, std::vector<std::size_t>* steps = nullptr) const {
    SeriesContext c;
    c.kinkSteps = steps;
    c.precision = bits;
    c.length = order_ + 1;
    c.side = -1;
    std::vector<double> chosen;
    c.branches = &chosen;
    c.sides = &sides;
    c.slopes = slopes;
    Series value;
    if (!balls_.seriesWith(piece, c, value) || static_cast<std::size_t>(c.kinks) != slopes->size()) return std::nullopt;
    jumps = jumps || c.jumps;
    const int s = signOf(BallEvaluator::enclosuresOf(value, true, order_, bits)[static_cast<std::size_t>(order_)]);
    if (s == 0 && needsASign) return std::nullopt;
    return s;
  }

  /// The slope and the intercept of the mix `sides` of the branches over the piece, where the steps move as `slopes`.
  std::optional<Tangent> tangentOfBranch(const Ball& piece, slong bits, const std::vector<int>& sides,
                                         const std::vector<int>& slopes) const {
    SeriesContext c;
    c.precision = bits;
    c.length = 2;
    c.side = -1;
    std::vector<double> chosen;
    std::vector<int> moved;
    c.branches = &chosen;
    c.sides = &sides;
    c.slopes = &moved;
    Series value;
    if (!balls_.seriesWith(piece, c, value) || moved != slopes) return std::nullopt;
    Tangent t{value.coefficient(1, bits), {}};
    Ball product;
    arb_mul(product, t.slope, piece, bits);
    arb_sub(t.intercept, value.coefficient(0, bits), product, bits);
    if (!arb_is_finite(t.slope) || !arb_is_finite(t.intercept)) return std::nullopt;
    return t;
  }

  const BallEvaluator& balls_;
  int order_;
  slong precision_;
  int read_ = 0;
};

}  // namespace

namespace {

Enclosure valueOver(const BallEvaluator& balls, const KinkedTurns::Piece& p, const KinkedTurns& halving) {
  const slong bits = halving.bitsAt(p.depth);
  Ball piece;
  arb_union(piece, p.lo, p.hi, bits);
  return balls.enclose(piece, bits);
}

/// The slope over a piece, from its Taylor series; where a step turns on the piece, from its branches
/// (`KinkedTurns::tangentOfBranches`).
Enclosure slopeOver(const BallEvaluator& balls, const KinkedTurns::Piece& p, const KinkedTurns& halving) {
  const slong bits = halving.bitsAt(p.depth);
  Ball piece;
  arb_union(piece, p.lo, p.hi, bits);
  const Enclosure slope = balls.centredDerivatives(piece, 1, bits)[1];
  if (slope.defined == Defined::Everywhere) return slope;
  const std::optional<KinkedTurns::Tangent> t = halving.tangentOfBranches(piece, bits);
  return t ? enclosureOfBall(t->slope) : slope;
}

/// The turn on the piece p of the halving, with its value and slope over it, as `rootsApartBetween` gives a root:
/// its tangent from its Taylor series where no step turns on the piece, else from the branches of the steps.
TermEnclosure::RootApart turnOfPiece(const BallEvaluator& balls, const KinkedTurns::Piece& p,
                                     const KinkedTurns& halving, const Enclosure& value, const Enclosure& slope,
                                     int decimals) {
  TermEnclosure::RootApart root;
  if (const double d = arf_get_d(arb_midref(static_cast<arb_srcptr>(p.lo)), ARF_RND_NEAR);
      arb_equal(p.lo, p.hi) && arb_equal(p.lo, Ball(d))) {
    root.atDouble = d;
  }
  root.from = arf_get_d(arb_midref(static_cast<arb_srcptr>(p.lo)), ARF_RND_CEIL);
  root.to = arf_get_d(arb_midref(static_cast<arb_srcptr>(p.hi)), ARF_RND_FLOOR);
  for (int k = 0; k <= decimals; ++k) {
    root.rounded.emplace_back(roundedDecimal(arb_midref(static_cast<arb_srcptr>(p.lo)), k),
                              roundedDecimal(arb_midref(static_cast<arb_srcptr>(p.hi)), k));
  }
  root.value = value;
  root.slope = slope;
  const slong bits = halving.bitsAt(p.depth);
  Ball piece;
  arb_union(piece, p.lo, p.hi, bits);
  if (balls.centredDerivatives(piece, 1, bits)[1].defined == Defined::Everywhere) {
    writeIntercept(balls, piece, bits, decimals, root);
  } else if (const std::optional<KinkedTurns::Tangent> t = halving.tangentOfBranches(piece, bits)) {
    writeInterceptOf(t->intercept, bits, decimals, root);
  }
  // The derivative above has no value at a corner; its sign is that of the turn, as where it has one.
  constexpr double kLeast = std::numeric_limits<double>::denorm_min();
  root.beyond = p.reading.sign > 0 ? Enclosure{.lower = kLeast, .upper = kInfinity, .defined = Defined::Everywhere}
                                   : Enclosure{.lower = -kInfinity, .upper = -kLeast, .defined = Defined::Everywhere};
  return root;
}

/// Whether a value keeps 0 out and its bounds agree to about nine digits, also below the doubles.
bool tellsItsDigits(const Enclosure& e) {
  if (!e.excludesZero() || !std::isfinite(e.scaledLower) || !std::isfinite(e.scaledUpper)) return false;
  return e.scaledUpper - e.scaledLower <= 1e-9 * std::min(std::abs(e.scaledLower), std::abs(e.scaledUpper));
}

}  // namespace

TermEnclosure::TurnsAcross TermEnclosure::turnsAcross(double lo, double hi, int order, int decimals,
                                                      long precision) const {
  const int kinks = KinkedTurns(evaluator_->balls, order, precision).kinksOn(lo, hi);
  if (kinks == 0) return {};
  TurnsAcross result = turnsBetween(lo, hi, order, decimals, precision);
  result.kinks = kinks;
  return result;
}

TermEnclosure::TurnsAcross TermEnclosure::turnsBetween(double lo, double hi, int order, int decimals,
                                                       long precision) const {
  // Halvings down to turns e^-5000 apart beside 1, and a turn's piece the halvings that prove its value, up to some
  // hundred bits more, or as many as the precision where that is more: at 2048 bits the corner of
  // ABS(X-1/3)+EXP(0-800)*X at 1/3, e^-800/3, which a piece 2^-1154 wide proves.
  constexpr int kDeepest = 7400, kNarrowing = 64;
  const int narrowMost = static_cast<int>(std::max<long>(512, precision));
  const BallEvaluator& balls = evaluator_->balls;
  KinkedTurns halving(balls, order, precision);
  TurnsAcross result;
  std::optional<std::vector<KinkedTurns::Piece>> pieces = halving.pieces(lo, hi, kDeepest);
  if (!pieces) return result;
  std::vector<RootApart> turns;
  int sign = 0;
  for (KinkedTurns::Piece& p : *pieces) {
    const bool turn = p.reading.kind == KinkedTurns::Kind::Turn;
    if (sign != 0 && (turn ? -p.reading.sign : p.reading.sign) != sign) return result;
    sign = p.reading.sign;
    if (!turn) continue;
    // Narrowed until the value is proven to some digits, where it is not 0: that of ABS(X-1/3)-EXP(0-100) at 1/3 is
    // -e^-100, far below the distance of the doubles there. At an inflection point the slope is written too: e^-100
    // at the turn 1/3 of SGN(X-1/3)*(X-1/3)^2+EXP(0-100)*X, where the branches' slopes part by twice the width.
    Enclosure value = valueOver(balls, p, halving), slope = slopeOver(balls, p, halving);
    const auto told = [&] { return tellsItsDigits(value) && (order < 2 || tellsItsDigits(slope)); };
    const int deepest = std::min(kDeepest, p.depth + narrowMost);
    while (!told() && p.depth < deepest && halving.narrow(p, kNarrowing)) {
      value = valueOver(balls, p, halving);
      slope = slopeOver(balls, p, halving);
    }
    turns.push_back(turnOfPiece(balls, p, halving, value, slope, decimals));
  }
  result.turns = std::move(turns);
  return result;
}

TermEnclosure::BesideBorder TermEnclosure::besideBorder(double defined, double beyond, std::span<const int> depths,
                                                        long precision) const {
  const BallEvaluator& balls = evaluator_->balls;
  // The last place with a value, to a few bits below the deepest place asked for.
  constexpr int kBitsBelowTheDeepest = 16;
  const int deepest = depths.empty() ? 0 : *std::ranges::max_element(depths);
  Ball with(defined), without(beyond), mid;
  bool withoutMoved = false, withMoved = false;
  for (int step = 0; step < deepest + kBitsBelowTheDeepest; ++step) {
    arb_add(mid, with, without, precision);
    arb_mul_2exp_si(mid, mid, -1);
    if (!arb_is_exact(mid)) return {};
    const Defined there = balls.enclose(mid, precision).defined;
    if (there == Defined::Partly) return {};
    (there == Defined::Everywhere ? withMoved : withoutMoved) = true;
    (there == Defined::Everywhere ? with : without) = mid;
  }
  if (!withoutMoved) return {.endAtTheDouble = true};
  std::vector<Enclosure> beside;
  const Ball distance(std::abs(beyond - defined));
  const bool towardsLarger = beyond > defined;
  for (const int depth : depths) {
    Ball place;
    arb_mul_2exp_si(place, distance, -depth);
    if (towardsLarger) {
      arb_sub(place, with, place, precision);
    } else {
      arb_add(place, with, place, precision);
    }
    if (!arb_is_exact(place)) return {};
    Ball piece;
    arb_union(piece, place, without, precision);
    beside.push_back(balls.enclose(piece, precision));
  }
  return {.pieces = beside, .endAtTheValue = !withMoved};
}

bool TermEnclosure::oneRootUpToTheBorder(double away, double border, int signAway, int step, int deepest,
                                         long precision) const {
  const BallEvaluator& balls = evaluator_->balls;
  const Ball end(border), distance(std::abs(border - away));
  const bool towardsLarger = border > away;
  Ball from(away), to, piece;
  const auto over = [&](const Ball& a, const Ball& b) {
    const Ball& lo = towardsLarger ? a : b;
    const Ball& hi = towardsLarger ? b : a;
    arb_set_interval_arf(piece, arb_midref(static_cast<arb_srcptr>(lo)), arb_midref(static_cast<arb_srcptr>(hi)),
                         precision);
  };
  int slope = 0;
  for (int depth = step; depth <= deepest; depth += step) {
    arb_mul_2exp_si(to, distance, -depth);
    if (towardsLarger) {
      arb_sub(to, end, to, precision);
    } else {
      arb_add(to, end, to, precision);
    }
    if (!arb_is_exact(to)) return false;
    over(from, to);
    const Enclosure value = balls.enclose(piece, precision);
    const Enclosure d = balls.derivatives(piece, 1, precision)[1];
    if (!value.regular() || !d.regular() || !d.excludesZero()) return false;
    const int sign = d.lower > 0 ? 1 : -1;
    if (slope != 0 && sign != slope) return false;
    slope = sign;
    arb_set(from, to);
    // What is left up to the border: no root where it keeps the other sign, and so one root before it, as the term
    // passes from one sign to the other, monotone and continuous.
    over(from, end);
    const Enclosure rest = balls.enclose(piece, precision);
    if (rest.defined != Defined::Nowhere && rest.bounded() && rest.excludesZero() &&
        (rest.lower > 0 ? 1 : -1) == -signAway)
      return true;
  }
  return false;
}

TermEnclosure::RootsBetween TermEnclosure::rootsBetween(double lo, double hi, int order, long precision) const {
  RootCount counting(evaluator_->balls, lo, hi, order, precision);
  RootsBetween result;
  if (std::optional<std::vector<RootBetween>> roots = counting.count()) {
    result.roots = std::move(*roots);
    result.proven = true;
  }
  result.evaluations = counting.evaluations();
  return result;
}

namespace {

/// The bits a place needs: beside 0 as many more as it lies below 1, so that the parts of size 1 about it keep it, as
/// 0.01 - ABS(X+0.01) at -5·10^-324.
slong bitsBeside(const Ball& x, long precision) {
  constexpr slong kMostBits = 1200;
  const arf_srcptr m = arb_midref(static_cast<arb_srcptr>(x));
  if (arf_is_zero(m)) return static_cast<slong>(precision);
  return std::clamp<slong>(precision - arf_abs_bound_lt_2exp_si(m), precision, kMostBits);
}

/// The sign of the term at an exact place: 0 where it is exactly 0 there, none where it cannot be told.
std::optional<int> exactSignAt(const BallEvaluator& balls, const Ball& x, long precision, int& evaluations) {
  ++evaluations;
  const Enclosure e = balls.enclose(x, bitsBeside(x, precision));
  if (e.defined != Defined::Everywhere || !e.bounded()) return std::nullopt;
  if (e.lower == 0 && e.upper == 0) return 0;
  if (!e.excludesZero()) return std::nullopt;
  return e.lower > 0 ? 1 : -1;
}

double doubleBelow(const Ball& x) { return arf_get_d(arb_midref(static_cast<arb_srcptr>(x)), ARF_RND_FLOOR); }
double doubleAbove(const Ball& x) { return arf_get_d(arb_midref(static_cast<arb_srcptr>(x)), ARF_RND_CEIL); }

/// The exact place that cuts a piece: the double nearest its middle, or a power of two between ends of one sign whose
/// sizes lie far apart, as beside 0, where a ball over a piece holds 0 unless the piece is narrow against its distance
/// from it; between neighbouring doubles, the middle.
Ball cutBetween(const Ball& from, const Ball& to) {
  const arf_srcptr x = arb_midref(static_cast<arb_srcptr>(from)), y = arb_midref(static_cast<arb_srcptr>(to));
  Ball mid;
  const slong ex = arf_abs_bound_lt_2exp_si(x), ey = arf_abs_bound_lt_2exp_si(y);
  if (!arf_is_zero(x) && !arf_is_zero(y) && arf_sgn(x) == arf_sgn(y) && std::abs(ex - ey) > 2) {
    arb_set_d(mid, std::copysign(std::ldexp(1.0, static_cast<int>((ex + ey) / 2)), arf_sgn(x)));
  } else {
    arb_add(mid, from, to, ARF_PREC_EXACT);
    arb_mul_2exp_si(mid, mid, -1);
  }
  // A double inside first, so that the pieces come down to neighbouring doubles before they part the reals between.
  const double nearest = arf_get_d(arb_midref(static_cast<arb_srcptr>(mid)), ARF_RND_NEAR);
  if (arf_cmp_d(x, nearest) < 0 && arf_cmp_d(y, nearest) > 0) arb_set_d(mid, nearest);
  return mid;
}

}  // namespace

TermEnclosure::RootsBetween TermEnclosure::simpleRootsBetween(double lo, double hi, int mostPieces,
                                                              long precision) const {
  const BallEvaluator& balls = evaluator_->balls;
  RootsBetween result;
  const auto signAt = [&](const Ball& x) { return exactSignAt(balls, x, precision, result.evaluations); };
  const auto bitsAt = [&](const Ball& x) { return bitsBeside(x, precision); };
  struct Piece {
    Ball from, to;
    int signFrom = 0, signTo = 0;
    bool root = false;  ///< a simple root at `from`, a double, where the term is exactly 0
  };
  const Ball start(lo), end(hi);
  const std::optional<int> signLo = signAt(start), signHi = signAt(end);
  if (!signLo || !signHi) return result;
  // Left to right, so that the roots come in their order.
  std::vector<Piece> waiting{{start, end, *signLo, *signHi}};
  int halvings = 0;
  while (!waiting.empty()) {
    const Piece p = waiting.back();
    waiting.pop_back();
    if (p.root) {
      const double at = doubleBelow(p.from);
      result.roots.push_back({.multiplicity = 1, .lo = at, .hi = at});
      continue;
    }
    Real from, to;
    arf_set(from, arb_midref(static_cast<arb_srcptr>(p.from)));
    arf_set(to, arb_midref(static_cast<arb_srcptr>(p.to)));
    const slong bits = std::max(bitsAt(p.from), bitsAt(p.to));
    Ball over;
    arb_set_interval_arf(over, from, to, bits);
    ++result.evaluations;
    const Enclosure f = balls.enclose(over, bits);
    if (f.regular() && f.excludesZero()) continue;
    if (f.regular()) {
      const double below = doubleBelow(p.from), above = doubleAbove(p.to);
      ++result.evaluations;
      const Enclosure slope = balls.derivatives(over, 1, bits)[1];
      if (slope.regular() && slope.excludesZero()) {
        if (p.signFrom * p.signTo >= 0) continue;
        // One root, told apart from the doubles once they are neighbours.
        if (std::nextafter(below, kInfinity) >= above) {
          result.roots.push_back({.multiplicity = 1, .lo = below, .hi = above});
          continue;
        }
      }
    }
    // A piece whose ball holds a step or a corner may be regular in its parts.
    if (++halvings > mostPieces) return result;
    const Ball mid = cutBetween(p.from, p.to);
    const std::optional<int> signMid = signAt(mid);
    if (!signMid) return result;
    // A root exactly at the cut counts where it is a double and simple; any other is left to a finer count.
    if (*signMid == 0) {
      const arf_srcptr m = arb_midref(static_cast<arb_srcptr>(mid));
      const Enclosure slope = balls.derivatives(mid, 1, bitsAt(mid))[1];
      ++result.evaluations;
      if (!arf_equal_d(m, arf_get_d(m, ARF_RND_NEAR)) || !slope.regular() || !slope.excludesZero()) return result;
    }
    waiting.push_back({mid, p.to, *signMid, p.signTo});
    if (*signMid == 0) waiting.push_back({mid, mid, 0, 0, true});
    waiting.push_back({p.from, mid, p.signFrom, *signMid});
  }
  result.proven = true;
  return result;
}

std::vector<Enclosure> TermEnclosure::derivativeOverParts(double from, double to, int parts, int order,
                                                          long precision) const {
  std::vector<Enclosure> result;
  Ball lo(std::min(from, to)), width(std::abs(to - from)), a, b, x;
  arb_div_si(width, width, parts, precision);
  for (int j = 0; j < parts; ++j) {
    arb_mul_si(a, width, j, precision);
    arb_add(a, lo, a, precision);
    arb_add(b, a, width, precision);
    if (!arb_is_exact(a) || !arb_is_exact(b)) return {};
    arb_set_interval_arf(x, arb_midref(static_cast<arb_srcptr>(a)), arb_midref(static_cast<arb_srcptr>(b)), precision);
    result.push_back(evaluator_->balls.derivatives(x, order, precision)[static_cast<std::size_t>(order)]);
  }
  return result;
}

TermEnclosure::BesidePlace TermEnclosure::besidePlaceBetween(double lo, double hi, int signLo, int signHi, int depth,
                                                             long precision) const {
  const BallEvaluator& balls = evaluator_->balls;
  Ball left(lo), right(hi), mid, half;
  const auto signOver = [&](const Ball& from, const Ball& to) {
    arb_union(half, from, to, precision);
    const Enclosure e = balls.enclose(half, precision);
    return e.defined == Defined::Everywhere && e.bounded() && e.excludesZero() ? (e.lower > 0 ? 1 : -1) : 0;
  };
  int halvings = 0;
  for (; halvings < depth; ++halvings) {
    arb_add(mid, left, right, precision);
    arb_mul_2exp_si(mid, mid, -1);
    if (!arb_is_exact(mid)) break;
    if (signLo != signHi) {
      // The sign at the middle tells the half that holds the place.
      const Enclosure e = balls.enclose(mid, precision);
      if (e.defined != Defined::Everywhere || !e.excludesZero()) break;
      ((e.lower > 0 ? 1 : -1) == signLo ? left : right) = mid;
    } else if (signOver(left, mid) == signLo) {
      // Without a change of sign, the half whose ball keeps it holds no place.
      left = mid;
    } else if (signOver(mid, right) == signLo) {
      right = mid;
    } else {
      break;
    }
  }
  // Pieces from the double to the place: [end ∓ d·2^-k, end ∓ d·2^-(k+1)] for the distance d of the doubles, and the
  // last one up to the end of the halving.
  const auto side = [&](const Ball& end, double outer, bool below) {
    std::vector<Enclosure> pieces;
    const Ball distance(hi - lo);
    Ball near, far, piece;
    const auto at = [](const Ball& b) { return arb_midref(static_cast<arb_srcptr>(b)); };
    Real start;
    arf_set_d(start, outer);
    for (int k = 0; k <= halvings; ++k) {
      arb_mul_2exp_si(far, distance, -k);
      arb_mul_2exp_si(near, distance, -(k + 1));
      if (k == halvings) arb_zero(near);
      below ? arb_sub(far, end, far, precision) : arb_add(far, end, far, precision);
      below ? arb_sub(near, end, near, precision) : arb_add(near, end, near, precision);
      if (!arb_is_exact(far) || !arb_is_exact(near)) return std::vector<Enclosure>{};
      // The first piece starts at the double.
      if (below ? arf_cmp(at(far), start) < 0 : arf_cmp(at(far), start) > 0) arb_set_arf(far, start);
      if (below ? arf_cmp(at(near), at(far)) <= 0 : arf_cmp(at(near), at(far)) >= 0) continue;
      arb_set_interval_arf(piece, at(below ? far : near), at(below ? near : far), precision);
      pieces.push_back(balls.enclose(piece, precision));
    }
    return pieces;
  };
  return {.left = side(left, lo, true), .right = side(right, hi, false), .reached = halvings == depth};
}

Enclosure TermEnclosure::atWhole(double mantissa, std::int64_t exponent, long offset, long precision) const {
  Ball x(mantissa);
  arb_mul_2exp_si(x, x, exponent);
  arb_floor(x, x, precision);
  arb_add_si(x, x, offset, precision);
  return evaluator_->balls.enclose(x, precision);
}

Enclosure TermEnclosure::derivativeOver(double from, double to, int order, long precision) const {
  return derivativesOver(from, to, order, precision)[static_cast<std::size_t>(order)];
}

std::vector<Enclosure> TermEnclosure::derivativesOver(double from, double to, int highest, long precision) const {
  Ball x;
  Real lo, hi;
  arf_set_d(lo, std::min(from, to));
  arf_set_d(hi, std::max(from, to));
  arb_set_interval_arf(x, lo, hi, precision);
  return evaluator_->balls.derivatives(x, highest, precision);
}

std::vector<Enclosure> TermEnclosure::centredDerivativesOver(double from, double to, int highest,
                                                             long precision) const {
  Ball x;
  Real lo, hi;
  arf_set_d(lo, std::min(from, to));
  arf_set_d(hi, std::max(from, to));
  arb_set_interval_arf(x, lo, hi, precision);
  return evaluator_->balls.centredDerivatives(x, highest, precision);
}

std::optional<TermEnclosure::Kink> TermEnclosure::kinkWithin(double from, double to, long precision) const {
  return evaluator_->balls.kink(std::min(from, to), std::max(from, to), precision);
}

int TermEnclosure::signBesideAVanishingQuotient(double gap, double near, double far, long precision) const {
  return evaluator_->balls.signBesideAVanishingQuotient(gap, near, far, precision);
}

int TermEnclosure::slopeSignBesideAVanishingQuotient(double gap, double near, double far, long precision) const {
  return evaluator_->balls.slopeSignBesideAVanishingQuotient(gap, near, far, precision);
}

std::optional<bool> TermEnclosure::removableAt(double x, long precision) const {
  return evaluator_->balls.removableAt(x, precision);
}

std::optional<bool> TermEnclosure::quotientWithoutRootsOver(double lo, double hi, long precision) const {
  return evaluator_->balls.quotientWithoutRootsOver(lo, hi, precision);
}

std::optional<bool> TermEnclosure::quotientNumeratorMayVanishOver(double at, double lo, double hi,
                                                                  long precision) const {
  return evaluator_->balls.quotientNumeratorMayVanishOver(at, lo, hi, precision);
}

bool TermEnclosure::keepsSignWhereDefinedOver(double lo, double hi, long precision) const {
  return evaluator_->balls.keepsSignWhereDefinedOver(lo, hi, precision);
}

std::optional<bool> TermEnclosure::quotientContinuousOver(double lo, double hi, long precision) const {
  return evaluator_->balls.quotientContinuousOver(lo, hi, precision);
}

std::optional<bool> TermEnclosure::quotientWithOnePoleAtMostOver(double lo, double hi, long precision) const {
  return evaluator_->balls.quotientWithOnePoleAtMostOver(lo, hi, precision);
}

std::optional<bool> TermEnclosure::quotientPoleWithin(double lo, double hi, long precision) const {
  return evaluator_->balls.quotientPoleWithin(lo, hi, precision);
}

std::optional<int> TermEnclosure::signUpToAVanishingQuotient(double gap, double far, long precision) const {
  return evaluator_->balls.signUpToAVanishingQuotient(gap, far, precision);
}

Enclosure TermEnclosure::upToAVanishingQuotient(double gap, double far, long precision) const {
  return evaluator_->balls.upToAVanishingQuotient(gap, far, precision);
}

bool TermEnclosure::supported() const { return evaluator_->balls.supported(); }

bool TermEnclosure::hasSeries() const { return evaluator_->balls.withSeries(); }

bool TermEnclosure::revives() const { return evaluator_->balls.revivable(); }

}  // namespace terms
