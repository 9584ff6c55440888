#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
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
    const terms::Enclosure e = sharpBall(x);
    if (e.unsupported || e.defined != terms::Defined::Everywhere || !e.bounded()) return v;
    const double value = e.lower / 2 + e.upper / 2;
    if (clamped && !(std::abs(value) < terms::kTooLarge)) return v;
    v.value = value;
    if (clamped) v.status = terms::kValid;
    return v;
  }
  /// Whether the value at x is proven not 0, as `evaluate` reads it where no step may lie.
  bool apartFromZero(double x) const {
    if (!steps_.over(std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL)).continuous) return false;
    const terms::Enclosure e = sharpBall(x);
    return !e.unsupported && e.defined == terms::Defined::Everywhere && e.excludesZero();
  }
  /// The enclosure at x of a value that keeps 0 out below the doubles, which `evaluate` gives as 0 or the least
  /// double: e^-800·(x - 1) of EXP(0-800)*(X-1), which the language's arithmetic loses too. None where the value
  /// is no such value, or a step may lie at x.
  std::optional<terms::Enclosure> belowTheDoubles(double x) const {
    if (!steps_.over(std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL)).continuous) return std::nullopt;
    const terms::Enclosure e = sharpBall(x);
    if (e.unsupported || e.defined != terms::Defined::Everywhere || !e.excludesZero() ||
        std::min(std::abs(e.lower), std::abs(e.upper)) >= DBL_MIN)
      return std::nullopt;
    return e;
  }
  /// The ball that `evaluate` reads the value at x from; none where it gives the language's value.
  std::optional<terms::Enclosure> enclosureAt(double x) const {
    const terms::TermValue v = term_.evaluate(x);
    if (v.status != terms::kClamped && (!v.usable() || !std::isfinite(v.value))) return std::nullopt;
    if (!steps_.over(std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL)).continuous) return std::nullopt;
    const terms::Enclosure e = sharpBall(x);
    if (e.unsupported || e.defined != terms::Defined::Everywhere || !e.bounded()) return std::nullopt;
    return e;
  }
  const terms::Term& term() const { return term_; }

 private:
  /// The ball at x at 256 bits, or where that leaves most digits open, at 2048: (EXP(X)-1)/X at the least double
  /// 2^-1074 cancels every one of 256 bits and reads 0 for its value 1.
  terms::Enclosure sharpBall(double x) const {
    terms::Enclosure e = balls_.at(x, kPrecision);
    constexpr double kOpen = 0x1p-40;  // the share of its size that the ball leaves open at most
    if (!e.bounded() || e.upper - e.lower <= kOpen * std::max(std::abs(e.lower), std::abs(e.upper))) return e;
    const terms::Enclosure sharp = balls_.at(x, kSharpPrecision);
    return sharp.bounded() && sharp.upper - sharp.lower < e.upper - e.lower ? sharp : e;
  }

  static constexpr long kPrecision = 256;
  static constexpr long kSharpPrecision = 2048;
  terms::Term term_;
  terms::TermEnclosure steps_;  ///< the language's reading, which tells where a step may lie
  terms::TermEnclosure balls_;
};

}  // namespace topics::analysis
