#include "numbers/bignum/big_float.h"

#include <gtest/gtest.h>

namespace numbers {
namespace {

TBigFloat number(std::string_view text, int precision = 30) { return TBigFloat::fromText(text, precision).value; }

TEST(DecimalInteger, ReadsWritesAndCounts) {
  EXPECT_EQ(TInteger::fromText("-00012"), -12);
  EXPECT_EQ(TInteger::fromText("12a3"), 123);
  EXPECT_EQ(TInteger::fromText(""), 0);
  EXPECT_EQ(TInteger(-123'456'789).toText("."), "-123.456.789");
  EXPECT_EQ(TInteger(-2).power(3), -8);
  EXPECT_EQ(TInteger(2).power(-1), 0);
  for (int digits = 1; digits < 3000; digits += 1 + digits / 20) {
    EXPECT_EQ(TInteger::fromText(std::string(digits, '9')).digitCount(), digits);
    EXPECT_EQ(TInteger(-1).shifted(digits).digitCount(), digits + 1);
  }
}

TEST(BigFloat, ReadsAndWritesTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"1,5", "1.5"},   {"-2.5E3", "-2500"}, {"+ 12e-5", "0.00012"},
      {"3,000", "3.0"}, {"-0", "0"},         {"", "0"},
      {"1E20", "****"}, {"1E-20", "****"},   {"0.12345678901234569", "0.1234567890123456"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(number(text, 16).toText(), expected);
  EXPECT_EQ(TBigFloat::fromText("1-2", 16).error, "Vorzeichenfehler");
  // A text that stops before it is a number is none, rather than the number its first characters make.
  for (const char* text : {"1x", "1.2,3", "1e99999999999", "", "-", ".", "e5", "1e", "1e+", "- e"})
    EXPECT_EQ(TBigFloat::fromText(text, 16).error, "Zahlenfehler");
  EXPECT_EQ(TBigFloat::fromReal(-0.375L).toExtended(), -0.375L);
  EXPECT_THROW(number("1e5000").toExtended(), platform::MathError);
}

TEST(BigFloat, Computes) {
  const std::pair<TBigFloat, const char*> cases[] = {
      {number("0.1") + number("0.2") - number("0.3"), "0"},
      {number("1") + number("1e-999999999"), "1"},
      {number("-1.5") * number("2.5"), "-3.75"},
      {number("-2", 10) / number("3", 10), "-0.6666666667"},
      {number("9.9996").rounded(4), "10.0"},
      {number("-2.51").trunc(1), "-2.5"},
      {number("-2.51").floor(1), "-2.6"},
      {number("2.001").ceiling(), "3"},
      {number("0.0144").sqrt(), "0.12"},
      {number("1000").lg(), "3.0"},
      {number("1").ln(), "0"},
      {number("1.00000000000000000001").ln(), "0.00000000000000000000999999999999999999995"},
      {number("1e-999999999").lg(), "-999999999.0"},
      {number("-50").exp(), "0.000000000000000000000192874984796391778301734281653"},
      {number("-2").power(number("2.0")), "4"},
      {number("-2").power(number("-3")), "-0.125"},
      {number("-1").power(number("1000000000000000000001")), "-1"},
      {number("0").power(number("2.5")), "0"},
      {number("81").power(number("0.25")), "3.0"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(value.toText(), expected);
}

TEST(BigFloat, IsRightToTheLastOfFourThousandDigits) {
  constexpr int kDigits = 4000;
  const auto x = [](int value) { return TBigFloat(value, 0, kDigits); };
  const std::tuple<TBigFloat, const char*, const char*> cases[] = {
      // computed with mpmath
      {x(2).sqrt(), "1.4142135623", "01916599645538115789"},
      {x(1).exp(), "2.7182818284", "29011574414756314000"},
      {x(10).ln(), "2.3025850929", "53748101081586427721"},
      {x(2).lg(), "0.3010299956", "46040733449263503651"},
      {TBigFloat::pi(kDigits), "3.1415926535", "20105265227211166040"},
  };
  for (const auto& [value, start, end] : cases) {
    EXPECT_TRUE(value.toText().starts_with(start)) << start;
    EXPECT_TRUE(value.mantissa().toText().ends_with(end)) << start;
  }
}

TEST(BigFloat, RefusesWhatHasNoValue) {
  EXPECT_THROW(number("0").reciprocal(), platform::MathError);
  EXPECT_THROW(number("0").ln(), platform::MathError);
  EXPECT_THROW(number("-1").sqrt(), platform::MathError);
  EXPECT_THROW(number("1e12").exp(), platform::MathError);
  EXPECT_THROW(number("10").power(number("1e12")), platform::MathError);
  EXPECT_THROW(number("-8").power(number("0.5")), platform::MathError);
}

}  // namespace
}  // namespace numbers
