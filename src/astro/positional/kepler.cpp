#include "astro/positional/kepler.h"

#include "astro/positional/frames.h"
#include "astro/positional/time_scales.h"

namespace astro {
namespace {

struct FixedElements {
  double a, e;
  double meanAnomaly, motionPerCentury;
  double node, inclination, longitudeOfPerihelion;
  double epoch;
};

/// The outer planets have osculating elements for MJD 50000.
constexpr double kEpoch1995 = centuriesOfMJD(50000);

constexpr FixedElements kElements[] = {
    {0.387099, 0.205634, 174.7947, 149472.6738, 48.331, 7.0048, 77.4552, 0},           // Mercury
    {0.723332, 0.006773, 50.4071, 58517.8149, 76.68, 3.3946, 131.5718, 0},             // Venus
    {1.0, 0.016709, 357.5256, 35999.372, 174.876, 0.0, 102.94, 0},                     // Earth
    {1.523692, 0.093405, 19.3879, 19140.3023, 49.557, 1.8496, 336.059, 0},             // Mars
    {5.202437, 0.048402, 250.3274, 3035.2275, 100.4683, 1.3047, 15.7192, kEpoch1995},  // Jupiter
    {9.551712, 0.05234, 267.2465, 1219.6465, 113.6439, 2.4855, 90.9682, kEpoch1995},   // Saturn
    {19.293108, 0.044846, 118.432, 424.815, 74.0903, 0.7733, 176.6152, kEpoch1995},    // Uranus
    {30.257162, 0.007985, 292.4716, 216.3047, 131.775, 1.77, 3.0962, kEpoch1995},      // Neptune
    {39.783607, 0.254351, 8.2304, 143.4629, 110.3865, 17.1201, 224.7424, kEpoch1995},  // Pluto
};

/// Gauss's function (2g - sin 2g) / sin³g of w = sin²(g/2), continued to hyperbolas for negative w.
double gaussFunction(double w) {
  if (std::abs(w) < 0.1) {  // the closed forms cancel badly near the parabola
    double term = 4.0 / 3;
    double sum = term;
    for (int i = 1; std::abs(term) >= 1e-10; ++i) {
      term *= w * (i + 2) / (i + 1.5);
      sum += term;
    }
    return sum;
  }
  if (w > 0) {
    const double g = 2 * std::asin(std::sqrt(w));
    return (2 * g - std::sin(2 * g)) / std::pow(std::sin(g), 3);
  }
  const double g = 2 * std::asinh(std::sqrt(-w));
  return (std::sinh(2 * g) - 2 * g) / std::pow(std::sinh(g), 3);
}

/// Mean anomaly in radians from e·cos ν and e·sin ν.
double meanAnomalyOf(double e, double eCos, double eSin) {
  if (e < 1) {
    const double eccentric = std::atan2(std::sqrt((1 - e) * (1 + e)) * eSin, eCos + e * e);
    return eccentric - e * std::sin(eccentric);
  }
  const double sinhH = std::sqrt((e - 1) * (e + 1)) * eSin / (e + e * eCos);
  return e * sinhH - std::asinh(sinhH);
}

}  // namespace

double EccentricAnomaly(double meanAnomaly, double e) {
  constexpr int kMaxSteps = 15;
  const double mean = DegToRad(NormalizeDegrees(meanAnomaly));
  double eccentric = e < 0.8 || mean == 0 ? mean : std::numbers::pi;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double error = eccentric - e * std::sin(eccentric) - mean;
    if (std::abs(error) <= 1e-11) break;
    eccentric -= error / (1 - e * std::cos(eccentric));
  }
  return RadToDeg(eccentric);
}

