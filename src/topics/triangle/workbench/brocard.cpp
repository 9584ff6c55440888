// The perpendiculars at the vertices and the tangential circles, each through two vertices and touching a side at one
// of them; then the Brocard points with their cevians, the Brocard circle and axis, the inner Brocard triangle and the
// Neuberg circles.
#include <cmath>

#include "topics/triangle/workbench/families.h"
#include "topics/triangle/workbench/point_helpers.h"

namespace topics::triangle {
namespace {

constexpr int kFirstFeet = 67, kSecondFeet = 64;  ///< on BC, CA, AB
constexpr int kFirst = 86, kSecond = 87, kCircle = 88, kMidpoint = 89;
constexpr int kInner = 91;  ///< 91 to 93
constexpr int kNeubergScratch = 160, kNeuberg = 161, kInverseNeuberg = 164;

// The perpendiculars and tangential circles at the vertices

/// A second point of the perpendicular at the vertex v to the line through it and w.
void perpendicularAt(TrianglePaint& paint, int q, int v, int w) {
  if (paint.pixel(v) == paint.pixel(w)) {
    paint.undefine(q);
    return;
  }
  paint.setPoint(q, base::lotgeradenpunkt(paint.real(w), paint.real(v), paint.real(v)));
}

/// The centre of the circle through the vertices v and w that touches at v the line from v to `touching`: it lies on
/// the perpendicular bisector of vw and on the perpendicular at v.
void tangentialCentre(TrianglePaint& paint, int q, int v, int w, int perpendicular) {
  const Vec2 pv = paint.real(v), pw = paint.real(w), middle = (pv + pw) / 2;
  if (pv == pw || !paint.defined(perpendicular)) {
    paint.undefine(q);
    return;
  }
  const Vec2 bisector = base::lotgeradenpunkt(pv, pw, middle);
  paint.setPoint(q, base::geradenschnitt(middle, bisector, paint.real(perpendicular), pv));
}

struct VertexCircles {
  int vertex;
  char letter;
  std::array<int, 2> others;         ///< the other two vertices
  std::array<char, 2> sides;         ///< the sides to which the perpendiculars stand
  std::array<int, 2> perpendicular;  ///< their second points
  std::array<int, 2> centre;         ///< through the other vertex whose perpendicular is crossed
  std::array<std::string_view, 2> names;
};

void tangentialCircles(TrianglePaint& paint) {
  static constexpr VertexCircles kVertices[] = {
      {slot::A,
       'A',
       {slot::B, slot::C},
       {'c', 'b'},
       {71, 72},
       {75, 76},
       {"Tangentialkreis CA auf c-Kreis", "Tangentialkreis BA auf b-Kreis"}},
      {slot::B,
       'B',
       {slot::A, slot::C},
       {'c', 'a'},
       {77, 78},
       {81, 80},
       {"Tangentialkreis CB auf c-Kreis", "Tangentialkreis AB auf a-Kreis"}},
      {slot::C,
       'C',
       {slot::A, slot::B},
       {'b', 'a'},
       {82, 83},
       {85, 84},
       {"Tangentialkreis BC auf b-Kreis", "Tangentialkreis AC auf a-Kreis"}},
  };
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kRed};
  for (const VertexCircles& v : kVertices) {
    const std::string letter(1, v.letter);
    for (int k = 0; k < 2; ++k) perpendicularAt(paint, v.perpendicular[k], v.vertex, v.others[k]);
    if (paint.checked("Senkrechte in " + letter)) {
      for (int k = 0; k < 2; ++k) {
        paint.wholeLineListed(v.vertex, v.perpendicular[k],
                              "Senkrechte in " + letter + " zur Seite " + std::string(1, v.sides[k]));
      }
    }
    // The circle that touches the side to the first other vertex runs through the second one, and so on.
    tangentialCentre(paint, v.centre[0], v.vertex, v.others[1], v.perpendicular[0]);
    tangentialCentre(paint, v.centre[1], v.vertex, v.others[0], v.perpendicular[1]);
    const bool centres = paint.checked("TK" + letter + " ... Mittelpunkte");
    const bool circles = paint.checked("Tangentialkreise in " + letter);
    // Listed in the order of their numbers.
    for (const int k : v.centre[0] < v.centre[1] ? std::array{0, 1} : std::array{1, 0}) {
      const int centre = v.centre[k];
      if (!paint.defined(centre)) continue;
      const double radius = ui::distance(paint.real(centre), paint.real(v.vertex));
      if (centres) {
        paint.dot(centre);
        paint.listCircle(centre, v.names[k], radius);
      }
      if (circles) paint.circle(paint.real(centre), radius);
    }
  }
}

// The Brocard points

/// The point that divides PQ in the ratio k : 1, with 0 moved off to 10⁻⁸.
void divide(TrianglePaint& paint, int q, int p, int to, double k) {
  if (k == 0) k = 1e-8;
  const double t = k / (1 + k);
  paint.setPoint(q, paint.real(p) - (paint.real(p) - paint.real(to)) * t);
}

struct BrocardPoint {
  int point, feet;
  std::string_view ordinal, kind;
};

/// The objects of one Brocard point. The triangle of the cevian feet is drawn in the pen left by the items before it:
/// for the first point before the feet, for the second after them.
void brocardItems(TrianglePaint& paint, const BrocardPoint& b, bool feetFirst) {
  ui::Canvas& canvas = paint.canvas;
  const std::string ordinal(b.ordinal), kind(b.kind);
  if (paint.checked(ordinal + "Brocard-Punkt")) {
    paint.dot(b.point);
    paint.listPoint(b.point, ordinal + "Brocard-Punkt");
  }
  if (paint.checked(ordinal + "Brocard-Linien")) {
    paint.segmentListed(slot::A, b.feet, "Brocard-Linie " + kind + " durch A");
    paint.segmentListed(slot::B, b.feet + 1, "Brocard-Linie " + kind + " durch B");
    paint.segmentListed(slot::C, b.feet + 2, "Brocard-Linie " + kind + " durch C");
  }
  if (paint.checked(ordinal + "Brocard-Strecken")) {
    canvas.pen = ui::Pen{ui::kGreen};
    for (const int v : {slot::C, slot::B, slot::A}) paint.segment(v, b.point);
    paint.listDistance(slot::A, b.point, "Brocard-Strecke " + kind + " ab A");
    paint.listDistance(slot::B, b.point, "Brocard-Strecke " + kind + " ab B");
    paint.listDistance(slot::C, b.point, "Brocard-Strecke " + kind + " ab C");
  }
  const auto feetTriangle = [&] {
    if (paint.checked(ordinal + "Brocard-Fußpktdreieck")) triangleSides(paint, b.feet, b.feet + 1, b.feet + 2);
  };
  if (!feetFirst) feetTriangle();
  if (paint.checked(ordinal + "Brocard-Schnittpunkte")) {
    canvas.pen = ui::Pen{ui::kBlack};
    for (const int p : {b.feet + 2, b.feet + 1, b.feet}) paint.dot(p);
    paint.listPoint(b.feet, "Brocard-Schnittpunkt " + kind + " (ab A)");
    paint.listPoint(b.feet + 1, "Brocard-Schnittpunkt " + kind + " (ab B)");
    paint.listPoint(b.feet + 2, "Brocard-Schnittpunkt " + kind + " (ab C)");
  }
  if (feetFirst) feetTriangle();
}

void brocardCircle(TrianglePaint& paint) {
  const auto circle = paint.allDefined({slot::U, kFirst, kSecond})
                          ? circleThrough(paint.real(slot::U), paint.real(kFirst), paint.real(kSecond))
                          : std::nullopt;
  if (!circle) {
    paint.undefine(kCircle);
    return;
  }
  if (paint.checked("Brocard-Kreis")) paint.circle(circle->centre, circle->radius);
  paint.setPoint(kCircle, circle->centre);
  if (paint.checked("Brocard-Kreismittelpunkt")) {
    paint.dot(kCircle);
    paint.listCircle(kCircle, "Brocard-Kreis", circle->radius);
  }
  if (paint.checked("Brocard-Durchmesser")) paint.segmentListed(slot::U, slot::Lemoine, "Brocard-Achse");
  if (paint.checked("Brocard-Achse") && paint.allDefined({slot::U, slot::Lemoine}) &&
      paint.pixel(slot::U) != paint.pixel(slot::Lemoine)) {
    paint.wholeLine(paint.pixelVec(slot::U), paint.pixelVec(slot::Lemoine));
  }
}

void brocardPoints(TrianglePaint& paint) {
  const double a = paint.distance(slot::C, slot::B), b = paint.distance(slot::C, slot::A),
               c = paint.distance(slot::A, slot::B);
  const double a2 = a * a, b2 = b * b, c2 = c * c;
  const double k1 = b2 / c2, k3 = a2 / b2, k5 = c2 / a2;
  divide(paint, 69, slot::A, slot::B, k1);
  divide(paint, 66, slot::A, slot::B, (b2 / a2) / k1);
  divide(paint, 68, slot::C, slot::A, k3);
  divide(paint, 65, slot::C, slot::A, (a2 / c2) / k3);
  divide(paint, 67, slot::B, slot::C, k5);
  divide(paint, 64, slot::B, slot::C, (c2 / b2) / k5);
  meet(paint, kFirst, slot::C, 69, slot::B, 68);
  meet(paint, kSecond, slot::C, 66, slot::B, 65);
  brocardItems(paint, {kFirst, kFirstFeet, "1.", "1.Art"}, false);
  brocardItems(paint, {kSecond, kSecondFeet, "2.", "2.Art"}, true);
}

void innerBrocardTriangle(TrianglePaint& paint) {
  meet(paint, kInner, slot::A, kFirst, slot::B, kSecond);
  meet(paint, kInner + 1, slot::B, kFirst, slot::C, kSecond);
  meet(paint, kInner + 2, slot::C, kFirst, slot::A, kSecond);
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("IBD ... Eckpunkte")) {
    canvas.pen = ui::Pen{ui::kBlack};
    for (const int p : {kInner + 2, kInner, kInner + 1}) paint.dot(p);
    paint.listPoint(kInner, "Innerer Brocarddreieckspunkt");
    paint.listPoint(kInner + 1, "");
    paint.listPoint(kInner + 2, "");
  }
  if (paint.checked("Inneres Brocard-Dreieck")) {
    canvas.pen = ui::Pen{ui::kGray};
    triangleSides(paint, kInner, kInner + 1, kInner + 2);
    paint.listTriangle(kInner, kInner + 1, kInner + 2, "Inneres Brocard");
  }
}

