#include "astro/algorithms/rise_set.h"

#include <optional>

#include "astro/algorithms/sun_moon.h"

namespace astro {
namespace {

constexpr double kSiderealDegreesPerDay = 360.985647;

struct EventRule {
  int side;         ///< -1 east of the meridian, 0 on it, +1 west of it
  double altitude;  ///< of the body's centre, seen from the centre of the Earth
};

EventRule ruleOf(DailyEvent event, double horizon) {
  switch (event) {
    case DailyEvent::Rise: return {-1, horizon};
    case DailyEvent::Set: return {+1, horizon};
    case DailyEvent::MorningCivil: return {-1, -6};
    case DailyEvent::MorningNautical: return {-1, -12};
    case DailyEvent::MorningAstronomical: return {-1, -18};
    case DailyEvent::EveningCivil: return {+1, -6};
    case DailyEvent::EveningNautical: return {+1, -12};
    case DailyEvent::EveningAstronomical: return {+1, -18};
    default: return {0, 0};
  }
}

/// The altitude at which the upper limb touches the horizon: refraction, radius and, for the Moon, parallax.
double horizonAltitude(Luminary body, double distance) {
  return body == Luminary::Sun ? -0.8333 : 0.7275 * horizontalParallax(distance) - 34.0 / 60;
}

std::optional<double> hourAngleOf(const EventRule& rule, double declination, double latitude) {
  const double cosine =
      (SinDeg(rule.altitude) - SinDeg(latitude) * SinDeg(declination)) / (CosDeg(latitude) * CosDeg(declination));
  if (!(std::abs(cosine) <= 1)) return std::nullopt;
  return rule.side * ArcCosDeg(cosine);
}

}  // namespace

TDateTime RiseSetTransitOnLocalDay(Luminary body, DailyEvent event, TDateTime localMidnight, double zone,
                                   double latitude, double westLongitude) {
  const TDateTime start = std::floor(localMidnight) - zone / 24;
  // The local day overlaps two universal days, and each of them can hold the event.
  for (const TDateTime universalDay : {std::floor(start), std::floor(start) + 1}) {
    const TDateTime time = RiseSetTransit(body, event, universalDay, latitude, westLongitude);
    if (time != kNoEvent && time >= start && time < start + 1) return time;
  }
  return kNoEvent;
}

double Interpolate3(double y1, double y2, double y3, double n) {
  const double before = AngleDifference(y2, y1);
  const double after = AngleDifference(y3, y2);
  return y2 + n / 2 * (before + after + n * (after - before));
}

TDateTime RiseSetTransit(Luminary body, DailyEvent event, TDateTime date, double latitude, double westLongitude) {
  const TDateTime midnight = std::floor(date);
  const auto position = body == Luminary::Sun ? SunPosition : MoonPosition;
  const TBodyPosition yesterday = position(midnight - 1);
  const TBodyPosition today = position(midnight);
  const TBodyPosition tomorrow = position(midnight + 1);
  const EventRule rule = ruleOf(event, horizonAltitude(body, today.distance));
  const double siderealTime = ApparentSiderealTime(midnight) - westLongitude;

  // Turn the Earth on until the hour angle is right, then allow for the body's own motion meanwhile, and so on.
  constexpr int kMaxSteps = 20;
  constexpr double kTolerance = 0.05 / kSecondsPerDay;
  double time = 0;
  for (int step = 0; step < kMaxSteps; ++step) {
    const std::optional wanted =
        hourAngleOf(rule, Interpolate3(yesterday.dec, today.dec, tomorrow.dec, time), latitude);
    if (!wanted) return kNoEvent;
    const double hourAngle =
        siderealTime + kSiderealDegreesPerDay * time - Interpolate3(yesterday.ra, today.ra, tomorrow.ra, time);
    const double turn = step == 0 ? NormalizeDegrees(*wanted - hourAngle) : AngleDifference(*wanted, hourAngle);
    time += turn / kSiderealDegreesPerDay;
    if (std::abs(turn / kSiderealDegreesPerDay) < kTolerance) break;
  }
  return midnight + time;
}

}  // namespace astro
