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

#include "platform/clock.h"
#include "search/across_a_step.h"
#include "search/proven_turn.h"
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

/// The doubles in their order as integers, so that halving between two of them takes at most 64 steps, also towards 0.
std::int64_t orderOf(double x) {
  const auto bits = std::bit_cast<std::int64_t>(x);
  return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

double fromOrder(std::int64_t k) {
  return std::bit_cast<double>(k < 0 ? std::numeric_limits<std::int64_t>::min() - k : k);
}

/// What the value at a place is against both sides: a maximum, a minimum, neither (proven), or not told.
enum class Kind : unsigned char { Maximum, Minimum, Neither, Untold };

/// A side where f has no values leaves the other to decide, as at the end of a range; a place with no values on
/// either side is isolated, and no extremum of the curve.
Kind kindOf(const AtAStep& step) {
  AgainstASide left = step.sides[0].values, right = step.sides[1].values;
  if (left == AgainstASide::Empty) left = right;
  if (right == AgainstASide::Empty) right = left;
  if (left == AgainstASide::Level || right == AgainstASide::Level) return Kind::Neither;  // a level step's edge
  if (left == AgainstASide::Empty) return Kind::Neither;
  if (left == AgainstASide::Undecided || right == AgainstASide::Undecided) return Kind::Untold;
  if (left != right) return Kind::Neither;
  return left == AgainstASide::Above ? Kind::Maximum : Kind::Minimum;
}

class JumpExtrema {
 public:
  explicit JumpExtrema(std::string_view term) : text_(term), f_(term), enclosure_(f_) {}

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
    for (const auto& [l, h] : jumps) {
      // Reading the branches costs more than finding the jumps: the time is looked at before each.
      if (platform::threadTicks() > deadline_) {
        if (result_.complete || fromOrder(l) < result_.unsearchedFrom) result_.unsearchedFrom = fromOrder(l);
        result_.complete = false;
        return;
      }
      atJump(fromOrder(l), fromOrder(h));
    }
  }

  void atJump(double lo, double hi) {
    const AtAStep step = atAStep(text_, lo, hi);
    if (step.found == AtAStep::Found::NoStep || step.found == AtAStep::Found::NoValue) return;
    if (step.found == AtAStep::Found::Unread) return unread(lo, hi);
    // A step at a double is found from both sides of it.
    if (!seen_.empty() && seen_.back() == std::pair{step.lo, step.hi}) return;
    seen_.emplace_back(step.lo, step.hi);
    for (const StepSide& side : step.sides) approach(side);
    const Kind kind = kindOf(step);
    if (kind == Kind::Neither) return;
    if (kind == Kind::Untold) return nameUnlessContinuous(lo, hi, step.readAt.value_or(step.hi));
    StepExtremum found{
        .x = step.readAt.value_or(step.hi), .maximum = kind == Kind::Maximum, .lower = step.lower, .upper = step.upper};
    if (!step.readAt) found.between = std::pair{step.lo, step.hi};
    add(found);
  }

  /// The branch beside the place, where it comes ever nearer to a bound that no value reaches, as X-INT(X) to 1
  /// before every whole number, where its value is 0.
  void approach(const StepSide& side) {
    if (!side.approaches || !(side.beside >= a_ && side.beside <= b_)) return;
    result_.approached.push_back({side.beside, side.value, side.error, side.upper});
  }

  /// Where the steps are not read by branches: an extremum that only the place between lo and hi takes, where a
  /// sign turns and its value lies below or above the limits of both branches, as π of SGN(SIN(X))^2+X at π, where
  /// the branches beside it tend to π + 1; else the place is named.
  void unread(double lo, double hi) {
    const std::optional<ValueAlone> alone = valueAloneWhereASignTurns(text_, lo, hi);
    if (!alone) return nameUnlessContinuous(lo, hi, hi);
    StepExtremum found{.x = hi, .maximum = alone->maximum, .lower = alone->lower, .upper = alone->upper};
    // Where the language reads that value at one of the doubles, as 0 of SGN(3*X-1)^2 at the double nearest 1/3,
    // where 3·X rounds to 1, that double stands for it.
    const auto read = [&](double x) {
      const terms::TermValue v = f_.evaluate(x);
      return v.usable() && v.value >= alone->lower && v.value <= alone->upper;
    };
    if (read(lo) || read(hi)) {
      found.x = read(lo) ? lo : hi;
    } else {
      found.between = std::pair{lo, hi};
    }
    add(found);
  }

  /// Names the place between lo and hi where the sign of f is not told, unless f is proven continuous there, as
  /// SGN(3*X-1)*(3*X-1) about 1/3, whose branches ±(3x - 1) meet at 0: it does not jump there, and its slope tells
  /// whether it turns.
  void nameUnlessContinuous(double lo, double hi, double x) {
    if (!provenContinuousAcross(text_, lo, hi)) name(x);
  }

  void name(double x) {
    if (result_.undecided.empty() || result_.undecided.back() != x) result_.undecided.push_back(x);
  }

  void add(const StepExtremum& found) {
    if (!result_.found.empty() && result_.found.back().x == found.x) return;  // an isolated value, from both sides
    result_.found.push_back(found);
  }

  const std::string text_;
  const terms::Term f_;
  const terms::TermEnclosure enclosure_;
  double a_ = 0, b_ = 0;
  int left_ = kMostEnclosures;
  const std::int64_t deadline_ = platform::threadTicks() + kMostTime;
  std::vector<std::pair<double, double>> seen_;
  StepExtrema result_;
};

}  // namespace

StepExtrema stepExtrema(std::string_view term, double a, double b) {
  if (!(a < b) || !std::isfinite(a) || !std::isfinite(b)) return {};
  const terms::Term f(term);
  if (terms::TermEnclosure(f).over(a, b).continuous) return {};
  return JumpExtrema(term).run(a, b);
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
