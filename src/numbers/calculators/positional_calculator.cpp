#include "numbers/calculators/positional_calculator.h"

#include "base/number_text.h"
#include "numbers/mp/modular.h"
#include "platform/format.h"

namespace numbers {
namespace {

using Operator = PositionalCalculator::Operator;
using Number = const TGrossInt&;

constexpr std::size_t kOverflowLength = 1997;
constexpr std::size_t kGroupLength = 5;
constexpr std::size_t kSeparatorLength = 60;

TGrossInt greatestCommonDivisor(Number x, Number y) { return TGrossInt(gcd(x.value(), y.value())); }

TGrossInt leastCommonMultiple(Number x, Number y) {
  return y == 0 ? y : TGrossInt(absolute(x.value())) * (y / greatestCommonDivisor(x, y));
}

struct Operation {
  std::string_view symbol;
  TGrossInt (*apply)(Number x, Number y);
};

/// In the order of `Operator`.
constexpr Operation kOperations[] = {
    {"+", [](Number x, Number y) { return x + y; }},
    {"-", [](Number x, Number y) { return x - y; }},
    {"*", [](Number x, Number y) { return x * y; }},
    {"div", [](Number x, Number y) { return x / y; }},
    {"mod", [](Number x, Number y) { return x % y; }},
    {"ggT", greatestCommonDivisor},
    {"kgV", leastCommonMultiple},
};

std::string digitsOf(Number number, int base) { return platform::toUpper(absolute(number.value()).toString(base)); }

std::string grouped(std::string digits, bool negative) {
  for (std::size_t end = digits.size(); end > kGroupLength; end -= kGroupLength) digits.insert(end - kGroupLength, " ");
  return negative ? '-' + digits : digits;
}

}  // namespace

void PositionalCalculator::enterDigit(char digit) {
  if (isDigit(digit)) input_ += digit;
}

platform::Lines PositionalCalculator::press(Operator next) {
  platform::Lines log = calculate();
  operator_ = next;
  return log;
}

platform::Lines PositionalCalculator::calculate() {
  if (input_.empty()) return {};
  const TGrossInt operand = takeInput();
  if (!operator_) {
    result_ = operand;
    return {text(operand)};
  }
  const Operation& operation = kOperations[static_cast<int>(*operator_)];
  platform::Lines log{fmt::format("{} {}", operation.symbol, text(operand))};
  if (operand == 0 && (operator_ == Operator::kDivide || operator_ == Operator::kRemainder)) {
    log.emplace_back("Division durch 0!");  // the operator stays and waits for a better divisor
  } else {
    conclude(operation.apply(result_, operand), log);
  }
  return log;
}

platform::Lines PositionalCalculator::square() {
  platform::Lines log;
  if (operator_) {
    log = calculate();
  } else if (!input_.empty()) {
    result_ = takeInput();
  }
  log.push_back("x² " + text(result_));
  conclude(result_ * result_, log);
  return log;
}

void PositionalCalculator::clear() {
  input_.clear();
  result_ = 0;
  operator_.reset();
}

TGrossInt PositionalCalculator::takeInput() {
  const TGrossInt number(mp_int(input_, base_));
  input_.clear();
  return number;
}

std::string PositionalCalculator::text(const TGrossInt& number) const {
  return grouped(digitsOf(number, base_), number < 0);
}

void PositionalCalculator::conclude(const TGrossInt& value, platform::Lines& log) {
  const std::string inBase = digitsOf(value, base_);
  const std::string decimal = digitsOf(value, 10);
  clear();
  if (inBase.size() >= kOverflowLength || decimal.size() >= kOverflowLength) {
    log.emplace_back("Überlauf!");
    return;
  }
  result_ = value;
  const auto show = [&](std::string_view label, const std::string& digits) {
    log.push_back(fmt::format("{} {}", label, grouped(digits, value < 0)));
    if (showDigitCount)
      log.push_back("[" + base::anzahltext(static_cast<std::int64_t>(digits.size()), "Stelle", "Stellen") + "]");
  };
  show("#", inBase);
  if (showDecimal && base_ != 10) show("dezimal #", decimal);
  log.push_back(platform::repeated("…", kSeparatorLength));
}

}  // namespace numbers
