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

}  // namespace
}  // namespace numbers
