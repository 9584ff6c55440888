#include <gmock/gmock.h>

#include <algorithm>

#include "base/globals.h"
#include "platform/format.h"
#include "support/override.h"
#include "task_support.h"

namespace topics::tasks {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// An observer in Berlin, one hour east of Greenwich.
class BerlinObserver : public testing::Test {
 protected:
  support::Override<std::string> place{base::beobachtungsort, "Berlin"};
  support::Override<double> latitude{base::geobreite, 52.52};
  support::Override<double> longitude{base::geolaenge, 13.40};
  support::Override<double> zone{base::zeitzone, 1};
};

class SkyTask : public BerlinObserver {
 protected:
  static std::string lineOf(const TaskRun& run, const std::string& date) {
    for (const std::string& line : run.lines())
      if (line.starts_with(date + "\t")) return line;
    return "";
  }
};

// Berlin, 21 June 2024: sunrise 4:43, culmination 13:08 (noon at 13.4° east is 12:06:24, and the Sun is 1 min 46 s
// late) and sunset 21:33 summer time; 16 h 50 min of daylight.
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

// In Tromsø the Moon rises at 00:09 and at 23:58 of summer time on 16 June 2031: the second rise stands on a line
// of its own below the day, in the column of the rises.
TEST_F(SkyTask, TheMoonTableListsBothRisesOfADayFarNorth) {
  const support::Override<double> north(base::geobreite, 69.65), east(base::geolaenge, 18.96);
  const platform::Lines lines = runTask(24, {"2031"}, {}, 1).lines();
  const auto day =
      std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("16.Juni 2031"); });
  ASSERT_LT(day + 2, lines.end());
  EXPECT_THAT(*day, testing::MatchesRegex("16.Juni 2031\t00:09:..  SZ\t[^\t]+\t[^\t]+"));
  EXPECT_THAT(day[1], testing::MatchesRegex("\t23:58:..  SZ"));
  EXPECT_THAT(day[2], StartsWith("17.Juni 2031\t"));
}

TEST_F(SkyTask, PolarDayHasNoSunriseNorDayLength) {
  const support::Override<double> north(base::geobreite, 78.2);  // Longyearbyen
  EXPECT_EQ(lineOf(runTask(24, {"2024"}), "21.Juni 2024"), "21.Juni 2024\t   -\t   -\t   -\t   -");
}

}  // namespace
}  // namespace topics::tasks

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

/// The lines of one block, up to the empty line.
platform::Lines blockOf(const TaskRun& run, const std::string& heading) {
  platform::Lines block;
  bool inside = false;
  for (const std::string& line : run.lines()) {
    if (inside && line.empty()) break;
    if (inside) block.push_back(line);
    if (line == heading) inside = true;
  }
  return block;
}

double millionKilometres(const std::string& line) {
  const std::size_t tab = line.rfind('\t');
  return std::stod(line.substr(tab + 1));
}

// Published: Mars stood in opposition on 27 July 2018 and came nearest on 31 July at 57.6 million km, on 13 October
// 2020 (nearest 6 October, 62.1 million km), and on 16 January 2025 (nearest 12 January, 96.1 million km).
TEST(PlanetEvents, MarsOppositions) {
  const TaskRun run = runTask(31, {"2020", "2030"}, {}, 1);
  const platform::Lines mars = blockOf(run, "Marsopposition");
  ASSERT_GE(mars.size(), 6u);
  EXPECT_THAT(mars[0], StartsWith(" 27.7.2018 \t"));  // the cycle before New Year's Day of the first year
  EXPECT_THAT(mars[0], HasSubstr("\t 31.7.2018 "));
  EXPECT_NEAR(millionKilometres(mars[0]), 57.59, 0.15);
  EXPECT_THAT(mars[1], StartsWith(" 13.10.2020 \t"));
  EXPECT_THAT(mars[1], HasSubstr("\t 6.10.2020 "));
  EXPECT_NEAR(millionKilometres(mars[1]), 62.07, 0.15);
  EXPECT_THAT(mars[3], StartsWith(" 16.1.2025 \t"));
  EXPECT_NEAR(millionKilometres(mars[3]), 96.08, 0.15);
  EXPECT_THAT(mars.back(), StartsWith(" 4.5.2031 "));  // the first after New Year 2030
  // Jupiter on 3 November 2023, Saturn on 27 August 2023.
  EXPECT_THAT(blockOf(run, "Jupiteropposition"), Contains(StartsWith(" 3.11.2023 \t")));
  EXPECT_THAT(run.lines(), Contains(StartsWith(" 27.8.2023 \t")));
  EXPECT_THAT(blockOf(runTask(31, {"1990", "2000"}, {}, 1), "Marsopposition")[0], StartsWith(" 27.11.1990 \t"));
}