void neubergCircles(TrianglePaint& paint) {
  struct Row {
    int p1, p2, p3;
    bool sideOfP1;
    int point;
    std::string_view item, name;
    char digit;
  };
  static constexpr Row kRows[] = {
      {slot::A, slot::B, slot::C, true, kNeuberg, "Neuberg-Kreis A", "Neuberg A-Kreis", '1'},
      {slot::B, slot::C, slot::A, true, kNeuberg + 1, "Neuberg-Kreis B", "Neuberg B-Kreis", '2'},
      {slot::C, slot::A, slot::B, true, kNeuberg + 2, "Neuberg-Kreis C", "Neuberg C-Kreis", '3'},
      {slot::A, slot::B, slot::C, false, kInverseNeuberg, "Inverser Neuberg-Kreis A", "Inverser Neuberg A-Kreis", '4'},
      {slot::B, slot::C, slot::A, false, kInverseNeuberg + 1, "Inverser Neuberg-Kreis B", "Inverser Neuberg B-Kreis",
       '5'},
      {slot::C, slot::A, slot::B, false, kInverseNeuberg + 2, "Inverser Neuberg-Kreis C", "Inverser Neuberg C-Kreis",
       '6'},
  };
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kBlue};
  canvas.brush = ui::Brush::clear();
  const double omega = paint.measures.brocardAngle;
  for (const Row& row : kRows) {
    if (omega == 0) {
      paint.undefine(row.point);
      continue;
    }
    const base::Fasskreis circle =
        base::fasskreismittelpunkt(paint.real(row.p1), paint.real(row.p2), paint.real(row.p3), omega, row.sideOfP1);
    paint.setPoint(row.point, circle.center);
    if (!paint.checked(row.item) || !paint.defined(row.point)) continue;
    paint.setPoint(kNeubergScratch, circle.center);
    paint.circle(circle.center, circle.len);
    paint.label(kNeubergScratch, std::string("N") + row.digit);
    paint.listCircle(kNeubergScratch, row.name, circle.len);
  }
  canvas.pen = ui::Pen{ui::kTeal};
  if (paint.checked("Neuberg-Dreieck")) {
    triangleSides(paint, kNeuberg, kNeuberg + 1, kNeuberg + 2);
    paint.listTriangle(kNeuberg, kNeuberg + 1, kNeuberg + 2, "Neuberg");
  }
  if (paint.checked("Inverses Neuberg-Dreieck")) {
    triangleSides(paint, kInverseNeuberg, kInverseNeuberg + 1, kInverseNeuberg + 2);
    paint.listTriangle(kInverseNeuberg, kInverseNeuberg + 1, kInverseNeuberg + 2, "Inverses Neuberg");
  }
}

void brocardObjects(TrianglePaint& paint) {
  paint.canvas.pen = ui::Pen{ui::kBlue};
  if (!(paint.measures.areaPixels > 0)) return;
  brocardPoints(paint);
  brocardCircle(paint);
  if (paint.allDefined({kFirst, kSecond})) {
    paint.setPoint(kMidpoint, (paint.real(kFirst) + paint.real(kSecond)) / 2);
  } else {
    paint.undefine(kMidpoint);
  }
  if (paint.checked("Brocard-Mittelpunkt")) {
    paint.label(kMidpoint, "Br");
    paint.listPoint(kMidpoint, "Brocard-Mittelpunkt");
  }
  pedalObjects(paint, kFirst, "1.Brocard-Punkt", "1.Brocard-Punkt");
  pedalObjects(paint, kSecond, "2.Brocard-Punkt", "2.Brocard-Punkt");
  innerBrocardTriangle(paint);
  neubergCircles(paint);
}

void tangentialBrocardObjects(TrianglePaint& paint) {
  tangentialCircles(paint);
  brocardObjects(paint);
}

const FamilyRegistration registration(Family::TangentialBrocard, tangentialBrocardObjects);

}  // namespace
}  // namespace topics::triangle
