// The squares erected outwards on the sides, their centres, the Vecten lines, triangle and point, and the Grebe
// points, lines, triangle and circles of their outer sides.
#include "topics/triangle/workbench/families.h"
#include "topics/triangle/workbench/point_helpers.h"

namespace topics::triangle {
namespace {

constexpr int kCorners = 244;  ///< 244 to 249: the outer corners of the squares on AB, CA and BC
constexpr int kGrebe = 250;    ///< 250 to 252: where the outer sides meet
constexpr int kGrebeCentres = 257;
constexpr int kCentres = 270;  ///< 270 to 272: the centres of the squares on AB, CA and BC
constexpr int kVecten = 273;

/// The corner of a square on a side: the vertex `from` turned by a right angle about `at`, then moved to the side
/// away from `third`.
void squareCorner(TrianglePaint& paint, int q, Point at, Point offset, int lineFrom, int lineTo, int third) {
  const Vec2 corner{double(at.x + offset.x), double(at.y + offset.y)};
  paint.setPoint(
      q, base::punktspiegelnseite(paint.real(lineFrom), paint.real(lineTo), paint.real(third), Vec2(at), corner));
}

void squares(TrianglePaint& paint) {
  const Point a = paint.pixel(slot::A), b = paint.pixel(slot::B), c = paint.pixel(slot::C);
  squareCorner(paint, 244, a, {-(b.y - a.y), b.x - a.x}, slot::A, slot::B, slot::C);
  squareCorner(paint, 245, b, {-(b.y - a.y), b.x - a.x}, slot::A, slot::B, slot::C);
  squareCorner(paint, 246, c, {a.y - c.y, -(a.x - c.x)}, slot::C, slot::A, slot::B);
  squareCorner(paint, 247, a, {c.y - a.y, -(c.x - a.x)}, slot::C, slot::A, slot::B);
  squareCorner(paint, 248, b, {-(c.y - b.y), c.x - b.x}, slot::B, slot::C, slot::A);
  squareCorner(paint, 249, c, {-(b.y - c.y), b.x - c.x}, slot::B, slot::C, slot::A);
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("Seitenquadrate")) {
    for (const auto& [p, q] : {std::pair{slot::A, 244},
                               {244, 245},
                               {245, slot::B},
                               {slot::C, 246},
                               {246, 247},
                               {247, slot::A},
                               {slot::B, 248},
                               {248, 249},
                               {249, slot::C}}) {
      paint.segment(p, q);
    }
  }
  if (paint.checked("Seitenquadrate ausfüllen")) {
    canvas.brush = ui::Color{255, 255, 192};
    for (const auto& [p, q, r, s] : {std::array{slot::A, 244, 245, slot::B}, std::array{slot::C, 246, 247, slot::A},
                                     std::array{slot::B, 248, 249, slot::C}}) {
      canvas.polygon({paint.pixelVec(p), paint.pixelVec(q), paint.pixelVec(r), paint.pixelVec(s)});
    }
    canvas.brush = ui::Brush::clear();
  }
  paint.setPoint(kCentres, (paint.real(slot::A) + paint.real(245)) / 2);
  paint.setPoint(kCentres + 1, (paint.real(slot::C) + paint.real(247)) / 2);
  paint.setPoint(kCentres + 2, (paint.real(slot::B) + paint.real(249)) / 2);
}

void vectenObjects(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.checked("Seitenquadrat-Schwerpunkt")) {
    dotsListed(paint, {kCentres, kCentres + 1, kCentres + 2}, "Seitenquadrat-Schwerpunkt");
  }
  meet(paint, kVecten, slot::C, kCentres, slot::B, kCentres + 1);
  canvas.pen = ui::Pen{ui::kTeal};
  if (paint.checked("Vecten-Linien")) {
    // Each line runs from a vertex through the centre of the opposite square to the Vecten point.
    paint.listDistance(slot::C, kVecten, "Abstand C-Vecten-Punkt");
    paint.listDistance(slot::B, kVecten, "Abstand B-Vecten-Punkt");
    paint.listDistance(slot::A, kVecten, "Abstand A-Vecten-Punkt");
    paint.segmentListed(slot::C, kCentres, "Vecten-Linie");
    paint.segmentListed(slot::B, kCentres + 1, "");
    paint.segmentListed(slot::A, kCentres + 2, "");
  }
  if (paint.checked("Vecten-Dreieck")) {
    canvas.pen = ui::Pen{ui::kOlive};
    triangleSides(paint, kCentres + 1, kCentres, kCentres + 2);
    paint.listTriangle(kCentres, kCentres + 1, kCentres + 2, "Vecten");
    canvas.pen = ui::Pen{ui::kBlack};
  }
  if (paint.checked("Vecten-Punkt")) {
    paint.label(kVecten, "V");
    paint.listPoint(kVecten, "Vecten-Punkt");
  }
}

void grebeCircle(TrianglePaint& paint, int i, int j, int k, int q) {
  const auto circle = circleThrough(paint.real(i), paint.real(j), paint.real(k));
  paint.setPoint(q, circle ? std::optional(circle->centre) : std::nullopt);
  if (!circle || !paint.defined(q)) return;
  paint.dot(q);
  paint.circle(circle->centre, circle->radius);
  paint.listCircle(q, "Grebe-Umkreis", circle->radius);
}

void grebeObjects(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  meet(paint, kGrebe, 244, 245, 246, 247);
  meet(paint, kGrebe + 1, 244, 245, 248, 249);
  meet(paint, kGrebe + 2, 248, 249, 246, 247);
  if (paint.checked("Grebe-Dreieckspunkte")) {
    canvas.pen = ui::Pen{ui::kBlack};
    dotsListed(paint, {kGrebe, kGrebe + 1, kGrebe + 2}, "Grebe-Dreieckspunkte");
    paint.listTriangle(kGrebe, kGrebe + 1, kGrebe + 2, "Grebe");
  }
  if (paint.checked("Grebe-Punkte")) dotsListed(paint, {244, 245, 246, 247, 248, 249}, "Grebe-Punkt");
  if (paint.checked("Grebe-Geraden")) {
    canvas.pen = ui::Pen{ui::kGreen};
    paint.wholeLineListed(244, 245, "Grebe-Gerade");
    paint.wholeLineListed(246, 247, "");
    paint.wholeLineListed(248, 249, "");
  }
  canvas.pen = ui::Pen{ui::Color{128, 128, 255}};
  if (paint.checked("Grebe-Kreise")) {
    grebeCircle(paint, 244, 247, kGrebe, kGrebeCentres);
    grebeCircle(paint, 246, 249, kGrebe + 2, kGrebeCentres + 1);
    grebeCircle(paint, 245, 248, kGrebe + 1, kGrebeCentres + 2);
  }
}

void vectenGrebeObjects(TrianglePaint& paint) {
  squares(paint);
  vectenObjects(paint);
  grebeObjects(paint);
}

const FamilyRegistration registration(Family::Vecten, vectenGrebeObjects);

}  // namespace
}  // namespace topics::triangle
