#include <limits>

#include "../mp/judge.h"
#include "numbers/word/arithmetic.h"
#include "numbers/word/prime_sieve.h"
#include "numbers/word/primes32.h"

namespace numbers {
namespace {

using namespace judge;

constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();

TEST(WordArithmetic, AgreesWithGmp) {
  Operands operands;
  for (int round = 0; round < 5000; ++round) {
    const mp_int a = operands.positive(1);
    const mp_int b = operands.positive(1);
    const mp_int m = operands.positive(1);
    ASSERT_EQ(mulMod64(a.lowLimb(), b.lowLimb(), m.lowLimb()), gmp(mpz_mod, gmp(mpz_mul, a, b), m));
    ASSERT_EQ(powMod64(a.lowLimb(), b.lowLimb(), m.lowLimb()), gmp(mpz_powm, a, b, m));
    ASSERT_EQ(invMod64(a.lowLimb(), m.lowLimb()), gmp(mpz_gcd, a, m) == 1 ? gmp(mpz_invert, a, m) : 0);
    ASSERT_EQ(isqrt64(a.lowLimb()), gmp(mpz_sqrt, a));
    ASSERT_EQ(jacobi64(a.lowLimb(), m.lowLimb() | 1), mpz_kronecker_ui(toGmp(a).get_mpz_t(), m.lowLimb() | 1));
  }
}

TEST(WordArithmetic, SignedRoutines) {
  EXPECT_EQ(gcd32(-12, 18), 6);
  EXPECT_EQ(invmod32(-3, 7), 2);
  EXPECT_EQ(invmod32(2, 4), 0);
  EXPECT_EQ(isqrt32(-17), 4);
  EXPECT_EQ(icbrt32(-27), -3);
  EXPECT_EQ(icbrt32(26), 2);
  EXPECT_EQ(jacobi32(-1, 7), -1);
  std::int32_t root = 0;
  EXPECT_FALSE(is_square32ex(-4, root));
  EXPECT_TRUE(is_square32ex(65536, root) && root == 256);
}

TEST(WordPrimes, StrongPseudoprimesAreComposite) {
  for (const std::uint64_t n : {9'080'191UL, 3'215'031'751UL, 4'759'123'141UL, 3'825'123'056'546'413'051UL}) {
    EXPECT_FALSE(isPrime64(n)) << n;
  }
}

TEST(WordPrimes, FactorsArePrimeAndMultiplyBack) {
  Operands operands;
  std::vector<std::uint64_t> numbers{1,
                                     2,
                                     kLargest,
                                     4'294'967'291UL * 4'294'967'291UL,
                                     4'294'967'291UL * 4'294'967'279UL,
                                     2053UL * 2053 * 2053,
                                     2053UL * 2063,
                                     2053UL * 2053 * 2053 * 2053 * 2053};
  for (int round = 0; round < 2000; ++round) numbers.push_back(operands.positive(1).lowLimb());
  for (const std::uint64_t n : numbers) {
    mp_int product = 1;
    std::uint64_t previous = 1;
    for (const auto [prime, exponent] : factorize64(n)) {
      ASSERT_TRUE(isPrime(prime) && prime > std::exchange(previous, prime)) << n;
      product *= power(prime, exponent);
    }
    ASSERT_EQ(product, n);
  }
  EXPECT_EQ(divisors64(36), (std::vector<std::uint64_t>{1, 2, 3, 4, 6, 9, 12, 18, 36}));
}

TEST(PrimeSieve, YieldsExactlyThePrimesOfAnInterval) {
  const std::pair<std::uint64_t, std::uint64_t> intervals[] = {{0, 200'000},
                                                               {17, 17},
                                                               {18, 18},
                                                               {5, 4},
                                                               {4'294'900'000, 4'295'100'000},
                                                               {(1UL << 42) - 20'000, (1UL << 42) + 20'000},
                                                               {kLargest - 5000, kLargest}};
  for (const auto& [first, last] : intervals) {
    mp_int expected = nextPrime(mp_int(first) - 1);
    for (const std::uint64_t prime : PrimeSieve(first, last)) {
      ASSERT_EQ(prime, expected);
      ASSERT_TRUE(isPrime64(prime));
      expected = nextPrime(expected);
    }
    EXPECT_GT(expected, last);
  }
  EXPECT_EQ(primesUpTo(10'000'000).size(), 664'579U);
}

TEST(Primes32, CountsAndNumbersThePrimes) {
  const std::pair<int, int> counts[] = {
      {1, 0}, {100, 25}, {65536, 6542}, {1'000'000'000, 50'847'534}, {2'147'483'647, 105'097'565}};
  for (const auto& [limit, count] : counts) EXPECT_EQ(primepi32(limit), count);
  EXPECT_EQ(nth_prime32(100'000'000), 2'038'074'743);
  EXPECT_EQ(nth_prime32(105'097'565), 2'147'483'647);
  EXPECT_EQ(nth_prime32(105'097'566), 0);
  const std::vector<std::uint32_t> primes = primesUpTo(30'000'000);
  for (std::size_t n = 6542; n < primes.size(); n += n / 50) ASSERT_EQ(nth_prime32(static_cast<int>(n)), primes[n - 1]);
  for (int n = 60'000'000; n < 105'000'000; n += 4'000'000) ASSERT_EQ(primepi32(nth_prime32(n)), n);
  EXPECT_EQ(primephi(-100, 3), -26);
}

TEST(Primes32, EndWithZeros) {
  PrimeIterator iterator;
  prime_iter_init(4'294'967'290, iterator);
  EXPECT_EQ(iterator.prime, 4'294'967'291U);
  for (int step = 0; step < 2; ++step) prime_iter_next(iterator);
  EXPECT_EQ(iterator.prime, 0U);
  std::vector<std::uint32_t> primes(3, 1);
  prime_fill32(4'294'967'279, primes);
  EXPECT_EQ(primes, (std::vector<std::uint32_t>{4'294'967'279, 4'294'967'291, 0}));
}

}  // namespace
}  // namespace numbers
