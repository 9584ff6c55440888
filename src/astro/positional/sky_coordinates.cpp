#include "astro/positional/sky_coordinates.h"

#include <algorithm>

#include "astro/positional/astro_math.h"

namespace astro {
namespace {

constexpr double kObliquity = 23.446;

/// A system by the equatorial place of its north pole, and the longitude that the celestial pole has in it.
struct Axes {
  SkyPoint pole;
  double longitudeOfCelestialPole = 0;
  bool clockwise = false;  ///< longitudes grow against the right ascension
};

Axes axesOf(SkySystem system, LocalFrame frame) {
  const double meridian = kDegreesPerHour * frame.siderealTime;
  switch (system) {
    case SkySystem::Horizontal: return {{meridian, frame.latitude}, 180, true};
    case SkySystem::HourAngle: return {{meridian, 90}, 180, true};
    case SkySystem::Galactic: return {{192.25, 27.4}, 123};
    case SkySystem::Ecliptic: return {{270, 90 - kObliquity}, 90};
    case SkySystem::Equatorial: break;
  }
  return {{0, 90}, 180};
}

Vec3 directionOf(SkyPoint point) { return PolarToCartesian(1, point.latitude, point.longitude); }

/// Takes equatorial vectors into the system.
Matrix33 rotationOf(const Axes& axes) {
  const Vec3 z = directionOf(axes.pole);
  const Vec3 northwards = directionOf({axes.pole.longitude, axes.pole.latitude + 90});
  const Vec3 ahead = (axes.clockwise ? -1 : 1) * cross(z, northwards);
  const double cosine = CosDeg(axes.longitudeOfCelestialPole), sine = SinDeg(axes.longitudeOfCelestialPole);
  return {{cosine * northwards - sine * ahead, sine * northwards + cosine * ahead, z}};
}

}  // namespace

SkyPoint TransformCoordinates(SkyPoint point, SkySystem from, SkySystem to, LocalFrame frame) {
  constexpr double kRoundingError = 1e-9;  // must not turn 0° into 360°
  const Vec3 equatorial = transposed(rotationOf(axesOf(from, frame))) * directionOf(point);
  const Polar result = CartesianToPolar(rotationOf(axesOf(to, frame)) * equatorial);
  return {NormalizeDegrees(result.longitude + kRoundingError), result.latitude + kRoundingError};
}

// The zenith z is a unit vector with z·a = sin h1 and z·b = sin h2: a part in the plane of both stars, and a part
// perpendicular to it on either side.
std::vector<LocalFrame> twoAltitudeFix(const Sighting& first, const Sighting& second) {
  constexpr double kSameStar = 1e-12;
  const auto isMeasurable = [](const Sighting& sighting) { return sighting.altitude > 0 && sighting.altitude <= 90; };
  const Vec3 a = directionOf(first.star), b = directionOf(second.star);
  const double cosArc = dot(a, b), sinArcSquared = 1 - cosArc * cosArc;
  if (!isMeasurable(first) || !isMeasurable(second) || sinArcSquared < kSameStar) return {};

  const double sinH1 = SinDeg(first.altitude), sinH2 = SinDeg(second.altitude);
  const Vec3 inPlane = 1 / sinArcSquared * ((sinH1 - cosArc * sinH2) * a + (sinH2 - cosArc * sinH1) * b);
  const double rest = 1 - dot(inPlane, inPlane);
  if (rest < 0) return {};

  std::vector<LocalFrame> observers;
  for (const int side : {1, -1}) {
    const Polar zenith = CartesianToPolar(inPlane + side * std::sqrt(rest / sinArcSquared) * cross(a, b));
    observers.push_back({zenith.longitude / kDegreesPerHour, zenith.latitude});
  }
  std::ranges::sort(observers, std::greater(), &LocalFrame::latitude);
  return observers;
}

}  // namespace astro
