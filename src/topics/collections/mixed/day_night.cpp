#include "topics/collections/mixed/day_night.h"

#include <cmath>
#include <numbers>

#include "astro/calendar/date_routines.h"

namespace topics::collections {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

}  // namespace

SunOverEarth sunOverEarth(int dayOfYear, int hour, int minute) {
  SunOverEarth sun;
  sun.hour = hour;
  sun.minute = minute;
  const double day = dayOfYear + hour / 24.0;
  const double gamma = (day - 1) * 360 / 365 * kDegree;
  sun.equationOfTime = 229.2 * (0.000075 + 0.001868 * std::cos(gamma) - 0.032077 * std::sin(gamma) -
                                0.014615 * std::cos(2 * gamma) - 0.04089 * std::sin(2 * gamma));
  sun.declination = 23.44 * std::sin((284 + day) * 360 / 365 * kDegree);
  return sun;
}

double boundaryLatitude(const SunOverEarth& sun, double longitude) {
  const double t = sun.hour + sun.minute / 60 + sun.equationOfTime / 60 + (longitude - 15) * 4 / 60;
  const double hourAngle = (t - 12) * 15 * kDegree;
  // At the very moment of an equinox the boundary is a meridian; a tiny declination keeps its sign and the formula.
  double tangent = std::tan(sun.declination * kDegree);
  if (std::abs(tangent) < 1e-12) tangent = std::copysign(1e-12, tangent);
  return std::atan(-std::cos(hourAngle) / tangent) / kDegree;
}

SubsolarPoint subsolarPoint(const SunOverEarth& sun) {
  double longitude = 15 + 15 * (12 - sun.hour - sun.minute / 60);
  if (longitude > 180) longitude -= 360;
  if (longitude < -180) longitude += 360;
  return {longitude, sun.declination};
}

ClockFields simulationStep(ClockFields fields, bool minutes, int year) {
  if (minutes) {
    fields.minute += 2;
    if (fields.minute > 59) {
      fields.minute -= 60;
      if (++fields.hour > 23) {
        fields.hour = 0;
        ++fields.day;
      }
    }
  } else {
    ++fields.day;
  }
  astro::datumkorrigieren(fields.day, fields.month, year);
  return fields;
}

std::string clockFieldsError(const ClockFields& fields, int year) {
  if (fields.month < 1 || fields.month > 12) return "Der Monat muss zwischen 1 und 12 liegen.";
  if (fields.day < 1 || fields.day > astro::monthLength(fields.month, astro::schaltjahr(year)))
    return "Diesen Tag hat der Monat nicht.";
  if (fields.hour < 0 || fields.hour > 23) return "Die Stunde muss zwischen 0 und 23 liegen.";
  if (fields.minute < 0 || fields.minute > 59) return "Die Minute muss zwischen 0 und 59 liegen.";
  return {};
}

}  // namespace topics::collections
