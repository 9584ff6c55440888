#include "astro/windows/ephemeris/ephemeris_rows.h"

#include "astro/algorithms/civil_time.h"
#include "astro/planets/planet_data.h"
#include "astro/planets/planet_table.h"
#include "astro/positional/frames.h"
#include "astro/positional/kepler.h"
#include "astro/positional/planet_physics.h"
#include "astro/windows/time_text.h"
#include "base/number_text.h"
#include "base/sexagesimal.h"
#include "platform/format.h"
#include "platform/text.h"

namespace astro {
namespace {

using platform::Lines;
using platform::roundToInt;

std::string valueText(double value, std::string_view unit) { return base::zahlzutext(value, 2, 2).append(unit); }

std::string clockText(double hours) { return riseSetText(hours, "{}h{:2}m"); }

std::string declinationText(double degrees) {
  const base::SexagesimalParts parts = base::splitSexagesimal(degrees, 60);
  return fmt::format("{:>2}° {:2}'", fmt::format("{}{}", parts.sign(), parts.whole), parts.rest);
}

/// The zone of the place's clock on that day, summer time included.
double clockZoneOn(int day, const Place& place) { return clockZone(place.zone, dateOfDay(day)); }

Lines planetColumns(std::string_view planet, int day, const Place& place, bool wide) {
  const auto [latitude, longitude] = place.position;
  const double zone = clockZoneOn(day, place);
  const TPlanetenDaten data = planetendaten(planet, midnightJD(day) - zone / 24, latitude, longitude, zone);
  Lines columns{hoursText(data.ra / kDegreesPerHour, "{:2}h {:3}"),
                declinationText(data.dec),
                valueText(data.rerde, " AE"),
                valueText(data.durchmesser, "\""),
                valueText(data.helligkeit, "m"),
                clockText(data.rise) + " - " + clockText(data.set) + "     ",
                valueText(data.rsonne, " AE")};
  if (wide) {
    for (const double angle : {data.hlaenge, data.glaenge, data.gbreite}) columns.push_back(valueText(angle, "°"));
  }
  return columns;
}

/// Pluto moves so slowly that its place at noon serves for the whole day.
std::string plutoVisibility(int day, const Place& place) {
  constexpr double kSineOfHorizon = -0.009890038;  // refraction lifts a body by 34'
  constexpr double kSolarHoursPerSiderealHour = 0.9972696;
  const TDateTime noon = midnightDate(day) + (12 - clockZoneOn(day, place)) / 24;
  const double t = centuriesOfDate(noon);
  const Vec3 geocentric = PlanetPositionKepler(Planet::Pluto, t) - PlanetPositionKepler(Planet::Earth, t);
  const Polar pluto = CartesianToPolar(PrecessionMatrixEquatorial(0, t) * EclipticToEquatorial(0, geocentric));

  const double latitude = place.position.latitude;
  const double cosine =
      (kSineOfHorizon - SinDeg(latitude) * SinDeg(pluto.latitude)) / (CosDeg(latitude) * CosDeg(pluto.latitude));
  if (std::abs(cosine) >= 1) return cosine < 0 ? "ständig sichtbar" : "unbeobachtbar";

  const double siderealAngle = kDegreesPerHour * siderealTimeAt(noon, place.position.longitude);
  const auto timeOf = [&](double hourAngle) {
    const double fromNoon = AngleDifference(pluto.longitude + hourAngle, siderealAngle) / kDegreesPerHour;
    return clockText(12 + fromNoon * kSolarHoursPerSiderealHour);
  };
  return timeOf(-ArcCosDeg(cosine)) + " - " + timeOf(ArcCosDeg(cosine));
}

Lines plutoColumns(int day, const Place& place) {
  constexpr double kRadiusKm = 1500, kKilometresPerAU = 149597870, kLightSpeed = 173.14;  // AU a day
  const CalendarDate date = dateOfDay(day);
  const Polar pluto = plutoposition(date.day, date.month, date.year);
  const base::SexagesimalParts ra = base::cutSexagesimal(pluto.longitude / kDegreesPerHour, 60);
  const base::SexagesimalParts dec = base::cutSexagesimal(pluto.latitude, 60);

  const double t = JulianCenturies2000(midnightJD(day));
  const Vec3 earth = PlanetPositionKepler(Planet::Earth, t);
  const double distance = norm(PlanetPositionKepler(Planet::Pluto, t) - earth);
  const Illumination light =
      PlanetIllumination(PlanetPositionKepler(Planet::Pluto, t - distance / kLightSpeed / kDaysPerCentury), earth);
  return {fmt::format("{:2}h{:3}", ra.whole, ra.rest),
          fmt::format("{:>3}°{:3}", fmt::format("{}{}", dec.sign(), dec.whole), dec.rest),
          base::zahlzutext2(pluto.r) + " AE",
          valueText(2 * kArcsecondsPerDegree * ArcSinDeg(kRadiusKm / (kKilometresPerAU * distance)), "\""),
          base::zahlzutext(PlanetMagnitude(Planet::Pluto, light.r, light.delta, light.phaseAngle), 2, 1) + "m",
          plutoVisibility(day, place)};
}

}  // namespace

std::string ephemerisZoneText(double zone) {
  return "Zeiten in " + zoneText(zone) + ", in der Sommerzeit " + zoneText(zone + 1);
}

std::string ephemerisRow(std::string_view planet, int dayNumber, const Place& place, bool wide) {
  const Lines columns =
      planet == "Pluto" ? plutoColumns(dayNumber, place) : planetColumns(planet, dayNumber, place, wide);
  return dateText(dateOfDay(dayNumber)) + '\t' + platform::join(columns, "\t");
}

}  // namespace astro
