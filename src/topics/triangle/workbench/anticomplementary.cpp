// The anticomplementary triangle, whose side midpoints are the vertices of ABC, with its vertices, the lines to them,
// its circumcircle about H with the radii to its vertices, and its incircle about the Nagel point.
#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kVertices = 60;  ///< 60 opposite B, 61 opposite C, 62 opposite A
constexpr int kCentre = 398;

void circleListed(TrianglePaint& paint, const std::optional<CircleData>& circle, std::string_view name) {
  if (!circle) return;
  paint.circle(circle->centre, circle->radius);
  paint.setPoint(kCentre, circle->centre);
  paint.listCircle(kCentre, name, circle->radius);
}

void anticomplementaryObjects(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kGreen};
  const Vec2 a = paint.real(slot::A), b = paint.real(slot::B), c = paint.real(slot::C);
  paint.setPoint(kVertices, a + c - b);
  paint.setPoint(kVertices + 1, a + b - c);
  paint.setPoint(kVertices + 2, b + c - a);
  if (paint.checked("Antikomplementär-Dreieck")) {
    paint.segment(kVertices, kVertices + 1);
    paint.segment(kVertices + 1, kVertices + 2);
    paint.segment(kVertices + 2, kVertices);
    paint.listTriangle(kVertices, kVertices + 1, kVertices + 2, "Antikomplementär");
  }
  canvas.brush.setColor(ui::kYellow);
  if (paint.checked("Antikomplementärlinien")) {
    paint.segmentListed(slot::A, kVertices + 2, "Antikomplementärlinie");
    paint.segmentListed(slot::B, kVertices, "");
    paint.segmentListed(slot::C, kVertices + 1, "");
  }
  if (paint.checked("Antikomplementär-Punkte")) {
    canvas.pen = ui::Pen{ui::kBlack};
    for (int p = kVertices; p < kVertices + 3; ++p) paint.dot(p);
    paint.listPoint(kVertices, "Antikomplementär-Dreieckspunkt");
    paint.listPoint(kVertices + 1, "");
    paint.listPoint(kVertices + 2, "");
  }
  const Vec2 p = paint.real(kVertices), q = paint.real(kVertices + 1), r = paint.real(kVertices + 2);
  if (paint.checked("Antikomplementärumkreis")) {
    canvas.pen = ui::Pen{ui::kBlue};
    circleListed(paint, circleThrough(p, q, r), "Antikomplementärumkreis");
  }
  if (paint.checked("Antikomplementärinkreis")) {
    canvas.pen = ui::Pen{ui::kFuchsia};
    circleListed(paint, incircleOf(p, q, r), "Antikomplementärinkreis");
  }
  // The circumcircle's centre is H: its radii to the three vertices.
  if (paint.checked("Carnot-Johnson-Strecken")) {
    canvas.pen = ui::Pen{ui::kLime};
    for (int v = kVertices; v < kVertices + 3; ++v) paint.segment(slot::H, v);
  }
}

const FamilyRegistration registration(Family::Anticomplementary, anticomplementaryObjects);

}  // namespace
}  // namespace topics::triangle
