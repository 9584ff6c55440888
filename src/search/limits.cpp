#include "search/limits.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "base/number_text.h"
#include "base/place_text.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "search/enclosed_limit.h"
#include "search/recurring_limit.h"
#include "terms/enclosure.h"
#include "terms/limit_calculus.h"
#include "terms/rational_form.h"
#include "terms/term.h"

namespace search {
namespace {

/// What a limit beyond the number texts adds to its value.
constexpr const char* kBeyondText = "außerhalb des Zahlenbereichs";

/// The limit of a quotient of polynomials, from their degrees and leading coefficients.
Limit rationalLimit(const terms::RationalForm& r, double sign) {
  if (r.numerator.empty()) return {Limit::Kind::Value, 0};
  const std::size_t n = r.numerator.size() - 1, m = r.denominator.size() - 1;
  if (n < m) return {Limit::Kind::Value, 0};
  if (n == m) return settledLimit(r.leadingRatio);
  const bool positive = (r.leadingRatio > 0) == (sign > 0 || (n - m) % 2 == 0);
  return {positive ? Limit::Kind::PlusInfinity : Limit::Kind::MinusInfinity};
}

/// A value known to within `error`; beyond the doubles its mantissa within the same share of it, and the rounding of
/// its digits.
Limit withError(Limit settled, double error, double of) {
  if (settled.kind == Limit::Kind::Value && settled.value != 0) settled.error = error;
  if (settled.kind == Limit::Kind::BeyondTheNumbers && settled.powerOfTen == 0 && of != 0 && error > 0) {
    const double m = std::abs(settled.value);
    settled.error = std::nextafter(error / std::abs(of) * m + 2 * (std::nextafter(m, INFINITY) - m), INFINITY);
  }
  return settled;
}

Limit fromRules(const terms::RuledLimit& r) {
  switch (r.kind) {
    case terms::RuledLimit::Kind::Value: return withError(settledLimit(r.value), r.error, r.value);
    case terms::RuledLimit::Kind::PlusInfinity: return {Limit::Kind::PlusInfinity};
    case terms::RuledLimit::Kind::MinusInfinity: return {Limit::Kind::MinusInfinity};
    case terms::RuledLimit::Kind::None: return {Limit::Kind::None};
    case terms::RuledLimit::Kind::Undefined: return {Limit::Kind::Undefined};
  }
  return {};
}

/// log2 of the largest magnitude, and the negative of the least, of a constant part of a term that the enclosures far
/// out can weigh against the powers of x they reach, 2^(2^60): beside e^(e^100) inside x/(x + e^(e^100)) even those
/// look small, and the term would seem to settle at 0.
constexpr double kWithinReach = 1125899906842624;  // 2^50

/// Whether a part of a term free of x lies beyond that reach, or beyond what the enclosures hold at all.
bool constantsBeyondReach(const terms::Term& term) {
  constexpr long kPrecision = 128;
  for (const terms::Term& part : term.constantParts()) {
    const terms::Enclosure e = terms::TermEnclosure(part, terms::TermEnclosure::Mode::Exact).at(0, kPrecision);
    if (e.defined == terms::Defined::Nowhere) continue;
    if (e.defined == terms::Defined::Partly && !e.unsupported) return true;
    const bool tiny = e.mostMagnitudeLog2 < -kWithinReach && std::isfinite(e.mostMagnitudeLog2);  // 0 itself is not
    if (e.mostMagnitudeLog2 > kWithinReach || tiny || (e.excludesZero() && e.leastMagnitudeLog2 < -kWithinReach)) {
      return true;
    }
  }
  return false;
}

/// The limit of a term for x → sign·∞, as `limitAtInfinity` gives it, by the rules of limits; the enclosures far out,
/// of at least `leastPrecision` bits, say only whether it has values there.
Limit limitOfTerm(const terms::Term& term, double sign, const LimitSearch& search, long leastPrecision = 0) {
  // A quotient of leading coefficients beyond the doubles, or below them, where its rounding lost its sign, is left
  // undecided.
  if (const std::optional<terms::RationalForm> r = terms::rationalForm(term);
      r && !search.whole && std::isfinite(r->leadingRatio) && (r->numerator.empty() || r->leadingRatio != 0)) {
    return rationalLimit(*r, sign);
  }
  // Only the rules of limits decide, or a term that is one constant wherever it has a value, far out too.
  if (const std::optional<terms::RuledLimit> r = terms::limitByRules(term, sign, search.whole)) return fromRules(*r);
  if (const std::optional<terms::RationalForm> f = terms::formalRationalForm(term);
      f && std::isfinite(f->leadingRatio) && (f->numerator.empty() || f->leadingRatio != 0)) {
    const Limit far = enclosedLimit(term, sign, search.whole, leastPrecision);
    if (far.kind == Limit::Kind::Undefined) return far;
    // The unknowns hide a divisor that is 0 wherever the term is read, as sin x − sin(x + 0) is, or at every whole
    // place, as sin(4·arctan(1)·k): the quotient is the limit only where an enclosure far out proves a value.
    if (!valueProvenFarOut(term, sign, search.whole, leastPrecision)) return {};
    return rationalLimit(*f, sign);
  }
  // A part that repeats with two values apart, which the rest keeps apart, leaves no limit.
  if (recursApart(term, sign, search.whole, [&](const terms::Term& rest) { return limitOfTerm(rest, sign, search); })) {
    return {Limit::Kind::None};
  }
  if (constantsBeyondReach(term)) return {};
  // No finite set of enclosures far out proves a limit, however they settle: they only tell where the term has no
  // values far out at all.
  const Limit far = enclosedLimit(term, sign, search.whole, leastPrecision);
  return far.kind == Limit::Kind::Undefined ? far : Limit{};
}

/// log2 of the largest magnitude whose enclosure keeps its digits: beyond 2^(2^62), as e^(e^50), only its
/// logarithm does.
constexpr double kBeyondTheScales = 4.611686018427387904e18;

/// Whether a part of a term free of x lies beyond the doubles, as e^(−1000) does, or beyond the reach of the
/// enclosures: the rules of limits, which count in doubles, lose it, so it is split off and weighed as its ball.
bool constantsBeyondTheDoubles(const terms::Term& term) {
  constexpr long kPrecision = 128;
  constexpr double kLeast = -1022, kMost = 1023;  // log2 of the least normal and the largest double
  if (constantsBeyondReach(term)) return true;
  for (const terms::Term& part : term.constantParts()) {
    const terms::Enclosure e = terms::TermEnclosure(part, terms::TermEnclosure::Mode::Exact).at(0, kPrecision);
    if (e.defined != terms::Defined::Everywhere || !e.excludesZero()) continue;
    if (e.mostMagnitudeLog2 > kMost || e.leastMagnitudeLog2 < kLeast) return true;
  }
  return false;
}

/// The sign of the values far out where they lie beyond the scales of the enclosures: too large, or, with `small`, too
/// small for them, as e^(−e^100) is; nothing where they do not. Where the digits of a part as large as e^(e^100) are
/// lost at the low precision, as its exponent's are, the higher one keeps them.
std::optional<double> signBeyondTheScales(const terms::Term& term, double sign, bool small = false) {
  constexpr std::int64_t kFarOut = 64;
  constexpr long kPrecisions[] = {128, 2048};
  const terms::TermEnclosure enclosure(term, terms::TermEnclosure::Mode::Exact);
  for (const long precision : kPrecisions) {
    const terms::Enclosure e = enclosure.atScaled(sign * 1.0731, kFarOut, precision);
    if (e.defined == terms::Defined::Everywhere && e.excludesZero() &&
        (small ? e.mostMagnitudeLog2 < -kBeyondTheScales : e.leastMagnitudeLog2 > kBeyondTheScales)) {
      return e.lower > 0 ? 1 : -1;
    }
  }
  return std::nullopt;
}

/// A number as v·2^scale, which goes on beyond the doubles.
struct Scaled {
  double v = 0;
  std::int64_t scale = 0;
  /// How far the number may lie from v·2^scale at most, in units of 2^scale.
  double error = 0;

