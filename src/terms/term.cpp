#include "terms/term.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>

#include "terms/program.h"
#include "terms/term_part.h"

namespace terms {
namespace {

constexpr double kMaxWholeExponent = 2147483647;
constexpr int kMaxBinomialFactors = 100'000;

bool isWhole(double value) { return value == std::trunc(value); }

/// a^n by squaring. Of a negative base only the even powers count as too large.
double wholePower(double a, unsigned n, StatusTracker& status) {
  long double evenPower = 1;
  long double square = a;
  for (unsigned rest = n / 2; rest != 0; rest /= 2) {
    square *= square;
    if (rest % 2 != 0) evenPower *= square;
  }
  const long double result = n % 2 == 0 ? evenPower : evenPower * a;
  if (evenPower > status.limit() || result > status.limit()) return status.report(kClamped, status.limit());
  return static_cast<double>(result);
}

double power(double a, double b, double limit, StatusTracker& status) {
  if (status.current() == kOutOfDomain || status.current() == kClamped) return status.outOfDomain();
  if (b == 2) return a * a;
  if (b == 3) return a * a * a;
  if (b == 4) return (a * a) * (a * a);
  if (b == 1) return a;
  if (b == 0) return 1;
  const bool wholeExponent = isWhole(b) && std::abs(b) < kMaxWholeExponent;
  if (wholeExponent && b > 0) return wholePower(a, static_cast<unsigned>(b), status);
  if (a == 0) return b > 0 ? 0 : status.outOfDomain();
  if (a < 0 && !wholeExponent) return status.outOfDomain();
  if (a < 0) limit = kRootLimit;
  const double result = std::pow(a, b);
  return std::abs(result) > limit || std::abs(result) < 1 / limit ? status.outOfDomain() : result;
}

double roundedRemainder(double a, double b, StatusTracker& status) {
  const double divisor = std::nearbyint(b);
  if (divisor == 0) return status.divisionByZero();
  if (std::abs(a) >= 0x1p63) return status.overflow();
  return std::fmod(std::nearbyint(a), divisor);
}

double binomial(double a, double b, StatusTracker& status) {
  if (status.current() != kValid && status.current() != kStep) return kTooLarge;
  if (b == 0) return 1;
  long double product = 1;
  for (int i = 0; i < kMaxBinomialFactors; ++i) {
    product = product * (a - i) / (b - i);
    if (product > status.limit()) break;
    if (b - i <= 1 || product == 0) return static_cast<double>(product);
  }
  return status.overflow();
}

}  // namespace

double combine(Code code, double a, double b, StatusTracker& status) {
  switch (code) {
    case Code::kAdd: return a + b;
    case Code::kSubtract: return a - b;
    case Code::kMultiply: {
      const double limit = status.limit();
      // A product too large keeps its sign: -X·EXP(X) goes to -∞.
      const double sign = std::signbit(a) != std::signbit(b) ? -1 : 1;
      if (std::abs(a) >= limit || std::abs(b) >= limit) return sign * status.overflow();
      // In the wide range both factors may lie below the limit while their product does not.
      return status.wide() && std::abs(a) > 1 && std::abs(b) > limit / std::abs(a) ? sign * status.overflow() : a * b;
    }
    case Code::kDivide: return b == 0 ? status.divisionByZero() : a / b;
    case Code::kPower: return power(a, b, kPowerLimit, status);
    case Code::kRoot: return b == 0 ? status.outOfDomain() : power(a, 1 / b, kRootLimit, status);
    case Code::kRemainder: return roundedRemainder(a, b, status);
    case Code::kBinomial: return binomial(a, b, status);
    case Code::kArithmeticMean: return (a + b) / 2;
    case Code::kGeometricMean: return a * b < 0 ? status.outOfDomain() : std::sqrt(a * b);
    case Code::kMinimum: return std::min(a, b);
    case Code::kMaximum: return std::max(a, b);
    case Code::kSetP: termspeicher.P = b; return a;
    default: return status.report(kMalformed, 0);
  }
}

namespace {

/// A value beyond the limit on either side is cut off there, with the status that says so: -10^11 is as far out of
/// range as 10^11. One that overflowed the doubles is an overflow.
TermValue finish(double value, const StatusTracker& tracker) {
  const TermStatus status = tracker.current();
  const double limit = tracker.limit();
  if (std::isnan(value)) return {0, kOutOfDomain};
  if (std::isinf(value)) return {std::copysign(limit, value), status == kMalformed ? kMalformed : kOutOfDomain};
  const bool failed = status == kMalformed || status == kOutOfDomain;
  if (std::abs(value) > limit) return {std::copysign(limit, value), failed ? status : kClamped};
  return {value + 0.0, status};  // adding 0 turns -0 into 0
}

/// The compiled forms of recently used texts.
class TermCache {
 public:
  /// The reference is good until the next call.
  const Term& operator[](std::string_view text) {
    if (last_ == nullptr || last_->first != text) last_ = &lookUp(text);
    return last_->second;
  }

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using Map = std::unordered_map<std::string, Term, Hash, std::equal_to<>>;
  static constexpr std::size_t kCapacity = 512;

