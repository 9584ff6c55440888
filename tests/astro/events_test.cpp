#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "astro/algorithms/apsides.h"
#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/eclipses.h"
#include "astro/algorithms/horizon.h"
#include "astro/algorithms/lunar_phases.h"
#include "astro/algorithms/moon_positions.h"
#include "astro/algorithms/planet_events.h"
#include "astro/algorithms/rise_set.h"
#include "astro/algorithms/seasons.h"
#include "astro/algorithms/sun_moon.h"
#include "platform/format.h"
#include "platform/text.h"

namespace astro {
namespace {

// From the eclipse catalogues: year, month and day, then Total, Annular, Hybrid, Partial or peNumbral.
constexpr char kSolarEclipses[] = R"(
  000205P 000701P 000731P 001225P 010621T 011214A 020610A 021204T 030531A 031123T 040419P 041014P 050408H 051003A
  060329T 060922A 070319P 070911P 080207A 080801T 090126A 090722T 100115A 100711T 110104P 110601P 110701P 111125P
  120520A 121113T 130510A 131103H 140429A 141023P 150320T 150913P 160309T 160901A 170226A 170821T 180215P 180713P
  180811P 190106P 190702T 191226A 200621A 201214T 210610A 211204T 220430P 221025P 230420H 231014A 240408T 241002A
  250329P 250921P 260217A 260812T 270206A 270802T 280126A 280722T 290114P 290612P 290711P 291205P 300601A 301125T)";

constexpr char kLunarEclipses[] = R"(
  000121T 000716T 010109T 010705P 011230N 020526N 020624N 021120N 030516T 031109T 040504T 041028T 050424N 051017P
  060314N 060907P 070303T 070828T 080221T 080816P 090209N 090707N 090806N 091231P 100626P 101221T 110615T 111210T
  120604P 121128N 130425P 130525N 131018N 140415T 141008T 150404T 150928T 160323N 160916N 170211N 170807P 180131T
  180727T 190121T 190716P 200110N 200605N 200705N 201130N 210526T 211119P 220516T 221108T 230505N 231028P 240325N
  240918P 250314T 250907T 260303T 260828P 270220N 270718N 270817N 280112P 280706P 281231T 290626T 291220T 300615P
  301209N)";

void expectEclipsesUntil2030(const char* catalogue, auto next) {
  platform::Lines found;
  for (Eclipse eclipse = next(kJ2000); JDToCalendar(eclipse.jde).year <= 2030; eclipse = next(eclipse.jde)) {
    const CalendarDate date = JDToCalendar(eclipse.jde);
    found.push_back(fmt::format("{:02}{:02}{:02}{}", date.year % 100, date.month, date.day, " TAHTAPN"[eclipse.kind]));
  }
  EXPECT_EQ(platform::joinLines(found), platform::joinLines(platform::splitWords(catalogue)));
}

TEST(Eclipses, SolarFrom2000To2030) { expectEclipsesUntil2030(kSolarEclipses, NextSolarEclipse); }

TEST(Eclipses, LunarFrom2000To2030) {
  expectEclipsesUntil2030(kLunarEclipses, [](double jd) { return NextLunarEclipse(ShadowModel::Danjon, jd); });
}

TEST(Eclipses, LongestTotalityOfTheCenturyIsFoundADayAhead) {
  const Eclipse eclipse = NextLunarEclipse(ShadowModel::Danjon, CalendarToJD(2018, 7, 26));
  EXPECT_NEAR(eclipse.magnitude, 1.609, 0.01);
  EXPECT_NEAR(2 * 24 * 60 * eclipse.totalSemiDuration, 103, 2);
  EXPECT_NEAR(2 * 24 * 60 * eclipse.partialSemiDuration, 235, 3);
}

TEST(Eclipses, SyzygiesKnowTheirKind) {
  EXPECT_EQ(LunarEclipseNear(CalendarToDateTime(2023, 10, 14)).kind, Syzygy::kUmbral);
  EXPECT_EQ(LunarEclipseNear(CalendarToDateTime(2024, 9, 3)).kind, Syzygy::kUmbral);
  EXPECT_EQ(LunarEclipseNear(CalendarToDateTime(2024, 3, 10)).kind, Syzygy::kPenumbral);
  const Syzygy antarctic = NextSyzygyEclipse(CalendarToDateTime(2014, 4, 1), true);
  EXPECT_EQ(antarctic.kind, Syzygy::kNonCentral);
  EXPECT_TRUE(antarctic.gammaNegative);
  for (TDateTime date = 45000; date < 45100; ++date) {
    const double wait = NextSyzygyEclipse(date, false).date - date;
    EXPECT_TRUE(wait >= 0 && wait < 30.5) << date;
  }
}

