#include "base/limits.h"

#include <cmath>
#include <optional>

#include "base/enclosed_limit.h"
#include "base/number_text.h"
#include "terms/limit_calculus.h"
#include "terms/rational_form.h"
#include "terms/term.h"

namespace base {
namespace {

/// The limit of a quotient of polynomials, from their degrees and leading coefficients.
Limit rationalLimit(const terms::RationalForm& r, double sign) {
  if (r.numerator.empty()) return {Limit::Kind::Value, 0};
  const std::size_t n = r.numerator.size() - 1, m = r.denominator.size() - 1;
  if (n < m) return {Limit::Kind::Value, 0};
  // A quotient too large for a double cannot be shown.
  if (n == m) return std::isfinite(r.leadingRatio) ? Limit{Limit::Kind::Value, r.leadingRatio} : Limit{};
  const bool positive = (r.leadingRatio > 0) == (sign > 0 || (n - m) % 2 == 0);
  return {positive ? Limit::Kind::PlusInfinity : Limit::Kind::MinusInfinity};
}

Limit fromRules(const terms::RuledLimit& r) {
  switch (r.kind) {
    case terms::RuledLimit::Kind::Value: return {Limit::Kind::Value, r.value};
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

}  // namespace

Limit limitAtInfinity(std::string_view text, double sign, const LimitSearch& search) {
  const terms::Term term(text);
  if (const std::optional<terms::RationalForm> r = terms::rationalForm(term); r && !search.whole) {
    return rationalLimit(*r, sign);
  }
  // The rules of limits decide most terms; the enclosures far out what they leave open.
  if (const std::optional<terms::RuledLimit> r = terms::limitByRules(term, sign);
      r && (!search.whole || holdsForSequences(*r))) {
    return fromRules(*r);
  }
  return enclosedLimit(term, sign, search.whole);
}

std::string limitText(const Limit& limit, int width, int decimals) {
  switch (limit.kind) {
    case Limit::Kind::Value: return zahlzutext(limit.value, width, decimals);
    case Limit::Kind::PlusInfinity: return "+∞";
    case Limit::Kind::MinusInfinity: return "-∞";
    case Limit::Kind::None: break;
    case Limit::Kind::Undefined: return "";
  }
  return "unbestimmt";
}

}  // namespace base
