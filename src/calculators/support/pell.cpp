// The least solution of x² - D·y² = 1.

#include <limits>
#include <utility>

#include "calculators/frame/calculator.h"
#include "numbers/mp/mp_int.h"
#include "numbers/word/arithmetic.h"

namespace calculators {
namespace {

using numbers::mp_int;

struct Convergent {
  mp_int x, y;
};

/// Walks the continued fraction of √d, which must be irrational and have the whole part `root`. With the complete
/// quotient (√d + shift)/norm that follows it, a convergent has x² - d·y² = ±norm, and the sign alternates.
Convergent PellSolve(TRechenkontext& k, int64_t d, int64_t root) {
  Convergent previous{1, 0};
  Convergent current{root, 1};
  int64_t shift = root;
  int64_t norm = d - root * root;
  for (bool positive = false; norm != 1 || !positive; positive = !positive) {
    k.checkpoint();
    const int64_t term = (root + shift) / norm;
    previous.x += term * current.x;
    previous.y += term * current.y;
    std::swap(previous, current);
    shift = term * norm - shift;
    norm = (d - shift * shift) / norm;
  }
  return current;
}

void pellEquation(TRechenkontext& k) {
  const int64_t d = k.eingabe1begrenzt(0, std::numeric_limits<int>::max());
  const auto root = static_cast<int64_t>(numbers::isqrt64(d));
  if (root * root == d) return k.ausgabezeile("keine Lösung");
  const auto [x, y] = PellSolve(k, d, root);
  const std::string digits = x.toString();
  k.ausgabezeile(base::anzahltext(static_cast<std::int64_t>(digits.size()), "Ziffer", "Ziffern") + " von x");
  k.ausgabezeile("Kleinste Lösung");
  k.ausgabezeile(" x = ");
  k.ausgabelangzahl(digits);
  k.ausgabezeile(" y = ");
  k.ausgabelangzahl(y.toString());
}

const Registration registration{{70, pellEquation}};

}  // namespace
}  // namespace calculators
