// The three Malfatti circles, each touching two sides and the other two circles, from a closed formula for their
// tangent lengths; their centres and triangle, the points where they touch, the Ajima point and the two
// Ajima-Malfatti points with their lines and pedal objects.
#include <cmath>

#include "topics/triangle/workbench/families.h"
#include "topics/triangle/workbench/point_helpers.h"

namespace topics::triangle {
namespace {

constexpr int kContact = 131;  ///< 131, 132 of the circle at A on AB, AC; 133, 134 at B on AB, BC; 135, 136 at C
constexpr int kCentre = 137;   ///< 137 to 139
constexpr int kAjima = 140;
constexpr int kTouch = 141;  ///< 141 of the circles at A and B, 142 at A and C, 143 at B and C
constexpr int kFirstAjimaMalfatti = 144, kSecondAjimaMalfatti = 145;

/// The distances from A, B and C to where the circle at that vertex touches its two sides; nothing for a triangle
/// without sides.
std::optional<std::array<double, 3>> tangentLengths(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  if (s == 0 || a * b * c == 0) return std::nullopt;
  const auto angle = [s](double side) {
    const double root = std::sqrt(std::abs(side / s));
    return root >= 1 ? 0 : std::asin(root);
  };
  const double x = angle(a), y = angle(b), z = angle(c), sigma = (x + y + z) / 2;
  const auto square = [](double v) { return v * v; };
  return std::array<double, 3>{s * square(std::sin(sigma - x)), s * square(std::sin(sigma - y)),
                               s * square(std::sin(sigma - z))};
}

struct Circle {
  int vertex, first, second;  ///< the contact points on the two sides through the vertex
  int sideFirst, sideSecond;  ///< the other ends of those sides
  ui::Color pen;
  std::string_view label;
};

constexpr Circle kCircles[] = {
    {slot::A, 131, 132, slot::B, slot::C, ui::kBlue, "Mx"},
    {slot::B, 133, 134, slot::A, slot::C, ui::kRed, "My"},
    {slot::C, 135, 136, slot::A, slot::B, ui::kGreen, "Mz"},
};

/// The centre, where the perpendiculars to the two sides at the contact points meet, and the radius.
std::optional<CircleData> malfattiCircle(TrianglePaint& paint, const Circle& circle, int centre) {
  const Vec2 v = paint.real(circle.vertex), p = paint.real(circle.first), q = paint.real(circle.second);
  const Vec2 p2 = base::lotgeradenpunkt(v, paint.real(circle.sideFirst), p);
  const Vec2 q2 = base::lotgeradenpunkt(v, paint.real(circle.sideSecond), q);
  paint.setPoint(centre, base::geradenschnitt(p, p2, q, q2));
  if (!paint.defined(centre)) return std::nullopt;
  return CircleData{paint.real(centre), ui::distance(p, paint.real(centre))};
}

std::optional<std::array<CircleData, 3>> malfattiCircles(TrianglePaint& paint) {
  const double a = paint.distance(slot::C, slot::B), b = paint.distance(slot::C, slot::A),
               c = paint.distance(slot::A, slot::B);
  const auto t = tangentLengths(a, b, c);
  if (!t) return std::nullopt;
  const Vec2 pa = paint.real(slot::A), pb = paint.real(slot::B), pc = paint.real(slot::C);
  paint.setPoint(131, pa + (pb - pa) * ((*t)[0] / c));
  paint.setPoint(132, pa + (pc - pa) * ((*t)[0] / b));
  paint.setPoint(133, pb + (pa - pb) * ((*t)[1] / c));
  paint.setPoint(134, pb + (pc - pb) * ((*t)[1] / a));
  paint.setPoint(135, pc + (pa - pc) * ((*t)[2] / b));
  paint.setPoint(136, pc + (pb - pc) * ((*t)[2] / a));
  if (paint.checked("Malfatti-Berührungspunkte")) {
    dotsListed(paint, {131, 132, 133, 134, 135, 136}, "Berührungspunkt eines Malfatti-Kreises");
  }
  std::array<CircleData, 3> circles;
  for (int k = 0; k < 3; ++k) {
    const Circle& circle = kCircles[k];
    const auto found = malfattiCircle(paint, circle, kCentre + k);
    if (!found) return std::nullopt;
    circles[k] = *found;
    paint.canvas.pen = ui::Pen{circle.pen};
    if (paint.checked("Malfatti-Kreise")) paint.circle(found->centre, found->radius);
    if (paint.checked("Malfatti-Kreismittelpunkte")) {
      paint.label(kCentre + k, circle.label);
      paint.listCircle(kCentre + k, "Malfatti-Kreis", found->radius);
    }
  }
  paint.canvas.pen = ui::Pen{ui::kGray};
  if (paint.checked("Malfatti-Dreieck")) {
    triangleSides(paint, kCentre, kCentre + 1, kCentre + 2);
    paint.listTriangle(kCentre, kCentre + 1, kCentre + 2, "Malfatti");
  }
  return circles;
}

void ajimaPoint(TrianglePaint& paint) {
  meet(paint, kAjima, slot::A, kCentre, slot::B, kCentre + 1);
  if (paint.checked("Ajima-Punkt")) {
    paint.label(kAjima, "Aj");
    paint.listPoint(kAjima, "Ajima-Punkt");
  }
  paint.canvas.pen = ui::Pen{ui::kGray};
  if (paint.checked("Ajima-Linien")) {
    paint.segmentListed(slot::A, kAjima, "Malfatti-Linie");
    paint.segmentListed(slot::B, kAjima, "");
    paint.segmentListed(slot::C, kAjima, "");
  }
  pedalObjects(paint, kAjima, "Ajima-Punkt", "Ajima-Punkt");
}

void ajimaMalfattiPoints(TrianglePaint& paint, const std::array<CircleData, 3>& circles) {
  const auto [ca, cb, cc] = circles;
  if (ca.radius + cb.radius == 0 || ca.radius + cc.radius == 0 || cc.radius + cb.radius == 0) return;
  const auto touch = [](const CircleData& p, const CircleData& q) {
    return p.centre + (q.centre - p.centre) * (p.radius / (p.radius + q.radius));
  };
  paint.canvas.pen = ui::Pen{ui::kGray};
  paint.setPoint(kTouch, touch(ca, cb));
  paint.setPoint(kTouch + 1, touch(ca, cc));
  paint.setPoint(kTouch + 2, touch(cb, cc));
  if (paint.checked("Malfatti-Kreise-Punkte")) {
    dotsListed(paint, {kTouch, kTouch + 1, kTouch + 2}, "Berührungspunkt zweier Malfatti-Kreise");
  }
  meet(paint, kFirstAjimaMalfatti, slot::C, kTouch, slot::B, kTouch + 1);
  if (paint.checked("1.Ajima-Malfatti-Punkt")) {
    paint.dot(kFirstAjimaMalfatti);
    paint.listPoint(kFirstAjimaMalfatti, "1.Ajima-Malfatti-Punkt");
  }
  if (paint.checked("1.Ajima-Malfatti-Linien")) {
    paint.segmentListed(slot::A, kFirstAjimaMalfatti, "1.Ajima-Malfatti-Linie");
    paint.segmentListed(slot::B, kFirstAjimaMalfatti, "");
    paint.segmentListed(slot::C, kFirstAjimaMalfatti, "");
  }
  meet(paint, kSecondAjimaMalfatti, slot::Excentre3, kTouch, slot::Excentre2, kTouch + 1);
  if (paint.checked("2.Ajima-Malfatti-Punkt")) {
    paint.dot(kSecondAjimaMalfatti);
    paint.listPoint(kSecondAjimaMalfatti, "2.Ajima-Malfatti-Punkt");
  }
  // The item's spelling is kept: triangle files store it.
  if (paint.checked("2.Aiima-Malfatti-Linien")) {
    paint.segmentListed(slot::Excentre1, kSecondAjimaMalfatti, "2.Ajima-Malfatti-Linie");
    paint.segmentListed(slot::Excentre2, kSecondAjimaMalfatti, "");
    paint.segmentListed(slot::Excentre3, kSecondAjimaMalfatti, "");
  }
  pedalObjects(paint, kFirstAjimaMalfatti, "1.Ajima-Malfatti-Pkt", "1.Ajima-Malfatti-Punkt");
  pedalObjects(paint, kSecondAjimaMalfatti, "2.Ajima-Malfatti-Pkt", "2.Ajima-Malfatti-Punkt");
}

void malfattiObjects(TrianglePaint& paint) {
  for (int p = kContact; p <= kSecondAjimaMalfatti; ++p) paint.undefine(p);
  if (!(paint.measures.areaPixels > 0)) return;
  const auto circles = malfattiCircles(paint);
  if (!circles) return;
  ajimaPoint(paint);
  ajimaMalfattiPoints(paint, *circles);
}

const FamilyRegistration registration(Family::Malfatti, malfattiObjects);

}  // namespace
}  // namespace topics::triangle
