// The excircles with their centres and touch points, the excentral triangle, the circles on two excentres, the
// triangles of the touch points of one excircle, and the lines through the sides.
#include <cmath>

#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kTouch = 20;       ///< 20 to 22: where each excircle touches its own side
constexpr int kSideTouch = 302;  ///< 302 to 310: where the excircles touch the three side lines
constexpr int kPairCentre = 102;

void excircle(TrianglePaint& paint, int i, double radius) {
  const int centre = slot::Excentre1 + i;
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kBlack};
  const std::string digit = std::to_string(i + 1);
  if (paint.checked("Ankreismittelpunkte")) {
    canvas.brush = ui::kYellow;
    paint.dot(centre);
    paint.listPoint(centre, "Ankreismittelpunkt M" + digit);
    paint.listRadius("Ankreisradius r" + digit, radius);
  }
  canvas.pen = ui::Pen{ui::kBlue};
  if (paint.checked("Ankreise")) paint.circle(paint.real(centre), radius);
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.anyChecked({"Ankreis-Punkte", "Halbumfangspunkte"})) {
    paint.dot(kTouch + i);
    paint.listPoint(kTouch + i, "Ankreisberührungspunkt");
  }
  canvas.brush = ui::Brush::clear();
  if (paint.checked("Ankreismittelpunkte")) {
    const Point p = paint.pixel(centre);
    canvas.textOut(p.x + 2, p.y + 2, "M" + digit);
  }
}

void excentralTriangle(TrianglePaint& paint) {
  paint.canvas.pen = ui::Pen{ui::kSilver};
  for (int v = 0; v < 3; ++v) paint.segment(v + 1, slot::Excentre1 + v);
  paint.segmentListed(slot::Excentre3, slot::Excentre1, "Ankreis-Dreiecksseite");
  paint.segmentListed(slot::Excentre3, slot::Excentre2, "");
  paint.segmentListed(slot::Excentre2, slot::Excentre1, "");
}

void excentrePairs(TrianglePaint& paint) {
  struct Pair {
    int p, q;
    std::string_view circle, label, centre;
  };
  static constexpr Pair kPairs[] = {
      {slot::Excentre1, slot::Excentre2, "Ankreis-Ankreis-Kreis AB", "Ankreis-Ankreis AB", "A AB ... Mittelpunkt"},
      {slot::Excentre1, slot::Excentre3, "Ankreis-Ankreis-Kreis AC", "Ankreis-Ankreis AC", "A AC ... Mittelpunkt"},
      {slot::Excentre2, slot::Excentre3, "Ankreis-Ankreis-Kreis BC", "Ankreis-Ankreis BC", "A BC ... Mittelpunkt"},
  };
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kGray};
  for (int k = 0; k < 3; ++k) {
    const Pair& pair = kPairs[k];
    const int centre = kPairCentre + k;
    paint.setPoint(centre, (paint.real(pair.p) + paint.real(pair.q)) / 2);
    const double radius = ui::distance(paint.real(pair.p), paint.real(pair.q)) / 2;
    canvas.pen.style = ui::PenStyle::Dot;
    if (paint.checked(pair.circle)) {
      paint.circle(paint.real(centre), radius);
      paint.listCircle(centre, pair.label, radius);
    }
    canvas.pen.style = ui::PenStyle::Solid;
    if (paint.checked(pair.centre)) {
      canvas.brush = ui::kYellow;
      paint.dot(centre);
    }
  }
}

/// The nine points where the excircles touch the side lines, by their trilinear coordinates.
void touchPoints(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double a = m.a, b = m.b, c = m.c, s = (a + b + c) / 2;
  const double table[9][3] = {
      {0, (s - b) / b, (s - c) / c}, {-(s - b) / a, 0, s / c}, {-(s - c) / a, s / b, 0},
      {(s - a) / a, 0, (s - c) / c}, {0, -(s - a) / b, s / c}, {s / a, -(s - c) / b, 0},
      {(s - a) / a, (s - b) / b, 0}, {0, s / b, -(s - a) / c}, {s / a, 0, -(s - b) / c},
  };
  for (int k = 0; k < 9; ++k) paint.setTrilinear(kSideTouch + k, table[k][0], table[k][1], table[k][2]);
  if (paint.checked("Ankreis-Tangentenpunkte")) {
    paint.canvas.brush = ui::kYellow;
    for (int k = 0; k < 9; ++k) {
      paint.dot(kSideTouch + k);
      paint.listPoint(kSideTouch + k, k == 0 ? "Ankreis-Tangentenpunkt" : "");
    }
  }
  if (paint.checked("Ankreisaußendreiecke")) {
    paint.canvas.pen = ui::Pen{ui::kGreen};
    for (int first = kSideTouch; first < kSideTouch + 9; first += 3) {
      paint.segment(first, first + 1);
      paint.segment(first + 1, first + 2);
      paint.segment(first, first + 2);
      paint.listTriangle(first, first + 1, first + 2, "Ankreisaußen");
    }
  }
}

void excircleObjects(TrianglePaint& paint) {
  TriangleMeasures& m = paint.measures;
  m.exradii = {};
  paint.canvas.pen = ui::Pen{ui::kGray};
  if (paint.checked("Dreiecksgeraden")) {
    paint.wholeLine(paint.pixelVec(slot::A), paint.pixelVec(slot::B));
    paint.wholeLine(paint.pixelVec(slot::C), paint.pixelVec(slot::B));
    paint.wholeLine(paint.pixelVec(slot::A), paint.pixelVec(slot::C));
  }
  // A triangle of zero area has no excircles.
  if (!(m.areaPixels > 0)) return;
  const double s = (m.a + m.b + m.c) / 2;
  const std::array<double, 3> sides = {m.a, m.b, m.c};
  const std::array<std::array<int, 2>, 3> opposite = {{{slot::B, slot::C}, {slot::A, slot::C}, {slot::A, slot::B}}};
  for (int i = 0; i < 3; ++i) {
    if (s - sides[i] <= 0) continue;
    std::array<double, 3> t = {1, 1, 1};
    t[i] = -1;
    paint.setTrilinear(slot::Excentre1 + i, t[0], t[1], t[2]);
    if (!paint.defined(slot::Excentre1 + i)) continue;
    const double radius = m.areaPixels / (s - sides[i]);
    m.exradii[i] = radius / 100;
    paint.setPoint(kTouch + i, base::lotfusspunkt(paint.real(opposite[i][0]), paint.real(opposite[i][1]),
                                                  paint.real(slot::Excentre1 + i)));
    excircle(paint, i, radius);
  }
  if (!paint.allDefined({slot::Excentre1, slot::Excentre2, slot::Excentre3})) return;
  if (paint.checked("Ankreisdreieck")) excentralTriangle(paint);
  excentrePairs(paint);
  touchPoints(paint);
}

const FamilyRegistration registration(Family::Excircles, excircleObjects);

}  // namespace
}  // namespace topics::triangle
