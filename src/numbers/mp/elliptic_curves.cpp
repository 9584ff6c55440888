#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "numbers/mp/errors.h"
#include "numbers/mp/factor_search.h"
#include "numbers/mp/modular.h"
#include "numbers/mp/number_theory.h"
#include "numbers/mp/random.h"
#include "numbers/mp/residue_ring.h"
#include "numbers/word/primes32.h"

namespace numbers {
namespace {

using Element = ResidueRing::Element;

constexpr int kDefaultCurves = 32;
constexpr std::int32_t kSmallestSigma = 6;

/// A point in projective coordinates without y. Modulo a prime it is the neutral element exactly if z is zero.
struct Point {
  Element x;
  Element z;
};

/// The Montgomery curve b y² = x³ + a x² + x of Suyama's family, whose group orders are multiples of 12.
class Curve {
 public:
  Curve(const ResidueRing& ring, std::int64_t sigma) : ring_(ring) {
    const mp_int u = sigma * sigma - 5;
    const mp_int v = 4 * sigma;
    start_ = {ring.enter(power(u, 3)), ring.enter(power(v, 3))};
    numerator_ = ring.enter(power(v - u, 3) * (3 * u + v));
    denominator_ = ring.enter(16 * power(u, 3) * v);
  }

  const Point& start() const { return start_; }

  Point twice(const Point& p) const {
    const Element sumSquared = ring_.sqr(ring_.add(p.x, p.z));
    const Element differenceSquared = ring_.sqr(ring_.sub(p.x, p.z));
    const Element fourXz = ring_.sub(sumSquared, differenceSquared);
    const Element scaled = ring_.mul(denominator_, differenceSquared);
    return {ring_.mul(sumSquared, scaled), ring_.mul(fourXz, ring_.add(scaled, ring_.mul(numerator_, fourXz)))};
  }

  /// p + q, given p - q.
  Point sum(const Point& p, const Point& q, const Point& difference) const {
    const Element a = ring_.mul(ring_.add(p.x, p.z), ring_.sub(q.x, q.z));
    const Element b = ring_.mul(ring_.sub(p.x, p.z), ring_.add(q.x, q.z));
    return {ring_.mul(difference.z, ring_.sqr(ring_.add(a, b))), ring_.mul(difference.x, ring_.sqr(ring_.sub(a, b)))};
  }

  /// k p for k >= 1 by Montgomery's ladder, whose two points always differ by p.
  Point multiple(const Point& p, std::uint32_t k) const {
    Point low = p;
    Point high = twice(p);
    for (std::uint32_t mask = std::bit_floor(k) >> 1; mask != 0; mask >>= 1) {
      Point& doubled = (k & mask) != 0 ? high : low;
      Point& added = (k & mask) != 0 ? low : high;
      added = sum(low, high, p);
      doubled = twice(doubled);
    }
    return low;
  }

 private:
  const ResidueRing& ring_;
  Point start_;
  Element numerator_, denominator_;  ///< (a + 2) / 4 as a fraction, which saves an inversion
};

/// Both stages on one number. Each gives the divisor of n that it has uncovered, or nothing if it was stopped.
class CurveSearch {
 public:
  CurveSearch(const mp_int& n, int k1, const KeepGoing& onCheckpoint)
      : ring_(n), firstPrimes_(primes16().first(k1)), bound_(firstPrimes_.back()), onCheckpoint_(onCheckpoint) {}

  std::optional<mp_int> tryCurve(std::int32_t sigma, int& phase) {
    const Curve curve(ring_, sigma);
    Point point = curve.start();
    phase = 1;
    if (std::optional<mp_int> divisor = stageOne(curve, point); divisor != 1) return divisor;
    phase = 2;
    return stageTwo(curve, point);
  }

 private:
  static constexpr std::uint32_t kBabySteps = 200;
  static constexpr std::uint32_t kGiantStep = 2 * kBabySteps;
  static constexpr std::size_t kStageTwoRatio = 100;
  static constexpr std::size_t kPrimesPerLateCheckpoint = 50'000;

  bool stopped() const { return onCheckpoint_ && !onCheckpoint_(); }
  mp_int sharedDivisor(const Element& value) const { return gcd(ring_.leave(value), ring_.modulus()); }

