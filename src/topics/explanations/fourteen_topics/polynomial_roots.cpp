#include "topics/explanations/fourteen_topics/polynomial_roots.h"

#include <optional>

#include "numbers/bignum/proven_roots.h"
#include "numbers/bignum/rational.h"
#include "platform/text.h"

namespace topics::explanations {
namespace {

constexpr char kUndecided[] = "nicht entschieden";

/// Seven decimals; a value that rounds to 0 but is none with its power of ten, so that the roots ±10^-9·i of
/// x² + 10^-18 are no two lines "0".
std::string partText(const numbers::Rational& x) {
  return platform::replaceAll(x.measureText(kShownDecimals), "E", "·10^");
}

}  // namespace

Coefficients derivative(const Coefficients& a) {
  Coefficients result{};
  for (int k = 0; k < 10; ++k) result[k] = (k + 1) * a[k + 1];
  return result;
}

PolynomialRoots komplexnullstellen(const Coefficients& a) {
  std::vector<numbers::Rational> exact;
  for (const double c : a) exact.push_back(numbers::Rational::ofDouble(c));
  PolynomialRoots result;
  for (const numbers::ProvenRoot& root : numbers::provenRoots(exact, partText)) {
    const int multiplicity = static_cast<int>(root.multiplicity);
    const std::string re = root.realText.value_or(kUndecided);
    result.complete = result.complete && root.realText && (root.real || root.imaginaryText);
    if (root.real) {
      result.roots.push_back({{root.z.real(), 0}, multiplicity, re, ""});
      continue;
    }
    const std::string im = root.imaginaryText.value_or(kUndecided);
    result.roots.push_back({root.z, multiplicity, re, "+" + im});
    result.roots.push_back({std::conj(root.z), multiplicity, re, "-" + im});
  }
  return result;
}

}  // namespace topics::explanations
