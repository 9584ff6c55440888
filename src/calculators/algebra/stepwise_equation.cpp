// A linear equation, solved line by line as at school.

#include <algorithm>
#include <utility>

#include "calculators/frame/calculator.h"
#include "numbers/bignum/rational.h"
#include "platform/text.h"
#include "terms/term_checker.h"

namespace calculators {
namespace {

using numbers::Rational;
using platform::contains;

std::string numberText(const Rational& value) { return value.shownText(6); }
std::string signedText(const Rational& value) { return (value.sign() > 0 ? "+" : "") + numberText(value); }

/// coefficient·x + constant, exactly: 0.1 + 0.2 is 0.3, and a number keeps all the digits that were typed.
struct Side {
  Rational coefficient;
  Rational constant;

  std::string text() const {
    std::string result;
    if (coefficient.sign() != 0) result = (numberText(coefficient) == "1" ? "" : numberText(coefficient)) + "x";
    if (constant.sign() != 0) result += signedText(constant);
    return result.empty() ? "0" : result;
  }
};

/// Writes "1x" for every x that has no number.
std::string withCoefficients(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (c == 'x' && (result.empty() || contains("+-=", {&result.back(), 1}))) result += '1';
    result += c;
  }
  return result;
}

Side parseSide(std::string_view text) {
  Side side;
  while (!text.empty()) {
    std::string_view term = text.substr(0, text.find_first_of("+-", 1));
    text.remove_prefix(term.size());
    Rational& sum = term.ends_with('x') ? side.coefficient : side.constant;
    if (term.ends_with('x')) term.remove_suffix(1);
    const std::optional<Rational> value = Rational::parseDecimal(term);
    require(value.has_value());
    sum = sum + *value;
  }
  return side;
}

void solveStepwise(TRechenkontext& k, Side left, Side right) {
  const auto announce = [&](std::string_view step) { k.ausgabezeile("{}={} | {}", left.text(), right.text(), step); };
  if (right.coefficient.sign() != 0) {
    announce(signedText(-right.coefficient) + "x");
    left.coefficient = left.coefficient - std::exchange(right.coefficient, 0);
  }
  if (left.coefficient.sign() == 0) {
    return k.ausgabezeile(left.constant == right.constant ? "unendlich viele Lösungen" : "keine Lösung");
  }
  if (left.constant.sign() != 0) {
    announce(signedText(-left.constant));
    right.constant = right.constant - std::exchange(left.constant, 0);
  }
  const std::string divisor = numberText(left.coefficient);
  if (divisor != "1") announce(left.coefficient.sign() > 0 ? ":" + divisor : ":(" + divisor + ")");
  k.ausgabezeile("x={}", numberText(right.constant / left.coefficient));
}

/// Ends the run with the form of the equations that the input takes.
[[noreturn]] void refuseEquation(const TRechenkontext& k) {
  throw TRechenkontext::Refused{
      fmt::format("{}: erlaubt ist eine Gleichung in x aus Zahlen, x, + und - mit einem = dazwischen, etwa 3x+4=2x-1.",
                  k.eingabename(1))};
}

void linearEquationInSteps(TRechenkontext& k) {
  const std::string task = platform::replaceAll(platform::toLower(k.text(1)), " ", "");
  if (task.find_first_not_of("0123456789+-=x.,") != task.npos) refuseEquation(k);
  const platform::Lines sides = platform::split(withCoefficients(task), '=');
  if (!contains(task, "x") || sides.size() < 2 || !std::ranges::all_of(sides, terms::termpruefen)) {
    return k.ausgabezeile("Berechnung nur für eine Gleichung in x möglich");
  }
  if (sides.size() != 2) refuseEquation(k);
  Side left, right;
  try {
    left = parseSide(sides[0]);
    right = parseSide(sides[1]);
  } catch (const platform::MathError&) {
    refuseEquation(k);
  }
  k.ausgabezeile("Aufgabe:");
  k.ausgabezeile(task);
  k.ausgabeleerzeile();
  solveStepwise(k, left, right);
}

const Registration registration{{514, linearEquationInSteps, {.wideInput = true}}};

}  // namespace
}  // namespace calculators
