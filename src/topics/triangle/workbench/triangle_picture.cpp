#include "topics/triangle/workbench/triangle_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

/// The angle opposite the side `opposite`; π where the cosine cannot be formed.
double angleOpposite(double opposite, double side1, double side2) {
  const double divisor = -2 * side1 * side2;
  if (divisor == 0) return std::numbers::pi;
  const double q = (opposite * opposite - side1 * side1 - side2 * side2) / divisor;
  return std::abs(q) > 1 ? std::numbers::pi : std::acos(q);
}

double heron(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  return std::sqrt(std::max(0.0, (s - a) * s * (s - b) * (s - c)));
}

/// The direction of a perpendicular to the line pq.
double perpendicularDirection(Vec2 p, Vec2 q) {
  const double theta = q.x == p.x ? std::numbers::pi / 2 : std::atan((q.y - p.y) / (q.x - p.x));
  return theta + std::numbers::pi / 2;
}

void medians(TrianglePaint& paint) {
  const bool all = paint.checked("Seitenhalbierende");
  struct Median {
    int vertex, from, to;
    std::string_view item, label, length;
  };
  static constexpr Median kMedians[] = {
      {slot::A, slot::B, slot::C, "Seitenhalbierende sa", "Seitenhalbierende a", "Länge der Seitenhalbierenden von a"},
      {slot::B, slot::C, slot::A, "Seitenhalbierende sb", "Seitenhalbierende b", "Länge der Seitenhalbierenden von b"},
      {slot::C, slot::B, slot::A, "Seitenhalbierende sc", "Seitenhalbierende c", "Länge der Seitenhalbierenden von c"},
  };
  paint.canvas.pen = ui::Pen{ui::kGreen};
  for (const Median& m : kMedians) {
    if (!all && !paint.checked(m.item)) continue;
    const Vec2 mid = (paint.real(m.from) + paint.real(m.to)) / 2;
    paint.canvas.line(Vec2(paint.pixel(m.vertex)), Vec2(base::rundenbegrenzt(mid)));
    paint.listLine(m.label, paint.real(m.vertex), mid);
    paint.listDistance(m.length, paint.real(m.vertex), mid);
  }
}

void angleBisectors(TrianglePaint& paint, double au, double bu, double cu) {
  const Vec2 a = paint.real(slot::A), b = paint.real(slot::B), c = paint.real(slot::C);
  paint.setPoint(213, b + (c - b) * (cu / (cu + bu)));
  paint.setPoint(214, a + (c - a) * (cu / (au + cu)));
  paint.setPoint(215, a + (b - a) * (bu / (au + bu)));
  if (paint.checked("Winkelhalbierende-Punkte")) {
    for (const int i : {213, 214, 215}) paint.dot(i);
    paint.listPoint(213, "Winkelhalbierende-Schnittpunkt");
    paint.listPoint(214, "");
    paint.listPoint(215, "");
  }
  const bool lines = paint.checked("Winkelhalbierende-Geraden");
  struct Bisector {
    int vertex, foot;
    std::string_view item, label, footLabel, length;
  };
  static constexpr Bisector kBisectors[] = {
      {slot::A, 213, "Winkelhalbierende alpha", "Winkelhalbierende alpha", "Schnittpunkt Winkelhalbierende alpha mit a",
       "Länge der Winkelhalbierenden alpha"},
      {slot::B, 214, "Winkelhalbierende beta", "Winkelhalbierende beta", "Schnittpunkt Winkelhalbierende beta mit b",
       "Länge der Winkelhalbierenden beta"},
      {slot::C, 215, "Winkelhalbierende gamma", "Winkelhalbierende gamma", "Schnittpunkt Winkelhalbierende gamma mit c",
       "Länge der Winkelhalbierenden gamma"},
  };
  if (lines) {
    paint.canvas.pen = ui::Pen{ui::kBlue};
    for (const Bisector& w : kBisectors) paint.wholeLineListed(w.vertex, w.foot, w.label);
  }
  const bool all = paint.checked("Winkelhalbierende");
  if (!all && !paint.anyChecked({"Winkelhalbierende alpha", "Winkelhalbierende beta", "Winkelhalbierende gamma"})) {
    return;
  }
  paint.canvas.pen = ui::Pen{ui::kGray};
  for (const Bisector& w : kBisectors) {
    if (all || paint.checked(w.item)) paint.segment(w.vertex, w.foot);
  }
  for (const Bisector& w : kBisectors) {
    if (!lines) paint.listLine(w.vertex, w.foot, w.label);
    paint.listPoint(w.foot, w.footLabel);
    paint.listDistance(w.vertex, w.foot, w.length);
  }
}

