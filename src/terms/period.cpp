#include "terms/period.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "terms/program.h"

namespace terms {
namespace {

/// q·π^power with q = p/d a fraction in lowest terms, d > 0: the shifts, rates and periods of the parts of a term.
struct PiFraction {
  std::int64_t p = 0, d = 1;
  int power = 0;

  bool zero() const { return p == 0; }
};

std::optional<PiFraction> reduced(std::int64_t p, std::int64_t d, int power) {
  if (d == 0 || p == INT64_MIN || d == INT64_MIN) return std::nullopt;
  if (d < 0) p = -p, d = -d;
  const std::int64_t g = std::gcd(p, d);
  if (p == 0) return PiFraction{0, 1, 0};
  return PiFraction{p / g, d / g, power};
}

std::optional<PiFraction> product(const PiFraction& a, const PiFraction& b) {
  std::int64_t p = 0, d = 0;
  if (__builtin_mul_overflow(a.p, b.p, &p) || __builtin_mul_overflow(a.d, b.d, &d)) return std::nullopt;
  return reduced(p, d, a.power + b.power);
}

std::optional<PiFraction> quotient(const PiFraction& a, const PiFraction& b) {
  if (b.zero()) return std::nullopt;
  return product(a, PiFraction{b.d, b.p, -b.power});
}

/// a + sign·b, where both are multiples of the same power of π, or one of them is 0.
std::optional<PiFraction> sum(const PiFraction& a, const PiFraction& b, int sign) {
  if (b.zero()) return a;
  if (a.zero()) return PiFraction{sign * b.p, b.d, b.power};
  if (a.power != b.power) return std::nullopt;
  // over the least common denominator, so that 1/2^32 − 1/2^32 does not overflow on the way
  const std::int64_t g = std::gcd(a.d, b.d);
  std::int64_t x = 0, y = 0, p = 0, d = 0;
  if (__builtin_mul_overflow(a.p, b.d / g, &x) || __builtin_mul_overflow(b.p, a.d / g, &y) ||
      __builtin_mul_overflow(a.d / g, b.d, &d)) {
    return std::nullopt;
  }
  if (sign < 0 ? __builtin_sub_overflow(x, y, &p) : __builtin_add_overflow(x, y, &p)) return std::nullopt;
  return reduced(p, d, a.power);
}

/// A double as the fraction it is, π as π; nothing for e and φ, which the exact reading takes as themselves, and for a
/// double whose fraction does not fit.
std::optional<PiFraction> exactly(double x) {
  if (x == std::numbers::pi) return PiFraction{1, 1, 1};
  if (x == std::numbers::e || x == std::numbers::phi || !std::isfinite(x)) return std::nullopt;
  if (x == 0) return PiFraction{};
  constexpr int kMantissaBits = 53;
  int exponent = 0;
  const double fraction = std::frexp(x, &exponent);  // x = fraction·2^exponent
  std::int64_t m = static_cast<std::int64_t>(std::ldexp(fraction, kMantissaBits));
  int e = exponent - kMantissaBits;
  while (m % 2 == 0) m /= 2, ++e;
  constexpr int kFits = 62;
  if (e >= 0) {
    if (e > kFits || std::abs(m) >= (std::int64_t{1} << (kFits - e))) return std::nullopt;
    return PiFraction{m * (std::int64_t{1} << e), 1, 0};
  }
  if (-e > kFits) return std::nullopt;
  return PiFraction{m, std::int64_t{1} << -e, 0};
}

/// The shifts p for which a part keeps its law: every p (`all`), none, or the whole multiples of `step`.
struct Lattice {
  bool all = true;
  std::optional<PiFraction> step{};  ///< positive; nothing with `all` unset means none

