// The six Taylor feet, where the perpendiculars from the feet of the altitudes meet the other sides, their lines, the
// Taylor circle through them and nine further circles through three of the feet, the vertices and H.
#include "topics/triangle/workbench/families.h"
#include "topics/triangle/workbench/point_helpers.h"

namespace topics::triangle {
namespace {

constexpr int kFeet = 38;  ///< 38 to 43
constexpr int kTaylor = 44;

void taylorFoot(TrianglePaint& paint, int i, int j, int k, int p) {
  if (!paint.defined(k)) {
    paint.undefine(p);
    return;
  }
  paint.setPoint(p, base::lotfusspunkt(paint.real(i), paint.real(j), paint.real(k)));
}

/// One circle through three points. Its centre p says which it is: 44 the Taylor circle, 45 to 47, 48 to 50 and 51
/// to 53 the first, second and third Tucker circles.
void taylorTuckerCircle(TrianglePaint& paint, int i, int j, int k, int p) {
  const auto circle =
      paint.allDefined({i, j, k}) ? circleThrough(paint.real(i), paint.real(j), paint.real(k)) : std::nullopt;
  paint.setPoint(p, circle ? std::optional(circle->centre) : std::nullopt);
  if (!paint.defined(p)) return;
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kPurple};
  const int family = p == kTaylor ? 0 : (p - kTaylor - 1) / 3 + 1;
  const std::string ordinal = std::to_string(family) + ".";
  const std::string n = "(" + std::to_string((p - kTaylor - 1) % 3 + 1) + ")";
  if (paint.checked(family == 0 ? "Taylor-Kreis" : ordinal + "Tucker-Kreise")) {
    paint.circle(circle->centre, circle->radius);
    paint.listRadius(family == 0 ? "Taylorkreis-Radius" : ordinal + "Tucker-Kreisradius " + n, circle->radius);
  }
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.checked(family == 0 ? "Taylor-Punkt" : ordinal + "Tucker-Punkte")) {
    paint.dot(p);
    if (family == 0) {
      paint.listPoint(p, "Taylor-Punkt");
    } else {
      paint.listPoint(ordinal + "Tucker-Kreismittelpunkt " + n, paint.real(p));
    }
  }
}

void taylorObjects(TrianglePaint& paint) {
  taylorFoot(paint, slot::A, slot::B, slot::Hb, 38);
  taylorFoot(paint, slot::B, slot::C, slot::Hb, 39);
  taylorFoot(paint, slot::A, slot::B, slot::Ha, 40);
  taylorFoot(paint, slot::A, slot::C, slot::Ha, 41);
  taylorFoot(paint, slot::A, slot::C, slot::Hc, 42);
  taylorFoot(paint, slot::B, slot::C, slot::Hc, 43);
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("Taylor-Linien")) {
    canvas.pen = ui::Pen{ui::kGreen};
    paint.segmentListed(slot::Hb, 38, "Taylor-Linie");
    paint.segmentListed(slot::Hb, 39, "");
    paint.segmentListed(slot::Ha, 40, "");
    paint.segmentListed(slot::Ha, 41, "");
    paint.segmentListed(slot::Hc, 42, "");
    paint.segmentListed(slot::Hc, 43, "");
  }
  canvas.pen = ui::Pen{ui::kBlack};
  taylorTuckerCircle(paint, 38, 43, 41, 44);
  taylorTuckerCircle(paint, 38, 39, slot::B, 45);
  taylorTuckerCircle(paint, 40, 41, slot::A, 46);
  taylorTuckerCircle(paint, 42, 43, slot::C, 47);
  taylorTuckerCircle(paint, 38, slot::Hc, slot::Hb, 48);
  taylorTuckerCircle(paint, 41, slot::Hb, slot::Ha, 49);
  taylorTuckerCircle(paint, 40, slot::Ha, slot::Hc, 50);
  taylorTuckerCircle(paint, slot::H, 39, 43, 51);
  taylorTuckerCircle(paint, slot::H, 41, 42, 52);
  taylorTuckerCircle(paint, slot::H, 38, 40, 53);
  if (paint.checked("Taylorfußpunkte")) {
    for (int p = kFeet; p < kFeet + 6; ++p) paint.dot(p);
    for (int p = kFeet; p < kFeet + 6; ++p) paint.listPoint(p, "Taylorfußpunkt");
  }
}

const FamilyRegistration registration(Family::Taylor, taylorObjects);

}  // namespace
}  // namespace topics::triangle
