// Cavalieri's principle: at every height h a hemisphere, and a cylinder with a cone cut out of it, have sections of the
// same area π(r² − h²).

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kRadius = 150;
constexpr double kForeshortening = 35 / kRadius;
constexpr Vec2 kHemisphere{225, 250};  // the centres of the two bases
constexpr Vec2 kCylinder{600, 250};
constexpr Vec2 kToTopView{0, 224};
constexpr Vec2 kRight{kRadius, 0};
constexpr Vec2 kUp{0, -kRadius};
constexpr Color kSection = tint(kYellow, 0.75);

void drawLevelCircle(TZeichenkontext& k, Vec2 center, double radius) {
  k.ellipse(center, radius, radius * kForeshortening);
}

/// A segment with its name on the right of the way from `from` to `to`.
void drawLength(TZeichenkontext& k, Vec2 from, Vec2 to, Color color, std::string_view name) {
  constexpr double kGap = 9;
  k.pen(color, 2).linieintversetzt(from, to);
  const Vec2 place = midpoint(from, to) + perpendicular(normalized(to - from)) * kGap;
  k.font(color, 11).textschreiben(place, name, Anchor::Center);
}

void drawSections(TZeichenkontext& k, double h, double s) {
  const Vec2 level{0, -h};
  k.pen(kOlive, kThin).fill(kSection);
  drawLevelCircle(k, kHemisphere + level, s);
  drawLevelCircle(k, kCylinder + level, kRadius);
  k.kreisrealversetzt(kHemisphere + kToTopView, s);
  k.kreisrealversetzt(kCylinder + kToTopView, kRadius);
  k.fill(kWhite);
  drawLevelCircle(k, kCylinder + level, h);
  k.kreisrealversetzt(kCylinder + kToTopView, h);
}

void drawSolids(TZeichenkontext& k) {
  k.noFill().dotted().rectangle(kHemisphere, kCylinder + kUp);
  k.pen(kInk);
  for (const Vec2 base : {kHemisphere, kCylinder}) {
    drawLevelCircle(k, base, kRadius);
    k.kreisrealversetzt(base + kToTopView, kRadius);
  }
  // The outline that touches all the level circles is a little higher than the solid.
  const double rise = kRadius * std::hypot(1, kForeshortening);
  k.curve([rise](double t) { return kHemisphere + Vec2{kRadius * std::cos(t), -rise * std::sin(t)}; }, 0, kPi, 90);
  const Vec2 top = kCylinder + kUp;
  drawLevelCircle(k, top, kRadius);
  k.polyline({kCylinder - kRight, top - kRight, kCylinder, top + kRight, kCylinder + kRight});
}

void drawLengths(TZeichenkontext& k, double h, double s) {
  const Vec2 level{0, -h};
  for (const Vec2 center : {kHemisphere, kCylinder, kHemisphere + kToTopView, kCylinder + kToTopView}) {
    drawLength(k, center, center + kRight, kBlue, "r");
  }
  drawLength(k, kCylinder + kRight, kCylinder + kRight + kUp, kBlue, "r");
  if (h == 0) return;
  drawLength(k, kHemisphere, kHemisphere + Vec2{s, -h}, kBlue, "r");
  for (const Vec2 center : {kHemisphere, kCylinder, kCylinder + kToTopView}) {
    drawLength(k, center + level, center, kRed, "h");
  }
  drawLength(k, kCylinder + Vec2{h, -h}, kCylinder + level, kRed, "h");
  drawLength(k, kHemisphere + Vec2{s, -h}, kHemisphere + level, kInk, "s");
  drawLength(k, kHemisphere + kToTopView - Vec2{0, s}, kHemisphere + kToTopView, kInk, "s");
}

void kugelvolumenzeichnen(TZeichenkontext& k) {
  k.fit(825, 690);
  const double h = kRadius * limited(100 - k.regler1, 0, 100) / 100;
  const double s = std::sqrt(square(kRadius) - square(h));
  drawSections(k, h, s);
  drawSolids(k);
  drawLengths(k, h, s);
}

const Registration registration({
    .number = 104,
    .paint = kugelvolumenzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{1, times(-1, 100)}},
    .step = regler1pendeln,
});

}  // namespace
}  // namespace demos
