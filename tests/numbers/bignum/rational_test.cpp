#include "numbers/bignum/rational.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "platform/error.h"

namespace numbers {
namespace {

// Decimal texts read exactly and come back rounded as the number texts round: a 5 away from zero.
TEST(Rational, ReadsDecimalsExactlyAndRoundsHalfAwayFromZero) {
  const struct {
    const char* typed;
    int decimals;
    const char* shown;
  } cases[] = {
      {"0.1", 6, "0.1"},
      {"-2,5", 0, "-3"},
      {"2.5", 0, "3"},
      {"-0.0000004", 6, "0"},
      {"+.125", 2, "0.13"},
      {"12.000", 6, "12"},
      {"-0.0000005", 6, "-0.000001"},
      {"123456789012345678901234567890", 6, "123456789012345678901234567890"},
  };
  for (const auto& [typed, decimals, shown] : cases) {
    const std::optional<Rational> value = Rational::parseDecimal(typed);
    ASSERT_TRUE(value.has_value()) << typed;
    EXPECT_EQ(value->text(decimals), shown) << typed;
  }
  for (const char* bad : {"", "-", ".", "1.2.3", "1e5", "x"}) EXPECT_FALSE(Rational::parseDecimal(bad)) << bad;
}

// A value that is not 0 never reads as 0: it keeps its first six significant digits, however small it is.
TEST(Rational, ShownTextNeverTurnsAValueThatIsNotZeroIntoZero) {
  EXPECT_EQ(Rational(3, mp_int("100000000000000000000")).shownText(6), "0.00000000000000000003");
  EXPECT_EQ(Rational(-1, 3 * 10'000'000).shownText(6), "-0.0000000333333");
  EXPECT_EQ(Rational::parseDecimal("0.0000001")->shownText(6), "0.0000001");
  EXPECT_EQ(Rational(137, 11).shownText(6), "12.454545");
  EXPECT_EQ(Rational(0).shownText(6), "0");
  // measureText writes such a value with its power of ten, and a mantissa that rounds up to 10 moves on.
  EXPECT_EQ(Rational(-1, 3 * 10'000'000).measureText(5), "-3.33333E-8");
  EXPECT_EQ(Rational(99999999, mp_int("10000000000000")).measureText(5), "0.00001");
  EXPECT_EQ(Rational(9999999, mp_int("10000000000000")).measureText(5), "1E-6");
  EXPECT_EQ(Rational(1, 200000).measureText(5), "0.00001");
  EXPECT_EQ(Rational(1, 200001).measureText(5), "4.99998E-6");
  EXPECT_EQ(Rational(0).measureText(5), "0");
  EXPECT_EQ(Rational(mp_int("10000000000000000000000000000000000000000"), 3).measureText(5), "3.33333E39");
  EXPECT_EQ(Rational(mp_int("-999999999999999999999999999999999999999999")).measureText(5), "-1E42");
  EXPECT_EQ(Rational(mp_int("100000000000000000000"), 3).measureText(5), "33333333333333333333.33333");
}

TEST(Rational, KeepsLowestTermsAndRefusesADivisionByZero) {
  const Rational tenth = *Rational::parseDecimal("0.1"), fifth = *Rational::parseDecimal("0,2");
  EXPECT_EQ(tenth + fifth, *Rational::parseDecimal("0.3"));
  EXPECT_EQ((tenth - fifth) / tenth, Rational(-1));
  EXPECT_EQ(Rational(6, -4), Rational(-3, 2));
  EXPECT_EQ((Rational(1) / Rational(3)).text(6), "0.333333");
  EXPECT_THROW(tenth / Rational(0), platform::MathError);
  base::dezimalkomma = true;
  EXPECT_EQ(Rational(-7, 4).text(6), "-1,75");
  base::dezimalkomma = false;
}

// A double reads as the shortest decimal that gives it back, as it was typed, also at the ends of the doubles.
TEST(Rational, TakesADoubleAsTheDecimalTyped) {
  const auto same = [](const Rational& a, const Rational& b) { return (a - b).sign() == 0; };
  EXPECT_TRUE(same(Rational::ofDouble(0.1), Rational(1, 10)));
  EXPECT_TRUE(same(Rational::ofDouble(-2.5), Rational(-5, 2)));
  EXPECT_EQ((Rational::ofDouble(0.1) * Rational::ofDouble(0.1) - Rational::ofDouble(0.01)).sign(), 0);
  EXPECT_TRUE(same(Rational::ofDouble(1e300), Rational(mp_int("1" + std::string(300, '0')))));
  EXPECT_EQ(Rational::ofDouble(5e-324).numerator().toString(), "1");
  EXPECT_EQ(Rational::ofDouble(5e-324).denominator().toString(), "2" + std::string(323, '0'));
  EXPECT_EQ(Rational::ofDouble(-1.7976931348623157e308).numerator().toString(),
            "-17976931348623157" + std::string(292, '0'));
  // Its value as a long double keeps what the doubles cannot: (1 + 2·10^-16)² - 1 = 4·10^-16·(1 + 10^-16).
  const Rational square = Rational::ofDouble(1.0000000000000002) * Rational::ofDouble(1.0000000000000002) - 1;
  EXPECT_TRUE(same(square, *Rational::parseDecimal("0.00000000000000040000000000000004")));
  EXPECT_NEAR(static_cast<double>(square.approximately() / 4e-16L - 1), 1e-16, 1e-18);
  EXPECT_EQ(Rational::ofDouble(0.1).approximately(), 0.1L);
  EXPECT_GT((Rational::ofDouble(5e-324) * Rational::ofDouble(5e-324)).approximately(), 0);
}

}  // namespace
}  // namespace numbers