TEST(RiseSet, NoTimeIsMadeUp) {
  const TDateTime midsummer = CalendarToDateTime(2024, 6, 21);
  for (const double latitude : {69.65, -77.85, 90.0}) {
    EXPECT_EQ(SunRise(midsummer, latitude, 0), kNoEvent);
    EXPECT_EQ(SunSet(midsummer, latitude, 0), kNoEvent);
  }
  EXPECT_EQ(EveningAstronomicalTwilight(midsummer, 52.5, -13.4), kNoEvent);
  for (TDateTime date = midsummer; date < midsummer + 60; ++date) {  // the Moon grazes the horizon of Tromsø
    const TDateTime rise = MoonRise(date, 69.65, -19);
    if (rise == kNoEvent) continue;
    EXPECT_NEAR(MoonHorizontalPosition(rise, -19, 69.65).altitude, 0.125, 0.1) << date;
  }
}

// Tromsø on 16 June 2031: the Moon rises at 00:09 and again at 23:58 of summer time, two hours ahead of universal time.
TEST(RiseSet, TheMoonRisesTwiceOnADayFarNorth) {
  const std::vector<TDateTime> rises =
      RiseSetTransitsOnLocalDay(Luminary::Moon, DailyEvent::Rise, CalendarToDateTime(2031, 6, 16), 2, 69.65, -18.96);
  ASSERT_EQ(rises.size(), 2u);
  EXPECT_NEAR(24 * 60 * (rises[0] - CalendarToDateTime(2031, 6, 15)), 22 * 60 + 9, 1);
  EXPECT_NEAR(24 * 60 * (rises[1] - CalendarToDateTime(2031, 6, 16)), 21 * 60 + 58, 1);
}

/// The altitude of the event at a moment, and the body's altitude then, each evaluated on their own.
double pastTheEvent(Luminary body, DailyEvent event, TDateTime time, double latitude, double westLongitude) {
  if (body == Luminary::Sun) {
    const double altitude = SunHorizontalPosition(time, westLongitude, latitude).altitude;
    switch (event) {
      case DailyEvent::MorningCivil:
      case DailyEvent::EveningCivil: return altitude + 6;
      case DailyEvent::MorningAstronomical:
      case DailyEvent::EveningAstronomical: return altitude + 18;
      default: return altitude + 0.8333;
    }
  }
  const double parallax = horizontalParallax(MoonDistance(time));
  return MoonHorizontalPosition(time, westLongitude, latitude).altitude - (0.7275 * parallax - 34.0 / 60);
}

// Each crossing of the altitude that a sample a minute finds is listed, and each listed one lies on the altitude.
TEST(RiseSet, EveryEventOfTheDayIsListed) {
  struct Kind {
    Luminary body;
    DailyEvent event;
  };
  constexpr Kind kKinds[] = {{Luminary::Moon, DailyEvent::Rise},
                             {Luminary::Moon, DailyEvent::Set},
                             {Luminary::Sun, DailyEvent::Rise},
                             {Luminary::Sun, DailyEvent::Set},
                             {Luminary::Sun, DailyEvent::MorningCivil},
                             {Luminary::Sun, DailyEvent::EveningCivil},
                             {Luminary::Sun, DailyEvent::EveningAstronomical}};
  std::mt19937 random(20310616);
  std::uniform_real_distribution<double> farNorthOrSouth(60, 80), anywhere(-60, 60), longitude(-180, 180),
      day(CalendarToDateTime(1950, 1, 1), CalendarToDateTime(2050, 1, 1));
  for (int trial = 0; trial < 48; ++trial) {
    const double latitude = trial % 2 ? anywhere(random) : (trial % 4 ? -1 : 1) * farNorthOrSouth(random);
    const double west = longitude(random);
    const TDateTime start = std::floor(day(random)) + west / 360;  // about local midnight
    const Kind kind = kKinds[trial % std::size(kKinds)];
    const bool rising = kind.event == DailyEvent::Rise || kind.event == DailyEvent::MorningCivil;
    const std::vector<TDateTime> listed = RiseSetTransitsWithin(kind.body, kind.event, start, latitude, west);
    const std::string where = fmt::format("trial {} at {} {} from {}", trial, latitude, west, start);
    std::size_t found = 0;
    double before = pastTheEvent(kind.body, kind.event, start, latitude, west);
    for (int minute = 1; minute <= 24 * 60; ++minute) {
      const TDateTime time = start + minute / 1440.0;
      const double now = pastTheEvent(kind.body, kind.event, time, latitude, west);
      if (rising ? before < 0 && now >= 0 : before >= 0 && now < 0) {
        ++found;
        const bool isListed = std::ranges::any_of(
            listed, [time](TDateTime t) { return t > time - 1 / 1440.0 - 1e-6 && t <= time + 1e-6; });
        EXPECT_TRUE(isListed) << where << ": the crossing before minute " << minute;
      }
      before = now;
    }
    EXPECT_GE(listed.size(), found) << where;
    for (const TDateTime time : listed) {
      EXPECT_NEAR(pastTheEvent(kind.body, kind.event, time, latitude, west), 0, 1e-3) << where;
    }
  }
}

