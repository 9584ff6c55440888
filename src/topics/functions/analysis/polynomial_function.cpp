#include "topics/functions/analysis/polynomial_function.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "numbers/bignum/proven_roots.h"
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

/// The factors of a0 to a5 in f(x), f'(x) and f''(x), exactly, with x as typed.
ExactCoefficients factorsOf(int derivative, double x) {
  const numbers::Rational typed = numbers::Rational::ofDouble(x);
  ExactCoefficients factors(kUnknowns);
  for (int k = derivative; k < kUnknowns; ++k) {
    numbers::Rational factor = 1;
    for (int j = 0; j < k - derivative; ++j) factor = factor * typed;
    for (int d = 0; d < derivative; ++d) factor = factor * (k - d);
    factors[k] = factor;
  }
  return factors;
}

/// The equations for a0 to a5, exactly as typed.
struct System {
  std::vector<ExactCoefficients> rows;
  ExactCoefficients right;
  std::vector<double> givenX;

  void add(ExactCoefficients row, double value) {
    rows.push_back(std::move(row));
    right.push_back(numbers::Rational::ofDouble(value));
  }
  std::vector<std::vector<double>> rounded() const {
    std::vector<std::vector<double>> doubles;
    for (const ExactCoefficients& row : rows) {
      doubles.emplace_back();
      for (const numbers::Rational& x : row) doubles.back().push_back(static_cast<double>(x.approximately()));
    }
    return doubles;
  }
};

/// The solution of the system by elimination over the fractions; nothing where it has no single one.
std::optional<ExactCoefficients> solvedExactly(System system) {
  auto& [rows, right, unused] = system;
  const std::size_t n = rows.size();
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t pivot = c;
    while (pivot < n && rows[pivot][c].sign() == 0) ++pivot;
    if (pivot == n) return std::nullopt;
    std::swap(rows[pivot], rows[c]);
    std::swap(right[pivot], right[c]);
    for (std::size_t r = 0; r < n; ++r) {
      if (r == c || rows[r][c].sign() == 0) continue;
      const numbers::Rational factor = rows[r][c] / rows[c][c];
      for (std::size_t j = c; j < n; ++j) rows[r][j] = rows[r][j] - factor * rows[c][j];
      right[r] = right[r] - factor * right[c];
    }
  }
  ExactCoefficients a(n);
  for (std::size_t k = 0; k < n; ++k) a[k] = right[k] / rows[k][k];
  return a;
}

/// The conditions in the order points, f', f'', coefficients; nothing when there are more than six.
std::optional<System> systemOf(const ConditionCells& cells) {
  System system;
  for (int derivative = 0; derivative <= 2; ++derivative) {
    const int column = 2 + 2 * derivative;
    for (int row = 1; row <= kUnknowns; ++row) {
      if (platform::trim(cells[column][row]).empty()) continue;
      const double x = cellValue(cells, column, row);
      system.add(factorsOf(derivative, x), cellValue(cells, column + 1, row));
      system.givenX.push_back(x);
    }
  }
  for (int row = 1; row <= kUnknowns; ++row) {
    if (platform::trim(cells[1][row]).empty()) continue;
    ExactCoefficients factors(kUnknowns);
    factors[kUnknowns - row] = 1;
    system.add(factors, cellValue(cells, 1, row));
  }
  if (system.rows.size() > kUnknowns) return std::nullopt;
  while (system.rows.size() < kUnknowns) system.add(ExactCoefficients(kUnknowns), 0);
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

/// A place or value with three decimals, proven; one that is not 0 never reads as 0.
std::string proven3(const numbers::Rational& x) { return x.measureText(3); }

/// The distinct real zeros of p and their texts; those where p changes its sign alone, with the value of q there, for
/// `changesOnly`.
struct ProvenPlaces {
  std::vector<double> x;
  std::vector<std::string> texts;
};

ProvenPlaces placesOf(const ExactCoefficients& p, const ExactCoefficients& q, bool changesOnly) {
  ProvenPlaces places;
  for (const numbers::ProvenRoot& root : numbers::provenRoots(p, proven3, q)) {
    if (!root.real || (changesOnly && root.multiplicity % 2 == 0)) continue;
    places.x.push_back(root.z.real());
    const std::string place = root.realText.value_or("nicht entschieden");
    places.texts.push_back(changesOnly ? "(" + place + "|" + root.valueText.value_or("nicht entschieden") + ")"
                                       : place);
  }
  return places;
}

/// The areas between neighbouring zeros, whose places are written as the zero line writes them.
void addAreas(platform::Lines& lines, const ProvenPlaces& places, const Coefficients& antiderivative) {
  const std::vector<double>& zeros = places.x;
  const std::vector<std::string>& t3 = places.texts;
  if (zeros.size() < 2) return;
  double sum = 0, absolute = 0;
  for (std::size_t i = 0; i + 1 < zeros.size(); ++i) {
    const double area = valueAt(antiderivative, zeros[i + 1]) - valueAt(antiderivative, zeros[i]);
    sum += area;
    absolute += std::abs(area);
    lines.push_back("Fläche unter f(x) von " + t3[i] + " bis " + t3[i + 1] + "\t" + base::zahlzutext(area, 1, 5));
  }
  const std::string range = t3.front() + " bis " + t3.back() + "\t";
  lines.push_back("Fläche unter f(x) von " + range + base::zahlzutext(sum, 1, 5));
  lines.push_back("absolute Fläche von " + range + base::zahlzutext(absolute, 1, 5));
}

/// The zeros, extreme and inflection points of f from its exact coefficients: the places where f' and f'' change
/// their sign, a saddle and a flat point left out.
void discuss(PolynomialFunction& f, const ExactCoefficients& a, const Coefficients& antiderivative) {
  const auto line = [&f](std::string_view caption, const ProvenPlaces& places) {
    std::string text;
    for (const std::string& place : places.texts) text += place + "; ";
    f.lines.push_back(std::string(caption) + "\t" + (text.empty() ? "keine" : text));
  };
  const ProvenPlaces zeros = placesOf(a, {}, false);
  line("Nullstellen", zeros);
  f.zeros = zeros.x;
  addAreas(f.lines, zeros, antiderivative);
  const ExactCoefficients first = derivativeOf(a);
  const ProvenPlaces extremes = placesOf(first, a, true), inflections = placesOf(derivativeOf(first), a, true);
  line("Extrempunkte", extremes);
  line("Wendepunkte", inflections);
  f.extremes = extremes.x;
  f.inflections = inflections.x;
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
  // The doubles decide as before where the system is too near a singular one; the coefficients are exact.
  std::vector<double> right;
  for (const numbers::Rational& value : system->right) right.push_back(static_cast<double>(value.approximately()));
  const std::optional<ExactCoefficients> exact =
      solveLinearSystem(system->rounded(), right) ? solvedExactly(*system) : std::nullopt;
  if (!exact) {
    f.error = kNoSingleSolution;
    return f;
  }
  f.a.clear();
  for (const numbers::Rational& c : *exact) f.a.push_back(static_cast<double>(c.approximately()));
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
  discuss(f, *exact, antiderivative);
  return f;
}

}  // namespace topics::functions
