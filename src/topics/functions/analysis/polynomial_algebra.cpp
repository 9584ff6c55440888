#include "topics/functions/analysis/polynomial_algebra.h"

#include "base/number_text.h"
#include "numbers/mp/modular.h"

namespace topics::functions {
namespace {

using numbers::mp_int;

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string rightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

/// One summand: its sign with a blank in front, then the number, or X alone for ±1.
std::string summandOf(bool positive, bool one, bool minusOne, const std::string& number, int power) {
  std::string text = positive ? " +" + number : " " + number;
  if (power == 0) return text;
  if (one) return " +X" + (power >= 2 ? "^" + std::to_string(power) : "");
  if (minusOne) return " -X" + (power >= 2 ? "^" + std::to_string(power) : "");
  return text + "*X" + (power >= 2 ? "^" + std::to_string(power) : "");
}

std::string rawTerm(const IntegerPolynomial& p) {
  std::string term;
  for (int power = p.degree(); power >= 0; --power) {
    const mp_int c = p[power];
    if (c.isZero()) continue;
    term += summandOf(c.sign() > 0, c == 1, c == -1, rightAligned(c.toString(), 2), power);
  }
  return term.empty() ? "0" : term;
}

/// One blank in front goes, then one plus.
std::string withoutLeadingSign(std::string term) {
  if (term.starts_with(' ')) term.erase(0, 1);
  if (term.starts_with('+')) term.erase(0, 1);
  return term;
}

std::string withoutLeadingBlanks(std::string term) {
  while (term.size() > 1 && term.front() == ' ') term.erase(0, 1);
  return term;
}

/// "(X + 1)", or "X" for x itself.
std::string bracketedFactor(const IntegerPolynomial& p) {
  return p == IntegerPolynomial({0, 1}) ? "X" : "(" + factorTerm(p) + ")";
}

void add(platform::Lines& lines, std::string_view text) { lines.push_back("  " + displayForm(text)); }

void addDivision(PolynomialReport& report, const IntegerPolynomial& a, const IntegerPolynomial& b,
                 std::string_view names, std::string& slot) {
  const std::string heading = "Quotient der Polynome " + std::string(names);
  if (b.degree() == 0) {
    add(report.lines, heading + "\tkein Ergebnis");
    slot.clear();
    return;
  }
  const LongDivision division = longDivide(a, b);
  add(report.lines, heading);
  slot = polynomialTerm(division.quotient);
  add(report.lines, slot);
  add(report.lines, "Restpolynom bei Division " + std::string(names));
  add(report.lines, polynomialTerm(division.remainder));
}

std::string identity(const IntegerPolynomial& a, const IntegerPolynomial& b, std::string_view nameA,
                     std::string_view nameB) {
  const PseudoDivision division = pseudoDivide(a, b);
  return division.k.toString() + " * " + std::string(nameA) + " = (" + polynomialTerm(division.quotient) + ") " +
         std::string(nameB) + " + (" + polynomialTerm(division.remainder) + ")";
}

}  // namespace

std::string polynomialTerm(const IntegerPolynomial& p) { return withoutLeadingSign(rawTerm(p)); }

std::string factorTerm(const IntegerPolynomial& p) {
  std::string term = withoutLeadingBlanks(rawTerm(p));
  if (term.starts_with('+')) term.erase(0, 1);
  return withoutLeadingBlanks(term);
}

std::string realPolynomialTerm(const std::vector<double>& coefficients) {
  std::string term;
  for (int power = static_cast<int>(coefficients.size()) - 1; power >= 0; --power) {
    const double c = coefficients[power];
    if (c == 0) continue;
    term += summandOf(c > 0, c == 1, c == -1, base::zahlzutextp(c, 2, 4), power);
  }
  return withoutLeadingSign(term.empty() ? "0" : term);
}

std::string displayForm(std::string_view term) {
  std::string text(term);
  for (char& c : text) {
    if (c == 'X') c = 'x';
  }
  std::erase(text, '*');
  replaceAll(text, "^2", "²");
  replaceAll(text, "^3", "³");
  return platform::trim(text);
}

std::optional<std::string> factorLine(std::string_view name, const IntegerPolynomial& p) {
  if (p.isZero()) return std::nullopt;
  // The constant factor: positive unless the polynomial is a single term.
  mp_int g = p.leading();
  for (int power = p.degree() - 1; power >= 0; --power) {
    if (!p[power].isZero()) g = numbers::gcd(g, p[power]);
  }
  IntegerPolynomial rest = *exactQuotient(p, IntegerPolynomial({g}));
  std::string factors;
  for (const IntegerPolynomial& found : searchFactors(rest).factors) {
    IntegerPolynomial factor = primitivePart(found);
    g *= content(found);  // with the sign that turns the factor's leading coefficient positive
    factors += bracketedFactor(factor);
    rest = *exactQuotient(rest, found);
  }
  if (rest.leading().isNegative()) {
    rest = -rest;
    g = -g;
  }
  if (rest.degree() == 0) {
    g *= rest.leading();
  } else {
    factors += bracketedFactor(rest);
  }
  for (std::size_t count = 8; count >= 2; --count) {
    if (factors.starts_with(std::string(count, 'X'))) {
      factors.replace(0, count, "X^" + std::to_string(count));
      break;
    }
  }
  std::string constant = g == 1 ? "" : g == -1 ? "-" : g.toString();
  if (factors.empty()) constant = g.toString();
  return displayForm(std::string(name) + " = " + constant + factors);
}

PolynomialReport polynomialReport(const IntegerPolynomial& a, const IntegerPolynomial& b) {
  PolynomialReport report;
  platform::Lines& lines = report.lines;
  const auto polynomial = [&](std::string_view heading, const IntegerPolynomial& p, std::string& slot) {
    add(lines, heading);
    slot = polynomialTerm(p);
    add(lines, slot);
  };
  polynomial("Polynom A(x)", a, report.slots[0]);
  if (const auto line = factorLine("A(x)", a)) add(lines, *line);
  polynomial("Polynom B(x)", b, report.slots[1]);
  if (const auto line = factorLine("B(x)", b)) add(lines, *line);
  polynomial("Summe der Polynome", a + b, report.slots[2]);
  polynomial("Produkt der Polynome", a * b, report.slots[3]);
  addDivision(report, a, b, "A(x)/B(x)", report.slots[4]);
  addDivision(report, b, a, "B(x)/A(x)", report.slots[5]);
  if (!a.isZero() && !b.isZero()) {
    const IntegerPolynomial divisor = greatestCommonDivisor(a, b);
    polynomial("ggT(A,B)", divisor, report.slots[6]);
    add(lines, "kgV(A,B)");
    add(lines, polynomialTerm(*exactQuotient(a * b, divisor)));
  }
  add(lines, "Faktordarstellung");
  add(lines, identity(a, b, "A(x)", "B(x)"));
  add(lines, identity(b, a, "B(x)", "A(x)"));
  return report;
}

}  // namespace topics::functions
