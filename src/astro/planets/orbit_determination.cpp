#include "astro/planets/orbit_determination.h"

#include <algorithm>

#include "astro/positional/frames.h"
#include "astro/positional/solar_theory.h"
#include "astro/positional/time_scales.h"

namespace astro {
namespace {

constexpr double kLightDaysPerAU = 0.00578;
constexpr double kTolerance = 1e-8;
constexpr std::size_t kMaxPasses = 10000;

/// A line of sight, on the ecliptic of the wanted equinox.
struct Sight {
  double jd = 0;
  Vec3 direction, sun;

  /// When and where the light left a body at that distance.
  double departure(double rho) const { return jd - kLightDaysPerAU * rho; }
  Vec3 heliocentric(double rho) const { return rho * direction - sun; }
};

/// The three positions lie in one plane with the Sun, so r2 = g1·r1 + g3·r3. The factors are ratios of triangles.
struct AreaRatios {
  double g1, g3;
};

/// Solves that equation for the three distances by Cramer's rule.
Triple<double> distancesFor(const Triple<Sight>& sights, AreaRatios ratios) {
  const auto& [first, second, third] = sights;
  const Vec3 suns = ratios.g1 * first.sun - second.sun + ratios.g3 * third.sun;
  const double determinant = dot(cross(first.direction, second.direction), third.direction);
  const auto solve = [&](const Sight& a, const Sight& b, double factor) {
    return dot(cross(a.direction, b.direction), suns) / (factor * determinant);
  };
  return {solve(second, third, ratios.g1), solve(third, first, -1), solve(first, second, ratios.g3)};
}

/// By Kepler's second law each triangle is its time divided by the ratio of sector to triangle.
AreaRatios ratiosFor(const Triple<Sight>& sights, const Triple<double>& rho) {
  const auto triangle = [&](int a, int b) {
    const double tau = kGaussConstant * (sights[b].departure(rho[b]) - sights[a].departure(rho[a]));
    return tau / SectorTriangleRatio(sights[a].heliocentric(rho[a]), sights[b].heliocentric(rho[b]), tau);
  };
  const double whole = triangle(0, 2);
  return {triangle(1, 2) / whole, triangle(0, 1) / whole};
}

bool allFinite(std::initializer_list<double> values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

/// Returns false if the numbers cease to be finite.
bool iterate(const Triple<Sight>& sights, GaussOrbit& orbit) {
  const double span = sights[2].jd - sights[0].jd;
  AreaRatios ratios{(sights[2].jd - sights[1].jd) / span, (sights[1].jd - sights[0].jd) / span};
  double previous = 0;
  while (!orbit.converged && orbit.iterations.size() <= kMaxPasses) {
    const Triple<double> rho = distancesFor(sights, ratios);
    if (!allFinite({rho[0], rho[1], rho[2]})) return false;
    ratios = ratiosFor(sights, rho);
    orbit.iterations.push_back(rho);
    orbit.converged = std::abs(rho[1] - previous) < kTolerance;
    previous = rho[1];
  }
  return true;
}

}  // namespace

std::optional<GaussOrbit> determineOrbit(const Triple<Observation>& observations, int equinox, int wantedEquinox) {
  const double observed = (equinox - 2000.0) / 100, wanted = (wantedEquinox - 2000.0) / 100;
  GaussOrbit orbit;
  Triple<Sight> sights;
  for (int i = 0; i < 3; ++i) {
    const auto [jd, ra, dec] = observations[i];
    const double t = JulianCenturies2000(jd);
    const Polar sun = SunEclipticPosition(t);
    const Vec3 direction = EquatorialToEcliptic(observed, PolarToCartesian(1, dec, ra));
    sights[i] = {jd, PrecessVector(PrecessionMatrixEcliptic(observed, wanted), direction),
                 PrecessVector(PrecessionMatrixEcliptic(t, wanted), PolarToCartesian(sun))};
    const Polar body = CartesianToPolar(sights[i].direction);
    orbit.sunLongitude[i] = sun.longitude;
    orbit.longitude[i] = body.longitude;
    orbit.latitude[i] = body.latitude;
  }
  if (!iterate(sights, orbit)) return std::nullopt;

  const Triple<double> rho = orbit.iterations.back();
  for (int i = 0; i < 3; ++i) orbit.radius[i] = norm(sights[i].heliocentric(rho[i]));
  orbit.nearConjunction = dot(sights[1].direction, sights[1].sun) > 0;
  orbit.elements = OrbitalElementsFromPositions(sights[0].departure(rho[0]), sights[2].departure(rho[2]),
                                                sights[0].heliocentric(rho[0]), sights[2].heliocentric(rho[2]));
  const OrbitalElements& found = orbit.elements;
  if (!allFinite({found.q / (1 - found.e), found.e, found.inclination, found.node, found.argumentOfPerihelion})) {
    return std::nullopt;
  }
  return orbit;
}

}  // namespace astro
