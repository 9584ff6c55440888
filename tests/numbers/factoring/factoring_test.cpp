#include <gmock/gmock.h>

#include <map>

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

TEST(SievePreparation, ParametersFollowTheTableOfSizes) {
  struct Row {
    mp_int n;
    std::size_t wordBits, baseSize, blockLength;
  };
  const Row rows[] = {
      {mp_int(99999), 2, 8, 80},
      {mp_int(1234567), 2, 8, 100},  // a base of 9 primes, rounded down to a multiple of 2
      {mp_int(123456789), 4, 12, 150},
      {mp_int("123456789012"), 4, 12, 200},
      {mp_int("549755813887"), 4, 12, 200},  // 2^39 - 1
      {mp_int(1) << 39, 8, 64, 300},
      {mp_int(1) << 99, 16, 224, 1200},
      {mp_int(1) << 149, 32, 1024, 21000},
      {mp_int(1) << 199, 32, 5184, 62000},
      {mp_int(1) << 299, 32, 17600, 500000},
  };
  for (const Row& row : rows) {
    const SieveParameters parameters = ChooseSieveParameters(row.n);
    EXPECT_EQ(parameters.wortbits, row.wordBits) << row.n.toString();
    EXPECT_EQ(parameters.basisgroesse, row.baseSize) << row.n.toString();
    EXPECT_EQ(parameters.blocklaenge, row.blockLength) << row.n.toString();
  }
}

TEST(SievePreparation, ScoresMultipliersInFixedPoint) {
  // 33 ≡ 1 (mod 8) and 3 | 33: k = 1 scores 4 · ln 2 / 2, k = 2 scores 2¼ · ln 2 / 2, k = 17 scores 4 · ln 2 / 2 less
  // ln 17 / 4, and the prime 3 adds ln 3 / 3 to each, as 16.16 fixed-point numbers truncated at every term.
  const MultiplierChoice choice = ChooseMultiplier(mp_int(33), 49, 3);
  std::map<std::uint32_t, std::int32_t> scores;
  for (const ScoredMultiplier& pair : choice.top) scores[pair.multiplier] = pair.score;
  EXPECT_EQ(scores.size(), 49U);
  EXPECT_EQ(scores[1], 4 * 22713 + 23999);
  EXPECT_EQ(scores[2], 2 * 22713 + 22713 / 4 + 23999);
  EXPECT_EQ(scores[17], 4 * 22713 - 185679 / 4 + 23999);
  EXPECT_EQ(choice.best, 1U);
  EXPECT_EQ(choice.gap, choice.top.back().score - choice.top[47].score);
  EXPECT_TRUE(std::ranges::is_sorted(choice.top, {}, &ScoredMultiplier::score));
}

TEST(SievePreparation, SortPairsKeepsEachScoreWithItsMultiplier) {
  for (const std::vector<std::int32_t>& scores :
       std::vector<std::vector<std::int32_t>>{{5}, {7, 3}, {3, 7}, {4, 4, -1, 9, 4, 0, -6, 12, 4, 3}}) {
    std::vector<ScoredMultiplier> pairs;
    for (const std::int32_t score : scores) pairs.push_back({score, static_cast<std::uint32_t>(1000 + score)});
    SortPairs(pairs, 0, std::ssize(pairs) - 1);
    EXPECT_TRUE(std::ranges::is_sorted(pairs, {}, &ScoredMultiplier::score));
    for (const ScoredMultiplier& pair : pairs)
      EXPECT_EQ(pair.multiplier, static_cast<std::uint32_t>(1000 + pair.score));
  }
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
