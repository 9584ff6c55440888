#include "topics/explanations/explanation/sundial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace topics::explanations {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

}  // namespace

std::optional<ui::Vec2> shadowTip(double latitude, double declination, double hourAngle) {
  using std::cos, std::sin;
  const double phi = latitude * kDegree, delta = declination * kDegree, H = hourAngle * kDegree;
  const double sinAltitude = sin(phi) * sin(delta) + cos(phi) * cos(delta) * cos(H);
  if (!(sinAltitude > 0)) return std::nullopt;
  const double length = 1 / std::tan(std::asin(sinAltitude));
  // The azimuth of the shadow, from the north; atan covers half a turn, the sign of H picks the half.
  double A = std::atan(sin(H) * cos(delta) / (sin(phi) * cos(delta) * cos(H) - cos(phi) * sin(delta)));
  if (!std::isfinite(A)) A = 0;  // the sun in the zenith casts no shadow
  if (A * H < 0) A += A >= 0 ? -std::numbers::pi : std::numbers::pi;
  return ui::Vec2{length * sin(A), length * cos(A)};
}

double hourAngle(double clockTime, double longitude) { return (clockTime - 12) * 15 + longitude - 15; }

std::vector<double> circleTenths(double scale, double room) {
  std::vector<double> tenths;
  if (!(scale > 0) || !std::isfinite(scale)) return tenths;
  const double step = std::max(1.0, std::round(200 / scale));
  for (double t = 1; std::isfinite(t * scale); t += step) {
    tenths.push_back(t);
    if (t * scale / 10 > room) break;
  }
  return tenths;
}

double twoDecimals(double x) { return std::nearbyint(100 * x) / 100; }

double sunDeclination(int dayOfYear) {
  return twoDecimals(23.45 * std::sin(360.0 * (dayOfYear + 284) / 365 * kDegree));
}

}  // namespace topics::explanations
