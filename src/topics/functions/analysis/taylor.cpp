#include "topics/functions/analysis/taylor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/number_text.h"
#include "platform/format.h"
#include "terms/derivative.h"
#include "terms/term.h"

namespace topics::functions {
namespace {

constexpr int kHighestDegree = 20;
constexpr std::size_t kLongestText = 250;
constexpr int kDeepestNesting = 8;
constexpr int kMostRows = 10000;
constexpr int kMalformedTerm = 27;
constexpr int kDependsOnP = 89;
constexpr std::int64_t kLargestInteger = 2147483647;

/// Whether the term reads the parameter P: its value changes with P.
bool dependsOnP(const terms::Term& f) {
  const double saved = terms::termspeicher.P;
  terms::termspeicher.P = 1;
  const terms::TermValue one = f.evaluate(1);
  terms::termspeicher.P = 1.414159;
  const terms::TermValue other = f.evaluate(1);
  terms::termspeicher.P = saved;
  return one.status != other.status || one.value != other.value;
}

/// The summand of degree k as the list writes it: the derivative's value over k!, times (X - x0)^k.
std::string shownSummand(double derivative, std::int64_t factorial, double realFactorial, int k, double x0) {
  std::string text = (derivative > 0 ? "+" : "") + base::zahlzutextp(derivative, 3, 4);
  if (realFactorial < kLargestInteger) {
    text += k == 1 ? "*" : "/" + std::to_string(factorial) + "*";
  } else {
    text += "/" + base::zahlzutextp(realFactorial, 2, 0) + "*";
  }
  text += x0 == 0 ? "X" : "(X" + std::string(-x0 > 0 ? "+" : "") + base::zahlzutextp(-x0, 2, 2) + ")";
  return k > 1 ? text + "^" + std::to_string(k) : text;
}

std::string exactSummand(double coefficient, int k, double x0) {
  std::string text = (coefficient > 0 ? "+" : "") + base::exactNumberText(coefficient) + "*";
  text += x0 == 0 ? "X" : "(X" + std::string(-x0 > 0 ? "+" : "") + base::exactNumberText(-x0) + ")";
  return k > 1 ? text + "^" + std::to_string(k) : text;
}

std::string withoutLeadingPlus(std::string text) {
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  return text;
}

/// Each summand shown once: a polynomial that looks like the one before it adds nothing.
void addUnique(std::vector<TaylorPolynomial>& list, TaylorPolynomial polynomial) {
  const bool known = std::ranges::any_of(list, [&](const auto& p) { return p.shown == polynomial.shown; });
  if (!known) list.push_back(std::move(polynomial));
}

}  // namespace

TaylorExpansion taylorPolynomials(std::string_view f, double x0) {
  const terms::Term term(f);
  if (platform::trim(f).empty() || term.evaluate(1.0001).status == terms::kMalformed) return {.error = kMalformedTerm};
  if (dependsOnP(term)) return {.error = kDependsOnP};
  const terms::TermValue value = term.evaluate(x0);
  if (!value.usable()) {
    return {.failure =
                fmt::format("Die Funktion ist an der Stelle x0 = {} nicht definiert.", base::zahlzutext(x0, 1, 6))};
  }
  TaylorExpansion expansion;
  TaylorPolynomial p;
  if (value.value != 0) p = {base::zahlzutextp(value.value, 3, 4), base::exactNumberText(value.value)};
  std::string derivative(f);
  std::int64_t factorial = 1;
  double realFactorial = 1;
  for (int k = 1; k <= kHighestDegree; ++k) {
    derivative = terms::ableitung(derivative);
    factorial *= k;
    realFactorial *= k;
    if (derivative.empty() || derivative.size() > kLongestText) break;
    const terms::TermValue d = terms::Term(derivative).evaluate(x0);
    if (!d.usable()) break;
    if (d.value != 0) {
      // A derivative that shows as 0, such as cos(π/2) = 6e-17, is left out of the list's text: "-0" has lost its
      // sign, and "0/6" after "^2" would read as "^20/6".
      if (base::zahlzutextp(d.value, 3, 4) != "0") p.shown += shownSummand(d.value, factorial, realFactorial, k, x0);
      p.exact += exactSummand(d.value / realFactorial, k, x0);
    }
    const TaylorPolynomial q{withoutLeadingPlus(p.shown), withoutLeadingPlus(p.exact)};
    if (q.shown.size() > kLongestText || std::ranges::count(derivative, '(') > kDeepestNesting) break;
    if (!q.shown.empty()) addUnique(expansion.polynomials, q);
  }
  if (expansion.polynomials.empty()) expansion.polynomials.push_back({"0", "0"});
  return expansion;
}

Comparison compareWithFunction(std::string_view f, std::string_view p, double a, double b, double dx) {
  if (!(dx > 0)) dx = 0.1;
  if (b >= a && (b - a) / dx >= kMostRows) {
    return {.error = fmt::format("Mit der Schrittweite {} entstehen mehr als {} Zeilen. Wählen Sie ein größeres dx.",
                                 base::zahlzutext(dx, 1, 8), kMostRows)};
  }
  const terms::Term function(f), polynomial(p);
  Comparison comparison;
  // A little room above b, so that b itself is reached through rounded steps.
  for (int i = 0; a + i * dx <= b + dx * 1e-9; ++i) {
    const double x = a + i * dx;
    const terms::TermValue y = function.evaluate(x), approximation = polynomial.evaluate(x);
    if (y.status != terms::kValid || approximation.status != terms::kValid) continue;
    const double deviation = y.value - approximation.value;
    const std::string percent = y.value == 0 ? "-" : base::zahlzutext(deviation * 100 / y.value, 1, 3) + " %";
    comparison.lines.push_back(fmt::format("   {}\t{}\t{}\t{}\t{}", base::zahlzutext(x, 1, 5),
                                           base::zahlzutext(y.value, 1, 5), base::zahlzutext(approximation.value, 1, 5),
                                           base::zahlzutext(deviation, 1, 7), percent));
  }
  return comparison;
}

std::vector<StoredSeries> storedSeries(const platform::Lines& catalogue) {
  std::vector<StoredSeries> sections;
  bool open = false;
  for (const std::string& line : catalogue) {
    if (line.starts_with('[')) {
      const std::string name = line.size() >= 2 ? line.substr(1, line.size() - 2) : "";
      open = name != "#" && !name.empty();
      if (open) sections.push_back({name, {}});
    } else if (open && !platform::trim(line).empty()) {
      sections.back().polynomials.push_back(line);
    }
  }
  return sections;
}

}  // namespace topics::functions
