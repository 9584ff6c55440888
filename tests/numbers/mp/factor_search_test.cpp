#include "numbers/mp/factor_search.h"

#include <set>

#include "judge.h"
#include "numbers/mp/errors.h"
#include "numbers/mp/random.h"

namespace numbers {
namespace {

using namespace judge;

TEST(Isaac, MatchesThePublishedVector) {
  // The reference listing starts with the second block of the all-zero key.
  Isaac generator;
  for (std::size_t i = 0; i < Isaac::kWords; ++i) generator.next();
  for (const std::uint32_t word : {0xf650e4c8U, 0xe448e96dU, 0x98db2fb4U, 0xf5fad54fU})
    EXPECT_EQ(generator.next(), word);
}

TEST(Isaac, RandomNumbersDrawTheTopDigitFirst) {
  Isaac words;
  mp_int expected = mp_int(words.next() & kDigitMask) << 4 * kDigitBits;
  for (int digit = 0; digit < 4; ++digit) expected += mp_int(words.next() & kDigitMask) << digit * kDigitBits;
  mp_random_seed1(0);
  mp_int number;
  mp_rand(number, 5);
  EXPECT_EQ(number, expected);
}

TEST(FactorSearch, RhoFindsSmallFactorsOnly) {
  mp_random_seed1(0);
  const mp_int large = nextPrime(power(10, 30));
  mp_int factor;
  mp_pollard_rho(large * 1'000'000'007, factor, 2000);
  EXPECT_EQ(factor, 1'000'000'007);
  mp_pollard_rho(8051, factor, 1);
  EXPECT_TRUE(factor == 83 || factor == 97);
  mp_pollard_rho(large, factor, 3);
  EXPECT_EQ(factor, 0);
  mp_pollard_rho(-3, factor, 3);
  EXPECT_EQ(factor, 3);
}

TEST(FactorSearch, CurvesFindMediumFactorsInBothStages) {
  Operands operands;
  std::set<int> phases;
  for (int round = 0; round < 12; ++round) {
    const mp_int small = operands.prime(8 + round / 2);
    mp_int factor;
    int phase = 0;
    std::int32_t sigma = 100;
    mp_ecm_factor(small * operands.prime(40), factor, 100, phase, sigma, 500);
    EXPECT_EQ(factor, small);
    phases.insert(phase);
  }
  EXPECT_EQ(phases, (std::set{1, 2}));
}

TEST(FactorSearch, CurvesCountTheirParameterAndCheckArguments) {
  mp_int n = nextPrime(power(10, 30));
  mp_int factor;
  int phase = 0;
  std::int32_t sigma = 4;
  mp_ecm_factor(n, factor, 3, phase, sigma, 50);
  EXPECT_EQ(factor, 0);
  EXPECT_EQ(sigma, 8);
  mp_ecm_simple(n * 127, factor, 0);
  EXPECT_EQ(factor, 127);
  EXPECT_EQ(faultOf<MPXBadArg>([&] { mp_ecm_simple(1, factor, 0); }), "mp_ecm_factor: n < 2");
  EXPECT_EQ(faultOf<MPXBadArg>([&] { mp_ecm_simple(n, n, 0); }), "mp_ecm_factor: @n=@f");
}

TEST(FactorSearch, StopsAtTheCheckpoint) {
  const mp_int n = nextPrime(power(10, 30));
  int checkpoints = 0;
  const KeepGoing stopAtThird = [&] { return ++checkpoints % 3 != 0; };
  mp_int factor;
  mp_ecm_simple(n, factor, 0, stopAtThird);
  EXPECT_EQ(factor, 1);
  mp_pollard_rho(n, factor, 1000, stopAtThird);
  EXPECT_EQ(factor, 1);
  EXPECT_EQ(checkpoints, 6);
}

}  // namespace
}  // namespace numbers
