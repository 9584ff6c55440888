// The mirror images of the vertices in the opposite sides with the Musselman circles and point, the inner Villiers
// triangle and the first Villiers point, the Schiffler and the Thébault point, and the Carnot circles, triangle and
// cuboid figure.
#include <cmath>

#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kMirror = 294, kMusselman = 297, kVilliers = 376, kSchiffler = 158;
/// Its own number, so that the foot of the bisector from A keeps 213 for the families after this one.
constexpr int kThebault = 416;
constexpr int kCarnot = 254, kCarnotH = 400;

void sideReflections(TrianglePaint& paint) {
  const std::pair<int, int> mirrors[] = {{slot::A, slot::Ha}, {slot::B, slot::Hb}, {slot::C, slot::Hc}};
  for (int k = 0; k < 3; ++k) {
    const auto [vertex, foot] = mirrors[k];
    if (paint.defined(foot)) {
      paint.setPoint(kMirror + k, paint.real(foot) * 2 - paint.real(vertex));
    } else {
      paint.undefine(kMirror + k);
    }
  }
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("Spiegellinien")) {
    canvas.pen = ui::Pen{ui::kGreen};
    paint.segmentListed(slot::A, kMirror, "Spiegelpunktlinie");
    paint.segmentListed(slot::B, kMirror + 1, "");
    paint.segmentListed(slot::C, kMirror + 2, "");
  }
  if (paint.checked("Spiegelpunktdreieck")) {
    paint.segment(kMirror, kMirror + 1);
    paint.segment(kMirror, kMirror + 2);
    paint.segment(kMirror + 1, kMirror + 2);
    paint.listTriangle(kMirror, kMirror + 1, kMirror + 2, "Spiegelpunkt");
  }
  static constexpr std::string_view kLetters[] = {"A", "B", "C"};
  for (int k = 0; k < 3 && paint.defined(slot::U); ++k) {
    if (!paint.defined(kMirror + k)) continue;
    const auto circle = circleThrough(paint.real(slot::U), paint.real(k + 1), paint.real(kMirror + k));
    if (!circle) continue;
    paint.setPoint(kMusselman, circle->centre);
    if (paint.checked("Musselman-Kreise")) {
      canvas.pen = ui::Pen{ui::kBlack};
      canvas.brush = ui::kYellow;
      paint.dot(kMusselman);
      canvas.pen = ui::Pen{ui::Color{200, 200, 0}};
      if (circle->radius < 10000) paint.circle(circle->centre, circle->radius);
      paint.listCircle(kMusselman, "Musselman-" + std::string(kLetters[k]) + "-Kreis", circle->radius);
    }
  }
  canvas.pen = ui::Pen{ui::kBlack};
  const TriangleMeasures& m = paint.measures;
  const double cbg = std::cos(m.beta - m.gamma), cab = std::cos(m.alpha - m.beta), cag = std::cos(m.alpha - m.gamma);
  if (m.cosAlpha * m.cosBeta * m.cosGamma * cbg * cab * cag != 0) {
    paint.setTrilinear(kMusselman, std::cos(3 * m.alpha) / (m.cosAlpha * cbg) + 4 * m.cosAlpha,
                       std::cos(3 * m.beta) / (m.cosBeta * cag) + 4 * m.cosBeta,
                       std::cos(3 * m.gamma) / (m.cosGamma * cab) + 4 * m.cosGamma);
    if (paint.checked("Musselman-Punkt")) {
      paint.label(kMusselman, "Mu");
      paint.listPoint(kMusselman, "Musselman-Punkt");
    }
  }
  if (paint.checked("Spiegelpunkte")) {
    for (int k = 0; k < 3; ++k) {
      paint.label(kMirror + k, std::string(kLetters[k]) + "*");
      paint.listPoint(kMirror + k, "Seitenspiegelpunkt " + std::string(kLetters[k]) + "*");
    }
  }
}