TEST(RiseSet, TwilightsHaveTheirAltitudesAlsoBefore1900) {
  const TDateTime noon = CalendarToDateTime(1850, 3, 1) + 0.5;
  const auto altitudeAt = [noon](auto event) {
    const TDateTime time = event(noon, 50, -10);
    EXPECT_EQ(std::floor(time), std::floor(noon));
    return SunHorizontalPosition(time, -10, 50).altitude;
  };
  EXPECT_NEAR(altitudeAt(MorningCivilTwilight), -6, 0.01);
  EXPECT_NEAR(altitudeAt(EveningNauticalTwilight), -12, 0.01);
  EXPECT_NEAR(altitudeAt(MorningAstronomicalTwilight), -18, 0.01);
}

TEST(Moon, ParallaxLowersItOnTheHorizon) {
  const TDateTime rise = MoonRise(45000, 50, -10);
  const TBodyPosition seen = MoonTopocentric(MoonPosition(rise), 0, -10, 50, rise);
  EXPECT_NEAR(HorizontalPosition(seen, 50, -10, rise).altitude,
              MoonHorizontalPosition(rise, -10, 50).altitude - seen.parallax, 0.005);
}

TEST(Moon, PhasesAndLunations) {
  const TDateTime newMoon = NextMoonPhase(kNewMoon, CalendarToDateTime(2000, 1, 1));
  EXPECT_EQ(NextMoonPhase(kNewMoon, newMoon), newMoon);
  EXPECT_EQ(LunationNumber(newMoon + 1), 953);
  // the phases come in universal time, the Moon's age and mondphasenzeit in dynamical time: 63.8 s later in 2000
  EXPECT_NEAR(MoonAge(NextMoonPhase(7, newMoon) + deltat(2000)), 7 * kSynodicMonth / 8, 1e-6);
  EXPECT_NEAR(MoonPhaseAngle(NextMoonPhase(kLastQuarter, newMoon)), -90, 0.3);
  EXPECT_NEAR((JDToDateTime(mondphasenzeit(10, -1, 2000, 0)) - newMoon) * kSecondsPerDay, 63.8, 5);
}

TEST(Apsides, AreTheExtremesOfTheDistanceAndNoneIsSkipped) {
  for (const auto next : {NextPerigee, NextApogee}) {
    TDateTime date = next(36526);
    for (int month = 0; month < 100; ++month) {
      const Parabola distance =
          QuadInterpolation(MoonDistance(date - 0.1), MoonDistance(date), MoonDistance(date + 0.1));
      EXPECT_LT(std::abs(distance.xe) * 0.1 * 24 * 60, 35) << date;
      const TDateTime following = next(date + 0.01);
      EXPECT_NEAR(following - date, 27, 2.5);
      date = following;
    }
  }
  EXPECT_NEAR(NextPerihelion(CalendarToDateTime(2023, 6, 1)), CalendarToDateTime(2024, 1, 3), 1.5);
  EXPECT_NEAR(NextAphelion(CalendarToDateTime(2024, 6, 1)), CalendarToDateTime(2024, 7, 5), 1.5);
}

