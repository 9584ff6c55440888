// The Steiner circumellipse (through A, B, C about S) and inellipse (touching the sides at their midpoints): their
// foci, axes, vertices and areas, the inellipse as a curve, and the centres X11, X12, X37, X23 and X1373.
#include <cmath>
#include <numbers>

#include "base/arithmetic.h"
#include "topics/triangle/workbench/epstein_yff.h"

namespace topics::triangle {
namespace {

constexpr int kFocus1 = 274, kFocus2 = 275, kSecondAxis = 276, kInFocus2 = 277, kVertices = 290;
constexpr int kFeuerbachPoint = 283, kX12 = 284, kX37 = 351, kFarOut = 285, kGriffiths = 393;
/// The area of the circumellipse over that of the triangle, 4π / (3√3).
constexpr double kEllipseArea = 2.4183991523122903;

/// The semi-axes of the circumellipse in units: (1/3)·√(a² + b² + c² ± 2Z).
struct EllipseAxes {
  double z = 0, major = 0, minor = 0;
};

EllipseAxes ellipseAxes(const TriangleMeasures& m) {
  const double z =
      base::betragswurzeldouble(m.a2 * m.a2 + m.b2 * m.b2 + m.c2 * m.c2 - m.a2 * m.b2 - m.b2 * m.c2 - m.a2 * m.c2);
  const double sum = m.a2 + m.b2 + m.c2;
  return {z, base::betragswurzeldouble(sum + 2 * z) / 300, base::betragswurzeldouble(sum - 2 * z) / 300};
}

/// The foci of the circumellipse, the Bickart points.
void circumellipseFoci(TrianglePaint& paint, double z) {
  const TriangleMeasures& m = paint.measures;
  const double a2 = m.a2, b2 = m.b2, c2 = m.c2, d2 = 2 * m.areaPixels, l = (a2 + b2 + c2) / 2;
  const double t = 2 * (b2 * b2 * c2 * c2 * (2 * d2 * d2 - a2 * l) + a2 * a2 * c2 * c2 * (2 * d2 * d2 - b2 * l) +
                        a2 * a2 * b2 * b2 * (2 * d2 * d2 - c2 * l));
  const double w = base::betragswurzeldouble(2 * a2 * b2 * c2 * z * z * z - t);
  paint.setTrilinear(kFocus1, (w - 2 * (a2 * a2 - b2 * c2 - a2 * z) * (b2 - c2)) / m.a,
                     (w - 2 * (b2 * b2 - a2 * c2 - b2 * z) * (c2 - a2)) / m.b,
                     (w - 2 * (c2 * c2 - a2 * b2 - c2 * z) * (a2 - b2)) / m.c);
  if (paint.defined(kFocus1)) {
    paint.setPoint(kFocus2, paint.real(slot::S) * 2 - paint.real(kFocus1));
  } else {
    paint.undefine(kFocus2);
  }
}

void axesAndVertices(TrianglePaint& paint, const EllipseAxes& axes) {
  const Vec2 s = paint.real(slot::S), f1 = paint.real(kFocus1), f2 = paint.real(kFocus2);
  const double e = ui::distance(s, f1) / 100;
  paint.setPoint(kSecondAxis, base::lotgeradenpunkt(f1, f2, s));
  const Vec2 second = paint.real(kSecondAxis);
  if (paint.checked("Steiner-Ellipsenachsen")) {
    paint.wholeLine(f1, f2);
    paint.wholeLine(s, second);
    paint.listValue("Steiner-Ellipse Flächeninhalt", kEllipseArea * paint.measures.areaPixels / 10000);
    paint.listLine(kFocus1, kFocus2, "1.Steiner-Achse");
    paint.listLine("2.Steiner-Achse", s, second);
    paint.listValue("Steiner-Ellipse große Halbachse", axes.major);
    paint.listValue("Steiner-Ellipse kleine Halbachse", axes.minor);
  }
  const double e2 = ui::distance(s, second) / 100;
  if (paint.checked("Steiner-Scheitelpunkte") && e * e2 != 0) {
    paint.canvas.pen = ui::Pen{ui::kBlack};
    paint.setPoint(kVertices, s + (f1 - s) * (axes.major / e));
    paint.setPoint(kVertices + 1, s + (f2 - s) * (axes.major / e));
    paint.setPoint(kVertices + 2, s + (second - s) * (axes.minor / e2));
    paint.setPoint(kVertices + 3, s - (second - s) * (axes.minor / e2));
    for (int i = kVertices; i < kVertices + 4; ++i) paint.dot(i);
    for (int i = kVertices; i < kVertices + 4; ++i) paint.listPoint(i, "Steiner-Scheitelpunkt");
  }
  paint.canvas.pen = ui::Pen{ui::kBlack};
  if (paint.checked("Bickart-Punkte")) {
    paint.label(kFocus1, "f1");
    paint.label(kFocus2, "f2");
    paint.listPoint(kFocus1, "Steiner-Ellipse Brennpunkt f1");
    paint.listPoint(kFocus2, "Steiner-Ellipse Brennpunkt f2");
    paint.listValue("Steiner-Ellipse Brennweite", e);
  }
}

/// The inellipse is the circumellipse shrunk to half about S: its foci halve the way from S to f1 and f2.
void inellipseData(TrianglePaint& paint, const EllipseAxes& axes) {
  if (!paint.checked("Steiner-Innenellipse")) return;
  const Vec2 s = paint.real(slot::S);
  paint.setPoint(kSecondAxis, (paint.real(kFocus1) + s) / 2);
  paint.setPoint(kInFocus2, (paint.real(kFocus2) + s) / 2);
  paint.dot(kSecondAxis);
  paint.dot(kInFocus2);
  paint.listPoint(kSecondAxis, "Steiner-Innenellipse Brennpunkt");
  paint.listPoint(kInFocus2, "Steiner-Innenellipse Brennpunkt");
  paint.listValue("Steiner-Innenellipse Brennweite", ui::distance(s, paint.real(kSecondAxis)) / 100);
  paint.listValue("Steiner-Innenellipse Flächeninhalt", kEllipseArea * paint.measures.areaPixels / 40000);
  paint.listValue("Steiner-Innenellipse große Halbachse", axes.major / 2);
  paint.listValue("Steiner-Innenellipse kleine Halbachse", axes.minor / 2);
}

void trilinearCentre(TrianglePaint& paint, int point, std::string_view item, std::string_view text,
                     std::string_view label, std::array<double, 3> t) {
  if (!paint.checked(item)) return;
  paint.setTrilinear(point, t[0], t[1], t[2]);
  if (text.empty()) {
    paint.dot(point);
  } else {
    paint.label(point, text);
  }
  paint.listPoint(point, label);
}

void furtherCentres(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double al = m.alpha, be = m.beta, ga = m.gamma;
  trilinearCentre(paint, kFeuerbachPoint, "Feuerbach-Inkreis-Punkt", "11", "Feuerbach-Inkreis-Punkt",
                  {1 - std::cos(be - ga), 1 - std::cos(ga - al), 1 - std::cos(al - be)});
  trilinearCentre(paint, kX12, "X12-Kimberling-Punkt", "12", "Kimberling-Punkt X12",
                  {1 + std::cos(be - ga), 1 + std::cos(ga - al), 1 + std::cos(al - be)});
  trilinearCentre(paint, kX37, "X37-Kimberling-Punkt", "37", "Kimberling-Punkt X37", {m.b + m.c, m.c + m.a, m.a + m.b});
  const double a4 = m.a2 * m.a2, b4 = m.b2 * m.b2, c4 = m.c2 * m.c2;
  trilinearCentre(
      paint, kFarOut, "Far-Out-Punkt", "", "Far-Out-Punkt X23",
      {m.a * (b4 + c4 - a4 - m.b2 * m.c2), m.b * (c4 + a4 - b4 - m.c2 * m.a2), m.c * (a4 + b4 - c4 - m.a2 * m.b2)});
  const double da = (m.b + m.c - m.a) * m.a, db = (m.c + m.a - m.b) * m.b, dc = (m.a + m.b - m.c) * m.c;
  if (da * db * dc != 0) {
    // 8Δ over the products, in square units as in square pixels.
    const double d = 8 * m.areaPixels;
    trilinearCentre(paint, kGriffiths, "1.Griffiths-Punkt", "", "1.Griffiths-Punkt X1373",
                    {1 + d / da, 1 + d / db, 1 + d / dc});
  }
}

/// The inellipse drawn as the conic through the three midpoints and the mirror images of two of them in S.
void steinerInellipse(TrianglePaint& paint) {
  if (!paint.checked("Steiner-Innenellipse")) return;
  const Vec2 s = paint.real(slot::S), mc = paint.real(slot::Mc), mb = paint.real(slot::Mb);
  const std::array<Vec2, 5> points = {mc, mb, paint.real(slot::Ma), s * 2 - mc, s * 2 - mb};
  const std::optional<Conic> conic = conicThrough(points);
  if (!conic) return;
  constexpr Vec2 gap{std::numeric_limits<double>::quiet_NaN(), 0};
  std::vector<Vec2> curve;
  for (int step = 1; step <= 316; ++step) {
    const double t = step * 0.01;
    const std::optional<Vec2> q = conic->secondPoint(points[4], {std::cos(t), std::sin(t)});
    if (q && std::abs(q->x) < 2000 && std::abs(q->y) < 2000) {
      curve.push_back(Vec2(base::rundenbegrenzt(*q)));
    } else {
      curve.push_back(gap);
    }
  }
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kNavy, 1, ui::PenStyle::Dot};
  canvas.brush = ui::Brush::clear();
  canvas.polyline(curve);
  canvas.pen.style = ui::PenStyle::Solid;
}

const FamilyRegistration registration(Family::SteinerInellipse, steinerInellipse);

}  // namespace

void steinerEllipseData(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  if (m.a * m.b * m.c != 0) {
    const EllipseAxes axes = ellipseAxes(m);
    circumellipseFoci(paint, axes.z);
    paint.canvas.pen = ui::Pen{ui::Color{255, 128, 0}};
    if (paint.allDefined({kFocus1, kFocus2})) {
      axesAndVertices(paint, axes);
      inellipseData(paint, axes);
    }
  }
  furtherCentres(paint);
}

}  // namespace topics::triangle
