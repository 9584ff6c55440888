#include "demos/engine/construction.h"

#include <algorithm>
#include <limits>

namespace demos {
namespace {

/// Relative size below which a difference is taken for rounding noise.
constexpr double kTolerance = 1e-10;

/// The root of a difference of squares of the size `scale`, which rounding may have pushed just below zero.
std::optional<double> tolerantRoot(double value, double scale) {
  if (!(value >= -kTolerance * scale)) return std::nullopt;
  return std::sqrt(std::max(value, 0.0));
}

double angleOpposite(double side, double leg1, double leg2) {
  constexpr double kLeastProduct = 0.1;
  if (std::abs(leg1 * leg2) <= kLeastProduct) return 0;
  const double cosine = (square(leg1) + square(leg2) - square(side)) / (2 * leg1 * leg2);
  return std::abs(cosine) < 1 ? std::acos(cosine) : 0;
}

}  // namespace

double turningAngle(Vec2 from, Vec2 vertex, Vec2 to) {
  return wrap(bearing(vertex, to) - bearing(vertex, from), kFullTurn);
}

double innerAngle(Vec2 a, Vec2 vertex, Vec2 b) {
  return std::atan2(std::abs(cross(a - vertex, b - vertex)), dot(a - vertex, b - vertex));
}

Vec2 foot(Vec2 point, const Line& line) {
  const Vec2 along = line.direction();
  return line.a + along * dot(point - line.a, along);
}

std::optional<Vec2> intersect(const Line& first, const Line& second) {
  const Vec2 u = first.b - first.a;
  const Vec2 v = second.b - second.a;
  const double determinant = cross(u, v);
  if (!(std::abs(determinant) > kTolerance * length(u) * length(v))) return std::nullopt;
  return first.a + u * (cross(second.a - first.a, v) / determinant);
}

std::optional<PointPair> intersect(const Line& line, const Circle& circle) {
  if (line.a == line.b) return std::nullopt;
  const Vec2 middle = foot(circle.center, line);
  const double radiusSquared = square(circle.radius);
  const auto halfChord = tolerantRoot(radiusSquared - lengthSquared(middle - circle.center), radiusSquared);
  if (!halfChord) return std::nullopt;
  const Vec2 offset = line.direction() * *halfChord;
  return PointPair{middle - offset, middle + offset};
}

std::optional<PointPair> intersect(const Circle& first, const Circle& second) {
  const double gap = distance(first.center, second.center);
  if (!(gap > 0)) return std::nullopt;
  const double toChord = (square(gap) + square(first.radius) - square(second.radius)) / (2 * gap);
  const auto halfChord = tolerantRoot(square(first.radius) - square(toChord), square(first.radius) + square(gap));
  if (!halfChord) return std::nullopt;
  const Vec2 along = (second.center - first.center) / gap;
  const Vec2 middle = first.center + along * toChord;
  const Vec2 right = perpendicular(along) * *halfChord;
  return PointPair{middle - right, middle + right};
}

std::optional<PointPair> tangentPoints(const Circle& circle, Vec2 point) {
  return intersect(circle, Circle{midpoint(circle.center, point), distance(circle.center, point) / 2});
}

std::optional<Vec2> inverted(Vec2 point, const Circle& circle) {
  const Vec2 arm = point - circle.center;
  const Vec2 image = circle.center + arm * (square(circle.radius) / lengthSquared(arm));
  return isFinite(image) ? std::optional(image) : std::nullopt;
}

std::optional<Circle> invertedCircle(const Circle& circle, const Circle& mirror) {
  // The image arises by stretching about the centre of inversion, by the ratio of ρ² to the circle's power.
  const double power = lengthSquared(circle.center - mirror.center) - square(circle.radius);
  if (std::abs(power) < 1e-6) return std::nullopt;
  const double factor = square(mirror.radius) / power;
  return Circle{lerp(mirror.center, circle.center, factor), std::abs(factor * circle.radius)};
}

std::optional<Circle> circumcircle(Vec2 a, Vec2 b, Vec2 c) {
  const auto center = intersect(perpendicularBisector(a, b), perpendicularBisector(a, c));
  if (!center) return std::nullopt;
  return Circle{*center, distance(*center, a)};
}

TriangleCircles dreieckskreise(Vec2 a, Vec2 b, Vec2 c) {
  const double sideA = distance(b, c);
  const double sideB = distance(c, a);
  const double sideC = distance(a, b);
  if (!(sideA * sideB * sideC > 0)) return {};
  const double perimeter = sideA + sideB + sideC;
  const Circle incircle{(sideA * a + sideB * b + sideC * c) / perimeter, std::abs(cross(b - a, c - a)) / perimeter};
  return {circumcircle(a, b, c), incircle};
}

TriangleAngles dreieckswinkel(double a, double b, double c) {
  return {angleOpposite(a, b, c), angleOpposite(b, a, c), angleOpposite(c, a, b)};
}

std::vector<Vec2> regularPolygon(const Circle& circle, int corners, double start) {
  std::vector<Vec2> points;
  for (int i = 0; i < corners; ++i) points.push_back(circle.at(start + kFullTurn * i / corners));
  return points;
}

std::optional<PointPair> clipped(const Line& line, const Box& box) {
  if (line.a == line.b || !isFinite(line.a) || !isFinite(line.b)) return std::nullopt;
  const Vec2 along = line.direction();
  double enter = -std::numeric_limits<double>::infinity();
  double leave = std::numeric_limits<double>::infinity();
  const auto staysBetween = [&](double start, double slope, double low, double high) {
    if (slope == 0) return start >= low && start <= high;
    const double atLow = (low - start) / slope;
    const double atHigh = (high - start) / slope;
    enter = std::max(enter, std::min(atLow, atHigh));
    leave = std::min(leave, std::max(atLow, atHigh));
    return enter < leave;
  };
  if (!staysBetween(line.a.x, along.x, box.left, box.right) || !staysBetween(line.a.y, along.y, box.top, box.bottom)) {
    return std::nullopt;
  }
  return PointPair{line.a + along * enter, line.a + along * leave};
}

}  // namespace demos
