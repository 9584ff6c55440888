// The Epstein points and the Yff central family: the point of congruent isoscelizers, the central triangle whose
// sides lie on those isoscelizers, and the three border triangles that the central triangle cuts off the corners.
#include "topics/triangle/workbench/epstein_yff.h"

#include <cmath>

namespace topics::triangle {
namespace {

constexpr int kEpstein1 = 177, kEpstein2 = 281, kYffCentre = 178, kCentral = 179, kBorder = 225;

void epsteinPoints(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double da = (m.b + m.c - m.a) * m.a, db = (m.c + m.a - m.b) * m.b, dc = (m.a + m.b - m.c) * m.c;
  if (da * db * dc == 0) return;
  const double d = 4 * m.areaPixels;
  if (paint.checked("1.Epstein-Punkt")) {
    paint.setTrilinear(kEpstein1, 1 - d / da, 1 - d / db, 1 - d / dc);
    paint.label(kEpstein1, "E1");
    paint.listPoint(kEpstein1, "1.Epstein-Punkt");
    pedalObjects(paint, kEpstein1, "1.Epstein-Punkt", "1.Epstein-Punkt");
  }
  if (paint.checked("2.Epstein-Punkt")) {
    paint.setTrilinear(kEpstein2, 1 + d / da, 1 + d / db, 1 + d / dc);
    paint.label(kEpstein2, "E2");
    paint.listPoint(kEpstein2, "2.Epstein-Punkt");
  }
}

/// The Yff central point (X173) and the vertices of the central triangle.
void yffCentralPoints(TrianglePaint& paint, const HalfAngleCosines& h) {
  paint.setTrilinear(kYffCentre, h.b + h.c - h.a, h.c + h.a - h.b, h.a + h.b - h.c);
  paint.setTrilinear(kCentral, h.b * h.c, (h.a + h.c) * h.c, (h.a + h.b) * h.b);
  paint.setTrilinear(kCentral + 1, (h.b + h.c) * h.c, h.c * h.a, (h.a + h.b) * h.a);
  paint.setTrilinear(kCentral + 2, (h.b + h.c) * h.b, (h.a + h.c) * h.a, h.a * h.b);
}

/// The three lines through the central point parallel to the sides of the central triangle: the isoscelizers.
void centralLines(TrianglePaint& paint) {
  if (!paint.checked("Yff-Zentralgeraden") || !paint.allDefined({kYffCentre, kCentral, kCentral + 1, kCentral + 2})) {
    return;
  }
  const Vec2 y = paint.real(kYffCentre), y1 = paint.real(kCentral), y2 = paint.real(kCentral + 1),
             y3 = paint.real(kCentral + 2);
  paint.canvas.pen = ui::Pen{ui::kLime};
  paint.wholeLineListed("Yff-Zentralgerade", y, y + (y1 - y2));
  paint.wholeLineListed("", y, y + (y3 - y2));
  paint.wholeLineListed("", y, y + (y1 - y3));
  paint.canvas.pen = ui::Pen{ui::kBlack};
}

/// Where the side line ij of ABC meets the line kl of the central triangle.
void borderPoint(TrianglePaint& paint, int target, int i, int j, int k, int l) {
  if (!paint.allDefined({k, l})) {
    paint.undefine(target);
    return;
  }
  paint.setPoint(target, base::geradenschnitt(paint.real(i), paint.real(j), paint.real(k), paint.real(l)));
}

void borderTriangles(TrianglePaint& paint) {
  using namespace slot;
  const int y1 = kCentral, y2 = kCentral + 1, y3 = kCentral + 2;
  borderPoint(paint, 226, B, C, y1, y3);
  borderPoint(paint, 227, B, C, y1, y2);
  borderPoint(paint, 225, C, A, y1, y2);
  borderPoint(paint, 228, C, A, y3, y2);
  borderPoint(paint, 229, A, B, y1, y3);
  borderPoint(paint, 230, A, B, y3, y2);
  if (!paint.checked("Yff-Randdreiecke füllen")) return;
  struct Border {
    int corner, p, q;
  };
  static constexpr Border kBorders[] = {{kCentral, 226, 227}, {kCentral + 1, 225, 228}, {kCentral + 2, 229, 230}};
  ui::Canvas& canvas = paint.canvas;
  canvas.brush.setColor(ui::Color{255, 200, 255});
  canvas.pen.style = ui::PenStyle::Clear;
  for (const Border& t : kBorders) {
    if (!paint.allDefined({t.corner, t.p, t.q})) continue;
    const std::array<Point, 3> corners = {paint.pixel(t.q), paint.pixel(t.p), paint.pixel(t.corner)};
    canvas.polygon(corners);
  }
  canvas.pen.style = ui::PenStyle::Solid;
  for (const Border& t : kBorders) paint.listTriangle(t.corner, t.p, t.q, "Yff-Rand");
}

void centralTrianglePoints(TrianglePaint& paint) {
  if (paint.checked("Yff-Zentralpunkt")) {
    paint.label(kYffCentre, "Y");
    paint.listPoint(kYffCentre, "Yff Zentralpunkt");
  }
  for (int k = 0; k < 3; ++k) {
    const std::string number = std::to_string(k + 1);
    if (!paint.checked(number + ".Yff-Zentraldreieckspunkt")) continue;
    paint.label(kCentral + k, "Y" + number);
    paint.listPoint(kCentral + k, number + ".Yff Zentraldreieckspunkt");
  }
  if (paint.checked("Yff-Randdreieckspunkte")) {
    for (int p = kBorder; p < kBorder + 6; ++p) {
      paint.dot(p);
      paint.listPoint(p, p == kBorder ? "Yff-Randdreieckspunkt" : "");
    }
  }
}

void centralTriangleLines(TrianglePaint& paint) {
  const int y1 = kCentral, y2 = kCentral + 1, y3 = kCentral + 2;
  if (paint.checked("Yff-Zentraldreieckslinien") && paint.allDefined({y1, y2, y3})) {
    paint.canvas.pen = ui::Pen{ui::kBlue};
    paint.wholeLine(paint.pixelVec(y1), paint.pixelVec(y2));
    paint.wholeLine(paint.pixelVec(y1), paint.pixelVec(y3));
    paint.wholeLine(paint.pixelVec(y3), paint.pixelVec(y2));
    paint.canvas.pen = ui::Pen{ui::kMaroon};
  }
  if (paint.checked("Yff-Zentraldreieck")) {
    paint.segmentListed(y1, y2, "Zentraldreieck-Linie");
    paint.segmentListed(y1, y3, "");
    paint.segmentListed(y2, y3, "");
  }
}

void epsteinYffObjects(TrianglePaint& paint) {
  paint.canvas.pen = ui::Pen{ui::kMaroon};
  epsteinPoints(paint);
  const HalfAngleCosines h = halfAngleCosines(paint.measures);
  yffCentralPoints(paint, h);
  centralLines(paint);
  borderTriangles(paint);
  centralTrianglePoints(paint);
  centralTriangleLines(paint);
  parryToSteinerObjects(paint, h);
  steinerEllipseData(paint);
}

const FamilyRegistration registration(Family::EpsteinYff, epsteinYffObjects);

}  // namespace

HalfAngleCosines halfAngleCosines(const TriangleMeasures& m) {
  return {std::cos(m.alpha / 2), std::cos(m.beta / 2), std::cos(m.gamma / 2)};
}

}  // namespace topics::triangle
