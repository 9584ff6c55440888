#include <gmock/gmock.h>

#include "../mp/judge.h"
#include "numbers/factoring/driver.h"
#include "numbers/factoring/factor_base.h"
#include "numbers/factoring/prime_table.h"
#include "numbers/factoring/sieve_parameters.h"
#include "numbers/factoring/trial_division.h"
#include "numbers/word/prime_sieve.h"
#include "platform/text.h"

namespace numbers {
namespace {

using namespace judge;

/// Reads the driver's text back and checks that it is a product of primes equal to n.
void expectFactored(const mp_int& n) {
  const std::string text = FactorizeDriver(n).text;
  mp_int product = 1;
  for (const std::string& item : platform::split(platform::replaceAll(text, "·", "*"), '*')) {
    std::string word = platform::splitWords(item).front();
    if (word.front() == '(') word = word.substr(1, word.size() - 2);
    const platform::Lines parts = platform::split(word, '^');
    const mp_int prime(parts.front());
    EXPECT_TRUE(isPrime(prime)) << text;
    product *= power(prime, parts.size() > 1 ? platform::toInt(parts.back()) : 1);
  }
  EXPECT_EQ(product, n) << text;
}

TEST(Factoring, SplitsSemiprimesOfEveryLength) {
  Operands operands;
  for (int digits = 4; digits <= 50; ++digits) {
    for (int round = 0; round < (digits <= 30 ? 8 : digits <= 42 || digits == 50); ++round) {
      expectFactored(operands.prime(digits / 2) * operands.prime(digits - digits / 2));
    }
  }
}

TEST(Factoring, ResolvesPowersAndManyFactors) {
  Operands operands;
  const mp_int p = operands.prime(9);
  const mp_int q = operands.prime(10);
  const mp_int r = operands.prime(11);
  for (const mp_int& n : {p * q * r, p * q * r * operands.prime(8), p * p * q, power(p, 3) * q, power(p * q * r, 6),
                          power(r, 35), 360 * q * r, 101 * q * r, mp_int(1) << 200, mp_int(4)}) {
    expectFactored(n);
  }
}

TEST(Factoring, WritesItsResult) {
  EXPECT_EQ(FactorizeDriver(power(2, 127) - 1).text, "Primzahl");
  EXPECT_EQ(FactorizeDriver(power(2, 67) - 1).text, " 193707721 (9) · 761838257287 (12)  ");
  EXPECT_EQ(FactorizeDriver(power(3, 12)).text, "(3^12) vollkommene Potenz");
}

TEST(Factoring, StopsAndKeepsWhatItFound) {
  Operands operands;
  platform::Lines lines;
  int polls = 0;
  const FactoringResult result =
      FactorizeDriver(101 * operands.prime(35) * operands.prime(35),
                      {.AddResultLine = [&](const std::string& line) { lines.push_back(line); },
                       .keepGoing = [&] { return ++polls < 2000; }});
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.text, "101 (3) ·");
  EXPECT_EQ(polls, 2000);
  EXPECT_THAT(lines,
              testing::ElementsAre("Faktorsuche", testing::StartsWith("Restzahl   \t"), "Faktorsuche", "Abbruch"));
}

TEST(Factoring, EvenThePrimalityTestOfAHugeNumberCanBeStopped) {
  EXPECT_TRUE(FactorizeDriver(power(2, 86243) - 1, {.keepGoing = [] { return false; }}).stopped);
}

TEST(TrialDivision, WritesFactorsAndLeavesTheCofactor) {
  TVarInt v = mp_int(360);
  EXPECT_EQ(TrialDivisionText(v, 1), "2^3 · 3^2 · 5 · ");
  EXPECT_TRUE(v.IsOne());
  v = mp_int(359'419) * 359'441;
  EXPECT_EQ(TrialDivisionText(v, 64), "359419 · ");
  EXPECT_EQ(v, 359'441);
}

TEST(PrimeTable, GrowsWithoutGaps) {
  BuildPrimeTable(10'000'000);
  std::vector<std::uint32_t> expected = primesUpTo(10'210'200);
  expected.insert(expected.begin(), 0);
  EXPECT_TRUE(PrimeTable() == expected);
}

TEST(SievePreparation, FindsEverySquareRootModuloSmallPrimes) {
  for (const std::uint64_t p : PrimeSieve(3, 1000)) {
    for (std::uint32_t root = 0; root <= p / 2; ++root) ASSERT_EQ(SqrtModPrime(p, root * root % p), root) << p;
  }
}

TEST(SievePreparation, ParametersGrowWithTheNumber) {
  std::size_t previous = 0;
  for (int bits = 65; bits < 320; ++bits) {
    const SieveParameters parameters = ChooseSieveParameters(mp_int(1) << (bits - 1));
    EXPECT_GE(parameters.basisgroesse, std::exchange(previous, parameters.basisgroesse)) << bits;
  }
  EXPECT_EQ(previous, 17600U);
}

TEST(VarInt, KeepsItsOwnRulesForSignsAndZeroDivisors) {
  TVarInt x = TVarInt::CreateFromDecimal("-007");
  TVarInt rest;
  EXPECT_FALSE(x.DivMod(0, rest));
  x.Mod(0);
  EXPECT_FALSE(x.SquareRoot(rest));
  EXPECT_EQ(x, -7);
  EXPECT_FALSE(TVarInt(x).DivMod(3, rest));
  EXPECT_EQ(rest, 1);
  x.Mod(3);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(TVarInt::CreateFromDecimal("-"), 0);
}

}  // namespace
}  // namespace numbers
