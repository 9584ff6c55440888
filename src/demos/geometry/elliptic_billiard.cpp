// A ball on an elliptic billiard table: all legs of its path touch one conic that has the table's foci.

#include <algorithm>

#include "demos/engine/demo.h"

namespace demos {
namespace {

struct Table {
  Vec2 center;
  double a;  ///< The horizontal semi-axis.
  double b;

  /// Squeezes the table into the unit circle.
  Vec2 squeezed(Vec2 v) const { return {v.x / a, v.y / b}; }
  Vec2 normalAt(Vec2 point) const { return normalized(squeezed(squeezed(point - center))); }

  /// The left or the upper one.
  Vec2 focus() const {
    const double eccentricity = std::sqrt(std::abs(square(a) - square(b)));
    return center - (a >= b ? Vec2{eccentricity, 0} : Vec2{0, eccentricity});
  }

  /// Where a ball hits the cushion from inside.
  std::optional<Vec2> hit(Vec2 start, Vec2 direction) const {
    const Vec2 from = squeezed(start - center);
    const auto crossings = intersect(Line{from, from + normalized(squeezed(direction))}, Circle{{}, 1});
    if (!crossings) return std::nullopt;
    const Vec2 point = center + Vec2{(*crossings)[1].x * a, (*crossings)[1].y * b};
    return dot(point - start, direction) >= 0 ? std::optional(point) : std::nullopt;
  }
};

std::vector<Vec2> ballPath(const Table& table, Vec2 start, Vec2 direction, int legs) {
  std::vector<Vec2> path{start};
  if (std::min(table.a, table.b) < 1) return path;
  for (int leg = 0; leg < legs; ++leg) {
    const auto hit = table.hit(path.back(), direction);
    if (!hit) break;
    path.push_back(*hit);
    const Vec2 normal = table.normalAt(*hit);
    direction -= 2 * dot(direction, normal) * normal;
  }
  return path;
}

void elliptischesbillardzeichnen(TZeichenkontext& k) {
  const bool stosspunkte = k.cb1an;

  const auto [a, b, c] = k.firstPoints<3>();
  const Table table{k.origin(), std::abs(a.x - k.mitte), std::abs(b.y - k.mitte)};
  const std::vector<Vec2> path = ballPath(table, c, heading(toRadians(k.regler1)), k.regler2);

  k.pen(kSilver, kThin).geraderealversetzt(k.origin(), k.origin(1, 0));
  k.geraderealversetzt(k.origin(), k.origin(0, 1));
  k.pen(kBlue, kThick).fill(tint(kGreen, 0.06)).ellipse(table.center, table.a, table.b);
  // Legs that cross each other many times are drawn faster one by one than as one path.
  for (std::size_t i = 1; i < path.size(); ++i) k.pen(kGreen, kThin).linieintversetzt(path[i - 1], path[i]);
  if (path.size() > 1) k.pen(kRed).linieintversetzt(path[0], path[1]);
  if (stosspunkte) {
    for (const Vec2 hit : std::span(path).subspan(1)) k.point(hit);
  }
  k.point(table.focus(), "F");
  k.punktezeichnen();
}

/// A swings as far as the table, which reaches as far to the other side of the centre, stays in the picture.
void swingA(Scene& s) {
  const Box picture = s.bounds();
  const double room = std::min(s.mitte - picture.left, picture.right - s.mitte) - 1;
  double& x = s.punktmenge[1].x;
  x = s.swing(x, s.mitte - room, s.mitte + room);
}

const Registration registration({
    .number = 253,
    .paint = elliptischesbillardzeichnen,
    .labels = {{1, inDegrees()}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(20, 200), s.design(200, 56), s.design(240, 240)});
        },
    .drag = allOf({horizontal({1}), vertical({2})}),
    .step = byRadio({swingA, swingX(3, kFigureMargin), swingY(3, kFigureMargin), regler1pendeln}),
});

}  // namespace
}  // namespace demos
