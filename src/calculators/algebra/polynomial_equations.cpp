// Equations of degree 2 to 4, and the curve y = 1/(ax² + bx + c).

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "base/equations.h"
#include "base/place_text.h"
#include "base/polynomial_text.h"
#include "calculators/frame/calculator.h"
#include "numbers/bignum/proven_roots.h"
#include "numbers/bignum/rational.h"

namespace calculators {
namespace {

using base::zahlmitvorzeichenp;
using base::zahlzutext2;
using base::zahlzutext4;

/// `written`, the text of `value`, unless it reads as 0 though `value` is not: then with its power of ten, "8E-16".
std::string notZero(double value, std::string written, int decimals) {
  return value != 0 && (written == "0" || written == "-0") ? base::measureText(value, decimals) : written;
}

/// A double as the number typed, exactly.
numbers::Rational typed(double x) { return numbers::Rational::ofDouble(x); }

/// The real roots of x² + px + q, ascending: none, one double root, or two. Whether p²/4 - q is below, at or above 0
/// is decided exactly with p and q as typed, so that 0.2 and 0.01 give the double root -0.1, and -2
/// and 1.0000000000000002 none, where the doubles of their decimals would leave a rounding either way. Its value is
/// rounded then to extended precision, where h² does not underflow, so that x² + 5·10^-324·x has the two roots 0 and
/// -5·10^-324; the root nearer to 0 comes from the product of the roots, q, where h ± √D would cancel its digits.
std::vector<double> quadraticRoots(double p, double q) {
  const extended h = -extended{p} / 2;
  const numbers::Rational half = typed(p) / 2;
  const numbers::Rational exact = half * half - typed(q);
  if (exact.sign() < 0) return {};
  if (exact.sign() == 0) return {static_cast<double>(h)};
  const extended discriminant = exact.approximately();
  const extended farther = h + std::copysign(std::sqrt(discriminant), h == 0 ? extended{1} : h);
  const double nearer = static_cast<double>(q / farther);
  std::vector<double> roots{static_cast<double>(farther), nearer};
  std::ranges::sort(roots);
  return roots;
}

void quadraticEquation(TRechenkontext& k) {
  // Within these ranges the vertex, p²/4 - q and the roots stay below 10^300, where the number texts end.
  const double p = k.eingabezahl(1, -1e150, 1e150);
  const double q = k.eingabezahl(2, -1e299, 1e299);
  const std::vector<double> roots = quadraticRoots(p, q);
  // A root that is not 0 never reads as 0, and two roots never alike.
  const base::PlaceTexts place(std::span<const double>(roots), 8);
  if (roots.empty()) {
    k.ausgabezeile("Keine reellen Nullstellen");
  } else if (roots.size() == 1) {
    k.ausgabezeile("Nullstelle = {}", place(roots[0]));
  } else {
    k.ausgabezeile("1. Nullstelle = {}", place(roots[0]));
    k.ausgabezeile("2. Nullstelle = {}", place(roots[1]));
  }
  const double vertex = -p / 2;
  k.ausgabezeile("Scheitelpunkt ({};{})", zahlzutext4(vertex), zahlzutext4(platform::finite(q - vertex * vertex)));
}

/// The solutions of x³ + r·x² + s·x + t = 0 as typed, proven, each as often as it counts, with five decimals; a part
/// that is not 0 never reads as 0. They stand where Cardano's formulas put them: 0 first where t is 0; else three
/// different real ones as the largest, the smallest and the middle one, a double one after the simple one, and a pair
/// after the real one.
std::vector<std::string> cubicRoots(double r, double s, double t) {
  const auto text = [](const numbers::Rational& x) { return x.measureText(5); };
  std::vector<numbers::ProvenRoot> proven = numbers::provenRoots({typed(t), typed(s), typed(r), 1}, text);
  const auto zero = std::ranges::find_if(proven, [](const numbers::ProvenRoot& root) { return root.z == 0.0; });
  if (t == 0 && zero != proven.end()) std::rotate(proven.begin(), zero, zero + 1);
  if (t != 0 && proven.size() == 3 && proven[2].real) std::rotate(proven.begin(), proven.begin() + 2, proven.end());
  if (t != 0 && proven.size() == 2 && proven[0].multiplicity == 2) std::swap(proven[0], proven[1]);
  std::vector<std::string> roots;
  for (const numbers::ProvenRoot& root : proven) {
    const std::string re = root.realText.value_or("nicht entschieden");
    const std::string im = root.imaginaryText.value_or("nicht entschieden");
    for (std::size_t k = 0; k < root.multiplicity; ++k) {
      if (root.real) {
        roots.push_back(re);
      } else {
        roots.insert(roots.end(), {re + "+" + im + "*i", re + "-" + im + "*i"});
      }
    }
  }
  return roots;
}

/// Lists the inputs under the one-letter `names`, then the solutions of x³ + r·x² + s·x + t = 0.
void showCubic(TRechenkontext& k, std::string_view names, double r, double s, double t) {
  for (int input = 1; const char name : names) k.ausgabezeile(" {} =\t{}", name, k.text(input++));
  k.ausgabezeile("Lösungen");
  for (int index = 1; const std::string& root : cubicRoots(r, s, t)) k.ausgabezeile(" x{} =\t{}", index++, root);
}

/// A coefficient of x³ + r·x² + s·x + t: no root is larger than 1 + max(|r|, |s|, |t|), so up to 10^299 the texts can
/// write them all.
double cubicCoefficient(TRechenkontext& k, int input) {
  constexpr double kLargest = 1e299;
  return k.eingabezahl(input, -kLargest, kLargest);
}

void cubicEquation(TRechenkontext& k) {
  const double r = cubicCoefficient(k, 1), s = cubicCoefficient(k, 2), t = cubicCoefficient(k, 3);
  k.ausgabezeile("Gleichung x³+rx²+sx+t = 0");
  showCubic(k, "rst", r, s, t);
}

void depressedCubic(TRechenkontext& k) {
  const double p = cubicCoefficient(k, 1), q = cubicCoefficient(k, 2);
  k.ausgabezeile("Gleichung x³+px+q = 0");
  showCubic(k, "pq", 0, p, q);
}

/// The texts of the roots of the quadratic c[0] + c[1]·x + c[2]·x², proven, the larger or the one above the real axis
/// first: "0,5 +0,866 i" for a pair. Two real roots never read alike: they get the decimals from `decimals` on that
/// tell them apart. A part that is not 0 never reads as 0.
std::vector<std::string> quadraticRootTexts(const std::vector<numbers::Rational>& c, int decimals) {
  for (int shown = decimals;; ++shown) {
    const auto text = [shown](const numbers::Rational& x) { return x.measureText(shown); };
    const std::vector<numbers::ProvenRoot> roots = numbers::provenRoots(c, text);
    const auto decided = [](const std::optional<std::string>& part) { return part.value_or("nicht entschieden"); };
    if (roots.size() == 1 && !roots[0].real) {
      const std::string re = decided(roots[0].realText), im = decided(roots[0].imaginaryText);
      return {re + " +" + im + " i", re + " -" + im + " i"};
    }
    if (roots.size() == 1) return {decided(roots[0].realText)};
    if (roots[0].realText != roots[1].realText || shown >= 2 * decimals + 20) {
      return {decided(roots[1].realText), decided(roots[0].realText)};
    }
  }
}

/// a·x³ + b·x² + b·x + a = (x + 1)(a·x² + (b − a)·x + a), whose roots are proven with a and b as typed.
void reciprocalCubic(TRechenkontext& k) {
  const double a = k.eingabe1zahl();
  if (a == 0) return k.ausgabezeile("a muss <> 0 sein");
  // The roots of the quadratic factor grow like b/a, whose square must stay a number.
  constexpr double kLargestRatio = 1e150;
  const double b = k.eingabe2zahl(), ratio = b / a;
  if (!(std::abs(ratio) <= kLargestRatio))
    throw TRechenkontext::Refused{
        fmt::format("{}: erlaubt sind Beträge bis zum 10^150-fachen von |{}|.", k.eingabename(2), k.eingabename(1))};
  k.ausgabezeile("Lösungen:");
  k.ausgabezeile("x1 =\t-1");
  for (int index = 2; const std::string& text : quadraticRootTexts({typed(a), typed(b) - typed(a), typed(a)}, 4)) {
    k.ausgabezeile("x{} =\t{}", index++, text);
  }
}

/// Coefficients up to 10^149, whose squares and products the discriminant can hold and the texts can write.
constexpr double kLargestCoefficient = 1e149;

double coefficientInput(TRechenkontext& k, int input) {
  return k.eingabezahl(input, -kLargestCoefficient, kLargestCoefficient);
}

/// The coefficient a of x², which the others are divided by: 0, or at least 10^-149 in size, so that the places that
/// grow like b/a and c/a stay below 10^300, where the texts end.
double leadingCoefficient(TRechenkontext& k) {
  const double a = coefficientInput(k, 1);
  if (a != 0 && std::abs(a) < 1 / kLargestCoefficient)
    throw TRechenkontext::Refused{
        fmt::format("{}: erlaubt sind 0 und Werte mit Beträgen von 10^-149 bis 10^149.", k.eingabename(1))};
  return a;
}

/// A real root of a·x⁴ + b·x³ + c·x² + b·x + a and its text.
struct ReciprocalRoot {
  double x;
  std::string text;
};

/// The real roots of a·x⁴ + b·x³ + c·x² + b·x + a, proven from the numbers as typed, each as often as it counts, and
/// in the two lists of w1 = (√D − b)/(2a) and w2 = (−√D − b)/(2a) that x + 1/x = w makes of them, the larger root
/// first. Where D is 0, the two quadratic factors are one and each root counts in both. A root that is not 0 never
/// reads as 0.
std::array<std::vector<ReciprocalRoot>, 2> reciprocalRoots(double a, double b, double c, const numbers::Rational& d) {
  const auto text = [](const numbers::Rational& x) { return x.measureText(6); };
  std::array<std::vector<ReciprocalRoot>, 2> lists;
  for (const numbers::ProvenRoot& root :
       numbers::provenRoots({typed(a), typed(b), typed(c), typed(b), typed(a)}, text)) {
    if (!root.real) continue;
    const ReciprocalRoot listed{root.z.real(), root.realText.value_or("nicht entschieden")};
    // 2a·w + b is √D for w1 and -√D for w2.
    const double w = listed.x + 1 / listed.x;
    for (std::size_t k = 0; k < root.multiplicity; ++k) {
      const bool first = d.sign() == 0 ? k % 2 == 0 : (2 * a * w + b) * a > 0;
      lists[first ? 0 : 1].push_back(listed);
    }
  }
  for (auto& list : lists) std::ranges::sort(list, std::ranges::greater{}, &ReciprocalRoot::x);
  return lists;
}

/// With w = x + 1/x, a·x⁴ + b·x³ + c·x² + b·x + a = 0 turns into a·w² + b·w + c − 2a = 0. Which of its roots are real,
/// which alike, and their decimals are proven with the numbers as typed: 1, -4 and 6,000000000000001 have none, and
/// 3, -10^15 and 7 have 333333333333333,333333 and 3E-15.
void reciprocalQuartic(TRechenkontext& k) {
  const auto text = [](double value) { return base::zahlzutext(platform::finite(value), 1, 6); };
  const double a = leadingCoefficient(k);
  const double b = coefficientInput(k, 2);
  const double c = coefficientInput(k, 3);
  const numbers::Rational ta = typed(a), tb = typed(b);
  const numbers::Rational exact = tb * tb + ta * ta * 8 - ta * typed(c) * 4;
  const double discriminant = exact.sign() == 0 ? 0 : static_cast<double>(exact.approximately());
  k.ausgabezeile("Parameter");
  // As typed, so that a coefficient is never shown as another number than the one computed with.
  k.ausgabezeile("a =\t{}", k.text(1));
  k.ausgabezeile("b =\t{}", k.text(2));
  k.ausgabezeile("c =\t{}", k.text(3));
  k.ausgabezeile("Diskriminante");
  // A discriminant that is not 0 never reads as 0.
  k.ausgabetab(notZero(discriminant, text(discriminant), 6));
  k.ausgabezeile("Lösungen");
  if (a == 0 || discriminant < 0) return k.ausgabetab("-");
  const auto lists = reciprocalRoots(a, b, c, exact);
  for (std::size_t w = 0; w < 2; ++w) {
    for (std::size_t i = 0; i < lists[w].size(); ++i) k.ausgabezeile("x{} =\t{}", 2 * w + i + 1, lists[w][i].text);
  }
}

void reciprocalOfQuadratic(TRechenkontext& k) {
  // A value that is not 0 never reads as 0: the discriminant 8·10^-16 of x² - 2x + 1,0000000000000002.
  const auto text = [](double value) { return notZero(value, zahlzutext2(platform::finite(value)), 2); };
  const double a = leadingCoefficient(k);
  const double b = coefficientInput(k, 2);
  const double c = coefficientInput(k, 3);
  if (a == 0) return k.ausgabezeile("a <> 0");
  // 0 only where the typed numbers make it 0: then the function has one pole, else two or none.
  const numbers::Rational exact = typed(a) * typed(c) * 4 - typed(b) * typed(b);
  const double discriminant = exact.sign() == 0 ? 0 : static_cast<double>(exact.approximately());
  const double axis = -b / (2 * a);
  const double spread = std::sqrt(std::abs(discriminant)) / (2 * a);
  // The inflection points lie at axis ± spread/√3. The poles are the roots of ax² + bx + c: the one farther from 0
  // first, the nearer one from their product c/a, which keeps its digits where axis ± spread would cancel them.
  std::array places{axis, axis + spread / std::sqrt(3), axis - spread / std::sqrt(3)};
  if (discriminant < 0) {
    const double farther = axis + std::copysign(spread, axis);
    places = {axis, farther, platform::finite(c / a / farther)};
    // In the order of axis ± spread.
    if (std::abs(places[1] - (axis + spread)) > std::abs(places[2] - (axis + spread))) std::swap(places[1], places[2]);
  }
  // A place that is not 0 never reads as 0, and two places never alike: 1/(x² + x + 0,001) has a pole at -0,001.
  const base::PlaceTexts place(std::span<const double>(places), 2);
  k.ausgabezeile("Funktion");
  k.ausgabezeile(" y = 1/({})", base::polynomtext(std::array{c, b, a}, {.exact = true}));
  k.ausgabezeile("Diskriminante");
  k.ausgabezeile(" {}", text(discriminant));
  if (discriminant == 0) return k.ausgabezeile("Pol bei {}", place(places[0]));
  k.ausgabezeile(a > 0 ? "Maximum bei" : "Minimum bei");
  k.ausgabezeile(" ({} ; {})", place(places[0]), text(4 * a / discriminant));
  k.ausgabezeile(discriminant > 0 ? "Wendepunkte bei" : "Pol 1. Ordnung bei ");
  for (const double x : {places[1], places[2]}) {
    if (discriminant > 0) {
      k.ausgabezeile(" ({} ; {})", place(x), text(3 * a / discriminant));
    } else {
      k.ausgabezeile(" {}", place(x));
    }
  }
}

const Registration registration{
    {13, quadraticEquation},
    {134, cubicEquation, {.input3 = "t ="}},
    {148, reciprocalOfQuadratic, {.input3 = "c ="}},
    {435, reciprocalQuartic, {.input3 = "c ="}},
    {552, reciprocalCubic},
    {553, depressedCubic},
};

}  // namespace
}  // namespace calculators
