// The Poincaré disc: hyperbolic lines are arcs that meet the rim at right angles, and a polygon's area is what its
// angles fall short of the Euclidean sum. Points are taken relative to the unit disc.

#include "demos/engine/demo.h"
#include "demos/geometry/polygon_sides.h"

namespace demos {
namespace {

constexpr int kMostPoints = 12;

using Polygon = std::vector<Vec2>;

Circle rimOf(const Scene& s) { return {s.origin(), std::max(s.mitte - 20.0, 1.0)}; }

/// In Klein's model of the same plane the lines are straight chords. A point outside the rim has the image of its
/// mirror point, which lies on the same arcs.
Vec2 toKlein(Vec2 p) { return 2 * p / (1 + lengthSquared(p)); }
Vec2 fromKlein(Vec2 p) { return p / (1 + std::sqrt(std::max(1 - lengthSquared(p), 0.0))); }

/// Appends the arc that belongs to a piece of a chord. Near the rim it needs closer samples.
void appendArc(Polygon& path, const Circle& rim, Vec2 from, Vec2 to) {
  constexpr int kSegments = 48;
  for (int i = 0; i <= kSegments; ++i) {
    const double share = (1 - std::cos(kPi * i / kSegments)) / 2;
    path.push_back(rim.center + fromKlein(lerp(from, to, share)) * rim.radius);
  }
}

void geodaetezeichnen(TZeichenkontext& k, const Circle& rim, Vec2 p, Vec2 q) {
  const auto ends = intersect(Line{toKlein(p), toKlein(q)}, Circle{{}, 1});
  if (!ends) return;
  Polygon path;
  appendArc(path, rim, (*ends)[0], (*ends)[1]);
  k.polyline(path);
}

void drawPolygon(TZeichenkontext& k, const Circle& rim, const Polygon& corners) {
  Polygon outline;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    appendArc(outline, rim, toKlein(corners[i]), toKlein(corners[(i + 1) % corners.size()]));
  }
  k.pen(kBlue, kThick).fill(glaze(kBlue)).polygon(outline);
}

double hyperbolicDistance(Vec2 p, Vec2 q) {
  return std::acosh(1 + 2 * lengthSquared(p - q) / ((1 - lengthSquared(p)) * (1 - lengthSquared(q))));
}

/// By the hyperbolic law of cosines; nothing if a leg has no length.
std::optional<double> hyperbolicAngle(Vec2 p, Vec2 vertex, Vec2 q) {
  const double a = hyperbolicDistance(vertex, p);
  const double b = hyperbolicDistance(vertex, q);
  if (!(a * b > 0)) return std::nullopt;
  const double cosine =
      (std::cosh(a) * std::cosh(b) - std::cosh(hyperbolicDistance(p, q))) / (std::sinh(a) * std::sinh(b));
  return std::acos(limited(cosine, -1, 1));
}

void tabulateSides(TZeichenkontext& k, const Polygon& corners) {
  const std::vector<std::string> triangle{"AB", "AC", "BC"};
  const std::vector<std::string> quadrilateral{"AB", "BC", "CD", "DA"};
  int row = 0;
  for (const std::string& side : corners.size() == 4 ? quadrilateral : triangle) {
    const std::size_t from = side[0] - 'A';
    const std::size_t to = side[1] - 'A';
    if (to < corners.size()) k.cells(3, ++row, {side, zahlzutext4(hyperbolicDistance(corners[from], corners[to]))});
  }
}

void tabulateAngles(TZeichenkontext& k, const Polygon& corners) {
  constexpr const char* kNames[] = {"alpha", "beta", "gamma", "delta"};
  const int n = static_cast<int>(corners.size());
  Polygon straightened;
  for (const Vec2 corner : corners) straightened.push_back(toKlein(corner));
  const bool simple = !crossesItself(straightened);

  std::vector<double> angles;
  for (int i = 0; i < n; ++i) {
    const auto angle = hyperbolicAngle(corners[(i + n - 1) % n], corners[i], corners[(i + 1) % n]);
    if (!angle) return;
    const bool reflex = n > 3 && simple && turnAt(straightened, i) * signedArea(straightened) < 0;
    angles.push_back(reflex ? kFullTurn - *angle : *angle);
  }
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    k.cells(5, i + 1, {kNames[i], winkelzutext(angles[i], 1, 4)});
    sum += angles[i];
  }
  k.cells(5, 5, {"Summe", winkelzutext(sum, 1, 4)});
  if (simple) k.cells(7, 1, {n == 3 ? "F(ABC)" : "F(ABCD)", zahlzutext4((n - 2) * kPi - sum)});
}

/// The quadrilateral if there are four points, or else the first three.
void measure(TZeichenkontext& k, const Circle& rim, Polygon corners) {
  const bool regelmaessigesVieleck = k.cb1an;

  if (corners.size() > 4) corners.resize(3);
  // A regular polygon follows its first corner.
  for (int i = 1; i <= std::ssize(corners); ++i) {
    k.tabellenpunkt(0, i, pointName(i), i, i == 1 || !regelmaessigesVieleck ? Input::XY : Input::None);
  }
  if (!std::ranges::all_of(corners, [](Vec2 corner) { return lengthSquared(corner) < 1; })) return;
  drawPolygon(k, rim, corners);
  tabulateSides(k, corners);
  if (corners.size() >= 3) tabulateAngles(k, corners);
}

void poincarescheibezeichnen(TZeichenkontext& k) {
  const bool regelmaessigesVieleck = k.cb1an;

  const Circle rim = rimOf(k);
  const int n = k.punktanzahl = std::clamp(k.regler1, 1, kMostPoints);
  if (regelmaessigesVieleck) {
    for (int i = 1; i < n; ++i) k.punktmenge[i + 1] = punktdrehen(k.punktmenge[1], rim.center, kFullTurn * i / n);
  }
  Polygon points;
  for (const Vec2 point : k.points()) points.push_back((point - rim.center) / rim.radius);

  k.pen(kMaroon, kThick).fill(glaze(kYellow, 0.1)).kreisrealversetzt(rim);
  k.pen(kBlue, kThin);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) geodaetezeichnen(k, rim, points[i], points[j]);
  }
  measure(k, rim, points);
  k.punktezeichnen();
}

void start(Scene& s) {
  constexpr double kDegrees[kMostPoints] = {0, 120, 240, 300, 60, 180, 30, 150, 270, 90, 210, 330};
  const Circle circle{s.origin(), s.skalierenreal(100)};
  for (const double angle : kDegrees) s.punktmenge[++s.punktanzahl] = circle.at(toRadians(angle));
}

/// A swings along its horizontal or vertical chord of the disc.
Action swingInDisc(double Vec2::*moving, double Vec2::*fixed) {
  return [=](Scene& s) {
    const Circle rim = rimOf(s);
    Vec2& a = s.punktmenge[1];
    const double reach = std::sqrt(std::max(square(rim.radius - 1) - square(a.*fixed - rim.center.*fixed), 0.0));
    a.*moving = s.swing(a.*moving, rim.center.*moving - reach, rim.center.*moving + reach);
  };
}

const Registration registration({
    .number = 140,
    .paint = poincarescheibezeichnen,
    .start = start,
    .step = byRadio({swingInDisc(&Vec2::x, &Vec2::y), swingInDisc(&Vec2::y, &Vec2::x)}),
});

}  // namespace
}  // namespace demos
