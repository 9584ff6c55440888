#include "topics/simulations/nine_topics/biorhythm.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {
namespace {

TEST(Biorhythm, CountsTheDaysLivedAcrossLeapYearsAndCalendarReform) {
  EXPECT_EQ(livedDays({2000, 1, 1}, {2001, 1, 1}), 366);
  EXPECT_EQ(livedDays({1900, 1, 1}, {2000, 1, 1}), 36524);  // 1900 was no leap year
  EXPECT_EQ(livedDays({1582, 10, 4}, {1582, 10, 15}), 1);   // the Gregorian reform dropped ten days
  EXPECT_EQ(livedDays({2024, 6, 21}, {2024, 6, 21}), 0);
}

TEST(Biorhythm, EachCyclePeaksAQuarterPeriodAfterBirth) {
  // The physical cycle of 23 days is highest 5.75 days after each zero crossing, lowest 17.25 days after it.
  EXPECT_NEAR(cycleHeight(5.75, 11.5, 100, 0), 100, 1e-9);
  EXPECT_NEAR(cycleHeight(17.25, 11.5, 100, 0), -100, 1e-9);
  EXPECT_NEAR(cycleHeight(28, 14, 100, 0), 0, 1e-9);  // a full emotional period
  // Ten days before the birth, the curves cross the zero line at the start of the birthday, 240 pixels on.
  for (const BiorhythmCycle& cycle : kBiorhythmCycles)
    EXPECT_NEAR(cycleHeight(-10, cycle.halfPeriod, 100, 240), 0, 1e-9);
}

TEST(Biorhythm, AcceptsOnlyDaysOfTheCalendar) {
  EXPECT_TRUE(calendarDate(29, 2, 2000));
  EXPECT_FALSE(calendarDate(29, 2, 1900));
  EXPECT_FALSE(calendarDate(31, 4, 1990));
  EXPECT_FALSE(calendarDate(0, 1, 1990));
  EXPECT_FALSE(calendarDate(1, 13, 1990));
  EXPECT_FALSE(calendarDate(1, 1, 0));
}

class BiorhythmPage : public testing::Test {
 protected:
  BiorhythmPage() {
    const support::Override<int> preselection(base::seitenwahl, TFphy::kBiorhythm);
    driver.open<TFphy>();
    driver.set("Datum", "2024-06-21");
  }
  ui::Driver driver;
};

TEST_F(BiorhythmPage, TakesTheBirthdaysOverAndShowsTheDaysLived) {
  driver.set("Tag 1", "21");
  driver.set("Monat 1", "6");
  driver.set("Jahr 1", "2023");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Lebenstage 1"), "Lebenstage     366");
  driver.set("Jahr 2", "2024");
  driver.set("Monat 2", "6");
  driver.set("Tag 2", "22");
  driver.click("Daten übernehmen");
  EXPECT_EQ(driver.text("Lebenstage 2"), "Lebenstage      -1");
  driver.set("Jahr 1", "2022");
  driver.key("Tab");  // leaving the birthdays takes them as well
  EXPECT_EQ(driver.text("Lebenstage 1"), "Lebenstage     731");
}

TEST_F(BiorhythmPage, RefusesADayThatIsNoDateAndShowsNoCurvesOfTheLastOne) {
  const std::string before = driver.text("Lebenstage 2");
  const struct {
    std::string_view field, text, message;
  } cases[] = {
      {"Monat 2", "Mai", "„Mai“ ist für Monat 2 keine ganze Zahl."},
      {"Monat 2", "", "Bitte geben Sie bei Monat 2 eine ganze Zahl ein."},
      {"Jahr 1", "50", "Jahr 1: erlaubt sind ganze Zahlen von 100 bis 9999."},
      {"Tag 2", "31", "Der Geburtstag der 2. Person ist kein Kalenderdatum: Der Monat hat nicht so viele Tage."},
  };
  for (const auto& [field, text, message] : cases) {
    driver.set(std::string(field), std::string(text));
    driver.click("Daten übernehmen");
    EXPECT_EQ(driver.message(), message) << text;
    driver.key("Enter");
    EXPECT_EQ(driver.text("Lebenstage 2"), "Lebenstage -");
    EXPECT_EQ(driver.text("Biorhythmus"), message) << text;  // in place of the curves
    driver.set("Monat 2", "11");
    driver.set("Jahr 1", "1962");
    driver.set("Tag 2", "3");
    driver.click("Daten übernehmen");
    EXPECT_EQ(driver.text("Lebenstage 2"), before);
  }
}

}  // namespace
}  // namespace topics::simulations
