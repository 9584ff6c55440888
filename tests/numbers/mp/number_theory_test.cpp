#include "numbers/mp/number_theory.h"

#include "judge.h"
#include "numbers/mp/errors.h"
#include "numbers/mp/modular.h"
#include "numbers/mp/reduction.h"

namespace numbers {
namespace {

using namespace judge;

TEST(Modular, GcdAndInverseAgreeWithGmp) {
  Operands operands;
  for (int round = 0; round < 1500; ++round) {
    const mp_int common = round % 2 == 0 ? 1 : operands.positive(1 + operands.below(3));
    const mp_int a = common * operands.withSign(operands.below(12));
    const mp_int b = common * operands.withSign(operands.below(12));
    ASSERT_EQ(gcd(a, b), gmp(mpz_gcd, a, b));
    const Bezout bezout = extendedGcd(a, b);
    ASSERT_EQ(bezout.gcd, gcd(a, b));
    ASSERT_EQ(a * bezout.u + b * bezout.v, bezout.gcd);
    ASSERT_EQ(invMod(a, b), b > 0 && bezout.gcd == 1 ? std::optional(gmp(mpz_invert, a, b)) : std::nullopt);
    const mp_int odd = 2 * absolute(b) + 1;
    ASSERT_EQ(jacobi(a, odd), mpz_jacobi(toGmp(a).get_mpz_t(), toGmp(odd).get_mpz_t()));
  }
}

TEST(Modular, PowersAgreeWithGmpForOddAndEvenModuli) {
  Operands operands;
  for (const std::size_t size : {1, 2, 3, 4, 5, 6, 7, 8, 9, 33, 399, 400}) {
    for (int round = 0; round < (size < 10 ? 60 : 4); ++round) {
      const mp_int modulus = operands.positive(size) + round % 2;
      const mp_int base = operands.withSign(operands.below(static_cast<int>(size) + 2));
      const mp_int exponent = operands.positive(operands.below(size < 10 ? 60 : 2));
      ASSERT_EQ(powMod(base, exponent, modulus), gmp(mpz_powm, base, exponent, modulus)) << size;
    }
  }
  EXPECT_EQ(powMod(3, -1, 7), 5);
  EXPECT_EQ(powMod(3, 0, 1), 0);
  EXPECT_EQ(faultOf<MPXUndef>([] { powMod(2, -1, 4); }), "mp_invmod: no inverse");
  EXPECT_EQ(faultOf<MPXRange>([] { powMod(2, 1, 0); }), "mp_exptmod: c<=0");
  EXPECT_EQ(faultOf<MPXRange>([] { mp_jacobi_lm(2, 8); }), "mp_jacobi_lm: n<3 or even");
}

TEST(Modular, ReductionsAgreeWithDivision) {
  Operands operands;
  for (int round = 0; round < 300; ++round) {
    const mp_int m = (mp_int(1) << (33 + round)) - (2 * operands.below(1 << 30) + 1);
    const mp_int x = operands.positive(12) % square(m);
    const mp_int expected = gmp(mpz_mod, x, m);

    mp_int constant;
    mp_int reduced = x;
    mp_reduce_setup(constant, m);
    mp_reduce(reduced, m, constant);
    ASSERT_EQ(reduced, expected);

    mp_digit digit = 0;
    mp_montgomery_setup(m, digit);
    mp_montgomery_calcnorm(constant, m);
    mp_montgomery_reduce(reduced *= constant, m, digit);
    ASSERT_EQ(reduced, expected);

    ASSERT_TRUE(mp_reduce_is_2k(m));
    mp_reduce_2k_setup(m, digit);
    mp_reduce_2k(reduced = -x, m, digit);
    ASSERT_EQ(reduced, gmp(mpz_mod, -x, m));
  }
}

TEST(Primality, AgreesWithGmp) {
  for (const mp_int& centre : {mp_int(1000), mp_int(1) << 32, mp_int(1) << 64, power(10, 44), power(10, 170)}) {
    for (mp_int n = centre - 1000; n < centre + 1000; ++n) {
      ASSERT_EQ(mp_is_pprime(n), isPrime(n)) << n;
      ASSERT_EQ(mp_is_slpsp(n) && mp_is_psp2(n), isPrime(n) && n != 2) << n;
    }
  }
  EXPECT_FALSE(mp_is_pprime(-7));
}

TEST(Primality, EachTestIsFooledOnlyByItsOwnPseudoprimes) {
  EXPECT_TRUE(mp_is_psp2(341));
  EXPECT_FALSE(mp_is_spsp(341, 2));
  EXPECT_TRUE(mp_is_spsp(2047, 2));
  EXPECT_FALSE(mp_is_slpsp(2047));
  // The smallest strong pseudoprime to the first twelve prime bases.
  const mp_int psi12("318665857834031151167461");
  EXPECT_TRUE(mp_is_spsp(psi12, 2) && mp_is_spsp(psi12, 37));
  EXPECT_FALSE(mp_is_pprime(psi12));
  EXPECT_FALSE(mp_is_slpsp(square(nextPrime(power(10, 20)))));
}

TEST(Primality, FindsTheSmallestFactorInARange) {
  const mp_int n = mp_int(13) * 641 * 6'700'417;
  std::uint32_t factor = 0;
  mp_small_factor(n, 2, 10, factor);
  EXPECT_EQ(factor, 13U);
  mp_small_factor(n, 700, 10'000'000, factor);
  EXPECT_EQ(factor, 0U);
  EXPECT_EQ(smallestPrimeFactor(n, 14, 641), 641U);
  EXPECT_EQ(smallestPrimeFactor(n, 700, 10'000'000), 6'700'417U);
}

TEST(Combinatorics, AgreesWithGmp) {
  for (const int n : {0, 1, 2, 20, 21, 100, 1775, 20011}) {
    EXPECT_EQ(factorial(n), gmp(mpz_fac_ui, n));
    EXPECT_EQ(primorial(n), gmp(mpz_primorial_ui, n));
  }
  for (const int n : {0, 1, 5, 100, 3000, -1, -5, -3000}) {
    for (const int k : {0, 1, 2, 3, 50, 93, 94, 99, 100, 1500})
      EXPECT_EQ(binomial(n, k), gmp(mpz_bin_ui, mp_int(n), k));
  }
  EXPECT_EQ(binomial(-2'147'483'647, 70), gmp(mpz_bin_ui, mp_int(-2'147'483'647), 70));
  EXPECT_EQ(binomial(-5, -7), 15);
  EXPECT_EQ(binomial(-5, -3), 0);

  mp_int result;
  s_mp_gbinom(10, 3, 3, result);
  EXPECT_EQ(result, 100'800);
  EXPECT_EQ(faultOf<MPXBadArg>([&] { s_mp_gbinom(5, 6, 0, result); }), "s_mp_gbinom: invalid arguments");
  mp_lucasv(3, 1000, 10, result);
  EXPECT_EQ(result, 127);  // the 20th Lucas number is 15127
}

}  // namespace
}  // namespace numbers