// Only the close oppositions: 2003 at 55.8 million km, but not 2018 at 57.6.
TEST(PlanetEvents, DistanceLimits) {
  const platform::Lines close = blockOf(runTask(31, {"2000", "2020"}, {1}, 1), "Marsopposition");
  ASSERT_EQ(close.size(), 1u);
  EXPECT_THAT(close[0], StartsWith(" 28.8.2003 \t"));
  EXPECT_THAT(close[0], HasSubstr("\t55.8 Millionen km"));
}

// Venus passed between Sun and Earth on 3 June 2020 and 13 August 2023; Mercury on 11 November 2019, when it
// crossed the Sun's disc.
TEST(PlanetEvents, ConjunctionsAndClampedYears) {
  const TaskRun run = runTask(31, {"2020", "2021"});
  EXPECT_EQ(run.field(2), "2030");
  EXPECT_THAT(blockOf(run, "untere Venuskonjunktion"), Contains(StartsWith(" 3.6.2020 \t")));
  EXPECT_THAT(blockOf(run, "untere Venuskonjunktion"), Contains(StartsWith(" 13.8.2023 \t")));
  EXPECT_THAT(run.lines(), Contains(StartsWith(" 11.11.2019 \t")));
  EXPECT_FALSE(blockOf(run, "Marskonjunktion").empty());
  const TaskRun far = runTask(31, {"-5000", "-3000"}, {}, 1);
  EXPECT_EQ(far.field(1), "-2000");
  EXPECT_EQ(far.field(2), "-1990");
}

}  // namespace
}  // namespace topics::tasks

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class EclipseTask : public BerlinObserver {
 protected:
  /// The line of the eclipse of that date and the lines below it that belong to it.
  static platform::Lines eclipseOf(const TaskRun& run, const std::string& date) {
    platform::Lines found;
    for (const std::string& line : run.lines()) {
      if (!found.empty() && !line.starts_with(" ") && !line.starts_with("\t")) break;
      if (!found.empty() || line.starts_with(date + "\t")) found.push_back(line);
    }
    return found;
  }
};

// Published: the total lunar eclipse of 14 March 2025 had its greatest phase at 6:59 UT, below Berlin's horizon; that
// of 7 September 2025 at 18:12 UT, 20:12 summer time, with the Moon just risen; on 28 August 2026 the Moon is only
// partly in the umbra (magnitude 0.93).
TEST_F(EclipseTask, LunarEclipsesOfAYear) {
  const TaskRun all = runTask(10, {"2025", "2026"}, {}, 1);
  EXPECT_THAT(std::vector(all.lines().begin(), all.lines().begin() + 5),
              testing::ElementsAre("Berechnungsort: Berlin", "Geografische Breite: 52.52°", "Geografische Länge: 13.4°",
                                   "Zeitzone bzgl. WT: 1h", " "));
  const platform::Lines march = eclipseOf(all, "14.März 2025");
  ASSERT_EQ(march.size(), 1u);
  EXPECT_THAT(march[0], StartsWith("14.März 2025\t07:5"));
  EXPECT_THAT(march[0], testing::EndsWith("\ttotal\tunsichtbar"));
  const platform::Lines september = eclipseOf(all, "7.September 2025");
  ASSERT_EQ(september.size(), 2u);
  EXPECT_THAT(september[0], StartsWith("7.September 2025\t20:1"));
  EXPECT_THAT(september[0], HasSubstr(" SZ\ttotal\tAzimut "));
  EXPECT_THAT(september[1], StartsWith("\t\t\tAufgang 19:"));
  EXPECT_THAT(september[1], HasSubstr(" SZ\tUntergang "));
  EXPECT_THAT(all.lines(), Contains(StartsWith("28.August 2026\t06:1")));
  EXPECT_THAT(eclipseOf(all, "28.August 2026")[0], HasSubstr(" SZ\tpartiell\tunsichtbar\tAufgang bedeckt"));
  // Only what can be seen here.
  const TaskRun seen = runTask(10, {"2025", "2026"}, {1}, 1);
  EXPECT_EQ(seen.lines().size(), 5u + 2u);
  EXPECT_THAT(seen.lines()[5], StartsWith("7.September 2025\t"));
}

