#include "topics/functions/analysis/polynomial_function.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "terms/term.h"

namespace topics::functions {
namespace {

constexpr int kUnknowns = 6;
constexpr int kTooManyConditions = 47;
constexpr int kNoSingleSolution = 6;
constexpr const char* kHeading = "Bekannte Größen der ganzrationalen Funktion 5.Grades";

/// How a message names the columns: three of them are headed "x =".
constexpr std::array<std::string_view, 8> kColumnNames = {"",           "a",     "x",           "f(x)",
                                                          "x zu f'(x)", "f'(x)", "x zu f\"(x)", "f\"(x)"};

double cellValue(const ConditionCells& cells, int column, int row) {
  // Within 10^10 the fifth powers and the coefficients stay far from the end of the doubles.
  const ui::FieldRule rule{.takes = ui::Takes::Number, .min = -1e10, .max = 1e10};
  const base::FieldReading reading =
      base::readFieldText(cells[column][row], rule, fmt::format("{} in Zeile {}", kColumnNames[column], row));
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading.value;
}

/// The factors of a0 to a5 in f(x), f'(x) and f''(x).
std::vector<double> factorsOf(int derivative, double x) {
  std::vector<double> factors(kUnknowns);
  for (int k = derivative; k < kUnknowns; ++k) {
    double factor = std::pow(x, k - derivative);
    for (int d = 0; d < derivative; ++d) factor *= k - d;
    factors[k] = factor;
  }
  return factors;
}

struct System {
  std::vector<std::vector<double>> rows;
  std::vector<double> right;
  std::vector<double> givenX;
};

/// The conditions in the order points, f', f'', coefficients; nothing when there are more than six.
std::optional<System> systemOf(const ConditionCells& cells) {
  System system;
  for (int derivative = 0; derivative <= 2; ++derivative) {
    const int column = 2 + 2 * derivative;
    for (int row = 1; row <= kUnknowns; ++row) {
      if (platform::trim(cells[column][row]).empty()) continue;
      const double x = cellValue(cells, column, row);
      system.rows.push_back(factorsOf(derivative, x));
      system.right.push_back(cellValue(cells, column + 1, row));
      system.givenX.push_back(x);
    }
  }
  for (int row = 1; row <= kUnknowns; ++row) {
    if (platform::trim(cells[1][row]).empty()) continue;
    std::vector<double> factors(kUnknowns);
    factors[kUnknowns - row] = 1;
    system.rows.push_back(factors);
    system.right.push_back(cellValue(cells, 1, row));
  }
  if (system.rows.size() > kUnknowns) return std::nullopt;
  while (system.rows.size() < kUnknowns) {
    system.rows.emplace_back(kUnknowns);
    system.right.push_back(0);
  }
  return system;
}

/// f as the list shows it: five decimals, a coefficient of 1 without its factor.
std::string functionText(const Coefficients& a) {
  std::string text;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (std::abs(a[k]) <= 1e-5) continue;
    const std::string number = (a[k] > 0 ? "+" : "") + base::zahlzutextp(a[k], 2, 5);
    const std::string power = k == 0 ? "" : k == 1 ? "*X" : "*X^" + std::to_string(k);
    std::string term = a[k] == 1 ? (k == 0 ? "+1" : "+" + power.substr(1)) : number + power;
    text = term + text;
  }
  if (text.empty()) return "0";
  if (text.front() == '+') text.erase(0, 1);
  for (std::size_t at = text.find("+1*"); at != std::string::npos; at = text.find("+1*", at)) text.replace(at, 3, "+");
  return text;
}

/// A derivative or antiderivative with three decimals; empty when every coefficient rounds to 0.
std::string coefficientText(const Coefficients& c) {
  std::string text;
  for (std::size_t k = c.size(); k-- > 0;) {
    if (base::zahlzutextp(c[k], 1, 3) == "0") continue;
    text += base::zahlmitvorzeichenp(c[k], 1, 3) + (k == 0 ? "" : k == 1 ? "*X" : "*X^" + std::to_string(k));
  }
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  return text;
}

std::string t3(double x) { return base::zahlzutext(x, 1, 3); }

/// The zeros of p at which it changes sign.
std::vector<double> signChanges(const Coefficients& p) {
  const std::vector<double> zeros = realZeros(p);
  std::vector<double> changes;
  for (std::size_t i = 0; i < zeros.size(); ++i) {
    if (changesSignAt(p, zeros, i)) changes.push_back(zeros[i]);
  }
  return changes;
}

void discuss(PolynomialFunction& f, const Coefficients& antiderivative) {
  platform::Lines& lines = f.lines;
  f.zeros = realZeros(f.a);
  std::string zeros;
  for (const double x : f.zeros) zeros += t3(x) + "; ";
  lines.push_back("Nullstellen\t" + (zeros.empty() ? "keine" : zeros));
  if (f.zeros.size() >= 2) {
    double sum = 0, absolute = 0;
    for (std::size_t i = 0; i + 1 < f.zeros.size(); ++i) {
      const double area = valueAt(antiderivative, f.zeros[i + 1]) - valueAt(antiderivative, f.zeros[i]);
      sum += area;
      absolute += std::abs(area);
      lines.push_back("Fläche unter f(x) von " + t3(f.zeros[i]) + " bis " + t3(f.zeros[i + 1]) + "\t" +
                      base::zahlzutext(area, 1, 5));
    }
    const std::string range = t3(f.zeros.front()) + " bis " + t3(f.zeros.back()) + "\t";
    lines.push_back("Fläche unter f(x) von " + range + base::zahlzutext(sum, 1, 5));
    lines.push_back("absolute Fläche von " + range + base::zahlzutext(absolute, 1, 5));
  }
  const auto points = [&](std::string_view caption, const std::vector<double>& xs) {
    std::string text;
    for (const double x : xs) text += "(" + t3(x) + "|" + t3(valueAt(f.a, x)) + "); ";
    lines.push_back(std::string(caption) + "\t" + (text.empty() ? "keine" : text));
  };
  const Coefficients first = derivativeOf(f.a);
  f.extremes = signChanges(first);
  f.inflections = signChanges(derivativeOf(first));
  points("Extrempunkte", f.extremes);
  points("Wendepunkte", f.inflections);
}

}  // namespace

