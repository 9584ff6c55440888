// The midpoints of the circumcircle arcs over the sides, their mirror images in the sides, which make the Fuhrmann
// triangle, its circle and the pedal objects of its points; then the tangential triangle of the tangents to the
// circumcircle at the vertices, the line IU and the Exeter point.
#include <cmath>

#include "topics/triangle/workbench/families.h"
#include "topics/triangle/workbench/point_helpers.h"

namespace topics::triangle {
namespace {

constexpr int kArc = 124;       ///< 124 over AB, 125 over AC, 126 over BC
constexpr int kFuhrmann = 127;  ///< 127 to 129, the arc points mirrored in their sides
constexpr int kCentre = 130;

/// The arc midpoint over the side ij away from k: from U along the normal of the side that points away from k, at the
/// distance R. It is this normal, not the direction to some point near the side, that finds the right arc also where
/// U lies beyond the side.
void arcAndFuhrmannPoint(TrianglePaint& paint, int i, int j, int k, int arc) {
  const Vec2 pi = paint.real(i), pj = paint.real(j), pk = paint.real(k);
  const Vec2 middle = (pi + pj) / 2;
  Vec2 normal = ui::perpendicular(pj - pi) / ui::distance(pi, pj);
  if (ui::dot(normal, pk - middle) > 0) normal = normal * -1;
  paint.setPoint(arc, paint.real(slot::U) + normal * paint.measures.circumradius);
  paint.setPoint(arc + 3, middle * 2 - paint.real(arc));
}

void fuhrmannCircle(TrianglePaint& paint) {
  const auto circle = circleThrough(paint.real(kFuhrmann), paint.real(kFuhrmann + 1), paint.real(kFuhrmann + 2));
  paint.setPoint(kCentre, circle ? std::optional(circle->centre) : std::nullopt);
  if (!circle || !paint.defined(kCentre)) return;
  paint.canvas.pen = ui::Pen{ui::kRed};
  paint.canvas.brush = ui::Brush::clear();
  if (paint.checked("Fuhrmann-Kreis")) paint.circle(circle->centre, circle->radius);
  if (paint.checked("Fuhrmann-Kreismittelpunkt")) {
    paint.label(kCentre, "F");
    paint.listCircle(kCentre, "Fuhrmann-Kreis", circle->radius);
  }
  pedalObjects(paint, kCentre, "Fuhrmann-Kreis", "Fuhrmann-Kreismittelpunkt");
}

void fuhrmannObjects(TrianglePaint& paint) {
  for (int p = kArc; p <= kCentre; ++p) paint.undefine(p);
  if (!paint.defined(slot::U) || !(paint.measures.areaPixels > 0)) return;
  arcAndFuhrmannPoint(paint, slot::A, slot::B, slot::C, kArc);
  arcAndFuhrmannPoint(paint, slot::A, slot::C, slot::B, kArc + 1);
  arcAndFuhrmannPoint(paint, slot::B, slot::C, slot::A, kArc + 2);
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kBlue};
  if (paint.checked("Fuhrmann-Dreieck")) {
    paint.segment(kFuhrmann, kFuhrmann + 1);
    paint.segment(kFuhrmann + 1, kFuhrmann + 2);
    paint.segment(kFuhrmann, kFuhrmann + 2);
    paint.listTriangle(kFuhrmann, kFuhrmann + 1, kFuhrmann + 2, "Fuhrmann");
  }
  canvas.pen = ui::Pen{ui::kGray};
  if (paint.checked("Umkreisbogen-Mittelpunkte")) {
    for (const auto& [p, name] : {std::pair{kArc, "Uc"}, {kArc + 1, "Ub"}, {kArc + 2, "Ua"}}) {
      paint.label(p, name);
      paint.listPoint(p, std::string("Umkreisbogen-Mittelpunkt ") + name);
    }
  }
  if (paint.checked("Fuhrmann-Linien")) {
    paint.segmentListed(kArc, kFuhrmann, "Fuhrmann-Linie");
    paint.segmentListed(kArc + 1, kFuhrmann + 1, "");
    paint.segmentListed(kArc + 2, kFuhrmann + 2, "");
  }
  if (paint.checked("Fuhrmann-Punkte")) {
    for (const auto& [p, name] : {std::pair{kFuhrmann, "F3"}, {kFuhrmann + 1, "F1"}, {kFuhrmann + 2, "F2"}}) {
      paint.label(p, name);
      paint.listPoint(p, std::string("Fuhrmann-Punkt ") + name);
    }
  }
  fuhrmannCircle(paint);
  pedalObjects(paint, kFuhrmann, "Fuhrmann-Punkt A", "Fuhrmann-Punkt A");
  pedalObjects(paint, kFuhrmann + 1, "Fuhrmann-Punkt B", "Fuhrmann-Punkt B");
  pedalObjects(paint, kFuhrmann + 2, "Fuhrmann-Punkt C", "Fuhrmann-Punkt C");
}

const FamilyRegistration registration(Family::Fuhrmann, fuhrmannObjects);

// The tangential triangle

constexpr int kTangent = 112;  ///< the side midpoints
constexpr int kCorners = 115;  ///< T1 = tangents at A and B, T2 = at A and C, T3 = at B and C
constexpr int kExeter = 118;

/// Where the tangents to the circumcircle at the vertices i and j meet: the pole of the chord ij, on the ray from U
/// through its midpoint at the distance R² / |UM|. The tangents at the ends of a diameter are parallel: no point.
void tangentCorner(TrianglePaint& paint, int q, int i, int j) {
  const Vec2 u = paint.real(slot::U), middle = (paint.real(i) + paint.real(j)) / 2;
  const double r = paint.measures.circumradius, d = ui::distance(u, middle);
  if (!(d > 1e-9 * r)) {
    paint.undefine(q);
    return;
  }
  paint.setPoint(q, u + (middle - u) * (r * r / (d * d)));
}

void tangentialTriangle(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  tangentCorner(paint, kCorners, slot::A, slot::B);
  tangentCorner(paint, kCorners + 1, slot::A, slot::C);
  tangentCorner(paint, kCorners + 2, slot::B, slot::C);
  if (paint.checked("Tangentialdreieck-Punkte")) {
    for (int n = 1; n <= 3; ++n) {
      paint.label(kTangent + 2 + n, "T" + std::to_string(n));
      paint.listPoint(kTangent + 2 + n, "Tangentialdreieck-Punkt T" + std::to_string(n));
    }
  }
  canvas.pen = ui::Pen{ui::kGreen};
  const auto middle = [&](int q, int i, int j) {
    if (paint.allDefined({i, j})) {
      paint.setPoint(q, (paint.real(i) + paint.real(j)) / 2);
    } else {
      paint.undefine(q);
    }
  };
  middle(kTangent, kCorners, kCorners + 1);
  middle(kTangent + 1, kCorners, kCorners + 2);
  middle(kTangent + 2, kCorners + 1, kCorners + 2);
  if (paint.checked("Tangentialdreieck MP")) {
    dotsListed(paint, {kTangent, kTangent + 1, kTangent + 2}, "Tangentialdreieckseitenmittelpunkt");
  }
  if (paint.checked("Umkreistangente in A")) paint.segmentListed(kCorners, kCorners + 1, "Tangentialdreieck-Seite");
  if (paint.checked("Umkreistangente in B")) paint.segmentListed(kCorners, kCorners + 2, "Tangentialdreieck-Seite");
  if (paint.checked("Umkreistangente in C")) paint.segmentListed(kCorners + 2, kCorners + 1, "Tangentialdreieck-Seite");
  if (paint.checked("Tangentialdreieck SH")) {
    paint.segmentListed(kTangent, kCorners + 2, "Seitenhalbierende Tangentialdreieck");
    paint.segmentListed(kTangent + 1, kCorners + 1, "");
    paint.segmentListed(kTangent + 2, kCorners, "");
  }
}

void tangentialObjects(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  for (int p = kTangent; p <= kExeter; ++p) paint.undefine(p);
  if (!paint.defined(slot::U)) {
    canvas.pen = ui::Pen{ui::kBlack};
    return;
  }
  canvas.brush = ui::Brush::clear();
  canvas.pen = ui::Pen{ui::kRed};
  tangentialTriangle(paint);
  const TriangleMeasures& m = paint.measures;
  const double a4 = m.a2 * m.a2, b4 = m.b2 * m.b2, c4 = m.c2 * m.c2;
  paint.setTrilinear(kExeter, (b4 + c4 - a4) * m.a, (a4 + c4 - b4) * m.b, (b4 + a4 - c4) * m.c);
  if (paint.checked("Inkreis-Umkreis-Gerade") && paint.pixel(slot::I) != paint.pixel(slot::U)) {
    paint.wholeLineListed(slot::I, slot::U, "Inkreis-Umkreis-Gerade");
  }
  if (paint.checked("Exeter-Punkt")) {
    paint.label(kExeter, "Ex");
    paint.listPoint(kExeter, "Exeter-Punkt");
  }
  pedalObjects(paint, kExeter, "Exeter-Punkt", "Exeter-Punkt");
  canvas.pen = ui::Pen{ui::kBlack};
}

const FamilyRegistration tangentialRegistration(Family::Tangential, tangentialObjects);

}  // namespace
}  // namespace topics::triangle
