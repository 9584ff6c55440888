// The main diagonals of a hexagon whose sides touch an ellipse meet in one point.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kCorners = 6;
constexpr int kFreePoints = 3;
constexpr int kTableRows = 5;

using Hexagon = std::array<Vec2, kCorners>;

/// An ellipse as the affine image of the unit circle, with the angles at which the six points lie on that circle.
struct Circumellipse {
  Vec2 center;
  PointPair conjugateRadii;
  std::array<double, kCorners> angles;

  Vec2 radius(double angle) const { return conjugateRadii[0] * std::cos(angle) + conjugateRadii[1] * std::sin(angle); }

  /// The corners in which neighbouring tangents meet.
  Hexagon tangentHexagon() const {
    Hexagon corners;
    for (int i = 0; i < kCorners; ++i) {
      const double half = (angles[(i + 1) % kCorners] - angles[i]) / 2;
      corners[i] = center + radius(angles[i] + half) / std::cos(half);
    }
    return corners;
  }
};

/// The ellipse through the points center ± a, ± b and ± c. It exists exactly if all six are corners of their convex
/// hull: in the basis a, b its equation is s² + 2st · cos β + t² = 1, where β is the angle of b.
std::optional<Circumellipse> circumellipse(Vec2 center, Vec2 a, Vec2 b, Vec2 c) {
  const double s = cross(c, b) / cross(a, b);
  const double t = cross(a, c) / cross(a, b);
  const double cosine = (1 - s * s - t * t) / (2 * s * t);
  if (!(std::abs(cosine) < 1 - 1e-9)) return std::nullopt;
  const double beta = std::acos(cosine);
  const double gamma = std::atan2(t * std::sin(beta), s + t * cosine);
  return Circumellipse{center, {a, (b - a * cosine) / std::sin(beta)}, {0, beta, gamma, kPi, kPi + beta, kPi + gamma}};
}

/// Fills the table column by column: A to F, then G to L.
void tabulate(TZeichenkontext& k, int number, Vec2 point) {
  const int column = (number - 1) / kTableRows * 3;
  const int row = (number - 1) % kTableRows + 1;
  if (number <= kFreePoints) return k.tabellenpunkt(column, row, pointName(number), number, Input::XY);
  k.tabellenpunkt(column, row, pointName(number), point);
}

void drawTangentHexagon(TZeichenkontext& k, const Circumellipse& ellipse) {
  const Hexagon corners = ellipse.tangentHexagon();
  k.pen(kOrange).fill(glaze(kYellow, 0.12)).polygon(corners);
  k.pen(kBlue, kThick).noFill().curve([&](double t) { return ellipse.center + ellipse.radius(t); }, 0, kFullTurn);
  for (int i = 0; i < kCorners / 2; ++i) k.pen(kGreen).linieintversetzt(corners[i], corners[i + kCorners / 2]);
  for (int number = kCorners + 1; const Vec2 corner : corners) {
    k.point(corner, pointName(number));
    tabulate(k, number++, corner);
  }
}

void satzvonbrianchonzeichnen(TZeichenkontext& k) {
  const bool sehnensechseck = k.cb1an;

  const Vec2 center = k.origin();
  const auto [a, b, c] = k.firstPoints<kFreePoints>();
  if (sehnensechseck) k.pen(kRed, kThin).polygon(k.points());
  if (const auto ellipse = circumellipse(center, a - center, b - center, c - center)) {
    drawTangentHexagon(k, *ellipse);
  } else {
    k.note("Es entsteht keine Ellipse", kRed);
  }
  k.point(center);
  k.punktezeichnen();
  for (int i = 1; i <= kCorners; ++i) tabulate(k, i, k.punktmenge[i]);
}

void mirrorToOpposite(Scene& s, int point) {
  s.punktmenge[(point + 2) % kCorners + 1] = 2 * s.origin() - s.punktmenge[point];
}

void completeHexagon(Scene& s) {
  for (int i = 1; i <= kFreePoints; ++i) mirrorToOpposite(s, i);
  s.punktanzahl = kCorners;
}

void placeHexagon(Scene& s) {
  const double f = s.fitting();
  s.setPoints({s.origin(-180 * f, -90 * f), s.origin(20 * f, -190 * f), s.origin(180 * f, -120 * f)});
  completeHexagon(s);
}

const Registration registration({
    .number = 236,
    .paint = satzvonbrianchonzeichnen,
    .start = placeHexagon,
    .drag = [](Scene& s, const Drag& drag) { mirrorToOpposite(s, drag.point); },
    .onTable = completeHexagon,
});

}  // namespace
}  // namespace demos