PolynomialFunction polynomialFunction(const ConditionCells& cells) {
  PolynomialFunction f;
  f.lines.push_back(kHeading);
  const std::optional<System> system = systemOf(cells);
  if (!system) {
    f.error = kTooManyConditions;
    return f;
  }
  const std::optional<std::vector<double>> solution = solveLinearSystem(system->rows, system->right);
  if (!solution) {
    f.error = kNoSingleSolution;
    return f;
  }
  f.a = *solution;
  f.givenX = system->givenX;
  for (int k = 0; k < kUnknowns; ++k) {
    f.lines.push_back(fmt::format("Koeffizient a{} =\t{}", k, base::zahlzutext(f.a[k], 2, 5)));
  }
  const Coefficients first = derivativeOf(f.a), second = derivativeOf(first), third = derivativeOf(second);
  const Coefficients antiderivative = antiderivativeOf(f.a);
  const auto shown = [](const Coefficients& c) { return base::shownTerm(coefficientText(c)); };
  f.lines.insert(f.lines.end(),
                 {" ", "Ermittelte Funktionsgleichung", "\tf(x) = y = " + base::shownTerm(functionText(f.a)),
                  "1.Ableitung\tf'(x) = y = " + shown(first), "2.Ableitung\tf\"(x) = y = " + shown(second),
                  "3.Ableitung\tf'\"(x) = y = " + shown(third),
                  "Stammfunktion durch (0;0)\tF(x) = y = " + shown(antiderivative), " "});
  const auto slot = [](const Coefficients& c) { return coefficientText(c).empty() ? std::string() : plotTerm(c); };
  f.slots = {plotTerm(f.a), slot(first), slot(second), slot(third), slot(antiderivative)};
  discuss(f, antiderivative);
  return f;
}

}  // namespace topics::functions
