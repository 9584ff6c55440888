// The Kenmotu configuration: three congruent squares with the common corner K (X371), whose corners next to K lie
// on the side lines, and the circle about K through those six points.
#include <cmath>
#include <numbers>

#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kScratch = 399;

struct Kenmotu {
  Vec2 point;
  double side = 0;              ///< of the squares, the radius of the circle
  std::array<Vec2, 6> onSides;  ///< Q1, Q2 on AB, Q3, Q4 on AC, Q5, Q6 on BC
  std::array<std::array<Vec2, 4>, 3> squares;
};

/// The two points of the side line v1v2 at distance `side` from K, each beyond the foot of the perpendicular seen
/// from one end.
std::array<Vec2, 2> sidePoints(Vec2 k, Vec2 v1, Vec2 v2, double side) {
  const Vec2 f = base::lotfusspunkt(v1, v2, k).value_or(k);
  const double d = ui::distance(k, f), h = std::sqrt(std::abs(side * side - d * d));
  std::array<Vec2, 2> points;
  for (int i = 0; i < 2; ++i) {
    const Vec2 v = i == 0 ? v1 : v2;
    double e = ui::distance(f, v);
    if (e == 0) e = 0.01;
    points[i] = f + (f - v) * (h / e);
  }
  return points;
}

/// The partner of Q_i among Q3 to Q6: the one whose way from K is most nearly perpendicular to that of Q_i.
int partner(const std::array<Vec2, 6>& d, int i, int taken, int fallback) {
  double best = 1000;
  int found = fallback;
  for (int k = 2; k < 6; ++k) {
    if (k == taken) continue;
    const double product = std::abs(ui::dot(d[k], d[i]));
    if (product < best) {
      best = product;
      found = k;
    }
  }
  return found;
}

std::optional<Kenmotu> kenmotu(const TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  if (m.alpha * m.beta * m.gamma <= 0) return std::nullopt;
  const double s = (m.a + m.b + m.c) / 2;
  const double area = std::sqrt(std::abs(s * (s - m.a) * (s - m.b) * (s - m.c)));
  Kenmotu k;
  k.side = std::numbers::sqrt2 * m.a * m.b * m.c / (m.a2 + m.b2 + m.c2 + 4 * area);
  const std::optional<Vec2> point =
      paint.trilinear(m.cosAlpha + std::sin(m.alpha), m.cosBeta + std::sin(m.beta), m.cosGamma + std::sin(m.gamma));
  if (!point || !std::isfinite(k.side)) return std::nullopt;
  k.point = *point;
  const Vec2 a = paint.real(slot::A), b = paint.real(slot::B), c = paint.real(slot::C);
  const std::pair<Vec2, Vec2> sides[] = {{a, b}, {a, c}, {b, c}};
  for (int i = 0; i < 3; ++i) {
    const auto [p, q] = sidePoints(k.point, sides[i].first, sides[i].second, k.side);
    k.onSides[2 * i] = p;
    k.onSides[2 * i + 1] = q;
  }
  std::array<Vec2, 6> d;
  for (int i = 0; i < 6; ++i) d[i] = k.onSides[i] - k.point;
  const int j1 = partner(d, 0, -1, 2), j2 = partner(d, 1, j1, 3);
  int mm = 2;
  while (mm == j1 || mm == j2) ++mm;
  int n = 3;
  while (n == j1 || n == j2 || n == mm) ++n;
  const std::array<Vec2, 6>& q = k.onSides;
  k.squares = {{{k.point, q[0], q[0] + d[j1], q[j1]},
                {k.point, q[1], q[1] + d[j2], q[j2]},
                {k.point, q[n], q[mm] + d[n], q[mm]}}};
  return k;
}

void kenmotuObjects(TrianglePaint& paint) {
  const std::optional<Kenmotu> k = kenmotu(paint);
  if (!k) return;
  ui::Canvas& canvas = paint.canvas;
  canvas.brush = ui::Brush::clear();
  const bool squares = paint.checked("Kenmotu-Quadrate");
  static constexpr ui::Color kColours[] = {ui::kRed, ui::kFuchsia, ui::kBlue};
  for (int i = 0; i < 3; ++i) {
    canvas.pen = ui::Pen{kColours[i]};
    std::array<Point, 4> corners;
    for (int c = 0; c < 4; ++c) corners[c] = base::rundenbegrenzt(k->squares[i][c]);
    if (squares) canvas.polygon(corners);
  }
  canvas.pen = ui::Pen{ui::kBlack};
  if (squares) {
    for (int i = 5; i >= 0; --i) {
      paint.setPixel(kScratch, base::rundenbegrenzt(k->onSides[i]));
      paint.dot(kScratch);
      paint.listPoint("Kenmotu-Quadratpunkte", k->onSides[i]);
    }
  }
  if (paint.checked("Kenmotu-Punkt")) {
    paint.setPixel(kScratch, base::rundenbegrenzt(k->point));
    paint.label(kScratch, "Ke");
    paint.listPoint("Kenmotu-Punkt", k->point);
  }
  if (paint.checked("Kenmotu-Kreis")) {
    paint.setPoint(kScratch, k->point);
    canvas.pen = ui::Pen{ui::kLime};
    paint.circle(k->point, k->side);
    paint.listCircle(kScratch, "Kenmotu-Kreis", k->side);
  }
}

const FamilyRegistration registration(Family::Kenmotu, kenmotuObjects);

}  // namespace
}  // namespace topics::triangle
