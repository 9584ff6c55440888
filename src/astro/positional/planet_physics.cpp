#include "astro/positional/planet_physics.h"

#include "astro/positional/frames.h"
#include "astro/positional/time_scales.h"

namespace astro {
namespace {

constexpr PlanetFigure kFigures[] = {
    {2439.0, 0},            // Mercury
    {6051.0, 0},            // Venus
    {6378.14, 0.00335281},  // Earth
    {3393.4, 0.0051865},    // Mars
    {71398.0, 0.0648088},   // Jupiter
    {60000.0, 0.1076209},   // Saturn
    {25400.0, 0.03},        // Uranus
    {24300.0, 0.0259},      // Neptune
    {1500.0, 0},            // Pluto
};

struct Spin {
  Linear poleRa, poleDec;  ///< in centuries
  Linear meridian;         ///< in days; System III where there are several
  Rotation sense;
};

constexpr Spin kSpins[] = {
    {{281.02, -0.033}, {61.45, -0.005}, {329.71, 6.1385025}, Rotation::Direct},      // Mercury
    {{272.78, 0}, {67.21, 0}, {159.91, -1.4814205}, Rotation::Retrograde},           // Venus
    {{0.0, -0.641}, {90.0, -0.557}, {100.21, 360.9856123}, Rotation::Direct},        // Earth
    {{317.681, -0.108}, {52.886, -0.061}, {176.655, 350.891983}, Rotation::Direct},  // Mars
    {{268.05, -0.009}, {64.49, 0.003}, {284.95, 870.536}, Rotation::Direct},         // Jupiter
    {{40.66, -0.036}, {83.52, -0.004}, {38.9, 810.7939024}, Rotation::Direct},       // Saturn
    {{257.43, 0}, {-15.1, 0}, {261.62, -554.913}, Rotation::Retrograde},             // Uranus
    {{295.33, 0}, {40.65, 0}, {107.21, 468.75}, Rotation::Direct},                   // Neptune
    {{311.63, 0}, {4.18, 0}, {252.66, -56.364}, Rotation::Retrograde},               // Pluto
};

Linear meridianOf(Planet planet, RotationSystem system) {
  if (planet == Planet::Jupiter && system == RotationSystem::I) return {67.1, 877.9};
  if (planet == Planet::Jupiter && system == RotationSystem::II) return {43.3, 870.27};
  if (planet == Planet::Saturn && system != RotationSystem::III) return {227.2037, 844.3};
  return kSpins[planetIndex(planet)].meridian;
}

/// The magnitude at one astronomical unit from both the Sun and the Earth.
double reducedMagnitude(Planet planet, double phaseAngle, double ringTilt, double ringPhase) {
  const double phase = phaseAngle / 100;
  switch (planet) {
    case Planet::Mercury: return polynomial(phase, -0.42, 3.80, -2.73, 2.00);
    case Planet::Venus: return polynomial(phase, -4.40, 0.09, 2.39, -0.65);
    case Planet::Mars: return -1.52 + 1.60 * phase;
    case Planet::Jupiter: return -9.40 + 0.50 * phase;
    case Planet::Saturn:
      return polynomial(std::abs(SinDeg(ringTilt)), -8.88, -2.60, 1.25) +
             0.044 * std::abs(AngleDifference(ringPhase, 0));
    case Planet::Uranus: return -7.19;
    case Planet::Neptune: return -6.87;
    case Planet::Pluto: return -1.0;
    default: return -3.86;
  }
}

}  // namespace

PlanetFigure PlanetShape(Planet planet) { return kFigures[planetIndex(planet)]; }

RotationElements PlanetRotationElements(Planet planet, RotationSystem system, double t) {
  const Spin& spin = kSpins[planetIndex(planet)];
  const double meridian = meridianOf(planet, system).at(kDaysPerCentury * t);
  return {spin.poleRa.at(t), spin.poleDec.at(t), std::fmod(meridian, 360), spin.sense};
}

SubPoint PlanetOrientation(const Vec3& toPlanet, const RotationElements& rotation, double flattening) {
  const Matrix33 toBodyFrame = transposed(GaussVectors(90 + rotation.poleRa, 90 - rotation.poleDec, rotation.meridian));
  const Polar viewer = CartesianToPolar(toBodyFrame * -toPlanet);
  const double axisRatio = 1 - flattening;
  // Longitudes are counted so that the one facing the viewer grows with time.
  return {.pole = toBodyFrame.rows[2],
          .longitude = NormalizeDegrees(rotation.sense == Rotation::Direct ? -viewer.longitude : viewer.longitude),
          .graphicLatitude = ArcTan2Deg(SinDeg(viewer.latitude), CosDeg(viewer.latitude) * axisRatio * axisRatio),
          .centricLatitude = viewer.latitude};
}

Illumination PlanetIllumination(const Vec3& planet, const Vec3& earth) {
  const auto angleBetween = [](const Vec3& a, const Vec3& b) { return ArcTan2Deg(norm(cross(a, b)), dot(a, b)); };
  const Vec3 geocentric = planet - earth;
  const double phaseAngle = angleBetween(planet, geocentric);
  return {norm(planet), norm(geocentric), angleBetween(-earth, geocentric), phaseAngle, (1 + CosDeg(phaseAngle)) / 2};
}

double PlanetMagnitude(Planet planet, double r, double delta, double phaseAngle, double ringTilt, double ringPhase) {
  return reducedMagnitude(planet, phaseAngle, ringTilt, ringPhase) + 5 * std::log10(r * delta);
}

double PositionAngle(const Vec3& place, const Vec3& direction) {
  const Vec3 east{-place.y, place.x, 0};
  const Vec3 north = (1 / norm(place)) * cross(place, east);
  return NormalizeDegrees(ArcTan2Deg(dot(direction, east), dot(direction, north)));
}

}  // namespace astro
