#include "astro/earth/solar_eclipse.h"

#include <algorithm>
#include <optional>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/sun_moon.h"
#include "astro/positional/frames.h"
#include "astro/positional/lunar_theory.h"
#include "astro/positional/solar_theory.h"

namespace astro {
namespace {

// Lengths are equatorial radii of the Earth, times are days.
constexpr double kAstronomicalUnit = 23454.78;
constexpr double kSunRadius = 109.1227;
constexpr double kMoonRadius = 0.2725076;
constexpr double kPolarRadius = 0.996633;
constexpr double kMinute = 1.0 / 1440;

/// Geocentric equatorial positions.
struct SunAndMoon {
  Vec3 sun, moon;
};

/// The paths of Sun and Moon within half a day of a new moon, fitted once for quick evaluation.
class EclipsePaths {
 public:
  explicit EclipsePaths(TDateTime newMoon)
      : deltaT_(deltat(DateTimeToCalendar(newMoon).year)),
        sun_(FitSunChebyshev(centuriesOfDate(newMoon - 0.5), centuriesOfDate(newMoon + 0.5), kDegree)),
        moon_(FitMoonChebyshev(centuriesOfDate(newMoon - 0.5), centuriesOfDate(newMoon + 0.5), kDegree)) {}

  SunAndMoon MoonSunEquatorial(TDateTime universalTime) const {
    const double t = centuriesOfDate(universalTime + deltaT_);
    const auto position = [t](const ChebyshevFit& fit) {
      return PolarToCartesian(ChebyshevEval(fit.r, t), ChebyshevEval(fit.dec, t), ChebyshevEval(fit.ra, t));
    };
    return {kAstronomicalUnit * position(sun_), position(moon_)};
  }

 private:
  static constexpr int kDegree = 8;

