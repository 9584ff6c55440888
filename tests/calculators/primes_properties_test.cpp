#include <gtest/gtest.h>

#include <cstdio>

#include "calculators/primes/counting.h"
#include "numbers/word/prime_sieve.h"
#include "platform/text.h"
#include "support/calculation.h"

namespace calculators {
namespace {

TEST(PrimeCount, AgreesWithPublishedValues) {
  EXPECT_EQ(primzahlanzahl(1), 0);
  EXPECT_EQ(primzahlanzahl(100), 25);
  EXPECT_EQ(primzahlanzahl(10'000'000), 664'579);
  EXPECT_EQ(primzahlanzahl(10'000'001), 664'579);
  EXPECT_EQ(primzahlanzahl(10'000'000'000), 455'052'511);
  EXPECT_EQ(primzahlanzahl(20'000'000'000), 882'206'716);
}

TEST(PrimeCount, HoldsWhereTheRootsStepToAnotherPrime) {
  for (const int power : {47 * 47 * 47, 101 * 101 * 101, 1009 * 1009, 211 * 211 * 211}) {
    for (int x = power - 1; x <= power + 1; ++x) {
      const auto sieved = std::ssize(numbers::primesUpTo(x));
      EXPECT_EQ(lehmerzaehlung(x), sieved) << x;
      EXPECT_EQ(legendrezaehlung(x), sieved) << x;
    }
  }
}

TEST(FourSquares, AddUpForEveryPrimeInRange) {
  const platform::Lines lines = support::calculate(327, {"6", "1000000"});
  EXPECT_EQ(lines.size(), 39'321U);  // the primes 4n + 3 below a million, without 3
  for (const std::string& line : lines) {
    int p = 0, a = 0, b = 0, c = 0, d = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%d = %d² +%d² +%d² +%d²", &p, &a, &b, &c, &d), 5);
    ASSERT_EQ(a * a + b * b + c * c + d * d, p);
  }
}

TEST(RandomPrime, HasTheLengthAskedFor) {
  for (int run = 0; run < 200; ++run) ASSERT_EQ(support::calculate(519, {"2"}).front(), "hat 2 Ziffern");
}

TEST(PrimeSearch, SaysThatItWasStopped) {
  EXPECT_EQ(support::calculate(325, {"1", "1000000000"}, 2).back(), "Abbruch");
  EXPECT_EQ(support::calculate(539, {"1000000"}, 2), platform::Lines{"Abbruch"});
  EXPECT_EQ(support::calculate(57, {"100000"}, 2), (platform::Lines{"Fibonacci-Zahl F(100000)", "Abbruch"}));
}

}  // namespace
}  // namespace calculators
