#include "base/arithmetic.h"

#include <gmock/gmock.h>

#include <chrono>

#include "base/globals.h"
#include "base/julian_day.h"

namespace base {
namespace {

TEST(Arithmetic, GreatestCommonDivisor) {
  EXPECT_EQ(ggt(12, 18), 6);
  EXPECT_EQ(ggt(0, 5), 1);
  EXPECT_EQ(ggt(4, -6), -2);
  EXPECT_EQ(ggt64(INT64_MIN, -1), -1);
}

TEST(Arithmetic, PrimesAgreeWithASieve) {
  constexpr std::uint32_t kLimit = 300'000;
  std::vector<bool> composite(kLimit);
  for (std::uint32_t n = 0; n < kLimit; ++n) {
    const bool prime = n >= 2 && !composite[n];
    ASSERT_EQ(istprim(n), prime) << n;
    for (std::uint32_t multiple = 2 * n; prime && multiple < kLimit; multiple += n) composite[multiple] = true;
  }
}

TEST(Arithmetic, StrongPseudoprimesAreNotPrime) {
  for (const std::int64_t n : {9080191L, 25326001L, 3215031751L, 4294967295L, 4759123141L, 3825123056546413051L, -7L}) {
    EXPECT_FALSE(istprim64(n)) << n;
  }
  for (const std::int64_t n : {4294967291L, 4294967311L, (1L << 61) - 1, INT64_MAX - 24}) {
    EXPECT_TRUE(istprim64(n)) << n;
  }
}

TEST(Arithmetic, ModularPower) {
  EXPECT_EQ(potenzmod(2, 10, 1000), 24);
  EXPECT_EQ(potenzmod(5, 0, 7), 1);
  EXPECT_EQ(potenzmod(123456789012345, 2147483646, 2147483647), 1);  // Fermat
  EXPECT_THROW(potenzmod(2, 3, 0), platform::MathError);
}

TEST(Arithmetic, RecoversFractions) {
  EXPECT_EQ(bruchnaeherung(0.5), (Fraction{1, 2}));
  EXPECT_EQ(bruchnaeherung(-0.75), (Fraction{-3, 4}));
  EXPECT_EQ(bruchnaeherung(355.0 / 113), (Fraction{355, 113}));
  EXPECT_THROW(bruchnaeherung(NAN), platform::MathError);
}

TEST(Arithmetic, CramersRule) {
  // 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3
  EXPECT_THAT(cramerregel({2, -3, -2, 1, -1, 1, -1, 2, 2}, {8, -11, -3}).x, testing::ElementsAre(2, 3, -1));
  EXPECT_EQ(cramerregel({}, {}).status, CramerResult::kNotUnique);
  // x = 1, y = 1, 0 = 1: only the last numerator shows the contradiction.
  EXPECT_EQ(cramerregel({1, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 1, 1}).status, CramerResult::kNoSolution);
}

TEST(Arithmetic, DegreeFunctions) {
  EXPECT_DOUBLE_EQ(sinusgrad(30), 0.5);
  EXPECT_DOUBLE_EQ(kosinusgrad(-780), 0.5);
  EXPECT_EQ(wrap(-90, 360), 270);
  EXPECT_EQ(wrap(720, 360), 0);
  EXPECT_EQ(wrap(-1e-20, 360), 0);  // 360 - 1e-20 rounds to 360 itself
}

TEST(JulianDay, AgreesWithTheGregorianCalendar) {
  using namespace std::chrono;
  constexpr double kUnixEpoch = 2440587.5;
  for (sys_days day = 1582y / 10 / 15; day < sys_days(2500y / 1 / 1); day += days(11)) {
    const year_month_day date = day;
    const std::tuple<int, int, int> expected(date.year(), unsigned(date.month()), unsigned(date.day()));
    const double jd = kUnixEpoch + day.time_since_epoch().count();
    ASSERT_EQ(std::apply(jdausdatum, expected), jd);
    const CivilDate civil = jdzudatum(jd);
    ASSERT_EQ(std::tuple(civil.year, civil.month, civil.day), expected);
  }
}

TEST(JulianDay, EarlyDatesAreJulian) {
  EXPECT_EQ(jdausdatum(1582, 10, 4), 2299159.5);
  EXPECT_EQ(jdausdatum(-4712, 1, 1), -0.5);
  EXPECT_EQ(jdzudatumtext(2299159.5), " 4.10.1582 ");
  EXPECT_EQ(jdzudatumtext(0), " 1.1.-4712 ");
}

TEST(JulianDay, HoursAndTimeZone) {
  EXPECT_EQ(jdzudatumzeittext(2451545), " 1.1.2000 12 h");
  EXPECT_EQ(jdzudatumzeittext(2451544.75), " 1.1.2000 6 h");
  EXPECT_EQ(jdzudatumzeittext(2451545.49), " 2.1.2000 0 h");  // 23:45 rounds into the next day
  EXPECT_EQ(jdzudatumzeittext(2451545.47), " 1.1.2000 23 h");
  zeitzone = 6;
  EXPECT_EQ(jdausdatum(2000, 1, 1), 2451544.25);
  zeitzone = 0;
  EXPECT_THROW(jdzudatum(1e300), platform::MathError);
}

}  // namespace
}  // namespace base
