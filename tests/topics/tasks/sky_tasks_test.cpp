#include <gmock/gmock.h>

#include "base/globals.h"
#include "support/override.h"
#include "task_support.h"

namespace topics::tasks {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// An observer in Berlin, one hour east of Greenwich.
class SkyTask : public testing::Test {
 protected:
  support::Override<std::string> place{base::beobachtungsort, "Berlin"};
  support::Override<double> latitude{base::geobreite, 52.52};
  support::Override<double> longitude{base::geolaenge, 13.40};
  support::Override<double> zone{base::zeitzone, 1};

  static std::string lineOf(const TaskRun& run, const std::string& date) {
    for (const std::string& line : run.lines())
      if (line.starts_with(date + "\t")) return line;
    return "";
  }
};

// Berlin, 21 June 2024: sunrise 4:43, culmination 13:08 (noon at 13.4° east is 12:06:24, and the Sun is 1 min 46 s late) and sunset 21:33 summer time; 16 h 50 min of daylight.
TEST_F(SkyTask, SunTableOfAYear) {
  const TaskRun run = runTask(24, {"2024"});
  ASSERT_EQ(run.lines().size(), 2u + 367u);
  EXPECT_EQ(run.lines()[0], "Sonnenaufgang, -untergang und Kulmination");
  EXPECT_EQ(run.lines()[1], "Berechnungsort: Berlin");
  EXPECT_THAT(run.lines()[2], StartsWith("1.Januar 2024\t08:1"));
  EXPECT_THAT(run.lines().back(), StartsWith("1.Januar 2025\t"));  // a leap year ends with one day of the next
  const std::string midsummer = lineOf(run, "21.Juni 2024");
  EXPECT_THAT(midsummer, HasSubstr("\t04:43:"));
  EXPECT_THAT(midsummer, HasSubstr("\t13:08:"));
  EXPECT_THAT(midsummer, HasSubstr("\t21:33:"));
  EXPECT_THAT(midsummer, HasSubstr("  SZ\t   16:5"));
  EXPECT_THAT(lineOf(run, "1.Januar 2024"), HasSubstr("  ZZ"));
  EXPECT_EQ(runTask(24, {"2023"}).lines().size(), 2u + 367u);  // ends with 1 and 2 January
  EXPECT_THAT(runTask(24, {"2023"}).lines().back(), StartsWith("2.Januar 2024\t"));
}

TEST_F(SkyTask, BeforeSummerTimeEveryTimeIsZoneTime) {
  const TaskRun run = runTask(24, {"1975"});
  EXPECT_THAT(lineOf(run, "21.Juni 1975"), HasSubstr("\t03:4"));
  EXPECT_THAT(lineOf(run, "21.Juni 1975"), Not(HasSubstr("SZ")));
  // Before 1900 the date values are negative; the clock still runs forwards.
  EXPECT_THAT(lineOf(runTask(24, {"1850"}), "21.Juni 1850"), HasSubstr("\t03:4"));
}

TEST_F(SkyTask, MoonTableHasADayWithoutItsRise) {
  const TaskRun run = runTask(24, {"2024"}, {}, 1);
  EXPECT_EQ(run.lines()[0], "Mondaufgang, -untergang und Kulmination");
  int missing = 0;
  for (std::size_t i = 2; i < run.lines().size(); ++i)
    if (run.lines()[i].find("\t   -") != std::string::npos) ++missing;
  EXPECT_GE(missing, 24);  // the Moon skips each of its events about once a month
  EXPECT_LE(missing, 60);
}

TEST_F(SkyTask, Twilight) {
  const TaskRun civil = runTask(8, {"2024"}, {}, 2);
  EXPECT_EQ(civil.header, "Datum                         Zeitpunkt der bürgerlichen Dämmerung");
  EXPECT_THAT(civil.lines(), testing::Contains("\t   Morgendämmerung\t \tAbenddämmerung"));
  // Winter: zone time only, with an empty column between morning and evening.
  // Published: Berlin has civil twilight from 7:37 to 16:43 on 1 January 2024, from 3:59 to 22:21 summer time on
  // 1 July.
  const std::string winter = lineOf(civil, "1.Januar 2024");
  EXPECT_THAT(winter, StartsWith("1.Januar 2024\t   07:3"));
  EXPECT_THAT(winter, HasSubstr("  ZZ\t \t16:4"));
  EXPECT_THAT(winter, testing::EndsWith("  ZZ"));
  const std::string summer = lineOf(civil, "1.Juli 2024");
  EXPECT_THAT(summer, StartsWith("1.Juli 2024\t   02:5"));
  EXPECT_THAT(summer, HasSubstr("  ZZ\t03:5"));
  EXPECT_THAT(summer, HasSubstr("  SZ\t21:2"));
  EXPECT_THAT(summer, HasSubstr("  ZZ\t22:2"));
  EXPECT_EQ(runTask(8, {"2024"}, {}, 1).header, "Datum                         Zeitpunkt der nautischen Dämmerung");
  // In Berlin the Sun does not sink 18° below the horizon around midsummer.
  EXPECT_EQ(lineOf(runTask(8, {"2024"}), "21.Juni 2024"), "21.Juni 2024\t   -");
}

TEST_F(SkyTask, TablesBeginInTheYearOne) {
  EXPECT_THAT(runTask(24, {"0"}).lines(), ElementsAre("Berechnung erst ab dem Jahr 1"));
  EXPECT_THAT(runTask(8, {"-5"}).lines(), ElementsAre("Berechnung erst ab dem Jahr 1"));
  EXPECT_THAT(runTask(8, {"100000"}).lines(), ElementsAre("Berechnung nur bis zum Jahr 9998"));
}

TEST_F(SkyTask, PolarDayHasNoSunriseNorDayLength) {
  const support::Override<double> north(base::geobreite, 78.2);  // Longyearbyen
  EXPECT_EQ(lineOf(runTask(24, {"2024"}), "21.Juni 2024"), "21.Juni 2024\t   -\t   -\t   -\t   -");
}

}  // namespace
}  // namespace topics::tasks