  double deltaT_;
  ChebyshevFit sun_, moon_;
};

double siderealAngle(TDateTime universalTime, double longitude) {
  return kDegreesPerHour * LocalMeanSiderealTime(DateTimeToJD(universalTime) - kMJDOffset, -longitude);
}

struct AxisPoint {
  Vec3 direction;  ///< from the Sun through the Moon
  Vec3 point;
  double umbraDiameter = 0;
};

/// Where the shadow's axis meets the surface. Stretching along the polar axis makes the Earth a unit sphere.
std::optional<AxisPoint> ShadowAxis(SunAndMoon bodies) {
  bodies.sun.z /= kPolarRadius;
  bodies.moon.z /= kPolarRadius;
  const double separation = norm(bodies.moon - bodies.sun);
  const Vec3 direction = 1 / separation * (bodies.moon - bodies.sun);
  const double toNearestPoint = -dot(bodies.moon, direction);
  const double discriminant = toNearestPoint * toNearestPoint + 1 - dot(bodies.moon, bodies.moon);
  if (discriminant <= 0) return std::nullopt;

  const double toSurface = toNearestPoint - std::sqrt(discriminant);
  Vec3 point = bodies.moon + toSurface * direction;
  point.z *= kPolarRadius;
  return AxisPoint{direction, point, 2 * ((kSunRadius - kMoonRadius) * toSurface / separation - kMoonRadius)};
}

/// The umbra's diameter divided by its speed over the turning ground, across the axis.
double centralDuration(const EclipsePaths& paths, TDateTime time, const AxisPoint& axis) {
  constexpr double kRotationPerMinute = 0.0043755;
  for (const double minutes : {0.1, -0.1}) {
    const auto next = ShadowAxis(paths.MoonSunEquatorial(time + minutes * kMinute));
    if (!next) continue;
    const Vec3 ground = minutes * kRotationPerMinute * Vec3{-axis.point.y, axis.point.x, 0};
    const Vec3 motion = next->point - axis.point - ground;
    return std::abs(minutes * axis.umbraDiameter) / norm(cross(motion, axis.direction));
  }
  return 0;
}

std::optional<CentralPoint> CentralLinePoint(const EclipsePaths& paths, TDateTime time) {
  const auto axis = ShadowAxis(paths.MoonSunEquatorial(time));
  if (!axis) return std::nullopt;
  const Polar geocentric = CartesianToPolar(axis->point);
  const GeoPoint position{geocentric.latitude + 0.1924 * SinDeg(2 * geocentric.latitude),
                          AngleDifference(geocentric.longitude, siderealAngle(time, 0))};
  return CentralPoint{time, position, centralDuration(paths, time, *axis), axis->umbraDiameter};
}

/// The shadow in the plane through the observer that is perpendicular to its axis.
struct LocalShadow {
  double distance = 0;  ///< of the observer from the axis
  double penumbra = 0;  ///< radius
  double umbra = 0;     ///< radius; negative where the Moon covers the Sun completely
};

LocalShadow ObserverInPlane(const EclipsePaths& paths, TDateTime time, GeoPoint site) {
  const auto [sun, moon] = paths.MoonSunEquatorial(time);
  const auto [rhoCosPhi, rhoSinPhi] = ObserverGeocentricCoords(site.latitude);
  const double angle = siderealAngle(time, site.longitude);
  const Vec3 toMoon = moon - Vec3{rhoCosPhi * CosDeg(angle), rhoCosPhi * SinDeg(angle), rhoSinPhi};
  const double separation = norm(sun - moon);
  const Vec3 toSun = 1 / separation * (sun - moon);
  const double behindMoon = dot(toMoon, toSun) / separation;
  return {norm(cross(toMoon, toSun)), (kSunRadius + kMoonRadius) * behindMoon + kMoonRadius,
          (kSunRadius - kMoonRadius) * behindMoon - kMoonRadius};
}

/// The zero of `f` between two times; the first of them if `f` does not change its sign.
TDateTime PegasusRoot(const auto& f, TDateTime x1, TDateTime x2) {
  constexpr int kMaxSteps = 30;
  constexpr double kAccuracy = 0.01 / kSecondsPerDay;
  double f1 = f(x1), f2 = f(x2);
  if (f1 * f2 >= 0) return x1;
  for (int step = 0; step < kMaxSteps && f2 != 0 && std::abs(x2 - x1) > kAccuracy; ++step) {
    const double x3 = x2 - f2 * (x2 - x1) / (f2 - f1);
    const double f3 = f(x3);
    if (f3 * f2 > 0) {
      f1 *= f2 / (f2 + f3);
    } else {
      x1 = x2;
      f1 = f2;
    }
    x2 = x3;
    f2 = f3;
  }
  return x2;
}

/// When `f` is least within five hours of the new moon: a scan, refined by a parabola.
TDateTime timeOfMinimum(const auto& f, TDateTime newMoon) {
  constexpr double kStep = 6 * kMinute;
  constexpr int kSteps = 50;
  std::vector<TDateTime> times;
  for (int i = -kSteps; i <= kSteps; ++i) times.push_back(newMoon + i * kStep);
  const TDateTime best = std::ranges::min(times, {}, f);
  return best + kStep * std::clamp(QuadInterpolation(f(best - kStep), f(best), f(best + kStep)).xe, -1.0, 1.0);
}

void measure(LocalEclipse& eclipse, const LocalShadow& shadow) {
  const auto [m, l1, l2] = shadow;
  const double sizeRatio = (l1 - l2) / (l1 + l2);  // of the Moon's disc to the Sun's
  if (m < std::abs(l2)) {
    eclipse.phase = l2 < 0 ? LocalEclipse::kTotal : LocalEclipse::kAnnular;
    eclipse.magnitude = sizeRatio;
    eclipse.obscuration = std::min(1.0, sizeRatio * sizeRatio);
    return;
  }
  // The angles of the triangle between both centres and a point where the limbs cross.
  const double atSun = DegToRad(ArcCosDeg((m * m + l1 * l2) / ((l1 + l2) * m)));
  const double atCrossing = DegToRad(ArcCosDeg((l1 * l1 + l2 * l2 - 2 * m * m) / (l1 * l1 - l2 * l2)));
  const double atMoon = std::numbers::pi - atSun - atCrossing;
  eclipse.phase = LocalEclipse::kPartial;
  eclipse.magnitude = (l1 - m) / (l1 + l2);
  eclipse.obscuration = (sizeRatio * sizeRatio * atMoon + atSun - sizeRatio * std::sin(atCrossing)) / std::numbers::pi;
}

}  // namespace

std::vector<Syzygy> centralEclipses(int firstYear, int lastYear) {
  const TDateTime end = midnightDate(dayNumber({lastYear, 1, 1}));
  std::vector<Syzygy> eclipses;
  TDateTime date = midnightDate(dayNumber({firstYear, 1, 1}));
  do {
    const Syzygy newMoon = NextSyzygyEclipse(date, true);
    if (newMoon.kind >= Syzygy::kAnnular && newMoon.kind <= Syzygy::kTotal) eclipses.push_back(newMoon);
    date = newMoon.date + 1;
  } while (date <= end);
  return eclipses;
}

std::vector<CentralPoint> CentralLineTable(TDateTime newMoon) {
  constexpr int kStepsPerDay = 4 * 1440;
  const EclipsePaths paths(newMoon);
  const double middle = std::round(newMoon * kStepsPerDay);
  std::vector<CentralPoint> line;
  for (int step = -kStepsPerDay / 4; step <= kStepsPerDay / 4; ++step) {
    if (const auto point = CentralLinePoint(paths, (middle + step) / kStepsPerDay)) line.push_back(*point);
  }
  return line;
}

LocalEclipse LocalContacts(TDateTime newMoon, GeoPoint site) {
  constexpr double kLongestPartialPhase = 180 * kMinute, kLongestCentralPhase = 15 * kMinute;
  const EclipsePaths paths(newMoon);
  // Negative while the observer is inside the shadow with that radius.
  const auto ContactFunction = [&](double LocalShadow::*radius) {
    return [&, radius](TDateTime time) {
      const LocalShadow shadow = ObserverInPlane(paths, time, site);
      return shadow.distance * shadow.distance - shadow.*radius * shadow.*radius;
    };
  };
  const auto penumbral = ContactFunction(&LocalShadow::penumbra);
  const auto umbral = ContactFunction(&LocalShadow::umbra);

  const TDateTime maximum = timeOfMinimum(penumbral, newMoon);
  if (penumbral(maximum) >= 0) return {};
  LocalEclipse eclipse{.maximum = maximum,
                       .contacts = {PegasusRoot(penumbral, maximum, maximum - kLongestPartialPhase),
                                    PegasusRoot(umbral, maximum, maximum - kLongestCentralPhase),
                                    PegasusRoot(umbral, maximum, maximum + kLongestCentralPhase),
                                    PegasusRoot(penumbral, maximum, maximum + kLongestPartialPhase)}};
  const auto sunIsUp = [site](TDateTime time) {
    return SunHorizontalPosition(time, -site.longitude, site.latitude).altitude >= 0;
  };
  if (std::ranges::none_of(eclipse.contacts, sunIsUp)) return {};
  measure(eclipse, ObserverInPlane(paths, maximum, site));
  return eclipse;
}

}  // namespace astro
