#include "topics/algebra/workbench/polynomial_equation.h"

#include <cmath>
#include <optional>
#include <vector>

#include "base/number_text.h"
#include "numbers/bignum/proven_roots.h"
#include "numbers/bignum/rational.h"
#include "platform/text.h"

namespace topics::algebra {
namespace {

/// Coefficients up to this size count as 0 when the degree is decided and the term is written.
constexpr double kNegligible = 1e-5;

std::string power(int k) { return k == 1 ? "X" : "X^" + std::to_string(k); }

int degreeOf(const Coefficients& c) {
  for (int k = 6; k >= 5; --k) {
    if (std::abs(c[k]) > kNegligible) return k;
  }
  return 4;
}

/// A part of a root as the slots x1..x4 write it, with five decimals, and a real root as x5 and x6 write it, with
/// four; both at once, so that the roots are narrowed until each of them is decided. One that is not 0 never reads as
/// 0.
std::string bothTexts(const numbers::Rational& x) { return x.measureText(4) + '\n' + x.measureText(5); }

std::string decided(const std::optional<std::string>& both, bool fourDecimals) {
  if (!both) return "nicht entschieden";
  const std::size_t cut = both->find('\n');
  return fourDecimals ? both->substr(0, cut) : both->substr(cut + 1);
}

/// The polynomial the page solves, with its coefficients as typed: those of x⁵ and x⁶ only where they count for the
/// degree.
std::vector<numbers::Rational> solvedPolynomial(const Coefficients& c) {
  std::vector<numbers::Rational> exact;
  for (int k = 0; k <= degreeOf(c); ++k) exact.push_back(numbers::Rational::ofDouble(c[k]));
  return exact;
}

/// One slot's root: a real one, or a member of a pair.
struct Slot {
  const numbers::ProvenRoot* root;
  bool lower = false;
};

/// Each root as often as it counts, a pair as its two members side by side, in the order of `numbers::provenRoots`.
std::vector<Slot> slotsOf(const std::vector<numbers::ProvenRoot>& roots) {
  std::vector<Slot> slots;
  for (const numbers::ProvenRoot& root : roots) {
    for (std::size_t k = 0; k < root.multiplicity; ++k) {
      slots.push_back({&root});
      if (!root.real) slots.push_back({&root, true});
    }
  }
  return slots;
}

std::string slotText(const Slot& slot, bool foundAbove4) {
  const numbers::ProvenRoot& root = *slot.root;
  if (root.real) return decided(root.realText, foundAbove4);
  return decided(root.realText, false) + (slot.lower ? "-" : "+") + decided(root.imaginaryText, false) + "*i";
}

/// The texts of a constant: every x solves 0 = 0, none solves c = 0 for another c.
std::array<std::string, 6> constantTexts(double c) {
  return {c == 0 ? "beliebig" : "keine L.", "-", "-", "-", "-", "-"};
}

}  // namespace

std::string polynomialTerm(const Coefficients& c) {
  std::string text;
  for (int k = 0; k <= 6; ++k) {
    if (std::abs(c[k]) <= kNegligible) continue;
    const std::string coefficient = (c[k] > 0 ? "+" : "") + base::zahlzutextp(c[k], 2, 5);
    if (c[k] == 1) {
      text.insert(0, k == 0 ? "+1" : "+" + power(k));
    } else {
      text.insert(0, k == 0 ? coefficient : coefficient + "*" + power(k));
    }
  }
  if (text.starts_with('+')) text.erase(0, 1);
  text = platform::replaceAll(text, "+1*", "+");
  return text.empty() ? "0" : text;
}

std::string coefficientTerm(const Coefficients& d) {
  std::string text;
  for (int k = 6; k >= 0; --k) {
    if (base::zahlzutextp(d[k], 1, 3) == "0") continue;
    text += base::zahlmitvorzeichenp(d[k], 1, 3) + (k == 0 ? "" : "*" + power(k));
  }
  if (text.starts_with('+')) text.erase(0, 1);
  return text;
}

Coefficients derivative(const Coefficients& c) {
  Coefficients d{};
  for (int k = 0; k < 6; ++k) d[k] = (k + 1) * c[k + 1];
  return d;
}

std::array<std::string, 6> polynomialRoots(const Coefficients& c) {
  const std::vector<numbers::ProvenRoot> roots = numbers::provenRoots(solvedPolynomial(c), bothTexts);
  if (roots.empty()) return constantTexts(c[0]);
  const std::vector<Slot> slots = slotsOf(roots);
  std::array<std::string, 6> texts;
  texts.fill("-");
  // Beyond four roots, the smallest real ones go to x5 and x6, or a pair where there is no real one: the number of real
  // roots has the parity of the degree.
  const std::size_t found = slots.size() > 4 ? slots.size() - 4 : 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    texts.at(i < found ? 4 + i : i - found) = slotText(slots[i], i < found);
  }
  return texts;
}

}  // namespace topics::algebra
