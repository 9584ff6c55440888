#include "astro/positional/geocentric.h"

#include "astro/positional/perturbations.h"

namespace astro {
namespace {

/// A Fourier series in the mean anomaly; the amplitudes start with the first harmonic.
struct Harmonics {
  double constant = 0;
  std::array<double, 4> cosine{}, sine{};

  double at(double anomaly) const {
    double sum = constant;
    for (int k = 1; k <= 4; ++k) sum += cosine[k - 1] * CosDeg(k * anomaly) + sine[k - 1] * SinDeg(k * anomaly);
    return sum;
  }
};

struct MotionSeries {
  Linear anomaly;  ///< revolutions
  Harmonics longitude, radius, latitude;
};

/// In the order of `Body`. The Earth's row is also the Sun's motion as seen from the Earth.
constexpr MotionSeries kMotions[] = {
    {{0, 0}, {}, {}, {}},
    {{0.4855407, 415.2014314},
     {714.00, {292.66, 71.96, 18.16, 4.61}, {0, 3.81, 2.43, 1.08}},
     {0, {}, {55.94, 11.36, 2.60}},
     {0, {73.40, 29.82, 10.22, 3.28}, {-40.44, -16.55, -5.56, -1.72}}},
    {{0.1400197, 162.5494552}, {280.00, {3.79}, {}}, {0, {}, {1.37}}, {0, {9.54}, {-13.57}}},
    {{0.9931266, 99.9973604}, {172.00, {}, {5.75}}, {0, {2.87}, {}}, {}},
    {{0.0538553, 53.1662736}, {91.50, {17.07, 2.03}, {}}, {0, {0, 1.21}, {12.98}}, {0, {0.83}, {2.80}}},
    {{0.0565314, 8.4302963}, {14.50, {1.41}, {}}, {0, {}, {3.66}}, {0, {}, {0.33}}},
    {{0.8829867, 3.3947688}, {5.84, {0.65}, {}}, {0, {}, {3.09}}, {0, {0.24}, {}}},
    {{0.3967117, 1.1902849}, {2.05, {0.19}, {}}, {0, {}, {1.86}}, {0, {}, {-0.03}}},
    {{0.7214906, 0.6068526}, {1.04, {0.02}, {}}, {0, {}, {0.27}}, {0, {}, {0.03}}},
    {{0.0385795, 0.4026667}, {0.69, {0.34, 0.12, 0.05}, {}}, {0, {}, {6.66, 1.64}}, {0, {-0.08}, {-0.17, -0.09}}},
};

DailyMotion dailyMotion(Body body, double t) {
  if (body < Body::Sun || body > Body::Pluto) return {};
  const MotionSeries& motion = kMotions[static_cast<int>(body)];
  const double anomaly = 360 * motion.anomaly.at(t);
  return {motion.longitude.at(anomaly), motion.latitude.at(anomaly), motion.radius.at(anomaly)};
}

}  // namespace

PositionVelocity SphericalPositionVelocity(const Polar& place, const DailyMotion& motion) {
  const Vec3 outward = PolarToCartesian(1, place.latitude, place.longitude);
  const Vec3 eastward = PolarToCartesian(CosDeg(place.latitude), 0, place.longitude + 90);
  const Vec3 northward = PolarToCartesian(1, place.latitude + 90, place.longitude);
  return {place.r * outward,
          motion.radius * outward + place.r * (motion.longitude * eastward + motion.latitude * northward)};
}

GeocentricVectors GeocentricPosition(double t, const Polar& heliocentric, const Polar& sun, Body body,
                                     Correction correction) {
  const PositionVelocity bodyState = SphericalPositionVelocity(heliocentric, dailyMotion(body, t));
  const PositionVelocity sunState = SphericalPositionVelocity(sun, dailyMotion(Body::Earth, t));
  if (body == Body::Earth) return {bodyState.position, sunState.position, {}, 0};

  Vec3 velocity;
  if (correction >= Correction::LightTime) velocity = bodyState.velocity;
  if (correction == Correction::LightTimeAndAberration) velocity = velocity + sunState.velocity;

  constexpr double kLightDaysPerAU = 0.00578;
  const Vec3 geometric = bodyState.position + sunState.position;
  const double delta = norm(geometric);
  return {bodyState.position, sunState.position, geometric - kLightDaysPerAU * delta * 1e-4 * velocity, delta};
}

}  // namespace astro
