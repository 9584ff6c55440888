#include "astro/planets/planet_data.h"

#include <algorithm>
#include <span>

#include "astro/planets/outer_planet_terms.h"
#include "astro/positional/frames.h"
#include "astro/positional/geocentric.h"
#include "astro/positional/planet_physics.h"
#include "astro/positional/pluto.h"
#include "astro/positional/solar_theory.h"
#include "astro/positional/time_scales.h"

namespace astro {
namespace {

/// For the equinox of date, changing with Julian centuries since J2000.
struct MeanElements {
  std::string_view name;
  double a;
  double diameter;  ///< arcseconds at 1 AU
  Linear e, inclination, node, longitudeOfPerihelion, meanAnomaly;
};

constexpr MeanElements kElements[] = {
    {"Erde",
     1.000001018,
     0,
     {0.01670862, -0.000042037},
     {0, 0},
     {0, 0},
     {102.937348, 1.7195269},
     {357.5291, 35999.0503}},
    {"Merkur",
     0.38709831,
     6.72,
     {0.205632, 0.000020406},
     {7.004986, 0.0018215},
     {48.330893, 1.186189},
     {77.456119, 1.5564775},
     {174.7948, 149472.5157}},
    {"Venus",
     0.72332982,
     16.68,
     {0.00677188, -0.000047766},
     {3.394662, 0.0010037},
     {76.67992, 0.901119},
     {131.563707, 1.4022188},
     {50.4161, 58517.8108}},
    {"Mars",
     1.523679342,
     9.36,
     {0.09340062, 0.000090483},
     {1.849726, -0.000601},
     {49.558093, 0.7720923},
     {336.060234, 1.8410331},
     {19.373, 19139.8554}},
    {"Jupiter",
     5.202603,
     196.88,
     {0.048495, 0.000163},
     {1.3033, -0.0055},
     {100.464, 1.021},
     {14.3313, 1.6126},
     {20.0202, 3034.69015}},
    {"Saturn",
     9.55491,
     165.46,
     {0.055509, -0.000347},
     {2.4889, -0.0037},
     {113.666, 0.877},
     {93.0568, 1.9638},
     {317.0207, 1221.54725}},
    {"Uranus",
     19.218446,
     70.04,
     {0.046296, -0.000027},
     {0.7732, 0.0008},
     {74.006, 0.521},
     {173.0052, 1.4864},
     {141.0499, 428.37768}},
    {"Neptun",
     30.110387,
     67.0,
     {0.008988, 0.000006},
     {1.77, -0.0093},
     {131.784, 1.102},
     {48.1237, 1.4263},
     {256.225, 218.45704}},
};

struct GiantPerturbations {
  std::string_view name;
  std::span<const series::FourierTerm> radius, longitude;
};

constexpr GiantPerturbations kPerturbations[] = {
    {"Jupiter", series::kJupiterRadius, series::kJupiterLongitude},
    {"Saturn", series::kSaturnRadius, series::kSaturnLongitude},
    {"Uranus", series::kUranusRadius, series::kUranusLongitude},
    {"Neptun", series::kNeptuneRadius, series::kNeptuneLongitude},
};

const MeanElements& bahnelemente(std::string_view name) {
  const auto* found = std::ranges::find(kElements, name, &MeanElements::name);
  return found != std::end(kElements) ? *found : bahnelemente("Venus");
}

double stoerungen(std::span<const series::FourierTerm> terms, double jd) {
  const double angle = (jd - 2438000.5) * 180 / 9600;
  double sum = 0;
  for (const auto& term : terms) sum += term.sine * SinDeg(term.k * angle) + term.cosine * CosDeg(term.k * angle);
  return sum;
}

Polar heliocentricPosition(const MeanElements& orbit, double jd) {
  constexpr double kPrecessionPerCentury = 1.396;
  const double t = JulianCenturies2000(jd);
  const double node = orbit.node.at(t);
  const double e = std::clamp(orbit.e.at(t), 0.0, 0.9);  // the linear terms run away after some thousand centuries
  const OrbitState state = EllipticOrbitPosition(orbit.meanAnomaly.at(t), orbit.a, e);
  const Matrix33 orientation = GaussVectors(node, orbit.inclination.at(t), orbit.longitudeOfPerihelion.at(t) - node);

  Polar place = CartesianToPolar(OrbitToEcliptic(state.x, state.y, orientation));
  place.longitude -= kPrecessionPerCentury * t;
  const auto* giant = std::ranges::find(kPerturbations, orbit.name, &GiantPerturbations::name);
  if (giant != std::end(kPerturbations)) {
    place.longitude += stoerungen(giant->longitude, jd) / 60;
    place.r += stoerungen(giant->radius, jd) / 1000;
  }
  place.longitude = NormalizeDegrees(place.longitude);
  return place;
}

/// The magnitude at one astronomical unit from both the Sun and the Earth.
double planetenhelligkeit(std::string_view name, double phaseAngle, const Polar& equatorial, double t) {
  if (name == "Merkur") return polynomial(phaseAngle, -0.003, 0.01815, 0.0001023);
  if (name == "Venus") return polynomial(phaseAngle, -4.0, 0.01322, 0, 0.0000004247);
  if (name == "Mars") return -1.3 + 0.01486 * phaseAngle;
  if (name == "Jupiter") return -8.93;
  if (name == "Uranus") return -6.85;
  if (name == "Neptun") return -7.05;
  const Vec3 ringPole = PolarToCartesian(1, 83.52 + 0.425 * t, 40.66 + 4.319 * t);
  const double ringOpening = dot(ringPole, PolarToCartesian(1, equatorial.latitude, equatorial.longitude));
  return 0.044 * phaseAngle + polynomial(std::abs(ringOpening), -8.68, -2.6, 1.25);
}

/// The planet is taken to stand still for the day, and the horizon to be free of refraction.
void fillRiseAndSet(TPlanetenDaten& data, double jd, double latitude, double longitude, double zone) {
  const double cosine = TanDeg(latitude) * TanDeg(data.dec);
  if (std::abs(cosine) > 1) {
    data.rise = data.set = cosine < 0 ? kNeverUp : kAlwaysUp;
    return;
  }
  const auto clockTime = [&](double fromLowerTransit) {
    const double sidereal = wrap((data.ra + fromLowerTransit) / kDegreesPerHour - sternzeit(longitude, 0, jd), 24);
    return wrap(sidereal / 1.002737909 - 12 + zone, 24);
  };
  data.rise = clockTime(ArcCosDeg(cosine));
  data.set = clockTime(-ArcCosDeg(cosine));
}

}  // namespace

TPlanetenDaten planetendaten(std::string_view name, double jd, double latitude, double longitude, double zone) {
  const MeanElements& orbit = bahnelemente(name);
  const Polar heliocentric = heliocentricPosition(orbit, jd);
  TPlanetenDaten data{.hlaenge = heliocentric.longitude, .rsonne = heliocentric.r, .hbreite = heliocentric.latitude};
  if (orbit.name == "Erde") return data;

  const Vec3 planet = PolarToCartesian(heliocentric);
  const Vec3 earth = PolarToCartesian(heliocentricPosition(bahnelemente("Erde"), jd));
  const Polar ecliptic = CartesianToPolar(planet - earth);
  data.rerde = ecliptic.r;
  data.glaenge = ecliptic.longitude;
  data.gbreite = ecliptic.latitude;
  data.durchmesser = orbit.diameter / ecliptic.r;

  const double t = JulianCenturies2000(jd);
  const Polar equatorial = CartesianToPolar(tiltToEquator(23.4393 - 0.013 * t, planet - earth));
  data.ra = equatorial.longitude;
  data.dec = equatorial.latitude;
  data.rektmin = 60 * std::modf(data.ra / kDegreesPerHour, &data.rekth);
  data.deklmin = 60 * std::modf(data.dec, &data.deklgrad);

  data.helligkeit = planetenhelligkeit(orbit.name, PlanetIllumination(planet, earth).phaseAngle, equatorial, t) +
                    5 * std::log10(data.rsonne * data.rerde);
  if (data.helligkeit < 0) data.helligkeit -= 0.05;
  fillRiseAndSet(data, jd, latitude, longitude, zone);
  return data;
}

double planetenlaenge(std::string_view name, double jd) {
  if (name == "Pluto") return CartesianToPolar(PlanetPositionKepler(Planet::Pluto, JulianCenturies2000(jd))).longitude;
  return heliocentricPosition(bahnelemente(name), jd).longitude;
}

double sternzeit(double longitude, double ut, double jd0) {
  const double greenwich = polynomial(jd0 - kJ2000, 6.6973745583, 0.06570982442, 1.938587419e-14) + 1.00273790935 * ut;
  return wrap(greenwich + longitude / kDegreesPerHour, 24);
}

Polar plutoposition(int day, int month, int year) {
  const double t = centuriesOfMJD(ModifiedJulianDate(day, month, year, 0));
  const GeocentricVectors pluto =
      GeocentricPosition(t, PlutoSeriesPosition(t), SunEclipticPosition(t), Body::Pluto, Correction::LightTime);
  return CartesianToPolar(EclipticToEquatorial(0, PrecessVector(PrecessionMatrixEcliptic(t, 0), pluto.geocentric)));
}

}  // namespace astro
