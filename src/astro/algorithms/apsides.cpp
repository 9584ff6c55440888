#include "astro/algorithms/apsides.h"

#include <span>

#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/event_search.h"
#include "astro/algorithms/lunar_event_terms.h"
#include "astro/algorithms/sun_moon.h"
#include "astro/positional/astro_math.h"

namespace astro {
namespace {

constexpr TDateTime kPerigeeEpoch = JDToDateTime(2451534.6698);
constexpr double kAnomalisticMonth = 27.55454988;
constexpr TDateTime kPerihelionEpoch = JDToDateTime(2451547.507);
constexpr double kAnomalisticYear = 365.2596358;

TDateTime lunarApsis(double k, std::span<const series::ApsisTerm> terms) {
  const double t = k / 1325.55;
  const double d = 171.9179 + 335.9106046 * k + t * t * polynomial(t, -0.010025, -0.00001156, 0.000000055);
  const double m = 347.3477 + 27.1577721 * k + t * t * polynomial(t, -0.0008323, -0.000001);
  const double f = 316.6109 + 364.5287911 * k + t * t * polynomial(t, -0.0125131, -0.0000148);
  TDateTime date = kPerigeeEpoch + kAnomalisticMonth * k + t * t * polynomial(t, -0.0006886, -0.000001098, 5.2e-9);
  for (const auto& term : terms)
    date += (term.amplitude + term.rate * t) * SinDeg(term.d * d + term.m * m + term.f * f);
  return date;
}

TDateTime perigeeOf(double k) { return lunarApsis(k, series::kPerigee); }
TDateTime apogeeOf(double k) { return lunarApsis(k + 0.5, series::kApogee); }
TDateTime perihelionOf(double k) { return polynomial(k, kPerihelionEpoch, kAnomalisticYear, 0.0000000158); }
TDateTime aphelionOf(double k) { return perihelionOf(k + 0.5); }

/// The instant of the year's greatest or least distance of the Earth from the Sun, searched within a month from `from`.
TDateTime earthApsis(CalendarDate from, bool farthest) {
  // Bisection on the slope, over a step long enough that rounding cannot hide its sign.
  constexpr double kStep = 0.005, kSecond = 1.0 / kSecondsPerDay;
  const double sign = farthest ? 1 : -1;
  TDateTime early = midnightDate(dayNumber(from)), late = early + 30;
  while (late - early > kSecond) {
    const TDateTime middle = (early + late) / 2;
    (sign * SunDistance(middle - kStep) < sign * SunDistance(middle + kStep) ? early : late) = middle;
  }
  return UniversalFromDynamical(early);
}

}  // namespace

TDateTime EarthPerihelion(int year) { return earthApsis({year - 1, 12, 15}, false); }
TDateTime EarthAphelion(int year) { return earthApsis({year, 6, 20}, true); }

TDateTime PerigeeApogee(bool apogee, TDateTime date) {
  const double k = std::round((date - kPerigeeEpoch) / kAnomalisticMonth);
  return apogee ? apogeeOf(k) : perigeeOf(k);
}

TDateTime PerihelionAphelion(bool aphelion, TDateTime date) {
  const double k = std::round((date - kPerihelionEpoch) / kAnomalisticYear);
  return aphelion ? aphelionOf(k) : perihelionOf(k);
}

TDateTime NextPerigee(TDateTime date) {
  return EventSeries{kPerigeeEpoch, kAnomalisticMonth, perigeeOf}.firstAtOrAfter(date);
}

TDateTime NextApogee(TDateTime date) {
  return EventSeries{kPerigeeEpoch + kAnomalisticMonth / 2, kAnomalisticMonth, apogeeOf}.firstAtOrAfter(date);
}

TDateTime NextPerihelion(TDateTime date) {
  return EventSeries{kPerihelionEpoch, kAnomalisticYear, perihelionOf}.firstAtOrAfter(date);
}

TDateTime NextAphelion(TDateTime date) {
  return EventSeries{kPerihelionEpoch + kAnomalisticYear / 2, kAnomalisticYear, aphelionOf}.firstAtOrAfter(date);
}

}  // namespace astro
