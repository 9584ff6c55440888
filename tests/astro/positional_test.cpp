#include <gtest/gtest.h>

#include "astro/positional/frames.h"
#include "astro/positional/geocentric.h"
#include "astro/positional/lunar_theory.h"
#include "astro/positional/planet_physics.h"
#include "astro/positional/pluto.h"
#include "astro/positional/solar_theory.h"
#include "astro/positional/time_scales.h"

namespace astro {
namespace {

TEST(Angles, StayInTheirRanges) {
  EXPECT_EQ(NormalizeDegrees(-30), 330);
  EXPECT_EQ(NormalizeDegrees(-1e-20), 0);
  EXPECT_EQ(AngleDifference(10, 350), 20);
  EXPECT_EQ(AngleDifference(190, 10), 180);
  EXPECT_EQ(ArcTan2Deg(-0.0, -1), 180);
  EXPECT_EQ(ArcCosDeg(-1.0000001), 180);
  EXPECT_DOUBLE_EQ(CartesianToPolar({0, -1, 0}).longitude, 270);
}

TEST(Angles, SignGoesOnTheFirstPartThatIsNotZero) {
  EXPECT_EQ(DegToDMS(-0.5).m, -30);
  EXPECT_NEAR(DegToDMS(-0.0001).s, -0.36, 1e-12);
  for (const double angle : {-12.3456, -0.5, -0.0001, 0.0, 359.99}) {
    const auto [d, m, s] = DegToDMS(angle);
    EXPECT_NEAR(DMSToDeg(d, m, s), angle, 1e-12);
  }
}

TEST(QuadInterpolation, ReportsTheRootsBetweenTheOuterPoints) {
  EXPECT_EQ(QuadInterpolation(1, -1, 1).nroots, 2);
  EXPECT_EQ(QuadInterpolation(2, 1, 2).nroots, 0);
  const Parabola one = QuadInterpolation(-3, -1, 2);
  EXPECT_EQ(one.nroots, 1);
  EXPECT_NEAR(one.root1, (std::sqrt(33) - 5) / 2, 1e-12);
  EXPECT_DOUBLE_EQ(one.ye, -4.125);
  EXPECT_DOUBLE_EQ(QuadInterpolation(-3, -1, 1).root1, 0.5);
}

TEST(Chebyshev, FitFollowsTheMoonAcrossZeroHours) {
  const double start = centuriesOfMJD(ModifiedJulianDate(6, 4, 2024, 0));
  const double day = 1 / kDaysPerCentury;
  const ChebyshevFit fit = FitMoonChebyshev(start, start + 3 * day, 8);
  for (const double t : {start, start + 1.3 * day, start + 3 * day}) {
    const Polar moon = MoonApparentEquatorial(t);
    EXPECT_NEAR(AngleDifference(ChebyshevEval(fit.ra, t), moon.longitude), 0, 1e-6);
    EXPECT_NEAR(ChebyshevEval(fit.dec, t), moon.latitude, 1e-6);
    EXPECT_NEAR(ChebyshevEval(fit.r, t), moon.r, 1e-6);
  }
  EXPECT_EQ(FitSunChebyshev(0, day, 99).ra.n, 13);
}

TEST(TimeScales, ModifiedJulianDates) {
  EXPECT_EQ(ModifiedJulianDate(1, 1, 2000, 12), 51544.5);
  EXPECT_EQ(ModifiedJulianDate(4, 10, 1582, 0), -100841);
  EXPECT_EQ(ModifiedJulianDate(15, 10, 1582, 0), -100840);
  const DateAndHour before = CalendarDateFromMJD(-0.25);
  EXPECT_EQ(std::tuple(before.day, before.month, before.year, before.hour), std::tuple(16, 11, 1858, 18));
  EXPECT_NEAR(LocalMeanSiderealTime(51544.5, -15), 19.697375, 1e-6);
}

TEST(Frames, PrecessionOfThetaPersei) {  // J2000 to 2028 November 13.19
  const double t = JulianCenturies2000(2462088.69);
  const Vec3 star = PolarToCartesian(1, 49.227750, 41.054063);
  const Vec3 moved = PrecessionMatrixEquatorial(0, t) * star;
  EXPECT_NEAR(CartesianToPolar(moved).longitude, 41.547214, 2e-6);
  EXPECT_NEAR(CartesianToPolar(moved).latitude, 49.348483, 2e-6);
  const Vec3 viaEcliptic = EclipticToEquatorial(t, PrecessionMatrixEcliptic(0, t) * EquatorialToEcliptic(0, star));
  EXPECT_LT(norm(viaEcliptic - moved), 1e-8);
}

TEST(Kepler, EquationHoldsUpToHighEccentricities) {
  for (const double e : {0.0, 0.2, 0.79, 0.8, 0.99}) {
    for (const double mean : {0.0, 1.0, 180.0, 359.0, -90.0}) {
      const double eccentric = EccentricAnomaly(mean, e);
      EXPECT_NEAR(eccentric - RadToDeg(e * SinDeg(eccentric)), NormalizeDegrees(mean), 1e-8) << e;
    }
  }
}

TEST(Kepler, TwoPositionsGiveBackTheirOrbit) {
  const double a = 2.77, e = 0.3;
  const double dailyMotion = RadToDeg(kGaussConstant / std::pow(a, 1.5));
  for (const double inclination : {0.0, 10.6, 150.0}) {
    const double node = inclination == 0 ? 0 : 80;
    const auto position = [&](double days) {
      const OrbitState state = EllipticOrbitPosition(dailyMotion * days, a, e);
      return OrbitToEcliptic(state.x, state.y, GaussVectors(node, inclination, 73));
    };
    for (const double later : {130.0, 600.0}) {
      const auto orbit = OrbitalElementsFromPositions(kJ2000 + 100, kJ2000 + later, position(100), position(later));
      EXPECT_NEAR(orbit.q, a * (1 - e), 1e-6);
      EXPECT_NEAR(orbit.e, e, 1e-6);
      EXPECT_NEAR(orbit.inclination, inclination, 1e-6);
      EXPECT_NEAR(orbit.node, node, 1e-6);
      EXPECT_NEAR(orbit.argumentOfPerihelion, 73, 1e-4);
      EXPECT_NEAR(orbit.tp, 0, 1e-8);
    }
  }
}

TEST(Kepler, HyperbolaFromTwoPositions) {  // a = -1, e = 2, from hyperbolic anomaly 0 to 1.5
  const double days = (2 * std::sinh(1.5) - 1.5) / kGaussConstant;
  const auto orbit = OrbitalElementsFromPositions(kJ2000, kJ2000 + days, {1, 0, 0},
                                                  {2 - std::cosh(1.5), std::sqrt(3) * std::sinh(1.5), 0});
  EXPECT_NEAR(orbit.e, 2, 1e-6);
  EXPECT_NEAR(orbit.q, 1, 1e-6);
}

TEST(Planets, FixedElementsAgreeWithTheSeries) {
  EXPECT_LT(norm(PlanetPositionKepler(Planet::Earth, 0) + PolarToCartesian(SunEclipticPosition(0))), 2e-4);
  EXPECT_LT(norm(PlanetPositionKepler(Planet::Pluto, 0) - PolarToCartesian(PlutoSeriesPosition(0))), 0.05);
}

TEST(Planets, AberrationShiftsTheSunByTwentyArcseconds) {
  const Polar sun = SunEclipticPosition(0.0025);
  const auto shift = [&sun](Correction correction) {
    const Vec3 seen = GeocentricPosition(0.0025, {}, sun, Body::Sun, correction).geocentric;
    return kArcsecondsPerDegree * AngleDifference(CartesianToPolar(seen).longitude, sun.longitude);
  };
  EXPECT_NEAR(shift(Correction::LightTime), 0, 1e-6);
  EXPECT_NEAR(shift(Correction::LightTimeAndAberration), -20.5, 0.8);
}

TEST(PlanetPhysics, SaturnsRingsWideOpenIn2017) {
  const double t = centuriesOfMJD(ModifiedJulianDate(15, 6, 2017, 10));
  const Vec3 saturn = EclipticToEquatorial(0, PlanetPositionKepler(Planet::Saturn, t));
  const Vec3 earth = EclipticToEquatorial(0, PlanetPositionKepler(Planet::Earth, t));
  const SubPoint facing =
      PlanetOrientation(saturn - earth, PlanetRotationElements(Planet::Saturn, RotationSystem::III, t),
                        PlanetShape(Planet::Saturn).flattening);
  const Illumination light = PlanetIllumination(saturn, earth);
  EXPECT_NEAR(facing.centricLatitude, 26.6, 0.1);
  EXPECT_GT(facing.graphicLatitude, 31);
  EXPECT_NEAR(PositionAngle(saturn - earth, facing.pole), 4.7, 0.6);
  EXPECT_GT(light.elongation, 178);
  EXPECT_NEAR(light.delta, 9.04, 0.03);
  EXPECT_NEAR(PlanetMagnitude(Planet::Saturn, light.r, light.delta, light.phaseAngle, facing.centricLatitude), 0, 0.1);
}

}  // namespace
}  // namespace astro
