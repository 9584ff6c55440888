#include "base/limits.h"

#include <cmath>
#include <optional>

#include "base/enclosed_limit.h"
#include "base/number_text.h"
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

}  // namespace

Limit limitAtInfinity(std::string_view text, double sign, const LimitSearch& search) {
  return limitOfTerm(terms::Term(text), sign, search);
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
      return fmt::format("{} ({})", largeNumberText(limit.value, limit.power, width), kBeyondText);
    case Limit::Kind::PlusInfinity: return "+∞";
    case Limit::Kind::MinusInfinity: return "-∞";
    case Limit::Kind::None: break;
    case Limit::Kind::Undefined: return "";
  }
  return "unbestimmt";
}

}  // namespace base