  /// Multiplies the point by all prime powers up to the bound.
  std::optional<mp_int> stageOne(const Curve& curve, Point& point) const {
    const std::size_t quarter = firstPrimes_.size() / 4;
    std::size_t done = 0;
    for (const std::uint32_t prime : firstPrimes_) {
      std::uint32_t primePower = prime;
      while (primePower * prime <= bound_) primePower *= prime;
      point = curve.multiple(point, primePower);
      if (++done % quarter != 0) continue;
      if (stopped()) return std::nullopt;
      if (mp_int divisor = sharedDivisor(point.z); divisor != 1) return divisor;
    }
    return sharedDivisor(point.z);
  }

  /// The points 2q, 4q, ..., 400q.
  static std::vector<Point> babySteps(const Curve& curve, const Point& q) {
    std::vector<Point> steps{curve.twice(q)};
    steps.push_back(curve.twice(steps.front()));
    for (std::size_t j = 2; j < kBabySteps; ++j) steps.push_back(curve.sum(steps[j - 1], steps.front(), steps[j - 2]));
    return steps;
  }

  /// Allows one further prime p = c + 2j in the order of q: then c q and 2j q have the same x.
  std::optional<mp_int> stageTwo(const Curve& curve, const Point& q) {
    if (laterPrimes_.empty()) {
      laterPrimes_.resize((kStageTwoRatio - 1) * firstPrimes_.size());
      prime_fill32(bound_ + 1, laterPrimes_);
    }
    const std::vector<Point> babies = babySteps(curve, q);
    std::vector<Element> babyProducts;
    for (const Point& baby : babies) babyProducts.push_back(ring_.mul(baby.x, baby.z));

    std::uint32_t centre = (bound_ + 1) / kBabySteps * kBabySteps + 1;
    Point giant = curve.multiple(q, centre);
    Point nextGiant = curve.multiple(q, centre + kGiantStep);
    Element giantProduct = ring_.mul(giant.x, giant.z);
    Element collected = ring_.one();
    std::size_t done = 0;
    for (const std::uint32_t prime : laterPrimes_) {
      for (; prime > centre + kGiantStep; centre += kGiantStep) {
        giant = std::exchange(nextGiant, curve.sum(nextGiant, babies.back(), giant));
        giantProduct = ring_.mul(giant.x, giant.z);
      }
      if (prime == centre) continue;
      // x1 z2 - x2 z1 with a single product.
      const std::size_t j = (prime - centre) / 2 - 1;
      const Element crossed = ring_.mul(ring_.sub(giant.x, babies[j].x), ring_.add(giant.z, babies[j].z));
      collected = ring_.mul(collected, ring_.add(ring_.sub(crossed, giantProduct), babyProducts[j]));
      if (++done % kPrimesPerLateCheckpoint == 0 && stopped()) return std::nullopt;
    }
    return sharedDivisor(collected);
  }

  ResidueRing ring_;
  std::span<const std::uint16_t> firstPrimes_;
  std::uint32_t bound_;
  std::vector<std::uint32_t> laterPrimes_;
  const KeepGoing& onCheckpoint_;
};

/// The values 0, 1 and 5 give degenerate curves.
bool isUsable(std::int32_t sigma) { return sigma >= 2 && sigma != 5; }

std::int32_t randomSigma(const mp_int& n) {
  const Limb limit = std::min(n, mp_int(std::numeric_limits<std::int32_t>::max())).lowLimb();
  return kSmallestSigma + static_cast<std::int32_t>(mp_random_digit() % (limit - kSmallestSigma));
}

}  // namespace

void mp_ecm_factor(const mp_int& n, mp_int& f, int curves, int& phase, std::int32_t& sigma, int k1,
                   const KeepGoing& onCheckpoint) {
  if (n < 2) throw MPXBadArg("mp_ecm_factor: n < 2");
  if (&n == &f) throw MPXBadArg("mp_ecm_factor: @n=@f");
  f = smallestPrimeFactor(n, 2, 127);
  if (!f.isZero()) return;

  CurveSearch search(n, std::clamp(k1, 100, 6500), onCheckpoint);
  if (!isUsable(sigma) || sigma >= n) sigma = randomSigma(n);
  for (int left = curves > 0 ? curves : kDefaultCurves; left > 0; --left) {
    if (!isUsable(++sigma)) sigma = kSmallestSigma;
    const std::optional<mp_int> divisor = search.tryCurve(sigma, phase);
    if (divisor != 1 && divisor != n) {
      f = divisor.value_or(1);
      return;
    }
  }
}

void mp_ecm_simple(const mp_int& n, mp_int& f, std::int32_t sigma0, const KeepGoing& onCheckpoint) {
  int phase = 0;
  mp_ecm_factor(n, f, kDefaultCurves, phase, sigma0, 500, onCheckpoint);
}

}  // namespace numbers