// 11 August 1999 was total in Stuttgart for two minutes from about 10:34 UT; 20 March 2015 was partial in Berlin
// from about 8:37 to 10:58 UT.
TEST_F(EclipseTask, SolarEclipsesWithLocalCircumstances) {
  const TaskRun berlin = runTask(10, {"2000", "2010"});
  EXPECT_EQ(berlin.field(2), "2100");
  const platform::Lines march2015 = eclipseOf(berlin, "20.März 2015");
  ASSERT_EQ(march2015.size(), 5u);
  EXPECT_THAT(march2015[0], HasSubstr("\ttotal"));
  EXPECT_THAT(march2015[1], StartsWith("      Partielle Finsternis mit M="));
  EXPECT_THAT(march2015[2], StartsWith("      Maximum um  9:4"));
  EXPECT_THAT(march2015[3], HasSubstr("1. Kontakt: 20. 3.2015   8: 3"));
  EXPECT_THAT(march2015[4], HasSubstr("4. Kontakt: 20. 3.2015  10: 5"));
  EXPECT_THAT(march2015[4], testing::EndsWith(" UT (MEZ +1 Stunde, MESZ +2 Stunden)"));
  EXPECT_THAT(eclipseOf(berlin, "26.Januar 2009")[1],
              testing::Eq("      Am Beobachtungsort ist die Finsternis nicht zu sehen"));

  const support::Override<double> north(base::geobreite, 48.78), east(base::geolaenge, 9.18);
  const platform::Lines stuttgart = eclipseOf(runTask(10, {"1999", "1999"}), "11.August 1999");
  ASSERT_EQ(stuttgart.size(), 7u);
  EXPECT_THAT(stuttgart[1], StartsWith("      Totale Finsternis mit M="));
  EXPECT_THAT(stuttgart[4], HasSubstr("2. Kontakt: 11. 8.1999  10: 3"));
  EXPECT_THAT(stuttgart[5], HasSubstr("3. Kontakt: 11. 8.1999  10: 3"));
}

// On 22 June 2066 the Sun stands below one degree in Berlin at the greatest eclipse on Earth, but is up for part of
// it here.
TEST_F(EclipseTask, ALowSunDoesNotHideWhatIsSeenHere) {
  const platform::Lines lines = eclipseOf(runTask(10, {"2066", "2066"}, {1}), "22.Juni 2066");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_THAT(lines[0], testing::Not(HasSubstr("sichtbar")));
  EXPECT_THAT(lines[1], StartsWith("      Partielle Finsternis"));
}

}  // namespace
}  // namespace topics::tasks

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class AstronomicalCalendar : public BerlinObserver {
 protected:
  static std::string eventOf(const platform::Lines& lines, const std::string& name) {
    for (const std::string& line : lines)
      if (line.ends_with("\t" + name)) return line;
    return "";
  }
};

