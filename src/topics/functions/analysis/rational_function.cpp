#include "topics/functions/analysis/rational_function.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "base/number_text.h"
#include "base/place_text.h"
#include "base/polynomial_text.h"
#include "platform/error.h"
#include "terms/derivative.h"
#include "topics/functions/analysis/real_polynomial.h"

namespace topics::functions {
namespace {

constexpr int kNoFunction = 38;
constexpr const char* kOutOfRange = "Mit diesen Koeffizienten verlässt die Rechnung den Zahlenbereich.";

bool allFinite(const Coefficients& p) {
  return std::all_of(p.begin(), p.end(), [](double c) { return std::isfinite(c); });
}

Coefficients times(const Coefficients& a, const Coefficients& b) {
  if (a.empty() || b.empty()) return {};
  Coefficients product(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
  }
  return product;
}

/// a - factor·b, cut to the given degree: the powers above it cancel in exact arithmetic.
Coefficients minus(Coefficients a, const Coefficients& b, double factor, std::size_t degree) {
  a.resize(std::max(a.size(), b.size()));
  for (std::size_t i = 0; i < b.size(); ++i) a[i] -= factor * b[i];
  a.resize(degree + 1);
  return a;
}

/// The polynomial part of a/b, for b of degree 1 or more.
Coefficients quotientOf(Coefficients a, Coefficients b) {
  while (!b.empty() && b.back() == 0) b.pop_back();
  while (!a.empty() && a.back() == 0) a.pop_back();
  if (a.size() < b.size()) return {0};
  Coefficients quotient(a.size() - b.size() + 1);
  for (std::size_t k = quotient.size(); k-- > 0;) {
    quotient[k] = a[k + b.size() - 1] / b.back();
    for (std::size_t j = 0; j < b.size(); ++j) a[k + j] -= quotient[k] * b[j];
  }
  return quotient;
}

/// A coefficient as the texts write it, with four decimals.
std::string coefficientText(double c) { return base::zahlzutextp(c, 2, 4); }

/// The coefficients with those that the texts write as 0 made 0: the function computed is the function shown, and
/// 1e-300·X³ over X² - 2 is no function but 0.
RationalCoefficients asWritten(RationalCoefficients c) {
  for (double& a : c) {
    if (writtenAsZero(a)) a = 0;
  }
  return c;
}

/// The summands as the list shows them, highest power first: "+0.5·X^2", with a middle dot as the product sign and
/// four decimals.
std::string summands(const Coefficients& p) {
  std::string text;
  for (std::size_t k = p.size(); k-- > 0;) {
    // What rounds to 0, such as what is left of a cancellation, is left out.
    const std::string number = coefficientText(p[k]);
    if (number == "0") continue;
    text += (p[k] > 0 ? "+" : "") + number;
    if (k >= 1) text += "·X";
    if (k >= 2) text += "^" + std::to_string(k);
  }
  return text;
}

std::string simplified(std::string text) {
  terms::termvereinfachen(text);
  return text;
}

/// "(N)/(h)^power", "0" when N has no summand; `factor` stands in front of the bracket.
std::string derivativeText(const Coefficients& numerator, std::string_view denominator, int power,
                           std::string_view factor = "") {
  const std::string terms = simplified(summands(numerator));
  if (terms.empty()) return "0";
  return std::string(factor) + "(" + terms + ")/" + std::string(denominator) + "^" + std::to_string(power);
}

std::string rootText(double x) { return base::zahlzutext(x, 2, 5); }

/// The points of one list at `xs`: two places never read alike.
std::string pointsText(const std::vector<double>& xs, const std::function<double(double)>& y) {
  const base::PlaceTexts place(std::span<const double>(xs), 4);
  std::string text;
  for (const double x : xs) text += "(" + place(x, 2) + " | " + base::zahlzutext(y(x), 2, 4) + "); ";
  return text;
}

std::string listOrNone(const std::string& list) { return list.empty() ? "keine" : list; }

struct Parts {
  Coefficients g, h;
  Coefficients n1, n2, n3;                             ///< f' = n1/h², f'' = n2/h³, f''' = 6·n3/h⁴
  ExactCoefficients exactG, exactH, exactN1, exactN2;  ///< the same with the coefficients as typed, exactly
};

Parts partsOf(const RationalCoefficients& c) {
  Parts parts{.g = {c[3], c[2], c[1], c[0]}, .h = {c[7], c[6], c[5], c[4]}};
  const Coefficients dh = derivativeOf(parts.h);
  parts.n1 = minus(times(derivativeOf(parts.g), parts.h), times(parts.g, dh), 1, 4);
  parts.n2 = minus(times(derivativeOf(parts.n1), parts.h), times(parts.n1, dh), 2, 6);
  parts.n3 = minus(times(derivativeOf(parts.n2), parts.h), times(parts.n2, dh), 3, 8);
  for (double& a : parts.n3) a /= 6;
  parts.exactG = exactCoefficients(parts.g);
  parts.exactH = exactCoefficients(parts.h);
  const ExactCoefficients exactDh = derivativeOf(parts.exactH);
  parts.exactN1 =
      differenceOf(productOf(derivativeOf(parts.exactG), parts.exactH), productOf(parts.exactG, exactDh), 1);
  parts.exactN2 =
      differenceOf(productOf(derivativeOf(parts.exactN1), parts.exactH), productOf(parts.exactN1, exactDh), 2);
  return parts;
}

bool hasFunction(const RationalCoefficients& c) {
  const bool numeratorZero = c[0] == 0 && c[1] == 0 && c[2] == 0 && c[3] == 0;
  const bool denominatorConstant = c[4] == 0 && c[5] == 0 && c[6] == 0;
  return !numeratorZero && !denominatorConstant;
}

/// The distinct real zeros of p, decided exactly with the coefficients as typed, else from the roots of all at once;
/// with `changing` only those where p changes its sign.
std::vector<double> zerosOf(const ExactCoefficients& exact, const Coefficients& p, bool changing) {
  const std::optional<std::vector<ExactZero>> decided = exactZeros(exact);
  std::vector<double> zeros;
  if (!decided) {
    const std::vector<double> all = realZeros(p);
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (!changing || changesSignAt(p, all, i)) zeros.push_back(all[i]);
    }
    return zeros;
  }
  for (const ExactZero& zero : *decided) {
    if (zero.signChange || !changing) zeros.push_back(zero.x);
  }
  return zeros;
}

/// The zeros of p where it changes sign and f is defined: not at a zero of h.
std::vector<double> signChangesOf(const ExactCoefficients& exact, const Coefficients& p,
                                  const std::vector<double>& zerosOfH) {
  std::vector<double> changes = zerosOf(exact, p, true);
  std::erase_if(changes, [&zerosOfH](double x) { return std::ranges::find(zerosOfH, x) != zerosOfH.end(); });
  return changes;
}

class Discussion {
 public:
  Discussion(const Parts& parts, RationalFunction& f)
      : p_(parts), f_(f), zerosOfH_(zerosOf(parts.exactH, parts.h, false)) {}

