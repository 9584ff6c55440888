#include "astro/windows/workbench/moon_texts.h"

#include "astro/algorithms/apsides.h"
#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/lunar_phases.h"
#include "astro/algorithms/moon_positions.h"
#include "astro/algorithms/rise_set.h"
#include "astro/calendar/date_routines.h"
#include "astro/planets/zodiac.h"
#include "astro/windows/time_text.h"
#include "base/number_text.h"
#include "base/sexagesimal.h"
#include "platform/format.h"
#include "platform/text.h"

namespace astro {
namespace {

using base::zahlzutext;
using base::zahlzutext2;
using platform::roundToInt;
using platform::truncToInt;

std::string ageText(double days) {
  const int minutes = roundToInt(24 * 60 * days);
  return fmt::format("{} d {:2} h {:2} min", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

std::string diameterText(double distance) {
  const double arcseconds = 716946800 / distance;
  const int tenths = roundToInt(10 * arcseconds);
  return fmt::format("{}° = {}'{}\"", zahlzutext(arcseconds / kArcsecondsPerDegree, 1, 3), tenths / 600,
                     zahlzutext(tenths % 600 / 10.0, 1, 1));
}

std::string UTDateTimeText(TDateTime date) {
  return fmt::format("UT {:.5} {}", timeOfDayText(hoursOfDay(date)), germanDateText(DateTimeToCalendar(date)));
}

/// The events of the place's day, which far north can be two.
MoonFacts::EventTime eventTime(DailyEvent event, TDateTime localTime, const Place& place) {
  const auto textOf = [](TDateTime date) {
    const int minutes = truncToInt(60 * hoursOfDay(date));
    return fmt::format("{} h {:2} min", minutes / 60, minutes % 60);
  };
  MoonFacts::EventTime texts;
  for (const TDateTime time : RiseSetTransitsOnLocalDay(Luminary::Moon, event, localTime, place.zone,
                                                        place.position.latitude, -place.position.longitude)) {
    const std::string_view between = texts.universal.empty() ? "" : "; ";
    texts.universal += fmt::format("{}{}", between, textOf(time));
    texts.local += fmt::format("{}{}", between, textOf(time + place.zone / 24));
  }
  return texts;
}

std::string positionLine(int quarterHour, double jd) {
  const MoonState moon = mondposition(jd);
  const int ra = roundToInt(3600 * moon.ra / kDegreesPerHour);
  const base::SexagesimalParts dec = base::splitSexagesimal(moon.dec, 3600);
  const std::string degrees = fmt::format("{}{}", dec.sign(), dec.whole);
  return platform::join(
      {fmt::format("{:2} h{:3}", quarterHour / 4, quarterHour % 4 * 15),
       fmt::format("{:2}h {}m {}s", ra / 3600 % 24, ra / 60 % 60, ra % 60),
       fmt::format("{:>2}° {}' {}\"", degrees, dec.rest / 60, dec.rest % 60), zahlzutext(moon.distance, 2, 1) + " km",
       base::zahlzutext4(moon.illuminated), zahlzutext2(moon.node) + "°", zahlzutext2(moon.perigee) + "°",
       tierkreisbild(moon.ra / kDegreesPerHour), zahlzutext2(moon.longitude) + "°"},
      "\t");
}

}  // namespace

std::vector<std::string> MoonFacts::lines() const {
  return {"Julianisches Datum\t" + julianDay,
          "Weltzeit UT\t" + universalTime,
          "Lokale Zeit\t" + localTime,
          "Sternzeit\t" + siderealTime,
          "Mondalter\t" + age,
          "Entfernung zur Erde\t" + distance,
          "Beleuchteter Teil\t" + illuminated,
          "Monddurchmesser\t" + diameter,
          "Neumond\t" + phases[0],
          "Erstes Viertel\t" + phases[1],
          "Vollmond\t" + phases[2],
          "Letztes Viertel\t" + phases[3],
          "Neumond\t" + phases[4],
          "Aufgangszeit\t" + rise.local,
          "Kulminationszeit\t" + transit.local,
          "Untergangszeit\t" + set.local};
}

MoonFacts moonFacts(TDateTime localTime, const Place& place) {
  constexpr double kEarthRadiusKm = 6378;
  const TDateTime universal = localTime - place.zone / 24;
  const MoonState moon = mondposition(DateTimeToJD(universal));
  const TDateTime newMoon = LastMoonPhase(kNewMoon, universal);
  const auto phaseDate = [newMoon](MoonPhase phase) { return dateText(NextMoonPhase(phase, newMoon + 1)); };
  return {
      .date = dateText(localTime),
      .julianDay = zahlzutext(DateTimeToJD(universal), 12, 5) + " JD",
      .universalTime = timeOfDayText(hoursOfDay(universal)),
      .localTime = timeOfDayText(hoursOfDay(localTime)) + " ; " + dateText(localTime),
      .siderealTime = timeOfDayText(siderealTimeAt(universal, place.position.longitude)),
      .age = ageText(universal - newMoon),
      .distance =
          zahlzutext(moon.distance, 1, 1) + " km ; " + zahlzutext2(moon.distance / kEarthRadiusKm) + " Erdradien",
      .illuminated = zahlzutext2(100 * moon.illuminated) + " %",
      .diameter = diameterText(moon.distance),
      .phases = {dateText(newMoon), phaseDate(kFirstQuarter), phaseDate(kFullMoon), phaseDate(kLastQuarter),
                 phaseDate(kNewMoon)},
      .lunation = std::to_string(LunationNumber(newMoon + 1)),
      .perigee = UTDateTimeText(NextPerigee(universal)),
      .apogee = UTDateTimeText(NextApogee(universal)),
      .rise = eventTime(DailyEvent::Rise, localTime, place),
      .transit = eventTime(DailyEvent::Transit, localTime, place),
      .set = eventTime(DailyEvent::Set, localTime, place),
  };
}

std::vector<std::string> moonEphemeris(const CalendarDate& first, int days, double zone) {
  constexpr int kQuarterHours = 96;
  std::vector<std::string> lines;
  for (int day = dayNumber(first); day < dayNumber(first) + days; ++day) {
    const CalendarDate date = dateOfDay(day);
    lines.push_back(fmt::format("{:2}.{:2}.{:02}", date.day, date.month, std::abs(date.year) % 100));
    for (int quarter = 0; quarter < kQuarterHours; ++quarter) {
      lines.push_back(positionLine(quarter, midnightJD(day) + (quarter / 4.0 - zone) / 24));
    }
  }
  return lines;
}

}  // namespace astro
