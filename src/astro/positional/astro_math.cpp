#include "astro/positional/astro_math.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/checked.h"

namespace astro {

double ArcSinDeg(double x) { return std::abs(x) >= 1 ? std::copysign(90.0, x) : RadToDeg(std::asin(x)); }

double ArcTan2Deg(double y, double x) {
  if (y == 0) return x < 0 ? 180 : 0;  // also for a negative zero, which would give -180
  return RadToDeg(std::atan2(y, x));
}

double DMSToDeg(int d, int m, double s) {
  const double magnitude = std::abs(static_cast<double>(d)) + std::abs(m / 60.0) + std::abs(s) / 3600;
  return d < 0 || m < 0 || s < 0 ? -magnitude : magnitude;
}

Sexagesimal DegToDMS(double x) {
  Sexagesimal parts;
  parts.d = platform::truncToInt(std::abs(x));
  const double minutes = 60 * (std::abs(x) - parts.d);
  parts.m = platform::truncToInt(minutes);
  parts.s = 60 * (minutes - parts.m);
  if (x >= 0) return parts;
  if (parts.d != 0) return {-parts.d, parts.m, parts.s};
  if (parts.m != 0) return {0, -parts.m, parts.s};
  return {0, 0, -parts.s};
}

Vec3 PolarToCartesian(double r, double latitude, double longitude) {
  const double fromAxis = r * CosDeg(latitude);
  return {fromAxis * CosDeg(longitude), fromAxis * SinDeg(longitude), r * SinDeg(latitude)};
}

Polar CartesianToPolar(const Vec3& v) {
  return {norm(v), ArcTan2Deg(v.z, std::hypot(v.x, v.y)), NormalizeDegrees(ArcTan2Deg(v.y, v.x))};
}

Parabola QuadInterpolation(double yMinus, double y0, double yPlus) {
  const double a = (yMinus + yPlus) / 2 - y0;
  const double b = (yPlus - yMinus) / 2;
  const auto within = [](double x) { return std::abs(x) <= 1 ? 1 : 0; };
  if (a == 0) {
    constexpr double kFar = std::numeric_limits<double>::max();
    const double root = b == 0 ? kFar : -y0 / b;
    return {kFar, y0, root, root, within(root)};
  }

  Parabola parabola;
  parabola.xe = -b / (2 * a);
  parabola.ye = (a * parabola.xe + b) * parabola.xe + y0;
  const double discriminant = b * b - 4 * a * y0;
  if (discriminant < 0) return parabola;

  const double halfWidth = std::sqrt(discriminant) / (2 * std::abs(a));
  parabola.root1 = parabola.xe - halfWidth;
  parabola.root2 = parabola.xe + halfWidth;
  parabola.nroots = within(parabola.root1) + within(parabola.root2);
  if (parabola.root1 < -1) parabola.root1 = parabola.root2;
  return parabola;
}

}  // namespace astro
