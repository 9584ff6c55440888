#include "base/geometry.h"

#include <algorithm>

#include "base/number_text.h"

namespace base {
namespace {

/// Twice the signed area of the triangle abp: its sign tells the side of the line ab that `p` lies on.
double side(Vec2 a, Vec2 b, Vec2 p) { return cross(b - a, p - a); }

/// The point of the line through `p` with direction `d` above `x`.
Vec2 pointAbove(double x, Vec2 p, Vec2 d) { return {x, (x - p.x) / d.x * d.y + p.y}; }

/// Lines that are parallel to an axis give their coordinate exactly.
std::optional<Vec2> intersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  const Vec2 d1 = p2 - p1, d2 = p4 - p3;
  if (d1.x == 0 && d2.x == 0) return std::nullopt;
  if (d1.x == 0) return pointAbove(p1.x, p3, d2);
  if (d2.x == 0) return pointAbove(p3.x, p1, d1);
  if (cross(d1, d2) == 0) return std::nullopt;
  return p1 + d1 * (cross(p3 - p1, d2) / cross(d1, d2));
}

std::optional<Point> pixelOf(std::optional<Vec2> point) {
  return point ? std::optional(rundenbegrenzt(*point)) : std::nullopt;
}

struct PerpendicularOffsets {
  double alongX;      ///< from the foot
  double fromAxial;   ///< from a horizontal or vertical line
  double slopeLimit;  ///< steeper lines count as this steep
  Vec2 undefined;
};

Vec2 pointOfPerpendicular(Vec2 p1, Vec2 p2, Vec2 p, const PerpendicularOffsets& offsets) {
  const Vec2 d = p1 - p2;
  if (d == Vec2{}) return offsets.undefined;
  if (d.x == 0) return {p2.x - offsets.fromAxial, p.y};
  if (d.y == 0) return {p.x, p2.y - offsets.fromAxial};
  const Vec2 direction{1, std::clamp(d.y / d.x, -offsets.slopeLimit, offsets.slopeLimit)};
  const double footX = p1.x + dot(p - p1, direction) / lengthSquared(direction);
  return pointAbove(footX + offsets.alongX, p, perpendicular(direction));
}

}  // namespace

Point rundenbegrenzt(Vec2 point) { return {rundenbegrenzt(point.x), rundenbegrenzt(point.y)}; }

std::optional<Vec2> geradenschnitt(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  constexpr double kLimit = 10000;
  const std::optional<Vec2> point = intersection(p1, p2, p3, p4);
  if (!point || p3.x != p4.x) return point;
  return Vec2{std::clamp(point->x, -kLimit, kLimit), std::clamp(point->y, -kLimit, kLimit)};
}

std::optional<Point> geradenschnittganz(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  return pixelOf(intersection(p1, p2, p3, p4));
}

std::optional<Vec2> lotfusspunkt(Vec2 a, Vec2 b, Vec2 p) { return intersection(a, b, p, p - perpendicular(b - a)); }

std::optional<Point> lotfusspunktganz(Vec2 a, Vec2 b, Vec2 p) { return pixelOf(lotfusspunkt(a, b, p)); }

Vec2 spiegelpunkt(Vec2 a, Vec2 b, Vec2 p) { return 2 * lotfusspunkt(a, b, p).value_or(kNoPoint) - p; }

Vec2 lotgeradenpunkt(Vec2 p1, Vec2 p2, Vec2 p) {
  return pointOfPerpendicular(p1, p2, p, {100, 20, 1000, {-1000, -1000}});
}

Point lotgeradenpixel(Vec2 p1, Vec2 p2, Vec2 p) { return rundenbegrenzt(lotgeradenpunkt(p1, p2, p)); }

Vec2 lotrichtungspunkt(Vec2 p1, Vec2 p2, Vec2 p) { return pointOfPerpendicular(p1, p2, p, {1, 1, 10000, {-10, -10}}); }

double abstandgeradeseite(Vec2 p1, Vec2 p2, Vec2 p, Vec2 q) {
  if (p1 == p2) return 0;
  const double away = std::abs(side(p1, p2, q)) / distance(p1, p2);
  return side(p1, p2, p) * side(p1, p2, q) >= 0 ? away : -away;
}

bool verschiedeneseiten(Vec2 a, Vec2 b, Vec2 c, Vec2 d) { return side(a, b, c) * side(a, b, d) <= 0; }

Vec2 punktspiegelnseite(Vec2 a, Vec2 b, Vec2 r, Vec2 z, Vec2 p) {
  return verschiedeneseiten(a, b, p, r) ? p : 2 * z - p;
}

Vec2 inkreismittelpunkt(Vec2 a, Vec2 b, Vec2 c) {
  const double sideA = distance(b, c), sideB = distance(a, c), sideC = distance(a, b);
  const double perimeter = sideA + sideB + sideC;
  return perimeter == 0 ? a : (sideA * a + sideB * b + sideC * c) / perimeter;
}

Vec2 trilinearpunkt(Vec2 a, Vec2 b, Vec2 c, double u, double v, double w) {
  const double weightA = u * distance(b, c), weightB = v * distance(a, c), weightC = w * distance(a, b);
  const Vec2 point = (weightA * a + weightB * b + weightC * c) / (weightA + weightB + weightC);
  return side(a, b, c) != 0 && isFinite(point) ? point : Vec2{};
}

Fasskreis fasskreismittelpunkt(Vec2 a, Vec2 b, Vec2 c, double angle, bool onSideOfA) {
  const double tangent = std::tan(angle);
  if (tangent == 0) return {};
  // With `a` on the chord, "its side" is that of larger y, or of larger x beside a vertical chord.
  const double sideOfA = side(b, c, a) != 0 ? side(b, c, a) : c.x != b.x ? c.x - b.x : b.y - c.y;
  const Vec2 halfChordTowardsA = perpendicular(c - b) * (sideOfA > 0 ? 0.5 : -0.5);
  return {midpoint(b, c) + halfChordTowardsA / (onSideOfA ? tangent : -tangent),
          distance(b, c) / 2 * std::sqrt(std::abs(1 / (tangent * tangent) - 3))};
}

double signedArea(std::span<const Vec2> polygon) {
  double sum = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) sum += ui::cross(polygon[(i + 1) % polygon.size()], polygon[i]);
  return sum / 2;
}

std::optional<std::pair<Vec2, Vec2>> clipLine(Vec2 p1, Vec2 p2, const ui::Box& box, double from, double to) {
  const Vec2 d = p2 - p1;
  if (d.x == 0 && d.y == 0) return std::nullopt;
  // Each pair of edges narrows the range of s.
  const auto cut = [&](double start, double delta, double low, double high) {
    if (delta == 0) return start >= low && start <= high;
    double s1 = (low - start) / delta, s2 = (high - start) / delta;
    if (s1 > s2) std::swap(s1, s2);
    from = std::max(from, s1);
    to = std::min(to, s2);
    return from <= to;
  };
  const double left = std::min(box.left, box.right), right = std::max(box.left, box.right);
  const double top = std::min(box.top, box.bottom), bottom = std::max(box.top, box.bottom);
  if (!cut(p1.x, d.x, left, right) || !cut(p1.y, d.y, top, bottom)) return std::nullopt;
  return std::pair{p1 + d * from, p1 + d * to};
}

}  // namespace base
