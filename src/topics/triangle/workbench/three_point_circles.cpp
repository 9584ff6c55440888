// The circles through two vertices and I, U or H, the trillium point (the centre of the circle through A, C and I,
// as far from I as from A and C), and the Fermat line, the Napoleon line and the four Fermat-Napoleon lines.
#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kCentre = 388, kFermat = 119, kNapoleon = 394, kSecondNapoleon = 194, kOuterFermat = 289;

/// The circle through three points, its centre stored as point q; nothing where the points lie on a line.
bool threePointCircle(TrianglePaint& paint, int p1, int p2, int p3, std::string_view name) {
  if (!paint.allDefined({p1, p2, p3})) return false;
  const std::optional<CircleData> circle = circleThrough(paint.real(p1), paint.real(p2), paint.real(p3));
  if (!circle) return false;
  paint.setPoint(kCentre, circle->centre);
  paint.canvas.pen = ui::Pen{ui::kRed};
  paint.circle(circle->centre, circle->radius);
  paint.canvas.pen = ui::Pen{ui::kBlack};
  paint.dot(kCentre);
  paint.listCircle(kCentre, "Kreis " + std::string(name), circle->radius);
  return true;
}

/// The circles through the vertex pairs and the centre `centre`, named after its letter.
void vertexPairCircles(TrianglePaint& paint, int centre, std::string_view letter) {
  using namespace slot;
  const std::string l(letter);
  threePointCircle(paint, A, B, centre, "AB" + l);
  threePointCircle(paint, A, C, centre, "AC" + l);
  threePointCircle(paint, B, C, centre, "BC" + l);
}

void trilliumPoint(TrianglePaint& paint) {
  using namespace slot;
  if (!threePointCircle(paint, A, C, I, "ACI")) return;
  paint.label(kCentre, "Tr");
  paint.canvas.pen = ui::Pen{ui::kLime};
  paint.segment(A, kCentre);
  paint.segment(C, kCentre);
  paint.segment(I, kCentre);
  paint.listDistance(A, kCentre, "Länge A-Trilliumpunkt");
  paint.listDistance(C, kCentre, "Länge C-Trilliumpunkt");
  paint.listDistance(I, kCentre, "Länge I-Trilliumpunkt");
}

void fermatNapoleonLines(TrianglePaint& paint) {
  if (paint.checked("Fermat-Gerade")) paint.wholeLineListed(kFermat, kOuterFermat, "Fermat-Gerade");
  if (paint.checked("Napoleon-Gerade")) paint.wholeLineListed(kNapoleon, kSecondNapoleon, "Napoleon-Gerade");
  if (!paint.checked("Fermat-Napoleon-Geraden")) return;
  paint.canvas.pen = ui::Pen{ui::kBlue};
  paint.wholeLineListed(kFermat, kNapoleon, "1.Fermat-Napoleon-Gerade");
  paint.wholeLineListed(kSecondNapoleon, kOuterFermat, "2.Fermat-Napoleon-Gerade");
  paint.wholeLineListed(kFermat, kSecondNapoleon, "3.Fermat-Napoleon-Gerade");
  paint.wholeLineListed(kOuterFermat, kNapoleon, "4.Fermat-Napoleon-Gerade");
}

void threePointCircles(TrianglePaint& paint) {
  if (paint.checked("Kreise Eckpunkte-I")) vertexPairCircles(paint, slot::I, "I");
  if (paint.checked("Trillium-Punkt")) trilliumPoint(paint);
  if (paint.checked("Kreise Eckpunkte-U")) vertexPairCircles(paint, slot::U, "U");
  if (paint.checked("Kreise Eckpunkte-H")) vertexPairCircles(paint, slot::H, "H");
  fermatNapoleonLines(paint);
}

const FamilyRegistration registration(Family::SubTriangleCircles, threePointCircles);

}  // namespace
}  // namespace topics::triangle
