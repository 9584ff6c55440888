// The circle that touches the three excircles and encloses them, its touch points, the lines from the vertices to
// them and the Apollonius point where those lines meet.
#include <cmath>

#include "base/number_text.h"
#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kCentre = 97, kTouch = 98, kPoint = 101;

/// The circle that each of the given circles touches from inside, by the two linear tangency equations and the
/// quadratic for the radius; nothing where the system is singular.
std::optional<CircleData> enclosingCircle(const std::array<CircleData, 3>& c) {
  using Real = long double;
  const auto row = [&](int i) {
    const Vec2 p = c[0].centre, q = c[i].centre;
    const Real r1 = c[0].radius, r2 = c[i].radius;
    return std::array<Real, 4>{
        2 * Real(p.x - q.x), 2 * Real(p.y - q.y), 2 * (r1 - r2),
        (Real(p.x) * p.x + Real(p.y) * p.y - r1 * r1) - (Real(q.x) * q.x + Real(q.y) * q.y - r2 * r2)};
  };
  const auto [k1, l1, m1, e1] = row(1);
  const auto [k2, l2, m2, e2] = row(2);
  const Real det = l2 * k1 - k2 * l1;
  if (std::abs(det) <= 0.0001) return std::nullopt;
  const Real u = (m2 * l1 - m1 * l2) / det, v = (m1 * k2 - m2 * k1) / det;
  const Real x0 = (e1 * l2 - e2 * l1) / det, y0 = (e2 * k1 - e1 * k2) / det;
  const Real dx = x0 - c[0].centre.x, dy = y0 - c[0].centre.y, r1 = c[0].radius;
  const Real a = u * u + v * v - 1;
  if (std::abs(a) <= 0.0001) return std::nullopt;
  const Real p = (2 * u * dx + 2 * v * dy - 2 * r1) / a, q = (dx * dx + dy * dy - r1 * r1) / a;
  const Real discriminant = p * p / 4 - q;
  if (discriminant < 0) return std::nullopt;
  const Real rho = -p / 2 - std::sqrt(discriminant);
  const Vec2 centre{double(x0 + u * rho), double(y0 + v * rho)};
  if (std::abs(centre.x) >= 10000 || std::abs(centre.y) >= 10000) return std::nullopt;
  return CircleData{centre, double(std::abs(rho))};
}

void apolloniusObjects(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  for (int p = kCentre; p <= kPoint; ++p) paint.undefine(p);
  if (!paint.allDefined({slot::Excentre1, slot::Excentre2, slot::Excentre3})) return;
  std::array<CircleData, 3> excircles;
  for (int i = 0; i < 3; ++i) {
    if (!(std::abs(m.exradii[i]) > 0.00001)) return;
    excircles[i] = {paint.real(slot::Excentre1 + i), 100 * m.exradii[i]};
  }
  const auto circle = enclosingCircle(excircles);
  if (!circle) return;
  paint.setPoint(kCentre, circle->centre);
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("AAK ... Mittelpunkt")) {
    canvas.brush = ui::kYellow;
    paint.dot(kCentre);
    paint.listPoint(kCentre, "Ankreis-Apollonius-Kreis-Mittelpunkt");
  }
  if (paint.checked("Ankreis-Apollonius-Kreis") && circle->radius > 0) {
    paint.circle(circle->centre, base::rundenbegrenzt(circle->radius));
    paint.listRadius("Radius des Ankreis-Apollonius-Kreises", circle->radius);
  }
  for (int i = 0; i < 3; ++i) {
    const Vec2 towards = excircles[i].centre - circle->centre;
    const double d = ui::length(towards);
    if (d == 0) return;
    const Vec2 touch = circle->centre + towards * ((excircles[i].radius + d) / d);
    if (std::abs(touch.x) >= 10000 || std::abs(touch.y) >= 10000) return;
    paint.setPoint(kTouch + i, touch);
  }
  if (paint.checked("AAK ... Berührungspunkte")) {
    for (int i = 0; i < 3; ++i) {
      paint.label(kTouch + i, "A" + std::to_string(i + 1));
      paint.listPoint(kTouch + i, "… " + std::to_string(i + 1) + ".Berührungspunkt");
    }
  }
  canvas.brush = ui::Brush::clear();
  canvas.pen = ui::Pen{ui::kRed};
  if (paint.checked("Apollonius-Linien")) {
    paint.segmentListed(slot::A, kTouch, "Apollonius-Linie");
    paint.segmentListed(slot::B, kTouch + 1, "");
    paint.segmentListed(slot::C, kTouch + 2, "");
  }
  paint.setPoint(kPoint, base::geradenschnitt(paint.real(slot::A), paint.real(kTouch), paint.real(slot::B),
                                              paint.real(kTouch + 1)));
  if (paint.checked("Apollonius-Punkt")) {
    paint.label(kPoint, "Ap");
    paint.listPoint(kPoint, "Apollonius-Punkt");
  }
  pedalObjects(paint, kPoint, "Apolloniuspunkt", "Apollonius-Punkt");
}

const FamilyRegistration registration(Family::ExcircleApollonius, apolloniusObjects);

}  // namespace
}  // namespace topics::triangle
