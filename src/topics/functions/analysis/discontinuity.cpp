#include "topics/functions/analysis/discontinuity.h"

#include "base/number_text.h"
#include "terms/derivative.h"
#include "topics/functions/analysis/real_polynomial.h"

namespace topics::functions {
namespace {

std::string c(double v) { return base::zahlzutextp(v, 1, 1); }
std::string s(double v) { return base::zahlmitvorzeichenp(v, 1, 1); }
/// For what division leaves: as many decimals as it needs.
std::string exact(double v) { return base::zahlzutextp(v, 1, 10); }
std::string signedExact(double v) { return base::zahlmitvorzeichenp(v, 1, 10); }

std::string termOf(const DiscontinuityInput& input) {
  const auto& a = input.a;
  std::string numerator;
  if (a[3] != 0) {
    numerator = c(a[3]) + "*X^3" + s(a[2]) + "*X^2" + s(a[1]) + "*X" + s(a[0]);
  } else if (a[2] != 0) {
    numerator = c(a[2]) + "*X^2" + s(a[1]) + "*X" + s(a[0]);
  } else {
    numerator = c(a[1]) + "*X" + s(a[0]);
  }
  std::string term = "(" + numerator + ")/(X" + s(input.b) + ")" + (input.squared ? "^2" : "");
  terms::termvereinfachen(term);
  return term;
}

/// p divided by x + b, without the remainder, which is p(-b).
Coefficients dividedByLinear(const Coefficients& p, double b) {
  Coefficients quotient(p.size() - 1);
  double carry = 0;
  for (std::size_t k = p.size(); k-- > 1;) {
    carry = p[k] - b * carry;
    quotient[k - 1] = carry;
  }
  return quotient;
}

/// The quotient of degree 2 as the plot window reads it, every summand written.
std::string fullQuadratic(Coefficients q) {
  q.resize(3);
  return exact(q[2]) + "*X^2" + signedExact(q[1]) + "*X" + signedExact(q[0]);
}

std::string asymptoteOf(Coefficients q) {
  q.resize(3);
  std::string text;
  if (q[2] != 0) text += exact(q[2]) + "*X^2";
  if (q[1] != 0) text += signedExact(q[1]) + "*X";
  if (q[0] != 0) text += signedExact(q[0]);
  if (text.starts_with('+')) text.erase(0, 1);
  return text;
}

bool isZero(const Coefficients& p) {
  for (const double c : p) {
    if (c != 0) return false;
  }
  return true;
}

}  // namespace

Discontinuity discontinuityOf(const DiscontinuityInput& input) {
  const Coefficients numerator(input.a.begin(), input.a.end());
  const double b = input.b;
  const int order = input.squared ? 2 : 1;
  Discontinuity d{.term = termOf(input), .at = -b};
  const Coefficients quotient = dividedByLinear(numerator, b);
  if (!input.squared) d.asymptote = asymptoteOf(quotient);

  const int zeros = isZero(numerator) ? order : zeroMultiplicity(numerator, -b);
  Coefficients reduced = numerator;
  for (int k = 0; k < std::min(zeros, order); ++k) reduced = dividedByLinear(reduced, b);
  if (zeros >= order) {
    d.reduced = fullQuadratic(reduced);
    d.limit = valueAt(reduced, -b);
    return d;
  }
  // f = r(x)/(x + b)^k with r(-b) ≠ 0: right of -b the sign of r, left of it that times (-1)^k.
  d.pole = true;
  const int k = order - zeros;
  d.rightSign = valueAt(reduced, -b) > 0 ? 1 : -1;
  d.leftSign = k % 2 == 0 ? d.rightSign : -d.rightSign;
  return d;
}

}  // namespace topics::functions
