#include "topics/science/science_topics/maya_calendar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro/algorithms/calendar_conversion.h"

namespace topics::science {
namespace {

using testing::ElementsAre;

/// Published correlations (GMT, 584283): the end of the 13th baktun and the first day of 2000.
TEST(MayaCalendar, KnownDaysOfTheLongCountAndTheCalendarRound) {
  struct Case {
    int year, month, day;
    LongCount count;
    int number;
    std::string_view sign;
    int haabDay;
    std::string_view haabMonth;
  };
  for (const Case& c : {Case{2012, 12, 21, {13, 0, 0, 0, 0}, 4, "Ahau", 3, "Kankin"},
                        Case{2000, 1, 1, {12, 19, 6, 15, 2}, 11, "Ik", 10, "Kankin"},
                        Case{2012, 12, 22, {13, 0, 0, 0, 1}, 5, "Imix", 4, "Kankin"}}) {
    const double jd = astro::GregorianCalendarToJD(c.year, c.month, c.day);
    EXPECT_EQ(longCount(jd), c.count) << c.year;
    const CalendarRound round = mayadatum(jd);
    EXPECT_EQ(round.tzolkinzahl, c.number) << c.year;
    EXPECT_EQ(kTzolkinNames[round.tzolkintag], c.sign) << c.year;
    EXPECT_EQ(round.haabtag, c.haabDay) << c.year;
    EXPECT_EQ(kHaabMonths[round.haabmonat], c.haabMonth) << c.year;
  }
  EXPECT_EQ(longCountText({13, 0, 0, 0, 0}), "13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin");
}

TEST(MayaCalendar, UayebHasFiveDaysAndIsFollowedByPop) {
  EXPECT_EQ(haabOf(359).haabmonat, 17);
  EXPECT_EQ(haabOf(360).haabmonat, 18);
  EXPECT_EQ(haabOf(364).haabtag, 4);
  EXPECT_EQ(haabOf(365).haabmonat, 0);
  EXPECT_EQ(haabOf(365).haabtag, 0);
  EXPECT_EQ(haabOf(-1).haabmonat, 18);
}

TEST(MayaCalendar, TheStartAngleBringsTheDayToTheMeshingLine) {
  constexpr double pi = std::numbers::pi;
  // Wheel B carries 13 numbers and turns by 20t/13; ring A carries 20 signs and turns by t. At rest both show the
  // day: the label of the day's number (i with (12 - i) mod 13 + 1 = number) stands at ψ = -4°, the day sign at -6°.
  for (int number = 1; number <= 13; ++number) {
    for (int sign = 0; sign < 20; ++sign) {
      const double t = startAngle({.tzolkinzahl = number, .tzolkintag = sign});
      const int label = (12 - (number - 1) + 13) % 13;
      const double psiB = 2 * pi * label / 13 - 4 * pi / 180 - 20 * t / 13;
      EXPECT_NEAR(std::remainder(psiB + 4 * pi / 180, 2 * pi), 0, 1e-9) << number << " " << sign;
      const int ringLabel = (20 - sign) % 20;
      const double psiA = pi * ringLabel / 10 - pi / 30 - t;
      EXPECT_NEAR(std::remainder(psiA + pi / 30, 2 * pi), 0, 1e-9) << number << " " << sign;
    }
  }
}

TEST(MayaCalendar, GearWheelsHaveFourCornersATooth) {
  const std::vector<ui::Point> wheel = gearWheel({100, 100}, 20, 50, 0);
  ASSERT_EQ(wheel.size(), 80u);
  EXPECT_EQ(wheel[0], (ui::Point{150, 102}));  // at the angle -2/R on the outer radius
  EXPECT_EQ(wheel[1], (ui::Point{140, 98}));   // at +2/R, 10 pixels lower
  const std::vector<ui::Point> rim = partialGearWheel({4000, 300}, 360, 4000, 0, 600, 600);
  EXPECT_EQ(rim.back(), (ui::Point{610, -10}));
  EXPECT_EQ(rim[rim.size() - 2], (ui::Point{610, 610}));
  for (std::size_t i = 1; i + 2 < rim.size(); ++i) EXPECT_LE(rim[i - 1].y, rim[i].y);
}

}  // namespace
}  // namespace topics::science
