#include "astro/calendar/calendar_window.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/ui/driver.h"

namespace astro {
namespace {

class CalendarWindow : public testing::Test {
 protected:
  static TFkalend& openOnNewYearsEve(ui::Driver& driver) {
    platform::fixClock({2023, 12, 31, 12});
    return driver.open<TFkalend>();
  }

  ui::Driver driver;
  TFkalend& window = openOnNewYearsEve(driver);
};

TEST_F(CalendarWindow, StepsMonthsAndComesBackToToday) {
  driver.click("+");
  driver.click("+");
  EXPECT_EQ(window.title(), "29. Februar 2024");
  driver.set("Jahr", 2025);
  EXPECT_EQ(driver.items("Kalender").at(0), "Datum\t28. Februar 2025");
  driver.click("Heutiges Datum");
  EXPECT_EQ(window.title(), "31. Dezember 2023");
  driver.set("Jahr", 3000);
  driver.click("+");
  EXPECT_EQ(window.title(), "31. Dezember 3000");
}

TEST_F(CalendarWindow, ShowsJulianMonthsWithTheirOwnLengthAndWeekdays) {
  driver.set("Jahr", 1500);
  driver.set("Monat", 2);
  EXPECT_EQ(window.title(), "29. Februar 1500");
  EXPECT_EQ(driver.text("Februar 1500 (julianisch)"), "Februar 1500 (julianisch)");
  const int shownYear = std::stoi(driver.text("Kalenderblatt"));
  EXPECT_EQ(weekdayOf(dayNumber({shownYear, 2, 29})), kSaturday);
}

TEST_F(CalendarWindow, CountsTheDaysBetweenTwoDates) {
  driver.set("1. Datum", "2000-01-01");
  driver.click("Differenz");
  EXPECT_TRUE(driver.has("8765"));
  EXPECT_TRUE(driver.has("Tage"));

  driver.set("1. Datum", "2023-12-30");
  driver.click("Differenz");
  EXPECT_EQ(driver.text("Anzahl der Tage"), "1");
  EXPECT_TRUE(driver.has("Tag"));
}

}  // namespace
}  // namespace astro
