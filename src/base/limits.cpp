#include "base/limits.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "base/enclosed_limit.h"
#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/format.h"
#include "terms/enclosure.h"
#include "terms/limit_calculus.h"
#include "terms/rational_form.h"
#include "terms/term.h"

namespace base {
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

Limit fromRules(const terms::RuledLimit& r) {
  switch (r.kind) {
    case terms::RuledLimit::Kind::Value: return settledLimit(r.value);
    case terms::RuledLimit::Kind::PlusInfinity: return {Limit::Kind::PlusInfinity};
    case terms::RuledLimit::Kind::MinusInfinity: return {Limit::Kind::MinusInfinity};
    case terms::RuledLimit::Kind::None: break;
    case terms::RuledLimit::Kind::Undefined: return {Limit::Kind::Undefined};
  }
  return {};
}

/// Whether what the rules say of x → ∞ holds for the whole places too: a limit or no values far out does, while an
/// oscillation such as sin(πx) may vanish there.
bool holdsForSequences(const terms::RuledLimit& r) { return r.kind != terms::RuledLimit::Kind::None; }

/// The limit of a term for x → sign·∞, as `limitAtInfinity` gives it.
Limit limitOfTerm(const terms::Term& term, double sign, const LimitSearch& search) {
  // A quotient of leading coefficients beyond the doubles, or below them, where its rounding lost its sign, is left to
  // the enclosures, which tell it.
  if (const std::optional<terms::RationalForm> r = terms::rationalForm(term);
      r && !search.whole && std::isfinite(r->leadingRatio) && (r->numerator.empty() || r->leadingRatio != 0)) {
    return rationalLimit(*r, sign);
  }
  // The rules of limits decide most terms; the enclosures far out what they leave open.
  if (const std::optional<terms::RuledLimit> r = terms::limitByRules(term, sign);
      r && (!search.whole || holdsForSequences(*r))) {
    return fromRules(*r);
  }
  return enclosedLimit(term, sign, search.whole);
}

/// log2 of the largest magnitude whose enclosure keeps its digits: beyond 2^(2^62), as e^(e^50), only its
/// logarithm does.
constexpr double kBeyondTheScales = 4.611686018427387904e18;

/// Whether the values far out lie beyond the scales of the enclosures, with one sign.
bool beyondTheScales(const terms::Term& term, double sign) {
  constexpr std::int64_t kFarOut = 64;
  const terms::Enclosure e =
      terms::TermEnclosure(term, terms::TermEnclosure::Mode::Exact).atScaled(sign * 1.0731, kFarOut, 128);
  return e.defined == terms::Defined::Everywhere && e.leastMagnitudeLog2 > kBeyondTheScales;
}

/// A double beyond 2^53, a whole number, as the term language reads it exactly: m*2^e.
std::string wholeNumberTerm(double v) {
  constexpr int kMantissaBits = 53;
  int exponent = 0;
  const double fraction = std::frexp(v, &exponent);  // v = fraction·2^exponent, 1/2 ≤ |fraction| < 1
  const std::int64_t mantissa = platform::roundToInt64(std::ldexp(fraction, kMantissaBits));
  return fmt::format("({}*2^{})", mantissa, exponent - kMantissaBits);
}

/// The limit of a term whose values far out lie beyond the scales, from that of the logarithm of their magnitude,
/// which is of a common size: ln |f| → L gives |f| → e^L, +∞ gives +∞ and −∞ gives 0. L is read once more as the
/// limit of ln |f| − L, so that an oscillation as small as that of ln(2 + sin x) beside e^50 is not taken for one.
Limit limitByLogarithm(std::string_view text, double sign, const LimitSearch& search) {
  for (const double side : {1.0, -1.0}) {
    const std::string magnitude = side > 0 ? fmt::format("LN({})", text) : fmt::format("LN(0-({}))", text);
    const Limit l = limitAtInfinity(magnitude, sign, search);
    switch (l.kind) {
      case Limit::Kind::Undefined: continue;
      case Limit::Kind::PlusInfinity: return {side > 0 ? Limit::Kind::PlusInfinity : Limit::Kind::MinusInfinity};
      case Limit::Kind::MinusInfinity: return {Limit::Kind::Value, 0};
      case Limit::Kind::Value: break;
      default: return {};
    }
    const Limit rest =
        limitAtInfinity(fmt::format("{}-{}", magnitude, wholeNumberTerm(std::round(l.value))), sign, search);
    if (rest.kind != Limit::Kind::Value) return {};
    return {.kind = Limit::Kind::BeyondTheNumbers,
            .value = side,
            .powerOfTen = (l.value + rest.value) / std::numbers::ln10};
  }
  return {};
}

}  // namespace

Limit limitAtInfinity(std::string_view text, double sign, const LimitSearch& search) {
  const terms::Term term(text);
  const Limit limit = limitOfTerm(term, sign, search);
  if (limit.kind == Limit::Kind::None && beyondTheScales(term, sign)) return limitByLogarithm(text, sign, search);
  return limit;
}

Limit limitAt(std::string_view text, double x, double side) {
  return limitOfTerm(terms::Term(text).approaching(x, side > 0 ? 1 : -1), 1, {});
}

Limit settledLimit(double value, std::int64_t scale) {
  if (scale == 0 && showable(value)) return {Limit::Kind::Value, value};
  if (scale == 0 && !std::isfinite(value)) return {};
  if (value == 0) return {Limit::Kind::Value, 0};
  const terms::DecimalPower d = terms::decimalPower(value, scale);
  return {Limit::Kind::BeyondTheNumbers, d.mantissa, d.power};
}

std::string limitText(const Limit& limit, int width, int decimals) {
  switch (limit.kind) {
    case Limit::Kind::Value: return zahlzutext(limit.value, width, decimals);
    case Limit::Kind::BeyondTheNumbers:
      if (limit.powerOfTen != 0) {
        // the power of ten itself to five digits
        constexpr int kPowerWidth = 13;
        const auto [mantissa, power] = terms::decimalPower(limit.powerOfTen, 0);
        std::string exponent = largeNumberText(mantissa, power, kPowerWidth);
        exponent.erase(0, exponent.find_first_not_of(' '));
        return fmt::format("{}10^({}) ({})", limit.value < 0 ? "-" : "", exponent, kBeyondText);
      }
      return fmt::format("{} ({})", largeNumberText(limit.value, limit.power, width), kBeyondText);
    case Limit::Kind::PlusInfinity: return "+∞";
    case Limit::Kind::MinusInfinity: return "-∞";
    case Limit::Kind::None: break;
    case Limit::Kind::Undefined: return "";
  }
  return "unbestimmt";
}

}  // namespace base
