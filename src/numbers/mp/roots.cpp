#include "numbers/mp/roots.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numbers/mp/errors.h"
#include "numbers/word/arithmetic.h"

namespace numbers {
namespace {

/// Bit r is set if r is a square modulo `modulus` <= 64.
constexpr Limb squareResidues(Limb modulus) {
  Limb residues = 0;
  for (Limb i = 0; i < modulus; ++i) residues |= Limb{1} << i * i % modulus;
  return residues;
}

/// Each modulus rules out about half of the non-squares. Their product must fit a limb.
template <Limb... kModuli>
bool isSquareModuloEach(const mp_int& n) {
  const Limb rest = n.remainder((kModuli * ...));
  return ((std::integral_constant<Limb, squareResidues(kModuli)>::value >> rest % kModuli & 1) && ...);
}

}  // namespace

// Zimmermann's recursion: the root of the upper half, extended by one step of long division.
RootAndRemainder sqrtRem(const mp_int& n) {
  if (n.isNegative()) throw MPXRange("mp_sqrtrem: n < 0");
  if (const auto small = n.toUint64()) {
    const std::uint64_t root = isqrt64(*small);
    return {root, *small - root * root};
  }
  const std::int64_t quarter = n.bitLength() / 4;
  const auto [upperRoot, upperRest] = sqrtRem(n >> 2 * quarter);
  const auto [digit, rest] = divRem((upperRest << quarter) + (n.lowBits(2 * quarter) >> quarter), upperRoot << 1);
  RootAndRemainder result{(upperRoot << quarter) + digit, (rest << quarter) + n.lowBits(quarter) - square(digit)};
  while (result.remainder.isNegative()) {
    --result.root;
    result.remainder += (result.root << 1) + 1;
  }
  return result;
}

mp_int isqrt(const mp_int& a) {
  if (a.isNegative()) throw MPXRange("mp_sqrt: a < 0");
  return sqrtRem(a).root;
}

mp_int iroot(const mp_int& a, int degree) {
  if (a.isNegative() || degree < 1) throw MPXRange("iroot: a < 0 or degree < 1");
  if (degree >= a.bitLength()) return a.sign();

  // Newton's iteration falls to the root from any start above it; the logarithm gives one with 30 correct bits.
  constexpr std::int64_t kEstimatedBits = 40;
  const std::int64_t scale = std::max<std::int64_t>(a.bitLength() / degree - kEstimatedBits, 0);
  const long double leading = std::exp(logarithm(a) / degree - scale * std::log(2.0L));
  mp_int root = mp_int(static_cast<Limb>(leading * (1 + 1e-9L)) + 1) << scale;
  while (true) {
    mp_int next = (root * (degree - 1) + a / power(root, degree - 1)) / degree;
    if (next >= root) return root;
    root = std::move(next);
  }
}

std::optional<mp_int> exactSqrt(const mp_int& n) {
  constexpr Limb kSquaresModulo64 = squareResidues(64);
  if (n.isNegative() || (kSquaresModulo64 >> n.lowLimb() % 64 & 1) == 0) return std::nullopt;
  if (!isSquareModuloEach<63, 25, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43>(n)) return std::nullopt;
  auto [root, remainder] = sqrtRem(n);
  if (!remainder.isZero()) return std::nullopt;
  return std::move(root);
}

void s_mp_sqrt(const mp_int& a, mp_int& b) {
  if (a.isNegative()) throw MPXRange("s_mp_sqrt: a < 0");
  b = isqrt(a);
}

void mp_sqrtrem(const mp_int& n, mp_int& s, mp_int& r) {
  if (!n.isNegative() && &s == &r) throw MPXBadArg("mp_sqrtrem: @s=@r");
  RootAndRemainder result = sqrtRem(n);
  s = std::move(result.root);
  r = std::move(result.remainder);
}

bool mp_is_square2(const mp_int& n, mp_int* root) {
  std::optional<mp_int> found = exactSqrt(n);
  if (found && root != nullptr) *root = std::move(*found);
  return found.has_value();
}

}  // namespace numbers