void villiersObjects(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("Inneres Villiers-Dreieck") && paint.allDefined({370, 371, 372})) {
    canvas.pen = ui::Pen{ui::Color{40, 40, 255}};
    paint.segment(370, 371);
    paint.segment(370, 372);
    paint.segment(372, 371);
    canvas.pen = ui::Pen{ui::kBlack};
    canvas.brush = ui::kYellow;
    for (int p = 370; p <= 372; ++p) {
      paint.dot(p);
      paint.listPoint(p, p == 370 ? "Innerer Villierspunkt" : "");
    }
    paint.listTriangle(370, 371, 372, "Inneres Villiers");
  }
  if (paint.checked("Villiers-Strecken")) {
    canvas.pen = ui::Pen{ui::kFuchsia};
    const std::pair<int, int> lines[] = {{slot::A, 372}, {slot::B, 371}, {slot::C, 370}};
    for (const auto& [v, p] : lines) paint.segmentListed(v, p, v == slot::A ? "Villiers-Gerade" : "");
    for (const auto& [v, p] : lines) paint.listDistance(v, p, v == slot::A ? "Villiers-Strecke" : "");
  }
  const TriangleMeasures& m = paint.measures;
  const double s3 = std::sin(3 * m.alpha / 4) * std::sin(3 * m.beta / 4) * std::sin(3 * m.gamma / 4);
  if (paint.checked("1.Villiers-Punkt") && s3 != 0) {
    const auto t = [](double angle) { return std::sin(angle / 4) / std::sin(3 * angle / 4); };
    paint.setTrilinear(kVilliers, t(m.alpha), t(m.beta), t(m.gamma));
    canvas.pen = ui::Pen{ui::kBlack};
    paint.label(kVilliers, "Vi");
    paint.listPoint(kVilliers, "1.Villierspunkt");
  }
}

void schifflerAndThebault(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  ui::Canvas& canvas = paint.canvas;
  const double s1 = m.cosBeta + m.cosGamma, s2 = m.cosGamma + m.cosAlpha, s3 = m.cosAlpha + m.cosBeta;
  if (s1 * s2 * s3 != 0) {
    paint.setTrilinear(kSchiffler, 1 / s1, 1 / s2, 1 / s3);
    if (paint.checked("Schiffler-Punkt")) {
      canvas.pen = ui::Pen{ui::kBlack};
      paint.label(kSchiffler, "Sc");
      paint.listPoint(kSchiffler, "Schiffler-Punkt");
    }
    pedalObjects(paint, kSchiffler, "Schiffler", "Schiffler-Punkt");
  }
  // The Euler lines of the corner triangles of the orthic triangle meet in the Thébault point.
  paint.undefine(kThebault);
  if (paint.allDefined({207, 208, 209, 210}) && paint.real(207) != paint.real(208) &&
      paint.real(209) != paint.real(210)) {
    paint.setPoint(kThebault, base::geradenschnitt(paint.real(207), paint.real(208), paint.real(209), paint.real(210)));
  }
  canvas.pen = ui::Pen{ui::kSilver};
  const std::pair<std::string_view, int> lines[] = {
      {"Euler-Gerade AHbHc", 207}, {"Euler-Gerade BHaHc", 209}, {"Euler-Gerade CHaHb", 211}};
  for (const auto& [item, centre] : lines) {
    if (paint.checked(item) && paint.allDefined({centre, kThebault}) && paint.pixel(centre) != paint.pixel(kThebault)) {
      paint.wholeLine(paint.pixelVec(centre), paint.pixelVec(kThebault));
    }
  }
  if (paint.checked("Thébault-Punkt")) {
    canvas.pen = ui::Pen{ui::kBlack};
    paint.label(kThebault, "T");
    paint.listPoint(kThebault, "Thébault-Punkt");
  }
}

