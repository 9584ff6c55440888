#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "terms/enclosure.h"
#include "terms/limit_calculus.h"
#include "terms/program.h"
#include "terms/term.h"

namespace terms {

namespace {

using Kind = RuledLimit::Kind;
using Program = std::vector<Term::Instruction>;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// The double below or above an exact result r that came out as `rounded`: itself where no rounding happened.
double down(double rounded, bool exact) { return exact ? rounded : std::nextafter(rounded, -kInfinity); }
double up(double rounded, bool exact) { return exact ? rounded : std::nextafter(rounded, kInfinity); }

bool sumExact(double a, double b, double s) {
  const double back = s - a;
  return (a - (s - back)) + (b - back) == 0;
}
bool productExact(double a, double b, double p) { return std::fma(a, b, -p) == 0; }
bool quotientExact(double a, double b, double q) { return std::fma(q, b, -a) == 0; }

SideLimit value(double lower, double upper) { return {Kind::Value, lower, upper}; }
SideLimit infinite(int sign) { return {sign > 0 ? Kind::PlusInfinity : Kind::MinusInfinity, 0, 0}; }
int signOfInfinity(const SideLimit& s) { return s.kind == Kind::PlusInfinity ? 1 : -1; }
/// The sign every value of a bounded limit has, 0 where it may be 0.
int signOfValue(const SideLimit& s) { return s.lower > 0 ? 1 : s.upper < 0 ? -1 : 0; }

SideLimit negated(const SideLimit& s) {
  if (s.kind != Kind::Value) return infinite(-signOfInfinity(s));
  return value(-s.upper, -s.lower);
}

std::optional<SideLimit> sum(const SideLimit& a, const SideLimit& b) {
  if (a.kind == Kind::Value && b.kind == Kind::Value) {
    const double lower = a.lower + b.lower, upper = a.upper + b.upper;
    return value(down(lower, sumExact(a.lower, b.lower, lower)), up(upper, sumExact(a.upper, b.upper, upper)));
  }
  if (a.kind == Kind::Value) return b;
  if (b.kind == Kind::Value || a.kind == b.kind) return a;
  return std::nullopt;
}

/// The least and greatest of the four products or quotients of the bounds, each rounded outward.
template <typename Op, typename Exact>
SideLimit corners(const SideLimit& a, const SideLimit& b, Op op, Exact exact) {
  double lower = kInfinity, upper = -kInfinity;
  for (const double x : {a.lower, a.upper}) {
    for (const double y : {b.lower, b.upper}) {
      const double r = op(x, y);
      lower = std::min(lower, down(r, exact(x, y, r)));
      upper = std::max(upper, up(r, exact(x, y, r)));
    }
  }
  return value(lower, upper);
}

std::optional<SideLimit> product(const SideLimit& a, const SideLimit& b) {
  if (a.kind == Kind::Value && b.kind == Kind::Value) {
    return corners(
        a, b, [](double x, double y) { return x * y; }, productExact);
  }
  if (a.kind != Kind::Value && b.kind != Kind::Value) return infinite(signOfInfinity(a) * signOfInfinity(b));
  const SideLimit& bounded = a.kind == Kind::Value ? a : b;
  const SideLimit& growing = a.kind == Kind::Value ? b : a;
  if (signOfValue(bounded) == 0) return std::nullopt;
  return infinite(signOfValue(bounded) * signOfInfinity(growing));
}

std::optional<SideLimit> quotient(const SideLimit& a, const SideLimit& b) {
  if (b.kind != Kind::Value) {
    // A bounded value over one that grows beyond every bound tends to exactly 0.
    if (a.kind == Kind::Value) return value(0, 0);
    return std::nullopt;
  }
  if (signOfValue(b) == 0) return std::nullopt;
  if (a.kind != Kind::Value) return infinite(signOfInfinity(a) * signOfValue(b));
  return corners(
      a, b, [](double x, double y) { return x / y; }, quotientExact);
}

}  // namespace

/// The limits of the parts of one term beside the place, for one side.
class BesideAPole {
 public:
  BesideAPole(const Term& term, const Term& part, double lo, double hi, int sign)
      : term_(term), part_(part), lo_(lo), hi_(hi), sign_(sign), starts_(partStarts(term.program_)) {}