  static Lattice none() { return {false, std::nullopt}; }
  bool empty() const { return !all && !step; }
};

Lattice meet(const Lattice& a, const Lattice& b) {
  if (a.all) return b;
  if (b.all) return a;
  if (a.empty() || b.empty() || a.step->power != b.step->power) return Lattice::none();
  // the common multiples of p/d and q/e are those of lcm(p, q)/gcd(d, e)
  const std::int64_t g = std::gcd(a.step->p, b.step->p);
  std::int64_t p = 0;
  if (__builtin_mul_overflow(a.step->p / g, b.step->p, &p)) return Lattice::none();
  const std::optional<PiFraction> step = reduced(p, std::gcd(a.step->d, b.step->d), a.step->power);
  return step ? Lattice{false, step} : Lattice::none();
}

/// The shifts p for which rate·p is a whole multiple of `unit`.
Lattice multiplesOf(const PiFraction& rate, const PiFraction& unit) {
  const std::optional<PiFraction> step = quotient(unit, PiFraction{std::abs(rate.p), rate.d, rate.power});
  return step ? Lattice{false, step} : Lattice::none();
}

/// A part of the term, as a shift of x by p moves it: by rate·p, for every p of `shifts`. A part that repeats has
/// the rate 0; a part of which nothing is known has no law.
struct Part {
  bool law = false;
  PiFraction rate{};
  Lattice shifts{};
  std::optional<PiFraction> value{};  ///< a number's exact value
  /// The parts under FRAC and SGN, as steps from .. to of the program, and the sign of their rate.
  struct Outward {
    std::size_t from, to;
    int rate;
  };
  std::vector<Outward> outward{};

