#include "astro/planets/planet_table.h"

#include <span>

#include "astro/planets/planet_data.h"
#include "astro/planets/zodiac.h"
#include "astro/positional/frames.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/sexagesimal.h"
#include "platform/checked.h"
#include "platform/format.h"
#include "platform/text.h"

namespace astro {
namespace {

std::string rightAscensionText(double degrees) {
  const int tenths = platform::roundToInt(600 * degrees / kDegreesPerHour);
  return fmt::format("{}h {}", tenths / 600 % 24, base::fixedDecimals(tenths % 600 / 10.0, 1));
}

std::string declinationText(double degrees) { return base::degreesAndMinutesText(degrees); }

Horizontal horizonOf(const TPlanetenDaten& data, double siderealTime, double latitude) {
  const Horizontal place = toHorizon(siderealTime * kDegreesPerHour - data.ra, data.dec, latitude);
  return {place.altitude, NormalizeDegrees(place.azimuth)};
}

PlanetTable::Column columnOf(const TPlanetenDaten& data, const Horizontal& place) {
  return {twoDecimals(data.hlaenge, "°"),
          twoDecimals(data.hbreite, "°"),
          twoDecimals(data.rsonne, " AE"),
          twoDecimals(data.rerde, " AE"),
          lightTimeText(data.rerde),
          twoDecimals(data.glaenge, "°"),
          twoDecimals(data.gbreite, "°"),
          rightAscensionText(data.ra),
          declinationText(data.dec),
          twoDecimals(data.durchmesser, "\""),
          twoDecimals(data.helligkeit, "m"),
          aufuntertext(data.rise),
          aufuntertext(data.set),
          tierkreisbild(data.glaenge / kDegreesPerHour),
          winkeltext(place.azimuth),
          winkeltext(place.altitude),
          place.altitude >= 0 ? "sichtbar" : "unsichtbar"};
}

}  // namespace

std::string twoDecimals(double value, std::string_view unit) {
  return base::fixedDecimals(value, 2) + std::string(unit);
}

std::string lightTimeText(double distance) {
  const int seconds = platform::roundToInt(149597870 * distance / 299792.458);
  return fmt::format("{} min {} s", seconds / 60, seconds % 60);
}

std::string hoursText(double hours, fmt::format_string<int, int> pattern) {
  const int minutes = platform::roundToInt(60 * wrap(hours, 24));
  return fmt::format(pattern, minutes / 60 % 24, minutes % 60);
}

std::string riseSetText(double hours, fmt::format_string<int, int> pattern) {
  if (hours < 0) return hours == kNeverUp ? "unsichtbar" : "sichtbar";
  return hoursText(hours, pattern);
}

std::string aufuntertext(double hours) { return riseSetText(hours, "{}h{}m"); }

std::string winkeltext(double degrees) {
  const base::SexagesimalParts parts = base::splitSexagesimal(degrees, 60);
  return fmt::format("{}{}°{}'", parts.sign(), parts.whole, parts.rest);
}

PlanetTable planetentabelle(double jd, double time, double jd0, double zone) {
  PlanetTable table;
  table.siderealTime = sternzeit(base::geolaenge, time - zone, jd0);
  table.earthLongitude = twoDecimals(planetenlaenge("Erde", jd), "°");
  for (std::size_t i = 0; i < PlanetTable::kPlanetNames.size(); ++i) {
    const TPlanetenDaten data = planetendaten(PlanetTable::kPlanetNames[i], jd, base::geobreite, base::geolaenge, zone);
    table.columns[i] = columnOf(data, horizonOf(data, table.siderealTime, base::geobreite));
  }
  return table;
}

PlanetAzimuths horoskopplaneten(double jd, double time, double jd0, double latitude, double longitude, double zone) {
  PlanetAzimuths result{.siderealTime = sternzeit(longitude, time - zone, jd0)};
  for (std::size_t i = 0; i < PlanetTable::kPlanetNames.size(); ++i) {
    const TPlanetenDaten data = planetendaten(PlanetTable::kPlanetNames[i], jd, latitude, longitude, zone);
    result.azimuths[i] = horizonOf(data, result.siderealTime, latitude).azimuth;
  }
  return result;
}

std::vector<std::string> planetenaufgangsliste(double jd, double latitude, double longitude, double zone) {
  constexpr std::size_t kClassicalPlanets = 5;
  std::vector<std::string> lines;
  for (const std::string_view name : std::span(PlanetTable::kPlanetNames).first(kClassicalPlanets)) {
    const TPlanetenDaten data = planetendaten(name, jd, latitude, longitude, zone);
    lines.push_back(fmt::format("{} Aufgangszeit\t{}", name, riseSetText(data.rise, "{}:{} Uhr")));
    lines.push_back(fmt::format("{} Untergangszeit\t{}", name, riseSetText(data.set, "{}:{} Uhr")));
  }
  return lines;
}

}  // namespace astro