void altitudeLines(TrianglePaint& paint) {
  const double l = 2 * paint.reach();
  const auto along = [&](Vec2 p, Vec2 q) {
    const double theta = perpendicularDirection(p, q);
    return Vec2{std::round(std::cos(theta) * l), std::round(std::sin(theta) * l)};
  };
  const Vec2 a = paint.real(slot::A), b = paint.real(slot::B), c = paint.real(slot::C);
  if (paint.checked("Höhengeraden")) {
    paint.canvas.pen = ui::Pen{ui::kBlue};
    paint.wholeLineListed("Höhe auf c", c - along(a, b), c + along(a, b));
    paint.wholeLineListed("Höhe auf b", b - along(a, c), b + along(a, c));
    paint.wholeLineListed("Höhe auf a", a - along(b, c), a + along(b, c));
  }
  if (paint.checked("Mittelsenkrechte")) {
    paint.canvas.pen = ui::Pen{ui::kYellow};
    const auto bisector = [&](Vec2 p, Vec2 q, std::string_view label) {
      const double theta = perpendicularDirection(p, q);
      const Vec2 m = (p + q) / 2, d{std::cos(theta) * l, std::sin(theta) * l};
      paint.segment(m - d, m + d);
      paint.listLine(label, m - d, m + d);
    };
    bisector(a, b, "Mittelsenkrechte auf c");
    bisector(a, c, "Mittelsenkrechte auf b");
    bisector(b, c, "Mittelsenkrechte auf a");
  }
}

/// The parabola from p to q with the control point c, as a quadratic Bézier curve.
void bezierParabola(TrianglePaint& paint, Vec2 p, Vec2 q, Vec2 c) {
  std::vector<Vec2> points;
  for (int k = 0; k <= 100; ++k) {
    const double t = k / 100.0;
    points.push_back(p * ((1 - t) * (1 - t)) + c * (2 * t * (1 - t)) + q * (t * t));
  }
  paint.canvas.polyline(points);
}

void bezierParabolas(TrianglePaint& paint) {
  const Vec2 a = paint.real(slot::A), b = paint.real(slot::B), c = paint.real(slot::C);
  if (paint.checked("Bézier-Inparabeln")) {
    paint.canvas.pen = ui::Pen{ui::kFuchsia};
    bezierParabola(paint, a, b, c);
    bezierParabola(paint, b, c, a);
    bezierParabola(paint, c, a, b);
  }
  if (paint.checked("Bézier-Umparabeln")) {
    // Each passes through the third vertex at its middle: the control point is 2 · vertex − the opposite midpoint.
    paint.canvas.pen = ui::Pen{ui::kGreen};
    bezierParabola(paint, b, c, a * 2 - paint.real(slot::Ma));
    bezierParabola(paint, a, c, b * 2 - paint.real(slot::Mb));
    bezierParabola(paint, a, b, c * 2 - paint.real(slot::Mc));
  }
}

