#include "astro/windows/sheets/sheet_texts.h"

#include <algorithm>

#include "astro/algorithms/rise_set.h"
#include "astro/algorithms/sun_moon.h"
#include "astro/calendar/date_routines.h"
#include "astro/planets/planet_data.h"
#include "astro/planets/planet_table.h"
#include "astro/planets/zodiac.h"
#include "astro/sky/bodies.h"
#include "astro/windows/time_text.h"
#include "astro/windows/workbench/moon_texts.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "base/sexagesimal.h"
#include "platform/format.h"

namespace astro {
namespace {

using platform::Lines;
using platform::roundToInt;

std::string equatorialText(double ra, double dec) {
  const int raTenths = roundToInt(600 * ra / kDegreesPerHour);
  return fmt::format("RA = {}h {} min, DE = ", raTenths / 600 % 24, base::fixedDecimals(raTenths % 600 / 10.0, 1)) +
         base::degreesAndMinutesText(dec);
}

TDateTime eventOf(Luminary body, DailyEvent event, TDateTime day, const Place& place) {
  return RiseSetTransit(body, event, day, place.position.latitude, -place.position.longitude);
}

/// Every event of the place's day, which far north can be two.
void appendMoonEvent(Lines& lines, std::string_view caption, DailyEvent event, TDateTime clockTime,
                     const Place& place) {
  for (const TDateTime time : RiseSetTransitsOnLocalDay(Luminary::Moon, event, clockTime, place.zone,
                                                        place.position.latitude, -place.position.longitude)) {
    lines.push_back(fmt::format("{}\tUT {:.5} Uhr", caption, timeOfDayText(24 * time)));
    lines.push_back(fmt::format("\t{:.5} Uhr, lokale Zeit", timeOfDayText(24 * time + place.zone)));
  }
}

std::string sonnenzeittext(DailyEvent event, const CalendarDate& date, const Place& place) {
  const TDateTime time = eventOf(Luminary::Sun, event, midnightDate(dayNumber(date)), place);
  if (time == kNoEvent) return "-";
  return timeOfDayText(hoursOfDay(time) + place.zone) + " Uhr";
}

/// In minutes, by Spencer's series.
double equationOfTime(int dayOfYear) {
  const double b = (dayOfYear - 1) * 360.0 / 365;
  return 229.2 *
         (0.000075 + 0.001868 * CosDeg(b) - 0.032077 * SinDeg(b) - 0.014615 * CosDeg(2 * b) - 0.04089 * SinDeg(2 * b));
}

}  // namespace

Lines planetentext(std::string_view planet, TDateTime clockTime, const Place& place) {
  const TPlanetenDaten data = planetendaten(planet, DateTimeToJD(clockTime - place.zone / 24), place.position.latitude,
                                            place.position.longitude, place.zone);
  return {"heliozentrische Koordinaten:\tLänge = " + twoDecimals(data.hlaenge, "°") +
              ", Breite = " + twoDecimals(data.hbreite, "°"),
          "Radiusvektor\t" + twoDecimals(data.rsonne, " AE"),
          "Entfernung\t" + twoDecimals(data.rerde, " AE"),
          "Lichtlaufzeit\t" + lightTimeText(data.rerde),
          "geozentrische Koordinaten:\tLänge = " + twoDecimals(data.glaenge, "°") + ", Breite " +
              twoDecimals(data.gbreite, "°"),
          "Äquatorkoordinaten:\t" + equatorialText(data.ra, data.dec),
          "Durchmesser\t" + twoDecimals(data.durchmesser, "\""),
          "visuelle Helligkeit\t" + twoDecimals(data.helligkeit, "m"),
          "Aufgangszeit\t" + aufuntertext(data.rise) + " / Untergangszeit " + aufuntertext(data.set)};
}

Lines moonSheetText(TDateTime clockTime, const Place& place) {
  const MoonFacts moon = moonFacts(clockTime, place);
  const Lines distances = platform::split(moon.distance, ';');
  Lines lines{"Datum\t" + moon.date,
              "Julianisches Datum\t" + moon.julianDay,
              "Weltzeit\t" + moon.universalTime,
              "Lokale Zeit\t" + moon.localTime,
              "Sternzeit\t" + moon.siderealTime,
              "Mondalter\t" + moon.age,
              "Erdentfernung\t" + platform::trim(distances.front()),
              "\t" + platform::trim(distances.back()),
              "Beleuchteter Teil\t" + moon.illuminated,
              "Monddurchmesser\t" + moon.diameter,
              "",
              "Neumond\t" + moon.phases[0],
              "Lunation\t" + moon.lunation,
              "Erstes Viertel\t" + moon.phases[1],
              "Vollmond\t" + moon.phases[2],
              "Letztes Viertel\t" + moon.phases[3],
              "Neumond\t" + moon.phases[4],
              "Perigäum\t" + moon.perigee,
              "Apogäum\t" + moon.apogee};
  appendMoonEvent(lines, "Aufgangszeit", DailyEvent::Rise, clockTime, place);
  appendMoonEvent(lines, "Kulmination", DailyEvent::Transit, clockTime, place);
  appendMoonEvent(lines, "Untergangszeit", DailyEvent::Set, clockTime, place);
  return lines;
}

Lines sunSheetText(TDateTime clockTime, const Place& place) {
  const CalendarDate date = dateOfDay(dayNumberOfDate(clockTime));
  const int dayOfYear = tagdesjahres(date.day, date.month, date.year);
  const TDateTime universal = clockTime - place.zone / 24;
  const double ra = positionOf(kSun, DateTimeToJD(universal)).longitude / kDegreesPerHour;
  const double siderealTime = siderealTimeAt(universal, place.position.longitude);
  const int diameter = roundToInt(SunDiameter(clockTime));
  return {fmt::format("Datum\t{}.{}.{}", date.day, date.month, date.year), fmt::format("Tagesnummer\t{}", dayOfYear),
          // The clock of the place, on which the times of rising and setting are given too
          "Zeit\t" + timeOfDayText(hoursOfDay(clockTime)) + " Uhr, " + zoneText(place.zone),
          "Deklination\t" + twoDecimals(23.45 * SinDeg(360.0 * (dayOfYear - 81) / 365), "°"),
          "Rektaszension\t" + hoursText(ra, "{}h{}min"), "Sternbild\t" + tierkreisbild(ra),
          "Stundenwinkel\t" + twoDecimals((siderealTime - ra) * kDegreesPerHour, "°"),
          "Zeitgleichung\t" + twoDecimals(equationOfTime(dayOfYear), " min"),
          "Sternzeit\t" + hoursText(siderealTime, "{} h {} min"),
          "Erdabstand\t" + base::zahlzutext(SunDistance(clockTime) * 149597870, 1, 0) + " km",
          fmt::format("Durchmesser\t{}' {}\"", diameter / 60, diameter % 60), "",
          "Sonnenaufgang\t" + sonnenzeittext(DailyEvent::Rise, date, place),
          "Sonnenuntergang\t" + sonnenzeittext(DailyEvent::Set, date, place),
          "Kulmination\t" + sonnenzeittext(DailyEvent::Transit, date, place)};
}

Lines planetDescription(std::string_view planet) {
  const Lines all = base::textlisteladen("planinfo");
  const auto heading = std::ranges::find(all, "[" + std::string(planet));
  if (heading == all.end()) return {};
  return {heading + 1,
          std::find_if(heading + 1, all.end(), [](const std::string& line) { return line.starts_with('['); })};
}

}  // namespace astro
