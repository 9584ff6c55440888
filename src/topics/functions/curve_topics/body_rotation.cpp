#include "topics/functions/curve_topics/body_rotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/checked.h"

namespace topics::functions {
namespace {

using base::Vec3;

/// Three rows of four: a point (x, y, z) goes to the rows applied to (x, y, z, 1).
using StepMatrix = std::array<std::array<double, 4>, 3>;

constexpr StepMatrix kIdentity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

struct Projection {
  double k1, k2, alpha1, alpha2;  // foreshortening and screen directions in degrees of the world x and y axes
};
constexpr Projection kProjections[] = {
    {0.5, 1, 225, 360}, {1, 1, 210, 330}, {0.5, 1, 222, 353}, {0.5, 0.9, 198, 355}, {1, 1, 225, 315}};

Vec3 apply(const StepMatrix& m, Vec3 p) {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

StepMatrix stepMatrix(int step, Vec3 a, Vec3 v, double phi) {
  StepMatrix m = kIdentity;
  const double d = std::sqrt(v.y * v.y + v.z * v.z), length = norm(v);
  switch (step) {
    case 1:
    case 7: {
      const double sign = step == 1 ? -1 : 1;
      m[0][3] = sign * a.x, m[1][3] = sign * a.y, m[2][3] = sign * a.z;
      break;
    }
    case 2:
    case 6:
      if (d != 0) {
        const double sign = step == 2 ? 1 : -1;
        m[1][1] = m[2][2] = v.z / d;
        m[1][2] = -sign * v.y / d;
        m[2][1] = sign * v.y / d;
      }
      break;
    case 3:
    case 5:
      if (length != 0) {
        const double sign = step == 3 ? 1 : -1;
        m[0][0] = m[2][2] = d / length;
        m[0][2] = -sign * v.x / length;
        m[2][0] = sign * v.x / length;
      }
      break;
    case 4:
      m[0][0] = m[1][1] = std::cos(phi);
      m[0][1] = -std::sin(phi);
      m[1][0] = std::sin(phi);
      break;
    default: break;
  }
  return m;
}

}  // namespace

Body startingBody(bool frustum) {
  if (frustum) {
    return {{{2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}, {1.3, 0.7, 2}, {1.3, 1.3, 2}, {0.7, 1.3, 2}, {0.7, 0.7, 2}}};
  }
  return {{{2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}, {1, 1, 2}, {1, 1, 2}, {1, 1, 2}, {1, 1, 2}}};
}

std::string_view stepName(int step) {
  static constexpr std::string_view kNames[] = {
      "keine Bewegung",     "Verschiebung um Vektor", "Drehung in xz-Ebene", "Drehung parallel z-Achse",
      "Drehung um z-Achse", "Rückdrehung 1",          "Rückdrehung 2",       "vollständige Drehung"};
  return kNames[std::clamp(step, 0, 7)];
}

RotatedBody rotateBody(const Body& body, Vec3 a, Vec3 v, double phi, int steps) {
  RotatedBody result{body, a, a + v};
  // Without a direction there is no axis to turn about.
  const bool noAxis = norm(v) == 0;
  for (int step = 1; step <= std::min(steps, 7); ++step) {
    if (noAxis && step == 4) continue;
    const StepMatrix m = stepMatrix(step, a, v, phi);
    for (Vec3& vertex : result.body) vertex = apply(m, vertex);
    result.axisPoint = apply(m, result.axisPoint);
    result.axisEnd = apply(m, result.axisEnd);
  }
  return result;
}

ui::Point projectPoint(const SpaceView& view, Vec3 p) {
  const Projection& k = kProjections[std::clamp(view.projection, 0, 4)];
  const double r = std::hypot(p.x, p.y), angle = std::atan2(p.y, p.x) + view.phase;
  const double x = r * std::cos(angle), y = r * std::sin(angle);
  const double degree = std::numbers::pi / 180;
  const double u = k.k1 * std::cos(k.alpha1 * degree) * x + k.k2 * std::cos(k.alpha2 * degree) * y;
  const double w = k.k1 * std::sin(k.alpha1 * degree) * x + k.k2 * std::sin(k.alpha2 * degree) * y + p.z;
  return {platform::roundClamped(view.scale * u + view.centre.x),
          platform::roundClamped(view.centre.y - view.scale * w)};
}

}  // namespace topics::functions