/// What the picture draws itself after the families: curves of the middle, sides, midpoints, feet, the nine points
/// and the Euler triangle, and the letters on top.
void finishPicture(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  bezierParabolas(paint);
  if (paint.checked("Mittelparallelen")) {
    canvas.pen = ui::Pen{ui::kTeal};
    paint.segment(slot::Mc, slot::Mb);
    paint.segment(slot::Mc, slot::Ma);
    paint.segment(slot::Ma, slot::Mb);
  }
  canvas.pen = ui::Pen{ui::kBlack, paint.checked("Dreiecksseiten") ? 2.0 : 1.0};
  if (paint.checked("Seite a")) paint.segment(slot::B, slot::C);
  if (paint.checked("Seite b")) paint.segment(slot::A, slot::C);
  if (paint.checked("Seite c")) paint.segment(slot::A, slot::B);
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.checked("Seitenmittelpunkte")) {
    for (const int i : {slot::Mc, slot::Mb, slot::Ma}) paint.dot(i);
    paint.listPoint("Seitenmittelpunkt AB", paint.real(slot::Mc));
    paint.listPoint("Seitenmittelpunkt AC", paint.real(slot::Mb));
    paint.listPoint("Seitenmittelpunkt BC", paint.real(slot::Ma));
  }
  const bool all = paint.checked("Strecken U-Seitenmitten");
  const std::pair<int, std::string_view> middles[] = {{slot::Mc, "c"}, {slot::Mb, "b"}, {slot::Ma, "a"}};
  for (const auto& [mid, side] : middles) {
    const std::string name = std::string(side == "c" ? "Mc" : side == "b" ? "Mb" : "Ma");
    if (!all && !paint.checked("Mittelstrecke UM" + std::string(side))) continue;
    paint.segment(slot::U, mid);
    paint.listDistance(slot::U, mid, "Abstand U-" + name);
  }
  const std::pair<int, int> feet[] = {{slot::Hb, slot::B}, {slot::Ha, slot::A}, {slot::Hc, slot::C}};
  const std::string_view footNames[] = {"b", "a", "c"};
  if (paint.checked("Höhenfußpunkte")) {
    for (int k = 0; k < 3; ++k) {
      const auto [foot, vertex] = feet[k];
      paint.dot(foot);
      paint.listPoint(foot, "Höhenfußpunkt H(" + std::string(footNames[k]) + ") auf " + std::string(footNames[k]));
      paint.listDistance(vertex, foot, "Länge der Höhe auf " + std::string(footNames[k]));
    }
  }
  if (paint.checked("9-Feuerbach-Punkte")) {
    for (const int i : {slot::Mc, slot::Mb, slot::Ma, slot::Hb, slot::Ha, slot::Hc}) paint.dot(i);
    const int sources[] = {slot::Mc, slot::Mb, slot::Ma, slot::Hb, slot::Ha, slot::Hc};
    for (int k = 0; k < 6; ++k) paint.listPoint(sources[k], std::to_string(k + 1) + ".Feuerbachpunkt");
    if (paint.defined(slot::H)) {
      for (int v = slot::A; v <= slot::C; ++v) {
        const Point h = paint.pixel(slot::H), p = paint.pixel(v);
        paint.setPixel(slot::Scratch, {(h.x + p.x) / 2, (h.y + p.y) / 2});
        paint.dot(slot::Scratch);
        paint.listPoint(slot::Scratch, std::to_string(v + 6) + ".Feuerbachpunkt");
      }
    }
  }
  if (paint.checked("Euler-Dreieck") && paint.defined(slot::H)) {
    for (int v = 0; v < 3; ++v) paint.setPoint(slot::Euler + v, (paint.real(v + 1) + paint.real(slot::H)) / 2);
    canvas.pen = ui::Pen{ui::kOlive};
    paint.segment(slot::Euler, slot::Euler + 1);
    paint.segment(slot::Euler, slot::Euler + 2);
    paint.segment(slot::Euler + 2, slot::Euler + 1);
    paint.listTriangle(slot::Euler, slot::Euler + 1, slot::Euler + 2, "Euler");
  }
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.checked("Inkreismittelpunkt")) paint.label(slot::I, "I");
  if (paint.checked("Umkreismittelpunkt")) paint.label(slot::U, "U");
  if (paint.checked("Punkt A")) paint.label(slot::A, "A");
  if (paint.checked("Punkt B")) paint.label(slot::B, "B");
  if (paint.checked("Punkt C")) paint.label(slot::C, "C");
}

}  // namespace

std::array<Point, 3> pixelsOf(const std::array<Vec2, 3>& vertices) {
  return {base::rundenbegrenzt(vertices[0]), base::rundenbegrenzt(vertices[1]), base::rundenbegrenzt(vertices[2])};
}

std::optional<std::string_view> degeneracy(const std::array<Point, 3>& vertices) {
  const auto [a, b, c] = vertices;
  if (a == b || b == c || c == a) return "Zwei Ecken fallen zusammen: kein Dreieck.";
  const auto at = [](Point p) { return Vec2{double(p.x), double(p.y)}; };
  // Twice the area, exact for pixels; over the longest side it is the smallest height.
  const double area2 = std::abs(ui::cross(at(b) - at(a), at(c) - at(a)));
  if (area2 == 0) return "Die drei Ecken liegen auf einer Geraden: kein Dreieck.";
  const double longest = std::max({ui::distance(at(a), at(b)), ui::distance(at(b), at(c)), ui::distance(at(c), at(a))});
  if (area2 / longest < 1) return "Die drei Ecken liegen fast auf einer Geraden: kein Dreieck.";
  return std::nullopt;
}