  bool repeats() const { return law && rate.zero(); }
};

Part unknown() { return {}; }
Part repeating(const Lattice& shifts) { return {true, {}, shifts, std::nullopt}; }
Part number(std::optional<PiFraction> value) { return {true, {}, {}, value}; }

bool isOneOf(std::uint8_t keyword, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (findKeyword(name) == keyword) return true;
  }
  return false;
}

/// Functions whose value depends on more than their argument.
bool impure(std::uint8_t keyword) {
  return isOneOf(keyword, {"MCARLO", "TIME", "F1", "F2", "F3", "F4", "F5", "GSUMME", "SZ"});
}

/// INT of a part: it keeps the part's law where rate·p is a whole number, since INT(u + n) = INT(u) + n.
Part floorOf(const Part& a) {
  if (!a.law) return unknown();
  if (a.rate.zero()) return repeating(a.shifts);
  return {true, a.rate, meet(a.shifts, multiplesOf(a.rate, {1, 1, 0})), std::nullopt};
}

/// FRAC and SGN of a part that shifts, where it moves away from 0: FRAC(u + n) = FRAC(u) for whole n, SGN(u + s) =
/// SGN(u), where u and the shifted u have one sign.
Part outwardOf(std::uint8_t keyword, const Part& a, std::size_t from, std::size_t to) {
  Part part = repeating(isOneOf(keyword, {"FRAC"}) ? meet(a.shifts, multiplesOf(a.rate, {1, 1, 0})) : a.shifts);
  part.outward.push_back({from, to, a.rate.p > 0 ? 1 : -1});
  return part;
}

Part calledOf(std::uint8_t keyword, const Part& a, std::size_t from, std::size_t to) {
  if (!a.law || impure(keyword)) return unknown();
  if (a.rate.zero()) return repeating(a.shifts);
  if (isOneOf(keyword, {"INT"})) return floorOf(a);
  if (isOneOf(keyword, {"FRAC", "SGN", "VORZEICHEN"})) return outwardOf(keyword, a, from, to);
  if (isOneOf(keyword, {"SIN", "COS", "SEC", "CSC"})) return repeating(meet(a.shifts, multiplesOf(a.rate, {2, 1, 1})));
  if (isOneOf(keyword, {"TAN", "COT"})) return repeating(meet(a.shifts, multiplesOf(a.rate, {1, 1, 1})));
  return unknown();
}

Part sumOf(const Part& a, const Part& b, int sign) {
  if (!a.law || !b.law) return unknown();
  const std::optional<PiFraction> rate = sum(a.rate, b.rate, sign);
  if (!rate) return unknown();
  const std::optional<PiFraction> value = a.value && b.value ? sum(*a.value, *b.value, sign) : std::nullopt;
  return {true, *rate, meet(a.shifts, b.shifts), value};
}

/// A part that shifts scaled by a number's exact value.
Part scaled(const Part& a, const std::optional<PiFraction>& factor) {
  const std::optional<PiFraction> rate = factor ? product(a.rate, *factor) : std::nullopt;
  return rate ? Part{true, *rate, a.shifts, std::nullopt} : unknown();
}

Part productOf(const Part& a, const Part& b) {
  if (!a.law || !b.law) return unknown();
  if (a.rate.zero() && b.rate.zero()) {
    const std::optional<PiFraction> value = a.value && b.value ? product(*a.value, *b.value) : std::nullopt;
    return {true, {}, meet(a.shifts, b.shifts), value};
  }
  if (a.rate.zero() && a.shifts.all) return scaled(b, a.value);
  if (b.rate.zero() && b.shifts.all) return scaled(a, b.value);
  return unknown();
}

Part quotientOf(const Part& a, const Part& b) {
  if (!a.law || !b.law) return unknown();
  if (a.rate.zero() && b.rate.zero()) {
    const std::optional<PiFraction> value = a.value && b.value ? quotient(*a.value, *b.value) : std::nullopt;
    return {true, {}, meet(a.shifts, b.shifts), value};
  }
  if (b.rate.zero() && b.shifts.all && b.value && !b.value->zero()) {
    return scaled(a, PiFraction{b.value->d, b.value->p, -b.value->power});
  }
  return unknown();
}

/// a^n for a whole n, as 2^10 in X/2^10; nothing where it does not fit.
std::optional<PiFraction> wholePower(const PiFraction& a, const PiFraction& n) {
  constexpr std::int64_t kLargest = 64;
  if (n.d != 1 || n.power != 0 || n.p < -kLargest || n.p > kLargest || (a.zero() && n.p < 0)) return std::nullopt;
  std::optional<PiFraction> r = PiFraction{1, 1, 0};
  for (std::int64_t i = 0; r && i < std::abs(n.p); ++i) r = product(*r, a);
  return r && n.p < 0 ? quotient(PiFraction{1, 1, 0}, *r) : r;
}

/// (-1)^u repeats where u shifts by an even number, and 1^u always.
Part powerOf(const Part& a, const Part& b) {
  if (!a.law || !b.law) return unknown();
  if (a.rate.zero() && b.rate.zero()) {
    Part r = repeating(meet(a.shifts, b.shifts));
    if (a.value && b.value) r.value = wholePower(*a.value, *b.value);
    return r;
  }
  if (!a.rate.zero() || !a.value || a.value->power != 0 || a.value->d != 1) return unknown();
  if (a.value->p == 1) return repeating(meet(a.shifts, b.shifts));
  if (a.value->p == -1) return repeating(meet(a.shifts, meet(b.shifts, multiplesOf(b.rate, {2, 1, 0}))));
  return unknown();
}

/// Other operators repeat where both operands do.
Part combinedOf(const Part& a, const Part& b) {
  if (!a.repeats() || !b.repeats()) return unknown();
  return repeating(meet(a.shifts, b.shifts));
}

Part binaryOf(Code code, const Part& a, const Part& b) {
  switch (code) {
    case Code::kAdd: return sumOf(a, b, 1);
    case Code::kSubtract: return sumOf(a, b, -1);
    case Code::kMultiply: return productOf(a, b);
    case Code::kDivide: return quotientOf(a, b);
    case Code::kPower: return powerOf(a, b);
    default: return combinedOf(a, b);
  }
}

/// The part that ends at each step of a program, as the steps read it; nothing for a program the rules do not read.
/// A part keeps the conditions of its operands.
void inherit(Part& part, const Part& a, const Part* b = nullptr) {
  if (!part.law) return;
  part.outward.insert(part.outward.end(), a.outward.begin(), a.outward.end());
  if (b) part.outward.insert(part.outward.end(), b->outward.begin(), b->outward.end());
}

struct Steps {
  std::vector<std::size_t> start, operand;  ///< where the part that ends at a step begins; a first operand ends
};

std::optional<std::vector<Part>> partsOf(const std::vector<Term::Instruction>& program, Steps& steps) {
  std::vector<Part> parts(program.size());
  std::vector<std::size_t> stack;
  steps.start.assign(program.size(), 0);
  steps.operand.assign(program.size(), program.size());
  for (std::size_t i = 0; i < program.size(); ++i) {
    const Term::Instruction& step = program[i];
    switch (step.code) {
      case Code::kNumber: parts[i] = number(exactly(step.number)); break;
      case Code::kX: parts[i] = {true, {1, 1, 0}, {}, std::nullopt}; break;
      case Code::kP:
      case Code::kQ:
      case Code::kR: parts[i] = number(std::nullopt); break;
      case Code::kUnreadable:
      case Code::kSetP: return std::nullopt;
      default: break;
    }
    if (step.code < Code::kNegate) {
      stack.push_back(i);
      steps.start[i] = i;
      continue;
    }
    if (stack.empty()) return std::nullopt;
    if (step.code < Code::kAdd) {
      const Part& a = parts[stack.back()];
      switch (step.code) {
        case Code::kNegate: {
          Part negated = a;
          if (a.law) negated.rate.p = -a.rate.p;
          if (a.value) negated.value->p = -a.value->p;
          parts[i] = negated;
          break;
        }
        case Code::kFloor: parts[i] = floorOf(a); break;
        case Code::kCall: parts[i] = calledOf(step.keyword, a, steps.start[i - 1], i - 1); break;
        default: parts[i] = a.repeats() ? repeating(a.shifts) : unknown(); break;  // ABS
      }
      if (step.code != Code::kNegate) inherit(parts[i], a);
      steps.start[i] = steps.start[i - 1];
      stack.back() = i;
      continue;
    }
    if (stack.size() < 2) return std::nullopt;
    const std::size_t second = stack.back();
    stack.pop_back();
    steps.operand[i] = stack.back();
    steps.start[i] = steps.start[stack.back()];
    parts[i] = binaryOf(step.code, parts[stack.back()], parts[second]);
    inherit(parts[i], parts[stack.back()], &parts[second]);
    stack.back() = i;
  }
  if (stack.size() != 1) return std::nullopt;
  return parts;
}

/// The least positive period of a part that repeats, whole where `whole` asks for it; nothing for a part that repeats
/// for every shift, which is constant, or for none.
std::optional<Period> periodOf(const Part& part, bool whole) {
  if (!part.repeats()) return std::nullopt;
  const Lattice shifts = whole ? meet(part.shifts, Lattice{false, PiFraction{1, 1, 0}}) : part.shifts;
  if (shifts.all || shifts.empty()) return std::nullopt;
  return Period{shifts.step->p, shifts.step->d, shifts.step->power};
}

}  // namespace