TEST(Apsides, TheEarthsOwnPerihelionAndAphelionAreThePublishedOnesWithinThreeQuartersOfAnHour) {
  // Universal time, from the published tables of the Earth's (not the Earth-Moon barycentre's) apsides
  const struct {
    int year;
    int perihelionDay, perihelionHour, perihelionMinute;
    int aphelionDay, aphelionHour, aphelionMinute;
  } kPublished[] = {
      {2019, 3, 5, 20, 4, 22, 11},  {2020, 5, 7, 48, 4, 11, 35},  {2021, 2, 13, 51, 5, 22, 27},
      {2022, 4, 6, 55, 4, 7, 11},   {2023, 4, 16, 17, 6, 20, 7},  {2024, 3, 0, 39, 5, 5, 6},
      {2025, 4, 13, 28, 3, 19, 55}, {2026, 3, 17, 16, 6, 17, 31}, {2027, 3, 2, 33, 5, 5, 5},
      {2028, 5, 12, 28, 3, 22, 18},
  };
  constexpr double kTolerance = 45.0 / (24 * 60);
  for (const auto& [year, pDay, pHour, pMinute, aDay, aHour, aMinute] : kPublished) {
    const TDateTime perihelion = CalendarToDateTime(year, 1, pDay) + (pHour + pMinute / 60.0) / 24;
    const TDateTime aphelion = CalendarToDateTime(year, 7, aDay) + (aHour + aMinute / 60.0) / 24;
    EXPECT_NEAR(EarthPerihelion(year), perihelion, kTolerance) << year;
    EXPECT_NEAR(EarthAphelion(year), aphelion, kTolerance) << year;
  }
}

TEST(SolarTerms, ConvergeInDistantYears) {
  for (const int year : {1, 1000, 3000, 9999}) {
    const TDateTime date = SolarTermDate(year, 20);
    EXPECT_NEAR(SunPosition(date + deltat(year)).longitude, 300, 1e-7);  // the Sun's place in dynamical time
    EXPECT_EQ(JDToGregorianCalendar(DateTimeToJD(date)).year, year);
  }
}

TEST(PlanetEvents, FallOnTheirAlmanacDates) {
  const struct {
    Body planet;
    int event;
    CalendarDate date;
  } kCases[] = {
      {Body::Mercury, kInferiorConjunction, {2019, 11, 11}}, {Body::Venus, kInferiorConjunction, {2004, 6, 8}},
      {Body::Venus, kSuperiorConjunction, {2024, 6, 4}},     {Body::Mars, kOpposition, {2003, 8, 28}},
      {Body::Jupiter, kOpposition, {2022, 9, 26}},           {Body::Saturn, kOpposition, {2017, 6, 15}},
      {Body::Uranus, kOpposition, {2023, 11, 13}},           {Body::Neptune, kOpposition, {2023, 9, 19}}};
  for (const auto& [planet, event, date] : kCases) {
    int k = PlanetEventCycle(date.year, planet, event) - 1;
    while (JDToCalendar(ConjunctionOppositionJDE(planet, event, k)) < date) ++k;
    EXPECT_EQ(JDToCalendar(ConjunctionOppositionJDE(planet, event, k)), date) << date.year;
  }
  const GreatestElongation morning = GreatestElongationJDE(Body::Mercury, kWestern, -20);
  EXPECT_EQ(JDToCalendar(morning.jde), (CalendarDate{1993, 11, 22}));
  EXPECT_NEAR(morning.elongation, 19.75, 0.02);
  EXPECT_THROW(PlanetEventCycle(2000, Body::Earth, 0), platform::Error);
}

TEST(JupitersMoons, On16December1992) {
  const TJupiterMonde moons = jupitermonde(2448972.50068);
  const double kPublished[4][2] = {{-3.44, 0.21}, {7.44, 0.25}, {1.24, 0.65}, {7.08, 1.10}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(moons[i].x, kPublished[i][0], 0.06);
    EXPECT_NEAR(moons[i].y, kPublished[i][1], 0.02);
  }
}

TEST(Horizon, VenusOverWashington) {  // 10 April 1987, 19:21 UT
  const auto sky = EquatorialToHorizontal(1987, 4, 10, 19.35, 77.0656, 38.9214, 23.154623, -6.719892);
  ASSERT_TRUE(sky);
  EXPECT_NEAR(sky->azimuth, 248.034, 0.002);
  EXPECT_NEAR(sky->altitude, 15.125, 0.002);
  EXPECT_FALSE(EquatorialToHorizontal(1987, 4, 31, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace astro
