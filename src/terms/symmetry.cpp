#include "terms/symmetry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "terms/program.h"
#include "terms/term.h"

namespace terms {
namespace {

bool isOneOf(std::uint8_t keyword, std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(names, [&](std::string_view name) { return findKeyword(name) == keyword; });
}

/// Functions g with g(−u) = −g(u), and with g(−u) = g(u), wherever they have values. FRAC keeps the sign of its
/// argument: FRAC(-0.25) is -0.25. W3 is the cube root, W3(-8) = -2.
bool oddFunction(std::uint8_t keyword) {
  return isOneOf(keyword, {"SIN", "TAN", "ARCTAN", "SINH", "TANH", "SGN", "VORZEICHEN", "COT", "ARCSIN", "ARSINH",
                           "ARTANH", "CSC", "COTH", "BESSJ1", "FRAC", "W3"});
}
bool evenFunction(std::uint8_t keyword) { return isOneOf(keyword, {"COS", "COSH", "ABS", "SQR", "SEC", "BESSJ0"}); }

/// Two operands, the later on top.
template <typename T>
bool popTwo(std::vector<T>& stack, T& a, T& b) {
  if (stack.size() < 2) return false;
  b = stack.back();
  stack.pop_back();
  a = stack.back();
  stack.pop_back();
  return true;
}

struct Part {
  Parity parity = Parity::Unknown;
  std::optional<double> number{};  ///< a number as typed, for the exponent of a power
};

Parity productParity(Parity a, Parity b) {
  if (a == Parity::Unknown || b == Parity::Unknown) return Parity::Unknown;
  return a == b ? Parity::Even : Parity::Odd;
}

Parity sumParity(Parity a, Parity b) { return a == b ? a : Parity::Unknown; }

/// Whole exponents, as the language takes them also of a negative base.
constexpr double kWholeExponents = 2147483647;

Parity powerParity(const Part& base, const Part& exponent) {
  if (base.parity == Parity::Even && exponent.parity == Parity::Even) return Parity::Even;
  if (base.parity != Parity::Odd || !exponent.number) return Parity::Unknown;
  const double n = *exponent.number;
  if (n != std::floor(n) || std::abs(n) > kWholeExponents) return Parity::Unknown;
  return std::fmod(n, 2) == 0 ? Parity::Even : Parity::Odd;
}

Part combined(Term::Instruction::Code code, const Part& a, const Part& b) {
  switch (code) {
    case Code::kAdd:
    case Code::kSubtract: return Part{sumParity(a.parity, b.parity)};
    case Code::kMultiply:
    case Code::kDivide: return Part{productParity(a.parity, b.parity)};
    case Code::kPower: return Part{powerParity(a, b)};
    default: return Part{a.parity == Parity::Even && b.parity == Parity::Even ? Parity::Even : Parity::Unknown};
  }
}

Parity calledParity(std::uint8_t keyword, Parity argument) {
  if (argument == Parity::Even) return Parity::Even;
  if (argument == Parity::Odd && oddFunction(keyword)) return Parity::Odd;
  if (argument == Parity::Odd && evenFunction(keyword)) return Parity::Even;
  return Parity::Unknown;
}

/// The next part of the program, on top of the stack; false where the program is not one the rules read.
bool readParity(const Term::Instruction& step, std::vector<Part>& stack) {
  switch (step.code) {
    case Code::kNumber: stack.push_back({Parity::Even, step.number}); return true;
    case Code::kX: stack.push_back({Parity::Odd}); return true;
    case Code::kP:
    case Code::kQ:
    case Code::kR: stack.push_back({Parity::Even}); return true;
    case Code::kUnreadable:
    case Code::kSetP: return false;
    case Code::kNegate:
      if (stack.empty()) return false;
      if (stack.back().number) stack.back().number = -*stack.back().number;
      return true;
    case Code::kAbsolute:
      if (stack.empty()) return false;
      stack.back() = {calledParity(*findKeyword("ABS"), stack.back().parity)};
      return true;
    case Code::kFloor:
      if (stack.empty()) return false;
      stack.back() = {stack.back().parity == Parity::Even ? Parity::Even : Parity::Unknown};
      return true;
    case Code::kCall:
      if (stack.empty()) return false;
      stack.back() = {calledParity(step.keyword, stack.back().parity)};
      return true;
    default: {
      Part a, b;
      if (!popTwo(stack, a, b)) return false;
      stack.push_back(combined(step.code, a, b));
      return true;
    }
  }
}

/// A rational number p/q, q > 0, or nothing where it does not fit.
struct Rational {
  std::int64_t p = 0, q = 1;
};

std::optional<Rational> reduced(std::int64_t p, std::int64_t q) {
  if (q == 0) return std::nullopt;
  if (q < 0) p = -p, q = -q;
  const std::int64_t g = std::gcd(p, q);
  return Rational{p / std::max<std::int64_t>(g, 1), q / std::max<std::int64_t>(g, 1)};
}

std::optional<Rational> times(Rational a, Rational b) {
  std::int64_t p = 0, q = 0;
  if (__builtin_mul_overflow(a.p, b.p, &p) || __builtin_mul_overflow(a.q, b.q, &q)) return std::nullopt;
  return reduced(p, q);
}

std::optional<Rational> inverse(Rational a) { return reduced(a.q, a.p); }

std::optional<Rational> sum(Rational a, Rational b) {
  std::int64_t x = 0, y = 0, p = 0, q = 0;
  if (__builtin_mul_overflow(a.p, b.q, &x) || __builtin_mul_overflow(b.p, a.q, &y) ||
      __builtin_add_overflow(x, y, &p) || __builtin_mul_overflow(a.q, b.q, &q)) {
    return std::nullopt;
  }
  return reduced(p, q);
}

/// A number as its shortest decimals give it, as typed: 2.2 is 11/5. Not π, which a term writes as PI, and nothing
/// for a number of more digits than one double tells from its neighbours.
std::optional<Rational> asTyped(double x) {
  constexpr double kUniqueDigits = 0x1p50;  // below it, no two decimals of the same length give the same double
  if (!std::isfinite(x) || x == std::numbers::pi) return std::nullopt;
  std::int64_t power = 1;
  for (int decimals = 0; decimals <= 18; ++decimals, power *= 10) {
    const double m = std::nearbyint(x * static_cast<double>(power));
    if (std::abs(m) >= kUniqueDigits) return std::nullopt;
    if (m / static_cast<double>(power) == x) return reduced(static_cast<std::int64_t>(m), power);
  }
  return std::nullopt;
}

/// A part as the period reads it: periodic, a number, or c·X + d with c known.
struct Wave {
  enum class Kind : std::uint8_t { Periodic, Number, Linear, Unknown } kind = Kind::Unknown;
  std::optional<Rational> value{};  ///< of a number, or the c of c·X + d
};

Wave unknown() { return {}; }

Wave linearCombined(Term::Instruction::Code code, const Wave& a, const Wave& b) {
  using Kind = Wave::Kind;
  const bool numbers = a.kind == Kind::Number && b.kind == Kind::Number;
  if (code == Code::kAdd || code == Code::kSubtract) {
    if (a.kind == Kind::Linear && b.kind == Kind::Number) return a;
    if (a.kind == Kind::Number && b.kind == Kind::Linear) {
      return code == Code::kAdd ? b : Wave{Kind::Linear, b.value ? times(*b.value, {-1, 1}) : std::nullopt};
    }
    if (a.kind == Kind::Linear && b.kind == Kind::Linear && a.value && b.value) {
      const Rational c = code == Code::kAdd ? *b.value : Rational{-b.value->p, b.value->q};
      return {Kind::Linear, sum(*a.value, c)};
    }
  }
  if (code == Code::kMultiply && (a.kind == Kind::Number || b.kind == Kind::Number)) {
    const Wave& factor = a.kind == Kind::Number ? a : b;
    const Wave& other = a.kind == Kind::Number ? b : a;
    if (other.kind == Kind::Linear && factor.value && other.value)
      return {Kind::Linear, times(*factor.value, *other.value)};
  }
  if (code == Code::kDivide && a.kind == Kind::Linear && b.kind == Kind::Number && a.value && b.value &&
      b.value->p != 0) {
    return {Kind::Linear, times(*a.value, *inverse(*b.value))};
  }
  if (numbers ||
      ((a.kind == Kind::Periodic || a.kind == Kind::Number) && (b.kind == Kind::Periodic || b.kind == Kind::Number))) {
    return {numbers ? Kind::Number : Kind::Periodic, std::nullopt};
  }
  return unknown();
}

/// Whether sin, cos or tan of c·X + d repeats after multiple·π: c·multiple a whole number times 2, or for the
/// tangent and cotangent any whole number.
bool repeats(std::uint8_t keyword, const Rational& c, int multiple) {
  const std::optional<Rational> turns = times(c, {multiple, 1});
  if (!turns || turns->q != 1) return false;
  if (isOneOf(keyword, {"TAN", "COT"})) return true;
  return isOneOf(keyword, {"SIN", "COS", "SEC", "CSC"}) && turns->p % 2 == 0;
}

Wave calledWave(std::uint8_t keyword, const Wave& argument, int multiple) {
  using Kind = Wave::Kind;
  if (argument.kind == Kind::Number) return {Kind::Number, std::nullopt};
  if (argument.kind == Kind::Periodic) return argument;
  if (argument.kind == Kind::Linear && argument.value && repeats(keyword, *argument.value, multiple)) {
    return {Kind::Periodic, std::nullopt};
  }
  return unknown();
}

bool readWave(const Term::Instruction& step, std::vector<Wave>& stack, int multiple) {
  using Kind = Wave::Kind;
  switch (step.code) {
    case Code::kNumber: stack.push_back({Kind::Number, asTyped(step.number)}); return true;
    case Code::kX: stack.push_back({Kind::Linear, Rational{1, 1}}); return true;
    case Code::kP:
    case Code::kQ:
    case Code::kR: stack.push_back({Kind::Number, std::nullopt}); return true;
    case Code::kUnreadable:
    case Code::kSetP: return false;
    case Code::kNegate:
      if (stack.empty()) return false;
      if (stack.back().value) stack.back().value = times(*stack.back().value, {-1, 1});
      return true;
    case Code::kAbsolute:
    case Code::kFloor:
      if (stack.empty()) return false;
      if (stack.back().kind == Kind::Linear) stack.back() = unknown();
      stack.back().value.reset();
      return true;
    case Code::kCall:
      if (stack.empty()) return false;
      stack.back() = calledWave(step.keyword, stack.back(), multiple);
      return true;
    default: {
      Wave a, b;
      if (!popTwo(stack, a, b)) return false;
      stack.push_back(linearCombined(step.code, a, b));
      return true;
    }
  }
}

}  // namespace

Parity parityOf(const Term& term) {
  std::vector<Part> stack;
  for (const Term::Instruction& step : term.program_) {
    if (!readParity(step, stack)) return Parity::Unknown;
  }
  return stack.size() == 1 ? stack.back().parity : Parity::Unknown;
}

bool hasPeriodOfPi(const Term& term, int multiple) {
  std::vector<Wave> stack;
  for (const Term::Instruction& step : term.program_) {
    if (!readWave(step, stack, multiple)) return false;
  }
  return stack.size() == 1 && (stack.back().kind == Wave::Kind::Periodic || stack.back().kind == Wave::Kind::Number);
}

}  // namespace terms