double Period::value() const {
  return static_cast<double>(numerator) / static_cast<double>(denominator) * std::pow(std::numbers::pi, piPower);
}

std::optional<PeriodicSplit> periodicSplit(const Term& term, bool whole) {
  Steps steps;
  const std::optional<std::vector<Part>> parts = partsOf(term.program_, steps);
  if (!parts || parts->empty()) return std::nullopt;
  const auto slice = [&](std::size_t from, std::size_t to) {
    Term part = term;
    part.program_.assign(term.program_.begin() + static_cast<std::ptrdiff_t>(from),
                         term.program_.begin() + static_cast<std::ptrdiff_t>(to));
    return part;
  };
  const auto outward = [&](const Part& part) {
    std::vector<PeriodicSplit::Outward> conditions;
    for (const Part::Outward& o : part.outward) conditions.push_back({slice(o.from, o.to + 1), o.rate});
    return conditions;
  };
  const std::size_t top = parts->size() - 1;
  if (const std::optional<Period> p = periodOf(parts->back(), whole)) {
    return PeriodicSplit{.period = *p, .periodic = term, .outward = outward(parts->back())};
  }
  const Code code = term.program_[top].code;
  if (code < Code::kAdd || code > Code::kDivide) return std::nullopt;
  const std::size_t firstEnd = steps.operand[top];
  const Term first = slice(0, firstEnd + 1), second = slice(firstEnd + 1, top);
  using Join = PeriodicSplit::Join;
  const Join join = code == Code::kAdd        ? Join::Sum
                    : code == Code::kSubtract ? Join::Difference
                    : code == Code::kMultiply ? Join::Product
                                              : Join::Quotient;
  if (const std::optional<Period> p = periodOf((*parts)[firstEnd], whole)) {
    return PeriodicSplit{
        .join = join, .period = *p, .periodic = first, .rest = second, .outward = outward((*parts)[firstEnd])};
  }
  if (const std::optional<Period> p = periodOf((*parts)[top - 1], whole)) {
    return PeriodicSplit{.join = join,
                         .period = *p,
                         .periodic = second,
                         .rest = first,
                         .restFirst = true,
                         .outward = outward((*parts)[top - 1])};
  }
  return std::nullopt;
}

}  // namespace terms
