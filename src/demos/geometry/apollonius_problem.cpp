// The problem of Apollonius: the up to eight circles that touch three given ones.

#include "base/vector3.h"
#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"

namespace demos {
namespace {

/// The solutions come in four pairs, which differ in the circles that they touch from the same side as the first.
struct SolutionPair {
  int sign2;
  int sign3;
  Color color;
  int column;
  int row;
};
constexpr SolutionPair kPairs[] = {
    {+1, +1, kBlue, 3, 1}, {-1, +1, kRed, 3, 3}, {-1, -1, kGreen, 6, 1}, {+1, -1, kOrange, 6, 3}};
constexpr Color kDiscColors[] = {kTeal, kYellow, kMagenta};

/// A circle as a point of space: its centre, and its radius with a sign.
using Triple = base::Vec3;
/// `lightProduct(p, p)` is 0 if the difference p of two such points stands for circles that touch.
double lightProduct(Triple a, Triple b) { return a.x * b.x + a.y * b.y - a.z * b.z; }

/// Seen from the first circle, a solution p satisfies |p|² = 0 and |p − d|² = 0 for both others, in the sense of
/// `lightProduct`. The differences of these equations are two planes; their common line is cut with the cone |p|² = 0.
std::vector<Circle> apolloniusloesungen(const std::array<Circle, 3>& given, const SolutionPair& pair) {
  const auto relative = [&](const Circle& circle, int sign) {
    const Vec2 offset = circle.center - given[0].center;
    return Triple{offset.x, offset.y, sign * circle.radius - given[0].radius};
  };
  const Triple u = relative(given[1], pair.sign2);
  const Triple v = relative(given[2], pair.sign3);
  const Triple along = base::cross(u, v);
  const double norm = 2 * base::dot(along, along);
  if (norm == 0) return {};
  const Triple foot =
      lightProduct(u, u) / norm * base::cross(v, along) + lightProduct(v, v) / norm * base::cross(along, u);

  const double a = lightProduct(along, along);
  const double halfB = lightProduct(foot, along);
  const double product = a * lightProduct(foot, foot);
  const double discriminant = square(halfB) - product;
  // A double root, which is no solution, comes out of the rounding as a tiny discriminant of either sign.
  constexpr double kRelativeTolerance = 1e-9;
  if (a == 0 || discriminant <= kRelativeTolerance * std::max(square(halfB), std::abs(product))) return {};
  std::vector<Circle> solutions;
  for (const double root : {std::sqrt(discriminant), -std::sqrt(discriminant)}) {
    const Triple p = foot + (root - halfB) / a * along;
    solutions.push_back({given[0].center + Vec2{p.x, p.y}, std::abs(p.z - given[0].radius)});
  }
  return solutions;
}

std::string radiusText(double pixels) { return zahlzutext(pixels / kUnit, 1, 3); }

/// Typing a centre or a radius puts the point on the circle to the right of the centre.
void tabulateGiven(TZeichenkontext& k, int i, const Circle& circle) {
  const auto reader = [i](auto change) {
    return [=](Scene& s, double value) {
      Circle typed{s.toUnits(s.punktmenge[i]), s.einheitenabstand(i, i + 3)};
      change(typed, value);
      s.punktmenge[i] = s.fromUnits(typed.center);
      s.punktmenge[i + 3] = s.fromUnits(typed.at(0));
    };
  };
  k.inputCell(0, i, k.xwerttext(circle.center.x), reader([](Circle& c, double x) { c.center.x = x; }));
  k.inputCell(1, i, k.ywerttext(circle.center.y), reader([](Circle& c, double y) { c.center.y = y; }));
  k.inputCell(2, i, radiusText(circle.radius), reader([](Circle& c, double r) { c.radius = r; }));
}

void apolloniuskreisefuellen(TZeichenkontext& k, const std::array<Circle, 3>& given) {
  for (int i = 0; i < 3; ++i) {
    k.pen(kInk).fill(glaze(kDiscColors[i])).kreisrealversetzt(given[i]);
    tabulateGiven(k, i + 1, given[i]);
  }
}

/// The given circles about the points 1, 2 and 3 through the points 4, 5 and 6.
std::array<Circle, 3> givenCircles(const Scene& s) {
  const auto [m1, m2, m3, a, b, c] = s.firstPoints<6>();
  return {{{m1, distance(m1, a)}, {m2, distance(m2, b)}, {m3, distance(m3, c)}}};
}

void apolloniusproblemzeichnen(TZeichenkontext& k) {
  const std::array<Circle, 3> given = givenCircles(k);
  apolloniuskreisefuellen(k, given);

  for (int check = 1; const SolutionPair& pair : kPairs) {
    const bool shown = k.check(check++).checked;
    for (int row = pair.row; const Circle& circle : apolloniusloesungen(given, pair)) {
      k.cells(pair.column, row++,
              {k.xwerttext(circle.center.x), k.ywerttext(circle.center.y), radiusText(circle.radius)});
      if (!shown) continue;
      k.pen(pair.color).noFill().kreisrealversetzt(circle);
      k.point(circle.center);
    }
  }
  k.punktezeichnen({"1", "2", "3", "A", "B", "C"});
}

/// The start figure is drawn smaller where the picture cannot hold all eight solutions, the largest of which
/// encloses the given circles.
void start(Scene& s) {
  std::array<Vec2, 6> points{s.design(100, 100), s.design(120, 290), s.design(300, 200),   // the centres
                             s.design(150, 100), s.design(180, 290), s.design(360, 200)};  // a point of each circle
  s.setPoints(points);
  std::vector<Vec2> reach;
  const std::array<Circle, 3> given = givenCircles(s);
  for (const Circle& circle : given) addCircle(reach, circle);
  for (const SolutionPair& pair : kPairs) {
    for (const Circle& circle : apolloniusloesungen(given, pair)) addCircle(reach, circle);
  }
  if (s.shrinkingFor(s.origin(), reach) == 1) return;
  // Drawn smaller about the middle of all the circles, and moved into the middle of the picture.
  Box extent{reach.front(), reach.front()};
  for (const Vec2 place : reach) {
    extent = {std::min(extent.left, place.x), std::min(extent.top, place.y), std::max(extent.right, place.x),
              std::max(extent.bottom, place.y)};
  }
  const Box picture = s.bounds().inflated(-kFigureMargin);
  const double factor = std::min({1.0, picture.width() / extent.width(), picture.height() / extent.height()});
  for (Vec2& point : points) point = picture.center() + (point - extent.center()) * factor;
  s.setPoints(points);
}

const Registration registration({
    .number = 148,
    .paint = apolloniusproblemzeichnen,
    .start = start,
    .step = byRadio({swingX(1), swingY(1), swingX(2), swingY(2)}),
});

}  // namespace
}  // namespace demos
