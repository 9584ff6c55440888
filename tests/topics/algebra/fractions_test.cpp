#include "topics/algebra/workbench/fractions.h"

#include <gmock/gmock.h>

#include "platform/error.h"

namespace topics::algebra {
namespace {

using testing::ElementsAre;

TEST(Fractions, ReducingPutsTheSignOnTheNumerator) {
  EXPECT_EQ(reduced(4, -6), (Fraction{-2, 3}));
  EXPECT_EQ(reduced(-6, -4), (Fraction{3, 2}));
  EXPECT_EQ(reduced(0, 5), (Fraction{0, 1}));
  // Products beyond 64 bits do not hide the common divisor.
  EXPECT_EQ(reduced(65536, 65536), (Fraction{1, 1}));
  EXPECT_EQ(reduced(6'000'000'000, 4'000'000'000), (Fraction{3, 2}));
  EXPECT_EQ(greatestCommonDivisor(999'999'999'999'999'989LL * 3, 999'999'999'999'999'989LL * 2),
            999'999'999'999'999'989LL);
  EXPECT_THROW(reduced(5, 0), platform::Error);
}

TEST(Fractions, DecimalExpansionsWithTheirPeriods) {
  struct Case {
    Fraction fraction;
    const char* text;
    int period;
  };
  for (const Case& c :
       {Case{{1, 7}, "0, Periode 142857", 6}, Case{{1, 6}, "0,1 Periode 6", 1}, Case{{1, 4}, "0,25 Periode 0", 1},
        Case{{22, 7}, "3, Periode 142857", 6}, Case{{-1, 3}, "-0, Periode 3", 1}, Case{{1, 12}, "0,08 Periode 3", 1},
        Case{{10367, 3300}, "3,14 Periode 15", 2}, Case{{5, 1}, "5, Periode 0", 1}}) {
    const DecimalExpansion e = decimalExpansion(c.fraction);
    EXPECT_EQ(e.text, c.text) << c.fraction.numerator << "/" << c.fraction.denominator;
    EXPECT_EQ(e.periodLength, c.period) << c.text;
  }
  // 983 and 977 are full reptend primes: 1/983 has the period 982, of which 600 digits are shown, and 1/(983·977)
  // the period lcm(982, 976) = 479216.
  const DecimalExpansion long1 = decimalExpansion({1, 983});
  EXPECT_EQ(long1.periodLength, 982);
  EXPECT_TRUE(long1.text.ends_with("..."));
  EXPECT_EQ(long1.text.size(), std::string("0, Periode ").size() + kShownDigits + 3);
  EXPECT_EQ(periodLengthText(long1), "Periodenlänge 982");
  const DecimalExpansion tooLong = decimalExpansion({1, 983 * 977});
  EXPECT_EQ(periodLengthText(tooLong), "Periodenlänge ? > 20000");
  EXPECT_TRUE(tooLong.text.ends_with("..."));
}

TEST(Fractions, FromPeriodicDecimalsAndContinuedFractions) {
  EXPECT_EQ(periodicDecimalFraction("0,1", "6"), (Fraction{1, 6}));
  EXPECT_EQ(periodicDecimalFraction("3.14", "15"), (Fraction{10367, 3300}));
  EXPECT_EQ(periodicDecimalFraction("-0,1", "6"), (Fraction{-1, 6}));
  EXPECT_EQ(periodicDecimalFraction("", "9"), (Fraction{1, 1}));  // 0,999... = 1
  EXPECT_EQ(periodicDecimalFraction("0,25", "0"), (Fraction{1, 4}));
  for (const auto& [before, period] :
       std::vector<std::pair<const char*, const char*>>{{"0,1", ""},
                                                        {"a", "3"},
                                                        {"1,2,3", "4"},
                                                        {"0,1", "1e2"},
                                                        {"0", "12345678901234567890"},
                                                        {"0,0000000000000000001", "1"}}) {
    EXPECT_EQ(periodicDecimalFraction(before, period), std::nullopt) << before << " " << period;
  }

  EXPECT_EQ(continuedFractionValue("2; 3"), (Fraction{7, 3}));
  EXPECT_EQ(continuedFractionValue("3; 7; 15; 1;"), (Fraction{355, 113}));
  EXPECT_EQ(continuedFractionValue("[1, 2, 2, 2, 2]"), (Fraction{41, 29}));  // √2
  EXPECT_EQ(continuedFractionValue("4; 2; 0"), (Fraction{4, 1}));
  EXPECT_EQ(continuedFractionValue("1; 0"), std::nullopt);  // 1 + 1/0
  EXPECT_EQ(continuedFractionValue("; ;"), std::nullopt);
  EXPECT_EQ(continuedFractionValue("1000000000; 1000000000; 1000000000"), std::nullopt);
  // Thirty partial quotients 1 give F(31)/F(30).
  std::string ones;
  for (int i = 0; i < 30; ++i) ones += "1; ";
  EXPECT_EQ(continuedFractionValue(ones), (Fraction{1346269, 832040}));

  EXPECT_EQ(continuedFractionText({1, 7}), "0; 7;");
  EXPECT_EQ(continuedFractionText({355, 113}), "3; 7; 16;");
  EXPECT_EQ(continuedFractionText({-7, 3}), "-3; 1; 2;");  // -7/3 = -3 + 1/(1 + 1/2)
  EXPECT_EQ(continuedFractionText({5, 1}), "5;");
}

TEST(Fractions, PositionalFractionsInOtherBases) {
  EXPECT_EQ(positionalFraction({1, 3}, 2), "0,01  Periode = 01 ");
  EXPECT_EQ(positionalFraction({1, 4}, 2), "0,01");
  EXPECT_EQ(positionalFraction({1, 3}, 3), "0,1");
  EXPECT_EQ(positionalFraction({255, 1}, 16), "FF,0");
  EXPECT_EQ(positionalFraction({1, 6}, 10), "0,16  Periode = 6 ");
  EXPECT_EQ(positionalFraction({-1, 2}, 2), "-0,1");
  EXPECT_EQ(positionalFraction({35, 36}, 36), "0,Z");
  // 1/983 in base 10 has the period 982: cut at 150 characters, broken after 100.
  const std::string cut = positionalFraction({1, 983}, 10);
  EXPECT_EQ(cut.size(), 150 + 1 + std::string("…").size());
  EXPECT_EQ(cut.find('\n'), 100u);
  EXPECT_TRUE(cut.ends_with("…"));
}

TEST(Fractions, TheContinuedFractionOfADecimalNumberIsExact) {
  const std::vector<std::string> pi = decimalContinuedFraction("3,14159265358979323846");
  ASSERT_GE(pi.size(), 5u);
  EXPECT_EQ(pi[0], "0\t3\t314159265358979323846 / 100000000000000000000\t3 / 1");
  EXPECT_EQ(pi[1], "1\t7\t100000000000000000000 / 14159265358979323846\t22 / 7");
  EXPECT_THAT(pi[2], testing::EndsWith("\t333 / 106"));
  EXPECT_THAT(pi[3], testing::EndsWith("\t355 / 113"));
  EXPECT_THAT(pi[4], testing::StartsWith("4\t292\t"));
  EXPECT_THAT(pi[4], testing::EndsWith("\t103993 / 33102"));
  // The last convergent is the number itself.
  EXPECT_THAT(pi.back(), testing::EndsWith("\t157079632679489661923 / 50000000000000000000"));

  EXPECT_THAT(decimalContinuedFraction("0.5"), ElementsAre("0\t0\t5 / 10\t0 / 1", "1\t2\t10 / 5\t1 / 2"));
  EXPECT_THAT(decimalContinuedFraction("314"), ElementsAre("0\t314\t314 / 1\t314 / 1"));
  EXPECT_THAT(decimalContinuedFraction("1,25"), ElementsAre("0\t1\t125 / 100\t1 / 1", "1\t4\t100 / 25\t5 / 4"));
  EXPECT_THAT(decimalContinuedFraction("-0,5"), ElementsAre("0\t-1\t-5 / 10\t-1 / 1", "1\t2\t10 / 5\t-1 / 2"));
  // A quotient beyond 64 bits: 1 + 10^-30.
  const std::vector<std::string> huge = decimalContinuedFraction("1," + std::string(29, '0') + "1");
  ASSERT_EQ(huge.size(), 2u);
  EXPECT_THAT(huge[1], testing::StartsWith("1\t1" + std::string(30, '0') + "\t"));
  for (const char* bad : {"", "abc", "1e5", "1,2,3", "-"}) EXPECT_THROW(decimalContinuedFraction(bad), platform::Error);
}

}  // namespace
}  // namespace topics::algebra
