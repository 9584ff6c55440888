// The orthocentre, the feet and segments of the altitudes, the orthic triangle, the mirror images of H with their
// lines and kites, the polar circle, the Euler line and the segment UH.
#include <array>
#include <cmath>

#include "topics/triangle/workbench/families.h"
#include "topics/triangle/workbench/point_helpers.h"

namespace topics::triangle {
namespace {

/// A second point of the altitude through `vertex`, which is perpendicular to the line pq.
Vec2 altitudeEnd(Vec2 vertex, Vec2 p, Vec2 q) { return vertex + Vec2{p.y - q.y, q.x - p.x}; }

struct Altitude {
  int vertex, foot;
  std::string_view item, hFoot, hVertex, vertexFoot;
};
constexpr Altitude kAltitudes[] = {
    {slot::B, slot::Hb, "Höhe auf b", "Abstand H-Hb", "Abstand H-B", "Abstand B-Hb"},
    {slot::A, slot::Ha, "Höhe auf a", "Abstand H-Ha", "Abstand H-A", "Abstand A-Ha"},
    {slot::C, slot::Hc, "Höhe auf c", "Abstand H-Hc", "Abstand H-C", "Abstand C-Hc"},
};

void altitudeSegments(TrianglePaint& paint) {
  const bool all = paint.checked("Höhen");
  for (const Altitude& h : kAltitudes) {
    if (!(all || paint.checked(h.item)) || !paint.allDefined({slot::H, h.foot})) continue;
    switch (longestSide(paint, slot::H, h.foot, h.vertex)) {
      case 1:
        paint.segment(slot::H, h.foot);
        paint.listDistance(slot::H, h.foot, h.hFoot);
        break;
      case 2:
        paint.segment(slot::H, h.vertex);
        paint.listDistance(slot::H, h.vertex, h.hVertex);
        break;
      default: paint.segment(h.vertex, h.foot); paint.listDistance(h.vertex, h.foot, h.vertexFoot);
    }
  }
}

void kites(TrianglePaint& paint) {
  if (!paint.allDefined({slot::H, 395, 396, 397})) return;
  ui::Canvas& canvas = paint.canvas;
  const auto kite = [&](std::array<int, 4> corners, ui::BrushStyle style, ui::Color color) {
    canvas.brush = ui::Brush(color, style);
    const std::array<Vec2, 4> points = {paint.pixelVec(corners[0]), paint.pixelVec(corners[1]),
                                        paint.pixelVec(corners[2]), paint.pixelVec(corners[3])};
    canvas.polygon(points);
  };
  kite({slot::H, slot::A, 395, slot::C}, ui::BrushStyle::BackwardDiagonal, ui::Color{0, 255, 192});
  kite({slot::H, slot::C, 396, slot::B}, ui::BrushStyle::ForwardDiagonal, ui::Color{255, 192, 0});
  kite({slot::H, slot::A, 397, slot::B}, ui::BrushStyle::Horizontal, ui::Color{192, 0, 255});
  canvas.brush = ui::kWhite;
}

void orthocentreObjects(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  const Vec2 a = paint.real(slot::A), b = paint.real(slot::B), c = paint.real(slot::C);
  canvas.pen = ui::Pen{ui::kBlue};
  const Vec2 throughC = altitudeEnd(c, a, b), throughB = altitudeEnd(b, a, c), throughA = altitudeEnd(a, b, c);
  paint.setPoint(slot::H, base::geradenschnitt(a, throughA, b, throughB));
  if (paint.checked("Polarkreis") && paint.defined(slot::H) && paint.measures.polarRadius > 0) {
    paint.circle(paint.real(slot::H), paint.measures.polarRadius);
    paint.listRadius("Polarkreisradius", paint.measures.polarRadius);
    canvas.brush = ui::kWhite;
  }
  if (paint.checked("Polarkreismittelpunkt") && paint.measures.polarRadius > 0) {
    paint.label(slot::H, "H");
    paint.listPoint(slot::H, "Polarkreismittelpunkt");
  }
  paint.setPoint(slot::Hb, base::geradenschnitt(a, c, b, throughB));
  paint.setPoint(slot::Ha, base::geradenschnitt(a, throughA, b, c));
  paint.setPoint(slot::Hc, base::geradenschnitt(c, throughC, a, b));
  altitudeSegments(paint);
  if (paint.checked("Höhendreieck")) {
    paint.segmentListed(slot::Hb, slot::Ha, "Gerade H(a)H(b)");
    paint.segmentListed(slot::Hb, slot::Hc, "Gerade H(b)H(c)");
    paint.segmentListed(slot::Hc, slot::Ha, "Gerade H(a)H(c)");
  }
  const std::pair<int, int> mirrors[] = {{395, slot::Hb}, {396, slot::Ha}, {397, slot::Hc}};
  for (const auto& [mirror, foot] : mirrors) {
    if (paint.allDefined({slot::H, foot})) {
      paint.setPoint(mirror, paint.real(foot) * 2 - paint.real(slot::H));
    } else {
      paint.undefine(mirror);
    }
  }
  if (paint.checked("Höhendrachenvierecke")) kites(paint);
  if (paint.checked("H-Spiegellinien")) {
    canvas.pen = ui::Pen{ui::kGreen};
    paint.segmentListed(slot::H, 395, "H-Spiegellinie");
    paint.segmentListed(slot::H, 396, "");
    paint.segmentListed(slot::H, 397, "");
  }
  if (paint.checked("H-Spiegelpunkte")) {
    paint.label(395, "Hb");
    paint.label(396, "Ha");
    paint.label(397, "Hc");
    paint.listPoint(395, "H-Spiegelpunkt Hb");
    paint.listPoint(396, "H-Spiegelpunkt Ha");
    paint.listPoint(397, "H-Spiegelpunkt Hc");
  }
  if (paint.checked("Höhenschnittpunkt")) {
    paint.label(slot::H, "H");
    paint.listPoint(slot::H, "Höhenschnittpunkt");
  }
}

/// After the nine-point circle, which runs in between.
void eulerLine(TrianglePaint& paint) {
  paint.canvas.pen = ui::Pen{ui::kRed};
  // For an equilateral triangle S and H coincide and there is no line.
  if (paint.checked("Euler-Gerade") && paint.pixel(slot::S) != paint.pixel(slot::H)) {
    paint.wholeLineListed(slot::S, slot::H, "Euler-Gerade");
  }
}

void segmentUH(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("Strecke UH")) {
    canvas.pen = ui::Pen{ui::kLime};
    paint.segment(slot::U, slot::H);
    paint.listDistance(slot::U, slot::H, "Strecke UH");
  }
}

const FamilyRegistration registration(Family::Orthocentre, orthocentreObjects);
const FamilyRegistration euler(Family::EulerLine, eulerLine);
const FamilyRegistration uh(Family::OrthocentreLines, segmentUH);

}  // namespace
}  // namespace topics::triangle