  const Map::value_type& lookUp(std::string_view text) {
    if (const auto found = terms_.find(text); found != terms_.end()) return *found;
    last_ = nullptr;
    if (terms_.size() == kCapacity) terms_.clear();
    return *terms_.emplace(text, Term(text)).first;
  }

  Map terms_;
  const Map::value_type* last_ = nullptr;
};

const Term& compiled(std::string_view text) {
  static TermCache cache;
  return cache[text];
}

}  // namespace

Term::Term(std::string_view text, Range range)
    : program_(compile(text)), limit_(range == Range::Wide ? kWideLimit : kTooLarge) {}

TermValue Term::evaluate(double x) const {
  StatusTracker status(limit_);
  double top = 0;  // the top of the stack stays in a register
  double below[kMaxStackSize];
  double* end = below;
  const auto push = [&](double value) {
    *end++ = top;
    top = value;
  };
  for (const Instruction& step : program_) {
    switch (step.code) {
      case Code::kNumber: push(step.number); break;
      case Code::kX: push(x); break;
      case Code::kP: push(termspeicher.P); break;
      case Code::kQ: push(termspeicher.Q); break;
      case Code::kR: push(termspeicher.R); break;
      case Code::kUnreadable: push(status.report(kMalformed, 0)); break;
      case Code::kNegate: top = -top; break;
      case Code::kAbsolute: top = std::abs(top); break;
      case Code::kFloor: top = std::floor(top); break;
      case Code::kCall: top = callKeyword(step.keyword, top, status); break;
      default: top = combine(step.code, *--end, top, status); break;
    }
  }
  return finish(top, status);
}

namespace {

/// The most values a program keeps on the stack.
int deepestOf(const std::vector<Term::Instruction>& program) {
  int depth = 0, deepest = 0;
  for (const Term::Instruction& step : program) {
    depth += step.code < Code::kNegate ? 1 : step.code < Code::kAdd ? 0 : -1;
    deepest = std::max(deepest, depth);
  }
  return deepest;
}

}  // namespace

Term Term::substituted(const std::vector<Instruction>& forX) const {
  Term r;
  r.limit_ = limit_;
  r.program_.clear();
  const int inner = deepestOf(forX);
  int depth = 0, deepest = 0;
  for (const Instruction& step : program_) {
    if (step.code == Code::kX) {
      r.program_.insert(r.program_.end(), forX.begin(), forX.end());
      deepest = std::max(deepest, depth + inner);
      ++depth;
      continue;
    }
    r.program_.push_back(step);
    depth += step.code < Code::kNegate ? 1 : step.code < Code::kAdd ? 0 : -1;
    deepest = std::max(deepest, depth);
  }
  if (deepest >= kMaxStackSize) r.program_ = {{Code::kUnreadable}};
  return r;
}

Term Term::joined(const Term& other, Code code) const {
  Term r;
  r.limit_ = limit_;
  r.program_ = program_;
  r.program_.insert(r.program_.end(), other.program_.begin(), other.program_.end());
  r.program_.push_back({code});
  if (std::max(deepestOf(program_), 1 + deepestOf(other.program_)) >= kMaxStackSize) {
    r.program_ = {{Code::kUnreadable}};
  }
  return r;
}

Term Term::approaching(double x, double side) const {
  return substituted({{Code::kNumber, 0, x}, {Code::kNumber, 0, side}, {Code::kX}, {Code::kDivide}, {Code::kAdd}});
}

Term Term::mirrored() const { return substituted({{Code::kX}, {Code::kNegate}}); }

Term Term::shiftedByPi(double multiple) const {
  return substituted({{Code::kX},
                      {Code::kNumber, 0, multiple},
                      {Code::kNumber, 0, std::numbers::pi},
                      {Code::kMultiply},
                      {Code::kAdd}});
}

Term Term::minus(const Term& other) const { return joined(other, Code::kSubtract); }
Term Term::plus(const Term& other) const { return joined(other, Code::kAdd); }
Term Term::of(const Term& inner) const { return substituted(inner.program_); }

using Program = std::vector<Term::Instruction>;

bool sameStep(const Term::Instruction& a, const Term::Instruction& b) {
  return a.code == b.code && a.keyword == b.keyword &&
         std::bit_cast<std::uint64_t>(a.number) == std::bit_cast<std::uint64_t>(b.number);
}

std::vector<std::size_t> partStarts(const Program& program) {
  std::vector<std::size_t> starts(program.size()), stack;
  for (std::size_t i = 0; i < program.size(); ++i) {
    const Code code = program[i].code;
    if (code < Code::kNegate) {
      stack.push_back(i);
    } else if (code >= Code::kAdd) {
      if (stack.size() < 2) return {};
      stack.pop_back();
    } else if (stack.empty()) {
      return {};
    }
    starts[i] = stack.back();
  }
  if (stack.size() != 1) return {};
  return starts;
}

namespace {

/// A summand of a sum, as the steps from `from` to `to`, and whether it is subtracted.
struct Summand {
  std::size_t from, to;
  bool subtracted;
};

/// The summands of the part of a program that ends at `end`.
void collectSummands(const Program& program, const std::vector<std::size_t>& starts, std::size_t end, bool subtracted,
                     std::vector<Summand>& into) {
  const Code code = program[end].code;
  if (code == Code::kAdd || code == Code::kSubtract) {
    const std::size_t right = starts[end - 1];
    collectSummands(program, starts, right - 1, subtracted, into);
    collectSummands(program, starts, end - 1, subtracted != (code == Code::kSubtract), into);
    return;
  }
  if (code == Code::kNegate) return collectSummands(program, starts, end - 1, !subtracted, into);
  into.push_back({starts[end], end, subtracted});
}

bool freeOfX(const Program& program, const Summand& s) {
  return std::none_of(program.begin() + static_cast<std::ptrdiff_t>(s.from),
                      program.begin() + static_cast<std::ptrdiff_t>(s.to) + 1, [](const Term::Instruction& step) {
                        return step.code == Code::kX || step.code == Code::kSetP || step.code == Code::kUnreadable;
                      });
}

/// The sum of some summands as a program.
Program sumOf(const Program& program, const std::vector<Summand>& summands) {
  Program sum;
  for (std::size_t i = 0; i < summands.size(); ++i) {
    const Summand& s = summands[i];
    sum.insert(sum.end(), program.begin() + static_cast<std::ptrdiff_t>(s.from),
               program.begin() + static_cast<std::ptrdiff_t>(s.to) + 1);
    if (i == 0 && s.subtracted) sum.push_back({Code::kNegate});
    if (i > 0) sum.push_back({s.subtracted ? Code::kSubtract : Code::kAdd});
  }
  return sum;
}

/// The factors of the part of a program that ends at `end`, each `subtracted` where it divides; `negations` counts
/// the signs that negate the product.
void collectFactors(const Program& program, const std::vector<std::size_t>& starts, std::size_t end, bool divides,
                    std::vector<Summand>& into, int& negations) {
  const Term::Instruction& step = program[end];
  if (step.code == Code::kMultiply || step.code == Code::kDivide) {
    const std::size_t right = starts[end - 1];
    collectFactors(program, starts, right - 1, divides, into, negations);
    collectFactors(program, starts, end - 1, divides != (step.code == Code::kDivide), into, negations);
    return;
  }
  const std::size_t from = starts[end];
  const bool fromZero = step.code == Code::kSubtract && starts[end - 1] == from + 1 &&
                        program[from].code == Code::kNumber && program[from].number == 0;
  if (step.code == Code::kNegate || fromZero) {
    ++negations;
    return collectFactors(program, starts, end - 1, divides, into, negations);
  }
  into.push_back({from, end, divides});
}

/// The product of some factors as a program, negated for an odd number of negations.
Program productOf(const Program& program, const std::vector<Summand>& factors, int negations) {
  Program product;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const Summand& f = factors[i];
    if (i == 0 && f.subtracted) product.push_back({Code::kNumber, 0, 1});
    product.insert(product.end(), program.begin() + static_cast<std::ptrdiff_t>(f.from),
                   program.begin() + static_cast<std::ptrdiff_t>(f.to) + 1);
    if (i > 0 || f.subtracted) product.push_back({f.subtracted ? Code::kDivide : Code::kMultiply});
  }
  if (negations % 2 != 0) product.push_back({Code::kNegate});
  return product;
}

bool setsP(const Program& program) {
  return std::ranges::any_of(program, [](const Term::Instruction& step) { return step.code == Code::kSetP; });
}

}  // namespace

