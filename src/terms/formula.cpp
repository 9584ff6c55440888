#include "terms/formula.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/format.h"
#include "terms/derivative.h"

namespace terms {
namespace {

/// Whether the first value in `text` is the base of a power.
bool startsWithPower(std::string_view text) {
  int depth = 0;
  for (const char c : text) {
    depth += (c == '(') - (c == ')');
    if (depth == 0 && std::string_view("+-*/^").find(c) != std::string_view::npos) return c == '^';
  }
  return false;
}

}  // namespace

std::string termNumber(double value) {
  if (value == 0 || !std::isfinite(value)) return "0";
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific);
  const std::string_view scientific(buffer, written.ptr);
  const std::size_t e = scientific.find('e');
  std::string digits(scientific.substr(0, e));
  std::erase(digits, '.');
  int point = 1 + std::stoi(std::string(scientific.substr(e + 1)));  // digits before the decimal point
  if (point <= 0) {
    digits.insert(0, static_cast<std::size_t>(-point) + 1, '0');
    point = 1;
  }
  if (static_cast<std::size_t>(point) >= digits.size()) {
    digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    digits.insert(static_cast<std::size_t>(point), 1, '.');
  }
  return value < 0 ? '-' + digits : digits;
}

Formula Formula::number(double value) {
  if (value == 0) return Formula("0");
  const double magnitude = std::abs(value);
  const int leadingZeros = std::max(0, -1 - static_cast<int>(std::floor(std::log10(magnitude))));
  std::string digits = fmt::format("{:.{}f}", magnitude, 10 + leadingZeros);
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.ends_with('.')) digits.pop_back();
  return {std::move(digits), Level::kAtom, value < 0};
}

Formula Formula::call(std::string_view function, const Formula& argument) {
  return Formula(std::string(function) + argument.bracketed());
}

Formula Formula::grouped() const { return level_ == Level::kAtom ? *this : Formula(bracketed()); }

Formula Formula::raisedTo(const Formula& exponent) const {
  return {operand(Level::kAtom) + '^' + exponent.operand(Level::kAtom), Level::kPower};
}

std::string Formula::bracketed() const {
  // Behind a bracket a minus sign binds tighter than "^", except before X; "0-" keeps it a subtraction.
  const std::string inner = text();
  const bool needsZero = inner.starts_with('-') && !inner.starts_with("-X^") && startsWithPower(inner.substr(1));
  return (needsZero ? "(0" : "(") + inner + ')';
}

std::string Formula::operand(Level level) const { return negative_ || level_ < level ? bracketed() : text_; }

std::string Formula::leadingOperand() const { return level_ == Level::kSum ? bracketed() : text_; }

Formula operator-(Formula a) {
  if (a.level_ == Formula::Level::kSum) a = a.grouped();
  a.negative_ = !a.negative_ && !a.isZero();
  return a;
}

Formula operator+(const Formula& a, const Formula& b) {
  if (a.isZero()) return b;
  if (b.isZero()) return a;
  const std::string right = b.text();
  return {a.text() + (right.starts_with('-') ? "" : "+") + right, Formula::Level::kSum};
}

Formula operator-(const Formula& a, const Formula& b) { return a == b ? Formula("0") : a + -b; }

Formula operator*(const Formula& a, const Formula& b) {
  using Level = Formula::Level;
  if (a.isZero() || b.isOne()) return a;
  if (b.isZero()) return b;
  if (a.text_ == "1") return a.negative_ ? -b : b;
  const std::string right = b.operand(Level::kProduct);
  return {a.leadingOperand() + (right.starts_with("1/") ? right.substr(1) : '*' + right), Level::kProduct, a.negative_};
}

Formula operator/(const Formula& a, const Formula& b) {
  using Level = Formula::Level;
  if (!b.isZero()) {
    if (a.isZero() || b.isOne()) return a;
    if (a == b) return Formula("1");
  }
  return {a.leadingOperand() + '/' + b.operand(Level::kPower), Level::kQuotient, a.negative_};
}

}  // namespace terms
