#include "numbers/mp/modular.h"

#include <numeric>
#include <utility>

#include "numbers/mp/errors.h"
#include "numbers/mp/residue_ring.h"
#include "numbers/word/arithmetic.h"

namespace numbers {
namespace {

/// Several steps of Euclid's algorithm in one: (x, y) becomes (a x + b y, c x + d y).
struct EuclidMatrix {
  std::int64_t a = 1, b = 0, c = 0, d = 1;

  bool isIdentity() const { return b == 0; }
  void apply(mp_int& x, mp_int& y) const {
    mp_int first = x * a + y * b;
    y *= d;
    y += x *= c;
    x = std::move(first);
  }
};

/// Lehmer's idea: the leading bits of x >= y decide the next quotients, as long as both roundings agree on them.
EuclidMatrix leadingSteps(const mp_int& x, const mp_int& y) {
  constexpr int kLeadingBits = 62;
  const std::int64_t dropped = x.bitLength() - kLeadingBits;
  auto high = static_cast<std::int64_t>((x >> dropped).lowLimb());
  auto low = static_cast<std::int64_t>((y >> dropped).lowLimb());
  EuclidMatrix m;
  while (low + m.c != 0 && low + m.d != 0) {
    const std::int64_t quotient = (high + m.a) / (low + m.c);
    if (quotient != (high + m.b) / (low + m.d)) break;
    m = {m.c, m.d, m.a - quotient * m.c, m.b - quotient * m.d};
    high = std::exchange(low, high - quotient * low);
  }
  return m;
}

/// The multiples of the first operand in Euclid's two current remainders.
struct Cofactors {
  mp_int ofX = 1;
  mp_int ofY = 0;
};

/// Advances Euclid's algorithm by at least one step; y must not be zero.
void advance(mp_int& x, mp_int& y, Cofactors* cofactors) {
  if (const EuclidMatrix steps = x >= y ? leadingSteps(x, y) : EuclidMatrix(); !steps.isIdentity()) {
    steps.apply(x, y);
    if (cofactors != nullptr) steps.apply(cofactors->ofX, cofactors->ofY);
    return;
  }
  auto [quotient, remainder] = divRem(x, y);
  x = std::exchange(y, std::move(remainder));
  if (cofactors != nullptr) cofactors->ofX = std::exchange(cofactors->ofY, cofactors->ofX - quotient * cofactors->ofY);
}

}  // namespace

mp_int gcd(const mp_int& a, const mp_int& b) {
  mp_int x = absolute(a);
  mp_int y = absolute(b);
  while (y.limbs().size() > 1) advance(x, y, nullptr);
  if (y.isZero()) return x;
  return std::gcd(x.remainder(y.lowLimb()), y.lowLimb());
}

Bezout extendedGcd(const mp_int& a, const mp_int& b) {
  mp_int x = absolute(a);
  mp_int y = absolute(b);
  Cofactors cofactors;
  while (!y.isZero()) advance(x, y, &cofactors);
  mp_int u = a.isNegative() ? -cofactors.ofX : cofactors.ofX;
  mp_int v = b.isZero() ? 0 : (x - a * u) / b;
  return {std::move(x), std::move(u), std::move(v)};
}

std::optional<mp_int> invMod(const mp_int& a, const mp_int& modulus) {
  if (modulus.sign() <= 0) return std::nullopt;
  const Bezout bezout = extendedGcd(a, modulus);
  if (bezout.gcd != 1) return std::nullopt;
  return floorMod(bezout.u, modulus);
}

mp_int powMod(const mp_int& base, const mp_int& exponent, const mp_int& modulus) {
  if (modulus.sign() <= 0) throw MPXRange("mp_exptmod: c<=0");
  mp_int reduced = floorMod(base, modulus);
  if (exponent.isNegative()) mp_invmod(reduced, modulus, reduced);
  if (modulus.limbs().size() == 1 && exponent.limbs().size() <= 1) {
    return powMod64(reduced.lowLimb(), exponent.lowLimb(), modulus.lowLimb());
  }
  const ResidueRing ring(modulus);
  return ring.leave(ring.pow(ring.enter(reduced), exponent));
}

int jacobi(const mp_int& a, const mp_int& n) {
  if (n.isEven() || n.isNegative()) throw MPXRange("jacobi: n<1 or even");
  mp_int top = floorMod(a, n);
  mp_int bottom = n;
  int symbol = 1;
  while (bottom.limbs().size() > 1) {
    if (top.isZero()) return 0;
    const std::int64_t twos = top.trailingZeroBits();
    top >>= twos;
    if (twos % 2 != 0) symbol *= jacobi64(2, bottom.lowLimb() % 8);
    if (top.lowLimb() % 4 == 3 && bottom.lowLimb() % 4 == 3) symbol = -symbol;
    bottom = std::exchange(top, bottom % top);
  }
  return symbol * jacobi64(top.lowLimb(), bottom.lowLimb());
}

void mp_xgcd(const mp_int& a, const mp_int& b, mp_int* u, mp_int* g, mp_int* v) {
  Bezout bezout = extendedGcd(a, b);
  if (u != nullptr) *u = std::move(bezout.u);
  if (g != nullptr) *g = std::move(bezout.gcd);
  if (v != nullptr) *v = std::move(bezout.v);
}

bool mp_invmodf(const mp_int& a, const mp_int& b, mp_int& c) {
  std::optional<mp_int> inverse = invMod(a, b);
  if (inverse) c = std::move(*inverse);
  return inverse.has_value();
}

void mp_invmod(const mp_int& a, const mp_int& b, mp_int& c) {
  if (!mp_invmodf(a, b, c)) throw MPXUndef("mp_invmod: no inverse");
}

int mp_jacobi_lm(std::int32_t a, const mp_int& n) {
  if (n < 3 || n.isEven()) throw MPXRange("mp_jacobi_lm: n<3 or even");
  return jacobi(a, n);
}

}  // namespace numbers
