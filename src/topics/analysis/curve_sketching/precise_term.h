#pragma once

#include <cmath>
#include <string>

#include "terms/enclosure.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::analysis {

/// A term as the language reads it, its value at a place where the language has one computed at 256 bits: the
/// language's own arithmetic loses every digit of the slope of SIN(X)/X near 0, (COS(X)*X-SIN(X))/X^2, to
/// cancellation, so that the tangent at 0,0001 met the axis at 29999,9998 for 30000,0001. Beside a step the language's
/// rounding decides on which side x lies, as FRAC(7*X) is 0 at the double below 1/7: its value stands there.
class PreciseTerm {
 public:
  explicit PreciseTerm(const std::string& text)
      : term_(text), steps_(term_), balls_(term_, terms::TermEnclosure::Mode::Pure) {}

  /// A value the language cut off at its limit only for the cancellation in its arithmetic, as the second derivative
  /// of (1-COS(X))/X^2 at 10^-8, whose true value is -1/12, is that value.
  terms::TermValue evaluate(double x) const {
    terms::TermValue v = term_.evaluate(x);
    const bool clamped = v.status == terms::kClamped;
    if (!clamped && (!v.usable() || !std::isfinite(v.value))) return v;
    if (!steps_.over(std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL)).continuous) return v;
    const terms::Enclosure e = balls_.at(x, kPrecision);
    if (e.unsupported || e.defined != terms::Defined::Everywhere || !e.bounded()) return v;
    const double value = e.lower / 2 + e.upper / 2;
    if (clamped && !(std::abs(value) < terms::kTooLarge)) return v;
    v.value = value;
    if (clamped) v.status = terms::kValid;
    return v;
  }
  const terms::Term& term() const { return term_; }

 private:
  static constexpr long kPrecision = 256;
  terms::Term term_;
  terms::TermEnclosure steps_;  ///< the language's reading, which tells where a step may lie
  terms::TermEnclosure balls_;
};

}  // namespace topics::analysis
