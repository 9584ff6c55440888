#include "numbers/factoring/relation_sieve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "numbers/word/arithmetic.h"

namespace numbers {
namespace {

constexpr std::uint8_t kTopBit = 0x80;
/// Counters are scanned this many at a time.
constexpr std::size_t kScanWidth = 32;

bool hasCandidate(const std::uint8_t* counters) {
  std::uint64_t words[kScanWidth / 8];
  std::memcpy(words, counters, sizeof words);
  return ((words[0] | words[1] | words[2] | words[3]) & 0x8080'8080'8080'8080) != 0;
}

}  // namespace

RelationSieve::RelationSieve(const mp_int& kn, std::span<const BasePrime> base, const SieveParameters& parameters,
                             const Poll& poll)
    : base_(base),
      parameters_(parameters),
      poll_(poll),
      source_(kn, base, parameters.halfWidth(), poll),
      largePrimeBound_(parameters.largePrimeFactor * base.back().prime),
      counters_(parameters.blocklaenge + kScanWidth) {
  chooseThreshold(kn);
  for (const auto [prime, root] : base) {
    // A prime of the multiplier has one root, which is sieved twice.
    logs_.push_back(static_cast<std::uint8_t>(std::lround(std::log(prime) * logScale_ / (root == 0 ? 2 : 1))));
    divisors_.push_back({prime, static_cast<std::uint32_t>(wordInverse(prime)), ~std::uint32_t{0} / prime});
  }
}

// Values reach halfWidth * sqrt(kn / 2). The threshold lies well below that, leaving room for a large prime and for the
// primes that are not sieved.
void RelationSieve::chooseThreshold(const mp_int& kn) {
  constexpr double kLargestThreshold = 100;
  constexpr double kFinestScale = 2;
  const std::uint64_t residue = kn.lowLimb() % 8;
  double unsieved = std::numbers::ln2 * (residue == 1 ? 2 : residue == 5 ? 1 : 0.5);
  for (const BasePrime& entry : base_.subspan(1, parameters_.unsievedPrimes - 1)) {
    unsieved += std::log(entry.prime) / (entry.prime - 1);
  }
  const double threshold =
      static_cast<double>(logarithm(kn)) / 2 - std::log(base_.back().prime) / 4 - unsieved - parameters_.allowance;
  logScale_ = std::min(kFinestScale, kLargestThreshold / threshold);
  counterStart_ = static_cast<std::uint8_t>(kTopBit - std::lround(threshold * logScale_));
}

void RelationSieve::sieveNextPolynomial() {
  source_.NextPolynomial();
  nextHits_.clear();
  for (const auto [first, second] : source_.starts())
    nextHits_.push_back({std::min(first, second), std::max(first, second)});
  for (std::size_t block = 0; block < 2 * parameters_.blocksPerHalf; ++block) {
    poll_();
    sieveBlock();
    scanBlock(static_cast<std::uint32_t>(block * parameters_.blocklaenge));
  }
}

// The two hits of a prime are kept in order, so that one loop serves both.
void RelationSieve::sieveBlock() {
  const std::size_t length = parameters_.blocklaenge;
  const std::size_t primeCount = base_.size();
  std::uint8_t* const counters = counters_.data();
  const BasePrime* const base = base_.data();
  const std::uint8_t* const logs = logs_.data();
  SieveStarts* const hits = nextHits_.data();
  std::memset(counters, counterStart_, length);

  for (std::size_t index = parameters_.unsievedPrimes; index < primeCount; ++index) {
    const std::size_t prime = base[index].prime;
    const std::uint8_t log = logs[index];
    std::size_t lower = hits[index].first;
    std::size_t upper = hits[index].second;
    for (; upper < length; lower += prime, upper += prime) {
      counters[lower] += log;
      counters[upper] += log;
    }
    if (lower < length) {
      counters[lower] += log;
      lower = std::exchange(upper, lower + prime);
    }
    hits[index] = {static_cast<std::uint32_t>(lower - length), static_cast<std::uint32_t>(upper - length)};
  }
}

void RelationSieve::scanBlock(std::uint32_t blockStart) {
  for (std::uint32_t group = 0; group < parameters_.blocklaenge; group += kScanWidth) {
    if (!hasCandidate(&counters_[group])) continue;
    for (std::uint32_t offset = group; offset < group + kScanWidth; ++offset) {
      if (counters_[offset] >= kTopBit) examine(blockStart + offset, counters_[offset]);
    }
  }
}

void RelationSieve::examine(std::uint32_t position, std::uint8_t counter) {
  // Covers the rounding of the logarithms and the higher powers of sieved primes.
  constexpr double kSlack = 2.5;
  const SievePolynomial& polynomial = source_.polynomial();
  const std::int64_t x = position - parameters_.halfWidth();
  mp_int value = polynomial.valueAt(x);
  factors_.assign(value.trailingZeroBits(), 0);
  value >>= value.trailingZeroBits();
  divideOut(value, position, 1, parameters_.unsievedPrimes);

  // The counter now tells what would be left over. That rejects most candidates before the long trial division.
  const double leftOver =
      static_cast<double>(value.bitLength()) * std::numbers::ln2 - (counter - counterStart_) / logScale_;
  if (leftOver > std::log(static_cast<double>(largePrimeBound_)) + kSlack) return;

  divideOut(value, position, parameters_.unsievedPrimes, base_.size());
  if (value.limbs().size() != 1 || value.lowLimb() >= largePrimeBound_) return;
  if (value.isNegative()) factors_.push_back(static_cast<std::uint32_t>(base_.size()));
  store({polynomial.rootAt(x), polynomial.d, factors_}, value.lowLimb());
}

// A prime divides the value only if the position lies on one of its two progressions.
void RelationSieve::divideOut(mp_int& value, std::uint32_t position, std::size_t firstIndex, std::size_t endIndex) {
  const SieveStarts* const starts = source_.starts().data();
  const Divisor* const divisors = divisors_.data();
  for (std::size_t index = firstIndex; index < endIndex; ++index) {
    const auto [prime, inverse, largestQuotient] = divisors[index];
    const std::uint32_t first = (position + prime - starts[index].first) * inverse;
    const std::uint32_t second = (position + prime - starts[index].second) * inverse;
    if (std::min(first, second) > largestQuotient) [[likely]]
      continue;
    do {
      value.divideInPlace(prime);
      factors_.push_back(static_cast<std::uint32_t>(index));
    } while (value.remainder(prime) == 0);
  }
}

void RelationSieve::store(Relation relation, std::uint64_t largePrime) {
  if (largePrime != 1) {
    const auto found = partials_.find(largePrime);
    if (found == partials_.end()) {
      partials_.emplace(largePrime, std::move(relation));
      return;
    }
    const Relation& partner = found->second;
    relation.x *= partner.x;
    relation.y *= partner.y * largePrime;
    relation.factors.insert(relation.factors.end(), partner.factors.begin(), partner.factors.end());
  }
  relations_.push_back(std::move(relation));
}

}  // namespace numbers