  void run() {
    const std::string numerator = "(" + simplified(summands(p_.g)) + ")";
    denominator_ = "(" + simplified(summands(p_.h)) + ")";
    f_.lines = {"Funktion\tf(X) = " + base::shownTerm(numerator + "/" + denominator_), " "};
    zeros();
    discontinuities();
    f_.lines.push_back(" ");
    f_.lines.push_back("1.Ableitung\tf'(X) = " + base::shownTerm(derivativeText(p_.n1, denominator_, 2)));
    extremes();
    f_.lines.push_back(" ");
    f_.lines.push_back("2.Ableitung\tf\"(X) = " + base::shownTerm(derivativeText(p_.n2, denominator_, 3)));
    f_.lines.push_back(" ");
    f_.lines.push_back("3.Ableitung\tf'\"(X) = " + base::shownTerm(derivativeText(p_.n3, denominator_, 4, "6·")));
    inflections();
    asymptote();
  }

 private:
  /// f(x) from the exact values of g and h, where those of the doubles cancel their digits near a zero of h.
  double valueAt(double x) const { return quotientAt(p_.exactG, p_.exactH, 1, x); }
  static double quotientAt(const ExactCoefficients& n, const ExactCoefficients& h, int power, double x) {
    const numbers::Rational hx = topics::functions::valueAt(h, x);
    numbers::Rational d = 1;
    for (int k = 0; k < power; ++k) d = d * hx;
    return static_cast<double>((topics::functions::valueAt(n, x) / d).approximately());
  }