// Published for 2024, in universal time: March equinox 20 March 3:06, total solar eclipse 8 April 18:17, perihelion
// 3 January 0:39, aphelion 5 July 5:06, new moon 11 January 11:57, Jupiter in opposition 7 December.
TEST_F(AstronomicalCalendar, EventsOfAYearInZoneTime) {
  const TaskRun run = runTask(1, {"2024"});
  const platform::Lines& lines = run.lines();
  EXPECT_EQ(lines[0], "Berechnungsort: Berlin");
  EXPECT_THAT(eventOf(lines, "Frühlingsanfang (Tagundnachtgleiche)"), StartsWith("Mi 20.3.24\t04:0"));
  EXPECT_THAT(eventOf(lines, "Totale Sonnenfinsternis"), StartsWith("Mo 8.4.24\t19:1"));
  EXPECT_THAT(eventOf(lines, "Erde im Perihel"), StartsWith("Mi 3.1.24\t0"));
  EXPECT_THAT(eventOf(lines, "Erde im Aphel"), StartsWith("Fr 5.7.24\t0"));
  EXPECT_THAT(lines, Contains(StartsWith("Do 11.1.24\t12:5")));
  EXPECT_THAT(eventOf(lines, "Jupiter in Opposition zur Sonne"), StartsWith("Sa 7.12.24\t"));
  EXPECT_THAT(lines, Contains(HasSubstr("\tHalbschatten-Mondfinsternis, Größe ")));         // 25 March
  EXPECT_THAT(lines, Contains(HasSubstr("\tMerkur in größter östlicher Elongation 18.")));  // 24 March, 18.7°
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with("\tVollmond"); }),
            12);
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with("\tMond im Perigäum"); }),
      13);
  // In the order of time.
  std::vector<std::string> days;
  for (std::size_t i = 5; i < lines.size(); ++i) {
    const std::string date = lines[i].substr(3, lines[i].find('\t') - 3);
    const std::size_t dot = date.find('.');
    days.push_back(fmt::format("{:02}{:02}", std::stoi(date.substr(dot + 1)), std::stoi(date.substr(0, dot))));
  }
  EXPECT_TRUE(std::ranges::is_sorted(days));
}

TEST_F(AstronomicalCalendar, SummerTimeOnItsSundays) {
  EXPECT_EQ(eventOf(runTask(1, {"2024"}).lines(), "Beginn Sommerzeit"), "So 31.3.24\t\tBeginn Sommerzeit");
  EXPECT_EQ(eventOf(runTask(1, {"2024"}).lines(), "Ende Sommerzeit"), "So 27.10.24\t\tEnde Sommerzeit");
  EXPECT_EQ(eventOf(runTask(1, {"1995"}).lines(), "Ende Sommerzeit"), "So 24.9.95\t\tEnde Sommerzeit");
  EXPECT_EQ(eventOf(runTask(1, {"1989"}).lines(), "Beginn Sommerzeit"), "");
  const support::Override<double> west(base::zeitzone, -5);
  EXPECT_EQ(eventOf(runTask(1, {"2024"}).lines(), "Beginn Sommerzeit"), "So 31.3.24\t\tBeginn Sommerzeit");
}

// Outer planets: event 0 is the opposition. Saturn stood in opposition on 27 August 2023 and in conjunction with the
// Sun on 16 February 2023.
TEST_F(AstronomicalCalendar, OppositionsAndConjunctions) {
  const platform::Lines lines = runTask(1, {"2023"}).lines();
  EXPECT_THAT(eventOf(lines, "Saturn in Opposition zur Sonne"), StartsWith("So 27.8.23\t"));
  EXPECT_THAT(eventOf(lines, "Saturn in Konjunktion mit der Sonne"), StartsWith("Do 16.2.23\t"));
  EXPECT_THAT(eventOf(lines, "Venus in unterer Konjunktion"), StartsWith("So 13.8.23\t"));
  EXPECT_THROW(runTask(1, {"abc"}), platform::ConversionError);
  EXPECT_EQ(runTask(1, {"99999"}).field(1), "3000");
  EXPECT_EQ(runTask(1, {"-5000"}).field(1), "-1000");
}

}  // namespace
}  // namespace topics::tasks
