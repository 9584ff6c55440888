#include "numbers/factoring/quadratic_sieve.h"

#include <optional>

#include "numbers/factoring/dependencies.h"
#include "numbers/factoring/relation_sieve.h"
#include "numbers/mp/modular.h"
#include "numbers/mp/number_theory.h"
#include "numbers/word/primes.h"

namespace numbers {
namespace {

ParityMatrix BuildParityMatrix(std::span<const Relation> relations, std::size_t baseSize) {
  ParityMatrix matrix(baseSize + 1, relations.size());
  for (std::size_t index = 0; index < relations.size(); ++index) {
    for (const std::uint32_t factor : relations[index].factors) matrix.flip(factor, index);
  }
  return matrix;
}

/// The chosen relations multiply to x² ≡ y² (mod n). At least every other time gcd(x + y, n) is a proper factor.
mp_int divisorFromSquares(const mp_int& n, std::span<const Relation> relations, std::span<const std::size_t> chosen,
                          std::span<const BasePrime> base) {
  mp_int x = 1;
  mp_int y = 1;
  std::vector<bool> seenOnce(base.size() + 1);
  for (const std::size_t index : chosen) {
    const Relation& relation = relations[index];
    x = x * relation.x % n;
    y *= relation.y;
    for (const std::uint32_t factor : relation.factors) {
      if (seenOnce[factor] && factor < base.size()) y *= base[factor].prime;
      seenOnce[factor].flip();
    }
    y %= n;
  }
  return gcd(x + y, n);
}

std::optional<mp_int> combineRelations(const mp_int& n, std::span<const Relation> relations,
                                       std::span<const BasePrime> base, const SieveProgress& onProgress,
                                       const Poll& poll) {
  ParityMatrix matrix = BuildParityMatrix(relations, base.size());
  matrix.GaussEliminate([&](double share) {
    onProgress(SieveStage::elimination, share);
    poll();
  });
  for (std::size_t index = 0; index < matrix.dependencyCount(); ++index) {
    poll();
    mp_int divisor = divisorFromSquares(n, relations, matrix.ExtractDependency(index), base);
    if (divisor != 1 && divisor != n) return divisor;
  }
  return std::nullopt;
}

}  // namespace

mp_int splitByQuadraticSieve(const mp_int& n, const SieveProgress& onProgress, const Poll& poll) {
  // Numbers this small have too few good polynomials, and need no sieve.
  if (const auto small = n.toUint64()) return factorize64(*small).front().prime;

  const SieveParameters parameters = ChooseSieveParameters(n);
  const mp_int kn = n * SieveMultiplier(n, parameters.basisgroesse);
  const std::vector<BasePrime> base = BuildFactorBase(kn, parameters.basisgroesse);
  if (const std::uint32_t prime = smallestPrimeFactor(n, 2, base.back().prime)) return prime;

  RelationSieve sieve(kn, base, parameters, poll);
  // In the rare case that no dependency splits n, further relations give new ones.
  for (std::size_t wanted = base.size() + parameters.wortbits;;
       wanted = sieve.relations().size() + parameters.wortbits) {
    while (sieve.relations().size() < wanted) {
      onProgress(SieveStage::sieving, static_cast<double>(sieve.relations().size()) / static_cast<double>(wanted));
      sieve.sieveNextPolynomial();
    }
    if (auto factor = combineRelations(n, sieve.relations(), base, onProgress, poll)) return *factor;
  }
}

}  // namespace numbers