  void zeros() {
    std::vector<double> zeros = zerosOf(p_.exactG, p_.g, false);
    std::erase_if(zeros, [this](double x) { return std::ranges::find(zerosOfH_, x) != zerosOfH_.end(); });
    // Two zeros never read alike: 1 ± 10^-5 not both as 1.
    const base::PlaceTexts place(std::span<const double>(zeros), 5);
    std::string list;
    for (const double x : zeros) list += place(x, 2) + "; ";
    f_.lines.push_back("Nullstellen\t" + listOrNone(list));
  }

  /// Whether g vanishes at the zero x of h at least as often as h, exactly where the zeros of h are decided so.
  bool holeAt(double x) const {
    const std::optional<std::vector<ExactZero>> zeros = exactZeros(p_.exactH);
    if (!zeros) return zeroMultiplicity(p_.g, x) >= zeroMultiplicity(p_.h, x);
    const auto zero = std::ranges::find(*zeros, x, &ExactZero::x);
    return zero != zeros->end() && exactMultiplicityAt(p_.exactG, p_.exactH, *zero) >= zero->multiplicity;
  }

  /// A zero of h is a pole unless g vanishes there at least as often: then f has a hole.
  void discontinuities() {
    std::string list;
    for (const double x : zerosOfH_) {
      if (holeAt(x)) {
        list += "Loch bei " + rootText(x) + "; ";
      } else {
        list += "Pol bei " + rootText(x) + "; ";
        f_.poles.push_back(x);
      }
    }
    f_.lines.push_back("Unstetigkeiten\t" + listOrNone(list));
  }

  void extremes() {
    const std::string list =
        pointsText(signChangesOf(p_.exactN1, p_.n1, zerosOfH_), [this](double x) { return valueAt(x); });
    f_.lines.push_back("Extrempunkte\t" + listOrNone(list));
  }

  void inflections() {
    const std::vector<double> places = signChangesOf(p_.exactN2, p_.n2, zerosOfH_);
    const std::string list = pointsText(places, [this](double x) { return valueAt(x); });
    platform::Lines tangents;
    for (const double x : places) {
      const double y = valueAt(x);
      const double m = quotientAt(p_.exactN1, p_.exactH, 2, x);
      const double line[] = {y - x * m, m};
      tangents.push_back(
          std::string(tangents.empty() ? "Wendetangente" : "") +
          "\tY = " + base::polynomtext(line, {.decimals = 4, .constantDecimals = 4, .variable = "X", .times = "·"}));
    }
    f_.lines.push_back("Wendepunkte\t" + listOrNone(list));
    f_.lines.insert(f_.lines.end(), tangents.begin(), tangents.end());
  }

  void asymptote() {
    const Coefficients q = quotientOf(p_.g, p_.h);
    std::string text = summands(q);
    if (text.empty()) text = "0";
    if (text.front() == '+') text.erase(0, 1);
    f_.lines.push_back("Asymptote\tY = " + base::shownTerm(text));
    f_.asymptote = plotTerm(q);
  }

  const Parts& p_;
  RationalFunction& f_;
  std::string denominator_;
  std::vector<double> zerosOfH_;  ///< where f has a pole or a hole
};

}  // namespace

bool writtenAsZero(double c) { return coefficientText(c) == "0"; }

std::string rationalTerm(const RationalCoefficients& typed) {
  const RationalCoefficients c = asWritten(typed);
  if (!hasFunction(c)) return {};
  const Parts parts = partsOf(c);
  return "(" + plotTerm(parts.g) + ")/(" + plotTerm(parts.h) + ")";
}

RationalFunction rationalFunction(const RationalCoefficients& typed) {
  const RationalCoefficients c = asWritten(typed);
  RationalFunction f;
  if (!hasFunction(c)) {
    f.error = kNoFunction;
    return f;
  }
  const Parts parts = partsOf(c);
  for (const Coefficients* p : {&parts.n1, &parts.n2, &parts.n3}) {
    if (!allFinite(*p)) throw platform::Error(kOutOfRange);
  }
  if (!allFinite(quotientOf(parts.g, parts.h))) throw platform::Error(kOutOfRange);
  f.term = rationalTerm(c);
  f.numerator = "(" + plotTerm(parts.g) + ")";
  f.denominator = "(" + plotTerm(parts.h) + ")";
  f.thirdDerivative = plotTerm(parts.n3) == "0" ? "0" : "6*(" + plotTerm(parts.n3) + ")/" + f.denominator + "^4";
  Discussion(parts, f).run();
  return f;
}

}  // namespace topics::functions
