// The Lucas circles: each through a vertex, touching the circumcircle there, with its centre on the line to U, and
// touching the other two. Their triangle, their points of contact, the circles of second and third order that touch
// two of them from outside, the inner Lucas circle through the points of contact and the Lucas-Soddy circle.
#include "topics/triangle/workbench/kiepert_lucas.h"

namespace topics::triangle {
namespace {

constexpr int kCentres = 319, kContacts = 322, kCircle = 325, kSoddyPoints = 326, kSoddyCentre = 329;

struct LucasCircles {
  std::array<double, 3> radius{};  ///< of the circles of A, B, C, in pixels
};

/// The centres A + S/(a² + S)·(U − A) and so on, with S = 2Δ; nothing for a triangle without area.
std::optional<LucasCircles> lucasCircles(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double s = 2 * m.areaPixels;
  const std::array<double, 3> squares = {m.a2, m.b2, m.c2};
  if (!(m.areaPixels > 0) || !paint.defined(slot::U)) return std::nullopt;
  LucasCircles lucas;
  for (int k = 0; k < 3; ++k) {
    if (squares[k] + s == 0) return std::nullopt;
    const Vec2 v = paint.real(slot::A + k);
    paint.setPoint(kCentres + k, v + (paint.real(slot::U) - v) * (s / (squares[k] + s)));
    lucas.radius[k] = ui::distance(v, paint.real(kCentres + k));
  }
  return lucas;
}

/// Where the circles i and j touch, on the segment of their centres.
void contact(TrianglePaint& paint, const LucasCircles& l, int target, int i, int j) {
  const Vec2 p = paint.real(kCentres + i), q = paint.real(kCentres + j);
  paint.setPoint(target, p + (q - p) * (l.radius[i] / (l.radius[i] + l.radius[j])));
}

void lucasFirstOrder(TrianglePaint& paint, const LucasCircles& l) {
  const auto [ra, rb, rc] = l.radius;
  if ((ra + rb) * (rb + rc) * (rc + ra) == 0) return;
  contact(paint, l, kContacts, 0, 1);
  contact(paint, l, kContacts + 1, 0, 2);
  contact(paint, l, kContacts + 2, 1, 2);
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("Lucas-Kreise")) {
    static constexpr std::string_view kLabels[] = {"Oa", "Ob", "Oc"};
    static constexpr std::string_view kNames[] = {"Lucas A-Kreis", "Lucas B-Kreis", "Lucas C-Kreis"};
    for (int k = 0; k < 3; ++k) {
      paint.label(kCentres + k, kLabels[k]);
      canvas.pen = ui::Pen{ui::kFuchsia};
      paint.circle(paint.real(kCentres + k), l.radius[k]);
      canvas.pen = ui::Pen{ui::kBlack};
      paint.listCircle(kCentres + k, kNames[k], l.radius[k]);
    }
  }
  if (paint.checked("Lucas-Dreieck")) {
    canvas.pen = ui::Pen{ui::kRed};
    paint.segment(kCentres, kCentres + 1);
    paint.segment(kCentres + 2, kCentres + 1);
    paint.segment(kCentres, kCentres + 2);
    paint.listTriangle(kCentres, kCentres + 1, kCentres + 2, "Lucas");
  }
  if (paint.checked("Inneres Lucas-Dreieck")) {
    canvas.pen = ui::Pen{ui::kRed};
    paint.segment(kContacts, kContacts + 1);
    paint.segment(kContacts, kContacts + 2);
    paint.segment(kContacts + 1, kContacts + 2);
    paint.listTriangle(kContacts, kContacts + 1, kContacts + 2, "Inneres Lucas");
  }
  if (paint.checked("Lucas-Berührungspunkte")) {
    for (int i = kContacts; i < kContacts + 3; ++i) paint.dot(i);
    paint.listPoint(kContacts, "Lucas-Berührungspunkt");
    paint.listPoint(kContacts + 1, "");
    paint.listPoint(kContacts + 2, "");
  }
}

/// One circle of higher order: its centre by trilinears, its radius the distance to a Lucas centre less that
/// circle's radius, so that it touches it from outside.
struct HigherCircle {
  std::array<double, 3> trilinear;
  int touches;  ///< 0, 1, 2 for the Lucas circle of A, B, C
};

void higherOrder(TrianglePaint& paint, const LucasCircles& l, const std::array<HigherCircle, 3>& circles,
                 std::string_view name) {
  ui::Canvas& canvas = paint.canvas;
  for (const HigherCircle& c : circles) {
    paint.setTrilinear(kCircle, c.trilinear[0], c.trilinear[1], c.trilinear[2]);
    if (!paint.defined(kCircle)) continue;
    const double radius = ui::distance(paint.real(kCircle), paint.real(kCentres + c.touches)) - l.radius[c.touches];
    paint.dot(kCircle);
    canvas.pen = ui::Pen{ui::kRed};
    paint.circle(paint.real(kCircle), radius);
    canvas.pen = ui::Pen{ui::kBlack};
    paint.listCircle(kCircle, name, radius);
  }
}

void lucasHigherOrders(TrianglePaint& paint, const LucasCircles& l) {
  const TriangleMeasures& m = paint.measures;
  const double s = 2 * m.areaPixels, sa = m.cosProductA, sb = m.cosProductB, sc = m.cosProductC;
  const double a = m.a, b = m.b, c = m.c;
  if (paint.checked("Lucas-Kreise 2.Ordnung")) {
    higherOrder(paint, l,
                {{{{(sa - 2 * s) * a, (sb + 4 * s) * b, (sc + 4 * s) * c}, 1},
                  {{(sa + 4 * s) * a, (sb - 2 * s) * b, (sc + 4 * s) * c}, 0},
                  {{(sa + 4 * s) * a, (sb + 4 * s) * b, (sc - 2 * s) * c}, 0}}},
                "Lucas-Kreis 2.Ordnung Kreis");
  }
  if (paint.checked("Lucas-Kreise 3.Ordnung")) {
    higherOrder(paint, l,
                {{{{(7 * sa - 4 * s) * a, (7 * sb + 12 * s) * b, (7 * sc + 12 * s) * c}, 2},
                  {{(7 * sa + 12 * s) * a, (7 * sb - 4 * s) * b, (7 * sc + 12 * s) * c}, 0},
                  {{(7 * sa + 12 * s) * a, (7 * sb + 12 * s) * b, (7 * sc - 4 * s) * c}, 0}}},
                "Lucas-Kreis 3.Ordnung Kreis");
  }
}

void innerLucasCircle(TrianglePaint& paint) {
  if (!paint.allDefined({kContacts, kContacts + 1, kContacts + 2})) return;
  const std::optional<CircleData> inner =
      circleThrough(paint.real(kContacts), paint.real(kContacts + 1), paint.real(kContacts + 2));
  if (!inner) return;
  paint.setPoint(kCircle, inner->centre);
  if (!paint.checked("Innerer Lucas-Kreis")) return;
  paint.dot(kCircle);
  paint.canvas.pen = ui::Pen{ui::kLime};
  paint.circle(inner->centre, inner->radius);
  paint.canvas.pen = ui::Pen{ui::kBlack};
  paint.listCircle(kCircle, "Innerer Lucas-Kreis", inner->radius);
}

void lucasSoddy(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double s = 2 * m.areaPixels, sa = m.cosProductA, sb = m.cosProductB, sc = m.cosProductC;
  const double a = m.a, b = m.b, c = m.c;
  paint.setTrilinear(kSoddyPoints, (4 * sa + 3 * s) * a, 2 * b * (2 * sb + s), 2 * c * (2 * sc + s));
  paint.setTrilinear(kSoddyPoints + 1, 2 * a * (2 * sa + s), (4 * sb + 3 * s) * b, 2 * c * (2 * sc + s));
  paint.setTrilinear(kSoddyPoints + 2, 2 * a * (2 * sa + s), 2 * b * (2 * sb + s), (4 * sc + 3 * s) * c);
  if (paint.checked("Lucas-Soddy-Punkte")) {
    for (int i = kSoddyPoints; i < kSoddyPoints + 3; ++i) paint.dot(i);
    paint.listPoint(kSoddyPoints, "Lucas-Soddy-Berührungspunkt");
    paint.listPoint(kSoddyPoints + 1, "");
    paint.listPoint(kSoddyPoints + 2, "");
  }
  if (!paint.allDefined({kSoddyPoints, kSoddyPoints + 1, kSoddyPoints + 2})) return;
  const std::optional<CircleData> circle =
      circleThrough(paint.real(kSoddyPoints), paint.real(kSoddyPoints + 1), paint.real(kSoddyPoints + 2));
  if (!circle) return;
  paint.setPoint(kSoddyCentre, circle->centre);
  if (!paint.checked("Lucas-Soddy-Kreis")) return;
  paint.dot(kSoddyCentre);
  paint.canvas.pen = ui::Pen{ui::kGreen};
  paint.circle(circle->centre, circle->radius);
  paint.canvas.pen = ui::Pen{ui::kBlack};
  paint.listCircle(kSoddyCentre, "Lucas-Soddy-Kreis", circle->radius);
}

}  // namespace

void lucasObjects(TrianglePaint& paint) {
  // Without the Lucas circles of this triangle neither their contacts nor the circles of higher order exist.
  if (const std::optional<LucasCircles> lucas = lucasCircles(paint)) {
    lucasFirstOrder(paint, *lucas);
    lucasHigherOrders(paint, *lucas);
  } else {
    for (int i = kCentres; i < kCentres + 6; ++i) paint.undefine(i);
  }
  innerLucasCircle(paint);
  lucasSoddy(paint);
}

}  // namespace topics::triangle
