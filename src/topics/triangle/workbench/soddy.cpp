// The three circles about the vertices that touch each other, the inner and the outer Soddy circle with the points
// where the outer one touches them, its tangents there and their triangle, the Soddy line and the Longchamp point;
// then the contact triangle with the Gergonne, Nobbs, Evans and Fletcher points and the Adams circle.
#include <cmath>

#include "base/number_text.h"
#include "topics/triangle/workbench/families.h"
#include "topics/triangle/workbench/point_helpers.h"

namespace topics::triangle {
namespace {

constexpr int kInnerSoddy = 54, kOuterSoddy = 55, kLongchamp = 121;
constexpr int kTouch = 235;     ///< 235 to 237: where the outer Soddy circle touches the circles about A, B, C
constexpr int kTangent = 238;   ///< 238 to 240: second points of the tangents there
constexpr int kTriangle = 241;  ///< 241 to 243: the Soddy triangle
constexpr int kContact = 24;    ///< 24 to 26: where the incircle touches a, b, c
constexpr int kNobbs = 27;      ///< 27 to 29
constexpr int kGergonne = 30, kEvans = 122, kFletcher = 123;
constexpr int kAdams = 167;  ///< 167 to 172: the points of the Adams circle
constexpr int kAdamsCentre = 173, kAdamsTriangle = 174;

/// The radii of the three circles about A, B and C that touch each other: s − a, s − b, s − c.
std::array<double, 3> vertexRadii(const TrianglePaint& paint) {
  const double a = paint.pixelDistance(slot::C, slot::B), b = paint.pixelDistance(slot::A, slot::C),
               c = paint.pixelDistance(slot::A, slot::B);
  return {(b + c - a) / 2, (a - b + c) / 2, (a + b - c) / 2};
}

/// Whether the triangle has the half angles that the Soddy centres need; three points on a line have none.
bool hasHalfAngles(const TriangleMeasures& m) {
  return m.areaPixels > 0 && std::cos(m.alpha / 2) * std::cos(m.beta / 2) * std::cos(m.gamma / 2) != 0;
}

/// The signed radius of the outer Soddy circle, positive where it encloses the circles about the vertices; 0 where it
/// degenerates to a line.
double outerSoddyRadius(const TriangleMeasures& m) {
  const double a = m.a, b = m.b, c = m.c, s = (a + b + c) / 2;
  const double r = std::sqrt(std::abs((b + c - a) * (c + a - b) * (a + b - c) / (a + b + c))) / 2;
  const double d = 8 * r * s - (2 * (a * b + b * c + a * c) - a * a - b * b - c * c);
  return d == 0 ? 0 : 4 * r * r * s / d;
}

void outerSoddyTouchPoints(TrianglePaint& paint, double ro, const std::array<double, 3>& radii) {
  ui::Canvas& canvas = paint.canvas;
  for (int v = 0; v < 3; ++v) {
    // The touch point divides the line of the centres in the ratio of the signed radii.
    if (ro == radii[v]) {
      paint.undefine(kTouch + v);
      continue;
    }
    paint.setPoint(kTouch + v, base::nulldurchgangspunkt(paint.real(v + 1), radii[v], paint.real(kOuterSoddy), ro));
  }
  if (paint.checked("Soddy-Berührungspunkte")) {
    paint.label(kTouch, "sa");
    paint.label(kTouch + 1, "sb");
    paint.label(kTouch + 2, "sc");
    paint.listPoint(kTouch, "Soddyberührungspunkt");
    paint.listPoint(kTouch + 1, "");
    paint.listPoint(kTouch + 2, "");
  }
  for (int v = 0; v < 3; ++v) {
    if (paint.defined(kTouch + v) && paint.real(kTouch + v) != paint.real(v + 1)) {
      paint.setPoint(kTangent + v,
                     base::lotgeradenpunkt(paint.real(v + 1), paint.real(kTouch + v), paint.real(kTouch + v)));
    } else {
      paint.undefine(kTangent + v);
    }
  }
  if (paint.checked("äußere Soddy-Geraden")) {
    paint.wholeLineListed(kTouch, kTangent, "äußere Soddy-Gerade");
    paint.wholeLineListed(kTouch + 1, kTangent + 1, "");
    paint.wholeLineListed(kTouch + 2, kTangent + 2, "");
  }
  if (paint.checked("Soddy-Dreieck")) {
    meet(paint, kTriangle, kTouch, kTangent, kTouch + 1, kTangent + 1);
    meet(paint, kTriangle + 1, kTouch, kTangent, kTouch + 2, kTangent + 2);
    meet(paint, kTriangle + 2, kTouch + 1, kTangent + 1, kTouch + 2, kTangent + 2);
    dotsListed(paint, {kTriangle, kTriangle + 1, kTriangle + 2}, "Soddydreieck-Punkt");
    paint.listTriangle(kTriangle, kTriangle + 1, kTriangle + 2, "Soddy");
  }
  canvas.pen = ui::Pen{ui::kBlack};
}

void outerSoddy(TrianglePaint& paint, const std::array<double, 3>& radii) {
  ui::Canvas& canvas = paint.canvas;
  const double ro = outerSoddyRadius(paint.measures);
  if (ro != 0 && paint.defined(kOuterSoddy)) {
    canvas.brush = ui::Brush::clear();
    canvas.pen = ui::Pen{ui::kMaroon};
    if (paint.checked("äußerer Soddy-Kreis")) {
      // The box of the signed radius, a pixel wider on each side; for a negative radius its corners swap and it is
      // a pixel narrower.
      const Vec2 centre = paint.real(kOuterSoddy), reach{ro + 1, ro + 1};
      const Point from = base::rundenbegrenzt(centre - reach), to = base::rundenbegrenzt(centre + reach);
      canvas.ellipse(from.x, from.y, to.x, to.y);
      paint.listRadius("Äußerer Soddykreisradius", std::abs(ro));
    }
    canvas.pen = ui::Pen{ui::kBlack};
    if (paint.checked("äußerer Soddy-Punkt")) {
      paint.label(kOuterSoddy, "Sa");
      paint.listPoint(kOuterSoddy, "Äußerer Soddykreismittelpunkt");
    }
    pedalObjects(paint, kOuterSoddy, "Außen-Soddy", "Außen-Soddypunkt");
  }
  if (std::abs(ro) > 0.00001 && paint.defined(kOuterSoddy)) {
    outerSoddyTouchPoints(paint, ro, radii);
  } else {
    for (int p = kTouch; p < kTriangle + 3; ++p) paint.undefine(p);
  }
}

void innerSoddy(TrianglePaint& paint, const std::array<double, 3>& radii) {
  ui::Canvas& canvas = paint.canvas;
  const auto [ra, rb, rc] = radii;
  const double e = 2 * std::sqrt(std::abs(ra * rb * rc * (ra + rb + rc))) + (rb * rc + ra * (rb + rc));
  if (e != 0 && paint.defined(kInnerSoddy)) {
    const double ri = ra * rb * rc / e;
    canvas.pen = ui::Pen{ui::kNavy};
    if (paint.checked("innerer Soddy-Kreis")) {
      paint.circle(paint.real(kInnerSoddy), ri);
      paint.listRadius("Innerer Soddykreisradius", std::abs(ri));
    }
    canvas.pen = ui::Pen{ui::kBlack};
    if (paint.checked("innerer Soddy-Punkt")) {
      paint.label(kInnerSoddy, "Si");
      paint.listPoint(kInnerSoddy, "Innerer Soddykreismittelpunkt");
    }
  }
  pedalObjects(paint, kInnerSoddy, "Innen-Soddy", "Innen-Soddypunkt");
  if (paint.checked("Soddy-Gerade") && paint.allDefined({kInnerSoddy, kOuterSoddy})) {
    canvas.pen = ui::Pen{ui::kGreen};
    paint.wholeLineListed(kInnerSoddy, kOuterSoddy, "Soddy-Gerade");
  }
}

void longchamp(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  paint.setTrilinear(kLongchamp, m.cosAlpha - m.cosBeta * m.cosGamma, m.cosBeta - m.cosAlpha * m.cosGamma,
                     m.cosGamma - m.cosBeta * m.cosAlpha);
  if (paint.checked("Longchamp-Punkt")) {
    paint.label(kLongchamp, "L");
    paint.listPoint(kLongchamp, "Longchamp-Punkt");
  }
  pedalObjects(paint, kLongchamp, "Longchamp", "Longchamp-Punkt");
}

void soddyCircles(TrianglePaint& paint) {
  const std::array<double, 3> radii = vertexRadii(paint);
  const TriangleMeasures& m = paint.measures;
  paint.undefine(kInnerSoddy);
  paint.undefine(kOuterSoddy);
  if (hasHalfAngles(m)) {
    const double ha = std::cos(m.alpha / 2), hb = std::cos(m.beta / 2), hc = std::cos(m.gamma / 2);
    const double ta = hb / ha * hc, tb = ha / hb * hc, tc = hb / hc * ha;
    paint.setTrilinear(kInnerSoddy, ta + 1, tb + 1, tc + 1);
    paint.setTrilinear(kOuterSoddy, ta - 1, tb - 1, tc - 1);
  }
  outerSoddy(paint, radii);
  innerSoddy(paint, radii);
  longchamp(paint);
  if (paint.checked("Soddy-Kreise")) {
    const ui::Color colours[] = {ui::kRed, ui::kBlue, ui::kGreen};
    for (int v = 0; v < 3; ++v) {
      paint.canvas.pen = ui::Pen{colours[v]};
      paint.circle(paint.pixelVec(v + 1), radii[v]);
    }
    paint.listRadius("Soddy-Kreisradius um A", radii[0]);
    paint.listRadius("Soddy-Kreisradius um B", radii[1]);
    paint.listRadius("Soddy-Kreisradius um C", radii[2]);
  }
  paint.canvas.brush.setStyle(ui::BrushStyle::Solid);
  paint.canvas.pen = ui::Pen{ui::kBlack};
}

// The contact triangle and the points of the Gergonne line

void contactPoints(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double a = m.a, b = m.b, c = m.c, da = b + c - a, db = c + a - b, dc = b + a - c;
  const auto touch = [&](int q, bool formed, double t1, double t2, double t3, int vertex) {
    if (formed) {
      paint.setTrilinear(q, t1, t2, t3);
    } else {
      paint.setPoint(q, paint.real(vertex));
    }
  };
  touch(kContact, db != 0 && dc != 0, 0, a * c / db, b * a / dc, slot::C);
  touch(kContact + 1, da != 0 && dc != 0, b * c / da, 0, b * a / dc, slot::A);
  touch(kContact + 2, da != 0 && db != 0, b * c / da, a * c / db, 0, slot::B);
  if (paint.checked("Inkreispunkte")) {
    paint.label(kContact, "Xa");
    paint.label(kContact + 1, "Xb");
    paint.label(kContact + 2, "Xc");
    paint.listPoint(kContact, "1.Kontaktpunkt");
    paint.listPoint(kContact + 1, "2.Kontaktpunkt");
    paint.listPoint(kContact + 2, "3.Kontaktpunkt");
  }
  if (paint.checked("Gergonne-Transversalen")) {
    paint.segmentListed(slot::A, kContact, "Gergonne-Transversalen");
    paint.segmentListed(slot::B, kContact + 1, "");
    paint.segmentListed(slot::C, kContact + 2, "");
  }
  if (da != 0 && db != 0 && dc != 0) {
    paint.setTrilinear(kGergonne, b * c / da, a * c / db, b * a / dc);
  } else {
    paint.undefine(kGergonne);
  }
  if (paint.checked("Gergonne-Punkt")) {
    paint.label(kGergonne, "G");
    paint.listPoint(kGergonne, "Gergonne-Punkt");
  }
  if (paint.checked("Kontakt-Dreieck")) {
    paint.canvas.pen = ui::Pen{ui::kMaroon};
    triangleSides(paint, kContact, kContact + 1, kContact + 2);
    paint.listTriangle(kContact, kContact + 1, kContact + 2, "Kontakt");
  }
  subTriangleHeights(paint, kContact, kContact + 1, kContact + 2, "Kontaktdreieck", 311);
}

/// The two Nobbs points that lie farthest apart: the Gergonne line runs through them. Nothing where fewer than two
/// were formed.
std::optional<std::pair<int, int>> gergonneLine(const TrianglePaint& paint) {
  std::optional<std::pair<int, int>> best;
  double longest = -1;
  for (const auto& [p, q] : {std::pair{kNobbs, kNobbs + 1}, {kNobbs, kNobbs + 2}, {kNobbs + 1, kNobbs + 2}}) {
    if (!paint.allDefined({p, q}) || paint.pixel(p) == paint.pixel(q)) continue;
    if (const double d = paint.pixelDistance(p, q); d > longest) {
      longest = d;
      best = {p, q};
    }
  }
  return best;
}

void nobbsPoints(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kBlack};
  meet(paint, kNobbs, slot::B, slot::C, kContact + 1, kContact + 2);
  meet(paint, kNobbs + 1, slot::A, slot::C, kContact, kContact + 2);
  meet(paint, kNobbs + 2, slot::B, slot::A, kContact + 1, kContact);
  if (paint.checked("Nobbs-Punkte")) {
    for (int k = 0; k < 3; ++k) {
      paint.dot(kNobbs + k);
      paint.listPoint(kNobbs + k, std::to_string(k + 1) + ".Nobbs-Punkt");
    }
  }
  const auto line = gergonneLine(paint);
  if (paint.checked("Gergonne-Gerade") && line) {
    canvas.pen = ui::Pen{ui::kGreen};
    paint.wholeLineListed(line->first, line->second, "Gergonne-Gerade");
  }
  const auto onLine = [&](int q, int i, int j, std::string_view letter, std::string_view item) {
    if (line) {
      meet(paint, q, line->first, line->second, i, j);
    } else {
      paint.undefine(q);
    }
    if (paint.checked(item)) {
      paint.label(q, letter);
      paint.listPoint(q, item);
    }
  };
  onLine(kEvans, slot::S, slot::H, "E", "Evans-Punkt");
  onLine(kFletcher, kInnerSoddy, kOuterSoddy, "F", "Fletcher-Punkt");
  if (paint.checked("Gergonne-Linien")) {
    canvas.pen = ui::Pen{ui::kSilver};
    paint.segment(slot::A, kNobbs + 1);
    paint.segment(slot::B, kNobbs + 2);
    paint.segment(slot::C, kNobbs);
    // Each Nobbs point is joined to the farther of the two touch points on its line.
    const auto farther = [&](int nobbs, int near, int far) {
      if (!paint.defined(nobbs)) return;
      paint.segment(nobbs, paint.pixelDistance(near, nobbs) < paint.pixelDistance(far, nobbs) ? far : near);
    };
    farther(kNobbs + 1, kContact + 2, kContact);
    farther(kNobbs + 2, kContact + 1, kContact);
    farther(kNobbs, kContact + 2, kContact + 1);
    paint.listLine(kContact, kNobbs + 1, "Gergonne-Linien");
    paint.listLine(kContact, kNobbs + 2, "");
    paint.listLine(kContact + 1, kNobbs, "");
  }
  canvas.pen = ui::Pen{ui::kBlack};
  pedalObjects(paint, kGergonne, "Gergonne", "Gergonnepunkt");
}

void adamsPoints(TrianglePaint& paint) {
  // Through the Gergonne point, parallel to each side of the contact triangle, to the two sides of ABC it meets.
  struct Parallel {
    int from, to, side1a, side1b, side2a, side2b;
  };
  static constexpr Parallel kParallels[] = {
      {kContact, kContact + 1, slot::A, slot::C, slot::B, slot::C},
      {kContact, kContact + 2, slot::A, slot::B, slot::B, slot::C},
      {kContact + 1, kContact + 2, slot::A, slot::B, slot::A, slot::C},
  };
  for (int k = 0; k < 3; ++k) {
    const Parallel& p = kParallels[k];
    if (!paint.defined(kGergonne)) {
      paint.undefine(kAdams + 2 * k);
      paint.undefine(kAdams + 2 * k + 1);
      continue;
    }
    paint.setPoint(slot::Scratch,
                   base::parallelogrammpunkt(paint.real(p.from), paint.real(p.to), paint.real(kGergonne)));
    meet(paint, kAdams + 2 * k, p.side1a, p.side1b, kGergonne, slot::Scratch);
    meet(paint, kAdams + 2 * k + 1, p.side2a, p.side2b, kGergonne, slot::Scratch);
  }
}

void adamsObjects(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  adamsPoints(paint);
  if (paint.checked("Adams-Kreispunkte")) {
    for (int p = kAdams; p < kAdams + 6; ++p) {
      paint.dot(p);
      paint.listPoint(p, "Adams-Kreispunkt");
    }
  }
  copyPoint(paint, kAdamsCentre, slot::I);
  if (paint.checked("Adams-Kreismittelpunkt")) {
    paint.dot(kAdamsCentre);
    paint.listPoint(kAdamsCentre, "Adams-Kreismittelpunkt");
  }
  canvas.pen = ui::Pen{ui::kBlue};
  if (paint.checked("Adams-Kreis") && paint.allDefined({slot::I, kAdams})) {
    const double radius = paint.pixelDistance(slot::I, kAdams);
    paint.circle(paint.pixelVec(slot::I), radius);
    paint.listRadius("Adams-Kreisradius", radius);
  }
  if (paint.checked("Adams-Strecken")) {
    for (int k = 0; k < 3; ++k) {
      paint.segment(kAdams + 2 * k, kAdams + 2 * k + 1);
      paint.listDistance(kAdams + 2 * k, kAdams + 2 * k + 1, k == 0 ? "Adams-Streckenlänge" : "");
    }
  }
  canvas.pen = ui::Pen{ui::kOlive};
  if (paint.checked("Adams-Geraden")) {
    paint.wholeLineListed(kAdams, kAdams + 2, "Adams-Gerade");
    paint.wholeLineListed(kAdams + 1, kAdams + 4, "");
    paint.wholeLineListed(kAdams + 3, kAdams + 5, "");
  }
  meet(paint, kAdamsTriangle, kAdams, kAdams + 2, kAdams + 1, kAdams + 4);
  meet(paint, kAdamsTriangle + 1, kAdams, kAdams + 2, kAdams + 3, kAdams + 5);
  meet(paint, kAdamsTriangle + 2, kAdams + 1, kAdams + 4, kAdams + 3, kAdams + 5);
  canvas.pen = ui::Pen{ui::kRed};
  if (paint.checked("Adams-Dreieckspunkte")) {
    dotsListed(paint, {kAdamsTriangle, kAdamsTriangle + 1, kAdamsTriangle + 2}, "Adams-Dreieckspunkt");
  }
  canvas.pen = ui::Pen{ui::Color{255, 128, 128}};
  if (paint.checked("Adams-Dreieck")) {
    triangleSides(paint, kAdamsTriangle, kAdamsTriangle + 1, kAdamsTriangle + 2);
    paint.listTriangle(kAdamsTriangle, kAdamsTriangle + 1, kAdamsTriangle + 2, "Adams");
  }
}

void soddyObjects(TrianglePaint& paint) {
  soddyCircles(paint);
  contactPoints(paint);
  nobbsPoints(paint);
  adamsObjects(paint);
}

const FamilyRegistration registration(Family::Soddy, soddyObjects);

// The recursive Soddy circles

void soddyRecursion(TrianglePaint& paint, int depth, std::array<CircleData, 3> circles) {
  if (depth > 8) return;
  const auto [c1, c2, c3] = circles;
  const double r1 = c1.radius, r2 = c2.radius, r3 = c3.radius;
  const double d = 2 * std::sqrt(std::abs(r1 * r2 * r3 * (r1 + r2 + r3))) + (r2 * r3 + (r2 + r3) * r1);
  if (d == 0) return;
  const double r = r1 * r2 * r3 / d;
  const double d1 = ui::distance(c2.centre, c3.centre), d2 = ui::distance(c1.centre, c3.centre),
               d3 = ui::distance(c1.centre, c2.centre);
  if (d1 * d2 * d3 == 0) return;
  const auto half = [](double cosine) { return std::sqrt(std::abs((cosine + 1) / 2)); };
  const double h1 = half((d1 * d1 - d2 * d2 - d3 * d3) / (-2 * d2 * d3));
  const double h2 = half((d2 * d2 - d1 * d1 - d3 * d3) / (-2 * d1 * d3));
  const double h3 = half((d3 * d3 - d2 * d2 - d1 * d1) / (-2 * d2 * d1));
  if (h1 * h2 * h3 == 0) return;
  // The inner Soddy centre of the three circles; the trilinear point is taken in a y-up plane.
  const auto up = [](Vec2 p) { return Vec2{p.x, -p.y}; };
  const Vec2 centre = up(base::trilinearpunkt(up(c1.centre), up(c2.centre), up(c3.centre), h2 * h3 / h1 + 1,
                                              h1 * h3 / h2 + 1, h1 * h2 / h3 + 1));
  paint.circle(centre, r);
  if (paint.listing) {
    const auto number = [](double value) { return base::zahlzutext(value, 1, 3); };
    paint.lines.push_back("Rekursiver Soddy-Kreis\tM (" + number(paint.worldX(centre.x)) + "|" +
                          number(paint.worldY(centre.y)) + "), r = " + number(r / 100));
  }
  if (r > 1.0) {
    const CircleData next{centre, r};
    soddyRecursion(paint, depth + 1, {c1, c2, next});
    soddyRecursion(paint, depth + 1, {c1, c3, next});
    soddyRecursion(paint, depth + 1, {c2, c3, next});
  }
}

void recursiveSoddyCircles(TrianglePaint& paint) {
  if (!hasHalfAngles(paint.measures)) return;
  const std::array<double, 3> radii = vertexRadii(paint);
  paint.canvas.pen = ui::Pen{ui::kNavy};
  soddyRecursion(paint, 1,
                 {CircleData{paint.real(slot::A), radii[0]}, CircleData{paint.real(slot::B), radii[1]},
                  CircleData{paint.real(slot::C), radii[2]}});
}

const FamilyRegistration recursiveRegistration(Family::RecursiveSoddy, recursiveSoddyCircles);

}  // namespace
}  // namespace topics::triangle
