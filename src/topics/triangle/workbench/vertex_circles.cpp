// For each side, the circle through its two vertices and the centroid, and the one through its two vertices and the
// circumcentre, with the triangles of their centres and the Kosnita lines.
#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kCentroidCircles = 35, kCircumcentreCircles = 278;
constexpr std::array<std::array<int, 2>, 3> kSides = {{{slot::A, slot::B}, {slot::A, slot::C}, {slot::B, slot::C}}};

void centroidCircles(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  for (int k = 0; k < 3; ++k) {
    const int centre = kCentroidCircles + k;
    const auto circle = circleThrough(paint.real(kSides[k][0]), paint.real(kSides[k][1]), paint.real(slot::S));
    if (!circle) {
      paint.undefine(centre);
      continue;
    }
    canvas.pen = ui::Pen{ui::kPurple};
    paint.setPoint(centre, circle->centre);
    if (paint.checked("Schwerpunktkreise")) paint.circle(circle->centre, circle->radius);
    canvas.pen = ui::Pen{ui::kBlack};
    if (paint.checked("SWK ... Mittelpunkte")) {
      canvas.brush = ui::kYellow;
      paint.dot(centre);
      paint.listPoint(centre, std::to_string(k + 1) + ".Schwerpunktkreis-Mittelpunkt");
    }
    if (paint.checked("Schwerpunktkreise")) paint.listRadius("Schwerpunktkreis-Radius", circle->radius);
  }
  canvas.pen = ui::Pen{ui::kGray};
  if (paint.checked("SWK ... Dreieck")) {
    paint.segment(35, 36);
    paint.segment(35, 37);
    paint.segment(37, 36);
    paint.listTriangle(35, 36, 37, "Schwerpunktkreis");
  }
  canvas.pen = ui::Pen{ui::kBlack};
}

void kosnitaObjects(TrianglePaint& paint) {
  static constexpr std::string_view kItems[] = {"Umkreispunkt-Kreis ABU", "Umkreispunkt-Kreis ACU",
                                                "Umkreispunkt-Kreis BCU"};
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::Color{40, 40, 160}};
  for (int k = 0; k < 3; ++k) {
    const int centre = kCircumcentreCircles + k;
    paint.undefine(centre);
    if (!paint.defined(slot::U)) continue;
    const auto circle = circleThrough(paint.real(kSides[k][0]), paint.real(kSides[k][1]), paint.real(slot::U));
    if (!circle) continue;
    paint.setPoint(centre, circle->centre);
    if (paint.checked(kItems[k])) {
      paint.circle(circle->centre, circle->radius);
      canvas.brush = ui::kYellow;
      paint.dot(centre);
      paint.listCircle(centre, std::to_string(k + 1) + ".Umkreis-Kreis", circle->radius);
    }
  }
  if (!paint.allDefined({278, 279, 280})) return;
  canvas.pen = ui::Pen{ui::kGray};
  if (paint.checked("Umkreispunkt-Dreieck")) {
    paint.segment(278, 279);
    paint.segment(278, 280);
    paint.segment(279, 280);
    paint.listTriangle(278, 279, 280, "Umkreispunkt");
  }
  canvas.pen = ui::Pen{ui::kRed};
  if (paint.checked("Kosnita-Strecken")) {
    const std::pair<int, int> lines[] = {{278, slot::C}, {279, slot::B}, {280, slot::A}};
    for (const auto& [centre, vertex] : lines) paint.segment(centre, vertex);
    for (const auto& [centre, vertex] : lines) {
      paint.listLine(centre == 278 ? "Kosnita-Gerade" : "", paint.real(centre), paint.real(vertex));
    }
    for (const auto& [centre, vertex] : lines) paint.listDistance(centre, vertex, centre == 278 ? "Kosnita-Länge" : "");
  }
  canvas.pen = ui::Pen{ui::kBlack};
}

const FamilyRegistration centroid(Family::CentroidCircles, centroidCircles);
const FamilyRegistration kosnita(Family::Kosnita, kosnitaObjects);

}  // namespace
}  // namespace topics::triangle