  std::optional<SideLimit> limit() {
    if (starts_.empty()) return std::nullopt;
    return of(term_.program_.size() - 1);
  }

 private:
  /// The limit of the part of the term that ends at step `end`.
  std::optional<SideLimit> of(std::size_t end) {
    const std::size_t from = starts_[end];
    bool x = false, outside = false;
    Term sub(term_), through(term_);
    sub.program_.assign(term_.program_.begin() + static_cast<std::ptrdiff_t>(from),
                        term_.program_.begin() + static_cast<std::ptrdiff_t>(end) + 1);
    through.program_ = withPartAsX(from, end, x, outside);
    if (!x) return continuousPart(sub);
    if (!outside) return byTheRules(through);
    const Term::Instruction& step = term_.program_[end];
    if (step.code == Code::kNegate) {
      const std::optional<SideLimit> a = of(end - 1);
      return a ? std::optional(negated(*a)) : std::nullopt;
    }
    if (step.code < Code::kAdd || step.code > Code::kDivide) return std::nullopt;
    const std::optional<SideLimit> b = of(end - 1), a = of(starts_[end - 1] - 1);
    if (!a || !b) return std::nullopt;
    switch (step.code) {
      case Code::kAdd: return sum(*a, *b);
      case Code::kSubtract: return sum(*a, negated(*b));
      case Code::kMultiply: return product(*a, *b);
      default: return quotient(*a, *b);
    }
  }

  /// The steps from `from` to `end` with X in place of every copy of the part; `x` tells whether a copy was met,
  /// `outside` whether X is read outside them too.
  Program withPartAsX(std::size_t from, std::size_t end, bool& x, bool& outside) const {
    const Program& program = term_.program_;
    const Program& part = part_.program_;
    Program r;
    for (std::size_t k = from; k <= end;) {
      const std::size_t last = k + part.size() - 1;
      if (last <= end && starts_[last] == k &&
          std::equal(part.begin(), part.end(), program.begin() + static_cast<std::ptrdiff_t>(k), sameStep)) {
        r.push_back({Code::kX});
        x = true;
        k += part.size();
        continue;
      }
      outside = outside || program[k].code == Code::kX || program[k].code == Code::kUnreadable;
      r.push_back(program[k++]);
    }
    return r;
  }

  /// A part without the part that tends to infinity: continuous over [lo, hi], its ball holds its value at the place.
  std::optional<SideLimit> continuousPart(const Term& sub) const {
    const Enclosure e = TermEnclosure(sub, TermEnclosure::Mode::Pure).over(lo_, hi_, kPrecision);
    if (!e.regular()) return std::nullopt;
    return value(e.lower, e.upper);
  }

  /// A part that reads X only through the part: its limit as the part tends to sign·∞, by the rules.
  std::optional<SideLimit> byTheRules(const Term& through) const {
    const std::optional<RuledLimit> r = limitByRules(through, sign_);
    if (!r) return std::nullopt;
    if (r->kind == Kind::PlusInfinity || r->kind == Kind::MinusInfinity) return SideLimit{r->kind, 0, 0};
    if (r->kind != Kind::Value || !std::isfinite(r->value) || !std::isfinite(r->error)) return std::nullopt;
    if (r->error == 0) return value(r->value, r->value);
    return value(std::nextafter(r->value - r->error, -kInfinity), std::nextafter(r->value + r->error, kInfinity));
  }

  static constexpr long kPrecision = 512;
  using Code = Term::Instruction::Code;
  const Term& term_;
  const Term& part_;
  double lo_, hi_;
  int sign_;
  std::vector<std::size_t> starts_;
};

std::optional<BesidePole> limitsBesidePole(const Term& term, const Term& part, double lo, double hi, int before,
                                           int after) {
  const std::optional<SideLimit> left = BesideAPole(term, part, lo, hi, before).limit();
  if (!left) return std::nullopt;
  const std::optional<SideLimit> right = BesideAPole(term, part, lo, hi, after).limit();
  if (!right) return std::nullopt;
  return BesidePole{*left, *right};
}

}  // namespace terms