  double log2() const { return std::log2(std::abs(v)) + static_cast<double>(scale); }
  /// Of a common size, which a double holds to its last whole digit.
  bool common(double size) const { return scale == 0 && std::abs(v) < size; }
};

/// The distance from |x| to the next double beyond it: more than the rounding of x in one step.
double unitOf(double x) { return std::nextafter(std::abs(x), INFINITY) - std::abs(x); }

/// How far a limit may lie from its `value`: its error, or where it states none, a step of the doubles there.
double errorOf(const Limit& l) { return l.error > 0 ? l.error : unitOf(l.value); }

/// A settled limit as v·2^scale, to about thirteen digits where it lies beyond the doubles; nothing for any other.
/// Its error is that of the limit and, beyond the doubles, what log2 and exp2 lose: each step rounds by no more
/// than a few units of the last place of log2, and exp2 turns such a slip δ into a share δ·ln 2 of v.
std::optional<Scaled> scaledValue(const Limit& l) {
  if (l.kind == Limit::Kind::Value) return Scaled{l.value, 0, errorOf(l)};
  if (l.kind != Limit::Kind::BeyondTheNumbers || l.powerOfTen != 0) return std::nullopt;
  constexpr double kRoundings = 8;
  const double log2 =
      std::log2(std::abs(l.value)) + static_cast<double>(l.power) * std::numbers::log2e * std::numbers::ln10;
  const double scale = std::floor(log2) - 1;
  const double v = std::copysign(std::exp2(log2 - scale), l.value);
  const double share = errorOf(l) / std::abs(l.value) + (std::abs(log2) + kRoundings) * 0x1p-50;
  return Scaled{v, platform::roundToInt64(scale), std::nextafter(share * std::abs(v), INFINITY)};
}

/// A number near v·2^scale, a whole one, as the term language reads it exactly: m*2^e.
std::string wholeNumberTerm(const Scaled& s) {
  constexpr int kMantissaBits = 53;
  const double v = s.scale == 0 ? std::round(s.v) : s.v;
  int exponent = 0;
  const double fraction = std::frexp(v, &exponent);  // v = fraction·2^exponent, 1/2 ≤ |fraction| < 1
  const std::int64_t mantissa = platform::roundToInt64(std::ldexp(fraction, kMantissaBits));
  return fmt::format("({}*2^{})", mantissa, exponent + s.scale - kMantissaBits);
}

/// A logarithm read to within this is of a common size: its value is known to a thousandth where the enclosures give
/// it to nine digits, as they must to settle.
constexpr double kCommonSize = 1e6;
/// At most so many readings of a logarithm, each of which gains at least thirteen digits: enough for a logarithm of
/// 500 digits, as that of e^(e^1000).
constexpr int kMostReadings = 40;

/// The processor's time in milliseconds that the readings may take together; a long term beside a huge constant is
/// left undecided rather than keep the window waiting.
constexpr std::int64_t kMostReadingTime = 4000;

/// Enough bits for a value of the size of `s` to keep its digits down to those of a common size.
long bitsFor(const Scaled& s) {
  constexpr long kBase = 128;
  return kBase + platform::roundToInt64(std::ceil(std::max(0.0, s.log2())));
}

/// The limit of ln |f|, read more sharply: L is read once more as the limit of ln |f| − L, with as many bits as the
/// digits of L need, and so on while what is left is larger than a common size, so that an oscillation as small as
/// that of ln(2 + sin x) beside e^50 or e^1000 is not taken for a limit. Nothing where it does not settle so; else L,
/// to the digits of a double.
std::optional<Scaled> sharpLogarithm(const terms::Term& magnitude, double sign, const LimitSearch& search,
                                     const Scaled& l) {
  const long bits = bitsFor(l);
  terms::Term rest = magnitude;
  Scaled part = l;
  double small = 0;       // what the readings within the doubles add
  double smallError = 0;  // and how far their sum in doubles lies from theirs
  const std::int64_t deadline = platform::threadTicks() + kMostReadingTime;
  for (int reading = 0; reading < kMostReadings && !part.common(kCommonSize); ++reading) {
    if (platform::threadTicks() > deadline) return std::nullopt;
    const std::string whole = wholeNumberTerm(part);
    if (part.scale == 0) {
      small += std::round(part.v);
      smallError += unitOf(small);
    }
    rest = rest.minus(terms::Term(whole));
    const std::optional<Scaled> r = scaledValue(limitOfTerm(rest, sign, search, bits));
    if (!r) return std::nullopt;
    part = *r;
  }
  if (!part.common(kCommonSize)) return std::nullopt;
  if (l.scale != 0) return l;  // the first reading holds every digit a double can
  const double sum = small + part.v;
  return Scaled{sum, 0, std::nextafter(smallError + part.error + unitOf(sum), INFINITY)};
}

/// Whether a value beyond the doubles is large rather than near 0.
bool isLarge(const Limit& beyond) {
  if (beyond.beyondThePowers) return beyond.power > 0;
  return beyond.powerOfTen != 0 ? beyond.powerOfTen > 0 : beyond.power > 0;
}

/// ln |f| of a term of the sign `side`.
terms::Term logarithmOf(const terms::Term& f, double side) {
  static const terms::Term positive("LN(X)"), negative("LN(0-X)");
  return (side > 0 ? positive : negative).of(f);
}

/// The value e^L of the sign `side`, beyond the doubles, as a power of ten from its logarithm L, within the error of
/// L over ln 10 and what ln 10 as a double and the quotient round (each less than 2^-53 of it).
Limit beyondWithLogarithm(const Scaled& logarithm, double side) {
  const double powerOfTen = logarithm.v / std::numbers::ln10;
  const double error = logarithm.error / std::numbers::ln10 * (1 + 0x1p-50) + std::abs(powerOfTen) * 0x1p-51;
  return {.kind = Limit::Kind::BeyondTheNumbers,
          .value = side,
          .powerOfTen = powerOfTen,
          .powerOfTenScale = logarithm.scale,
          .error = std::nextafter(error, INFINITY)};
}

/// A value e^L of the sign `side`, for a logarithm L beyond the scales of the enclosures, as that of e^(e^100), and
/// so beyond those of the doubles: a power of ten as large as L/ln 10, or where L itself is one, as for
/// e^(e^(e^(e^10))), no more than its sign and size.
Limit exponentialBeyond(const Limit& l, double side) {
  // e^L lies beyond the doubles where |L| > ln(2^1024)
  constexpr double kBeyondTheDoubles = 710;
  if (l.kind == Limit::Kind::Value && !(std::abs(l.value) > kBeyondTheDoubles)) return {};
  if (l.kind == Limit::Kind::BeyondTheNumbers && !isLarge(l)) return {};
  if (l.kind == Limit::Kind::BeyondTheNumbers && (l.powerOfTen != 0 || l.beyondThePowers)) {
    return {
        .kind = Limit::Kind::BeyondTheNumbers, .value = side, .power = l.value > 0 ? 1 : -1, .beyondThePowers = true};
  }
  const std::optional<Scaled> logarithm = scaledValue(l);
  if (!logarithm) return {};
  return beyondWithLogarithm(*logarithm, side);
}

Limit limitFarOut(const terms::Term& term, double sign, const LimitSearch& search);

/// The limit of a term whose values far out lie beyond the scales, from that of the logarithm of their magnitude,
/// which is of a common size: ln |f| → L gives |f| → e^L, +∞ gives +∞ and −∞ gives 0.
Limit limitByLogarithm(const terms::Term& term, double sign, const LimitSearch& search, double side) {
  const terms::Term magnitude = logarithmOf(term, side);
  const Limit l = limitFarOut(magnitude, sign, search);
  switch (l.kind) {
    case Limit::Kind::PlusInfinity: return {side > 0 ? Limit::Kind::PlusInfinity : Limit::Kind::MinusInfinity};
    case Limit::Kind::MinusInfinity: return {Limit::Kind::Value, 0};
    case Limit::Kind::Value:
    case Limit::Kind::BeyondTheNumbers: break;
    // |f| swings where its logarithm does, and f with it, whose sign stays
    case Limit::Kind::None: return l;
    default: return {};
  }
  const std::optional<Scaled> value = scaledValue(l);
  const std::optional<Scaled> logarithm = value ? sharpLogarithm(magnitude, sign, search, *value) : std::nullopt;
  if (!logarithm) return {};
  return beyondWithLogarithm(*logarithm, side);
}

/// Logarithms of logarithms are read so deep at most.
constexpr int kDeepestLogarithm = 3;

/// The value of a term free of x, from its enclosure, to the digits of a double however far beyond the doubles it
/// lies; where it lies beyond the scales of the enclosures, as e^(−e^100), or beyond what they hold at all, as
/// e^(e^(e^10)), from its logarithm. `Undecided` where the enclosures cannot tell it, as for a cancellation that leaves
/// 0 or a random number; `Undefined` where it has no value.
Limit constantValue(const terms::Term& c, int depth = 0) {
  constexpr long kPrecisions[] = {128, 2048};
  const terms::TermEnclosure enclosure(c, terms::TermEnclosure::Mode::Exact);
  if (!enclosure.supported()) return {};
  for (const long precision : kPrecisions) {
    const terms::Enclosure e = enclosure.at(0, precision);
    if (e.defined == terms::Defined::Nowhere) return {Limit::Kind::Undefined};
    if (e.defined != terms::Defined::Everywhere) continue;
    if (e.scaledLower == 0 && e.scaledUpper == 0) return {Limit::Kind::Value, 0};
    if (!e.excludesZero()) continue;
    const double side = e.lower > 0 ? 1 : -1;
    if (std::abs(e.leastMagnitudeLog2) > kBeyondTheScales || std::abs(e.mostMagnitudeLog2) > kBeyondTheScales) {
      return depth < kDeepestLogarithm ? exponentialBeyond(constantValue(logarithmOf(c, side), depth + 1), side)
                                       : Limit{};
    }
    constexpr double kNarrow = 1e-12;
    if (e.scaledUpper - e.scaledLower <= kNarrow * std::max(std::abs(e.scaledLower), std::abs(e.scaledUpper))) {
      const double middle = e.scaledLower / 2 + e.scaledUpper / 2;
      const double half = std::max(e.scaledUpper - middle, middle - e.scaledLower);
      const double error = half > 0 ? std::nextafter(half, INFINITY) : 0;  // the difference rounded up
      return withError(settledLimit(middle, e.scale), error, middle);
    }
  }
  const std::optional<terms::Term::Logarithm> l = c.logarithmOfMagnitude();
  if (!l || depth >= kDeepestLogarithm) return {};
  // Where the enclosures hold e^u not at all, u is beyond their scales, and so is the value.
  const Limit logarithm = constantValue(l->magnitude, depth + 1);
  const bool beyond = logarithm.kind == Limit::Kind::BeyondTheNumbers && isLarge(logarithm);
  return beyond ? exponentialBeyond(logarithm, l->sign) : Limit{};
}

/// How far beyond the doubles a value lies: 0 as a power of ten, 1 as a power of ten that is a power itself, 2 beyond.
int levelBeyond(const Limit& beyond) { return beyond.beyondThePowers ? 2 : beyond.powerOfTen != 0 ? 1 : 0; }

/// The larger in magnitude of two values beyond the doubles, where the one is many powers of ten beyond the other;
/// nothing where they come close.
std::optional<Limit> largerBeyond(const Limit& a, const Limit& b) {
  constexpr std::int64_t kApart = 30;
  if (isLarge(a) != isLarge(b)) return isLarge(a) ? a : b;
  const int la = levelBeyond(a), lb = levelBeyond(b);
  if (la != lb) return (la > lb) == isLarge(a) ? a : b;
  if (la == 0 && std::abs(a.power - b.power) > kApart) return a.power > b.power ? a : b;
  return std::nullopt;
}

/// The limit of c + r for a constant c beyond the doubles and the limit r of the rest: c where r is 0, or lies
/// within the doubles beside a large c, or far below it; r where c is near 0 and r is not, or r grows beyond every
/// bound, does not settle or has no values. An oscillation, as that of e^1000 + sin x, stays one however large c is,
/// though the enclosures far out cannot see it beside c. Nothing for two values beyond the doubles close to each
/// other, which the term as a whole may tell.
std::optional<Limit> besideConstant(const Limit& c, const Limit& r) {
  switch (r.kind) {
    case Limit::Kind::Value: return r.value == 0 || isLarge(c) ? c : r;
    case Limit::Kind::BeyondTheNumbers: return largerBeyond(c, r);
    default: return r;
  }
}

/// How far a + b rounded to a double lies from the sum, exactly (Knuth's two-sum).
double sumRounding(double a, double b) {
  const double sum = a + b, bRounded = sum - a;
  return std::abs((a - (sum - bRounded)) + (b - bRounded));
}

/// The limit of c + r for a value c within the doubles.
std::optional<Limit> besideValue(const Limit& c, const Limit& r) {
  switch (r.kind) {
    case Limit::Kind::Value:
      return withError(settledLimit(c.value + r.value), c.error + r.error + sumRounding(c.value, r.value), 0);
    case Limit::Kind::BeyondTheNumbers: return c.value == 0 || isLarge(r) ? r : c;
    default: return r;
  }
}

/// The value of the summands free of x: of their sum, or where its enclosure cannot tell it, as that of
/// 2 + e^(e^(e^10)), of each of them, where one lies so far beyond the others that they do not count beside it.
Limit constantsValue(const terms::Term::ConstantSplit& split) {
  const Limit whole = constantValue(split.constant);
  if (whole.kind != Limit::Kind::Undecided || split.constants.size() < 2) return whole;
  std::optional<Limit> sum;
  for (const terms::Term& summand : split.constants) {
    const Limit c = constantValue(summand);
    if (c.kind == Limit::Kind::Undefined || c.kind == Limit::Kind::Undecided) return c;
    if (!sum) {
      sum = c;
    } else if (sum->kind == Limit::Kind::Value && c.kind == Limit::Kind::Value) {
      sum = withError(settledLimit(sum->value + c.value), sum->error + c.error + sumRounding(sum->value, c.value), 0);
    } else {
      sum = sum->kind == Limit::Kind::Value ? besideConstant(c, *sum) : besideConstant(*sum, c);
    }
    if (!sum) return {};
  }
  return *sum;
}

/// The limit of a sum whose summands free of x have a value beyond the doubles, as e^(−e^100) + 1/x, whose 1/x hides
/// that value from the enclosures far out, or e^(e^(e^10)) + 1/x, which they do not hold; nothing for any other term,
/// or where the term as a whole must tell, as e^1000 + e^1000·(1 + 1/x).
std::optional<Limit> limitBesideConstant(const terms::Term& term, double sign, const LimitSearch& search) {
  const std::optional<terms::Term::ConstantSplit> split = term.constantSummands();
  if (!split) return std::nullopt;
  const Limit c = constantsValue(*split);
  // A common value is split off only where a part beyond the reach of the enclosures far out would hide the rest.
  // (A 0 leaves the rest no simpler than the term.)
  const bool common = c.kind == Limit::Kind::Value && c.value != 0 && constantsBeyondTheDoubles(term);
  if (c.kind != Limit::Kind::BeyondTheNumbers && !common) return std::nullopt;
  const Limit r = limitFarOut(split->rest, sign, search);
  return common ? besideValue(c, r) : besideConstant(c, r);
}

/// m·10^power, normalised to 1 ≤ |m| < 10, m known to within `error`: a value, if it lies within the number texts.
/// The error grows by the rounding of each step.
Limit decimalProduct(double m, std::int64_t power, double error) {
  if (m == 0) return {Limit::Kind::Value, 0};
  while (std::abs(m) >= 10) {
    m /= 10;
    error = error / 10 + unitOf(m);
    ++power;
  }
  while (std::abs(m) < 1) {
    m *= 10;
    error = error * 10 + unitOf(m);
    --power;
  }
  constexpr std::int64_t kWithinTheDoubles = 300;
  if (std::abs(power) < kWithinTheDoubles && base::showable(m * std::pow(10.0, static_cast<double>(power)))) {
    const double scale = std::pow(10.0, static_cast<double>(power)), value = m * scale;
    // the power of ten and the product each rounded
    return withError({Limit::Kind::Value, value}, error * scale + 2 * unitOf(value) + unitOf(scale) * std::abs(m), 0);
  }
  Limit beyond{Limit::Kind::BeyondTheNumbers, m, power};
  beyond.error = error;
  return beyond;
}

/// The product of the values, or mantissas, of two limits, and how far it may lie from the product of the limits.
std::pair<double, double> productOf(const Limit& a, const Limit& b) {
  const double product = a.value * b.value;
  return {product, std::abs(a.error * b.value) + std::abs(a.value) * b.error + a.error * b.error + unitOf(product)};
}

/// A power of ten beyond the number texts times a value r within them: its power grows by log10 |r|, which lies
/// far below its digits but counts in its error; only the sign changes beyond the powers of ten.
Limit towerTimes(const Limit& c, const Limit& r) {
  Limit product = c;
  product.value = c.value * (r.value < 0 ? -1 : 1);
  if (c.powerOfTen == 0) return product;
  const double slip = std::abs(std::log10(std::abs(r.value))) + errorOf(r) / std::abs(r.value) + 0x1p-50;
  const double scale = static_cast<double>(c.powerOfTenScale);
  product.error = std::nextafter(c.error + std::ldexp(slip, -static_cast<int>(std::min(scale, 2000.0))), INFINITY);
  return product;
}

/// c·r for a constant c beyond the doubles and the limit r of the rest: 0 where r is 0, an infinity of the product's
/// sign where r grows beyond every bound, and what r does where it does not settle or has no values. Nothing for
/// two values beyond the doubles that are both powers of powers of ten.
std::optional<Limit> timesConstant(const Limit& c, const Limit& r) {
  const bool cTower = levelBeyond(c) > 0;
  const double cSign = c.value < 0 ? -1 : 1;
  switch (r.kind) {
    case Limit::Kind::Value: {
      if (r.value == 0) return Limit{Limit::Kind::Value, 0};
      if (cTower) return towerTimes(c, r);
      const auto [product, error] = productOf(c, r);
      return decimalProduct(product, c.power, error);
    }
    case Limit::Kind::PlusInfinity:
    case Limit::Kind::MinusInfinity:
      return Limit{(r.kind == Limit::Kind::PlusInfinity) == (cSign > 0) ? Limit::Kind::PlusInfinity
                                                                        : Limit::Kind::MinusInfinity};
    case Limit::Kind::BeyondTheNumbers: {
      const bool rTower = levelBeyond(r) > 0;
      if (cTower && rTower) return std::nullopt;
      if (cTower || rTower) {
        Limit tower = cTower ? c : r;
        tower.value = (c.value < 0) == (r.value < 0) ? 1 : -1;
        return tower;
      }
      const auto [product, error] = productOf(c, r);
      return decimalProduct(product, c.power + r.power, error);
    }
    default: return r;
  }
}

/// The limit of a product whose factors free of x have a value beyond the doubles, as x·e^(−e^100), which is no 0
/// however small that factor: that value times the limit of the others.
std::optional<Limit> limitBesideConstantFactor(const terms::Term& term, double sign, const LimitSearch& search) {
  const std::optional<terms::Term::ConstantSplit> split = term.constantFactors();
  if (!split) return std::nullopt;
  const Limit c = constantValue(split->constant);
  // (A factor 1, as that of 1/(1 + x·e^(−e^100)), leaves the rest no simpler than the term.)
  const bool common = c.kind == Limit::Kind::Value && c.value != 0 && c.value != 1 && constantsBeyondTheDoubles(term);
  if (c.kind != Limit::Kind::BeyondTheNumbers && !common) return std::nullopt;
  const Limit r = limitFarOut(split->rest, sign, search);
  // a common c as c·10^0, which the products normalise
  return timesConstant(common ? Limit{Limit::Kind::BeyondTheNumbers, c.value, 0} : c, r);
}

Limit limitFarOut(const terms::Term& term, double sign, const LimitSearch& search) {
  if (const std::optional<Limit> besides = limitBesideConstant(term, sign, search)) return *besides;
  if (const std::optional<Limit> times = limitBesideConstantFactor(term, sign, search)) return *times;
  const Limit limit = limitOfTerm(term, sign, search);
  if (limit.kind == Limit::Kind::Undecided) {
    const std::optional<double> side = signBeyondTheScales(term, sign);
    if (side) return limitByLogarithm(term, sign, search, *side);
  }
  // A 0 may be a value too small for the enclosures far out, which its logarithm tells.
  if (limit == Limit{Limit::Kind::Value, 0}) {
    const std::optional<double> side = signBeyondTheScales(term, sign, true);
    if (const Limit small = side ? limitByLogarithm(term, sign, search, *side) : Limit{};
        small.kind == Limit::Kind::BeyondTheNumbers) {
      return small;
    }
  }
  return limit;
}

}  // namespace

Limit limitAtInfinity(std::string_view text, double sign, const LimitSearch& search) {
  return limitFarOut(terms::Term(text), sign, search);
}

Limit limitAt(std::string_view text, double x, double side) {
  return limitFarOut(terms::Term(text).approaching(x, side > 0 ? 1 : -1), 1, {});
}

namespace {

/// Whether the limits of f from both sides of x, enclosed, read as one term.
bool limitsEnclosedAlikeAt(std::string_view text, double x) {
  const std::optional<terms::EnclosedJump> enclosed = terms::jumpByRules(terms::Term(text), x, 256);
  return enclosed && enclosed->alike;
}

}  // namespace

bool limitsExactlyAgreeAt(std::string_view text, double x) {
  if (limitsEnclosedAlikeAt(text, x)) return true;
  const terms::Term f(text);
  const auto exactly = [&](double side) {
    const std::optional<terms::RuledLimit> r = terms::limitByRules(f.approaching(x, side), 1);
    return r && r->kind == terms::RuledLimit::Kind::Value && r->error == 0 ? std::optional(r->value) : std::nullopt;
  };
  const std::optional<double> left = exactly(-1);
  return left && left == exactly(1);
}

bool provenJumpAt(std::string_view text, double x) {
  const terms::Term f(text);
  const std::optional<terms::RuledLimit> r = terms::limitByRules(f.approaching(x, 1).minus(f.approaching(x, -1)), 1);
  return (r && r->kind == terms::RuledLimit::Kind::Value && std::abs(r->value) > r->error) ||
         jumpEnclosedAt(text, x).has_value();
}

std::optional<std::pair<int, int>> jumpEnclosedAt(std::string_view text, double x) {
  const terms::Term f(text);
  const auto sign = [](const terms::Enclosure& e) { return e.lower > 0 ? 1 : e.upper < 0 ? -1 : 0; };
  for (const long precision : {256L, 2048L}) {
    const std::optional<terms::EnclosedJump> enclosed = terms::jumpByRules(f, x, precision);
    if (!enclosed || enclosed->alike) return std::nullopt;
    if (enclosed->jump.excludesZero()) return std::pair{sign(enclosed->left), sign(enclosed->right)};
  }
  return std::nullopt;
}

Limit settledLimit(double value, std::int64_t scale) {
  if (scale == 0 && base::showable(value)) return {Limit::Kind::Value, value};
  if (scale == 0 && !std::isfinite(value)) return {};
  if (value == 0) return {Limit::Kind::Value, 0};
  const terms::DecimalPower d = terms::decimalPower(value, scale);
  return {Limit::Kind::BeyondTheNumbers, d.mantissa, d.power};
}

namespace {

/// A limit that is not 0 never reads as 0: 10^-6 + 1/x tends to 0.000001, 10^-20 + 1/x to 1.0·10^-20.
std::string valueText(double value, int width, int decimals) {
  const int shown = base::decimalsShowing(value, decimals);
  if (value == 0 || std::abs(value) >= std::pow(10.0, -shown)) return base::zahlzutext(value, width, shown);
  const base::PowerOfTen p = base::powerOfTen(value);
  return base::largeNumberText(p.mantissa, p.power, width);
}

}  // namespace

std::string limitText(const Limit& limit, int width, int decimals) {
  switch (limit.kind) {
    case Limit::Kind::Value: return valueText(limit.value, width, decimals);
    case Limit::Kind::BeyondTheNumbers:
      if (limit.beyondThePowers) {
        return fmt::format("eine {} Konstante, {}, um sie auszuschreiben ({})",
                           limit.value < 0 ? "negative" : "positive", limit.power > 0 ? "zu groß" : "zu nahe an 0",
                           kBeyondText);
      }
      if (limit.powerOfTen != 0) {
        // the power of ten itself to five digits
        constexpr int kPowerWidth = 13;
        const auto [mantissa, power] = terms::decimalPower(limit.powerOfTen, limit.powerOfTenScale);
        std::string exponent = base::largeNumberText(mantissa, power, kPowerWidth);
        exponent.erase(0, exponent.find_first_not_of(' '));
        return fmt::format("{}10^({}) ({})", limit.value < 0 ? "-" : "", exponent, kBeyondText);
      }
      return fmt::format("{} ({})", base::largeNumberText(limit.value, limit.power, width), kBeyondText);
    case Limit::Kind::PlusInfinity: return "+∞";
    case Limit::Kind::MinusInfinity: return "-∞";
    case Limit::Kind::None: return "unbestimmt";
    case Limit::Kind::Undecided: break;
    case Limit::Kind::Undefined: return "";
  }
  return "nicht entschieden";
}

}  // namespace search