void carnotObjects(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kOlive};
  const std::pair<int, int> sides[] = {{slot::A, slot::B}, {slot::A, slot::C}, {slot::C, slot::B}};
  for (int k = 0; k < 3; ++k) {
    paint.undefine(kCarnot + k);
    if (!paint.defined(slot::H)) continue;
    const auto circle = circleThrough(paint.real(sides[k].first), paint.real(sides[k].second), paint.real(slot::H));
    if (!circle) continue;
    paint.setPoint(kCarnot + k, circle->centre);
    if (paint.checked("Carnot-Kreise")) {
      canvas.brush = ui::kYellow;
      paint.dot(kCarnot + k);
      paint.circle(circle->centre, circle->radius);
      paint.listCircle(kCarnot + k, "Carnot-Kreis", circle->radius);
    }
  }
  if (!paint.allDefined({kCarnot, kCarnot + 1, kCarnot + 2, slot::N, slot::H, slot::Ha, slot::Hb, slot::Hc})) return;
  if (paint.checked("Carnot-Dreieck")) {
    paint.segment(kCarnot, kCarnot + 1);
    paint.segment(kCarnot, kCarnot + 2);
    paint.segment(kCarnot + 1, kCarnot + 2);
    canvas.brush = ui::Brush::clear();
    for (int k = 0; k < 3; ++k) {
      const Point p = paint.pixel(kCarnot + k);
      canvas.textOut(p.x + 2, p.y + 2, "C" + std::to_string(k + 1));
    }
    paint.listTriangle(kCarnot, kCarnot + 1, kCarnot + 2, "Carnot");
  }
  const Vec2 n2 = paint.real(slot::N) * 2, h = paint.real(slot::H);
  paint.setPoint(kCarnotH, n2 - h);
  paint.setPoint(kCarnotH + 1, n2 - paint.real(slot::Hb));
  paint.setPoint(kCarnotH + 2, n2 - paint.real(slot::Ha));
  paint.setPoint(kCarnotH + 3, n2 - paint.real(slot::Hc));
  for (int v = 0; v < 3; ++v) paint.setPoint(kCarnotH + 4 + v, (h + paint.real(v + 1)) / 2);
  if (paint.checked("Carnot-Dreieck-Höhen")) {
    canvas.pen = ui::Pen{ui::kBlue};
    paint.segmentListed(kCarnot, kCarnotH + 3, "Carnot-Dreieck-Höhe");
    paint.segmentListed(kCarnot + 1, kCarnotH + 1, "");
    paint.segmentListed(kCarnot + 2, kCarnotH + 2, "");
  }
  if (paint.checked("Carnot-Quaderprojektion")) {
    canvas.pen = ui::Pen{ui::kBlack, 2};
    const std::pair<int, int> edges[] = {{11, 400}, {12, 400}, {13, 400}, {404, 6},  {405, 6},  {406, 6},
                                         {11, 404}, {12, 404}, {12, 406}, {13, 406}, {13, 405}, {11, 405}};
    for (const auto& [p, q] : edges) paint.segment(p, q);
    canvas.pen = ui::Pen{ui::kBlack};
  }
  if (paint.checked("Carnot-Dreieck-Höhenpunkt")) {
    canvas.brush = ui::kYellow;
    for (int p = kCarnotH; p <= kCarnotH + 3; ++p) paint.dot(p);
    paint.listPoint(kCarnotH, "Carnot-Dreieck-Höhenpunkt");
    for (int p = kCarnotH + 1; p <= kCarnotH + 3; ++p) paint.listPoint(p, "Carnot-Dreieck-Fußpunkt");
  }
}

void schifflerThebaultCarnot(TrianglePaint& paint) {
  schifflerAndThebault(paint);
  carnotObjects(paint);
}

const FamilyRegistration reflections(Family::SideReflections, sideReflections);
const FamilyRegistration villiers(Family::Villiers, villiersObjects);
const FamilyRegistration carnot(Family::SchifflerCarnot, schifflerThebaultCarnot);

}  // namespace
}  // namespace topics::triangle