std::optional<Term::ConstantSplit> Term::constantFactors() const {
  const std::vector<std::size_t> starts = partStarts(program_);
  if (starts.empty() || setsP(program_)) return std::nullopt;
  std::vector<Summand> factors, constant, rest;
  int negations = 0;
  collectFactors(program_, starts, program_.size() - 1, false, factors, negations);
  for (const Summand& f : factors) (freeOfX(program_, f) ? constant : rest).push_back(f);
  if (constant.empty() || rest.empty()) return std::nullopt;
  ConstantSplit split{*this, *this, {}};
  split.constant.program_ = productOf(program_, constant, negations);
  split.rest.program_ = productOf(program_, rest, 0);
  if (deepestOf(split.constant.program_) >= kMaxStackSize || deepestOf(split.rest.program_) >= kMaxStackSize) {
    return std::nullopt;
  }
  return split;
}

std::vector<Term> Term::constantParts() const {
  const std::vector<std::size_t> starts = partStarts(program_);
  if (starts.empty()) return {};
  // the step that takes each part as its operand, and how many steps before each read X
  std::vector<std::size_t> parent(program_.size(), program_.size()), xBefore(program_.size() + 1, 0);
  for (std::size_t i = 0; i < program_.size(); ++i) {
    xBefore[i + 1] = xBefore[i] + (program_[i].code == Code::kX || program_[i].code == Code::kSetP ? 1 : 0);
    const Code code = program_[i].code;
    if (code >= Code::kAdd) parent[starts[i - 1] - 1] = i;
    if (code >= Code::kNegate) parent[i - 1] = i;
  }
  const auto freeOfX = [&](std::size_t end) { return xBefore[end + 1] == xBefore[starts[end]]; };
  std::vector<Term> parts;
  for (std::size_t i = 0; i < program_.size(); ++i) {
    const bool largest = parent[i] == program_.size() || !freeOfX(parent[i]);
    if (program_[i].code < Code::kNegate || !freeOfX(i) || !largest) continue;
    Term& part = parts.emplace_back(*this);
    part.program_.assign(program_.begin() + static_cast<std::ptrdiff_t>(starts[i]),
                         program_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
  return parts;
}

std::vector<Term::PolarPart> Term::polarParts() const {
  static const std::pair<std::optional<std::uint8_t>, int> kinds[] = {
      {findKeyword("TAN"), 1}, {findKeyword("COT"), -1}, {findKeyword("SEC"), 0}, {findKeyword("CSC"), 0}};
  std::vector<PolarPart> found;
  for (const auto& [keyword, rising] : kinds) {
    for (PolarPart& p : callsWithX(keyword)) {
      p.rising = rising;
      found.push_back(std::move(p));
    }
  }
  return found;
}

std::vector<Term::PolarPart> Term::logarithmicParts() const {
  static const std::optional<std::uint8_t> logarithm = findKeyword("LN");
  return callsWithX(logarithm);
}

/// Each call of the function `keyword` in the term whose argument reads X, once, with that argument.
std::vector<Term::PolarPart> Term::callsWithX(std::optional<std::uint8_t> keyword) const {
  const std::vector<std::size_t> starts = partStarts(program_);
  if (starts.empty() || setsP(program_)) return {};
  std::vector<PolarPart> found;
  for (std::size_t end = 0; end < program_.size(); ++end) {
    const Instruction& step = program_[end];
    if (step.code != Code::kCall || step.keyword != keyword) continue;
    const auto from = program_.begin() + static_cast<std::ptrdiff_t>(starts[end]);
    const auto to = program_.begin() + static_cast<std::ptrdiff_t>(end) + 1;
    if (std::none_of(from, to, [](const Instruction& i) { return i.code == Code::kX; })) continue;
    const auto same = [&](const PolarPart& p) {
      return std::ranges::equal(p.part.program_, Program(from, to), sameStep);
    };
    if (std::ranges::any_of(found, same)) continue;
    PolarPart& p = found.emplace_back(PolarPart{*this, *this});
    p.part.program_.assign(from, to);
    p.argument.program_.assign(from, to - 1);
  }
  return found;
}

std::optional<Term::ConstantSplit> Term::constantSummands() const {
  // P set while the term is evaluated may change what a summand free of X reads
  const std::vector<std::size_t> starts = partStarts(program_);
  if (starts.empty() || setsP(program_)) return std::nullopt;
  std::vector<Summand> summands, constant, rest;
  collectSummands(program_, starts, program_.size() - 1, false, summands);
  for (const Summand& s : summands) (freeOfX(program_, s) ? constant : rest).push_back(s);
  if (constant.empty() || rest.empty()) return std::nullopt;
  ConstantSplit split{*this, *this, {}};
  split.constant.program_ = sumOf(program_, constant);
  split.rest.program_ = sumOf(program_, rest);
  for (const Summand& s : constant) {
    Term& c = split.constants.emplace_back(*this);
    c.program_ = sumOf(program_, {s});
  }
  if (deepestOf(split.constant.program_) >= kMaxStackSize || deepestOf(split.rest.program_) >= kMaxStackSize) {
    return std::nullopt;
  }
  return split;
}

std::optional<Term::Logarithm> Term::logarithmOfMagnitude() const {
  const std::vector<std::size_t> starts = partStarts(program_);
  if (starts.empty()) return std::nullopt;
  int sign = 1;
  for (std::size_t end = program_.size() - 1;;) {
    const Instruction& step = program_[end];
    const std::size_t from = starts[end];  // 0 − u: a left operand of the one step 0
    const bool fromZero = step.code == Code::kSubtract && starts[end - 1] == from + 1 &&
                          program_[from].code == Code::kNumber && program_[from].number == 0;
    if (step.code == Code::kNegate || fromZero) {
      sign = -sign;
      --end;
      continue;
    }
    const bool exponential =
        step.code == Code::kCall && (keywordName(step.keyword) == "EXP" || keywordName(step.keyword) == "EHOCH");
    if (!exponential) return std::nullopt;
    Logarithm l{*this, sign};
    l.magnitude.program_.assign(program_.begin() + static_cast<std::ptrdiff_t>(starts[end]),
                                program_.begin() + static_cast<std::ptrdiff_t>(end));
    return l;
  }
}

double termwert(std::string_view text, double x) { return compiled(text)(x); }

std::string asPart(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  const bool signed_ = first != std::string_view::npos && (text[first] == '-' || text[first] == '+');
  return (signed_ ? "(0" : "(") + std::string(text) + ")";
}

double termwertachse(std::string_view text, int mode, double x) { return termwertachse(compiled(text), mode, x); }

double termwertachse(const Term& term, int mode, double x) {
  if (mode < 0 || mode > 3) return 0;
  static const Term exponential("EXP(X)");
  const bool logarithmicX = mode == 1 || mode == 3;
  const bool logarithmicY = mode >= 2;
  const double value = term(logarithmicX ? exponential(x) : x);
  if (!logarithmicY) return value;
  if (termspeicher.termstatus == kValid && value > 0) return std::log(value);
  termspeicher.termstatus = kOutOfDomain;
  return 0;
}

}  // namespace terms
