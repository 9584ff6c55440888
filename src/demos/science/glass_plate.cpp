// A ray leaves a plate with parallel faces in its old direction, but moved to the side.

#include "demos/engine/demo.h"
#include "demos/engine/props.h"

namespace demos {
namespace {

constexpr double kRayLength = 250;
constexpr Vec2 kDown{0, 1};

/// The direction at this angle to the right of straight down.
Vec2 slanted(double angle) { return {std::sin(angle), std::cos(angle)}; }

/// The normal at a face, and the angles that the arriving and the leaving ray form with it.
void drawRefraction(TZeichenkontext& k, Vec2 from, Vec2 at, Vec2 to, bool entering) {
  const double radius = limited(0.8 * k.regler1, 20, 60);
  k.dashed().linieint(at - 120 * kDown, at + 120 * kDown);
  k.innerAngleMark(from, at, at - kDown, entering ? kRed : kGreen, entering ? "α" : "β", radius);
  k.innerAngleMark(to, at, at + kDown, entering ? kGreen : kRed, entering ? "β" : "α", radius);
}

void planparalleleglasplattezeichnen(TZeichenkontext& k) {
  const double thickness = k.regler1;
  const double alpha = toRadians(limited(k.regler2, 0, 89));
  const double beta = std::asin(std::sin(alpha) / std::max(k.regler3 / 10.0, 1.0));
  const double displacement = thickness * std::sin(alpha - beta) / std::cos(beta);

  const Vec2 halfInside = slanted(beta) * thickness / std::cos(beta) / 2;
  const Vec2 entry = k.bounds().center() - halfInside;
  const Vec2 exit = k.bounds().center() + halfInside;
  const Vec2 source = entry - slanted(alpha) * kRayLength;
  const Vec2 end = exit + slanted(alpha) * kRayLength;
  const Line unbroken{source, entry};

  k.pen(kTeal).fill(glaze(kTeal, 0.14)).rectangle({5, entry.y}, {k.malbreite - 5, exit.y});
  drawRefraction(k, source, entry, exit, true);
  drawRefraction(k, entry, exit, end, false);
  k.dashed(kBlue).linieint(entry, foot(end, unbroken));
  k.pen(kBlue, kThick).arrow(source, entry);
  k.arrow(entry, exit);
  k.arrow(exit, end);

  const Vec2 measured = lerp(exit, end, 0.6);
  k.pen(kOrange, kThick).linieint(measured, foot(measured, unbroken));
  // Near the right edge the name goes to the left of the line.
  constexpr double kNameWidth = 90;
  const Vec2 top = foot(measured, unbroken);
  const bool roomOnRight = k.shifted(top).x + 8 + kNameWidth <= k.malbreite;
  k.font(kOrange).textschreiben(top + Vec2{roomOnRight ? 8 : -8, -2}, "Verschiebung",
                                roomOnRight ? Anchor::BottomLeft : Anchor::BottomRight);
  k.note("Verschiebung des Lichtstrahls um " + base::fixedDecimals(std::abs(displacement), 1), kOrange);
  k.note("Einfallswinkel " + std::to_string(k.regler2) + "°", kRed);
  k.note("Brechungswinkel " + base::fixedDecimals(toDegrees(beta), 2) + "°", kGreen);
}

const Registration registration({
    .number = 179,
    .paint = planparalleleglasplattezeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{2, inDegrees()}, {3, dividedBy(10, 1)}},
});

}  // namespace
}  // namespace demos
