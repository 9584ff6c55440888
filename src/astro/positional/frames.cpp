#include "astro/positional/frames.h"

namespace astro {

// Both precessions (IAU 1976) are three Euler rotations, just as the orientation of an orbit is.

Matrix33 PrecessionMatrixEcliptic(double t1, double t2) {
  const double dt = t2 - t1;
  const double axis = polynomial(dt, polynomial(t1, 0, 3289.4789, 0.60622), -869.8089 - 0.50491 * t1, 0.03536);
  const double tilt = polynomial(dt, 0, polynomial(t1, 47.0029, -0.06603, 0.000598), -0.03302 + 0.000598 * t1, 0.00006);
  const double advance =
      polynomial(dt, 0, polynomial(t1, 5029.0966, 2.22226, -0.000042), 1.11113 - 0.000042 * t1, -0.000006);
  const double node = 174.876383889 + axis / kArcsecondsPerDegree;
  return GaussVectors(node + advance / kArcsecondsPerDegree, -tilt / kArcsecondsPerDegree, -node);
}

Matrix33 PrecessionMatrixEquatorial(double t1, double t2) {
  const double dt = t2 - t1;
  const double zeta =
      polynomial(dt, 0, polynomial(t1, 2306.2181, 1.39656, -0.000139), 0.30188 - 0.000345 * t1, 0.017998);
  const double z = zeta + polynomial(dt, 0, 0, 0.79280 + 0.000411 * t1, 0.000205);
  const double theta =
      polynomial(dt, 0, polynomial(t1, 2004.3109, -0.85330, -0.000217), -0.42665 - 0.000217 * t1, -0.041833);
  return GaussVectors(z / kArcsecondsPerDegree + 90, -theta / kArcsecondsPerDegree, zeta / kArcsecondsPerDegree - 90);
}

Vec3 NutationEquatorial(double t, const Vec3& v) {
  const double sunAnomaly = 360 * (0.993133 + 99.997306 * t);
  const double elongation = 360 * (0.827362 + 1236.853087 * t);
  const double node = 360 * (0.347346 - 5.372447 * t);
  const double moon = 360 * (0.259089 + 1342.227826 * t) + node;
  const double sun = moon - elongation;

  const double inLongitude = DegToRad(-17.200 * SinDeg(node) - 1.319 * SinDeg(2 * sun) - 0.227 * SinDeg(2 * moon) +
                                      0.206 * SinDeg(2 * node) + 0.143 * SinDeg(sunAnomaly)) /
                             kArcsecondsPerDegree;
  const double inObliquity =
      DegToRad(9.203 * CosDeg(node) + 0.574 * CosDeg(2 * sun) + 0.098 * CosDeg(2 * moon) - 0.090 * CosDeg(2 * node)) /
      kArcsecondsPerDegree;

  // The angles are so small that the two rotations act as one cross product.
  const double obliquity = meanObliquity(t);
  return v + cross({inObliquity, -inLongitude * SinDeg(obliquity), inLongitude * CosDeg(obliquity)}, v);
}

double meanObliquity(double t) { return polynomial(t, 84381.448, -46.815, -0.00059, 0.001813) / kArcsecondsPerDegree; }

Vec3 tiltToEquator(double obliquity, const Vec3& v) {
  const double cosine = CosDeg(obliquity);
  const double sine = SinDeg(obliquity);
  return {v.x, cosine * v.y - sine * v.z, sine * v.y + cosine * v.z};
}

Polar trueEquatorial(double t, const Polar& ecliptic) {
  return CartesianToPolar(NutationEquatorial(t, EclipticToEquatorial(t, PolarToCartesian(ecliptic))));
}

Matrix33 GaussVectors(double node, double inclination, double argumentOfPerihelion) {
  const double c1 = CosDeg(argumentOfPerihelion), s1 = SinDeg(argumentOfPerihelion);
  const double c2 = CosDeg(inclination), s2 = SinDeg(inclination);
  const double c3 = CosDeg(node), s3 = SinDeg(node);
  return {{{
      {c1 * c3 - s1 * c2 * s3, -s1 * c3 - c1 * c2 * s3, s2 * s3},
      {c1 * s3 + s1 * c2 * c3, -s1 * s3 + c1 * c2 * c3, -s2 * c3},
      {s1 * s2, c1 * s2, c2},
  }}};
}

GeocentricObserver ObserverGeocentricCoords(double latitude) {
  constexpr double kEccentricitySquared = 0.006694;
  const double sine = SinDeg(latitude);
  const double normal = 1 / std::sqrt(1 - kEccentricitySquared * sine * sine);
  return {normal * CosDeg(latitude), (1 - kEccentricitySquared) * normal * sine};
}

Horizontal toHorizon(double hourAngle, double declination, double latitude) {
  const Vec3 v = PolarToCartesian(1, declination, hourAngle);
  const double south = v.x * SinDeg(latitude) - v.z * CosDeg(latitude);
  const double up = v.x * CosDeg(latitude) + v.z * SinDeg(latitude);
  return {ArcTan2Deg(up, std::hypot(south, v.y)), ArcTan2Deg(v.y, south)};
}

}  // namespace astro
