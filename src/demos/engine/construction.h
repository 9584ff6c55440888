#pragma once

// Plane constructions that know no canvas. What does not exist is `std::nullopt`. Angles are radians and turn
// counter-clockwise as seen on the screen, where y points down.

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "base/arithmetic.h"
#include "base/geometry.h"
#include "platform/ui/geometry.h"

namespace demos {

using ui::Box;
using ui::Vec2;

inline constexpr double kPi = 3.141592653589793238;
inline constexpr double kFullTurn = 2 * kPi;

constexpr double toRadians(double degrees) { return degrees * kPi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / kPi; }
constexpr double square(double x) { return x * x; }

/// Like `std::clamp`, but for any numbers, and `low` wins where the bounds cross.
constexpr double limited(double value, double low, double high) {
  const double capped = value < high ? value : high;
  return capped > low ? capped : low;
}

using base::wrap;

/// The whole straight line through two points.
struct Line {
  Vec2 a;
  Vec2 b;

  Vec2 direction() const { return normalized(b - a); }
};

struct Circle {
  Vec2 center;
  double radius = 0;

  /// The point of the circle in the direction `angle`.
  Vec2 at(double angle) const { return {center.x + radius * std::cos(angle), center.y - radius * std::sin(angle)}; }
  /// The point of the circle that is nearest to `point`; for the centre, the one on the right.
  Vec2 nearest(Vec2 point) const { return point == center ? at(0) : center + normalized(point - center) * radius; }
};

using PointPair = std::array<Vec2, 2>;

/// The unit vector in the direction `angle`.
inline Vec2 heading(double angle) { return {std::cos(angle), -std::sin(angle)}; }
/// The direction in which `to` is seen from `from`, in (−π, π].
inline double bearing(Vec2 from, Vec2 to) { return std::atan2(from.y - to.y, to.x - from.x); }
/// The angle in [0, 2π) that turns the ray from `vertex` through `from` into the ray through `to`.
double turningAngle(Vec2 from, Vec2 vertex, Vec2 to);
/// The angle in [0, π] between the two rays from `vertex`.
double innerAngle(Vec2 a, Vec2 vertex, Vec2 b);

/// `point` turned about `center`.
inline Vec2 punktdrehen(Vec2 point, Vec2 center, double angle) { return rotated(point, -angle, center); }

struct SineCosine {
  double sine;
  double cosine;
};
inline SineCosine sinuscosinus(double angle) { return {std::sin(angle), std::cos(angle)}; }

/// The foot of the perpendicular from `point`. A line whose points coincide counts as that point.
Vec2 foot(Vec2 point, const Line& line);
inline Vec2 mirrored(Vec2 point, const Line& axis) { return 2 * foot(point, axis) - point; }
inline Line parallelThrough(Vec2 point, const Line& line) { return {point, point + (line.b - line.a)}; }
inline Line perpendicularThrough(Vec2 point, const Line& line) {
  return {point, point + perpendicular(line.b - line.a)};
}
inline Line perpendicularBisector(Vec2 a, Vec2 b) { return perpendicularThrough(midpoint(a, b), {a, b}); }

std::optional<Vec2> intersect(const Line& first, const Line& second);
/// In the order in which the line, run from `a` to `b`, meets them. A tangent gives its point twice.
std::optional<PointPair> intersect(const Line& line, const Circle& circle);
/// The first point lies on the left, looking from the first centre to the second on the screen.
std::optional<PointPair> intersect(const Circle& first, const Circle& second);
/// Where the tangents from `point` touch; the first on the left, looking from the centre to `point` on the screen.
std::optional<PointPair> tangentPoints(const Circle& circle, Vec2 point);
/// The image of `point` under inversion at the circle.
std::optional<Vec2> inverted(Vec2 point, const Circle& circle);
/// The image of `circle` under inversion at `mirror`; nothing if it is a straight line.
std::optional<Circle> invertedCircle(const Circle& circle, const Circle& mirror);

std::optional<Circle> circumcircle(Vec2 a, Vec2 b, Vec2 c);

struct TriangleCircles {
  std::optional<Circle> circumcircle;  ///< Missing for collinear vertices.
  std::optional<Circle> incircle;      ///< Missing if two vertices coincide.
};
TriangleCircles dreieckskreise(Vec2 a, Vec2 b, Vec2 c);

struct TriangleAngles {
  double alpha = 0;
  double beta = 0;
  double gamma = 0;
};
/// The angles opposite the sides. An angle is 0 if the triangle is flat or the product of its legs is at most 0.1.
TriangleAngles dreieckswinkel(double a, double b, double c);

/// `corners` points at equal distances on the circle, counter-clockwise from the direction `start`.
std::vector<Vec2> regularPolygon(const Circle& circle, int corners, double start = 0);
using base::signedArea;

/// The part of the line that lies in the box.
std::optional<PointPair> clipped(const Line& line, const Box& box);

}  // namespace demos
