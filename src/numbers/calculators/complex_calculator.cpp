#include "numbers/calculators/complex_calculator.h"

#include <cmath>
#include <utility>

#include "platform/format.h"
#include "platform/text.h"

namespace numbers {
namespace {

using Complex = ComplexCalculator::Complex;
using Function = ComplexCalculator::Function;
using Operator = ComplexCalculator::Operator;

/// The square root and the logarithm of the largest number, 10^4932.
constexpr extended kMaxFactor = 1e2466L;
constexpr extended kMaxExponent = 11356.35L;

bool isAdditive(Operator op) { return op == Operator::kAdd || op == Operator::kSubtract; }
bool isBelow(Complex z, extended limit) { return std::abs(z.real()) < limit && std::abs(z.imag()) < limit; }
bool isFinite(Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

Complex combined(Complex left, Operator op, Complex right) {
  switch (op) {
    case Operator::kAdd: return left + right;
    case Operator::kSubtract: return left - right;
    case Operator::kMultiply: return left * right;
    default: return left / right;
  }
}

/// The principal value; not finite at a singularity, and nothing where the argument is too large to mean anything.
std::optional<Complex> functionValue(Function function, Complex z) {
  z += Complex(0, 0);  // turns -0 into 0, which puts the negative real axis on the upper side of the cut
  switch (function) {
    case Function::kSquareRoot: return std::sqrt(z);
    case Function::kReciprocal: return 1.0L / z;
    case Function::kLn: return std::log(z);
    case Function::kExp: return isBelow(z, kMaxExponent) ? std::optional(std::exp(z)) : std::nullopt;
    default: break;
  }
  if (!isBelow(z, kMaxFactor)) return std::nullopt;
  return function == Function::kSin ? std::sin(z) : function == Function::kCos ? std::cos(z) : z * z;
}

std::string exponentForm(extended x) {
  const platform::Lines pieces = platform::split(fmt::format("{: .14e}", x + 0), 'e');
  return fmt::format("{}E{:+05}", pieces.front(), platform::toInt(pieces.back()));
}

}  // namespace

void ComplexCalculator::typeDigit(int digit) {
  commit();
  selectedEntry().typeDigit(digit);
}

void ComplexCalculator::typePoint() {
  commit();
  selectedEntry().typePoint();
}

void ComplexCalculator::beginExponent() {
  if (!fresh_) selectedEntry().beginExponent();
}

void ComplexCalculator::changeSign() { selectedEntry().changeSign(); }

void ComplexCalculator::enter(Complex number) {
  commit();
  show(number);
}

void ComplexCalculator::press(Operator op) {
  resolve(levels_.back().product);
  if (isAdditive(op)) resolve(levels_.back().sum);
  show(value());
  pressed_ = op;  // replaces an operator that was pressed just before
}

void ComplexCalculator::apply(Function function) { show(functionValue(function, value())); }

void ComplexCalculator::openBracket() {
  clearEntry();
  levels_.emplace_back();
  bracketJustOpened_ = true;
}

void ComplexCalculator::closeBracket() {
  pressed_.reset();
  resolve(levels_.back().product);
  resolve(levels_.back().sum);
  show(value());
  if (levels_.size() > 1) levels_.pop_back();
}

void ComplexCalculator::equals() {
  for (std::size_t open = levels_.size(); open > 0; --open) closeBracket();
}

void ComplexCalculator::storeInMemory() {
  memory_ = value();
  show(memory_);
}

void ComplexCalculator::addToMemory() {
  if (isFinite(memory_ + value())) {
    memory_ += value();
  } else {
    show(std::nullopt);
  }
}

void ComplexCalculator::exchangeWithMemory() { enter(std::exchange(memory_, value())); }

void ComplexCalculator::clearEntry() {
  commit();
  failed_ = false;
  show(0);
}

void ComplexCalculator::clearPending() {
  pressed_.reset();
  levels_.assign(1, {});
}

std::string ComplexCalculator::copyText() const {
  return exponentForm(value().real()) + ';' + exponentForm(value().imag());
}

bool ComplexCalculator::paste(std::string_view text) {
  const std::size_t separator = text.find(';');
  const std::optional<extended> real = platform::parseReal(platform::trim(text.substr(0, separator)));
  const std::optional<extended> imaginary =
      separator == text.npos ? 0 : platform::parseReal(platform::trim(text.substr(separator + 1)));
  if (!real || !imaginary) return false;
  commit();
  show(Complex(*real, *imaginary));
  return true;
}

void ComplexCalculator::commit() {
  if (!fresh_) return;
  if (const std::optional<Operator> op = std::exchange(pressed_, std::nullopt)) {
    (isAdditive(*op) ? levels_.back().sum : levels_.back().product) = Pending{*op, value()};
  }
  real_ = imaginary_ = {};
  fresh_ = failed_ = bracketJustOpened_ = false;
}

void ComplexCalculator::resolve(std::optional<Pending>& pending) {
  if (pending) show(combined(pending->left, pending->op, value()));
  pending.reset();
}

void ComplexCalculator::show(std::optional<Complex> number) {
  if (!number || !isFinite(*number)) {
    failed_ = true;
    number = 0;
  }
  real_ = EntryPart(number->real());
  imaginary_ = EntryPart(number->imag());
  fresh_ = true;
  bracketJustOpened_ = false;
}

}  // namespace numbers