OrbitState EllipticOrbitPosition(double meanAnomaly, double a, double e) {
  const double eccentric = EccentricAnomaly(meanAnomaly, e);
  const double cosine = CosDeg(eccentric);
  const double sine = SinDeg(eccentric);
  const double axisRatio = std::sqrt((1 - e) * (1 + e));
  const double speed = kGaussConstant / std::sqrt(a) / (1 - e * cosine);
  return {a * (cosine - e), a * axisRatio * sine, -speed * sine, speed * axisRatio * cosine};
}

double SectorTriangleRatio(const Vec3& ra, const Vec3& rb, double tau) {
  constexpr int kMaxSteps = 30;
  const double sa = norm(ra);
  const double sb = norm(rb);
  const double kappa = std::sqrt(2 * (sa * sb + dot(ra, rb)));
  const double m = tau * tau / (kappa * kappa * kappa);
  const double l = (sa + sb) / (2 * kappa) - 0.5;
  const double lowest = std::sqrt(m / (l + 1));
  const auto residual = [&](double eta) { return 1 - eta + m / (eta * eta) * gaussFunction(m / (eta * eta) - l); };

  // Secant method from Hansen's approximation
  double eta = (12 + 10 * std::sqrt(1 + 44.0 / 9 * m / (l + 5.0 / 6))) / 22;
  double previousEta = eta + 0.1;
  double error = residual(eta);
  double previousError = residual(previousEta);
  for (int step = 0; step < kMaxSteps && std::abs(error - previousError) > 1e-9; ++step) {
    double change = -error * (eta - previousEta) / (error - previousError);
    while (eta + change <= lowest && std::isnormal(change)) change /= 2;
    previousEta = eta;
    previousError = error;
    eta += change;
    error = residual(eta);
  }
  return eta;
}

OrbitalElements OrbitalElementsFromPositions(double jda, double jdb, const Vec3& ra, const Vec3& rb) {
  // An orthonormal frame: towards the first position, 90° ahead of it in the orbit, and the orbit's pole
  const double sa = norm(ra);
  const Vec3 radial = (1 / sa) * ra;
  const double along = dot(rb, radial);
  const double across = norm(rb - along * radial);
  const Vec3 ahead = (1 / across) * (rb - along * radial);
  const Vec3 pole = cross(radial, ahead);

  OrbitalElements orbit;
  const Polar nodeLine = CartesianToPolar({-pole.y, pole.x, pole.z});
  orbit.node = nodeLine.longitude;
  orbit.inclination = 90 - nodeLine.latitude;
  const Vec3 toNode = PolarToCartesian(1, 0, orbit.node);
  const double argumentOfLatitude = ArcTan2Deg(-dot(ahead, toNode), dot(radial, toNode));

  const double tau = kGaussConstant * std::abs(jdb - jda);
  const double semiLatusRectum = std::pow(sa * across * SectorTriangleRatio(ra, rb, tau) / tau, 2);
  const double eCos = semiLatusRectum / sa - 1;
  const double eSin = (eCos * along - (semiLatusRectum - norm(rb))) / across;
  orbit.e = std::hypot(eCos, eSin);
  orbit.argumentOfPerihelion = NormalizeDegrees(argumentOfLatitude - ArcTan2Deg(eSin, eCos));
  orbit.q = semiLatusRectum / (1 + orbit.e);

  const double dailyMotion = kGaussConstant / std::pow(std::abs(orbit.q / (1 - orbit.e)), 1.5);
  orbit.tp = JulianCenturies2000(jda - meanAnomalyOf(orbit.e, eCos, eSin) / dailyMotion);
  return orbit;
}

Vec3 PlanetPositionKepler(Planet planet, double t) {
  const FixedElements& orbit = kElements[planetIndex(planet)];
  const OrbitState state =
      EllipticOrbitPosition(orbit.meanAnomaly + orbit.motionPerCentury * (t - orbit.epoch), orbit.a, orbit.e);
  return OrbitToEcliptic(state.x, state.y,
                         GaussVectors(orbit.node, orbit.inclination, orbit.longitudeOfPerihelion - orbit.node));
}

}  // namespace astro