bool basicElements(TrianglePaint& paint) {
  if (degeneracy({paint.pixel(slot::A), paint.pixel(slot::B), paint.pixel(slot::C)})) return false;
  const double au = paint.distance(slot::C, slot::B), bu = paint.distance(slot::C, slot::A),
               cu = paint.distance(slot::A, slot::B);
  paint.listPoint(slot::A, "Punkt A");
  paint.listPoint(slot::B, "Punkt B");
  paint.listPoint(slot::C, "Punkt C");
  paint.listDistance(slot::C, slot::B, "Seite a");
  paint.listDistance(slot::C, slot::A, "Seite b");
  paint.listDistance(slot::A, slot::B, "Seite c");
  paint.listLine(slot::C, slot::B, "Geradengleichung a");
  paint.listLine(slot::A, slot::C, "Geradengleichung b");
  paint.listLine(slot::A, slot::B, "Geradengleichung c");

  TriangleMeasures& m = paint.measures;
  m.a = paint.pixelDistance(slot::C, slot::B);
  m.b = paint.pixelDistance(slot::C, slot::A);
  m.c = paint.pixelDistance(slot::A, slot::B);
  m.a2 = m.a * m.a;
  m.b2 = m.b * m.b;
  m.c2 = m.c * m.c;
  m.cosProductA = (m.b2 + m.c2 - m.a2) / 2;
  m.cosProductB = (m.a2 + m.c2 - m.b2) / 2;
  m.cosProductC = (m.a2 + m.b2 - m.c2) / 2;
  m.alpha = angleOpposite(au, bu, cu);
  m.beta = angleOpposite(bu, au, cu);
  m.gamma = angleOpposite(cu, bu, au);
  m.cosAlpha = std::cos(m.alpha);
  m.cosBeta = std::cos(m.beta);
  m.cosGamma = std::cos(m.gamma);
  paint.listValue("Innenwinkel Alpha in °", m.alpha * kDegrees);
  paint.listValue("Innenwinkel Beta in °", m.beta * kDegrees);
  paint.listValue("Innenwinkel Gamma in °", m.gamma * kDegrees);
  paint.listValue("Umfang", au + bu + cu);
  m.areaUnits = heron(au, bu, cu);
  m.areaPixels = heron(m.a, m.b, m.c);
  paint.listValue("Flächeninhalt", m.areaUnits);
  const double root = au * au * bu * bu + bu * bu * cu * cu + cu * cu * au * au;
  if (root > 0 && std::abs(2 * m.areaUnits / std::sqrt(root)) <= 1) {
    m.brocardAngle = std::asin(2 * m.areaUnits / std::sqrt(root));
    if (m.brocardAngle != 0) paint.listValue("Brocard-Winkel in °", m.brocardAngle * kDegrees);
  }
  medians(paint);
  angleBisectors(paint, au, bu, cu);
  altitudeLines(paint);
  return true;
}

bool drawTrianglePicture(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = ui::kWhite;
  canvas.clear(ui::kWhite);
  canvas.font = ui::Font{.name = "Verdana", .size = 9};
  if (paint.view.grid) paint.dottedGrid();
  if (paint.view.fineGrid) paint.fineGrid();
  if (paint.view.axes) paint.axes();
  const std::array<Vec2, 3> triangle = {paint.real(slot::A), paint.real(slot::B), paint.real(slot::C)};
  if (paint.checked("Dreieck ausfüllen")) {
    canvas.brush = ui::Color{240, 240, 240};
    canvas.polygon(triangle);
    canvas.brush = ui::kWhite;
  }
  if (!basicElements(paint)) {
    canvas.pen = ui::Pen{ui::kBlack};
    paint.segment(slot::A, slot::B);
    paint.segment(slot::A, slot::C);
    paint.segment(slot::C, slot::B);
    for (const auto& [i, letter] : {std::pair{slot::A, "A"}, {slot::B, "B"}, {slot::C, "C"}}) paint.label(i, letter);
    return false;
  }
  const auto half = [&](int i, int j) {
    const Point p = paint.pixel(i), q = paint.pixel(j);
    return Vec2{double((p.x + q.x) / 2), double((p.y + q.y) / 2)};
  };
  paint.setPoint(slot::Mc, half(slot::A, slot::B));
  paint.setPoint(slot::Mb, half(slot::A, slot::C));
  paint.setPoint(slot::Ma, half(slot::B, slot::C));
  paint.setPoint(slot::S, (paint.real(slot::A) + paint.real(slot::B) + paint.real(slot::C)) / 3);
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.checked("Schwerpunkt")) {
    paint.label(slot::S, "S");
    paint.listPoint(slot::S, "Schwerpunkt S");
  }
  pedalObjects(paint, slot::S, "Schwerpunkt", "Schwerpunkt");
  runFamilies(paint);
  finishPicture(paint);
  return true;
}

}  // namespace topics::triangle
