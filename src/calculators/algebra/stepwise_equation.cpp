// A linear equation, solved line by line as at school.

#include <algorithm>
#include <utility>

#include "calculators/algebra/rounding.h"
#include "calculators/frame/calculator.h"
#include "platform/text.h"
#include "terms/term_checker.h"

namespace calculators {
namespace {

using platform::contains;

std::string numberText(double value) { return zahlzutext(value, 1, 6); }
std::string signedText(double value) { return (value > 0 ? "+" : "") + numberText(value); }

/// coefficient·x + constant
struct Side {
  double coefficient = 0;
  double constant = 0;

  std::string text() const {
    std::string result;
    if (coefficient != 0) result = base::faktortext(coefficient, 1, 6) + "x";
    if (constant != 0) result += signedText(constant);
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
    double& sum = term.ends_with('x') ? side.coefficient : side.constant;
    if (term.ends_with('x')) term.remove_suffix(1);
    const auto value = platform::parseReal(term);
    require(value.has_value());
    sum = cleanSum(sum, *value);
  }
  return side;
}

void solveStepwise(TRechenkontext& k, Side left, Side right) {
  const auto announce = [&](std::string_view step) { k.ausgabezeile("{}={} | {}", left.text(), right.text(), step); };
  if (right.coefficient != 0) {
    announce(signedText(-right.coefficient) + "x");
    left.coefficient = cleanSum(left.coefficient, -std::exchange(right.coefficient, 0));
  }
  if (left.coefficient == 0) {
    return k.ausgabezeile(cleanSum(left.constant, -right.constant) == 0 ? "unendlich viele Lösungen" : "keine Lösung");
  }
  if (left.constant != 0) {
    announce(signedText(-left.constant));
    right.constant = cleanSum(right.constant, -std::exchange(left.constant, 0));
  }
  const std::string divisor = numberText(left.coefficient);
  if (divisor != "1") announce(left.coefficient > 0 ? ":" + divisor : ":(" + divisor + ")");
  k.ausgabezeile("x={}", numberText(platform::finite(right.constant / left.coefficient)));
}

void linearEquationInSteps(TRechenkontext& k) {
  const std::string task = platform::replaceAll(platform::toLower(k.text(1)), " ", "");
  require(task.find_first_not_of("0123456789+-=x.,") == task.npos);
  const platform::Lines sides = platform::split(withCoefficients(task), '=');
  if (!contains(task, "x") || sides.size() < 2 || !std::ranges::all_of(sides, terms::termpruefen)) {
    return k.ausgabezeile("Berechnung nur für eine Gleichung in x möglich");
  }
  require(sides.size() == 2);
  const Side left = parseSide(sides[0]);
  const Side right = parseSide(sides[1]);
  k.ausgabezeile("Aufgabe:");
  k.ausgabezeile(task);
  k.ausgabeleerzeile();
  solveStepwise(k, left, right);
}

const Registration registration{{514, linearEquationInSteps, {.wideInput = true}}};

}  // namespace
}  // namespace calculators
