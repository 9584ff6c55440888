#include "search/step_extrema.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/place_text.h"
#include "platform/clock.h"
#include "search/across_a_step.h"
#include "search/range_search.h"
#include "terms/enclosure.h"
#include "terms/term.h"

namespace search {
namespace {

/// Enclosures that one search for jumps may compute: some 60 halvings for each of a few hundred jumps; and the
/// processor's time in milliseconds it may take, for long terms, whose enclosures cost more.
constexpr int kMostEnclosures = 40000;
constexpr std::int64_t kMostTime = 150;
/// The time is looked at after so many enclosures.
constexpr int kTimeChecks = 64;

/// Values at two neighbouring doubles differ by more than this many times what the branch and the rounding give only
/// across a jump.
constexpr double kJumpFactor = 64;

/// The doubles in their order as integers, so that halving between two of them takes at most 64 steps, also towards 0.
std::int64_t orderOf(double x) {
  const auto bits = std::bit_cast<std::int64_t>(x);
  return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

double fromOrder(std::int64_t k) {
  return std::bit_cast<double>(k < 0 ? std::numeric_limits<std::int64_t>::min() - k : k);
}

/// Where the value at a jump lies against the values on one side of it.
enum class Side : unsigned char { Above, Below, Undecided };

class JumpExtrema {
 public:
  JumpExtrema(std::string_view term, std::string_view derivative)
      : text_(term),
        f_(term),
        enclosure_(f_),
        series_(f_, terms::TermEnclosure::Mode::Pure),
        slope_(derivative),
        hasSlope_(!derivative.empty()) {}

  StepExtrema run(double a, double b) {
    a_ = a, b_ = b;
    halve(orderOf(a), orderOf(b));
    return result_;
  }

 private:
  /// Whether the term may jump between the two doubles (inclusive); also where the budget is spent, which the result
  /// then says.
  bool mayJump(double lo, double hi) {
    if (--left_ < 0 || (left_ % kTimeChecks == 0 && platform::threadTicks() > deadline_)) {
      if (result_.complete) result_.unsearchedFrom = lo;  // the intervals are looked at from the left
      left_ = -1;
      result_.complete = false;
      return false;
    }
    return !enclosure_.over(lo, hi).continuous;
  }

  void halve(std::int64_t lo, std::int64_t hi) {
    std::vector<std::pair<std::int64_t, std::int64_t>> pending{{lo, hi}};
    std::vector<std::pair<std::int64_t, std::int64_t>> jumps;
    while (!pending.empty()) {
      const auto [l, h] = pending.back();
      pending.pop_back();
      if (l >= h || !mayJump(fromOrder(l), fromOrder(h))) continue;
      if (h - l == 1) {
        jumps.emplace_back(l, h);
        continue;
      }
      const std::int64_t mid = l / 2 + h / 2 + (l % 2 + h % 2) / 2;  // without overflow, as l + (h - l) may
      // The right half first onto the stack, so that the jumps come out ascending.
      pending.emplace_back(mid, h);
      pending.emplace_back(l, mid);
    }
    for (const auto& [l, h] : jumps) atJump(fromOrder(l), fromOrder(h));
  }

  std::optional<double> value(double x) const {
    const terms::TermValue v = f_.evaluate(x);
    if (!v.usable() || !std::isfinite(v.value)) return std::nullopt;
    return v.value;
  }

  /// The slope at x from the text of the derivative, or where there is none, as for FRAC, from the Taylor series of
  /// the term.
  std::optional<double> slopeAt(double x) const {
    if (!hasSlope_) {
      const terms::Enclosure m = series_.derivativeOver(x, x, 1);
      if (m.defined != terms::Defined::Everywhere || !m.bounded()) return std::nullopt;
      return m.lower / 2 + m.upper / 2;
    }
    const terms::TermValue m = slope_.evaluate(x);
    if (!m.usable() || !std::isfinite(m.value)) return std::nullopt;
    return m.value;
  }

  /// The value at `at` against its neighbour double `beside`: across a jump by the values, else by the direction of
  /// the branch, which falls away from the jump where f' has the sign of the step towards it. A jump is a difference
  /// of the values far beyond what the branch and the rounding give; the balls alone may put it a double off, where
  /// the language rounds the argument of a step onto the whole number, as 10·0.3 to 3.
  Side side(double at, double beside) const {
    const std::optional<double> here = value(at), there = value(beside), m = slopeAt(beside);
    if (!here || !there) return Side::Undecided;
    const double rounding = std::numeric_limits<double>::epsilon() * std::max(std::abs(*here), std::abs(*there));
    const double branch = m ? std::abs(*m) * std::abs(at - beside) : 0;
    if (std::abs(*here - *there) > kJumpFactor * (branch + rounding)) return *here > *there ? Side::Above : Side::Below;
    if (!m || *m == 0) return Side::Undecided;
    return (*m < 0) == (beside > at) ? Side::Above : Side::Below;
  }

  /// What the value at x is against both sides: a maximum, a minimum, or neither.
  std::optional<bool> kindAt(double x) {
    const Side left = side(x, std::nextafter(x, -HUGE_VAL)), right = side(x, std::nextafter(x, HUGE_VAL));
    if (left != right || left == Side::Undecided) return std::nullopt;
    return left == Side::Above;
  }

  /// Whether the language reads x on the other side of a jump than its enclosure does: FRAC(7·x) is 0 at the double
  /// nearest 1/7, which lies below 1/7, as 7·x rounds to 1 there. That double stands for the place of the step.
  bool readAcrossTheJump(double x) const {
    const std::optional<double> read = value(x);
    const terms::Enclosure e = enclosure_.at(x);
    if (!read || e.defined != terms::Defined::Everywhere || !e.bounded()) return false;
    const double reach = kJumpFactor * std::numeric_limits<double>::epsilon() * std::max(1.0, std::abs(*read));
    return *read < e.lower - reach || *read > e.upper + reach;
  }

  /// The branch at `beside`, the double next to a jump on one side, where it moves towards the jump and the jump
  /// belongs to the other side: the value of the place then lies across the jump, and the branch comes ever nearer
  /// to a bound that no value reaches. Where neither double is the shorter decimal, the place lies between them and
  /// could belong to either branch, so that either may leave its bound unreached. The values of the branch are those
  /// of the enclosures, the term as mathematics reads it; `read` is the language's value at the place where it reads
  /// that double across the jump, as FRAC(7·x) at the double nearest 1/7.
  void approach(double beside, double across, std::optional<double> read = std::nullopt) {
    if (!(beside >= a_ && beside <= b_)) return;
    if (!read && base::shortestDigits(across) > base::shortestDigits(beside)) return;
    const terms::Enclosure there = enclosure_.at(beside);
    const std::optional<double> m = slopeAt(beside);
    if (!m || *m == 0 || there.defined != terms::Defined::Everywhere || !there.bounded()) return;
    const double value = there.lower / 2 + there.upper / 2;
    if (!read) {
      const terms::Enclosure other = enclosure_.at(across);
      if (other.defined == terms::Defined::Everywhere && other.bounded()) read = other.lower / 2 + other.upper / 2;
    }
    if (read) {
      const double rounding = std::numeric_limits<double>::epsilon() * std::max(std::abs(value), std::abs(*read));
      const double branch = std::abs(*m) * std::abs(across - beside);
      if (std::abs(*read - value) <= kJumpFactor * (branch + rounding)) return;  // no jump, only a steep branch
    }
    const double error = std::nextafter(std::max(value - there.lower, there.upper - value), HUGE_VAL);
    result_.approached.push_back({beside, value, error, (*m > 0) == (across > beside)});
  }

  void atJump(double lo, double hi) {
    if (const std::optional<ValueAlone> alone = valueAloneWhereASignTurns(text_, lo, hi))
      return aloneAt(lo, hi, *alone);
    // The language may put the step a double off, where it rounds its argument onto the whole number: that double
    // holds the value of the branch across, and the branch beyond it is the one that may leave its bound unreached.
    // The value there may also lie between both branches, as 0 of SGN(X-1/3)*(1-(X-1/3)^2) at the double below 1/3,
    // where the branch on the other side comes ever nearer to 1: each branch is asked against it.
    if (readAcrossTheJump(lo)) {
      approach(std::nextafter(lo, -HUGE_VAL), lo, value(lo));
      approach(hi, lo, value(lo));
    } else if (readAcrossTheJump(hi)) {
      approach(std::nextafter(hi, HUGE_VAL), hi, value(hi));
      approach(lo, hi, value(hi));
    } else {
      approach(lo, hi);
      approach(hi, lo);
    }
    // The language may put the step a double off, where it rounds its argument onto the whole number.
    for (const double x : {lo, hi}) {
      if (!readAcrossTheJump(x)) continue;
      if (const std::optional<bool> kind = kindAt(x)) add(x, *kind);
      return;
    }
    const int lowDigits = base::shortestDigits(lo), highDigits = base::shortestDigits(hi);
    // A step proven to lie at no double, read at none and not at the shorter decimal either, as that of FRAC(X*X) at
    // √2: each double beside it has its own branch on both sides, up to the place, and is no extremum across the
    // jump. The place itself may be one that no double takes.
    if (aStepTurnsBetween(text_, lo, hi, lowDigits < highDigits ? lo : hi)) {
      if (kindAt(lo) || kindAt(hi)) result_.undecided.push_back(hi);
      return;
    }
    std::optional<double> place;
    std::optional<bool> kind;
    if (highDigits <= lowDigits) {
      place = hi;
      kind = kindAt(hi);
    }
    if (lowDigits <= highDigits) {
      const std::optional<bool> other = kindAt(lo);
      // Two readings of one jump between doubles of equal length, as at an irrational place: only where they agree.
      // Where they differ, as beside 5/7 for FRAC(7*X)-0.5, which no double stands for, the place is named.
      if (place && other != kind) return result_.undecided.push_back(hi);
      if (!place) {
        place = lo;
        kind = other;
      }
    }
    if (kind) add(*place, *kind);
  }

  /// An extremum that only the place between lo and hi takes, where a sign turns. Where the language reads that value
  /// at one of the doubles, as 0 of SGN(3*X-1)^2 at the double nearest 1/3, where 3·X rounds to 1, that double stands
  /// for it; else no double has the value, as π of SGN(SIN(X))^2+X at π, where the branches beside it tend to π + 1,
  /// and the place is named.
  void aloneAt(double lo, double hi, const ValueAlone& alone) {
    for (const double x : {lo, hi}) {
      const std::optional<double> read = value(x);
      if (read && *read >= alone.lower && *read <= alone.upper) return add(x, alone.maximum);
    }
    result_.undecided.push_back(hi);
  }

  void add(double place, bool maximum) {
    if (!result_.found.empty() && result_.found.back().x == place) return;  // an isolated value, seen from both sides
    result_.found.push_back({place, maximum});
  }

  const std::string text_;
  const terms::Term f_;
  const terms::TermEnclosure enclosure_;
  const terms::TermEnclosure series_;  ///< f without the language's limits, for its slope where it has no text
  const terms::Term slope_;
  const bool hasSlope_;
  double a_ = 0, b_ = 0;
  int left_ = kMostEnclosures;
  const std::int64_t deadline_ = platform::threadTicks() + kMostTime;
  StepExtrema result_;
};

}  // namespace

StepExtrema stepExtrema(std::string_view term, std::string_view derivative, double a, double b) {
  if (!(a < b) || !std::isfinite(a) || !std::isfinite(b)) return {};
  const terms::Term f(term);
  if (terms::TermEnclosure(f).over(a, b).continuous) return {};
  return JumpExtrema(term, derivative).run(a, b);
}

std::string mayBeMissing(std::string_view what, const StepExtrema& steps, double b) {
  if (steps.complete && steps.undecided.empty()) return {};
  RangeSearch unsearched;
  unsearched.complete = false;
  for (const double x : steps.undecided) unsearched.undecided.push_back({x, x});
  if (!steps.complete) unsearched.undecided.push_back({steps.unsearchedFrom, b});
  return mayBeMissing(what, unsearched);
}

}  // namespace search
